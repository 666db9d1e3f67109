#pragma once

#include "GuaranteedStageWindow.h"

class QComboBox;

// The no-load losses and current, the eighth stage: what the core gives it, the steel grade
// and its data, the coefficients and the load's power factor, Px, i0 and the efficiency with
// the rating's guarantees, and Px and i0 against the limb induction.
class TNoLoadWindow : public TGuaranteedStageWindow {
    Q_OBJECT

public:
    TNoLoadWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void Read(TDesign& design) const override;
    void ShowResults(const TDesign& design, bool computed) override;

    QComboBox* grade_;
};
