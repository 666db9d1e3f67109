#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "InputChecks.h"
#include "TableValue.h"

// The conductors of the two windings as discrete choices from the wire tables: every size and
// count of parallels that meets the tolerances, best first, each with its deviations. Lengths
// in m, sections in m².

// A rectangular conductor of the LV winding and how many of it are in parallel.
struct TRectangularConductor {
    double Thickness = 0;     // a, m, bare, radial
    double Width = 0;         // b, m, bare, axial
    double CornerRadius = 0;  // r, m
    int AxialCount = 0;       // n_ax, parallels side by side along the height
    int RadialCount = 0;      // n_rad, parallels side by side across the build
};

struct TRectangularCandidate {
    TRectangularConductor Conductor;
    double SectionDeviation = 0;  // (nв1·П″ − П1′)/П1′
    double HeightDeviation = 0;   // (n_ax·b′ − hв1′)/hв1′
    double Deviation = 0;         // |section| + |height|, what the list is sorted by
};

// A bare thickness of the wire table with the corner radius that goes with it.
struct TWireThickness {
    double Thickness = 0;     // a, m
    double CornerRadius = 0;  // r, m
};

// The rectangular wire table and how far the enumeration goes.
struct TRectangularWireTable {
    std::vector<TWireThickness> Thicknesses;  // ascending
    std::vector<double> Widths;               // b, m, ascending
    int MaxAxial = 4;                         // n_ax tried: 1 … MaxAxial
    int MaxRadial = 4;                        // n_rad tried: 1 … MaxRadial
};

// What the LV conductor must give: the section and the axial height of one turn.
struct TRectangularWireSearch {
    double RequiredSection = 0;   // П1′, m²
    double TargetTurnHeight = 0;  // hв1′, m
    double Insulation = 0;        // 2δ, m, both sides together
    TRectangularWireTable Table;
    double Tolerance = 0.05;      // each relative deviation at most this
    TRange Ratio{1.3, 5};         // b/a
};

// П″ = a·b − (4 − π)·r².
double RectangularSection(double thickness, double width, double cornerRadius);

// Raises EDesignError, naming the winding («НН», «ВН»), for a corner radius beyond half the
// conductor's thinner side, whichever way the strip lies: no wire has such corners, and its
// section would come out too small or not positive.
void RequireCornersFit(const TRectangularConductor& conductor, const std::string& winding);

// How many parallels a designer's conductor may have each way, and the words that name them.
struct TParallelCounts {
    TQuantityName Axial;
    int MostAxial = 1;
    TQuantityName Radial;
    int MostRadial = 1;
};

// The guards of a wire table's size (a file may hold any) and of a designer's conductor where
// one is named (a ≠ 0): its sides positive, its corners fitting, its parallels within `counts`.
// Each raises EDesignError naming the quantity and the winding.
void RequireRectangularChoice(const TRectangularWireTable& table, const TRectangularConductor& conductor,
                              const std::string& winding, const TParallelCounts& counts);

// The deviations of one conductor, in the table or not.
TRectangularCandidate RectangularDeviations(const TRectangularWireSearch& search,
                                            const TRectangularConductor& conductor);

// True when each deviation is within the tolerance and b/a within its range.
bool MeetsTolerances(const TRectangularWireSearch& search, const TRectangularCandidate& candidate);

// Every (a, b, n_ax, n_rad) of the table that meets the tolerances, sorted by the sum of the two
// deviations; ties go to fewer conductors, then to the smaller a. Empty when none fits.
std::vector<TRectangularCandidate> RectangularCandidates(const TRectangularWireSearch& search);

// The first of RectangularCandidates, without listing and sorting them all; none when none fits.
std::optional<TRectangularCandidate> BestRectangular(const TRectangularWireSearch& search);

// Russian, for EDesignError: that no conductor fits, what was needed and what was tried.
std::string NoRectangularConductorMessage(const TRectangularWireSearch& search);

// A round conductor of the HV winding and how many of it are in parallel.
struct TRoundCandidate {
    double Diameter = 0;          // d, m, bare
    int ParallelCount = 1;        // nв2
    double SectionDeviation = 0;  // (nв2·π·d²/4 − П2′)/П2′
};

struct TRoundWireSearch {
    double RequiredSection = 0;    // П2′, m²
    std::vector<double> Diameters; // d, m, ascending
    int MaxParallel = 2;           // nв2 tried: 1 … MaxParallel
    double MinSectionShare = 0.97; // nв2·π·d²/4 ≥ this·П2′
    double MaxSectionShare = 1 / 0.9;  // and at most this·П2′: J2 not 10 % below J2′
};

// For each nв2, fewer first, the smallest diameter with at least MinSectionShare of the section
// and the next ones up to MaxSectionShare. Empty when none fits.
std::vector<TRoundCandidate> RoundCandidates(const TRoundWireSearch& search);

// Russian, for EDesignError: that no round conductor fits, and what was tried.
std::string NoRoundConductorMessage(const TRoundWireSearch& search, std::string_view index);
