#pragma once

#include <vector>

#include "StageWindow.h"

class TFigureTable;
class TResultLines;
class TSketchView;

// The LV winding, the third stage: what stage 2 gives it, its choices and table values, its
// results with their checks, the conductors that fit, of which the designer picks one, and
// the sketch of the limb.
class TLvWindingWindow : public TStageWindow {
    Q_OBJECT

public:
    TLvWindingWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void ShowResults(const TDesign& design, bool computed) override;
    void Pick(int row);

    TResultLines* earlier_;
    TResultLines* results_;
    TFigureTable* candidates_;
    TSketchView* sketch_;
    std::vector<TRectangularConductor> listed_;  // by the rows of the candidates
};
