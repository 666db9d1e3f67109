#include "FigureTable.h"

#include <QHeaderView>

TFigureTable::TFigureTable(const QStringList& headers, bool pickable, QWidget* parent)
    : QTableWidget(0, int(headers.size()), parent)
{
    setHorizontalHeaderLabels(headers);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(pickable ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    setFocusPolicy(pickable ? Qt::StrongFocus : Qt::NoFocus);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (pickable) {
        // A click, or Enter on the current row.
        const auto pick = [this](int row) {
            if (row != marked_)
                emit Picked(row);
        };
        connect(this, &QTableWidget::cellClicked, this, pick);
        connect(this, &QTableWidget::cellActivated, this, pick);
    }
}

void TFigureTable::Show(const QList<QStringList>& rows, int marked)
{
    clearContents();
    setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < columnCount() && column < rows[row].size(); ++column) {
            auto* item = new QTableWidgetItem(rows[row][column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(row, column, item);
        }
    marked_ = marked;
    clearSelection();
    if (marked >= 0 && marked < rowCount()) {
        selectRow(marked);
        scrollToItem(item(marked, 0));
    }
}
