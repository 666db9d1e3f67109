#pragma once

#include "DesignJson.h"
#include "WindingConductors.h"

// A round wire with its parallel strands, in the design file: the HV winding's choice and its
// candidates, and a round-wire winding's conductor.
namespace DesignJson {

json RoundCandidateToJson(const TRoundCandidate& c);
TRoundCandidate RoundCandidateFrom(const TObject& o);

// A winding of strip, such as a disc winding, keeps its round wire as zeros.
TRoundCandidate UnusedRoundCandidateFrom(const TObject& o);

} // namespace DesignJson
