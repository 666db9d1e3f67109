#pragma once

#include <vector>

#include <QWidget>

#include "Checks.h"

class QGridLayout;
class QLabel;

// A column of values, each a caption, a value box, its unit and the check made on it: a stage's
// results, or the values it takes from the stages before it.
class TResultLines : public QWidget {
    Q_OBJECT

public:
    struct TLine {
        const char* Name;      // the value box's
        const char* Caption;
        const char* Unit;
        const char* CheckKey;  // the check shown beside the value; "" for none
    };

    TResultLines(const QString& heading, const std::vector<TLine>& lines, QWidget* parent = nullptr);

    // A control of its own with its caption, before the line of that index.
    void AddControl(int beforeLine, const QString& caption, QWidget* control);

    // The values in the order of the lines, with the checks beside them; the warnings that
    // belong to no line stand under them. No values: blank boxes.
    void Show(const std::vector<double>& values, const TChecks& checks = {});

private:
    struct TShown {
        QLabel* Value;
        QLabel* Check;
    };

    std::vector<TLine> lines_;
    std::vector<TShown> shown_;
    QGridLayout* grid_;
    QLabel* otherChecks_;
};
