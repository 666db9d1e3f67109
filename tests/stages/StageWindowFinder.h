#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include "StageWindows.h"

// A top-level window by its caption: none until it is made.
inline QWidget* WindowTitled(const QString& caption)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == caption)
            return window;
    return nullptr;
}

inline QWidget* Window(TStage stage)
{
    return WindowTitled(StageCaption(stage));
}
