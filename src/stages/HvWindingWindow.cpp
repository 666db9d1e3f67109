#include "HvWindingWindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "FigureTable.h"
#include "StageLook.h"
#include "StageText.h"
#include "WindingPhase.h"
#include "WindingValues.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"PhaseVoltageHV", "фазное напряжение ВН  Uф2=", "В", ""},
        {"PhaseCurrentHV", "фазный ток ВН  Iф2=", "А", ""},
        {"TapRange", "регулирование напряжения  ±", "%", ""},
        {"TapStep", "ступень регулирования", "%", ""},
        {"LvTurns", "число витков НН  w1=", "", ""},
        {"GivenTurnVoltage", "напряжение витка  uв=", "В", ""},
        {"MeanCurrentDensity", "средняя плотность тока  Jср=", "А/м²", ""},
        {"LvCurrentDensity", "плотность тока НН  J1=", "А/м²", ""},
        {"LvHeight", "высота обмоток  l1=", "м", ""},
        {"LvOuterDiameter", "наружный диаметр НН  D1″=", "м", ""},
        {"LvHvGap", "канал НН — ВН  a12=", "м", ""},
        {"HvHvGap", "между обмотками ВН соседних стержней  a22=", "м", ""},
    };
    return lines;
}

std::vector<double> EarlierValues(const TDesign& design)
{
    const TLvWindingStage& lv = *design.LvWinding;
    const TWindingPhase phase = HvPhaseOf(design.Rating);
    const TMainDimensionsInput* main = design.MainDimensions ? &design.MainDimensions->Input : nullptr;
    return {phase.Voltage,
            phase.Current,
            design.Rating.TapRange,
            design.Rating.TapStep,
            double(lv.Result.Turns),
            lv.Result.TurnVoltage,
            lv.Input.MeanCurrentDensity,
            lv.Result.CurrentDensity,
            lv.Result.Height,
            lv.Result.OuterDiameter,
            main ? main->LvHvGap : 0,
            main ? main->HvHvGap : 0};
}

// In the order of the method's steps; named after the result's fields.
const std::vector<TResultLines::TLine>& ResultLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"NominalTurns", "витков на номинальном ответвлении  w2н=", "", ""},
        {"TapStepTurns", "витков на ступень  wр=", "", ""},
        {"Turns", "витков на верхнем ответвлении  w2=", "", ""},
        {"TargetCurrentDensity", "ориентировочная плотность тока  J2′=", "А/м²", ""},
        {"RequiredSection", "требуемое сечение витка  П2′=", "м²", ""},
        {"RequiredDiameter", "требуемый диаметр провода  d≈", "м", ""},
        {"Diameter", "диаметр провода  d=", "м", ""},
        {"InsulatedDiameter", "диаметр провода в изоляции  d′=", "м", ""},
        {"Section", "сечение витка  П2=", "м²", ""},
        {"CurrentDensity", "плотность тока  J2=", "А/м²", "J2"},
        {"TurnsPerLayer", "витков в слое  wсл2=", "", ""},
        {"Layers", "число слоев  nсл2=", "", ""},
        {"InterlayerVoltage", "напряжение двух слоев  Uмсл=", "В", "Umsl"},
        {"InterlayerSheets", "листов кабельной бумаги между слоями", "", ""},
        {"InterlayerInsulation", "междуслойная изоляция  δмсл=", "м", ""},
        {"InnerCoilLayers", "слоев внутренней катушки  nсл2′=", "", ""},
        {"OuterCoilLayers", "слоев наружной катушки  nсл2″=", "", ""},
        {"RadialSize", "радиальный размер  a2=", "м", ""},
        {"InnerDiameter", "внутренний диаметр  D2′=", "м", ""},
        {"OuterDiameter", "наружный диаметр  D2″=", "м", ""},
        {"MeanDiameter", "средний диаметр  D2ср=", "м", ""},
        {"LimbPitch", "расстояние между осями стержней  C=", "м", ""},
        {"CoolingSurface", "охлаждаемая поверхность  П02=", "м²", ""},
        {"MetalMass", "масса металла, все витки  Gо2=", "кг", ""},
        {"NominalMetalMass", "масса металла, номинальные витки  Gо2н=", "кг", ""},
    };
    return lines;
}

std::vector<double> ResultValues(const THvWindingResult& r)
{
    return {double(r.NominalTurns),   double(r.TapStepTurns),    double(r.Turns),
            r.TargetCurrentDensity,   r.RequiredSection,         r.RequiredDiameter,
            r.Conductor.Diameter,     r.InsulatedDiameter,       r.Section,
            r.CurrentDensity,         double(r.TurnsPerLayer),   double(r.Layers),
            r.InterlayerVoltage,      double(r.InterlayerSheets), r.InterlayerInsulation,
            double(r.InnerCoilLayers), double(r.OuterCoilLayers), r.RadialSize,
            r.InnerDiameter,          r.OuterDiameter,           r.MeanDiameter,
            r.LimbPitch,              r.CoolingSurface,          r.MetalMass,
            r.NominalMetalMass};
}

// Its diameter in mm, as the wire tables give it, and the deviation in %.
TListedConductor Listed(const TRoundCandidate& candidate)
{
    return {{QuantityText(candidate.Diameter * 1000), QString::number(candidate.ParallelCount),
             QuantityText(candidate.SectionDeviation * 100)},
            {{"dw2", candidate.Diameter}, {"nv2", candidate.ParallelCount}}};
}


// "+5", "0", "−2,5": the tap as the rating plate writes it.
QString TapText(double percent)
{
    if (percent > 0)
        return u'+' + QuantityText(percent);
    if (percent < 0)
        return u'−' + QuantityText(-percent);
    return QuantityText(0);
}

}  // namespace

THvWindingWindow::THvWindingWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TWindingWindow(current, TStage::HvWinding, neighbours,
                     {EarlierLines(), ResultLines(), QStringLiteral("ПОДХОДЯЩИЕ ПРОВОДА (КРУГЛЫЕ)"),
                      {QStringLiteral("провод d, мм"), QStringLiteral("nв2"), QStringLiteral("откл. сечения, %")},
                      QStringLiteral("Рассчитать обмотку высокого напряжения"), HvWindingValues,
                      ComputeHvWinding})
{
    taps_ = new TFigureTable({QStringLiteral("ответвление, %"), QStringLiteral("витков")}, false);
    taps_->setObjectName(QStringLiteral("Taps"));
    auto* tapsColumn = new QVBoxLayout;
    tapsColumn->addWidget(MakeHeading(QStringLiteral("ОТВЕТВЛЕНИЯ")));
    tapsColumn->addWidget(taps_, 1);
    AddBeside(tapsColumn);
    ShowDesign();
}

void THvWindingWindow::ShowResults(const TDesign& design, bool computed)
{
    const THvWindingStage* stage = computed && design.HvWinding ? &*design.HvWinding : nullptr;
    if (!stage) {
        ShowWinding(design, EarlierValues(design), {}, {}, {}, {});
        taps_->Show({});
        return;
    }
    const THvWindingResult& result = stage->Result;
    std::vector<TListedConductor> candidates;
    for (const TRoundCandidate& candidate : stage->Candidates)
        candidates.push_back(Listed(candidate));
    ShowWinding(design, EarlierValues(design), ResultValues(result), result.Checks, candidates,
                Listed(result.Conductor));

    QList<QStringList> taps;
    for (const TTapTurns& tap : result.Taps)
        taps << QStringList{TapText(tap.Percent), QString::number(tap.Turns)};
    taps_->Show(taps);
}
