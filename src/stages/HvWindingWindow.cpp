#include "HvWindingWindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "DecimalMark.h"
#include "FigureTable.h"
#include "StageLook.h"
#include "StageText.h"
#include "WindingPhase.h"
#include "WindingValues.h"
#include "fields/SharedQuantities.h"
#include "fields/WindingFields.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    const auto& f = HvInputFields;
    static const std::vector<TResultLines::TLine> lines{
        {"PhaseVoltageHV", Quantities::PhaseVoltageHv},
        {"PhaseCurrentHV", Quantities::PhaseCurrentHv},
        Line(f, "TapRange"),
        Line(f, "TapStep"),
        Line(f, "LvTurns"),
        {"GivenTurnVoltage", Quantities::TurnVoltage},
        Line(f, "MeanCurrentDensity"),
        Line(f, "LvCurrentDensity"),
        {"LvHeight", Quantities::LvHeight},
        Line(f, "LvOuterDiameter"),
        Line(f, "LvHvGap"),
        Line(f, "HvHvGap"),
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

// In the order of the method's steps.
const std::vector<TResultLines::TLine>& ResultLines()
{
    const auto& f = HvResultFields;
    static const std::vector<TResultLines::TLine> lines{
        Line(f, "NominalTurns"),
        Line(f, "TapStepTurns"),
        Line(f, "Turns"),
        Line(f, "TargetCurrentDensity"),
        Line(f, "RequiredSection"),
        Line(f, "RequiredDiameter"),
        Line(RoundCandidateFields, "Diameter"),
        Line(f, "InsulatedDiameter"),
        Line(f, "Section"),
        Line(f, "CurrentDensity", "J2"),
        Line(f, "TurnsPerLayer"),
        Line(f, "Layers"),
        Line(f, "InterlayerVoltage", "Umsl"),
        Line(f, "InterlayerSheets"),
        Line(f, "InterlayerInsulation"),
        Line(f, "InnerCoilLayers"),
        Line(f, "OuterCoilLayers"),
        Line(f, "RadialSize"),
        Line(f, "InnerDiameter"),
        Line(f, "OuterDiameter"),
        Line(f, "MeanDiameter"),
        Line(f, "LimbPitch"),
        Line(f, "CoolingSurface"),
        Line(f, "MetalMass"),
        Line(f, "NominalMetalMass"),
    };
    return lines;
}

std::vector<double> ResultValues(const THvWindingResult& r)
{
    return ValuesOf(ResultLines(), Source(HvResultFields, r), Source(RoundCandidateFields, r.Conductor));
}

// Its diameter in mm, as the wire tables give it, and the deviation in %.
TListedConductor Listed(const TRoundCandidate& candidate)
{
    return {{QuantityText(candidate.Diameter * 1000), QString::number(candidate.ParallelCount),
             QString::fromStdString(ShownNumber(QuantityOf(RoundCandidateFields, "SectionDeviation"),
                                                candidate.SectionDeviation, DecimalMark))},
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
                      QStringLiteral("Рассчитать обмотку высокого напряжения"), HvWindingValues})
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
                Listed(result.Conductor), KindOf(result));

    QList<QStringList> taps;
    for (const TTapTurns& tap : result.Taps)
        taps << QStringList{TapText(tap.Percent), QString::number(tap.Turns)};
    taps_->Show(taps);
}
