#pragma once

#include <QString>

// The name that a screen reader gives a field: its caption label's words up to the last "=",
// with the blank runs folded, so "мощность            S=                   кВА" names
// "мощность S".
QString NameFromCaption(const QString& caption);
