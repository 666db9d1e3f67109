#pragma once

#include <QWidget>

#include "Design.h"

class QComboBox;
class TResultLines;

// Stage 2's results, each with the check made on it beside its value, and the normalised
// limb diameter chosen from the series with the βн each candidate gives.
class TMainDimensionsResults : public QWidget {
    Q_OBJECT

public:
    explicit TMainDimensionsResults(QWidget* parent = nullptr);

    // Nothing computed yet: blank boxes.
    void Show(const TMainDimensionsStage* stage);

signals:
    // The designer picked another diameter of the series.
    void DiameterChosen(double diameter);

private:
    TResultLines* lines_;
    QComboBox* diameters_;
};
