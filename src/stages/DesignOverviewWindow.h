#pragma once

#include <array>

#include <QMainWindow>

#include "Design.h"
#include "StageWindows.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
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
    struct TStageRow {
        QLabel* State;
        QVBoxLayout* Figures;
        QPushButton* Open;
    };

    void ShowDesign();

    TCurrentDesign& current_;
    TStageNeighbours neighbours_;
    QLabel* note_;
    std::array<TStageRow, StageCount> rows_{};
};

// Shows the window, made the first time it is asked for and kept until the main window goes.
void ShowDesignOverview(const TStageNeighbours& neighbours);

// "Проект трансформатора: все этапы", its caption.
QString DesignOverviewCaption();
