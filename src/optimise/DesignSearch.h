#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CandidateVerdict.h"
#include "MaterialCost.h"
#include "Rating.h"
#include "SearchGrid.h"
#include "TankThermal.h"
#include "WindingConductors.h"

struct TDesign;
class TReferenceTables;

// The search over the grid's choices for the design that keeps within every limit and costs
// least: exhaustive, so that its answer is the grid's true optimum; the same whatever the
// number of threads, since ties go to the candidate first in the grid's own order.

enum class TSearchObjective { MaterialCost, TotalOwningCost };

struct TSearchOptions {
    TSearchObjective Objective = TSearchObjective::MaterialCost;
    std::optional<double> NoLoadLossPrice;  // A, руб./W; none: the design's value
    std::optional<double> LoadLossPrice;    // B
    unsigned Threads = 0;                   // 0: every core
    std::size_t Keep = 10;                  // the best kept
    std::size_t Points = 5000;              // the cheapest passing kept for a chart
    const std::atomic<bool>* Cancel = nullptr;
    std::function<void(double)> Progress;   // the share done, 0…1, from the calling thread
};

// The choices that make a candidate, as the designer's values of its stages.
struct TCandidateChoice {
    TMetal Metal = TMetal::Copper;
    double Diameter = 0;     // dн
    double Induction = 0;    // Bс
    double ChannelCoefficient = 0;  // k of stage 2
    double LossShare = 0;           // kд of stage 2
    int LvLayers = 0;
    int CoreSteps = 0;       // 0: the table's for the diameter
    TWindingKind LvKind = TWindingKind::Cylindrical;
    TRectangularConductor Lv;  // the cylindrical, disc or helical LV's strip
    int LvPasses = 0;        // nх of a helical LV
    double LvWire = 0;       // d and nв1 of a round-wire LV
    int LvWires = 0;
    TWindingKind HvKind = TWindingKind::RoundLayer;
    double HvDiameter = 0;
    int HvParallel = 0;
    TRectangularConductor HvStrip;  // of a disc HV
    TTankArrangement Cooling;  // the smallest that keeps the rises within their limits
};

struct TCandidate {
    TCandidateChoice Choice;
    double ShortCircuitLoss = 0;     // Pk, W
    double ShortCircuitVoltage = 0;  // uk, %
    double NoLoadLoss = 0;           // Px, W
    double NoLoadCurrent = 0;        // i0, %
    double TopOilRise = 0;
    double LvRise = 0;               // over the air
    double HvRise = 0;
    TCostResult Cost;
    double Objective = 0;            // the material cost or the TOC
    TCandidateVerdict Verdict;
    std::uint64_t Order = 0;         // the candidate's place in the grid's order
};

// A candidate within every limit as a chart shows it.
struct TSearchPoint {
    double Objective = 0;
    double TotalLoss = 0;  // Px + Pk, W
    std::uint64_t Order = 0;
};

struct TSearchResult {
    std::vector<TCandidate> Best;          // within every limit, the best first
    std::optional<TCandidate> Closest;     // when none is: the fewest limits missed, then the objective
    std::vector<TSearchPoint> Points;      // the cheapest of those within every limit, the best first
    std::uint64_t Evaluated = 0;           // candidates computed through stage 10
    std::uint64_t Passing = 0;
    std::uint64_t NotComputable = 0;       // a stage refused the candidate's input
    std::uint64_t NoLvConductor = 0;       // outer choices for which no LV conductor of the table fits
    std::uint64_t NoHvConductor = 0;       // LV windings for which no HV wire fits
    std::map<std::string, std::uint64_t> Misses;  // by limit key: how many candidates missed it
    TGridSize Size;
    bool Cancelled = false;
    double Seconds = 0;
};

// The grid is checked first (CheckSearchGrid); raises EDesignError, changing nothing, for a
// bad grid, a negative or non-finite A or B, or a design whose first stage is not computed.
TSearchResult SearchDesigns(const TDesign& design, const TReferenceTables& tables, const TSearchGrid& grid,
                            const TSearchOptions& options);
