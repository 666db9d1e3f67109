// velkor-design: computes a design file's stages from the command line, for scripts and
// parameter studies. Only a report needs the windows' toolkit, for its pictures and pages, and
// only then is it loaded, with the report module.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "BatchRun.h"
#include "CommandLine.h"
#include "DecimalMark.h"
#include "Design.h"
#include "DesignFileIo.h"
#include "ExitCodes.h"
#include "ReferenceTables.h"
#include "ReportWriter.h"
#include "StageRecords.h"

namespace {

// A line on stderr for each, naming its stage: a script sees what failed without the report.
bool ReportWarnings(const TDesign& design)
{
    bool any = false;
    for (const TStageRecord& record : StageRecords(design))
        for (const TCheck& check : *record.Checks)
            if (check.Level != TCheckLevel::Passed) {
                std::cerr << "velkor-design: этап " << int(record.Stage) << ": " << check.Message() << '\n';
                any = true;
            }
    return any;
}

int Run(const TCommandLine& line)
{
    if (line.Help) {
        std::cout << Usage;
        return ExitDone;
    }
    if (!line.JoinSummaries.empty())
        return JoinSummaries(line.JoinSummaries.front(), {line.JoinSummaries.begin() + 1, line.JoinSummaries.end()});
    if (line.Batch)
        return RunBatch({*line.Batch, *line.Out, line.Jobs, std::max(line.Part, 1u), std::max(line.Parts, 1u), line.Summary,
                         line.Optimise});
    // A report name that cannot be a report is found before anything is written.
    std::optional<TReportWriter> report;
    if (line.Report)
        report.emplace().CheckName(*line.Report);
    TDesign design = LoadDesign(line.File);
    int found = ExitDone;
    if (line.Optimise.On) {
        found = OptimiseDesign(line.Optimise, design);
    } else if (const TComputedStages computed = ComputeAvailableStages(design, BuiltInReferenceTables());
               computed.Failed) {
        // What was computed before it is written all the same.
        std::cerr << "velkor-design: этап " << int(*computed.Failed) << " не рассчитан: " << computed.Reason << '\n';
        found = ExitStageNotComputed;
    }
    // The report first: a report that cannot be written leaves the design file as it was.
    if (report)
        report->Write(*line.Report, design);
    SaveDesign(line.Output.value_or(line.File), design);
    if (found != ExitDone)
        return found;
    return line.Strict && ReportWarnings(design) ? ExitWarning : ExitDone;
}

}  // namespace

int main(int argc, char** argv)
{
    // The report is the only number text this program writes, and the checks' messages go into
    // it: all of them with the report's decimal comma.
    DecimalMark = U',';
    try {
        return Run(ParseCommandLine({argv + 1, std::size_t(argc > 0 ? argc - 1 : 0)}));
    } catch (const std::exception& error) {
        std::cerr << "velkor-design: " << error.what() << '\n';
        return ExitBadInput;
    }
}
