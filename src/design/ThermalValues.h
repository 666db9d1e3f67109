#pragma once

#include <vector>

#include "TableValue.h"
#include "TankThermal.h"
#include "WindingThermal.h"

struct TDesign;
class TReferenceTables;

// Every table value and choice stage 9 uses for this design, with the design's overrides
// applied: lambda (λиз, T25), kom (the surface-drop factor, T25), rho (ρ at 75 °C of the
// winding metal, T16), maxRise (the mean rise over the oil that is warned about). Needs stage 8
// computed.
std::vector<TTableValue> WindingThermalValues(const TDesign& design, const TReferenceTables& tables);

// What stage 9's (10's) values are made from besides the rating, the stage's own designer's
// values and the tables: the earlier stages' figures they read (none; the HV test voltage of
// stage 2), the key under which a computed stage keeps them.
std::vector<double> WindingThermalValuesEarlier(const TDesign& design);
std::vector<double> TankThermalValuesEarlier(const TDesign& design);

// Stage 9's explicit input: stages 3–5 and the values above.
TWindingThermalInput WindingThermalInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                           const TReferenceTables& tables);

// Stage 10's values, overrides applied. The designer's choices: cooling (0 rows of bent tubes,
// 1 hung radiators), rows (0…4, −1 automatic), tubes (per row, −1 as many as fit), radiators
// (−1 automatic), radMax (the most radiators tried), tube (the row of T27, from 1: 51/48 mm,
// 30 mm, oval 72×20 mm; its Name lists them). The tables: s1, s2, d1, s3, s4, d2, s5 (T26 by
// the HV test voltage), Hyk and below (the yoke to the cover, under the core), dt, Pm, tt, tr,
// R, a1, c, e (T27, of the tube picked), kf1…kf4 (T28 by rows), radiator data Ptr, Pkk, kfr,
// kri (T27, T28), the limits thetaW and thetaTop and the ratio topRatio (T29), margin, crad,
// cconv, coil, k1 (T30), and thetaMb (the first guess of the oil-to-wall drop). Needs stage 9
// computed.
std::vector<TTableValue> TankThermalValues(const TDesign& design, const TReferenceTables& tables);

// Stage 10's explicit input: stages 4, 5, 7, 8 and 9 and the values above.
TTankThermalInput TankThermalInputOf(const TDesign& design, const std::vector<TTableValue>& values);
