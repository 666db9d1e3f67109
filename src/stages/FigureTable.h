#pragma once

#include <QTableWidget>

// A small table of figures: the conductors a stage may use, one row each,
// or the turns at each tap. Whole rows are picked; the table only reports a pick by the user.
class TFigureTable : public QTableWidget {
    Q_OBJECT

public:
    TFigureTable(const QStringList& headers, bool pickable, QWidget* parent = nullptr);

    // Rows of texts, one per column; the marked row stands selected, -1 for none.
    void Show(const QList<QStringList>& rows, int marked = -1);

signals:
    // The user picked another row than the marked one.
    void Picked(int row);

private:
    int marked_ = -1;
};
