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

using TResultField = double TMainDimensionsResult::*;
Q_DECLARE_METATYPE(TResultField)
using TDesignFigure = double (*)(const TDesign&);
Q_DECLARE_METATYPE(TDesignFigure)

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
void VelkorDesignTest::ExampleComputesToItsLaterStagesValues_data()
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
    QTest::newRow("Pосн1 1579.01 W") << FIGURE(d.ShortCircuitLosses->Result.Lv.BasicLoss) << 1579.00819 << false;
    QTest::newRow("Pосн2 1944.87 W") << FIGURE(d.ShortCircuitLosses->Result.Hv.BasicLoss) << 1944.87072 << false;
    QTest::newRow("kд1 1.00765") << FIGURE(d.ShortCircuitLosses->Result.Lv.EddyFactor) << 1.00765492 << false;
    QTest::newRow("Pотв1 57.6942 W") << FIGURE(d.ShortCircuitLosses->Result.Lv.LeadLoss) << 57.6941944 << false;
    QTest::newRow("Pб 37.5 W") << FIGURE(d.ShortCircuitLosses->Result.TankLoss) << 37.5 << false;
    QTest::newRow("Pк 3652.12 W") << FIGURE(d.ShortCircuitLosses->Result.Loss) << 3652.12435 << false;
    QTest::newRow("ua 1.46085 %") << FIGURE(d.ShortCircuitVoltage->Result.ActiveVoltage) << 1.46084974 << false;
    QTest::newRow("kр 0.933094") << FIGURE(d.ShortCircuitVoltage->Result.RogowskiCoefficient) << 0.933094255 << false;
    QTest::newRow("up 4.23873 %") << FIGURE(d.ShortCircuitVoltage->Result.ReactiveVoltage) << 4.23873124 << false;
    QTest::newRow("uk 4.48341 %") << FIGURE(d.ShortCircuitVoltage->Result.Voltage) << 4.48340546 << false;
    QTest::newRow("iк.max2 609.481 A") << FIGURE(d.ShortCircuitVoltage->Result.Hv.PeakCurrent) << 609.480713 << false;
    QTest::newRow("Fр 366609 N") << FIGURE(d.ShortCircuitVoltage->Result.RadialForce) << 366609.445 << false;
    QTest::newRow("σ1 15.6033 MPa") << FIGURE(d.ShortCircuitVoltage->Result.Lv.Stress) << 15603300.6 << false;
    QTest::newRow("θк1 254.616 °C") << FIGURE(d.ShortCircuitVoltage->Result.Lv.Temperature) << 254.61647 << false;
    QTest::newRow("6 packs") << FIGURE(d.MagneticSystem->Result.Packs.size()) << 6.0 << true;
    QTest::newRow("a1 160 mm") << FIGURE(d.MagneticSystem->Result.Packs.at(0).Width) << 0.16 << false;
    QTest::newRow("b1 40.31 mm") << FIGURE(d.MagneticSystem->Result.Packs.at(0).Thickness) << 0.0403113 << false;
    QTest::newRow("a6 45 mm") << FIGURE(d.MagneticSystem->Result.Packs.at(5).Width) << 0.045 << false;
    QTest::newRow("Пф 197.099 cm²") << FIGURE(d.MagneticSystem->Result.SteppedArea) << 0.0197099 << false;
    QTest::newRow("kкр 0.921776") << FIGURE(d.MagneticSystem->Result.FillFactor) << 0.921776 << false;
    QTest::newRow("Vу 2646.53 cm³") << FIGURE(d.MagneticSystem->Result.CornerVolume) << 0.00264653 << false;
    QTest::newRow("Gя 221.151 kg") << FIGURE(d.MagneticSystem->Result.YokeMass) << 221.151 << false;
    QTest::newRow("Gс 171.088 kg") << FIGURE(d.MagneticSystem->Result.LimbMass) << 171.088 << false;
    QTest::newRow("Gст 392.239 kg") << FIGURE(d.MagneticSystem->Result.SteelMass) << 392.239 << false;
    QTest::newRow("Bс 1.60034 T") << FIGURE(d.MagneticSystem->Result.LimbInduction) << 1.60034 << false;
    QTest::newRow("Bкос 1.13161 T") << FIGURE(d.MagneticSystem->Result.ObliqueInduction) << 1.13161 << false;
    QTest::newRow("Pх 742.324 W") << FIGURE(d.NoLoad->Result.Loss) << 742.324 << false;
    QTest::newRow("Qх 3461.47 VA") << FIGURE(d.NoLoad->Result.MagnetisingPower) << 3461.47 << false;
    QTest::newRow("i0 1.38459 %") << FIGURE(d.NoLoad->Result.Current) << 1.38459 << false;
    QTest::newRow("i0р 1.35238 %") << FIGURE(d.NoLoad->Result.ReactiveCurrent) << 1.35238 << false;
    QTest::newRow("Pх + Pк 4394.45 W") << FIGURE(d.NoLoad->Result.TotalLoss) << 4394.44835 << false;
    QTest::newRow("θ0,1 2.09413 °C") << FIGURE(d.WindingThermal->Result.Lv.InternalDrop) << 2.09413 << false;
    QTest::newRow("θо.м.ср1 19.5242 °C") << FIGURE(d.WindingThermal->Result.Lv.MeanRise) << 19.5242 << false;
    QTest::newRow("λср 0.813939") << FIGURE(d.WindingThermal->Result.Hv.MeanConductivity) << 0.813939 << false;
    QTest::newRow("θ0,2 5.45383 °C") << FIGURE(d.WindingThermal->Result.Hv.InternalDrop) << 5.45383 << false;
    QTest::newRow("θо.м2 16.3411 °C") << FIGURE(d.WindingThermal->Result.Hv.SurfaceDrop) << 16.3411 << false;
    QTest::newRow("B 0.41288 m") << FIGURE(d.TankThermal->Result.Width) << 0.41288 << false;
    QTest::newRow("A 0.98264 m") << FIGURE(d.TankThermal->Result.Length) << 0.98264 << false;
    QTest::newRow("H 1.0342 m") << FIGURE(d.TankThermal->Result.Height) << 1.0342 << false;
    QTest::newRow("2 rows") << FIGURE(d.TankThermal->Result.Rows) << 2.0 << true;
    QTest::newRow("48 tubes a row") << FIGURE(d.TankThermal->Result.TubesPerRow) << 48.0 << true;
    QTest::newRow("Пк.гл 2.51995 m²") << FIGURE(d.TankThermal->Result.SmoothSurface) << 2.51995 << false;
    QTest::newRow("kф·Пк.тр 12.7495 m²") << FIGURE(d.TankThermal->Result.TubeSurface) << 12.7495 << false;
    QTest::newRow("Пи 4.53402 m²") << FIGURE(d.TankThermal->Result.RadiatingSurface) << 4.53402 << false;
    QTest::newRow("Пк′ 13.2563 m²") << FIGURE(d.TankThermal->Result.RequiredConvection) << 13.2563 << false;
    QTest::newRow("Пк 15.5615 m²") << FIGURE(d.TankThermal->Result.ConvectionSurface) << 15.5615 << false;
    QTest::newRow("θм.б 5.64127 °C") << FIGURE(d.TankThermal->Result.OilToWall) << 5.64127 << false;
    QTest::newRow("θм.в 42.0463 °C") << FIGURE(d.TankThermal->Result.OilRise) << 42.0463 << false;
    QTest::newRow("θм.в.в 50.4555 °C") << FIGURE(d.TankThermal->Result.TopOilRise) << 50.4555 << false;
    QTest::newRow("θо.в1 61.5704 °C") << FIGURE(d.TankThermal->Result.LvRise) << 61.5704 << false;
    QTest::newRow("θо.в2 62.0233 °C") << FIGURE(d.TankThermal->Result.HvRise) << 62.0233 << false;
#undef FIGURE
}

// From the rating, the first stage and the designer's choices alone: no stage of the file is kept.
void VelkorDesignTest::ExampleComputesToItsLaterStagesValues()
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
    QCOMPARE(design.State(TStage::ShortCircuitLosses), TStageState::Computed);
    QCOMPARE(design.State(TStage::ShortCircuitVoltage), TStageState::Computed);
    QCOMPARE(design.State(TStage::MagneticSystem), TStageState::Computed);
    QCOMPARE(design.State(TStage::NoLoad), TStageState::Computed);
    QCOMPARE(design.State(TStage::WindingThermal), TStageState::Computed);
    QCOMPARE(design.State(TStage::TankThermal), TStageState::Computed);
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
