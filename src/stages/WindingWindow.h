#pragma once

#include <map>
#include <string>
#include <vector>

#include "ResultLines.h"
#include "StageWindow.h"

class QHBoxLayout;
class QLayout;
class TFigureTable;
class QLabel;
class TPictureView;

// A conductor of a winding window's list: its row and the table values that choose it.
struct TListedConductor {
    QStringList Row;
    std::map<std::string, double> Values;
};

// What the two winding windows share: the values of the stages before, the results with their
// checks, the sketch of the limb and the conductors that fit, one of which the designer picks.
class TWindingWindow : public TStageWindow {
    Q_OBJECT

protected:
    struct TWindingParts {
        std::vector<TResultLines::TLine> Earlier;
        std::vector<TResultLines::TLine> Results;
        QString CandidatesHeading;
        QStringList CandidateColumns;
        QString CalculateTip;
        std::vector<TTableValue> (*Values)(const TDesign&, const TReferenceTables&);
    };
    TWindingWindow(TCurrentDesign& current, TStage stage, const TStageNeighbours& neighbours,
                   const TWindingParts& parts);

    // A column of the window's own beside the candidates.
    void AddBeside(QLayout* column);

    // The values of the stages before; the results, none while there are none to show; the
    // conductors that fit and the one in use, which stands selected, listed first when it is
    // not among them; the result lines that apply to the winding's type.
    void ShowWinding(const TDesign& design, const std::vector<double>& earlier, const std::vector<double>& results,
                     const TChecks& checks, const std::vector<TListedConductor>& candidates,
                     const TListedConductor& used, TKinds kind = AnyKind);

private:
    TStage winding_;
    TResultLines* earlier_;
    TResultLines* results_;
    TFigureTable* candidates_;
    QLabel* candidatesHeading_;
    TPictureView* sketch_;
    TPictureView* section_;
    QHBoxLayout* pictures_;
    std::vector<TListedConductor> listed_;  // by the rows of the candidates
};
