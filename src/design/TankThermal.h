#pragma once

#include <optional>
#include <vector>

#include "Checks.h"

// Stage 10, the tank: its inner size around the active part, its cooling surfaces, and the
// rises of the wall, the oil and the windings over the air against their limits. An oval tank
// with smooth walls cooled either by rows of bent round tubes welded to the walls or by hung
// radiators of straight tubes; no rows at all is a plain smooth tank. Lengths in m, surfaces
// in m², losses in W, temperatures in °C.

enum class TTankCooling { TubeRows, Radiators };

// T26: the leads between the windings and the walls.
struct TTankClearances {
    double HvLeadToWinding = 0;  // s1
    double HvLeadToWall = 0;     // s2
    double HvLeadSize = 0;       // d1
    double LvLeadToWinding = 0;  // s3
    double LvLeadToWall = 0;     // s4
    double LvLeadSize = 0;       // d2
    double WindingToEndWall = 0; // s5
};

// T27: one tube type and how its rows sit on the wall.
struct TTubeData {
    double Diameter = 0;          // dт, outer
    double SurfacePerMetre = 0;   // Пм, m²/m
    double PitchInRow = 0;        // tт
    double PitchBetweenRows = 0;  // tр
    double BendRadius = 0;        // R
    double FirstStraight = 0;     // a₁, the straight part of the row next to the wall
    double TopGap = 0;            // c, tank top to the tube ends
    double BottomGap = 0;         // e, tank bottom to the tube ends
};

// T27, variant B: one radiator of straight tubes.
struct TRadiatorData {
    double TubeSurface = 0;       // Пк.тр of one radiator, without kф
    double CollectorSurface = 0;  // Пк.к
    double FormFactor = 1.497;    // kф
    double RadiatingFactor = 1.75; // Пи ≈ this·Пк.гл
};

// Rows 0 with tube rows: a smooth tank.
inline constexpr int AutomaticCount = -1;  // the smallest count whose surface reaches Пк′
inline constexpr int MaxTubeRows = 4;      // T28 gives kф up to four rows

struct TTankThermalInput {
    // The active part (stages 4, 7) and the losses (stages 5, 8).
    double HvOuterDiameter = 0;   // D2″
    double LimbPitch = 0;         // C
    double LimbLength = 0;        // lс
    double YokeHeight = 0;        // hя, the widest yoke plate
    double ShortCircuitLoss = 0;  // Pk, W
    double NoLoadLoss = 0;        // Px, W
    double LvRiseOverOil = 0;     // θо.м.ср1 of stage 9
    double HvRiseOverOil = 0;     // θо.м.ср2 of stage 9

    TTankClearances Clearances;
    double BelowCore = 0.05;      // under the bottom yoke
    double YokeToCover = 0;       // Hяк

    TTankCooling Cooling = TTankCooling::TubeRows;
    TTubeData Tube;
    int Rows = AutomaticCount;           // nр, 0…4
    int TubesPerRow = AutomaticCount;    // m; automatic: as many as the wall's perimeter holds
    std::vector<double> FormFactors;     // kф by the number of rows, 1…4 (T28)
    TRadiatorData Radiator;
    int Radiators = AutomaticCount;
    int MaxRadiators = 12;

    // T29, T30
    double WallToOilGuess = 5;     // θм.б, the first guess of step 4
    double LossMargin = 1.05;
    double RadiationConstant = 2.8;
    double ConvectionConstant = 2.5;
    double OilDropConstant = 0.165;
    double OilFlowFactor = 1;      // k1, natural oil flow
    double TopOilRatio = 1.2;
    double WindingRiseLimit = 65;  // mean winding over air
    double TopOilRiseLimit = 60;
};

// One row of bent tubes, counted from the wall outwards.
struct TTubeRow {
    double Straight = 0;      // aᵢ
    double EndDistance = 0;   // bᵢ, between the tube's ends on the wall
    double Length = 0;        // lᵢ, developed
};

// A way of cooling the tank: rows × tubes per row (0 rows: a smooth tank), or a number of
// radiators.
struct TTankArrangement {
    bool Found = false;   // false: none within 4 rows (or the radiators' limit) meets the limits
    int Rows = 0;
    int TubesPerRow = 0;
    int Radiators = 0;
};

struct TTankThermalResult {
    double Width = 0;             // B
    double Length = 0;            // A
    double ActivePartHeight = 0;  // Hач = lс + 2·hя + under the core
    double Height = 0;            // H = Hач + Hяк
    double TotalLoss = 0;         // ΣP = Pk + Px, W
    double AllowedOilRise = 0;    // θм.в allowed
    double TargetWallRise = 0;    // θб.в target = θм.в − θм.б guess

    double SmoothSurface = 0;     // Пк.гл
    double CoverSurface = 0;      // Пкр, half weight
    int Rows = 0;                 // as used
    int TubesPerRow = 0;          // m, as used
    int MaxTubesPerRow = 0;       // as many as the perimeter holds
    std::vector<TTubeRow> TubeRows;
    double FormFactor = 1;        // kф, as used
    double BareTubeSurface = 0;   // Пк.тр without kф (radiators: all, with their collectors)
    double TubeSurface = 0;       // with kф (radiators: all, with their collectors)
    int Radiators = 0;            // as used, variant B
    double RadiatingSurface = 0;  // Пи
    double RequiredConvection = 0;  // Пк′
    double ConvectionSurface = 0;   // Пк

    double WallRise = 0;          // θб.в, wall over air
    double OilToWall = 0;         // θм.б
    double OilRise = 0;           // θм.в, mean oil over air
    double TopOilRise = 0;        // θм.в.в
    double LvRise = 0;            // θо.в1, LV winding over air
    double HvRise = 0;            // θо.в2

    TTankArrangement Smallest;    // the fewest tubes (radiators) that meet the limits of T29
    TChecks Checks;               // surface (Пк against Пк′), thetaTop, thetaAir1, thetaAir2
};

// Automatic rows are the fewest of 0…4 whose Пк reaches Пк′ (0: the smooth tank is enough). An
// automatic count that no count within the limits brings to Пк′ takes the largest, and a
// check says so. The smallest arrangement: the fewest tubes in all, ties to fewer rows. Raises EDesignError for an input that no tank can have (a value not
// positive, rows above 4, more tubes in a row than the wall holds, a tank shorter than wide).
TTankThermalResult CalcTankThermal(const TTankThermalInput& input);

// The smallest arrangement alone, as CalcTankThermal gives it, raising as that does; it depends on
// neither the rows nor the tubes nor the radiators given. A search finds it first and computes
// the tank with it once, passing it on.
TTankArrangement SmallestTankArrangement(const TTankThermalInput& input);
TTankThermalResult CalcTankThermal(const TTankThermalInput& input, const std::optional<TTankArrangement>& smallest);
