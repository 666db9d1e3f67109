#include "HvWindingWindow.h"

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

QStringList Row(const TRoundCandidate& candidate)
{
    return {QuantityText(candidate.Diameter * 1000), QString::number(candidate.ParallelCount),
            QuantityText(candidate.SectionDeviation * 100)};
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
    : TStageWindow(current, TStage::HvWinding, neighbours)
{
    earlier_ = new TResultLines(QStringLiteral("из предыдущих этапов"), EarlierLines());
    results_ = new TResultLines(QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ"), ResultLines());
    sketch_ = new TSketchView;
    candidates_ = new TFigureTable(
        {QStringLiteral("провод d, мм"), QStringLiteral("nв2"), QStringLiteral("откл. сечения, %")}, true);
    candidates_->setObjectName(QStringLiteral("Candidates"));
    candidates_->setToolTip(QStringLiteral("Щелкните провод, чтобы рассчитать обмотку с ним"));
    taps_ = new TFigureTable({QStringLiteral("ответвление, %"), QStringLiteral("витков")}, false);
    taps_->setObjectName(QStringLiteral("Taps"));

    auto* candidatesColumn = new QVBoxLayout;
    candidatesColumn->addWidget(MakeHeading(QStringLiteral("ПОДХОДЯЩИЕ ПРОВОДА (КРУГЛЫЕ)")));
    candidatesColumn->addWidget(candidates_, 1);
    auto* tapsColumn = new QVBoxLayout;
    tapsColumn->addWidget(MakeHeading(QStringLiteral("ОТВЕТВЛЕНИЯ")));
    tapsColumn->addWidget(taps_, 1);
    auto* pictures = new QHBoxLayout;
    pictures->addLayout(SketchColumn(sketch_), 1);
    pictures->addLayout(candidatesColumn, 1);
    pictures->addLayout(tapsColumn, 1);

    MakeStagePage({earlier_, results_, pictures,
                   QStringLiteral("Результаты и эскиз устарели: предыдущий этап рассчитан заново. "
                                  "Нажмите «Рассчитать»."),
                   QStringLiteral("Рассчитать обмотку высокого напряжения"), HvWindingValues, ComputeHvWinding});

    // Queued: the table is filled anew once it has finished with the pick.
    connect(
        candidates_, &TFigureTable::Picked, this, [this](int row) { RunGuarded([this, row] { Pick(row); }); },
        Qt::QueuedConnection);
    ShowDesign();
}

void THvWindingWindow::ShowResults(const TDesign& design, bool computed)
{
    earlier_->Show(EarlierValues(design));
    sketch_->Show(design.MainDimensions ? &*design.MainDimensions : nullptr);
    listed_.clear();
    const THvWindingStage* stage = computed && design.HvWinding ? &*design.HvWinding : nullptr;
    if (!stage) {
        results_->Show({});
        candidates_->Show({});
        taps_->Show({});
        return;
    }
    const THvWindingResult& result = stage->Result;
    results_->Show(ResultValues(result), result.Checks);

    QList<QStringList> taps;
    for (const TTapTurns& tap : result.Taps)
        taps << QStringList{TapText(tap.Percent), QString::number(tap.Turns)};
    taps_->Show(taps);

    // The conductor in use is selected, and is listed first when the designer typed one that
    // is not among those that fit.
    QList<QStringList> rows;
    int used = -1;
    for (const TRoundCandidate& candidate : stage->Candidates) {
        if (candidate.Diameter == result.Conductor.Diameter &&
            candidate.ParallelCount == result.Conductor.ParallelCount)
            used = int(rows.size());
        rows << Row(candidate);
        listed_.push_back(candidate);
    }
    if (used < 0) {
        rows.prepend(Row(result.Conductor));
        listed_.insert(listed_.begin(), result.Conductor);
        used = 0;
    }
    candidates_->Show(rows, used);
}

void THvWindingWindow::Pick(int row)
{
    if (row < 0 || row >= int(listed_.size()))
        return;
    Calculate({{"dw2", listed_[row].Diameter}, {"nv2", listed_[row].ParallelCount}});
}
