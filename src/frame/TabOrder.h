#pragma once

#include <QList>

class QWidget;

// Tab and Shift+Tab move the focus through the controls in this order. A radio-button group
// stands for its buttons, of which Tab reaches only the selected one.
void SetTabOrder(const QList<QWidget*>& controls);
