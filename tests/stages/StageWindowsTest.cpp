// The stage windows after the main dimensions (the LV and HV windings, the short-circuit losses,
// voltage and forces, the magnetic system, the no-load losses, the windings' and the tank's
// heating) as a user meets them: opened from the main window, fed by the stages before them,
// computed, a conductor picked, and what they say while a stage before them is missing or out
// of date.
#include <cmath>
#include <map>
#include <vector>

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include "ExampleFigures.h"
#include "ModalBoxes.h"
#include "StageProgram.h"
#include "StageSteps.h"
#include "StageWindowsFixture.h"
#include "TableValueList.h"

namespace {

QTableWidget* Table(const QString& name, TStage stage)
{
    return Named<QTableWidget>(name, Window(stage));
}

QStringList Column(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}


struct TShownResult {
    const char* Name;
    TStage Stage;
    QString Box;
    QString Text;
};

// What the windows show of Example D, by the result's box.
std::vector<TShownResult> ExampleDResults()
{
    const TStage lv = TStage::LvWinding;
    const TStage hv = TStage::HvWinding;
    const TStage losses = TStage::ShortCircuitLosses;
    const TStage voltage = TStage::ShortCircuitVoltage;
    const TStage core = TStage::MagneticSystem;
    const TStage noLoad = TStage::NoLoad;
    const TStage windings = TStage::WindingThermal;
    const TStage tank = TStage::TankThermal;
    return {
        {"w1", lv, "Turns", QStringLiteral("34")},
        {"final uв", lv, "TurnVoltage", Five(ExampleValue(TStage::LvWinding, "uв"))},
        {"actual Bс", lv, "LimbInduction", Five(1.60692L)},
        {"П1′ in mm²", lv, "RequiredSection", Five(114.149L)},
        {"wсл1", lv, "TurnsPerLayer", QStringLiteral("17")},
        {"П1 in mm²", lv, "Section", Five(109.984L)},
        {"J1 in A/mm²", lv, "CurrentDensity", Five(1e-6 * ExampleValue(TStage::LvWinding, "J1"))},
        {"l1", lv, "Height", Five(ExampleValue(TStage::LvWinding, "l1"))},
        {"a1 in mm", lv, "RadialSize", Five(1e3 * ExampleValue(TStage::LvWinding, "a1"))},
        {"D1″", lv, "OuterDiameter", Five(ExampleValue(TStage::LvWinding, "D1″"))},
        {"П01", lv, "CoolingSurface", Five(1.676L)},
        {"Go1", lv, "MetalMass", Five(ExampleValue(TStage::LvWinding, "Go1"))},
        {"w2н", hv, "NominalTurns", QStringLiteral("850")},
        {"wр rounded up", hv, "TapStepTurns", QStringLiteral("22")},
        {"w2", hv, "Turns", QStringLiteral("894")},
        {"J2′ in A/mm²", hv, "TargetCurrentDensity", Five(3.04143L)},
        {"d in mm", hv, "Diameter", Five(1e3 * ExampleValue(TStage::HvWinding, "d"))},
        {"J2 in A/mm²", hv, "CurrentDensity", Five(1e-6 * ExampleValue(TStage::HvWinding, "J2"))},
        {"wсл2", hv, "TurnsPerLayer", QStringLiteral("107")},
        {"nсл2", hv, "Layers", QStringLiteral("9")},
        {"Uмсл", hv, "InterlayerVoltage", Five(ExampleValue(TStage::HvWinding, "Uмсл"))},
        {"a2 in mm", hv, "RadialSize", Five(1e3 * ExampleValue(TStage::HvWinding, "a2"))},
        {"C", hv, "LimbPitch", Five(ExampleValue(TStage::HvWinding, "C"))},
        {"Go2", hv, "MetalMass", Five(ExampleValue(TStage::HvWinding, "Go2"))},
        {"Go2н", hv, "NominalMetalMass", Five(ExampleValue(TStage::HvWinding, "Go2н"))},
        {"Pосн1", losses, "LvBasicLoss", Five(ExampleValue(TStage::ShortCircuitLosses, "Pосн1"))},
        {"Pосн2", losses, "HvBasicLoss", Five(ExampleValue(TStage::ShortCircuitLosses, "Pосн2"))},
        {"βд1", losses, "LvFieldFill", Five(0.849441L)},
        {"kд2", losses, "HvEddyFactor", Five(1.00972L)},
        {"lотв", losses, "LvLeadLength", Five(2.2815L)},
        {"Pотв1", losses, "LvLeadLoss", Five(ExampleValue(TStage::ShortCircuitLosses, "Pотв1"))},
        {"Gотв2", losses, "HvLeadMass", Five(0.0996737L)},
        {"Pб", losses, "TankLoss", Five(ExampleValue(TStage::ShortCircuitLosses, "Pб"))},
        {"Pk", losses, "Loss", Five(ExampleValue(TStage::ShortCircuitLosses, "Pк"))},
        {"ΔPк in %, two decimals", losses, "LossDeviation", QStringLiteral("−1.29")},
        {"q1", losses, "LvHeatFlux", Five(ExampleValue(TStage::ShortCircuitLosses, "q1"))},
        {"q2", losses, "HvHeatFlux", Five(ExampleValue(TStage::ShortCircuitLosses, "q2"))},
        // The example's six digits of ua and Fос′ end in a 5 that the exact figures lie below.
        {"ua", voltage, "ActiveVoltage", Five(1.4608L)},
        {"d12", voltage, "GapDiameter", Five(0.22572L)},
        {"σR", voltage, "RogowskiParameter", Five(0.0669058L)},
        {"kр computed", voltage, "RogowskiCoefficient", Five(ExampleValue(TStage::ShortCircuitVoltage, "kр"))},
        {"up", voltage, "ReactiveVoltage", Five(ExampleValue(TStage::ShortCircuitVoltage, "up"))},
        {"uk", voltage, "Voltage", Five(ExampleValue(TStage::ShortCircuitVoltage, "uк"))},
        {"Δuk in %, two decimals", voltage, "VoltageDeviation", QStringLiteral("−0.37")},
        {"Iк.у1", voltage, "LvSteadyCurrent", Five(8048.43L)},
        {"kм", voltage, "PeakFactor", Five(1.33867L)},
        {"iк.max2", voltage, "HvPeakCurrent", Five(ExampleValue(TStage::ShortCircuitVoltage, "iк.max2"))},
        {"Fр in kN", voltage, "RadialForce", Five(1e-3 * ExampleValue(TStage::ShortCircuitVoltage, "Fр"))},
        {"Fос′ in kN", voltage, "AxialForce", Five(16.458L)},
        {"σ1 in MPa", voltage, "LvStress", Five(1e-6 * ExampleValue(TStage::ShortCircuitVoltage, "σ1"))},
        {"σ2 in MPa", voltage, "HvStress", Five(13.9841L)},
        {"Jк1 in A/mm²", voltage, "LvShortCircuitDensity", Five(73.1784L)},
        {"θк1 of IEC", voltage, "LvTemperature", Five(ExampleValue(TStage::ShortCircuitVoltage, "θк1"))},
        {"θк2 of IEC", voltage, "HvTemperature", Five(215.947L)},
        {"θк,уч1", voltage, "LvTextbookTemperature", Five(228.556L)},
        {"Пф in cm²", core, "SteppedArea", Five(1e4 * ExampleValue(TStage::MagneticSystem, "Пф"))},
        {"kкр", core, "FillFactor", Five(ExampleValue(TStage::MagneticSystem, "kкр"))},
        {"Пс in cm²", core, "LimbSection", Five(1e4 * ExampleValue(TStage::MagneticSystem, "Пс"))},
        {"Vу in cm³", core, "CornerVolume", Five(1e6 * ExampleValue(TStage::MagneticSystem, "Vу"))},
        {"lс", core, "LimbLength", Five(ExampleValue(TStage::MagneticSystem, "lс"))},
        {"Gу", core, "CornerMass", Five(ExampleValue(TStage::MagneticSystem, "Gу"))},
        {"Gя", core, "YokeMass", Five(ExampleValue(TStage::MagneticSystem, "Gя"))},
        {"Gс", core, "LimbMass", Five(ExampleValue(TStage::MagneticSystem, "Gс"))},
        {"Gст", core, "SteelMass", Five(ExampleValue(TStage::MagneticSystem, "Gст"))},
        {"Bс", core, "LimbInduction", Five(ExampleValue(TStage::MagneticSystem, "Bс"))},
        {"Bкос", core, "ObliqueInduction", Five(ExampleValue(TStage::MagneticSystem, "Bкос"))},
        {"Px", noLoad, "Loss", Five(ExampleValue(TStage::NoLoad, "Pх"))},
        {"ΔPх in %, two decimals", noLoad, "LossDeviation", QStringLiteral("0.31")},
        {"Qx", noLoad, "MagnetisingPower", Five(ExampleValue(TStage::NoLoad, "Qх"))},
        {"i0", noLoad, "Current", Five(ExampleValue(TStage::NoLoad, "i0"))},
        {"i0а", noLoad, "ActiveCurrent", Five(ExampleValue(TStage::NoLoad, "i0а"))},
        {"i0р", noLoad, "ReactiveCurrent", Five(ExampleValue(TStage::NoLoad, "i0р"))},
        {"Pх + Pк", noLoad, "TotalLoss", Five(4394.44L)},
        {"kN for 3 conductors", windings, "LvConductorFactor", Five(5 / 3.0L)},
        {"θ0,1", windings, "LvInternalDrop", Five(ExampleValue(TStage::WindingThermal, "θ0,1"))},
        {"θо.м.ср1", windings, "LvMeanRise", Five(ExampleValue(TStage::WindingThermal, "θо.м.ср1"))},
        {"p", windings, "HvLossDensity", Five(ExampleValue(TStage::WindingThermal, "p"))},
        {"λ′", windings, "HvLayerConductivity", Five(ExampleValue(TStage::WindingThermal, "λ′"))},
        {"λср", windings, "HvMeanConductivity", Five(ExampleValue(TStage::WindingThermal, "λср"))},
        {"a′ in mm", windings, "HvCoilThickness", Five(1e3 * ExampleValue(TStage::WindingThermal, "a′"))},
        {"θ0,2", windings, "HvInternalDrop", Five(ExampleValue(TStage::WindingThermal, "θ0,2"))},
        {"θ0ср,2", windings, "HvMeanInternalDrop", Five(ExampleValue(TStage::WindingThermal, "θ0ср,2"))},
        {"θо.м2", windings, "HvSurfaceDrop", Five(ExampleValue(TStage::WindingThermal, "θо.м2"))},
        {"θо.м.ср2", windings, "HvMeanRise", Five(ExampleValue(TStage::WindingThermal, "θо.м.ср2"))},
        {"B", tank, "Width", Five(ExampleValue(TStage::TankThermal, "B"))},
        {"A", tank, "Length", Five(ExampleValue(TStage::TankThermal, "A"))},
        {"H", tank, "Height", Five(ExampleValue(TStage::TankThermal, "H"))},
        {"ΣP", tank, "TotalLoss", Five(ExampleValue(TStage::TankThermal, "ΣP"))},
        {"θм.в allowed", tank, "AllowedOilRise", Five(ExampleValue(TStage::TankThermal, "θм.в,доп"))},
        {"Пк.гл", tank, "SmoothSurface", Five(ExampleValue(TStage::TankThermal, "Пк.гл"))},
        {"Пкр, half", tank, "CoverSurface", Five(0.292083L)},
        {"rows, automatic", tank, "Rows", QStringLiteral("2")},
        {"tubes per row, as many as fit", tank, "TubesPerRow", QStringLiteral("48")},
        {"Пк.тр without kф", tank, "BareTubeSurface", Five(ExampleValue(TStage::TankThermal, "Пк.тр"))},
        {"Пк.тр with kф", tank, "TubeSurface", Five(12.7495L)},
        {"Пи", tank, "RadiatingSurface", Five(ExampleValue(TStage::TankThermal, "Пи"))},
        {"Пк′", tank, "RequiredConvection", Five(ExampleValue(TStage::TankThermal, "Пк′"))},
        {"Пк", tank, "ConvectionSurface", Five(ExampleValue(TStage::TankThermal, "Пк"))},
        {"θб.в", tank, "WallRise", Five(ExampleValue(TStage::TankThermal, "θб.в"))},
        {"θм.б", tank, "OilToWall", Five(ExampleValue(TStage::TankThermal, "θм.б"))},
        {"θм.в", tank, "OilRise", Five(ExampleValue(TStage::TankThermal, "θм.в"))},
        {"θм.в.в", tank, "TopOilRise", Five(ExampleValue(TStage::TankThermal, "θм.в.в"))},
        {"θо.в1", tank, "LvRise", Five(ExampleValue(TStage::TankThermal, "θо.в1"))},
        {"θо.в2", tank, "HvRise", Five(ExampleValue(TStage::TankThermal, "θо.в2"))},
    };
}

}  // namespace

class StageWindowsTest : public StageWindowsFixture {
    Q_OBJECT

private slots:
    // Made at the first press, top-level, hidden by closing; while the stage before is missing,
    // it says which and opens that stage's window.
    void opensAndSendsToTheStageBefore_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<int>("computedStages");
        QTest::addColumn<QString>("says");
        QTest::addColumn<TStage>("sentTo");
        QTest::newRow("LV, nothing computed") << TStage::LvWinding << 0 << "Сначала выполните этапы до этого"
                                              << TStage::ElectricalQuantities;
        QTest::newRow("LV, no main dimensions")
            << TStage::LvWinding << 1
            << "Сначала выполните предыдущий этап в окне «Расчет основных размеров трансформатора»"
            << TStage::MainDimensions;
        QTest::newRow("HV, no LV winding")
            << TStage::HvWinding << 2
            << "Сначала выполните предыдущий этап в окне «Расчет обмотки низкого напряжения»" << TStage::LvWinding;
        const TStage losses = TStage::ShortCircuitLosses;
        const TStage voltage = TStage::ShortCircuitVoltage;
        QTest::newRow("losses, nothing computed")
            << losses << 0 << "Сначала выполните этапы до этого" << TStage::ElectricalQuantities;
        QTest::newRow("losses, no HV winding")
            << losses << 3 << "Сначала выполните предыдущий этап в окне «Расчет обмотки высокого напряжения»"
            << TStage::HvWinding;
        QTest::newRow("voltage, no losses")
            << voltage << 4 << "Сначала выполните предыдущий этап в окне «Расчет потерь короткого замыкания»"
            << losses;
        QTest::newRow("core, no short-circuit voltage")
            << TStage::MagneticSystem << 5
            << "Сначала выполните предыдущий этап в окне «Расчет напряжения КЗ и механических сил в обмотках»"
            << voltage;
        QTest::newRow("no-load, no core")
            << TStage::NoLoad << 6 << "Сначала выполните предыдущий этап в окне «Расчет магнитной системы трансформатора»"
            << TStage::MagneticSystem;
        QTest::newRow("windings' heating, no no-load")
            << TStage::WindingThermal << 7 << "Сначала выполните предыдущий этап в окне «Определение потерь холостого хода»"
            << TStage::NoLoad;
        QTest::newRow("tank, no windings' heating")
            << TStage::TankThermal << 8 << "Сначала выполните предыдущий этап в окне «Тепловой расчет обмоток»"
            << TStage::WindingThermal;
    }
    void opensAndSendsToTheStageBefore()
    {
        QFETCH(TStage, stage);
        QFETCH(int, computedStages);
        QFETCH(QString, says);
        QFETCH(TStage, sentTo);
        ModalBoxes boxes;
        if (computedStages == 1)
            CalculateExampleD(Form2);
        else if (computedStages > 1)
            StartFromExampleD(TStage(computedStages));
        QVERIFY(!Window(stage));
        Open(stage);
        QWidget* window = Window(stage);
        QVERIFY(window && window->isVisible() && !window->parent());
        QCOMPARE(boxes.Shown().size(), 0);
        QVERIFY(Shown(QStringLiteral("Waiting"), stage));
        QVERIFY2(Text(QStringLiteral("Waiting"), window).startsWith(says), qPrintable(Text(QStringLiteral("Waiting"), window)));
        Click(QStringLiteral("OpenEarlierStage"), window);
        QWidget* earlier = sentTo == TStage::ElectricalQuantities ? Form2 : Window(sentTo);
        QVERIFY(earlier && earlier->isVisible());

        window->close();
        QVERIFY(!window->isVisible());
        Open(stage);
        QCOMPARE(Window(stage), window);
    }

    // What the stages before give, shown in the window of the next.
    void earlierValuesArrive_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("LV: Uф1") << TStage::LvWinding << "PhaseVoltageLV" << Five(ExampleValue(TStage::ElectricalQuantities, "Uф1"));
        QTest::newRow("LV: uв of stage 2") << TStage::LvWinding << "GivenTurnVoltage" << Five(ExampleValue(TStage::MainDimensions, "uв"));
        QTest::newRow("LV: l") << TStage::LvWinding << "WindingHeight" << Five(ExampleValue(TStage::MainDimensions, "l"));
        QTest::newRow("LV: dн") << TStage::LvWinding << "LimbDiameter" << Five(ExampleValue(TStage::MainDimensions, "dн"));
        QTest::newRow("LV: Jср") << TStage::LvWinding << "MeanCurrentDensity" << Five(1e-6 * ExampleValue(TStage::MainDimensions, "Jср"));
        QTest::newRow("HV: Iф2") << TStage::HvWinding << "PhaseCurrentHV" << Five(ExampleValue(TStage::ElectricalQuantities, "Iф2"));
        QTest::newRow("HV: w1") << TStage::HvWinding << "LvTurns" << QStringLiteral("34");
        QTest::newRow("HV: final uв") << TStage::HvWinding << "GivenTurnVoltage" << Five(ExampleValue(TStage::LvWinding, "uв"));
        QTest::newRow("HV: l1") << TStage::HvWinding << "LvHeight" << Five(ExampleValue(TStage::LvWinding, "l1"));
        QTest::newRow("HV: D1″") << TStage::HvWinding << "LvOuterDiameter" << Five(ExampleValue(TStage::LvWinding, "D1″"));
        const TStage losses = TStage::ShortCircuitLosses;
        const TStage voltage = TStage::ShortCircuitVoltage;
        QTest::newRow("losses: Pк of the rating") << losses << "RatedLoss" << Five(3700);
        QTest::newRow("losses: l1") << losses << "WindingHeight" << Five(ExampleValue(TStage::LvWinding, "l1"));
        QTest::newRow("losses: Go1") << losses << "LvMetalMass" << Five(ExampleValue(TStage::LvWinding, "Go1"));
        QTest::newRow("losses: Go2н, not Go2") << losses << "HvMetalMass" << Five(ExampleValue(TStage::HvWinding, "Go2н"));
        QTest::newRow("losses: d in mm") << losses << "HvDiameter" << Five(2.5L);
        QTest::newRow("voltage: uk of the rating") << voltage << "RatedVoltage" << Five(4.5L);
        QTest::newRow("voltage: Pк of stage 5") << voltage << "Loss" << Five(ExampleValue(TStage::ShortCircuitLosses, "Pк"));
        QTest::newRow("voltage: w1") << voltage << "LvTurns" << QStringLiteral("34");
        QTest::newRow("voltage: w2н") << voltage << "HvTurns" << QStringLiteral("850");
        QTest::newRow("voltage: a2 in mm") << voltage << "HvRadialSize" << Five(1e3 * ExampleValue(TStage::HvWinding, "a2"));
        const TStage core = TStage::MagneticSystem;
        const TStage noLoad = TStage::NoLoad;
        QTest::newRow("core: dн") << core << "LimbDiameter" << Five(ExampleValue(TStage::MainDimensions, "dн"));
        QTest::newRow("core: final uв") << core << "TurnVoltage" << Five(ExampleValue(TStage::LvWinding, "uв"));
        QTest::newRow("core: l1") << core << "WindingHeight" << Five(ExampleValue(TStage::LvWinding, "l1"));
        QTest::newRow("core: C of the HV winding") << core << "LimbPitch" << Five(ExampleValue(TStage::HvWinding, "C"));
        QTest::newRow("no-load: Pх of the rating") << noLoad << "RatedNoLoadLoss" << Five(740);
        QTest::newRow("no-load: i0 of the rating") << noLoad << "RatedNoLoadCurrent" << Five(2.3L);
        QTest::newRow("no-load: Pк of stage 5") << noLoad << "ShortCircuitLoss" << Five(ExampleValue(TStage::ShortCircuitLosses, "Pк"));
        QTest::newRow("no-load: Gс") << noLoad << "LimbMass" << Five(ExampleValue(TStage::MagneticSystem, "Gс"));
        QTest::newRow("no-load: Bс of the core") << noLoad << "LimbInduction" << Five(ExampleValue(TStage::MagneticSystem, "Bс"));
        const TStage windings = TStage::WindingThermal;
        const TStage tank = TStage::TankThermal;
        QTest::newRow("windings: q1 of stage 5") << windings << "LvHeatFlux" << Five(ExampleValue(TStage::ShortCircuitLosses, "q1"));
        QTest::newRow("windings: δ, one side, in mm") << windings << "LvInsulation" << Five(0.225L);
        QTest::newRow("windings: nрад1") << windings << "LvRadialConductors" << QStringLiteral("3");
        QTest::newRow("windings: d′ in mm") << windings << "HvInsulatedDiameter" << Five(2.8L);
        QTest::newRow("windings: layers of the thicker coil") << windings << "HvCoilLayers" << QStringLiteral("6");
        QTest::newRow("windings: J2 in A/mm²") << windings << "HvCurrentDensity" << Five(1e-6 * ExampleValue(TStage::HvWinding, "J2"));
        QTest::newRow("tank: C") << tank << "LimbPitch" << Five(ExampleValue(TStage::HvWinding, "C"));
        QTest::newRow("tank: lс") << tank << "LimbLength" << Five(ExampleValue(TStage::MagneticSystem, "lс"));
        QTest::newRow("tank: hя, the widest plate, in mm") << tank << "YokeHeight" << Five(160L);
        QTest::newRow("tank: Pх of stage 8") << tank << "NoLoadLoss" << Five(ExampleValue(TStage::NoLoad, "Pх"));
        QTest::newRow("tank: θо.м.ср2 of stage 9") << tank << "HvRiseOverOil" << Five(ExampleValue(TStage::WindingThermal, "θо.м.ср2"));
    }
    void earlierValuesArrive()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, box);
        QFETCH(QString, text);
        StartFromExampleD(TStage(int(stage) - 1));
        Open(stage);
        QCOMPARE(Text(box, Window(stage)), text);
        QVERIFY(!Shown(QStringLiteral("Waiting"), stage));
    }

    // Example D's third to tenth stages clicked through the windows once, to the five digits shown:
    // the path that finds a window fed or wired wrong.
    void computesExampleD()
    {
        ModalBoxes boxes;
        ComputeExampleD(TStage::TankThermal);
        QCOMPARE(boxes.Shown().size(), 0);
        for (const auto& [name, stage, box, text] : ExampleDResults()) {
            QVERIFY2(Text(box, Window(stage)) == text, name);
            QVERIFY2(!Shown(QStringLiteral("OutOfDate"), stage), name);
        }
    }

    // The conductor in use stands selected among those that fit; the HV window lists its taps.
    void showsTheConductorsAndTheTaps()
    {
        StartFromExampleD(TStage::HvWinding);
        Open(TStage::LvWinding);
        const QTableWidget* lv = Table(QStringLiteral("Candidates"), TStage::LvWinding);
        QVERIFY(lv->rowCount() > 1);
        QCOMPARE(lv->selectionModel()->selectedRows().size(), 1);
        const int used = lv->selectionModel()->selectedRows().front().row();
        QCOMPARE(lv->item(used, 0)->text(), Five(2.36L) + QStringLiteral(" × ") + Five(8));
        QCOMPARE(lv->item(used, 1)->text(), QStringLiteral("2 × 3"));

        const QTableWidget* hv = Table(QStringLiteral("Candidates"), TStage::HvWinding);
        QCOMPARE(hv->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(hv->item(hv->selectionModel()->selectedRows().front().row(), 0)->text(), Five(2.5L));
        const QTableWidget* taps = Table(QStringLiteral("Taps"), TStage::HvWinding);
        QCOMPARE(Column(taps, 0), (QStringList{"+5", "+" + Five(2.5L), "0", "−" + Five(2.5L), "−5"}));
        QCOMPARE(Column(taps, 1), (QStringList{"894", "872", "850", "828", "806"}));

        // A disc HV winding is of strip: with no round wire to pick from, the list stands aside.
        const auto listed = [](TStage stage) {
            return Table(QStringLiteral("Candidates"), stage)->isVisibleTo(Window(stage));
        };
        QVERIFY(listed(TStage::HvWinding));
        TDesign& design = CurrentDesign().Design();
        design.Overrides.Set(TStage::HvWinding, "type2", 1);
        StageRow(TStage::HvWinding).Compute(design, BuiltInReferenceTables());
        CurrentDesign().Keep();
        QCOMPARE(design.HvWinding->Result.Kind, TWindingKind::Disc);
        QVERIFY(!listed(TStage::HvWinding));
        QVERIFY(listed(TStage::LvWinding));
    }

    // A choice typed gives new results, and the design keeps it.
    void changedChoiceRecomputes_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("LV without the channel between the layers")
            << TStage::LvWinding << "a11" << 0.0 << "RadialSize" << Five(21.86L - 5 + 0.24L);
        QTest::newRow("LV allowance on the height, typed in mm")
            << TStage::LvWinding << "dl1" << 10.0 << "Height" << Five(0.3142L);
        QTest::newRow("HV taps rounded to the nearest")
            << TStage::HvWinding << "tapNearest" << 1.0 << "TapStepTurns" << QStringLiteral("21");
        QTest::newRow("HV in one coil") << TStage::HvWinding << "nsl2in" << 9.0 << "OuterCoilLayers"
                                        << QStringLiteral("0");
        QTest::newRow("losses: twice the tank loss, Pб = 10·kб·S")
            << TStage::ShortCircuitLosses << "kb" << 0.03 << "TankLoss" << Five(75);
        // η = 1 − (Px + Pk)/(S·cos φ + Px + Pk) with Example D's 4394,44 W.
        QTest::newRow("no-load: η for a load of cos φ = 1")
            << TStage::NoLoad << "cosphi" << 1.0 << "Efficiency" << Five(100 * (1 - 4394.44L / (250e3L + 4394.44L)));
        // θ0,1 = kN·q1·δ/λиз: a better insulation, a smaller drop inside.
        QTest::newRow("windings: λиз of 0,2")
            << TStage::WindingThermal << "lambda" << 0.2 << "LvInternalDrop" << Five(2.09413L * 0.17L / 0.2L);
        QTest::newRow("tank: a smooth tank") << TStage::TankThermal << "rows" << 0.0 << "TubeSurface" << Five(0);
        QTest::newRow("tank: 30 tubes in a row") << TStage::TankThermal << "tubes" << 30.0 << "TubesPerRow"
                                                 << QStringLiteral("30");
        QTest::newRow("tank: a taller tank, Hяк = 400 mm")
            << TStage::TankThermal << "Hyk" << 400.0 << "Height" << Five(1.0342L + 0.1L);
    }
    void changedChoiceRecomputes()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, box);
        QFETCH(QString, text);
        StartFromExampleD(stage);
        Named<QLineEdit>(field, Window(stage))->setText(ExampleText(value));
        ModalBoxes boxes;
        Calculate(stage);
        QCOMPARE(boxes.Shown().size(), 0);
        QCOMPARE(Text(box, Window(stage)), text);
        // Typed in the unit shown, kept in the file's.
        const TDesign& design = CurrentDesign().Design();
        const double scale = FindValue(*StageRow(stage).UsedValues(design), field.toStdString())->Scale;
        QCOMPARE(design.Overrides.Get(stage, field.toStdString()).value(), KeptFigure(value, scale));
    }

    // A length typed in mm is kept in m and shown back in mm beside its default in mm; one beyond
    // its domain is refused with the bounds in mm, and the design keeps the value before it.
    void valueTypedInItsShownUnit()
    {
        StartFromExampleD(TStage::LvWinding);
        QWidget* window = Window(TStage::LvWinding);
        Named<QLineEdit>(QStringLiteral("ins1"), window)->setText(ExampleText(0.5L));
        Calculate(TStage::LvWinding);
        const TDesign& design = CurrentDesign().Design();
        QVERIFY(std::abs(design.Overrides.Get(TStage::LvWinding, "ins1").value() - 0.0005) < 1e-15);
        QCOMPARE(Text(QStringLiteral("ins1"), window), ExampleText(0.5L));
        QVERIFY(WindowTexts(window).contains(Five(0.45L) + QStringLiteral(" мм")));

        Named<QLineEdit>(QStringLiteral("ins1"), window)->setText(ExampleText(2000));
        ModalBoxes boxes;
        Calculate(TStage::LvWinding);
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown().front().text.contains(QStringLiteral("от 0 до 1000 мм")),
                 qPrintable(boxes.Shown().front().text));
        QVERIFY(std::abs(design.Overrides.Get(TStage::LvWinding, "ins1").value() - 0.0005) < 1e-15);
    }

    // The disc HV leaves out the lines of the round wire's layers, which the HV of round wire shows.
    void linesOfAnotherWindingTypeAreLeftOut()
    {
        StartFromExampleD(TStage::HvWinding);
        QWidget* window = Window(TStage::HvWinding);
        const QStringList roundWireOnly{QStringLiteral("Diameter"), QStringLiteral("InsulatedDiameter"),
                                        QStringLiteral("TurnsPerLayer"), QStringLiteral("Layers"),
                                        QStringLiteral("InterlayerVoltage")};
        for (const QString& line : roundWireOnly)
            QVERIFY2(!Named(line, window)->isHidden(), qPrintable(line));
        Named<QLineEdit>(QStringLiteral("type2"), window)->setText(QStringLiteral("1"));
        Calculate(TStage::HvWinding);
        QCOMPARE(CurrentDesign().Design().HvWinding->Result.Kind, TWindingKind::Disc);
        for (const QString& line : roundWireOnly)
            QVERIFY2(Named(line, window)->isHidden(), qPrintable(line));
        QVERIFY(!Named(QStringLiteral("Section"), window)->isHidden());
        // So do the designer's values of the round wire, which the design keeps for a change back;
        // the disc's, new to the panel, show once the window has its events.
        QCoreApplication::processEvents();
        QVERIFY(!StandsIn(QStringLiteral("ins2"), window));
        QVERIFY(StandsIn(QStringLiteral("ins2d"), window));
    }

    // By the types of the windings, which lines of the losses and heating windows and which of
    // the HV window's designer's values stand; each name is "window:line".
    void laterLinesFollowTheWindingTypes_data()
    {
        QTest::addColumn<int>("lvType");  // -1: the worked design's own
        QTest::addColumn<int>("hvType");
        QTest::addColumn<int>("lvKind");
        QTest::addColumn<int>("hvKind");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("left");
        const QStringList roundHv{"Pk:HvDiameter", "Heat:HvWireDiameter", "Heat:HvInsulatedDiameter",
                                  "Heat:HvInterlayerInsulation", "Heat:HvCoilLayers", "Heat:HvCurrentDensity",
                                  "Heat:HvLossDensity", "Heat:HvMeanConductivity", "Hv:ins2", "Hv:a22c",
                                  "Hv:nsl2in", "Hv:sheets2"};
        const QStringList rectangularLv{"Pk:LvThickness", "Pk:LvWidth", "Heat:LvRadialConductors",
                                        "Heat:LvConductorFactor"};
        const QStringList always{"Pk:LvSection", "Pk:HvSection", "Heat:LvInsulation", "Heat:HvMeanRise",
                                 "Hv:screen2", "Hv:k2"};
        const auto kind = [](TWindingKind k) { return int(k); };
        QTest::newRow("cylindrical LV, round HV")
            << -1 << 0 << kind(TWindingKind::Cylindrical) << kind(TWindingKind::RoundLayer)
            << always + rectangularLv + roundHv << QStringList{"Hv:ins2d"};
        QTest::newRow("cylindrical LV, disc HV")
            << -1 << 1 << kind(TWindingKind::Cylindrical) << kind(TWindingKind::Disc)
            << always + rectangularLv + QStringList{"Hv:ins2d"} << roundHv;
        QTest::newRow("foil LV, disc HV")
            << 4 << 1 << kind(TWindingKind::Foil) << kind(TWindingKind::Disc)
            << always + QStringList{"Heat:LvMeanRise"} << rectangularLv + roundHv;
    }

    void laterLinesFollowTheWindingTypes()
    {
        QFETCH(int, lvType);
        QFETCH(int, hvType);
        QFETCH(int, lvKind);
        QFETCH(int, hvKind);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, left);
        StartFromExampleD(TStage::WindingThermal, [&](TDesign& design) {
            if (lvType >= 0) {
                for (const char* conductor : {"aw1", "bw1", "nax1", "nrad1"})
                    design.Overrides.Erase(TStage::LvWinding, conductor);
                design.Overrides.Set(TStage::LvWinding, "type1", lvType);
            }
            design.Overrides.Set(TStage::HvWinding, "type2", hvType);
        });
        const TDesign& design = CurrentDesign().Design();
        QCOMPARE(int(design.LvWinding->Result.Kind), lvKind);
        QCOMPARE(int(design.HvWinding->Result.Kind), hvKind);
        QVERIFY(design.WindingThermal.has_value());
        const std::map<QString, TStage> windows{{"Hv", TStage::HvWinding},
                                                {"Pk", TStage::ShortCircuitLosses},
                                                {"Heat", TStage::WindingThermal}};
        for (const auto& [window, stage] : windows)
            if (stage != TStage::WindingThermal)
                Open(stage);
        const auto stands = [&](const QString& name) {
            const QStringList parts = name.split(u':');
            return StandsIn(parts[1], Window(windows.at(parts[0])));
        };
        for (const QString& name : shown)
            QVERIFY2(stands(name), qPrintable(name));
        for (const QString& name : left)
            QVERIFY2(!stands(name), qPrintable(name));
    }

    // Another row of the list: the winding computed with that conductor, which the design keeps
    // and the next start finds.
    void pickedConductorRecomputesAndIsKept_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("sizeKey");
        QTest::addColumn<QString>("countKey");
        QTest::newRow("LV") << TStage::LvWinding << "aw1" << "nrad1";
        QTest::newRow("HV") << TStage::HvWinding << "dw2" << "nv2";
    }
    void pickedConductorRecomputesAndIsKept()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, sizeKey);
        QFETCH(QString, countKey);
        StartFromExampleD(stage);
        QTableWidget* candidates = Table(QStringLiteral("Candidates"), stage);
        const int used = candidates->selectionModel()->selectedRows().front().row();
        const int other = used == 0 ? 1 : 0;
        const QStringList picked{candidates->item(other, 0)->text(), candidates->item(other, 1)->text()};
        emit candidates->cellClicked(other, 0);

        QTRY_COMPARE(candidates->selectionModel()->selectedRows().front().row(), other);
        QCOMPARE((QStringList{candidates->item(other, 0)->text(), candidates->item(other, 1)->text()}), picked);
        const TDesign& design = CurrentDesign().Design();
        const std::string size = sizeKey.toStdString();
        const std::string count = countKey.toStdString();
        double usedSize = 0;
        int usedCount = 0;
        if (stage == TStage::LvWinding) {
            const TRectangularConductor& c = design.LvWinding->Result.Conductor.Conductor;
            usedSize = c.Thickness;
            usedCount = c.RadialCount;
        } else {
            usedSize = design.HvWinding->Result.Conductor.Diameter;
            usedCount = design.HvWinding->Result.Conductor.ParallelCount;
        }
        QCOMPARE(design.Overrides.Get(stage, size).value(), usedSize);
        QCOMPARE(design.Overrides.Get(stage, count).value(), double(usedCount));
        QCOMPARE(Text(sizeKey, Window(stage)), ExampleText(usedSize * 1000));  // in mm
        QCOMPARE(picked[0].split(u' ').front(), Five(usedSize * 1000));

        TCurrentDesign next = ReopenedAutosave();
        QCOMPARE(next.Design().Overrides.Get(stage, size).value(), usedSize);
        QCOMPARE(next.Design().State(stage), TStageState::Computed);
    }

    // The error box, and nothing else: not the design, not a text of the window. A text that is
    // no number, or one beyond any value, is refused in Russian naming the field by its symbol and
    // name ("число", "велико"); the others by the stage.
    void badFieldTextChangesNothing_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const TStage lv = TStage::LvWinding;
        const TStage hv = TStage::HvWinding;
        QTest::newRow("LV letters for the layers") << lv << "nsl1" << "два" << "число";
        QTest::newRow("LV megabyte of digits") << lv << "a11" << QString(1 << 20, u'7') << "";
        QTest::newRow("LV beyond a double") << lv << "k1" << "1E400" << "велико";
        QTest::newRow("LV three layers") << lv << "nsl1" << "3" << "";
        QTest::newRow("LV half a conductor in parallel") << lv << "nax1" << ExampleText(1.5L) << "";
        QTest::newRow("HV letters for the insulation") << hv << "ins2" << "x" << "число";
        QTest::newRow("HV coil beyond the layers") << hv << "nsl2in" << "50" << "";
        QTest::newRow("HV tap rounding neither way") << hv << "tapNearest" << "2" << "";
        QTest::newRow("HV negative wire") << hv << "dw2" << "-0.001" << "";
        const TStage losses = TStage::ShortCircuitLosses;
        const TStage voltage = TStage::ShortCircuitVoltage;
        QTest::newRow("losses: letters for kб") << losses << "kb" << "много" << "число";
        QTest::newRow("losses: megabyte of digits") << losses << "kP" << QString(1 << 20, u'7') << "";
        QTest::newRow("losses: beyond a double") << losses << "gamma" << "1E400" << "велико";
        QTest::newRow("losses: no metal") << losses << "gamma" << "0" << "";
        QTest::newRow("voltage: letters for tк") << voltage << "tk" << "x" << "число";
        QTest::newRow("voltage: megabyte of digits") << voltage << "Sk" << QString(1 << 20, u'9') << "";
        QTest::newRow("voltage: no duration") << voltage << "tk" << "0" << "";
        QTest::newRow("voltage: beyond a double") << voltage << "theta0" << "-1E400" << "велико";
        const TStage core = TStage::MagneticSystem;
        const TStage noLoad = TStage::NoLoad;
        QTest::newRow("core: letters for the steps") << core << "steps" << "семь" << "число";
        QTest::newRow("core: megabyte of digits") << core << "grid" << QString(1 << 20, u'5') << "";
        QTest::newRow("core: more steps than the table") << core << "steps" << "13" << "";
        QTest::newRow("core: no plate grid") << core << "grid" << "0" << "";
        QTest::newRow("no-load: letters for pс") << noLoad << "pc" << "x" << "число";
        QTest::newRow("no-load: megabyte of digits") << noLoad << "kpr" << QString(1 << 20, u'8') << "";
        QTest::newRow("no-load: cos φ above 1") << noLoad << "cosphi" << "1,5" << "";
        QTest::newRow("no-load: beyond a double") << noLoad << "qc" << "1E400" << "велико";
        const TStage windings = TStage::WindingThermal;
        const TStage tank = TStage::TankThermal;
        QTest::newRow("windings: letters for λиз") << windings << "lambda" << "бумага" << "число";
        QTest::newRow("windings: megabyte of digits") << windings << "kom" << QString(1 << 20, u'3') << "";
        QTest::newRow("windings: beyond a double") << windings << "lambda" << "1E400" << "велико";
        QTest::newRow("windings: negative λиз") << windings << "lambda" << "-0,17" << "";
        QTest::newRow("tank: letters for the rows") << tank << "rows" << "два" << "число";
        QTest::newRow("tank: megabyte of digits") << tank << "Hyk" << QString(1 << 20, u'4') << "";
        QTest::newRow("tank: beyond a double") << tank << "tt" << "1E400" << "велико";
        QTest::newRow("tank: negative clearance") << tank << "s1" << "-0,02" << "";
        QTest::newRow("tank: 7 rows") << tank << "rows" << "7" << "";
        QTest::newRow("tank: more tubes than the wall holds") << tank << "tubes" << "1000" << "";
    }
    void badFieldTextChangesNothing()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        StartFromExampleD(stage);
        const std::string design = DesignText(CurrentDesign().Design());
        Named<QLineEdit>(field, Window(stage))->setText(text);
        const QStringList shown = WindowTexts(Window(stage));

        ModalBoxes boxes;
        Calculate(stage);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Critical);
        const QString said = boxes.Shown()[0].text;
        const QString name = Named<QLineEdit>(field, Window(stage))->accessibleName();
        if (message == QStringLiteral("число"))
            QVERIFY2(said.contains(QStringLiteral("»: ожидается число")) && said.contains(u'«' + text + u'»'), qPrintable(said));
        if (message == QStringLiteral("велико"))
            QVERIFY2(said.contains(QStringLiteral("слишком велико по модулю")), qPrintable(said));
        if (!message.isEmpty())
            QVERIFY2(said.startsWith(QStringLiteral("Поле «") + name + QStringLiteral("»: ")) &&
                         name.contains(QStringLiteral(" — ")),
                     qPrintable(said));
        QCOMPARE(DesignText(CurrentDesign().Design()), design);
        QCOMPARE(WindowTexts(Window(stage)), shown);
    }

    // The stage before computed again: the results stay, marked, until computed anew.
    // A thicker limb, a wider LV winding or a limb of more steps moves every later figure.
    void outOfDateWhenTheStageBeforeComputesAgain_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("LV after the main dimensions") << TStage::LvWinding << "Height" << "dn" << 0.17;
        QTest::newRow("HV after the LV winding") << TStage::HvWinding << "LimbPitch" << "a11" << 0.006;
        QTest::newRow("no-load after the core") << TStage::NoLoad << "Loss" << "steps" << 8.0;
        QTest::newRow("tank after the windings") << TStage::TankThermal << "LvRise" << "lambda" << 0.2;
    }
    void outOfDateWhenTheStageBeforeComputesAgain()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, box);
        QFETCH(QString, field);
        QFETCH(double, value);
        StartFromExampleD(stage);
        const TStage before = TStage(int(stage) - 1);
        Open(before);
        QVERIFY(!Shown(QStringLiteral("OutOfDate"), stage));
        const QString result = Text(box, Window(stage));

        Named<QLineEdit>(field, Window(before))->setText(ExampleText(value));
        Calculate(before);
        QVERIFY(Shown(QStringLiteral("OutOfDate"), stage));
        QCOMPARE(Text(box, Window(stage)), result);

        Calculate(stage);
        QVERIFY(!Shown(QStringLiteral("OutOfDate"), stage));
        QVERIFY(Text(box, Window(stage)) != result);
    }

    // Two stages back computed again: the HV window waits for the LV winding.
    void waitsWhileTheStageBeforeIsOutOfDate()
    {
        StartFromExampleD(TStage::HvWinding);
        Open(TStage::MainDimensions);
        Open(TStage::LvWinding);
        Calculate(TStage::MainDimensions);
        QVERIFY(Shown(QStringLiteral("Waiting"), TStage::HvWinding));
        QVERIFY(Text(QStringLiteral("Waiting"), Window(TStage::HvWinding)).startsWith(QStringLiteral("Предыдущий этап устарел")));
        Calculate(TStage::LvWinding);
        QVERIFY(!Shown(QStringLiteral("Waiting"), TStage::HvWinding));
        QVERIFY(Shown(QStringLiteral("OutOfDate"), TStage::HvWinding));
    }

    void autoTransformerIsNotCovered_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::newRow("LV") << TStage::LvWinding;
        QTest::newRow("HV") << TStage::HvWinding;
        const TStage losses = TStage::ShortCircuitLosses;
        const TStage voltage = TStage::ShortCircuitVoltage;
        QTest::newRow("losses") << losses;
        QTest::newRow("voltage") << voltage;
        QTest::newRow("core") << TStage::MagneticSystem;
        QTest::newRow("no-load") << TStage::NoLoad;
        QTest::newRow("windings' heating") << TStage::WindingThermal;
        QTest::newRow("tank") << TStage::TankThermal;
    }
    void autoTransformerIsNotCovered()
    {
        QFETCH(TStage, stage);
        StartFromExampleD(stage);
        Form2->findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->SetItemIndex(1);
        Form2->findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->SetItemIndex(0);
        Form2->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        QVERIFY(Shown(QStringLiteral("Waiting"), stage));
        QVERIFY(Text(QStringLiteral("Waiting"), Window(stage)).contains(QStringLiteral("только для двухобмоточного трансформатора")));
        Click(QStringLiteral("OpenEarlierStage"), Window(stage));
        QVERIFY(Form2->isVisible());
    }

    // Each window leads to the one before it and the one after, as far as they are built.
    void movesAlongTheStages_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("button");
        QTest::addColumn<TStage>("to");
        QTest::newRow("main dimensions back") << TStage::MainDimensions << "PreviousStage" << TStage::ElectricalQuantities;
        QTest::newRow("main dimensions on") << TStage::MainDimensions << "NextStage" << TStage::LvWinding;
        QTest::newRow("LV back") << TStage::LvWinding << "PreviousStage" << TStage::MainDimensions;
        QTest::newRow("LV on") << TStage::LvWinding << "NextStage" << TStage::HvWinding;
        QTest::newRow("HV back") << TStage::HvWinding << "PreviousStage" << TStage::LvWinding;
        QTest::newRow("HV on") << TStage::HvWinding << "NextStage" << TStage::ShortCircuitLosses;
        const TStage losses = TStage::ShortCircuitLosses;
        const TStage voltage = TStage::ShortCircuitVoltage;
        QTest::newRow("losses back") << losses << "PreviousStage" << TStage::HvWinding;
        QTest::newRow("losses on") << losses << "NextStage" << voltage;
        QTest::newRow("voltage back") << voltage << "PreviousStage" << losses;
        const TStage core = TStage::MagneticSystem;
        QTest::newRow("voltage on") << voltage << "NextStage" << core;
        QTest::newRow("core back") << core << "PreviousStage" << voltage;
        QTest::newRow("core on") << core << "NextStage" << TStage::NoLoad;
        QTest::newRow("no-load back") << TStage::NoLoad << "PreviousStage" << core;
        const TStage windings = TStage::WindingThermal;
        QTest::newRow("no-load on") << TStage::NoLoad << "NextStage" << windings;
        QTest::newRow("windings back") << windings << "PreviousStage" << TStage::NoLoad;
        QTest::newRow("windings on") << windings << "NextStage" << TStage::TankThermal;
        QTest::newRow("tank back") << TStage::TankThermal << "PreviousStage" << windings;
    }
    void movesAlongTheStages()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, button);
        QFETCH(TStage, to);
        Open(stage);
        Click(button, Window(stage));
        QWidget* shown = to == TStage::ElectricalQuantities ? Form2 : Window(to);
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(Named<QPushButton>(button, Window(stage))->text().contains(StageShortName(to)), true);
    }

    // The last stage leads nowhere further.
    void tankLeadsNoFurther()
    {
        Open(TStage::TankThermal);
        QVERIFY(!Window(TStage::TankThermal)->findChild<QPushButton*>(QStringLiteral("NextStage")));
    }
};

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    StageWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StageWindowsTest.moc"
