#pragma once

#include "WindingWindow.h"

// The HV winding, the fourth stage: what the stages before give it, its choices and table
// values, its results with their checks, the round conductors that fit, of which the designer
// picks one, the turns at each tap and the sketch of the limb.
class THvWindingWindow : public TWindingWindow {
    Q_OBJECT

public:
    THvWindingWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void ShowResults(const TDesign& design, bool computed) override;

    TFigureTable* taps_;
};
