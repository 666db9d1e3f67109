#pragma once

#include <QMainWindow>

#include "Design.h"
#include "StageWindows.h"

class QPushButton;
class QScrollArea;
class TCurrentDesign;

// The whole design at a glance: the ten stages, each with its state in words and a coloured
// mark, its main figures against the rating's guarantees and the limits, and the way to its
// window. It follows the current design as stages are computed and files opened. Closing it
// only hides it.
class TDesignOverviewWindow : public QMainWindow {
    Q_OBJECT

public:
    TDesignOverviewWindow(TCurrentDesign& current, const TStageNeighbours& neighbours);

private:
    // The table is made anew for each change: the stages' figures come and go with it.
    void ShowDesign();
    QWidget* MakeTable();
    void RecomputeClick();

    TCurrentDesign& current_;
    TStageNeighbours neighbours_;
    QScrollArea* scroll_;
    QPushButton* recompute_;
};

// Shows the window, made the first time it is asked for and kept until the main window goes.
void ShowDesignOverview(const TStageNeighbours& neighbours);

// "Проект трансформатора: все этапы", its caption.
QString DesignOverviewCaption();
