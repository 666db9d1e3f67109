#include "CandidateVerdict.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "GuaranteedValues.h"
#include "QuantityText.h"
#include "StageTable.h"

namespace {

constexpr std::string_view AdviceKeys[] = {"beta", "Jav", "kkr", "nrad", "nrad1", "wire1", "winding1", "winding2",
                                           "kd1",  "kd2", "theta1", "theta2"};

// The guarantees and rises stand for their stages' own checks of them.
constexpr std::string_view GuaranteeCheckKeys[] = {"Pk", "uk", "Px", "i0", "Psum", "thetaTop", "thetaAir1",
                                                   "thetaAir2"};

template <class Checks>
void AddChecks(const Checks& checks, bool adviceAllowed, bool messages, TCandidateVerdict& verdict)
{
    for (const auto& check : checks) {
        if (check.Level == decltype(check.Level)::Passed)
            continue;
        if (std::find(std::begin(GuaranteeCheckKeys), std::end(GuaranteeCheckKeys), check.Key) !=
            std::end(GuaranteeCheckKeys))
            continue;
        // A check the stage itself fails is a limit whatever its key.
        if (IsAdvice(check.Key) && check.Level != decltype(check.Level)::Failed) {
            verdict.Advice.push_back(check.Key);
            if (adviceAllowed)
                continue;
        }
        verdict.Failed.push_back({check.Key, messages ? check.Message() : std::string()});
    }
}

double MarginOf(const TGuaranteedValue& value)
{
    const double deviation = *value.Deviation;
    if (value.Limit)
        return -deviation / *value.Guaranteed;
    return value.Target.Share - (value.Target.AboveOnly ? deviation : std::abs(deviation));
}

std::string MissText(const TGuaranteedValue& value)
{
    const std::string designed = FormatQuantity(*value.Designed, 5) + " " + value.Unit;
    if (value.Limit)
        return value.Name + " " + value.Symbol + " = " + designed + ", выше предела " +
               FormatQuantity(*value.Guaranteed, 5) + " " + value.Unit + ".";
    return value.Name + " " + value.Symbol + " = " + designed + ": " +
           (*value.Deviation > 0 ? "+" : "") + FormatQuantity(100 * *value.Deviation, 3) + " % к гарантии " +
           FormatQuantity(*value.Guaranteed, 5) + " " + value.Unit + ", вне допуска " +
           (value.Target.AboveOnly ? "+" : "±") + FormatQuantity(100 * value.Target.Share, 3) + " %.";
}

} // namespace

bool IsAdvice(const std::string& checkKey)
{
    return std::find(std::begin(AdviceKeys), std::end(AdviceKeys), checkKey) != std::end(AdviceKeys);
}

TCandidateVerdict VerdictOf(const TDesign& design, bool adviceAllowed, bool messages)
{
    TCandidateVerdict verdict;
    verdict.TightestMargin = std::numeric_limits<double>::infinity();
    for (const TGuaranteedValue& value : GuaranteedValues(design)) {
        if (!value.Deviation || !value.Guaranteed) {
            verdict.Failed.push_back({value.Key, value.Name + " не рассчитано."});
            continue;
        }
        if (value.Verdict != TGuaranteeVerdict::Within)
            verdict.Failed.push_back({value.Key, messages ? MissText(value) : std::string()});
        const double margin = MarginOf(value);
        if (margin < verdict.TightestMargin) {
            verdict.TightestMargin = margin;
            verdict.TightestKey = value.Key;
        }
    }
    for (const TStageRow& row : StageTable())
        if (const TChecks* checks = row.Checks(design))
            AddChecks(*checks, adviceAllowed, messages, verdict);
    return verdict;
}
