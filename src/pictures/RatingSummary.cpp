#include "RatingSummary.h"

#include <cmath>

#include <QGridLayout>
#include <QLabel>

#include "PictureText.h"

namespace {

TRatingSummaryRow Row(QString name, QString unit, double given, bool aboveOnly = false)
{
    TRatingSummaryRow row;
    row.Name = std::move(name);
    row.Unit = std::move(unit);
    row.Given = given;
    row.AboveOnly = aboveOnly;
    return row;
}

void SetDesigned(TRatingSummaryRow& row, double given, double designed, double deviation, double tolerance,
                 TStageState state)
{
    row.Given = given;
    row.Designed = designed;
    row.Deviation = deviation;
    row.Tolerance = tolerance;
    row.OutOfDate = state == TStageState::OutOfDate;
    // A deviation that is not a number is no design to trust either.
    row.Warning = !((row.AboveOnly ? deviation : std::fabs(deviation)) <= tolerance);
}

QLabel* Cell(const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

}  // namespace

std::vector<TRatingSummaryRow> RatingSummaryRows(const TDesign& design)
{
    TRatingSummaryRow loss = Row("Потери короткого замыкания Pк", "Вт", design.Rating.ShortCircuitLoss);
    if (const auto& stage = design.ShortCircuitLosses)
        SetDesigned(loss, stage->Input.RatedLoss, stage->Result.Loss, stage->Result.LossDeviation,
                    stage->Input.LossTolerance, design.State(TStage::ShortCircuitLosses));
    TRatingSummaryRow voltage = Row("Напряжение короткого замыкания uк", "%", design.Rating.ShortCircuitVoltage);
    if (const auto& stage = design.ShortCircuitVoltage)
        SetDesigned(voltage, stage->Input.RatedVoltage, stage->Result.Voltage, stage->Result.VoltageDeviation,
                    stage->Input.VoltageTolerance, design.State(TStage::ShortCircuitVoltage));
    std::vector<TRatingSummaryRow> rows{loss, voltage};
    const TRating& rating = design.Rating;
    if (design.NoLoad || (rating.NoLoadLoss > 0 && rating.NoLoadCurrent > 0)) {
        TRatingSummaryRow noLoadLoss = Row("Потери холостого хода Px", "Вт", rating.NoLoadLoss, true);
        TRatingSummaryRow current = Row("Ток холостого хода i0", "%", rating.NoLoadCurrent, true);
        if (const auto& stage = design.NoLoad) {
            const TNoLoadInput& in = stage->Input;
            const TNoLoadResult& r = stage->Result;
            SetDesigned(noLoadLoss, in.RatedNoLoadLoss, r.Loss, r.LossDeviation, in.LossTolerance,
                        design.State(TStage::NoLoad));
            SetDesigned(current, in.RatedNoLoadCurrent, r.Current, r.CurrentDeviation, in.CurrentTolerance,
                        design.State(TStage::NoLoad));
        }
        rows.push_back(noLoadLoss);
        rows.push_back(current);
    }
    return rows;
}

QString ToleranceText(const TRatingSummaryRow& row, char32_t decimalMark)
{
    return (row.AboveOnly ? "+" : "±") + PictureNumber(row.Tolerance * 100, decimalMark);
}

TRatingSummary::TRatingSummary(QWidget* parent) : QFrame(parent), grid_(new QGridLayout(this))
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    grid_->setHorizontalSpacing(14);
}

void TRatingSummary::Show(const TDesign& design)
{
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList headings{"", "Задано", "Рассчитано", "Отклонение"};
    for (int column = 0; column < headings.size(); ++column)
        grid_->addWidget(Cell(headings[column], this, true), 0, column);
    int line = 1;
    for (const TRatingSummaryRow& row : RatingSummaryRows(design)) {
        grid_->addWidget(Cell(row.Name, this), line, 0);
        grid_->addWidget(Cell(PictureNumber(row.Given, DecimalMark) + " " + row.Unit, this), line, 1);
        if (row.Designed) {
            QString designed = PictureNumber(*row.Designed, DecimalMark) + " " + row.Unit;
            if (row.OutOfDate)
                designed += " (устарело)";
            grid_->addWidget(Cell(designed, this), line, 2);
            QLabel* deviation = Cell(PictureNumber(*row.Deviation * 100, DecimalMark) + " % (допуск " +
                                         ToleranceText(row, DecimalMark) + " %)",
                                     this, row.Warning);
            QPalette palette = deviation->palette();
            palette.setColor(QPalette::WindowText, row.Warning ? Qt::darkRed : Qt::darkGreen);
            deviation->setPalette(palette);
            grid_->addWidget(deviation, line, 3);
        } else {
            grid_->addWidget(Cell("не рассчитано", this), line, 2);
        }
        ++line;
    }
}
