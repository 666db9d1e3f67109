#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Rating.h"
#include "windings/WindingForms.h"

struct TDesign;
class TReferenceTables;

// A designer's value of a stage over a range in equal steps: one value where Min = Max.
struct TSearchRange {
    double Min = 0;
    double Max = 0;
    double Step = 0;
};

// The range's values, the lower bound first, counted in whole steps so that no rounding drifts
// past the upper one.
std::vector<double> ValuesOf(const TSearchRange& range);

// The choices the search goes over: the normal diameters dн, the limb induction Bс over its
// range in equal steps, stage 2's k and kд (the winding height and the current density the
// windings aim at), the LV winding's layers, the winding types, the core's steps and the metal.
// Each LV and HV conductor that the winding stages find for a candidate and type (their
// candidate lists) is tried too. β is no choice of its own: with dн chosen, βн = (dн/A)⁴.
struct TSearchGrid {
    std::vector<double> Diameters;     // dн, m, from the normal series
    double InductionMin = 0;           // Bс, T
    double InductionMax = 0;
    double InductionStep = 0.01;
    TSearchRange ChannelCoefficient;   // k in (a1 + a2)/3 = k·⁴√S′·10⁻² m
    TSearchRange LossShare;            // kд in Jср
    std::vector<int> LvLayers{1, 2};   // of the cylindrical LV winding of rectangular wire
    std::vector<TWindingKind> LvKinds; // the LV winding's types tried
    std::vector<TWindingKind> HvKinds; // the HV winding's
    bool FreeCoreSteps = false;        // each dн's recommended range of steps; else the table's
    std::vector<TMetal> Metals;        // the rating's unless both are free
    bool AdviceAllowed = true;         // advice (b/a, the winding type, radial parallels) bars nothing
};

// The grid the stages declare for the design: every normal diameter, Bс over its recommended
// range (T6) in steps of 0.01 T, k and kд over their search ranges (SearchRangeOf), one and two LV layers, every winding type usual for the rating
// (the designer's own where set), the core's steps and the metal as the design has them.
TSearchGrid DefaultSearchGrid(const TDesign& design, const TReferenceTables& tables);

// The values of Bс the grid goes over, the lower bound first.
std::vector<double> Inductions(const TSearchGrid& grid);

// Stage 2's k or kд as the design has it (the table's value or the designer's): one value, with
// ValueDomains' step for a range the designer widens.
TSearchRange SearchRangeOf(const TDesign& design, const TReferenceTables& tables, std::string_view key);

// The grid with stage 2's k and kд widened where the designer has not set them: k from T4's
// lower end to twice its upper end, kд from 0.85 to 1, each in its domain's step through the
// design's own value, so that the wider grid holds the narrower. The small ratings need it: their
// windings come out with k of 0.7–1.3, above the range T4 gives for larger ratings.
TSearchGrid WidenedSearchGrid(const TSearchGrid& grid, const TDesign& design, const TReferenceTables& tables);

// The number of outer choices (dн × Bс × LV types and layers × metals, the core's steps counted
// at their widest; the HV types multiply the conductor pairs), the number of conductor pairs of the design's own first candidate, and their product,
// the grid's estimated size.
struct TGridSize {
    std::uint64_t Outer = 0;
    std::uint64_t ConductorPairs = 0;
    double Candidates = 0;
};

// Raises EDesignError, with a Russian message naming what is wrong, for an empty range, a step
// not positive or not finite, a diameter not positive, or a grid of more than MaxCandidates;
// gives the grid's size otherwise. Does no search.
inline constexpr double MaxCandidates = 1e9;
TGridSize CheckSearchGrid(const TSearchGrid& grid, const TDesign& design, const TReferenceTables& tables);
