#include "ResultLines.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "DecimalMark.h"
#include "StageLook.h"
#include "StageText.h"

namespace {

// Line i stands in row 2i + 1; row 2i is left for a control placed before it.
int RowOf(int line)
{
    return 2 * line + 1;
}

// "плотность тока обмотки НН  J1=", as the method's steps write it.
QString CaptionText(const TResultLines::TLine& line)
{
    const QString name = QString::fromStdString(NameOf(line.Quantity, line.Side));
    const QString symbol = QString::fromStdString(SymbolOf(line.Quantity, line.Side));
    return symbol.isEmpty() ? name : name + QStringLiteral("  ") + symbol + u'=';
}

QLabel* Caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TResultLines::TResultLines(const QString& heading, const std::vector<TLine>& lines, QWidget* parent)
    : QWidget(parent), lines_(lines)
{
    grid_ = new QGridLayout;
    grid_->setColumnStretch(3, 1);
    for (int i = 0; i < int(lines_.size()); ++i) {
        const TLine& line = lines_[i];
        TShown shown{Caption(CaptionText(line)), MakeValueBox(), Caption(QString::fromUtf8(line.Quantity.Unit.Shown)),
                     MakeWarning()};
        // Room for a check of a few lines, before there is one.
        shown.Check->setFixedWidth(shown.Check->fontMetrics().horizontalAdvance(QString(30, u'н')));
        shown.Value->setObjectName(QString::fromStdString(line.Name));
        grid_->addWidget(shown.Caption, RowOf(i), 0, Qt::AlignRight | Qt::AlignTop);
        grid_->addWidget(shown.Value, RowOf(i), 1, Qt::AlignTop);
        grid_->addWidget(shown.Unit, RowOf(i), 2, Qt::AlignTop);
        grid_->addWidget(shown.Check, RowOf(i), 3);
        shown_.push_back(shown);
    }
    otherChecks_ = MakeWarning();
    grid_->addWidget(otherChecks_, RowOf(int(lines_.size())), 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeHeading(heading));
    layout->addWidget(MakePanel(grid_));
}

void TResultLines::AddControl(int beforeLine, const QString& caption, QWidget* control)
{
    grid_->addWidget(Caption(caption), RowOf(beforeLine) - 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid_->addWidget(control, RowOf(beforeLine) - 1, 1, 1, 3, Qt::AlignLeft);
}

void TResultLines::Show(const std::vector<double>& values, const TChecks& checks, const TKindsShown& kinds)
{
    const bool shown = values.size() == lines_.size();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TWindingSide side = lines_[i].Side;
        const bool applies = (lines_[i].Kinds & (side == TWindingSide::Lv   ? kinds.Lv
                                                 : side == TWindingSide::Hv ? kinds.Hv
                                                                            : kinds.Own)) != 0;
        for (QLabel* label : {shown_[i].Caption, shown_[i].Value, shown_[i].Unit, shown_[i].Check})
            label->setVisible(applies);
        shown_[i].Value->setText(shown ? QString::fromStdString(ShownNumber(lines_[i].Quantity, values[i], DecimalMark))
                                       : QString(13, u' '));
        QStringList texts;
        bool warned = false;
        for (const TCheck& check : checks)
            if (shown && *lines_[i].CheckKey && check.Key == lines_[i].CheckKey) {
                texts << QString::fromStdString(check.Message());
                warned = warned || check.Level != TCheckLevel::Passed;
            }
        shown_[i].Check->setText(texts.join(u'\n'));
        MarkDoubtful(shown_[i].Check, warned);
    }
    QStringList other;
    for (const TCheck& check : checks) {
        const bool placed = std::any_of(lines_.begin(), lines_.end(),
                                        [&](const TLine& line) { return *line.CheckKey && check.Key == line.CheckKey; });
        if (shown && !placed && check.Level != TCheckLevel::Passed)
            other << QString::fromStdString(check.Message());
    }
    otherChecks_->setText(other.join(u'\n'));
}
