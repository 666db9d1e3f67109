#include "ValueDomains.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr double NoOrYes[] = {0, 1};
constexpr double ThreeWays[] = {0, 1, 2};
constexpr double LvKinds[] = {0, 1, 2, 3, 4};
constexpr double HelicalPassCounts[] = {1, 2, 4};

struct TDeclared {
    std::string_view Section;
    std::string_view Key;
    TDomain Domain;
};

constexpr TDomain Fraction{.Min = 0, .Max = 1, .MinOpen = true};
constexpr TDomain Gap{.Min = 0, .Max = 1};            // m: clearances and insulation
constexpr TDomain Size{.Min = 0, .Max = 0.1, .MinOpen = true};  // m: a conductor's
constexpr TDomain CurrentDensityRange{.Min = 1e5, .Max = 2e7};    // A/m²
constexpr TDomain Parallels{.Min = 1, .Max = 20, .Whole = true, .Step = 1};

// The method's ranges, wide enough for every design it covers; the tables' recommended ranges
// lie within them.
const TDeclared Declared[] = {
    {"mainDimensions", "a01", Gap},
    {"mainDimensions", "a12", Gap},
    {"mainDimensions", "delta12", Gap},
    {"mainDimensions", "l0", Gap},
    {"mainDimensions", "a22", Gap},
    // k and kд in steps that move the winding height and the current density the windings aim at
    // by about their tolerances (5 % and 10 %) or less.
    {"mainDimensions", "k", {.Min = 0.1, .Max = 2, .Step = 0.05}},
    {"mainDimensions", "beta", {.Min = 0.5, .Max = 5, .Step = 0.1}},
    {"mainDimensions", "Bc", {.Min = 0.5, .Max = 2.2, .Step = 0.01}},
    {"mainDimensions", "kz", Fraction},
    {"mainDimensions", "kkr", Fraction},
    {"mainDimensions", "a", {.Min = 1, .Max = 2, .Step = 0.01}},
    {"mainDimensions", "b", {.Min = 0.05, .Max = 1.5, .Step = 0.01}},
    {"mainDimensions", "kd", {.Min = 0, .Max = 1, .MinOpen = true, .Step = 0.03}},
    {"mainDimensions", "JavMin", CurrentDensityRange},
    {"mainDimensions", "JavMax", CurrentDensityRange},
    {"mainDimensions", "JavLimit", CurrentDensityRange},
    {"mainDimensions", "kr", Fraction},
    {"mainDimensions", "ky", {.Min = 0.8, .Max = 1.5}},
    {"mainDimensions", "Kos", {.Min = 0, .Max = 100, .MinOpen = true}},
    {"mainDimensions", "dn", {.Min = 0.05, .Max = 2}},
    {"lvWinding", "nsl1", {.Min = 1, .Max = 10, .Whole = true, .Step = 1}},
    {"lvWinding", "ins1", Gap},
    {"lvWinding", "a11", Gap},
    {"lvWinding", "dsl1", Gap},
    {"lvWinding", "k1", Fraction},
    {"lvWinding", "dl1", Gap},
    {"lvWinding", "aw1", Size},
    {"lvWinding", "bw1", Size},
    {"lvWinding", "nax1", Parallels},
    {"lvWinding", "nrad1", Parallels},
    {"lvWinding", "rw1", {.Min = 0, .Max = 0.01}},
    {"lvWinding", "type1", {.Choices = LvKinds}},
    {"lvWinding", "ins1r", Gap},
    {"lvWinding", "sheets1", {.Min = 0, .Max = 1000, .Whole = true}},
    {"lvWinding", "coils1", {.Choices = ThreeWays}},
    {"lvWinding", "dw1", {.Min = 0, .Max = 0.01}},
    {"lvWinding", "nv1", Parallels},
    {"lvWinding", "hk1", {.Min = 0, .Max = 0.1, .MinOpen = true}},
    {"lvWinding", "ku1", Fraction},
    {"lvWinding", "dp1", {.Min = 0, .Max = 100, .Whole = true}},
    {"lvWinding", "ch1", {.Choices = NoOrYes}},
    {"lvWinding", "nx1", {.Choices = HelicalPassCounts}},
    {"lvWinding", "edge1", Gap},
    {"lvWinding", "dmv1", {.Min = 0, .Max = 0.01, .MinOpen = true}},
    {"lvWinding", "wduct1", {.Min = 1, .Max = 10000, .Whole = true}},
    {"lvWinding", "aduct1", Gap},
    {"lvWinding", "kf1", Fraction},
    {"lvWinding", "tf1", {.Min = 0, .Max = 0.01}},
    {"hvWinding", "ins2", Gap},
    {"hvWinding", "a22c", Gap},
    {"hvWinding", "nsl2in", {.Min = 0, .Max = 1e6, .Whole = true}},
    {"hvWinding", "screen2", Gap},
    {"hvWinding", "k2", Fraction},
    {"hvWinding", "sheets2", {.Min = 0, .Max = 1000, .Whole = true}},
    {"hvWinding", "tapNearest", {.Choices = NoOrYes}},
    {"hvWinding", "dw2", Size},
    {"hvWinding", "nv2", Parallels},
    {"hvWinding", "type2", {.Choices = NoOrYes}},
    {"hvWinding", "wire2", {.Choices = ThreeWays}},
    {"hvWinding", "coils2", {.Choices = ThreeWays}},
    {"hvWinding", "ins2d", Gap},
    {"hvWinding", "hk2", {.Min = 0, .Max = 0.1, .MinOpen = true}},
    {"hvWinding", "hkr2", {.Min = 0, .Max = 0.1, .MinOpen = true}},
    {"hvWinding", "ku2", Fraction},
    {"hvWinding", "nus2", {.Min = 0, .Max = 100, .Whole = true}},
    {"hvWinding", "dus2", Gap},
    {"hvWinding", "aw2", Size},
    {"hvWinding", "bw2", Size},
    {"hvWinding", "rw2", {.Min = 0, .Max = 0.01}},
    {"hvWinding", "nax2", {.Min = 1, .Max = 4, .Whole = true, .Step = 1}},
    {"hvWinding", "nrad2", Parallels},
    {"shortCircuitVoltage", "tk", {.Min = 0, .Max = 60, .MinOpen = true}},
    {"shortCircuitVoltage", "theta0", {.Min = 0, .Max = 200}},
    {"shortCircuitVoltage", "thetaMax", {.Min = 0, .Max = 1000, .MinOpen = true}},
    {"windingThermal", "komd", {.Min = 0, .Max = 10, .MinOpen = true}},
    {"windingThermal", "k1om", {.Min = 0, .Max = 10, .MinOpen = true}},
    {"windingThermal", "k2om", {.Min = 0, .Max = 10, .MinOpen = true}},
    {"magneticSystem", "steps", {.Min = 1, .Max = 12, .Whole = true, .Step = 1}},
    {"magneticSystem", "grid", Size},
    {"magneticSystem", "merged", {.Min = 0, .Max = 11, .Whole = true, .Step = 1}},
    {"noLoad", "nzk", {.Min = 0, .Max = 100, .Whole = true}},
    {"noLoad", "nzc", {.Min = 0, .Max = 100, .Whole = true}},
    {"noLoad", "nzy", {.Min = 0, .Max = 100, .Whole = true}},
    {"noLoad", "cosphi", Fraction},
    {"tankThermal", "cooling", {.Choices = NoOrYes}},
    {"tankThermal", "tube", {.Min = 0, .Max = 100, .Whole = true}},
    {"tankThermal", "rows", {.Min = -1, .Max = 100, .Whole = true}},
    {"tankThermal", "tubes", {.Min = -1, .Max = 10000, .Whole = true}},
    {"tankThermal", "radiators", {.Min = -1, .Max = 1000, .Whole = true}},
    {"tankThermal", "radMax", {.Min = 0, .Max = 1000, .Whole = true}},
    {"tankThermal", "k1", {.Min = 0, .Max = 10, .MinOpen = true}},
};

} // namespace

TDomain ValueDomain(std::string_view section, std::string_view key)
{
    const auto found = std::find_if(std::begin(Declared), std::end(Declared), [&](const TDeclared& declared) {
        return declared.Section == section && declared.Key == key;
    });
    return found == std::end(Declared) ? TDomain{} : found->Domain;
}
