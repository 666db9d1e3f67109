#pragma once

#include <vector>

#include "ShortCircuitLosses.h"
#include "ShortCircuitVoltage.h"
#include "TableValue.h"

struct TDesign;
class TReferenceTables;

// Every table value and choice stage 5 uses for this design (T16–T19, T25, T31 and the
// method's choices), with the design's overrides applied. Keys: kP (T16), gamma (γ, T16, as
// stages 3 and 4), Kad1, Kad2 (T17, the LV's rectangular and the HV's round wire), krd (kр in
// βд), lotv1, lotv2 (lотв/l1 by each winding's connection, T18), kb (T19), dPk, dPkMax (T31: the
// design's and the standard's tolerance), kdmax, qmax (T25). Needs stage 4 computed.
std::vector<TTableValue> ShortCircuitLossesValues(const TDesign& design, const TReferenceTables& tables);

// What stage 5's (6's) values are made from besides the rating, the stage's own designer's
// values and the tables: the earlier stages' figures they read, the key under which a computed
// stage keeps them.
std::vector<double> ShortCircuitLossesValuesEarlier(const TDesign& design);
std::vector<double> ShortCircuitVoltageValuesEarlier(const TDesign& design);

// Stage 5's explicit input: the design's rating, stages 3 and 4, and the values above.
TShortCircuitLossesInput ShortCircuitLossesInputOf(const TDesign& design, const std::vector<TTableValue>& values);

// Stage 6's values (T24, T31 and the method's choices): tk (tк), theta0 (θн), Sk (Sк, МВА; 0 for
// an infinite network), kq, Kiec, Tiec, Kuch (the heating constants), thetaMax, sigmaMax (T24),
// duk, dukMax (T31). Needs stage 5 computed.
std::vector<TTableValue> ShortCircuitVoltageValues(const TDesign& design, const TReferenceTables& tables);

TShortCircuitVoltageInput ShortCircuitVoltageInputOf(const TDesign& design, const std::vector<TTableValue>& values);
