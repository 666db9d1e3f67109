#pragma once

#include <QString>

// The decimal mark that a locale's decimal separator gives: the separator when it is exactly
// one character, "." otherwise.
char32_t DecimalMarkFrom(const QString& separator);

// Sets DecimalMark from the user's regional settings.
void ReadDecimalMark();

// Reads the regional settings again whenever they change while the program runs; texts
// already shown stay as they are.
void WatchLocaleChanges();
