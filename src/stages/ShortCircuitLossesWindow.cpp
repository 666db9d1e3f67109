#include "ShortCircuitLossesWindow.h"

#include "LossShareChart.h"
#include "ShortCircuitValues.h"
#include "fields/SharedQuantities.h"
#include "fields/ShortCircuitFields.h"
#include "fields/WindingFields.h"
#include "PictureView.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"RatedPower", Quantities::RatedPower},
        {"RatedLoss", Quantities::RatedShortCircuitLoss},
        {"WindingHeight", Quantities::LvHeight},
        Line("LvCurrentDensity", LvResultFields, "CurrentDensity"),
        Line("LvMetalMass", LvResultFields, "MetalMass"),
        Line("LvSection", LvResultFields, "Section"),
        Line("LvThickness", RectangularConductorFields, "Thickness", TWindingSide::Lv),
        Line("LvWidth", RectangularConductorFields, "Width", TWindingSide::Lv),
        Line("LvCoolingSurface", LvResultFields, "CoolingSurface"),
        Line("HvCurrentDensity", HvResultFields, "CurrentDensity"),
        Line("HvMetalMass", HvResultFields, "NominalMetalMass"),
        Line("HvSection", HvResultFields, "Section"),
        Line("HvDiameter", RoundCandidateFields, "Diameter", TWindingSide::Hv),
        Line("HvCoolingSurface", HvResultFields, "CoolingSurface"),
    };
    return lines;
}

// None from a file that keeps the HV winding without the LV one.
std::vector<double> EarlierValues(const TDesign& design)
{
    if (!design.LvWinding || !design.HvWinding)
        return {};
    const TLvWindingResult& lv = design.LvWinding->Result;
    const THvWindingResult& hv = design.HvWinding->Result;
    return {design.Rating.RatedPower,
            design.Rating.ShortCircuitLoss,
            lv.Height,
            lv.CurrentDensity,
            lv.MetalMass,
            lv.Section,
            lv.Conductor.Conductor.Thickness,
            lv.Conductor.Conductor.Width,
            lv.CoolingSurface,
            hv.CurrentDensity,
            hv.NominalMetalMass,
            hv.Section,
            hv.Conductor.Diameter,
            hv.CoolingSurface};
}

// In the order of the method's steps.
const std::vector<TResultLines::TLine>& ResultLines()
{
    const auto& w = WindingLossesFields;
    const auto lv = TWindingSide::Lv;
    const auto hv = TWindingSide::Hv;
    static const std::vector<TResultLines::TLine> lines{
        Line(w, lv, "BasicLoss"),
        Line(w, hv, "BasicLoss"),
        Line(w, lv, "FieldFill"),
        Line(w, lv, "EddyFactor", "kd1"),
        Line(w, hv, "FieldFill"),
        Line(w, hv, "EddyFactor", "kd2"),
        Line(w, lv, "LeadLength"),
        Line(w, lv, "LeadMass"),
        Line(w, lv, "LeadLoss"),
        Line(w, hv, "LeadLength"),
        Line(w, hv, "LeadMass"),
        Line(w, hv, "LeadLoss"),
        Line(LossesResultFields, "TankLoss"),
        Line(LossesResultFields, "Loss", "Pk"),
        Line(LossesResultFields, "LossDeviation"),
        Line(w, lv, "HeatFlux", "q1"),
        Line(w, hv, "HeatFlux", "q2"),
    };
    return lines;
}

std::vector<double> ResultValues(const TShortCircuitLossesResult& r)
{
    return ValuesOf(ResultLines(), Source(LossesResultFields, r), Source(WindingLossesFields, r.Lv, TWindingSide::Lv),
                    Source(WindingLossesFields, r.Hv, TWindingSide::Hv));
}

}  // namespace

TShortCircuitLossesWindow::TShortCircuitLossesWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TGuaranteedStageWindow(current, TStage::ShortCircuitLosses, neighbours,
                             {EarlierLines(), ResultLines(), QStringLiteral("ДОЛИ ПОТЕРЬ В Pк"),
                              QStringLiteral("Рассчитать потери короткого замыкания"), ShortCircuitLossesValues,
                              0})
{
    ShowDesign();
}

void TShortCircuitLossesWindow::ShowResults(const TDesign& design, bool computed)
{
    const TShortCircuitLossesStage* stage =
        computed && design.ShortCircuitLosses ? &*design.ShortCircuitLosses : nullptr;
    if (!stage) {
        ShowFigures(design, EarlierValues(design), {}, {}, {});
        return;
    }
    ShowFigures(design, EarlierValues(design), ResultValues(stage->Result), stage->Result.Checks,
                {MakePictureView(PictureOf(DrawLossShareChart, *stage), LossShareChartSize(PictureFont()), nullptr)});
}
