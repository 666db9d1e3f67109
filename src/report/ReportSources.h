#pragma once

#include <string>
#include <vector>

#include <QString>

struct TDesign;

// A source as the report shows it: the program's own tables named as the program's.
QString SourceText(const std::string& source);

// The sources of the design's table values, numbered once in the order in which the report
// first names them, so that every stage's table refers to the one list at the report's end.
class TReportSources {
public:
    explicit TReportSources(const TDesign& design);

    // "[3]"; a source that no stage of the design names is written out instead.
    QString Reference(const std::string& source) const;

    // The numbered list, or nothing for a design without table values.
    QString Html() const;

private:
    std::vector<std::string> sources_;
};
