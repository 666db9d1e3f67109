#pragma once

#include "GuaranteedStageWindow.h"

// The windings' rises over the oil, the ninth stage: what the windings and their losses give
// it, the insulation's conductivity and the surface-drop factor, the drops inside each winding
// and on its surface and its mean rise over the oil, beside the limb with its windings.
class TWindingThermalWindow : public TGuaranteedStageWindow {
    Q_OBJECT

public:
    TWindingThermalWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void ShowResults(const TDesign& design, bool computed) override;
};
