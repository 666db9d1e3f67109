#include "LvWindingWindow.h"

#include "StageText.h"
#include "WindingPhase.h"
#include "WindingValues.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"PhaseVoltageLV", "фазное напряжение НН  Uф1=", "В", ""},
        {"PhaseCurrentLV", "фазный ток НН  Iф1=", "А", ""},
        {"Frequency", "частота  f=", "Гц", ""},
        {"GivenTurnVoltage", "напряжение витка  uв=", "В", ""},
        {"LimbSection", "активное сечение стержня  Пс=", "м²", ""},
        {"GivenInduction", "индукция в стержне  Bс=", "Тл", ""},
        {"WindingHeight", "высота обмоток  l=", "м", ""},
        {"LimbDiameter", "диаметр стержня  dн=", "м", ""},
        {"LimbToLvGap", "канал стержень — обмотка НН  a01=", "м", ""},
        {"MeanCurrentDensity", "средняя плотность тока  Jср=", "А/м²", ""},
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

// In the order of the method's steps; named after the result's fields.
const std::vector<TResultLines::TLine>& ResultLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"Turns", "число витков  w1=", "", ""},
        {"TurnVoltage", "напряжение витка  uв=", "В", ""},
        {"LimbInduction", "индукция в стержне  Bс=", "Тл", "Bc"},
        {"RequiredSection", "требуемое сечение витка  П1′=", "м²", ""},
        {"TurnsPerLayer", "витков в слое  wсл1=", "", ""},
        {"TargetTurnHeight", "ориентировочная высота витка  hв1′=", "м", ""},
        {"ConductorSection", "сечение провода  П″=", "м²", "wire1"},
        {"InsulatedThickness", "размер провода в изоляции  a′=", "м", ""},
        {"InsulatedWidth", "размер провода в изоляции  b′=", "м", ""},
        {"ParallelCount", "параллельных проводов  nв1=", "", "nrad1"},
        {"Section", "сечение витка  П1=", "м²", ""},
        {"CurrentDensity", "плотность тока  J1=", "А/м²", "J1"},
        {"TurnHeight", "высота витка  hв1=", "м", ""},
        {"Height", "высота обмотки  l1=", "м", "l1"},
        {"RadialSize", "радиальный размер  a1=", "м", ""},
        {"InnerDiameter", "внутренний диаметр  D1′=", "м", ""},
        {"OuterDiameter", "наружный диаметр  D1″=", "м", ""},
        {"MeanDiameter", "средний диаметр  D1ср=", "м", ""},
        {"CoolingSurface", "охлаждаемая поверхность  П01=", "м²", ""},
        {"MetalMass", "масса металла обмотки  Gо1=", "кг", ""},
    };
    return lines;
}

std::vector<double> ResultValues(const TLvWindingResult& r)
{
    return {double(r.Turns),   r.TurnVoltage,        r.LimbInduction, r.RequiredSection,
            double(r.TurnsPerLayer), r.TargetTurnHeight, r.ConductorSection, r.InsulatedThickness,
            r.InsulatedWidth,  double(r.ParallelCount), r.Section, r.CurrentDensity,
            r.TurnHeight,      r.Height,             r.RadialSize,    r.InnerDiameter,
            r.OuterDiameter,   r.MeanDiameter,       r.CoolingSurface, r.MetalMass};
}

QString Millimetres(double metres)
{
    return QuantityText(metres * 1000);
}

QString Percent(double share)
{
    return QuantityText(share * 100);
}

// Its sizes in mm, as the wire tables give them, and the deviations in %.
TListedConductor Listed(const TRectangularCandidate& candidate)
{
    const TRectangularConductor& c = candidate.Conductor;
    return {{Millimetres(c.Thickness) + QStringLiteral(" × ") + Millimetres(c.Width),
             QString::number(c.AxialCount) + QStringLiteral(" × ") + QString::number(c.RadialCount),
             Percent(candidate.SectionDeviation), Percent(candidate.HeightDeviation), Percent(candidate.Deviation)},
            {{"aw1", c.Thickness}, {"bw1", c.Width}, {"nax1", c.AxialCount}, {"nrad1", c.RadialCount}}};
}

}  // namespace

TLvWindingWindow::TLvWindingWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TWindingWindow(current, TStage::LvWinding, neighbours,
                     {EarlierLines(), ResultLines(), QStringLiteral("ПОДХОДЯЩИЕ ПРОВОДА (ПРЯМОУГОЛЬНЫЕ)"),
                      {QStringLiteral("провод a × b, мм"), QStringLiteral("по высоте × по радиусу"),
                       QStringLiteral("откл. сечения, %"), QStringLiteral("откл. высоты витка, %"),
                       QStringLiteral("сумма, %")},
                      QStringLiteral("Рассчитать обмотку низкого напряжения"), LvWindingValues,
                      ComputeLvWinding})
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
    ShowWinding(design, EarlierValues(design), ResultValues(stage->Result), stage->Result.Checks, candidates,
                Listed(stage->Result.Conductor));
}
