#pragma once

#include <map>
#include <string>
#include <vector>

#include <QWidget>

#include "CodedValues.h"
#include "TableValue.h"

class QGridLayout;
class QComboBox;
class QLabel;
class QLineEdit;

// The choices and table values a stage uses: each with its default, its recommended range,
// its source and how far that source is trusted, and a field for the designer's own value.
// An empty field takes the default. A value whose figures stand for choices (a smooth tank, the
// fewest rows that do) has a list of them, in which a number may still be typed.
class TTableValuesPanel : public QWidget {
    Q_OBJECT

public:
    explicit TTableValuesPanel(QWidget* parent = nullptr);

    // A value the window gives a control of its own is not shown here, nor read.
    void LeaveOut(std::string key);

    // A value that does not act on the chosen type of the stage's winding is left out, as its
    // lines are: the stage keeps it, and the panel shows it again when the type changes back.
    void Show(const std::vector<TTableValue>& values, TKinds kind = AnyKind);

    // The design's overrides with those of the shown values as their fields give them.
    // Raises EConvertError for a field that holds no number, and changes nothing then.
    std::map<std::string, double> Read(std::map<std::string, double> overrides) const;

private:
    struct TRow {
        std::string Key;
        double Scale = 1;  // shown = kept · Scale
        QLabel* Default;
        QLineEdit* Field;
        QComboBox* Choice;  // for a value whose figures stand for choices: the list that holds Field
        std::vector<TCodedValue> Codes;
        QLabel* Recommended;
        QLabel* Source;
        QLabel* Confidence;
    };

    void Build(const std::vector<TTableValue>& values);
    std::vector<TTableValue> Shown(const std::vector<TTableValue>& values, TKinds kind) const;

    QGridLayout* grid_;
    std::vector<TRow> rows_;
    std::vector<std::string> leftOut_;
};
