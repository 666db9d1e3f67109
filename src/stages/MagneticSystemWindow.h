#pragma once

#include "GuaranteedStageWindow.h"

// The magnetic system, the seventh stage: what the windings give it, the number of steps and
// the plate grid, the sections, masses and inductions of the core with their checks, the packs
// of the limb and the core to scale.
class TMagneticSystemWindow : public TGuaranteedStageWindow {
    Q_OBJECT

public:
    TMagneticSystemWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void ShowResults(const TDesign& design, bool computed) override;
};
