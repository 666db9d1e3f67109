#pragma once

#include <QString>

#include "Design.h"

class QWidget;

// The windows of the design stages by their stage. The first stage's is the electrical
// quantities window; each later one is made the first time it is asked for, never while the
// program starts, and kept until the main window goes.
struct TStageNeighbours {
    QWidget* MainWindow = nullptr;  // none: the stage windows are not shown from here
    QWidget* FirstStage = nullptr;  // the electrical quantities window
};

// Shows the stage's window; a stage that has none yet is left alone.
void ShowStageWindow(TStage stage, const TStageNeighbours& neighbours);
bool HasStageWindow(TStage stage);

// "Расчет обмотки низкого напряжения": the caption of the stage's window.
QString StageCaption(TStage stage);

// "Обмотка НН": the stage on the buttons that lead to it.
QString StageShortName(TStage stage);
