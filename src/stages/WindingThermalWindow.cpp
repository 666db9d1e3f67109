#include "WindingThermalWindow.h"

#include "DesignErrors.h"
#include "ReferenceTables.h"
#include "PictureView.h"
#include "SketchView.h"
#include "ThermalValues.h"
#include "WindingRisesChart.h"
#include "WindingsSketch.h"
#include "fields/SharedQuantities.h"
#include "fields/ThermalFields.h"
#include "fields/WindingFields.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    using namespace Units;
    const auto lv = TWindingSide::Lv;
    const auto hv = TWindingSide::Hv;
    static const std::vector<TResultLines::TLine> lines{
        Line("LvHeatFlux", WindingThermalInputFields, "LvHeatFlux"),
        {"LvInsulation", {"δ", "изоляция провода НН на сторону", Millimetre}},
        Line("LvRadialConductors", RectangularConductorFields, "RadialCount", lv),
        Line("HvHeatFlux", WindingThermalInputFields, "HvHeatFlux"),
        Line("HvWireDiameter", RoundCandidateFields, "Diameter", hv),
        Line("HvInsulatedDiameter", HvResultFields, "InsulatedDiameter", hv),
        Line("HvInterlayerInsulation", HvResultFields, "InterlayerInsulation", hv),
        // The layers of a coil of round wire, as the HV record counts them.
        {"HvCoilLayers", "", {"n", "слоев в более толстой катушке ВН"}, hv, "", KindsOf(HvResultFields, "Layers")},
        // The current density heats a coil of round wire from within.
        {"HvCurrentDensity", "", Quantities::HvCurrentDensity, hv, "", KindsOf(HeatResultFields, "LossDensity")},
        Line("Resistivity", WindingThermalInputFields, "Resistivity"),
    };
    return lines;
}

// As the stage takes them from the windings and their losses; none while those are missing.
std::vector<double> EarlierValues(const TDesign& design)
{
    try {
        const TReferenceTables& tables = BuiltInReferenceTables();
        const TWindingThermalInput in = WindingThermalInputOf(design, WindingThermalValues(design, tables), tables);
        return {in.LvHeatFlux,          in.Lv.Insulation,        double(in.Lv.Conductors),
                in.HvHeatFlux,          in.Hv.WireDiameter,      in.Hv.InsulatedDiameter,
                in.Hv.InterlayerInsulation, double(in.Hv.CoilLayers), in.Hv.CurrentDensity,
                in.Resistivity};
    } catch (const EDesignError&) {
        return {};
    }
}

// In the order of the method's steps: the LV winding, then the HV winding.
const std::vector<TResultLines::TLine>& ResultLines()
{
    const auto& f = HeatResultFields;
    const auto lv = TWindingSide::Lv;
    const auto hv = TWindingSide::Hv;
    static const std::vector<TResultLines::TLine> lines{
        Line(f, lv, "ConductorFactor", "nrad"), Line(f, lv, "InternalDrop"),      Line(f, lv, "SurfaceDrop"),
        Line(f, lv, "MeanRise", "theta1"),      Line(f, hv, "LossDensity"),       Line(f, hv, "LayerConductivity"),
        Line(f, hv, "MeanConductivity"),        Line(f, hv, "CoilThickness"),     Line(f, hv, "InternalDrop"),
        Line(f, hv, "MeanInternalDrop"),        Line(f, hv, "SurfaceDrop"),       Line(f, hv, "MeanRise", "theta2"),
    };
    return lines;
}

std::vector<double> ResultValues(const TWindingThermalResult& r)
{
    return ValuesOf(ResultLines(), Source(HeatResultFields, r.Lv, TWindingSide::Lv),
                    Source(HeatResultFields, r.Hv, TWindingSide::Hv));
}

QWidget* MakeWindingsSketch(const TDesign& design)
{
    TPictureView* sketch = MakeSketchView();
    sketch->Show(PictureOf(DrawWindingsSketch, design));
    return sketch;
}

}  // namespace

TWindingThermalWindow::TWindingThermalWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TGuaranteedStageWindow(current, TStage::WindingThermal, neighbours,
                             {EarlierLines(), ResultLines(), QStringLiteral("ОБМОТКИ И ИХ НАГРЕВ НАД МАСЛОМ"),
                              QStringLiteral("Рассчитать нагрев обмоток над маслом"), WindingThermalValues,
                              380, TSummaryRows::GuaranteesAndRises})
{
    ShowDesign();
}

void TWindingThermalWindow::ShowResults(const TDesign& design, bool computed)
{
    const TWindingThermalStage* stage = computed && design.WindingThermal ? &*design.WindingThermal : nullptr;
    if (!stage) {
        ShowFigures(design, EarlierValues(design), {}, {}, {});
        return;
    }
    ShowFigures(design, EarlierValues(design), ResultValues(stage->Result), stage->Result.Checks,
                {MakeWindingsSketch(design),
                 MakePictureView(PictureOf(DrawWindingRisesChart, design), QSize(360, 220), nullptr)});
}
