#include "ShortCircuitLossesWindow.h"

#include "LossShareChart.h"
#include "ShortCircuitValues.h"
#include "PictureView.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"RatedPower", "номинальная мощность  S=", "кВА", ""},
        {"RatedLoss", "потери короткого замыкания по заданию  Pк=", "Вт", ""},
        {"WindingHeight", "высота обмоток  l1=", "м", ""},
        {"LvCurrentDensity", "плотность тока НН  J1=", "А/м²", ""},
        {"LvMetalMass", "масса металла НН  Gо1=", "кг", ""},
        {"LvSection", "сечение витка НН  П1=", "м²", ""},
        {"LvThickness", "размер провода НН  a=", "м", ""},
        {"LvWidth", "размер провода НН  b=", "м", ""},
        {"LvCoolingSurface", "охлаждаемая поверхность НН  П01=", "м²", ""},
        {"HvCurrentDensity", "плотность тока ВН  J2=", "А/м²", ""},
        {"HvMetalMass", "масса металла ВН, номинальные витки  Gо2н=", "кг", ""},
        {"HvSection", "сечение витка ВН  П2=", "м²", ""},
        {"HvDiameter", "диаметр провода ВН  d=", "м", ""},
        {"HvCoolingSurface", "охлаждаемая поверхность ВН  П02=", "м²", ""},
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
    static const std::vector<TResultLines::TLine> lines{
        {"LvBasicLoss", "основные потери НН  Pосн1=", "Вт", ""},
        {"HvBasicLoss", "основные потери ВН  Pосн2=", "Вт", ""},
        {"LvFieldFill", "коэффициент βд1=", "", ""},
        {"LvEddyFactor", "коэффициент добавочных потерь НН  kд1=", "", "kd1"},
        {"HvFieldFill", "коэффициент βд2=", "", ""},
        {"HvEddyFactor", "коэффициент добавочных потерь ВН  kд2=", "", "kd2"},
        {"LvLeadLength", "длина отводов НН  lотв1=", "м", ""},
        {"LvLeadMass", "масса отводов НН  Gотв1=", "кг", ""},
        {"LvLeadLoss", "потери в отводах НН  Pотв1=", "Вт", ""},
        {"HvLeadLength", "длина отводов ВН  lотв2=", "м", ""},
        {"HvLeadMass", "масса отводов ВН  Gотв2=", "кг", ""},
        {"HvLeadLoss", "потери в отводах ВН  Pотв2=", "Вт", ""},
        {"TankLoss", "потери в баке и конструкциях  Pб=", "Вт", ""},
        {"Loss", "потери короткого замыкания  Pк=", "Вт", "Pk"},
        {"LossDeviation", "отклонение от заданных  ΔPк=", "%", ""},
        {"LvHeatFlux", "плотность теплового потока НН  q1=", "Вт/м²", "q1"},
        {"HvHeatFlux", "плотность теплового потока ВН  q2=", "Вт/м²", "q2"},
    };
    return lines;
}

std::vector<double> ResultValues(const TShortCircuitLossesResult& r)
{
    return {r.Lv.BasicLoss,  r.Hv.BasicLoss, r.Lv.FieldFill,  r.Lv.EddyFactor, r.Hv.FieldFill,
            r.Hv.EddyFactor, r.Lv.LeadLength, r.Lv.LeadMass,  r.Lv.LeadLoss,   r.Hv.LeadLength,
            r.Hv.LeadMass,   r.Hv.LeadLoss,  r.TankLoss,      r.Loss,          r.LossDeviation * 100,
            r.Lv.HeatFlux,   r.Hv.HeatFlux};
}

}  // namespace

TShortCircuitLossesWindow::TShortCircuitLossesWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TGuaranteedStageWindow(current, TStage::ShortCircuitLosses, neighbours,
                             {EarlierLines(), ResultLines(), QStringLiteral("ДОЛИ ПОТЕРЬ В Pк"),
                              QStringLiteral("Рассчитать потери короткого замыкания"), ShortCircuitLossesValues,
                              ComputeShortCircuitLosses})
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
                {MakePictureView(PictureOf(DrawLossShareChart, *stage), QSize(300, 250), nullptr)});
}
