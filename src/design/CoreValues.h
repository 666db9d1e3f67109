#pragma once

#include <vector>

#include "MagneticSystem.h"
#include "NoLoad.h"
#include "TableValue.h"

struct TDesign;
class TReferenceTables;

// Every table value and choice stage 7 uses for this design, with the design's overrides
// applied. Keys: steps (the number of steps, T8), grid (Δ, the plate-width grid), kz (T7, as
// stage 2 uses it), gammaSt (γст of the steel grade), Bmin, Bmax (Bс recommended, T6), kkr
// (kкр ideal for the steps, T8). Needs stage 6 computed.
std::vector<TTableValue> MagneticSystemValues(const TDesign& design, const TReferenceTables& tables);

// What stage 7's (8's) values are made from besides the rating, the stage's own designer's
// values and the tables: the earlier stages' figures they read, the key under which a computed
// stage keeps them.
std::vector<double> MagneticSystemValuesEarlier(const TDesign& design);
std::vector<double> NoLoadValuesEarlier(const TDesign& design);

// Stage 7's explicit input: stages 2–4 and the values above; the plate widths of T8 for the
// steps.
TMagneticSystemInput MagneticSystemInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                           const TReferenceTables& tables);

// Stage 8's values: the specific data of the design's steel grade at the inductions of stage 7
// (T22: pc, py, pzk, pzc, pzy, qc, qy, qzk, qzc, qzy), the coefficients of T23 (kpr, kpz, kpya,
// kpp, kpsh, kpu, ktr, ktz, ktya, ktp, ktsh, ktu, ktpl), the joint counts (nzk, nzc, nzy), the
// load's cosphi, and the tolerances of T31 (dPx, dPxMax, di0, di0Max, dPsum, dPsumMax). Needs
// stage 7 computed.
std::vector<TTableValue> NoLoadValues(const TDesign& design, const TReferenceTables& tables);

TNoLoadInput NoLoadInputOf(const TDesign& design, const std::vector<TTableValue>& values);
