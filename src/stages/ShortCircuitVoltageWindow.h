#pragma once

#include "GuaranteedStageWindow.h"

// The short-circuit voltage and forces, the sixth stage: what the windings and the losses give
// it, its choices (the short circuit's duration, the network's power) and table values, uk
// against the rating's, the currents, forces, stresses and temperatures of the short circuit
// with their checks, the leakage field across the windings and those figures against their limits.
class TShortCircuitVoltageWindow : public TGuaranteedStageWindow {
    Q_OBJECT

public:
    TShortCircuitVoltageWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void ShowResults(const TDesign& design, bool computed) override;
};
