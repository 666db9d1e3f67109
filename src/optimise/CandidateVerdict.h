#pragma once

#include <string>
#include <vector>

struct TDesign;

// Whether a design computed through stage 10 keeps within every limit: its guarantees within
// the design's tolerances, the rises within their limits, and no check of a stage that marks a
// limit exceeded. Advice (the b/a ratio, the winding type, radial parallels without
// transposition, β, the fill of the core) bars nothing unless asked.

struct TLimitMiss {
    std::string Key;      // "Pk", "thetaK1"
    std::string Message;  // Russian, whole sentence
};

struct TCandidateVerdict {
    std::vector<TLimitMiss> Failed;  // empty: within every limit
    std::vector<std::string> Advice; // the keys of the advice given
    std::string TightestKey;         // the guarantee or rise nearest its bound
    double TightestMargin = 0;       // its distance to the bound, as a share of the guarantee or limit
};

// True for a check that gives advice only.
bool IsAdvice(const std::string& checkKey);

// Without messages, each miss is its key alone: enough to count and to compare candidates.
TCandidateVerdict VerdictOf(const TDesign& design, bool adviceAllowed, bool messages = true);
