#include "RoundWireJson.h"

namespace DesignJson {

namespace {

TRoundCandidate Read(const TObject& o, TNumber diameter)
{
    return {o.Number("Diameter", diameter), o.Count("ParallelCount"), o.Number("SectionDeviation")};
}

} // namespace

json RoundCandidateToJson(const TRoundCandidate& c)
{
    return {{"Diameter", c.Diameter}, {"ParallelCount", c.ParallelCount}, {"SectionDeviation", c.SectionDeviation}};
}

TRoundCandidate RoundCandidateFrom(const TObject& o)
{
    return Read(o, TNumber::Positive);
}

TRoundCandidate UnusedRoundCandidateFrom(const TObject& o)
{
    return Read(o, TNumber::NonNegative);
}

} // namespace DesignJson
