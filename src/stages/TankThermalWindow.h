#pragma once

#include "GuaranteedStageWindow.h"

class QComboBox;

// The tank, the tenth stage: what the active part, the losses and the windings' rises give it,
// the way of cooling (rows of bent tubes on the walls or hung radiators of straight tubes) and
// how many rows, tubes and radiators, the clearances, tube data and limits; the tank's size and
// surfaces, the rises over the air against their limits, the smallest arrangement that keeps
// within them, to be taken at a click, the tank to scale and the temperatures along its height.
class TTankThermalWindow : public TGuaranteedStageWindow {
    Q_OBJECT

public:
    TTankThermalWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void Read(TDesign& design) const override;
    void ShowResults(const TDesign& design, bool computed) override;
    QWidget* MakeArrangement(const TTankThermalStage& stage);

    QComboBox* cooling_;
    double coolingDefault_ = 0;
};
