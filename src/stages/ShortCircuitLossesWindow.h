#pragma once

#include "GuaranteedStageWindow.h"

// The short-circuit losses, the fifth stage: what the windings give it, its table values, the
// losses of each winding, the leads and the tank with their checks, Pk against the rating's,
// and the share of each loss in Pk.
class TShortCircuitLossesWindow : public TGuaranteedStageWindow {
    Q_OBJECT

public:
    TShortCircuitLossesWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void ShowResults(const TDesign& design, bool computed) override;
};
