#pragma once

#include <vector>

#include "ResultLines.h"
#include "StageWindow.h"

class QHBoxLayout;
class TRatingSummary;

// What the short-circuit, core and no-load windows share: the values of the stages before, the
// rating's Pk, uk, Px and i0 against the designed ones above the results with their checks, and
// the stage's pictures.
class TShortCircuitWindow : public TStageWindow {
    Q_OBJECT

protected:
    struct TShortCircuitParts {
        std::vector<TResultLines::TLine> Earlier;
        std::vector<TResultLines::TLine> Results;
        QString ChartHeading;
        QString CalculateTip;
        std::vector<TTableValue> (*Values)(const TDesign&, const TReferenceTables&);
        void (*Compute)(TDesign&, const TReferenceTables&);
        int ChartHeight = 320;  // a chart of a few bands: the inputs and results keep the rest
    };
    TShortCircuitWindow(TCurrentDesign& current, TStage stage, const TStageNeighbours& neighbours,
                        const TShortCircuitParts& parts);

    // The values of the stages before; the results and their charts side by side, none while
    // there are none to show.
    void ShowShortCircuit(const TDesign& design, const std::vector<double>& earlier,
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
