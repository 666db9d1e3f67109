#include "ReportSources.h"

#include <algorithm>

#include <QStringList>

#include "ReportText.h"
#include "StageRecords.h"

TReportSources::TReportSources(const TDesign& design)
{
    for (const TStageRecord& record : StageRecords(design))
        for (const TTableValue& value : *record.Values)
            if (std::find(sources_.begin(), sources_.end(), value.Source) == sources_.end())
                sources_.push_back(value.Source);
}

QString TReportSources::Reference(const std::string& source) const
{
    const auto found = std::find(sources_.begin(), sources_.end(), source);
    if (found == sources_.end())
        return ::Html(source);
    return "[" + QString::number(found - sources_.begin() + 1) + "]";
}

QString TReportSources::Html() const
{
    if (sources_.empty())
        return {};
    QStringList lines;
    for (std::size_t i = 0; i < sources_.size(); ++i)
        lines << "[" + QString::number(i + 1) + "] " + ::Html(sources_[i]);
    return "<h2 class=\"stage\" id=\"sources\">Источники</h2>\n<p class=\"sources\">" + lines.join("<br>\n") + "</p>\n";
}
