#include <algorithm>
#include <optional>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include "Design.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "ExampleFigures.h"
#include "StageRecords.h"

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

// The warning or failed check of that key in any stage's checks, or none.
std::optional<TCheck> FindWarning(const TDesign& design, const std::string& key)
{
    for (const TStageRecord& record : StageRecords(design))
        for (const TCheck& check : *record.Checks)
            if (check.Key == key && check.Level != TCheckLevel::Passed)
                return check;
    return std::nullopt;
}

}  // namespace

Q_DECLARE_METATYPE(const TExampleFigure*)

class VelkorDesignTest : public QObject {
    Q_OBJECT

private slots:
    void ExampleComputesToItsStageTwoValues_data();
    void ExampleComputesToItsStageTwoValues();
    void ExampleComputesToItsLaterStagesValues_data();
    void ExampleComputesToItsLaterStagesValues();
    void ExitCodes_data();
    void ExitCodes();
    void BadInputChangesNoFile_data();
    void BadInputChangesNoFile();
    void EditedSteelValueChangesPx();
    void StageNotComputedKeepsTheStagesBefore();
    void ReportIsWrittenOnRequest();
    void ReportWithoutTheChartModuleIsRefused();
    void ToolkitLoadedOnlyForAReport();

private:
    QTemporaryDir dir_;
};

void VelkorDesignTest::ExampleComputesToItsStageTwoValues_data()
{
    QTest::addColumn<const TExampleFigure*>("figure");
    for (const TExampleFigure& figure : ExampleFigures)
        if (figure.Stage == TStage::MainDimensions)
            QTest::newRow(figure.Name) << &figure;
}

void VelkorDesignTest::ExampleComputesToItsStageTwoValues()
{
    QFETCH(const TExampleFigure*, figure);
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
    QVERIFY2(HoldsExampleFigure(design, *figure), qPrintable(QString::number(figure->Of(design), 'g', 9)));
}

void VelkorDesignTest::ExampleComputesToItsLaterStagesValues_data()
{
    QTest::addColumn<const TExampleFigure*>("figure");
    for (const TExampleFigure& figure : ExampleFigures)
        if (int(figure.Stage) > int(TStage::MainDimensions))
            QTest::newRow(figure.Name) << &figure;
}

// From the rating, the first stage and the designer's choices alone: no stage of the file is kept.
void VelkorDesignTest::ExampleComputesToItsLaterStagesValues()
{
    QFETCH(const TExampleFigure*, figure);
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
    QCOMPARE(design.State(TStage::ShortCircuitLosses), TStageState::Computed);
    QCOMPARE(design.State(TStage::ShortCircuitVoltage), TStageState::Computed);
    QCOMPARE(design.State(TStage::MagneticSystem), TStageState::Computed);
    QCOMPARE(design.State(TStage::NoLoad), TStageState::Computed);
    QCOMPARE(design.State(TStage::WindingThermal), TStageState::Computed);
    QCOMPARE(design.State(TStage::TankThermal), TStageState::Computed);
    QVERIFY2(HoldsExampleFigure(design, *figure), qPrintable(QString::number(figure->Of(design), 'g', 9)));
}

void VelkorDesignTest::ExitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("warned");  // with exit code 1: the check that warns
    QTest::addColumn<QString>("mends");   // and what its message names to change

    // A warning counts only when the user asks to be strict; the design is written either way.
    const QString warned = UncomputedExample(dir_, "warned.json", [](nlohmann::json& d) { d["overrides"]["mainDimensions"]["dn"] = 0.2; });
    const QString example = UncomputedExample(dir_, "plain.json");
    // The designer's tank-loss factor lifts Pk 10 % above the rating's; a narrower LV–HV channel
    // takes uk 10 % below.
    const QString lossy = UncomputedExample(dir_, "lossy.json", [](nlohmann::json& d) { d["overrides"]["shortCircuitLosses"]["kb"] = 0.1825; });
    const QString lowUk = UncomputedExample(dir_, "low-uk.json", [](nlohmann::json& d) { d["overrides"]["mainDimensions"]["a12"] = 0.0062; });
    QTest::newRow("example: 0") << QStringList{example} << 0 << "" << "" << "";
    QTest::newRow("βн out of range: 0") << QStringList{warned, "-o", dir_.filePath("warned-out.json")} << 0 << ""
                                        << "" << "";
    QTest::newRow("βн out of range --strict: 1")
        << QStringList{warned, "--strict", "-o", dir_.filePath("warned-strict.json")} << 1 << "" << "beta" << "dн";
    QTest::newRow("Pк 10 % above: 0") << QStringList{lossy, "-o", dir_.filePath("lossy-out.json")} << 0 << "" << "" << "";
    QTest::newRow("Pк 10 % above --strict: 1")
        << QStringList{lossy, "--strict", "-o", dir_.filePath("lossy-strict.json")} << 1 << "" << "Pk" << "плотность тока";
    QTest::newRow("uk 10 % below --strict: 1")
        << QStringList{lowUk, "--strict", "-o", dir_.filePath("low-uk-strict.json")} << 1 << "" << "uk" << "a12";
    // The designer's corner factor takes Px 8 % above the rating's.
    const QString highPx = UncomputedExample(dir_, "high-px.json", [](nlohmann::json& d) { d["overrides"]["noLoad"]["kpu"] = 10.6; });
    QTest::newRow("Pх 8 % above --strict: 1")
        << QStringList{highPx, "--strict", "-o", dir_.filePath("high-px-strict.json")} << 1 << "" << "Px" << "Bс";
    // Without tubes the tank's walls alone cannot carry Example D's losses away.
    const QString smooth = UncomputedExample(dir_, "smooth.json", [](nlohmann::json& d) { d["overrides"]["tankThermal"]["rows"] = 0; });
    QTest::newRow("smooth tank: 0") << QStringList{smooth, "-o", dir_.filePath("smooth-out.json")} << 0 << "" << ""
                                    << "";
    QTest::newRow("smooth tank --strict: 1, top oil above 60 °C, the report written")
        << QStringList{smooth, "--strict", "--report", dir_.filePath("smooth.html"), "-o", dir_.filePath("smooth-strict.json")}
        << 1 << "" << "thetaTop" << "рядов";
    QTest::newRow("--help: 0, usage in Russian") << QStringList{"--help"} << 0
                                                 << "Использование: velkor-design ФАЙЛ" << "" << "";
    QTest::newRow("missing file: 2") << QStringList{dir_.filePath("none.json")} << 2 << "none.json" << "" << "";
    QTest::newRow("no file named: 2") << QStringList{} << 2 << "не указан файл проекта" << "" << "";
    QTest::newRow("unknown option: 2") << QStringList{example, "--frobnicate"} << 2 << "«--frobnicate»" << "" << "";
    QTest::newRow("-o without a name: 2") << QStringList{example, "-o"} << 2 << "после «-o» нужно имя файла" << "" << "";
    QTest::newRow("two design files: 2") << QStringList{example, example} << 2 << "файл проекта указан дважды" << "" << "";
}

void VelkorDesignTest::ExitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(QString, warned);
    QFETCH(QString, mends);
    const TRun run = Run(arguments);
    QCOMPARE(run.ExitCode, exitCode);
    if (exitCode == 2)
        QVERIFY2(OneLine(run.Error) && run.Error.contains(says), qPrintable(run.Error));
    else
        QVERIFY2(run.Out.contains(says), qPrintable(run.Out));
    if (exitCode == 0)
        QVERIFY2(run.Error.isEmpty(), qPrintable(run.Error));

    // The check that warns names what to change, the design is written with it, and stderr
    // names it with its stage, a line for each warning.
    if (exitCode == 1) {
        const TDesign design = LoadDesign(arguments.last().toStdString());
        const std::optional<TCheck> check = FindWarning(design, warned.toStdString());
        QVERIFY2(check, qPrintable(warned));
        QVERIFY2(QString::fromStdString(check->Message()).contains(mends), check->Message().c_str());
        const QStringList lines = run.Error.split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        for (const QString& line : lines)
            QVERIFY2(line.startsWith("velkor-design: этап "), qPrintable(line));
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const QString& line) { return line.endsWith(QString::fromStdString(check->Message())); }),
                 qPrintable(run.Error));
        // A report asked for is written all the same, and holds the warning.
        const qsizetype report = arguments.indexOf("--report");
        if (report >= 0)
            QVERIFY(QString::fromUtf8(ReadAll(arguments[report + 1]))
                        .contains(QString::fromStdString(check->Message()).toHtmlEscaped()));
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

// pс 0.2 W/kg above the worked design's: Px rises by the limbs' and the corners' share of the
// losses formula, kпр·kпз·kпя·kпп·kпш·(Gс + kпу·Gу/2)·Δpс, and the report names the value.
// A stage that cannot be computed for the design ends the run with exit code 3: the stages
// before it are written computed, it and the later ones not, and stderr names it and why.
void VelkorDesignTest::StageNotComputedKeepsTheStagesBefore()
{
    const QString in = UncomputedExample(dir_, "inner-coil.json", [](nlohmann::json& d) {
        for (const char* later : {"lvWinding", "hvWinding", "shortCircuitLosses", "shortCircuitVoltage", "magneticSystem",
                                  "noLoad", "windingThermal", "tankThermal"})
            d.erase(later);
        d["states"] = {{"ElectricalQuantities", "Computed"}};
        d["overrides"]["hvWinding"]["nsl2in"] = 1000;
    });
    const QString out = dir_.filePath("inner-coil-out.json");
    const TRun run = Run({in, "-o", out});
    QCOMPARE(run.ExitCode, 3);
    QVERIFY2(OneLine(run.Error) && run.Error.startsWith("velkor-design: этап 4 не рассчитан: ") &&
                 run.Error.contains("задайте не больше"),
             qPrintable(run.Error));
    const TDesign design = LoadDesign(out.toStdString());
    QCOMPARE(design.State(TStage::MainDimensions), TStageState::Computed);
    QCOMPARE(design.State(TStage::LvWinding), TStageState::Computed);
    for (const TStage later : {TStage::HvWinding, TStage::ShortCircuitLosses, TStage::TankThermal})
        QCOMPARE(design.State(later), TStageState::NotComputed);
    QVERIFY(!design.HvWinding);
}

void VelkorDesignTest::EditedSteelValueChangesPx()
{
    const QString in = UncomputedExample(dir_, "steel.json", [](nlohmann::json& d) { d["overrides"]["noLoad"]["pc"] = 1.5; });
    const QString out = dir_.filePath("steel-out.json");
    const QString html = dir_.filePath("steel.html");
    const TRun run = Run({in, "-o", out, "--report", html});
    QVERIFY2(run.ExitCode == 0 && run.Error.isEmpty(), qPrintable(run.Error));
    const TDesign design = LoadDesign(out.toStdString());
    QCOMPARE(design.Overrides.Get(TStage::NoLoad, "pc").value(), 1.5);
    QCOMPARE(design.NoLoad->Input.Specific.LimbLoss, 1.5);
    const double expected = 742.324 + 1.05 * 1.00 * 1.00 * 1.03 * 1.01 * (171.088 + 8.58 * 19.6386 / 2) * 0.2;
    const double actual = design.NoLoad->Result.Loss;
    QVERIFY2(std::abs(actual - expected) <= 1e-5 * expected, qPrintable(QString::number(actual, 'g', 9)));
    QVERIFY(QString::fromUtf8(ReadAll(html)).contains("pс = 1,5 Вт/кг (по таблице 1,3009 Вт/кг)"));
}

void VelkorDesignTest::ReportIsWrittenOnRequest()
{
    const QString in = UncomputedExample(dir_, "reported.json");
    const QString pdf = dir_.filePath("report.PDF");
    const QString html = dir_.filePath("report.htm");
    QCOMPARE(Run({in, "--report", pdf}).ExitCode, 0);
    QCOMPARE(Run({"--report", html, in}).ExitCode, 0);
    QVERIFY(ReadAll(pdf).startsWith("%PDF-"));
    // The cells' texts without the alignment of the numbers on their decimal marks.
    const QString text =
        QString::fromUtf8(ReadAll(html)).remove(" align=\"right\"").remove(QChar(0x2007)).remove(QChar(0x2008));
    QVERIFY(text.contains("<td>2,3857</td>"));
    QVERIFY(text.contains("<tr><td>+5</td><td>6062,2</td><td>894</td></tr>"));
    QVERIFY(text.contains("<td>3652,1</td>") && text.contains("<td>4,4834</td>"));
    QVERIFY(text.contains("<td>392,24</td>") && text.contains("<td>742,32</td>"));
    // Through the tank: the windings over the oil, the top oil and the windings over the air.
    QVERIFY(text.contains("<td><a href=\"#stage-10\">10. Тепловой расчет бака</a></td><td>рассчитан</td>"));
    QVERIFY(text.contains("<td>19,524</td>") && text.contains("<td>19,977</td>"));
    QVERIFY(text.contains("<td>50,456</td>") && text.contains("<td>61,57</td>") && text.contains("<td>62,023</td>"));
    // The chart, both sketches of the limb, the sections of both windings, the loss share, the
    // leakage field, the short circuit's limits, the core's sketch, the no-load chart, the tank's
    // sketch and its temperatures, and the outline drawing.
    QCOMPARE(text.count("src=\"data:image/png;base64,"), 13);
    QCOMPARE(LoadDesign(in.toStdString()).State(TStage::MainDimensions), TStageState::Computed);
}

// Without Qt Charts' module the report would lose its chart: an incomplete installation, said on
// one line, and neither the report nor the design file written.
void VelkorDesignTest::ReportWithoutTheChartModuleIsRefused()
{
    const QString in = UncomputedExample(dir_, "no-charts.json");
    const QByteArray before = ReadAll(in);
    const QString html = dir_.filePath("no-charts.html");
    const TRun run = Run({in, "--report", html}, dir_.filePath("no-modules-here"));
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(OneLine(run.Error) && run.Error.contains("velkor-charts"), qPrintable(run.Error));
    QVERIFY(!QFile::exists(html));
    QCOMPARE(ReadAll(in), before);
}

// The libraries the dynamic loader reports loading: without a report, none of the toolkit's,
// with one, the toolkit as the report needs it.
void VelkorDesignTest::ToolkitLoadedOnlyForAReport()
{
    const QString in = UncomputedExample(dir_, "plain.json");
    const auto loaded = [](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_DEBUG", "libs");
        environment.insert("VELKOR_MODULE_DIR", VELKOR_MODULE_DIR);
        process.setProcessEnvironment(environment);
        process.start(VELKOR_DESIGN_PROGRAM, arguments);
        process.waitForFinished(60000);
        QStringList libraries;
        for (const QString& line : QString::fromUtf8(process.readAllStandardError()).split('\n'))
            if (const qsizetype at = line.indexOf("calling init: "); at >= 0)
                libraries << line.mid(at + 14);
        return libraries;
    };
    const QStringList plain = loaded({in});
    QVERIFY(!plain.isEmpty());
    QVERIFY2(plain.filter("Qt").isEmpty(), qPrintable(plain.filter("Qt").join(' ')));
    QVERIFY(loaded({"--help"}).filter("Qt").isEmpty());
    QVERIFY(!loaded({in, "--report", dir_.filePath("plain.html")}).filter("libQt6Widgets").isEmpty());
}

QTEST_MAIN(VelkorDesignTest)
#include "VelkorDesignTest.moc"
