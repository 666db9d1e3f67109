#pragma once

#include "WindingWindow.h"

// The LV winding, the third stage: what stage 2 gives it, its choices and table values, its
// results with their checks, the rectangular conductors that fit, of which the designer picks
// one, and the sketch of the limb.
class TLvWindingWindow : public TWindingWindow {
    Q_OBJECT

public:
    TLvWindingWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void ShowResults(const TDesign& design, bool computed) override;
};
