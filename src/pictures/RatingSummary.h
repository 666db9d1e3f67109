#pragma once

#include <optional>
#include <vector>

#include <QFrame>
#include <QString>

#include "DecimalMark.h"
#include "Design.h"

class QGridLayout;

// The rating's Pk and uk against the designed ones, so that the designer sees at once whether
// to go back to an earlier stage.
struct TRatingSummaryRow {
    QString Name;                      // "Потери короткого замыкания Pk", Russian
    QString Unit;                      // "Вт", "%"
    double Given = 0;                  // the rating's
    std::optional<double> Designed;    // none until the stage is computed
    std::optional<double> Deviation;   // (designed − given)/given
    double Tolerance = 0.05;           // the deviation allowed either way
    bool OutOfDate = false;            // the stage was computed, but an earlier one changed since
    bool Warning = false;              // the deviation lies outside ±Tolerance
};

// Pk (stage 5), then uk (stage 6).
std::vector<TRatingSummaryRow> RatingSummaryRows(const TDesign& design);

// The rows as a small table for both short-circuit windows: value given, value designed,
// deviation; a deviation outside its tolerance in the warning colour.
class TRatingSummary : public QFrame {
    Q_OBJECT

public:
    explicit TRatingSummary(QWidget* parent = nullptr);

    void Show(const TDesign& design);

private:
    QGridLayout* grid_;
};
