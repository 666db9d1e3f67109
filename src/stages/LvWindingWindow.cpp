#include "LvWindingWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "FigureTable.h"
#include "Guard.h"
#include "ReferenceTables.h"
#include "ResultLines.h"
#include "SketchView.h"
#include "StageLook.h"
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

bool SameConductor(const TRectangularConductor& a, const TRectangularConductor& b)
{
    return a.Thickness == b.Thickness && a.Width == b.Width && a.AxialCount == b.AxialCount &&
           a.RadialCount == b.RadialCount;
}

QString Millimetres(double metres)
{
    return QuantityText(metres * 1000);
}

QString Percent(double share)
{
    return QuantityText(share * 100);
}

QStringList Row(const TRectangularCandidate& candidate)
{
    const TRectangularConductor& c = candidate.Conductor;
    return {Millimetres(c.Thickness) + QStringLiteral(" × ") + Millimetres(c.Width),
            QString::number(c.AxialCount) + QStringLiteral(" × ") + QString::number(c.RadialCount),
            Percent(candidate.SectionDeviation), Percent(candidate.HeightDeviation), Percent(candidate.Deviation)};
}

}  // namespace

TLvWindingWindow::TLvWindingWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TStageWindow(current, TStage::LvWinding, neighbours)
{
    earlier_ = new TResultLines(QStringLiteral("из предыдущих этапов"), EarlierLines());
    results_ = new TResultLines(QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ"), ResultLines());
    sketch_ = new TSketchView;
    candidates_ = new TFigureTable({QStringLiteral("провод a × b, мм"), QStringLiteral("n_ax × n_rad"),
                                    QStringLiteral("откл. сечения, %"), QStringLiteral("откл. высоты витка, %"),
                                    QStringLiteral("сумма, %")},
                                   true);
    candidates_->setObjectName(QStringLiteral("Candidates"));
    candidates_->setToolTip(QStringLiteral("Щелкните провод, чтобы рассчитать обмотку с ним"));

    auto* candidatesColumn = new QVBoxLayout;
    candidatesColumn->addWidget(MakeHeading(QStringLiteral("ПОДХОДЯЩИЕ ПРОВОДА (ПРЯМОУГОЛЬНЫЕ)")));
    candidatesColumn->addWidget(candidates_, 1);
    auto* pictures = new QHBoxLayout;
    pictures->addLayout(SketchColumn(sketch_), 1);
    pictures->addLayout(candidatesColumn, 2);

    MakeStagePage({earlier_, results_, pictures,
                   QStringLiteral("Результаты и эскиз устарели: предыдущий этап рассчитан заново. "
                                  "Нажмите «Рассчитать»."),
                   QStringLiteral("Рассчитать обмотку низкого напряжения"), LvWindingValues, ComputeLvWinding});

    // Queued: the table is filled anew once it has finished with the pick.
    connect(
        candidates_, &TFigureTable::Picked, this, [this](int row) { RunGuarded([this, row] { Pick(row); }); },
        Qt::QueuedConnection);
    ShowDesign();
}

void TLvWindingWindow::ShowResults(const TDesign& design, bool computed)
{
    earlier_->Show(EarlierValues(design));
    sketch_->Show(design.MainDimensions ? &*design.MainDimensions : nullptr);
    listed_.clear();
    const TLvWindingStage* stage = computed && design.LvWinding ? &*design.LvWinding : nullptr;
    if (!stage) {
        results_->Show({});
        candidates_->Show({});
        return;
    }
    results_->Show(ResultValues(stage->Result), stage->Result.Checks);

    // The conductor in use is selected, and is listed first when the designer typed one that
    // is not among those that fit.
    QList<QStringList> rows;
    int used = -1;
    for (const TRectangularCandidate& candidate : stage->Candidates) {
        if (SameConductor(candidate.Conductor, stage->Result.Conductor.Conductor))
            used = int(rows.size());
        rows << Row(candidate);
        listed_.push_back(candidate.Conductor);
    }
    if (used < 0) {
        rows.prepend(Row(stage->Result.Conductor));
        listed_.insert(listed_.begin(), stage->Result.Conductor.Conductor);
        used = 0;
    }
    candidates_->Show(rows, used);
}

void TLvWindingWindow::Pick(int row)
{
    if (row < 0 || row >= int(listed_.size()))
        return;
    const TRectangularConductor c = listed_[row];
    Calculate({{"aw1", c.Thickness}, {"bw1", c.Width}, {"nax1", c.AxialCount}, {"nrad1", c.RadialCount}});
}
