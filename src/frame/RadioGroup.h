#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

// A framed group of radio buttons with its caption on the frame's top line, laid out in
// columns and filled column by column, of which exactly one is selected. Tab reaches only the
// selected button; the arrow keys move the selection within the group.
class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ Items WRITE SetItems)
    Q_PROPERTY(int columns READ Columns WRITE SetColumns)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE SetItemIndex)

public:
    // The blank between one item's caption and the next column's circle.
    static constexpr int ColumnGap = 4;

    explicit RadioGroup(QWidget* parent = nullptr);

    QStringList Items() const;
    // Keeps the selected index where it still names an item, else selects the first.
    void SetItems(const QStringList& items);

    int Columns() const { return columns_; }
    void SetColumns(int columns);

    int ItemIndex() const { return selected_; }
    void SetItemIndex(int index);

    QRadioButton* Button(int index) const { return buttons_.at(index); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();
    void Selected(int index);

    QButtonGroup group_;
    QList<QRadioButton*> buttons_;
    int columns_ = 1;
    int selected_ = 0;
};
