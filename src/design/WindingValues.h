#pragma once

#include <vector>

#include "HvWinding.h"
#include "LvWinding.h"
#include "TableValue.h"

struct TDesign;
class TReferenceTables;

// Every table value and choice stage 3 uses for this design (T13, T14, T21 and the method's
// choices), with the design's overrides applied. Keys: nsl1 (layers), ins1 (2δ), a11, dsl1
// (paper between the layers without a channel), k1, dl1 (Δl), gamma (γ, T16), S1max, I1max,
// P1min, U1max (T13), and the conductor: aw1, bw1 (a, b), nax1, nrad1, whose defaults are the
// first candidate's (0 when none fits). Where the table's number of layers leaves no candidate
// and the other number has one, nsl1 defaults to the other. Needs stage 2 computed.
std::vector<TTableValue> LvWindingValues(const TDesign& design, const TReferenceTables& tables);

// Stage 3's explicit input: the design's rating, stage 2 and the values above; the corner
// radius r of the conductor by the rule of T14.
TLvWindingInput LvWindingInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                 const TReferenceTables& tables);

// Stage 4's values (T13, T15, T20, T21 and the method's choices): ins2 (2δ), a22c (a22′, the
// channel between the coils), nsl2in (nсл2′, 0 for the default split), screen2, k2,
// tapNearest (0: tap step rounded up, 1: to the nearest), gamma (γ, T16), sheets2 (paper
// between the layers; 0 by T20 from Uмсл), S2max, I2max, U2max (T13), and the
// conductor: dw2 (d), nv2, whose defaults are the first candidate's. Needs stage 3 computed.
std::vector<TTableValue> HvWindingValues(const TDesign& design, const TReferenceTables& tables);

THvWindingInput HvWindingInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                 const TReferenceTables& tables);

// What stage 3's values (stage 4's) are made from besides the rating, the stage's own designer's
// values and the tables: the earlier stages' figures that LvWindingInputOf (HvWindingInputOf)
// reads, the key under which a computed stage keeps its values. Raise EDesignError as those do
// without stage 2 (3).
std::vector<double> LvWindingValuesEarlier(const TDesign& design);
std::vector<double> HvWindingValuesEarlier(const TDesign& design);

// The winding types whose usual range (T13 and the ranges of the other types) the rating lies
// in, as the values of type1 and type2 give them; a type the designer set is the only one, and
// the stage's own default is always among them. For the search over the types.
std::vector<TWindingKind> UsualLvKinds(const TDesign& design, const TReferenceTables& tables);
std::vector<TWindingKind> UsualHvKinds(const TDesign& design, const TReferenceTables& tables);

// The value of type1 or type2 that names a type.
double LvKindValue(TWindingKind kind);
double HvKindValue(TWindingKind kind);

// The table lists the winding stages' inputs carry, as the tables give them: T14's rectangular
// wires with their corner radii and how far the enumeration goes, T15's round diameters and
// T20's interlayer rows.
TRectangularWireTable RectangularWiresOf(const TReferenceTables& tables);
std::vector<double> RoundWireDiametersOf(const TReferenceTables& tables);
std::vector<TInterlayerRow> InterlayerRowsOf(const TReferenceTables& tables);
std::vector<TRoundWire> EnamelWiresOf(const TReferenceTables& tables);  // WT1
