#pragma once

#include <vector>

#include "StageWindow.h"

class TFigureTable;
class TResultLines;
class TSketchView;

// The HV winding, the fourth stage: what the stages before give it, its choices and table
// values, its results with their checks, the conductors that fit, of which the designer picks
// one, the turns at each tap and the sketch of the limb.
class THvWindingWindow : public TStageWindow {
    Q_OBJECT

public:
    THvWindingWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void ShowResults(const TDesign& design, bool computed) override;
    void Pick(int row);

    TResultLines* earlier_;
    TResultLines* results_;
    TFigureTable* candidates_;
    TFigureTable* taps_;
    TSketchView* sketch_;
    std::vector<TRoundCandidate> listed_;  // by the rows of the candidates
};
