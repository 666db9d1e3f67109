#pragma once

#include <string>
#include <vector>

#include <QString>

class TReferenceTables;

// A figure of a designer's value that stands for a choice rather than a number: −1 rows of
// tubes for the fewest that do, 0 for a smooth tank, the tube's type by its number.
struct TCodedValue {
    double Value;
    QString Text;  // as the list shows it
};

// The coded figures of the value, in the order the list shows them; none for a plain number.
std::vector<TCodedValue> CodedValues(const std::string& key, const TReferenceTables& tables);
