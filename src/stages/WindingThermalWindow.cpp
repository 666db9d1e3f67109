#include "WindingThermalWindow.h"

#include "DesignErrors.h"
#include "ReferenceTables.h"
#include "PictureView.h"
#include "SketchView.h"
#include "ThermalValues.h"
#include "WindingRisesChart.h"
#include "WindingsSketch.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"LvHeatFlux", "плотность теплового потока НН  q1=", "Вт/м²", ""},
        {"LvInsulation", "изоляция провода НН на сторону  δ=", "м", ""},
        {"LvRadialConductors", "проводов НН рядом по радиусу  nрад=", "", ""},
        {"HvHeatFlux", "плотность теплового потока ВН  q2=", "Вт/м²", ""},
        {"HvWireDiameter", "диаметр провода ВН без изоляции  d=", "м", ""},
        {"HvInsulatedDiameter", "диаметр провода ВН в изоляции  d′=", "м", ""},
        {"HvInterlayerInsulation", "междуслойная изоляция ВН  δмсл=", "м", ""},
        {"HvCoilLayers", "слоев в большей катушке ВН  n=", "", ""},
        {"HvCurrentDensity", "плотность тока ВН  J2=", "А/м²", ""},
        {"Resistivity", "удельное сопротивление при 75 °C  ρ=", "Ом·м", ""},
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
    static const std::vector<TResultLines::TLine> lines{
        {"LvConductorFactor", "коэффициент для nрад проводов НН  kN=", "", "nrad"},
        {"LvInternalDrop", "перепад внутри обмотки НН  θ0,1=", "°C", ""},
        {"LvSurfaceDrop", "перепад на поверхности НН  θо.м1=", "°C", ""},
        {"LvMeanRise", "средний нагрев НН над маслом  θо.м.ср1=", "°C", "theta1"},
        {"HvLossDensity", "потери в единице объема ВН  p=", "Вт/м³", ""},
        {"HvLayerConductivity", "теплопроводность слоя провода ВН  λ′=", "Вт/(м·°C)", ""},
        {"HvMeanConductivity", "средняя теплопроводность катушки ВН  λср=", "Вт/(м·°C)", ""},
        {"HvCoilThickness", "радиальный размер большей катушки ВН  a′=", "м", ""},
        {"HvMaxInternalDrop", "наибольший перепад внутри ВН  θ0,2=", "°C", ""},
        {"HvMeanInternalDrop", "средний перепад внутри ВН  θ0ср,2=", "°C", ""},
        {"HvSurfaceDrop", "перепад на поверхности ВН  θо.м2=", "°C", ""},
        {"HvMeanRise", "средний нагрев ВН над маслом  θо.м.ср2=", "°C", "theta2"},
    };
    return lines;
}

std::vector<double> ResultValues(const TWindingThermalResult& r)
{
    return {r.Lv.ConductorFactor,  r.Lv.InternalDrop,     r.Lv.SurfaceDrop,       r.Lv.MeanRise,
            r.Hv.LossDensity,      r.Hv.LayerConductivity, r.Hv.MeanConductivity, r.Hv.CoilThickness,
            r.Hv.InternalDrop,  r.Hv.MeanInternalDrop, r.Hv.SurfaceDrop,       r.Hv.MeanRise};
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
                              ComputeWindingThermal, 380, TSummaryRows::GuaranteesAndRises})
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
