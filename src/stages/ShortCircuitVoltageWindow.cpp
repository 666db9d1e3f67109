#include "ShortCircuitVoltageWindow.h"

#include "LeakageFieldChart.h"
#include "ShortCircuitLimitsChart.h"
#include "ShortCircuitValues.h"
#include "PictureView.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"RatedVoltage", "напряжение короткого замыкания по заданию  uк=", "%", ""},
        {"Loss", "потери короткого замыкания  Pк=", "Вт", ""},
        {"LimbPower", "мощность на стержень  S′=", "кВА", ""},
        {"Frequency", "частота  f=", "Гц", ""},
        {"TurnVoltage", "напряжение витка  uв=", "В", ""},
        {"WindingHeight", "высота обмоток  l1=", "м", ""},
        {"LvRadialSize", "радиальный размер НН  a1=", "м", ""},
        {"LvHvGap", "канал НН — ВН  a12=", "м", ""},
        {"HvRadialSize", "радиальный размер ВН  a2=", "м", ""},
        {"LvOuterDiameter", "наружный диаметр НН  D1″=", "м", ""},
        {"LvPhaseCurrent", "фазный ток НН  Iф1=", "А", ""},
        {"LvTurns", "число витков НН  w1=", "", ""},
        {"LvCurrentDensity", "плотность тока НН  J1=", "А/м²", ""},
        {"HvPhaseCurrent", "фазный ток ВН  Iф2=", "А", ""},
        {"HvTurns", "витков ВН на номинальном ответвлении  w2н=", "", ""},
        {"HvCurrentDensity", "плотность тока ВН  J2=", "А/м²", ""},
    };
    return lines;
}

// None from a file that keeps the losses without the windings.
std::vector<double> EarlierValues(const TDesign& design)
{
    if (!design.LvWinding || !design.HvWinding || !design.ShortCircuitLosses)
        return {};
    const TLvWindingStage& lv = *design.LvWinding;
    const THvWindingStage& hv = *design.HvWinding;
    return {design.Rating.ShortCircuitVoltage,
            design.ShortCircuitLosses->Result.Loss,
            design.Electrical ? design.Electrical->LimbPower : 0,
            design.Rating.Frequency,
            lv.Result.TurnVoltage,
            lv.Result.Height,
            lv.Result.RadialSize,
            hv.Input.LvHvGap,
            hv.Result.RadialSize,
            lv.Result.OuterDiameter,
            lv.Input.PhaseCurrent,
            double(lv.Result.Turns),
            lv.Result.CurrentDensity,
            hv.Input.PhaseCurrent,
            double(hv.Result.NominalTurns),
            hv.Result.CurrentDensity};
}

// In the order of the method's steps; stresses in MPa and short-circuit current densities in
// A/mm², as the limits and the heating formulas give them.
const std::vector<TResultLines::TLine>& ResultLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"ActiveVoltage", "активная составляющая  uа=", "%", ""},
        {"GapDiameter", "средний диаметр канала  d12=", "м", ""},
        {"Beta", "β=", "", ""},
        {"ReducedChannel", "приведенная ширина канала  aр=", "м", ""},
        {"RogowskiParameter", "σR=", "", ""},
        {"RogowskiCoefficient", "коэффициент Роговского  kр=", "", ""},
        {"ReactiveVoltage", "реактивная составляющая  uр=", "%", ""},
        {"Voltage", "напряжение короткого замыкания  uк=", "%", "uk"},
        {"VoltageDeviation", "отклонение от заданного  Δuк=", "%", ""},
        {"LvSteadyCurrent", "установившийся ток КЗ НН  Iк.у1=", "А", ""},
        {"HvSteadyCurrent", "установившийся ток КЗ ВН  Iк.у2=", "А", ""},
        {"PeakFactor", "коэффициент ударного тока  kм=", "", ""},
        {"LvPeakCurrent", "ударный ток КЗ НН  iк.max1=", "А", ""},
        {"HvPeakCurrent", "ударный ток КЗ ВН  iк.max2=", "А", ""},
        {"RadialForce", "радиальная сила  Fр=", "Н", ""},
        {"AxialForce", "осевая сила  Fос′=", "Н", ""},
        {"LvStress", "напряжение сжатия в проводе НН  σ1=", "МПа", "sigma1"},
        {"HvStress", "напряжение растяжения в проводе ВН  σ2=", "МПа", "sigma2"},
        {"LvShortCircuitDensity", "плотность тока КЗ НН  Jк1=", "А/мм²", ""},
        {"HvShortCircuitDensity", "плотность тока КЗ ВН  Jк2=", "А/мм²", ""},
        {"LvTemperature", "температура НН после КЗ  θк1=", "°C", "thetaK1"},
        {"HvTemperature", "температура ВН после КЗ  θк2=", "°C", "thetaK2"},
        {"LvTextbookTemperature", "то же по формуле учебника  θк,уч1=", "°C", ""},
        {"HvTextbookTemperature", "то же по формуле учебника  θк,уч2=", "°C", ""},
    };
    return lines;
}

std::vector<double> ResultValues(const TShortCircuitVoltageResult& r)
{
    return {r.ActiveVoltage,
            r.GapDiameter,
            r.Beta,
            r.ReducedChannel,
            r.RogowskiParameter,
            r.RogowskiCoefficient,
            r.ReactiveVoltage,
            r.Voltage,
            r.VoltageDeviation * 100,
            r.Lv.SteadyCurrent,
            r.Hv.SteadyCurrent,
            r.PeakFactor,
            r.Lv.PeakCurrent,
            r.Hv.PeakCurrent,
            r.RadialForce,
            r.AxialForce,
            r.Lv.Stress / 1e6,
            r.Hv.Stress / 1e6,
            r.Lv.ShortCircuitDensity / 1e6,
            r.Hv.ShortCircuitDensity / 1e6,
            r.Lv.Temperature,
            r.Hv.Temperature,
            r.Lv.TextbookTemperature,
            r.Hv.TextbookTemperature};
}

}  // namespace

TShortCircuitVoltageWindow::TShortCircuitVoltageWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TGuaranteedStageWindow(current, TStage::ShortCircuitVoltage, neighbours,
                             {EarlierLines(), ResultLines(), QStringLiteral("ПОЛЕ РАССЕЯНИЯ И ПРЕДЕЛЫ ПРИ КОРОТКОМ ЗАМЫКАНИИ"),
                              QStringLiteral("Рассчитать напряжение короткого замыкания и силы в обмотках"),
                              ShortCircuitVoltageValues, ComputeShortCircuitVoltage})
{
    ShowDesign();
}

void TShortCircuitVoltageWindow::ShowResults(const TDesign& design, bool computed)
{
    const TShortCircuitVoltageStage* stage =
        computed && design.ShortCircuitVoltage ? &*design.ShortCircuitVoltage : nullptr;
    if (!stage) {
        ShowFigures(design, EarlierValues(design), {}, {}, {});
        return;
    }
    ShowFigures(design, EarlierValues(design), ResultValues(stage->Result), stage->Result.Checks,
                {MakePictureView(PictureOf(DrawLeakageFieldChart, *stage), QSize(300, 220), nullptr),
                 MakePictureView(PictureOf(DrawShortCircuitLimitsChart, *stage), QSize(320, 160), nullptr)});
}
