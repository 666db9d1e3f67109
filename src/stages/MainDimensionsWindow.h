#pragma once

#include "StageWindow.h"

class QVBoxLayout;
class TMainDimensionsResults;
class TRatingPanel;
class TPictureView;

// The main dimensions of the transformer, the second stage: the rating data it needs, the
// choices and table values it uses, its results with their checks, the β sweep and a sketch of
// the limb.
class TMainDimensionsWindow : public TStageWindow {
    Q_OBJECT

public:
    TMainDimensionsWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    void Read(TDesign& design) const override;
    void ShowResults(const TDesign& design, bool computed) override;

    TRatingPanel* rating_;
    TMainDimensionsResults* results_;
    TPictureView* sketch_;
    QVBoxLayout* chartPlace_;
    QWidget* chart_ = nullptr;
};
