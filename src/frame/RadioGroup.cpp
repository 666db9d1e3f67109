#include "RadioGroup.h"

#include <algorithm>

#include <QEvent>
#include <QPainter>
#include <QRadioButton>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent)
{
    group_.setExclusive(true);
    connect(&group_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            Selected(index);
    });
}

QStringList RadioGroup::Items() const
{
    QStringList items;
    for (const QRadioButton* button : buttons_)
        items << button->text();
    return items;
}

void RadioGroup::SetItems(const QStringList& items)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        group_.addButton(button, int(i));
        buttons_ << button;
        button->show();
    }
    const int index = selected_ < items.size() ? selected_ : 0;
    selected_ = -1;
    SetItemIndex(index);
    Arrange();
}

void RadioGroup::SetColumns(int columns)
{
    columns_ = std::max(columns, 1);
    Arrange();
}

void RadioGroup::SetItemIndex(int index)
{
    // Before the items exist, the index waits for them.
    if (buttons_.isEmpty())
        selected_ = std::max(index, 0);
    else if (index >= 0 && index < buttons_.size())
        buttons_.at(index)->setChecked(true);
}

void RadioGroup::Selected(int index)
{
    selected_ = index;
    // Only the selected button is a tab stop.
    for (QRadioButton* button : buttons_)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Arrange();
}

void RadioGroup::paintEvent(QPaintEvent*)
{
    // An etched frame whose top line runs through the middle of the caption.
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty())
        return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    Arrange();
}

void RadioGroup::Arrange()
{
    if (buttons_.isEmpty())
        return;
    const int count = int(buttons_.size());
    const int perColumn = (count + columns_ - 1) / columns_;
    // The buttons share the space under the caption, 8 pixels in from the left edge. Each
    // caption is cut off short of the next column, so that it never touches the next circle.
    const int top = fontMetrics().height();
    const int columnWidth = (width() - 10) / columns_;
    const int rowHeight = std::max(height() - top - 4, 0) / perColumn;
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        buttons_.at(i)->setGeometry(8 + column * columnWidth, top + row * rowHeight,
                                    std::max(columnWidth - ColumnGap, 0), rowHeight);
    }
}
