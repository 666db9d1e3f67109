#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Design.h"
#include "ExampleD.h"
#include "ReferenceTables.h"
#include "WindingConductors.h"
#include "WindingValues.h"

namespace {

struct RatingRow {
    const char* name;
    double power;      // kVA
    double high, low;  // kV
    TMetal metal;
};

// A spread of ratings, each with the tables' defaults for every choice.
const RatingRow Ratings[] = {
    {"160 kVA 10/0.4 kV Cu", 160, 10, 0.4, TMetal::Copper},
    {"100 kVA 35/0.4 kV Cu", 100, 35, 0.4, TMetal::Copper},
    {"250 kVA 10/0.4 kV Cu", 250, 10, 0.4, TMetal::Copper},
    {"400 kVA 10/0.4 kV Al", 400, 10, 0.4, TMetal::Aluminium},
    {"630 kVA 6/0.69 kV Cu", 630, 6, 0.69, TMetal::Copper},
};

TDesign DesignOf(const RatingRow& row)
{
    TDesign design;
    HandOverStarRating(design, row.power, row.power * 14, row.high, row.low);
    design.Rating.Metal = row.metal;
    ComputeStage(design, TStage::MainDimensions, BuiltInReferenceTables());
    return design;
}

// Every candidate listed meets the tolerances, by its own sizes; the first has the least
// deviation of every (a, b, n_ax, n_rad) of the table that meets them.
TEST(WindingConductors, RectangularCandidatesOnSeveralRatings)
{
    for (const RatingRow& row : Ratings) {
        const TDesign design = DesignOf(row);
        const TReferenceTables& tables = BuiltInReferenceTables();
        const TRectangularWireSearch search =
            LvConductorSearch(LvWindingInputOf(design, LvWindingValues(design, tables), tables));
        const std::vector<TRectangularCandidate> candidates = RectangularCandidates(search);
        ASSERT_FALSE(candidates.empty()) << row.name;
        for (const TRectangularCandidate& c : candidates) {
            const TRectangularConductor& w = c.Conductor;
            const double section = w.AxialCount * w.RadialCount *
                                   (w.Thickness * w.Width - (4 - std::numbers::pi) * w.CornerRadius * w.CornerRadius);
            const double height = w.AxialCount * (w.Width + search.Insulation);
            EXPECT_LE(std::abs(section / search.RequiredSection - 1), 0.05 + 1e-9) << row.name;
            EXPECT_LE(std::abs(height / search.TargetTurnHeight - 1), 0.05 + 1e-9) << row.name;
            EXPECT_GE(w.Width / w.Thickness, 1.3 - 1e-9) << row.name;
            EXPECT_LE(w.Width / w.Thickness, 5 + 1e-9) << row.name;
            EXPECT_GE(c.Deviation, candidates.front().Deviation) << row.name;
        }
        double least = INFINITY;
        for (const TWireThickness& a : search.Table.Thicknesses)
            for (const double b : search.Table.Widths)
                for (int axial = 1; axial <= search.Table.MaxAxial; ++axial)
                    for (int radial = 1; radial <= search.Table.MaxRadial; ++radial) {
                        const TRectangularCandidate c =
                            RectangularDeviations(search, {a.Thickness, b, a.CornerRadius, axial, radial});
                        if (MeetsTolerances(search, c))
                            least = std::min(least, c.Deviation);
                    }
        EXPECT_EQ(candidates.front().Deviation, least) << row.name;
    }
}

// Equal deviations: fewer conductors first, then the thinner one.
TEST(WindingConductors, TiesGoToFewerConductorsThenSmallerA)
{
    TRectangularWireSearch search;
    search.RequiredSection = 1;
    search.TargetTurnHeight = 1;
    search.Insulation = 0;
    search.Tolerance = 0.3;
    search.Ratio = {0, 10};
    search.Table = {{{0.625, 0}, {0.75, 0}, {1.25, 0}}, {1}, 1, 2};
    const std::vector<TRectangularCandidate> candidates = RectangularCandidates(search);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].Conductor.Thickness, 0.75);
    EXPECT_EQ(candidates[1].Conductor.Thickness, 1.25);
    EXPECT_EQ(candidates[2].Conductor.Thickness, 0.625);
    EXPECT_EQ(candidates[2].Conductor.RadialCount, 2);
    for (const TRectangularCandidate& c : candidates)
        EXPECT_EQ(c.Deviation, 0.25);
}

// The smallest wire with 97 % of the section, then the next up to where J2 would fall 10 %
// short; two in parallel after one.
TEST(WindingConductors, RoundCandidates)
{
    TRoundWireSearch search;
    search.RequiredSection = 4.5e-6;
    search.Diameters = {0.00224, 0.00236, 0.0025, 0.00265};
    const std::vector<TRoundCandidate> candidates = RoundCandidates(search);
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].Diameter, 0.00236);  // 97.2 %; 2.24 mm gives 87.6 %
    EXPECT_EQ(candidates[0].ParallelCount, 1);
    EXPECT_EQ(candidates[1].Diameter, 0.0025);  // 109 %; 2.65 mm would give 123 %
    EXPECT_LT(RelativeError(candidates[1].SectionDeviation, 0.0908307), 1e-5);
    search.Diameters = {0.0017};  // 57 % alone, 101 % with a second
    search.MaxParallel = 2;
    ASSERT_EQ(RoundCandidates(search).size(), 1u);
    EXPECT_EQ(RoundCandidates(search)[0].ParallelCount, 2);
}

} // namespace
