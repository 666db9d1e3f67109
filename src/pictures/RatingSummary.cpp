#include "RatingSummary.h"

#include <QGridLayout>
#include <QLabel>

#include "GuaranteedValues.h"
#include "PictureText.h"
#include "fields/Quantity.h"

namespace {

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

std::vector<TRatingSummaryRow> RatingSummaryRows(const TDesign& design, TSummaryRows which)
{
    std::vector<TRatingSummaryRow> rows;
    const TRating& rating = design.Rating;
    const bool noLoadGiven = design.NoLoad || (rating.NoLoadLoss > 0 && rating.NoLoadCurrent > 0);
    const bool rises = which == TSummaryRows::GuaranteesAndRises;
    for (const TGuaranteedValue& value : GuaranteedValues(design)) {
        if (!(value.Key == "Pk" || value.Key == "uk" || (noLoadGiven && (value.Key == "Px" || value.Key == "i0")) ||
              (rises && value.Limit)))
            continue;
        TRatingSummaryRow row;
        row.Name = QString::fromStdString(value.Name + " " + value.Symbol);
        row.Unit = QString::fromStdString(value.Unit);
        row.Given = value.Guaranteed.value_or(0);
        row.Designed = value.Designed;
        row.Deviation = value.Deviation;
        row.Tolerance = value.Target.Share;
        row.AboveOnly = value.Target.AboveOnly;
        row.Limit = value.Limit;
        row.Verdict = QString::fromStdString(VerdictText(value));
        row.OutOfDate = value.OutOfDate;
        row.Warning = value.Verdict == TGuaranteeVerdict::OutsideTarget ||
                      value.Verdict == TGuaranteeVerdict::OutsideStandard;
        rows.push_back(row);
    }
    return rows;
}

QString ToleranceText(const TRatingSummaryRow& row, char32_t decimalMark)
{
    return (row.AboveOnly ? "+" : "±") + PictureNumber(row.Tolerance * 100, decimalMark);
}

TRatingSummary::TRatingSummary(TSummaryRows which, QWidget* parent)
    : QFrame(parent), which_(which), grid_(new QGridLayout(this))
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
    for (const TRatingSummaryRow& row : RatingSummaryRows(design, which_)) {
        const QString given = PictureNumber(row.Given, DecimalMark) + " " + row.Unit;
        // The rises' long names wrap, so that the deviations keep within the window.
        QLabel* name = Cell(row.Name, this);
        name->setWordWrap(true);
        grid_->addWidget(name, line, 0);
        grid_->addWidget(Cell(row.Limit ? "не более " + given : given, this), line, 1);
        if (row.Designed) {
            QString designed = PictureNumber(*row.Designed, DecimalMark) + " " + row.Unit;
            if (row.OutOfDate)
                designed += " (устарело)";
            grid_->addWidget(Cell(designed, this), line, 2);
            // A deviation in per cent to two decimals, a limit's in its unit; a true minus sign.
            constexpr TQuantity Share{"", "", Units::Percent, 5, 2};
            const QString text =
                row.Limit ? QString::fromStdString(ShownNumber(LimitDeviation, *row.Deviation, DecimalMark)) + " " + row.Unit +
                                " (" + row.Verdict + ")"
                          : QString::fromStdString(ShownNumber(Share, *row.Deviation, DecimalMark)) + " % (допуск " +
                                ToleranceText(row, DecimalMark) + " %)";
            QLabel* deviation = Cell(text, this, row.Warning);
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
