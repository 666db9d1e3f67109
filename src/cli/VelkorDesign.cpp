// velkor-design: computes a design file's stages from the command line, for scripts and
// parameter studies. Only a report needs the windows' toolkit, for its pictures and pages.

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <QApplication>

#include "BetaSweepChart.h"
#include "CommandLine.h"
#include "DecimalMark.h"
#include "Design.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "ReferenceTables.h"
#include "ReportText.h"
#include "StageRecords.h"
#include "WriteReport.h"

namespace {

constexpr int ExitDone = 0;
constexpr int ExitWarning = 1;
constexpr int ExitBadInput = 2;

// A line on stderr for each, naming its stage: a script sees what failed without the report.
bool ReportWarnings(const TDesign& design)
{
    bool any = false;
    for (const TStageRecord& record : StageRecords(design))
        for (const TCheck& check : *record.Checks)
            if (check.Level == TCheckLevel::Warning) {
                std::cerr << "velkor-design: этап " << int(record.Stage) << ": " << check.Message << '\n';
                any = true;
            }
    return any;
}

// The report is drawn off screen unless the user names a platform: it needs no display, and
// its pictures come out the same on every machine.
void WriteReportOffScreen(const std::filesystem::path& file, const TDesign& design)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's notes on its surroundings (no runtime folder and the like) are no concern of
    // a script that reads stderr for this program's one line; its failures still show.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << message.toStdString() << '\n';
    });
    // The toolkit sees no argument of ours: a file name must never be taken for one of its options.
    int argc = 1;
    char name[] = "velkor-design";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    // A report that would lack its figure is not written: the install is incomplete.
    if (design.MainDimensions && !BetaSweepChartAvailable())
        throw std::runtime_error("не удалось загрузить модуль графиков velkor-charts: отчет не записан");
    WriteReport(file, design);
}

int Run(const TCommandLine& line)
{
    if (line.Help) {
        std::cout << Usage;
        return ExitDone;
    }
    // A report name that cannot be a report is found before anything is written.
    if (line.Report)
        ReportFormatOf(*line.Report);
    TDesign design = LoadDesign(line.File);
    int found = ExitDone;
    if (line.Optimise.On)
        found = OptimiseDesign(line.Optimise, design);
    else
        ComputeAvailableStages(design, BuiltInReferenceTables());
    // The report first: a report that cannot be written leaves the design file as it was.
    if (line.Report)
        WriteReportOffScreen(*line.Report, design);
    SaveDesign(line.Output.value_or(line.File), design);
    if (found != ExitDone)
        return found;
    return line.Strict && ReportWarnings(design) ? ExitWarning : ExitDone;
}

}  // namespace

int main(int argc, char** argv)
{
    // The report is the only number text this program writes, and the checks' messages go into
    // it: all of them with the report's decimal mark.
    DecimalMark = ReportDecimalMark;
    try {
        return Run(ParseCommandLine({argv + 1, std::size_t(argc > 0 ? argc - 1 : 0)}));
    } catch (const std::exception& error) {
        std::cerr << "velkor-design: " << error.what() << '\n';
        return ExitBadInput;
    }
}
