#include "ShortCircuitVoltageWindow.h"

#include "LeakageFieldChart.h"
#include "ShortCircuitLimitsChart.h"
#include "ShortCircuitValues.h"
#include "fields/SharedQuantities.h"
#include "fields/ShortCircuitFields.h"
#include "fields/WindingFields.h"
#include "PictureView.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        Line("RatedVoltage", VoltageInputFields, "RatedVoltage"),
        {"Loss", Quantities::ShortCircuitLoss},
        {"LimbPower", Quantities::LimbPower},
        {"Frequency", Quantities::Frequency},
        {"TurnVoltage", Quantities::TurnVoltage},
        {"WindingHeight", Quantities::LvHeight},
        {"LvRadialSize", Quantities::LvRadialSize},
        {"LvHvGap", Quantities::LvHvGap},
        {"HvRadialSize", Quantities::HvRadialSize},
        {"LvOuterDiameter", Quantities::LvOuterDiameter},
        {"LvPhaseCurrent", Quantities::PhaseCurrentLv},
        {"LvTurns", Quantities::LvTurns},
        {"LvCurrentDensity", Quantities::LvCurrentDensity},
        {"HvPhaseCurrent", Quantities::PhaseCurrentHv},
        Line("HvTurns", HvResultFields, "NominalTurns"),
        {"HvCurrentDensity", Quantities::HvCurrentDensity},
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

// In the order of the method's steps.
const std::vector<TResultLines::TLine>& ResultLines()
{
    const auto& f = VoltageResultFields;
    const auto& w = WindingScFields;
    const auto lv = TWindingSide::Lv;
    const auto hv = TWindingSide::Hv;
    static const std::vector<TResultLines::TLine> lines{
        Line(f, "ActiveVoltage"),
        Line(f, "GapDiameter"),
        Line(f, "Beta"),
        Line(f, "ReducedChannel"),
        Line(f, "RogowskiParameter"),
        Line(f, "RogowskiCoefficient"),
        Line(f, "ReactiveVoltage"),
        Line(f, "Voltage", "uk"),
        Line(f, "VoltageDeviation"),
        Line(w, lv, "SteadyCurrent"),
        Line(w, hv, "SteadyCurrent"),
        Line(f, "PeakFactor"),
        Line(w, lv, "PeakCurrent"),
        Line(w, hv, "PeakCurrent"),
        Line(f, "RadialForce"),
        Line(f, "AxialForce"),
        Line(w, lv, "Stress", "sigma1"),
        Line(w, hv, "Stress", "sigma2"),
        Line(w, lv, "ShortCircuitDensity"),
        Line(w, hv, "ShortCircuitDensity"),
        Line(w, lv, "Temperature", "thetaK1"),
        Line(w, hv, "Temperature", "thetaK2"),
        Line(w, lv, "TextbookTemperature"),
        Line(w, hv, "TextbookTemperature"),
    };
    return lines;
}

std::vector<double> ResultValues(const TShortCircuitVoltageResult& r)
{
    return ValuesOf(ResultLines(), Source(VoltageResultFields, r), Source(WindingScFields, r.Lv, TWindingSide::Lv),
                    Source(WindingScFields, r.Hv, TWindingSide::Hv));
}

}  // namespace

TShortCircuitVoltageWindow::TShortCircuitVoltageWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TGuaranteedStageWindow(current, TStage::ShortCircuitVoltage, neighbours,
                             {EarlierLines(), ResultLines(), QStringLiteral("ПОЛЕ РАССЕЯНИЯ И ПРЕДЕЛЫ ПРИ КОРОТКОМ ЗАМЫКАНИИ"),
                              QStringLiteral("Рассчитать напряжение короткого замыкания и силы в обмотках"),
                              ShortCircuitVoltageValues})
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
