#pragma once

#include "DesignSearch.h"

struct TDesign;
class TReferenceTables;

// The design with a candidate's choices as the designer's values (and A and B where the search
// was given them), every stage computed. Raises EDesignError, as the stages do, and then the
// design is not changed.
TDesign DesignOfCandidate(const TDesign& design, const TCandidate& candidate, const TSearchOptions& options,
                          const TReferenceTables& tables);
