#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include "BetaSweepChart.h"
#include "Design.h"
#include "DesignFile.h"

namespace {

struct TRun {
    int ExitCode = -1;
    QString Out;
    QString Error;
};

TRun Run(const QStringList& arguments, const QString& moduleFolder = VELKOR_MODULE_DIR)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELKOR_MODULE_DIR", moduleFolder);
    process.setProcessEnvironment(environment);
    process.start(VELKOR_DESIGN_PROGRAM, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QByteArray ReadAll(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void WriteAll(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
}

// The worked design as the first stage leaves it: rating, first stage and choices, stage 2
// not yet computed; `change` alters its JSON.
QString UncomputedExample(const QTemporaryDir& dir, const QString& name,
                          void (*change)(nlohmann::json&) = [](nlohmann::json&) {})
{
    nlohmann::json document = nlohmann::json::parse(ReadAll(VELKOR_EXAMPLE_DESIGN).toStdString());
    document.erase("mainDimensions");
    document["states"]["MainDimensions"] = "NotComputed";
    change(document);
    const QString file = dir.filePath(name);
    WriteAll(file, QByteArray::fromStdString(document.dump(2)));
    return file;
}

// Stderr of a failed run: one line, the program's name first.
bool OneLine(const QString& error)
{
    return error.startsWith("velkor-design: ") && error.endsWith('\n') && error.count('\n') == 1;
}

}  // namespace

using TResultField = double TMainDimensionsResult::*;
Q_DECLARE_METATYPE(TResultField)
using TDesignFigure = double (*)(const TDesign&);
Q_DECLARE_METATYPE(TDesignFigure)

class VelkorDesignTest : public QObject {
    Q_OBJECT

private slots:
    void ExampleComputesToItsStageTwoValues_data();
    void ExampleComputesToItsStageTwoValues();
    void ExampleComputesToItsWindingValues_data();
    void ExampleComputesToItsWindingValues();
    void ExitCodes_data();
    void ExitCodes();
    void BadInputChangesNoFile_data();
    void BadInputChangesNoFile();
    void ReportIsWrittenOnRequest();
    void ReportWithoutTheChartModuleSaysSo();

private:
    QTemporaryDir dir_;
};

void VelkorDesignTest::ExampleComputesToItsStageTwoValues_data()
{
    QTest::addColumn<TResultField>("field");
    QTest::addColumn<double>("expected");
    QTest::newRow("kc 0.89046") << &TMainDimensionsResult::CoreFactor << 0.89046;
    QTest::newRow("(a1 + a2)/3 0.0166176 m") << &TMainDimensionsResult::ReducedChannelWidth << 0.0166176;
    QTest::newRow("ap 0.0256176 m") << &TMainDimensionsResult::ReducedGap << 0.0256176;
    QTest::newRow("A 0.132764 m") << &TMainDimensionsResult::DiameterConstant << 0.132764;
    QTest::newRow("d 0.157884 m") << &TMainDimensionsResult::Diameter << 0.157884;
    QTest::newRow("dн 0.165 m") << &TMainDimensionsResult::NormalisedDiameter << 0.165;
    QTest::newRow("βн 2.3857") << &TMainDimensionsResult::NormalisedBeta << 2.3857;
    QTest::newRow("d12 0.2244 m") << &TMainDimensionsResult::ChannelDiameter << 0.2244;
    QTest::newRow("l 0.295499 m") << &TMainDimensionsResult::WindingHeight << 0.295499;
    QTest::newRow("Пс 0.0190402 m²") << &TMainDimensionsResult::LimbSection << 0.0190402;
    QTest::newRow("uв 6.76309 V") << &TMainDimensionsResult::TurnVoltage << 6.76309;
    QTest::newRow("Jср 3.16116e6 A/m²") << &TMainDimensionsResult::MeanCurrentDensity << 3.16116e6;
}

void VelkorDesignTest::ExampleComputesToItsStageTwoValues()
{
    QFETCH(TResultField, field);
    QFETCH(double, expected);
    static const TDesign design = [this] {
        const QString in = UncomputedExample(dir_, "example.json");
        const QByteArray before = ReadAll(in);
        const QString out = dir_.filePath("computed.json");
        const TRun run = Run({in, "-o", out});
        if (run.ExitCode != 0 || !run.Error.isEmpty() || ReadAll(in) != before)  // -o leaves the input
            qFatal("velkor-design: exit code %d, %s", run.ExitCode, qPrintable(run.Error));
        return LoadDesign(out.toStdString());
    }();
    QCOMPARE(design.State(TStage::MainDimensions), TStageState::Computed);
    const double actual = design.MainDimensions->Result.*field;
    QVERIFY2(std::abs(actual - expected) <= 1e-5 * std::abs(expected), qPrintable(QString::number(actual, 'g', 9)));
}

// Turns, layers, taps and conductor sizes exact; the rest to 1e-5.
void VelkorDesignTest::ExampleComputesToItsWindingValues_data()
{
    QTest::addColumn<TDesignFigure>("figure");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("exact");
#define FIGURE(expression) TDesignFigure([](const TDesign& d) { return double(expression); })
    QTest::newRow("w1 34") << FIGURE(d.LvWinding->Result.Turns) << 34.0 << true;
    QTest::newRow("wсл1 17") << FIGURE(d.LvWinding->Result.TurnsPerLayer) << 17.0 << true;
    QTest::newRow("a 2.36 mm") << FIGURE(d.LvWinding->Result.Conductor.Conductor.Thickness) << 0.00236 << true;
    QTest::newRow("b 8.0 mm") << FIGURE(d.LvWinding->Result.Conductor.Conductor.Width) << 0.008 << true;
    QTest::newRow("nв1 6") << FIGURE(d.LvWinding->Result.ParallelCount) << 6.0 << true;
    QTest::newRow("uв 6.79236 V") << FIGURE(d.LvWinding->Result.TurnVoltage) << 6.79236 << false;
    QTest::newRow("J1 3.28088e6 A/m²") << FIGURE(d.LvWinding->Result.CurrentDensity) << 3.28088e6 << false;
    QTest::newRow("l1 0.3042 m") << FIGURE(d.LvWinding->Result.Height) << 0.3042 << false;
    QTest::newRow("D1″ 0.21672 m") << FIGURE(d.LvWinding->Result.OuterDiameter) << 0.21672 << false;
    QTest::newRow("Go1 61.1211 kg") << FIGURE(d.LvWinding->Result.MetalMass) << 61.1211 << false;
    QTest::newRow("w2н 850") << FIGURE(d.HvWinding->Result.NominalTurns) << 850.0 << true;
    QTest::newRow("w2 894") << FIGURE(d.HvWinding->Result.Turns) << 894.0 << true;
    QTest::newRow("tap +2.5 %: 872") << FIGURE(d.HvWinding->Result.Taps.at(1).Turns) << 872.0 << true;
    QTest::newRow("tap 0: 850") << FIGURE(d.HvWinding->Result.Taps.at(2).Turns) << 850.0 << true;
    QTest::newRow("tap −2.5 %: 828") << FIGURE(d.HvWinding->Result.Taps.at(3).Turns) << 828.0 << true;
    QTest::newRow("tap −5 %: 806") << FIGURE(d.HvWinding->Result.Taps.at(4).Turns) << 806.0 << true;
    QTest::newRow("d 2.5 mm") << FIGURE(d.HvWinding->Result.Conductor.Diameter) << 0.0025 << true;
    QTest::newRow("nсл2 9") << FIGURE(d.HvWinding->Result.Layers) << 9.0 << true;
    QTest::newRow("J2 2.94042e6 A/m²") << FIGURE(d.HvWinding->Result.CurrentDensity) << 2.94042e6 << false;
    QTest::newRow("Uмсл 1453.56 V") << FIGURE(d.HvWinding->Result.InterlayerVoltage) << 1453.56 << false;
    QTest::newRow("D2″ 0.30088 m") << FIGURE(d.HvWinding->Result.OuterDiameter) << 0.30088 << false;
    QTest::newRow("C 0.31088 m") << FIGURE(d.HvWinding->Result.LimbPitch) << 0.31088 << false;
    QTest::newRow("Go2 98.5778 kg") << FIGURE(d.HvWinding->Result.MetalMass) << 98.5778 << false;
#undef FIGURE
}

// From the rating, the first stage and the designer's choices alone: no stage of the file is kept.
void VelkorDesignTest::ExampleComputesToItsWindingValues()
{
    QFETCH(TDesignFigure, figure);
    QFETCH(double, expected);
    QFETCH(bool, exact);
    static const TDesign design = [this] {
        const QString in = UncomputedExample(dir_, "windings.json", [](nlohmann::json& d) {
            for (const char* stage : {"lvWinding", "hvWinding"})
                d.erase(stage);
            d["states"]["LvWinding"] = d["states"]["HvWinding"] = "NotComputed";
        });
        const QString out = dir_.filePath("windings-computed.json");
        const TRun run = Run({in, "-o", out});
        if (run.ExitCode != 0 || !run.Error.isEmpty())
            qFatal("velkor-design: exit code %d, %s", run.ExitCode, qPrintable(run.Error));
        return LoadDesign(out.toStdString());
    }();
    QCOMPARE(design.State(TStage::LvWinding), TStageState::Computed);
    QCOMPARE(design.State(TStage::HvWinding), TStageState::Computed);
    const double actual = figure(design);
    if (exact)
        QCOMPARE(actual, expected);
    else
        QVERIFY2(std::abs(actual - expected) <= 1e-5 * std::abs(expected), qPrintable(QString::number(actual, 'g', 9)));
}

void VelkorDesignTest::ExitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    // A warning counts only when the user asks to be strict; the design is written either way.
    const QString warned = UncomputedExample(dir_, "warned.json", [](nlohmann::json& d) { d["overrides"]["dn"] = 0.2; });
    const QString example = UncomputedExample(dir_, "plain.json");
    QTest::newRow("example: 0") << QStringList{example} << 0 << "";
    QTest::newRow("βн out of range: 0") << QStringList{warned, "-o", dir_.filePath("warned-out.json")} << 0 << "";
    QTest::newRow("βн out of range --strict: 1")
        << QStringList{warned, "--strict", "-o", dir_.filePath("warned-strict.json")} << 1 << "";
    QTest::newRow("--help: 0, usage in Russian") << QStringList{"--help"} << 0
                                                 << "Использование: velkor-design ФАЙЛ";
    QTest::newRow("missing file: 2") << QStringList{dir_.filePath("none.json")} << 2 << "none.json";
    QTest::newRow("no file named: 2") << QStringList{} << 2 << "не указан файл проекта";
    QTest::newRow("unknown option: 2") << QStringList{example, "--frobnicate"} << 2 << "«--frobnicate»";
    QTest::newRow("-o without a name: 2") << QStringList{example, "-o"} << 2 << "после «-o» нужно имя файла";
    QTest::newRow("two design files: 2") << QStringList{example, example} << 2 << "файл проекта указан дважды";
}

void VelkorDesignTest::ExitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    const TRun run = Run(arguments);
    QCOMPARE(run.ExitCode, exitCode);
    if (exitCode == 2)
        QVERIFY2(OneLine(run.Error) && run.Error.contains(says), qPrintable(run.Error));
    else
        QVERIFY2(run.Out.contains(says) && run.Error.isEmpty(), qPrintable(run.Error));
    if (exitCode == 1) {
        const TDesign written = LoadDesign(arguments.last().toStdString());
        QVERIFY(HasWarnings(written.MainDimensions->Result.Checks));
    }
}

void VelkorDesignTest::BadInputChangesNoFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reportName");
    QTest::addColumn<QString>("says");
    const QByteArray example = ReadAll(UncomputedExample(dir_, "source.json"));
    QTest::newRow("not JSON") << QByteArray("{ \"format\": ") << "" << "bad.json";
    QTest::newRow("wrong type names the key")
        << QByteArray(example).replace("\"RatedPower\": 250.0", "\"RatedPower\": \"250\"") << ""
        << "RatedPower";
    QTest::newRow("report name that is no report") << example << "report.txt" << ".pdf, .html или .htm";
    QTest::newRow("report into a missing folder") << example << "missing/report.html" << "report.html";
}

// Neither the design file, nor -o's file, nor a report is written.
void VelkorDesignTest::BadInputChangesNoFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reportName);
    QFETCH(QString, says);
    const QString file = dir_.filePath("bad.json");
    const QString out = dir_.filePath("bad-out.json");
    WriteAll(file, content);
    QStringList arguments{file};
    if (!reportName.isEmpty())
        arguments << "--report" << dir_.filePath(reportName);
    else
        arguments << "-o" << out;
    const TRun run = Run(arguments);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(OneLine(run.Error) && run.Error.contains(says), qPrintable(run.Error));
    QCOMPARE(ReadAll(file), content);
    QVERIFY(!QFile::exists(out));
    QVERIFY(reportName.isEmpty() || !QFile::exists(dir_.filePath(reportName)));
}

void VelkorDesignTest::ReportIsWrittenOnRequest()
{
    const QString in = UncomputedExample(dir_, "reported.json");
    const QString pdf = dir_.filePath("report.PDF");
    const QString html = dir_.filePath("report.htm");
    QCOMPARE(Run({in, "--report", pdf}).ExitCode, 0);
    QCOMPARE(Run({"--report", html, in}).ExitCode, 0);
    QVERIFY(ReadAll(pdf).startsWith("%PDF-"));
    const QString text = QString::fromUtf8(ReadAll(html));
    QVERIFY(text.contains("<td>2,3857</td>"));
    QVERIFY(text.contains("<tr><td>+5</td><td>6062,2</td><td>894</td></tr>"));
    // The chart and both sketches.
    QCOMPARE(text.count("src=\"data:image/png;base64,"), 3);
    QCOMPARE(LoadDesign(in.toStdString()).State(TStage::MainDimensions), TStageState::Computed);
}

// Without Qt Charts' module the chart's place says so, and everything else is written.
void VelkorDesignTest::ReportWithoutTheChartModuleSaysSo()
{
    const QString in = UncomputedExample(dir_, "no-charts.json");
    const QString html = dir_.filePath("no-charts.html");
    QCOMPARE(Run({in, "--report", html}, dir_.filePath("no-modules-here")).ExitCode, 0);
    const QString text = QString::fromUtf8(ReadAll(html));
    QVERIFY(text.contains(BetaSweepChartUnavailableText()));
    QCOMPARE(text.count("src=\"data:image/png;base64,"), 2);
}

QTEST_MAIN(VelkorDesignTest)
#include "VelkorDesignTest.moc"
