#pragma once

#include <QObject>

// Keeps every tool tip of the program up for 2500 ms, however long its text: an event filter
// for the whole application.
class ToolTipDuration : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};
