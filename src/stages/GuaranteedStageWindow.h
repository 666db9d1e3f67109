#pragma once

#include <vector>

#include "RatingSummary.h"
#include "ResultLines.h"
#include "StageWindow.h"

class QHBoxLayout;

// What the stage windows that hold the design against its guarantees share (the short-circuit,
// core, no-load and heating windows): the values of the stages before, the rating's Pk, uk, Px
// and i0 against the designed ones (the heating windows' the rises over the air against their
// limits too) above the results with their checks, and the stage's pictures.
class TGuaranteedStageWindow : public TStageWindow {
    Q_OBJECT

protected:
    struct TGuaranteedStageParts {
        std::vector<TResultLines::TLine> Earlier;
        std::vector<TResultLines::TLine> Results;
        QString ChartHeading;
        QString CalculateTip;
        std::vector<TTableValue> (*Values)(const TDesign&, const TReferenceTables&);
        // The most the charts take, for a chart of a few bands: the inputs and results keep the
        // rest; 0 for charts of one height, which take just that.
        int ChartHeight = 320;
        TSummaryRows Summary = TSummaryRows::Guarantees;
    };
    TGuaranteedStageWindow(TCurrentDesign& current, TStage stage, const TStageNeighbours& neighbours,
                           const TGuaranteedStageParts& parts);

    // The values of the stages before; the results and their charts side by side, none while
    // there are none to show.
    void ShowFigures(const TDesign& design, const std::vector<double>& earlier,
                     const std::vector<double>& results, const TChecks& checks,
                     const std::vector<QWidget*>& charts);

    // The column of the values handed on, for a choice of the stage's own above them.
    TResultLines* Earlier() const { return earlier_; }

private:
    TResultLines* earlier_;
    TResultLines* results_;
    TRatingSummary* summary_;
    QHBoxLayout* chartPlace_;
    std::vector<QWidget*> charts_;
};
