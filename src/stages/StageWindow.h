#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>

#include "Design.h"
#include "StageWindows.h"

// On a list whose choice computes the stage at once (a property set true).
inline constexpr char ComputesAtOnce[] = "velkorComputesAtOnce";

class QLabel;
class QLayout;
class QPushButton;
class QSplitter;
class QStackedWidget;
class TCurrentDesign;
class TReferenceTables;
class TTableValuesPanel;

// What every stage window has: its file menu with the design's shared file commands, the page that says which stage to do first, and
// the stage's own page, on which the out-of-date line, the choices and table values, the
// button that computes the stage and the design's file stand in the same places; beneath
// both, the ways to the previous and the next stage. It starts from the current design and
// gives its results back to it; the bottom bar and the file menu also lead to the whole design
// at a glance. Closing it only hides it.
class TStageWindow : public QMainWindow {
    Q_OBJECT

protected:
    TStageWindow(TCurrentDesign& current, TStage stage, const TStageNeighbours& neighbours);

    // The stage's own parts, placed by MakeStagePage.
    struct TStageParts {
        QWidget* Earlier;   // above the choices: what earlier stages give
        QWidget* Results;   // right of the inputs
        QLayout* Pictures;  // under both
        QString OutOfDate;  // what is out of date once an earlier stage changed
        QString CalculateTip;
        std::vector<TTableValue> (*Values)(const TDesign&, const TReferenceTables&);
    };
    void MakeStagePage(const TStageParts& parts);

    // Shows the current design: the waiting page or the stage's.
    void ShowDesign();

    // The most height the pictures take once the stage is computed, where they need less than
    // their share; no more than they need at the least where most is 0.
    void LimitPicturesHeight(int most);

    // Computes the stage from the fields, with the picked values over them. Every field is
    // read before anything changes; an error leaves the design and the window as they were.
    void Calculate(const std::map<std::string, double>& picked = {});

    // The fields over the design before it is computed; the stage's choices and table values.
    virtual void Read(TDesign& design) const;

    // The stage's results and pictures; computed is false while the stage has none to show.
    virtual void ShowResults(const TDesign& design, bool computed) = 0;

    TCurrentDesign& current_;
    TTableValuesPanel* values_ = nullptr;

private:
    void AddFileMenu();
    void AddKeys();
    void EnterPressed();
    void WatchEdits();
    void FollowPageInTabOrder();
    void MarkEdited();
    void RecomputeClick();
    QWidget* MakeWaitingPage();
    QWidget* MakeNavigation();
    void ShowWaiting(const QString& text, TStage first);
    void ShowStage();
    void SharePictures(bool computed);
    void ApplyShare();
    bool eventFilter(QObject* watched, QEvent* event) override;

    void CalculateClick();
    void EarlierStageClick();
    void OverviewClick();

    TStage stage_;
    TStageNeighbours neighbours_;
    TStage first_ = TStage::ElectricalQuantities;  // what the waiting page opens
    TStageParts parts_{};
    QStackedWidget* pages_;
    QLabel* waiting_;
    QLabel* outOfDate_ = nullptr;
    QLabel* edited_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* recompute_ = nullptr;
    QLabel* problem_ = nullptr;
    QLabel* file_ = nullptr;
    QPushButton* openEarlier_;
    QSplitter* split_ = nullptr;
    int picturesMost_ = std::numeric_limits<int>::max();
    std::optional<bool> sharedComputed_;  // whether the split is shared for a computed stage
    bool sharePending_ = false;           // until the split is laid out in sight
    bool splitMoved_ = false;             // by the designer, whose share then stands
};
