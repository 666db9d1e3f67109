#pragma once

#include <optional>
#include <vector>

#include <QFrame>
#include <QString>

#include "DecimalMark.h"
#include "Design.h"

class QGridLayout;

// The rating's Pk, uk, Px and i0 against the designed ones, and the rises over the air against
// their limits, so that the designer sees at once whether to go back to an earlier stage.
struct TRatingSummaryRow {
    QString Name;                      // "Потери короткого замыкания Pк", Russian
    QString Unit;                      // "Вт", "%"
    double Given = 0;                  // the rating's, or the limit
    std::optional<double> Designed;    // none until the stage is computed
    std::optional<double> Deviation;   // (designed − given)/given; a limit's: designed − limit, in the unit
    bool Limit = false;                // a limit not to go above rather than a guarantee
    QString Verdict;                   // "в норме", "выше нормы": shown for a limit
    double Tolerance = 0.05;           // the deviation allowed either way
    bool AboveOnly = false;            // or above only: a loss or current below its guarantee is no fault
    bool OutOfDate = false;            // the stage was computed, but an earlier one changed since
    bool Warning = false;              // the deviation lies outside its tolerance
};

// The guarantees alone, or the rises of the tank stage after them as well.
enum class TSummaryRows { Guarantees, GuaranteesAndRises };

// Pk (stage 5), uk (stage 6), then Px and i0 (stage 8) once the rating gives them or the stage
// is computed; with the rises, the top oil's and both windings' over the air (stage 10).
std::vector<TRatingSummaryRow> RatingSummaryRows(const TDesign& design, TSummaryRows which);

// "±5", "+7,5": the tolerance in per cent, either way or above only.
QString ToleranceText(const TRatingSummaryRow& row, char32_t decimalMark);

// The rows as a small table for the stage windows: value given, value designed, deviation; a
// deviation outside its tolerance, or a rise above its limit, in the warning colour.
class TRatingSummary : public QFrame {
    Q_OBJECT

public:
    explicit TRatingSummary(TSummaryRows which, QWidget* parent = nullptr);

    void Show(const TDesign& design);

private:
    TSummaryRows which_;
    QGridLayout* grid_;
};
