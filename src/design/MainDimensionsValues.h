#pragma once

#include <vector>

#include "BetaSweep.h"
#include "MainDimensions.h"
#include "TableValue.h"

struct TDesign;
class TReferenceTables;

// Every table value and choice stage 2 uses for this design (T1–T12), each with its source,
// confidence and recommended range, and with the design's overrides applied. Keys: Uisp1,
// Uisp2, a01, a12, delta12, l0, a22, k, beta, Bc, kz, kkr, dn, a, b, kd, JavMin, JavMax,
// JavLimit, kr, ky, Kos. The default of dn is the diameter of the series nearest to d.
std::vector<TTableValue> MainDimensionsValues(const TDesign& design, const TReferenceTables& tables);

// Stage 2's explicit input: the design's rating and first stage, and the values above.
TMainDimensionsInput MainDimensionsInputOf(const TDesign& design,
                                           const std::vector<TTableValue>& values,
                                           const TReferenceTables& tables);

// The β sweep's explicit input: stage 2's, with kя, Kос and the data of the design's steel.
TBetaSweepInput BetaSweepInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                 const TReferenceTables& tables);

// The voltage class of a winding, kV: the rating's, or else the class of T1 that the line
// voltage falls in (above T1, the line voltage itself).
double VoltageClassOf(double lineVoltage, double ratedClass, const TReferenceTables& tables);

// T9's series of normalised limb diameters, m, ascending.
std::vector<double> NormalisedDiameters(const TReferenceTables& tables);
