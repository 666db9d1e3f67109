#pragma once

#include <string>

#include <QString>

#include "TableValue.h"

// The report's number texts carry the decimal comma whatever the desktop's settings are, so
// that one report reads the same on every machine.
inline constexpr char32_t ReportDecimalMark = U',';

// A value as the windows write it, at 5 digits; a value that is not a number shows as a dash.
QString ReportNumber(double value);

// Text for HTML; a text longer than any a design holds is cut short.
QString Html(const std::string& text);
QString Html(const QString& text);

// The anchor of stage `stage`'s section, and a link to it around `text` (HTML already).
QString StageAnchor(int stage);
QString StageLink(int stage, const QString& text);
