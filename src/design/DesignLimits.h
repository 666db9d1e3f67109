#pragma once

// Every limit the design is held to, named, with its bounds, the designed value, its margin and
// its state; and the verdict over them all. A limit not met reads as failed; a result that is
// out of date or not computed is never met, so that no verdict is better than the design. The
// advice of the stages' checks (TCheckLevel::Warning) is no limit and never fails a design.

#include <optional>
#include <string>
#include <vector>

#include "Design.h"
#include "LimitMeasures.h"

struct TLimitInfo {
    const char* Key;     // as the stage's check of it is named: "thetaK1"
    const char* Name;    // Russian: "Температура обмотки НН после короткого замыкания"
    const char* Symbol;  // "θк1"
    const char* Unit;    // of the values in a TDesignLimit: "°C", "МПа", "" for none
    TStage Stage;        // the stage that gives the designed value
    double Scale;        // from the stage's units to Unit (Pa to MPa: 1e-6)
    bool Guarantee;      // a guarantee of the rating with its tolerance, not a limit of the method
};

// Texts without allocation, for a search that names its failing limits.
const TLimitInfo& LimitInfo(TLimit limit);

enum class TLimitState {
    NotComputed,  // the stage has no results
    Met,
    Failed,
    OutOfDate,  // the stage was computed, but an earlier one changed since: neither met nor failed
};

struct TDesignLimit {
    TLimit Limit = TLimit::MeanCurrentDensity;
    TLimitInfo Info{};
    std::optional<double> Guaranteed;    // the rating's guarantee the bounds are drawn from, in Unit
    std::optional<double> Lower, Upper;  // the bounds with their tolerances, in Unit; none on an open side
    std::optional<double> Tolerance;     // a guarantee's, as a share of it
    std::optional<double> Designed;      // in Unit; none while the stage has no results
    std::optional<double> Margin;        // TLimitMeasure::Margin; kept when out of date
    TLimitState State = TLimitState::NotComputed;
};

// Every limit in the order of TLimit; each row is there, with or without its values.
std::vector<TDesignLimit> DesignLimits(const TDesign& design);

enum class TVerdict {
    AllMet,       // every limit computed, up to date and met
    Failed,       // some limit up to date and not met, whatever the others
    NotVerified,  // none failed, but some out of date or not computed
};

struct TDesignVerdict {
    TVerdict Verdict = TVerdict::NotVerified;
    std::vector<TLimit> Failed;      // up to date and not met
    std::vector<TLimit> Unverified;  // out of date or not computed
    double TightestMargin = 0;       // over the limits up to date; NaN where one is no number
    std::optional<TLimit> Tightest;  // none when no limit is up to date
};

TDesignVerdict DesignVerdict(const std::vector<TDesignLimit>& limits);
TDesignVerdict DesignVerdict(const TDesign& design);

// A file written before a failed limit had its own level gives it as a warning: each such check
// whose value fails its limit becomes failed. Every other check stays as it was.
void MarkFailedLimitChecks(TDesign& design);

// «выдержано», «не выдержано», «устарело», «не рассчитано».
std::string LimitStateText(TLimitState state);

// "не более 250 °C"; a guarantee: "3700 Вт ±5 %", "740 Вт +7,5 %"; numbers with the decimal mark
// given. Empty while the bounds are not known.
std::string BoundText(const TDesignLimit& limit, char32_t decimalMark);

// «Все пределы выдержаны»; «Не выдержаны: θк1, uк»; «Не проверены (устарели или не
// рассчитаны): Pх, i0»; a failed verdict names the unverified ones after the failed.
std::string VerdictText(const TDesignVerdict& verdict);
