#pragma once

#include <filesystem>

#include "Errors.h"

struct TDesign;

// A report that cannot be written, or a report module that cannot be loaded.
class EReportWriterError : public Exception {
public:
    using Exception::Exception;
};

// The report module, loaded when a report is asked for and only then: velkor-design without a
// report loads no part of the windows' toolkit. It lies in ../lib/velkor/modules beside the
// program's folder, in the build tree as installed.
class TReportWriter {
public:
    TReportWriter();  // raises EReportWriterError where the module cannot be loaded

    // Raise EReportWriterError with the reason.
    void CheckName(const std::filesystem::path& file) const;
    void Write(const std::filesystem::path& file, const TDesign& design) const;

private:
    bool (*checkName_)(const std::filesystem::path&, std::string&);
    bool (*write_)(const std::filesystem::path&, const TDesign&, std::string&);
};
