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

class VelkorDesignTest : public QObject {
    Q_OBJECT

private slots:
    void ExampleComputesToItsStageTwoValues_data();
    void ExampleComputesToItsStageTwoValues();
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
    QCOMPARE(text.count("src=\"data:image/png;base64,"), 2);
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
    QCOMPARE(text.count("src=\"data:image/png;base64,"), 1);
}

QTEST_MAIN(VelkorDesignTest)
#include "VelkorDesignTest.moc"
