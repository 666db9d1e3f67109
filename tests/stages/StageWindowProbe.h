#pragma once

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "DesignFile.h"
#include "QuantityText.h"
#include "StageWindowFinder.h"

// What the stage window tests look at and press, by the names of the controls.

template <typename Control = QLabel>
Control* Named(const QString& name, QWidget* window)
{
    auto* control = window ? window->findChild<Control*>(name) : nullptr;
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

// Whether a control of that name stands in the window: one left out or hidden does not.
inline bool StandsIn(const QString& name, QWidget* window)
{
    const auto* control = window->findChild<QWidget*>(name);
    return control && control->isVisibleTo(window);
}

// A field's text or a label's.
inline QString Text(const QString& name, QWidget* window)
{
    if (auto* field = window->findChild<QLineEdit*>(name))
        return field->text();
    return Named(name, window)->text();
}

inline QString Five(long double value)
{
    return QString::fromStdString(FormatQuantity(value, 5));
}

// A deviation from a limit as the summaries print it: two decimals, the window's mark.
inline QString TwoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

inline void Click(const QString& button, QWidget* window)
{
    QTest::mouseClick(Named<QPushButton>(button, window), Qt::LeftButton);
}

// A command of the window's menus, its own or one it shares with the other windows.
inline void Trigger(const QString& command, QWidget* window)
{
    for (const QMenu* menu : window->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->text() == command)
                return action->trigger();
    qFatal("no command %s", qPrintable(command));
}

inline std::string DesignText(const TDesign& design)
{
    return DesignToJson(design).dump();
}

// Every text the window shows, the fields' and the labels'.
inline QStringList WindowTexts(QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const QLineEdit* field : window->findChildren<QLineEdit*>())
        texts << field->text();
    return texts;
}
