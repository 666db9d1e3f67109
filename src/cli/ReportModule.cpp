#include "ReportModule.h"

#include <iostream>
#include <stdexcept>

#include <QApplication>

#include "BetaSweepChart.h"
#include "DecimalMark.h"
#include "Design.h"
#include "ReportText.h"
#include "WriteReport.h"

namespace {

template <class Action>
bool Reporting(std::string& error, Action action)
{
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace

bool VelkorCheckReportName(const std::filesystem::path& file, std::string& error)
{
    return Reporting(error, [&] { ReportFormatOf(file); });
}

// The report is drawn off screen unless the user names a platform: it needs no display, and
// its pictures come out the same on every machine.
bool VelkorWriteReport(const std::filesystem::path& file, const TDesign& design, std::string& error)
{
    // The module has its own copy of the number texts' setting.
    DecimalMark = ReportDecimalMark;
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
    return Reporting(error, [&] {
        // A report that would lack its figure is not written: the install is incomplete.
        if (design.MainDimensions && !BetaSweepChartAvailable())
            throw std::runtime_error("не удалось загрузить модуль графиков velkor-charts: отчет не записан");
        WriteReport(file, design);
    });
}
