#pragma once

#include <QWidget>

#include "Design.h"

#include <map>
#include <string>

class QComboBox;
class QLineEdit;
class TResultLines;

// Stage 2's results, each with the check made on it beside its value, and the normalised
// limb diameter: one control in which the designer picks a diameter of the series, each shown
// with the βн it gives against the recommended range, or types one of his own.
class TMainDimensionsResults : public QWidget {
    Q_OBJECT

public:
    explicit TMainDimensionsResults(QWidget* parent = nullptr);

    // Nothing computed yet: blank boxes.
    void Show(const TMainDimensionsStage* stage);

    // The designer's values with dн as the control holds it: a diameter picked or computed
    // leaves them as they are, an empty control takes the default, a typed one is the
    // designer's. Raises EConvertError for a text that is no number.
    std::map<std::string, double> Read(std::map<std::string, double> overrides) const;

signals:
    // The designer picked another diameter of the series.
    void DiameterChosen(double diameter);

private:
    TResultLines* lines_;
    QComboBox* diameters_;
    QLineEdit* typed_;
    double shown_ = 0;  // the diameter the results were computed with
};
