#include "LvWindingWindow.h"

#include "DecimalMark.h"
#include "StageText.h"
#include "WindingPhase.h"
#include "WindingValues.h"
#include "fields/SharedQuantities.h"
#include "fields/WindingFields.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"PhaseVoltageLV", Quantities::PhaseVoltageLv},
        {"PhaseCurrentLV", Quantities::PhaseCurrentLv},
        {"Frequency", Quantities::Frequency},
        {"GivenTurnVoltage", Quantities::TurnVoltage},
        {"LimbSection", Quantities::LimbSection},
        {"GivenInduction", Quantities::LimbInduction},
        {"WindingHeight", Quantities::WindingHeight},
        {"LimbDiameter", Quantities::LimbDiameter},
        {"LimbToLvGap", Quantities::LimbToLvGap},
        {"MeanCurrentDensity", Quantities::MeanCurrentDensity},
    };
    return lines;
}

std::vector<double> EarlierValues(const TDesign& design)
{
    const TMainDimensionsStage& main = *design.MainDimensions;
    const TWindingPhase phase = LvPhaseOf(design.Rating);
    return {phase.Voltage,
            phase.Current,
            design.Rating.Frequency,
            main.Result.TurnVoltage,
            main.Result.LimbSection,
            main.Input.LimbInduction,
            main.Result.WindingHeight,
            main.Result.NormalisedDiameter,
            main.Input.LimbToLvGap,
            main.Result.MeanCurrentDensity};
}

// In the order of the method's steps.
const std::vector<TResultLines::TLine>& ResultLines()
{
    const auto& f = LvResultFields;
    static const std::vector<TResultLines::TLine> lines{
        Line(f, "Turns"),
        Line(f, "TurnVoltage"),
        Line(f, "LimbInduction", "Bc"),
        Line(f, "RequiredSection"),
        Line(f, "TurnsPerLayer"),
        Line(f, "TargetTurnHeight"),
        Line(f, "ConductorSection", "wire1"),
        Line(f, "InsulatedThickness"),
        Line(f, "InsulatedWidth"),
        Line(f, "ParallelCount", "nrad1"),
        Line(f, "Section"),
        Line(f, "CurrentDensity", "J1"),
        Line(f, "TurnHeight"),
        Line(f, "Height", "l1"),
        Line(f, "RadialSize"),
        Line(f, "InnerDiameter"),
        Line(f, "OuterDiameter"),
        Line(f, "MeanDiameter"),
        Line(f, "CoolingSurface"),
        Line(f, "MetalMass"),
    };
    return lines;
}

QString Millimetres(double metres)
{
    return QuantityText(metres * 1000);
}

// A deviation of the candidate as its field shows it: "−3,65".
QString Deviation(const char* key, double share)
{
    return QString::fromStdString(ShownNumber(QuantityOf(RectangularCandidateFields, key), share, DecimalMark));
}

// Its sizes in mm, as the wire tables give them, and the deviations in %.
TListedConductor Listed(const TRectangularCandidate& candidate)
{
    const TRectangularConductor& c = candidate.Conductor;
    return {{Millimetres(c.Thickness) + QStringLiteral(" × ") + Millimetres(c.Width),
             QString::number(c.AxialCount) + QStringLiteral(" × ") + QString::number(c.RadialCount),
             Deviation("SectionDeviation", candidate.SectionDeviation), Deviation("HeightDeviation", candidate.HeightDeviation),
             Deviation("SectionDeviation", candidate.Deviation)},
            {{"aw1", c.Thickness}, {"bw1", c.Width}, {"nax1", c.AxialCount}, {"nrad1", c.RadialCount}}};
}

}  // namespace

TLvWindingWindow::TLvWindingWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TWindingWindow(current, TStage::LvWinding, neighbours,
                     {EarlierLines(), ResultLines(), QStringLiteral("ПОДХОДЯЩИЕ ПРОВОДА (ПРЯМОУГОЛЬНЫЕ)"),
                      {QStringLiteral("провод a × b, мм"), QStringLiteral("по высоте × по радиусу"),
                       QStringLiteral("откл. сечения, %"), QStringLiteral("откл. высоты витка, %"),
                       QStringLiteral("сумма, %")},
                      QStringLiteral("Рассчитать обмотку низкого напряжения"), LvWindingValues})
{
    ShowDesign();
}

void TLvWindingWindow::ShowResults(const TDesign& design, bool computed)
{
    const TLvWindingStage* stage = computed && design.LvWinding ? &*design.LvWinding : nullptr;
    if (!stage) {
        ShowWinding(design, EarlierValues(design), {}, {}, {}, {});
        return;
    }
    std::vector<TListedConductor> candidates;
    for (const TRectangularCandidate& candidate : stage->Candidates)
        candidates.push_back(Listed(candidate));
    ShowWinding(design, EarlierValues(design), ValuesOf(ResultLines(), Source(LvResultFields, stage->Result)),
                stage->Result.Checks, candidates, Listed(stage->Result.Conductor), KindOf(stage->Result));
}
