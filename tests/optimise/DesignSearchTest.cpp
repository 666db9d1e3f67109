#include <atomic>
#include <cmath>
#include <limits>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "ChosenDesign.h"
#include "CatalogueSeries.h"
#include "CostValues.h"
#include "Design.h"
#include "DesignErrors.h"
#include "DesignSearch.h"
#include "ExampleD.h"
#include "DesignFile.h"
#include "ReferenceTables.h"
#include "WidenedSearch.h"

namespace {

const TReferenceTables& Tables()
{
    return BuiltInReferenceTables();
}

// The worked 250 kVA rating with none of its choices fixed but the specific data of the steel.
TDesign Rating250()
{
    TDesign design = ExampleDesign();
    design.Overrides.Erase(TStage::MainDimensions, "dn");
    for (const char* key : {"aw1", "bw1", "nax1", "nrad1"})
        design.Overrides.Erase(TStage::LvWinding, key);
    return design;
}

// The cylindrical LV of rectangular wire and the round-wire HV, as the plain enumeration goes.
TSearchGrid SmallGrid(const TDesign& design)
{
    TSearchGrid grid = DefaultSearchGrid(design, Tables());
    grid.Diameters = {0.160, 0.165, 0.170};
    grid.InductionMin = 1.58;
    grid.InductionMax = 1.61;
    grid.LvKinds = {TWindingKind::Cylindrical};
    grid.HvKinds = {TWindingKind::RoundLayer};
    return grid;
}

bool SameChoice(const TCandidateChoice& a, const TCandidateChoice& b)
{
    return a.Metal == b.Metal && a.Diameter == b.Diameter && a.Induction == b.Induction &&
           a.ChannelCoefficient == b.ChannelCoefficient && a.LossShare == b.LossShare && a.LvLayers == b.LvLayers &&
           a.LvKind == b.LvKind && a.HvKind == b.HvKind &&
           a.CoreSteps == b.CoreSteps && a.Lv.Thickness == b.Lv.Thickness && a.Lv.Width == b.Lv.Width &&
           a.Lv.AxialCount == b.Lv.AxialCount && a.Lv.RadialCount == b.Lv.RadialCount &&
           a.HvDiameter == b.HvDiameter && a.HvParallel == b.HvParallel;
}

} // namespace

// The best of the grid by plain enumeration through the stages' own Compute… functions, the
// design file's way: every candidate a whole design with its choices as the designer's values.
struct TPlainBest {
    std::optional<TCandidateChoice> Choice;
    double Cost = std::numeric_limits<double>::infinity();
    std::uint64_t Evaluated = 0;
    std::uint64_t Passing = 0;
};

TPlainBest PlainEnumeration(const TDesign& base, const TSearchGrid& grid)
{
    TPlainBest best;
    for (double dn : grid.Diameters)
        for (double bc : Inductions(grid))
          for (double k : ValuesOf(grid.ChannelCoefficient))
            for (double kd : ValuesOf(grid.LossShare))
            for (int layers : grid.LvLayers) {
                TDesign node = base;
                node.Overrides.Set(TStage::MainDimensions, "dn", dn);
                node.Overrides.Set(TStage::MainDimensions, "Bc", bc);
                node.Overrides.Set(TStage::MainDimensions, "k", k);
                node.Overrides.Set(TStage::MainDimensions, "kd", kd);
                node.Overrides.Set(TStage::LvWinding, "nsl1", layers);
                try {
                    ComputeStage(node, TStage::MainDimensions, Tables());
                    ComputeStage(node, TStage::LvWinding, Tables());
                } catch (const EDesignError&) {
                    continue;
                }
                for (const TRectangularCandidate& lv : node.LvWinding->Candidates) {
                    TDesign withLv = node;
                    withLv.Overrides.Set(TStage::LvWinding, "aw1", lv.Conductor.Thickness);
                    withLv.Overrides.Set(TStage::LvWinding, "bw1", lv.Conductor.Width);
                    withLv.Overrides.Set(TStage::LvWinding, "nax1", lv.Conductor.AxialCount);
                    withLv.Overrides.Set(TStage::LvWinding, "nrad1", lv.Conductor.RadialCount);
                    try {
                        ComputeStage(withLv, TStage::LvWinding, Tables());
                        ComputeStage(withLv, TStage::HvWinding, Tables());
                    } catch (const EDesignError&) {
                        continue;
                    }
                    for (const TRoundCandidate& hv : withLv.HvWinding->Candidates) {
                        TDesign d = withLv;
                        d.Overrides.Set(TStage::HvWinding, "dw2", hv.Diameter);
                        d.Overrides.Set(TStage::HvWinding, "nv2", hv.ParallelCount);
                        TTankArrangement smallest;
                        try {
                            ComputeAvailableStages(d, Tables());
                            smallest = d.TankThermal->Result.Smallest;
                            if (smallest.Found) {
                                d.Overrides.Set(TStage::TankThermal, "rows", smallest.Rows);
                                if (smallest.Rows > 0)
                                    d.Overrides.Set(TStage::TankThermal, "tubes", smallest.TubesPerRow);
                                ComputeStage(d, TStage::TankThermal, Tables());
                            }
                        } catch (const EDesignError&) {
                            continue;
                        }
                        ++best.Evaluated;
                        if (!VerdictOf(d, grid.AdviceAllowed).Failed.empty())
                            continue;
                        ++best.Passing;
                        const double cost = DesignCost(d, Tables())->Result.MaterialCost;
                        if (cost < best.Cost) {
                            best.Cost = cost;
                            TCandidateChoice& choice = best.Choice.emplace();
                            choice.Diameter = dn;
                            choice.Induction = bc;
                            choice.ChannelCoefficient = k;
                            choice.LossShare = kd;
                            choice.LvLayers = layers;
                            choice.Lv = lv.Conductor;
                            choice.HvDiameter = hv.Diameter;
                            choice.HvParallel = hv.ParallelCount;
                            choice.Cooling = smallest;
                        }
                    }
                }
            }
    return best;
}

// On the small grid, and with stage 2's k and kд free over a few values each.
TEST(DesignSearch, SameAsPlainEnumeration)
{
    const TDesign design = Rating250();
    TSearchGrid withStageTwo = SmallGrid(design);
    withStageTwo.InductionMax = 1.59;
    withStageTwo.ChannelCoefficient = {0.55, 0.65, 0.05};
    withStageTwo.LossShare = {0.92, 0.95, 0.03};
    for (const TSearchGrid& grid : {SmallGrid(design), withStageTwo}) {
        const TPlainBest plain = PlainEnumeration(design, grid);
        const TSearchResult r = SearchDesigns(design, Tables(), grid, {});
        ASSERT_TRUE(plain.Choice);
        ASSERT_FALSE(r.Best.empty());
        EXPECT_TRUE(SameChoice(r.Best.front().Choice, *plain.Choice));
        EXPECT_DOUBLE_EQ(r.Best.front().Objective, plain.Cost);
        EXPECT_EQ(r.Evaluated, plain.Evaluated);
        EXPECT_EQ(r.Passing, plain.Passing);
    }
}

TDesign CatalogueDesign(const std::string& name)
{
    for (const TCatalogueRating& rating : CatalogueSeries())
        if (rating.Name == name)
            return rating.Design;
    ADD_FAILURE() << name;
    return {};
}

// A small rating misses Pk and uk with stage 2's k and kд as the tables give them: its windings
// are thicker for their height than T4's k allows. With k and kд widened it finds a design within
// every limit, and that design, made the current one, keeps k and kд as its designer's values.
TEST(DesignSearch, SmallRatingPassesWithStageTwoWidened)
{
    const TDesign design = CatalogueDesign("tm-25-6-cu");
    const TSearchGrid grid = DefaultSearchGrid(design, Tables());
    EXPECT_EQ(grid.ChannelCoefficient.Min, grid.ChannelCoefficient.Max);
    const TSearchGrid wider = WidenedSearchGrid(grid, design, Tables());
    EXPECT_NEAR(wider.ChannelCoefficient.Min, 0.525, 1e-12);  // through the table's 0.575 down to T4's 0.5
    EXPECT_NEAR(wider.ChannelCoefficient.Max, 1.275, 1e-12);  // and up to twice T4's 0.65
    EXPECT_NEAR(wider.LossShare.Min, 0.85, 1e-12);
    EXPECT_NEAR(wider.LossShare.Max, 1.0, 1e-12);

    const TWidenedSearch s = SearchWidening(design, Tables(), grid, {});
    EXPECT_TRUE(s.Widened);
    EXPECT_TRUE(s.First.Best.empty());
    EXPECT_GT(s.First.Misses.at("uk"), 0u);
    ASSERT_FALSE(s.Result.Best.empty());
    const TCandidate& best = s.Result.Best.front();
    EXPECT_GT(best.Choice.ChannelCoefficient, 0.65);
    const TDesign chosen = DesignOfCandidate(design, best, {}, Tables());
    EXPECT_EQ(chosen.Overrides.Get(TStage::MainDimensions, "k"), best.Choice.ChannelCoefficient);
    EXPECT_EQ(chosen.Overrides.Get(TStage::MainDimensions, "kd"), best.Choice.LossShare);
    EXPECT_TRUE(VerdictOf(chosen, true).Failed.empty());
    EXPECT_EQ(chosen.ShortCircuitLosses->Result.Loss, best.ShortCircuitLoss);
    EXPECT_EQ(chosen.ShortCircuitVoltage->Result.Voltage, best.ShortCircuitVoltage);
    // Searched again, the chosen design holds its k and kд and is found as it is.
    const TWidenedSearch again = SearchWidening(chosen, Tables(), DefaultSearchGrid(chosen, Tables()), {});
    EXPECT_FALSE(again.Widened);
    ASSERT_FALSE(again.Result.Best.empty());
    EXPECT_LE(again.Result.Best.front().Objective, best.Objective);

    // A rating that passes as it is is not searched again.
    const TWidenedSearch passes = SearchWidening(Rating250(), Tables(), SmallGrid(Rating250()), {});
    EXPECT_FALSE(passes.Widened);
    ASSERT_FALSE(passes.Result.Best.empty());
    // Found at the tables' k and kд, the design keeps following the tables.
    const TDesign kept = DesignOfCandidate(Rating250(), passes.Result.Best.front(), {}, Tables());
    EXPECT_FALSE(kept.Overrides.Get(TStage::MainDimensions, "kd"));
}

// The design's own stages, computed with its own choices and metal, are no part of any
// candidate: searched, a design computed through stage 10 is its rating searched.
TEST(DesignSearch, StagesTheDesignKeepsChangeNothing)
{
    const TDesign rating = Rating250();
    TDesign computed = rating;
    computed.Overrides.Set(TStage::TankThermal, "rows", 1);
    ComputeAvailableStages(computed, Tables());
    ASSERT_EQ(computed.State(TStage::TankThermal), TStageState::Computed);
    TSearchGrid grid = SmallGrid(rating);
    grid.Metals = {TMetal::Copper, TMetal::Aluminium};
    const TSearchResult expected = SearchDesigns(rating, Tables(), grid, {});
    const TSearchResult r = SearchDesigns(computed, Tables(), grid, {});
    ASSERT_FALSE(expected.Best.empty());
    ASSERT_EQ(r.Best.size(), expected.Best.size());
    for (std::size_t i = 0; i < r.Best.size(); ++i) {
        EXPECT_TRUE(SameChoice(r.Best[i].Choice, expected.Best[i].Choice)) << i;
        EXPECT_EQ(r.Best[i].Objective, expected.Best[i].Objective) << i;
    }
    EXPECT_EQ(r.Evaluated, expected.Evaluated);
    EXPECT_EQ(r.Passing, expected.Passing);
    EXPECT_EQ(r.NotComputable, expected.NotComputable);
    EXPECT_EQ(r.Misses, expected.Misses);
}

// The chosen candidate, made the design, is what the search said of it.
TEST(DesignSearch, ChosenDesignIsTheCandidate)
{
    const TDesign design = Rating250();
    TSearchOptions options;
    options.Objective = TSearchObjective::TotalOwningCost;
    options.NoLoadLossPrice = 1500;
    options.LoadLossPrice = 250;
    const TSearchResult r = SearchDesigns(design, Tables(), SmallGrid(design), options);
    ASSERT_FALSE(r.Best.empty());
    const TCandidate& best = r.Best.front();
    const TDesign chosen = DesignOfCandidate(design, best, options, Tables());
    for (int stage = 1; stage <= StageCount; ++stage)
        EXPECT_EQ(chosen.State(TStage(stage)), TStageState::Computed) << stage;
    EXPECT_EQ(chosen.ShortCircuitLosses->Result.Loss, best.ShortCircuitLoss);
    EXPECT_EQ(chosen.ShortCircuitVoltage->Result.Voltage, best.ShortCircuitVoltage);
    EXPECT_EQ(chosen.NoLoad->Result.Loss, best.NoLoadLoss);
    EXPECT_EQ(chosen.TankThermal->Result.TopOilRise, best.TopOilRise);
    EXPECT_DOUBLE_EQ(DesignCost(chosen, Tables())->Result.TotalOwningCost, best.Objective);
    EXPECT_TRUE(VerdictOf(chosen, true).Failed.empty());
    EXPECT_EQ(chosen.Overrides.Get(CostSection, "A"), 1500);
}

// With the winding types free, the search goes over each type usual for the rating; the best
// is no dearer than the best of one type, and the candidate of any type, made the design, is
// what the search said of it.
TEST(DesignSearch, WindingTypesAreSearched)
{
    TDesign design;
    for (const TCatalogueRating& rating : CatalogueSeries())
        if (rating.Name == "tm-1000-10-cu")
            design = rating.Design;
    const TSearchGrid all = DefaultSearchGrid(design, Tables());
    EXPECT_EQ(all.LvKinds, (std::vector<TWindingKind>{TWindingKind::Helical, TWindingKind::Foil}));
    EXPECT_EQ(all.HvKinds, (std::vector<TWindingKind>{TWindingKind::Disc}));
    TSearchGrid grid = all;
    grid.Diameters = {0.22, 0.23, 0.24};
    const TSearchResult r = SearchDesigns(design, Tables(), grid, {});
    ASSERT_FALSE(r.Best.empty());
    std::set<TWindingKind> kinds;
    for (const TCandidate& c : r.Best) {
        kinds.insert(c.Choice.LvKind);
        const TDesign chosen = DesignOfCandidate(design, c, {}, Tables());
        EXPECT_EQ(chosen.LvWinding->Result.Kind, c.Choice.LvKind);
        EXPECT_EQ(chosen.HvWinding->Result.Kind, c.Choice.HvKind);
        EXPECT_EQ(chosen.ShortCircuitLosses->Result.Loss, c.ShortCircuitLoss);
        EXPECT_EQ(chosen.ShortCircuitVoltage->Result.Voltage, c.ShortCircuitVoltage);
        EXPECT_EQ(chosen.NoLoad->Result.Loss, c.NoLoadLoss);
    }
    for (const TWindingKind kind : grid.LvKinds) {
        TSearchGrid one = grid;
        one.LvKinds = {kind};
        const TSearchResult alone = SearchDesigns(design, Tables(), one, {});
        if (!alone.Best.empty()) {
            EXPECT_LE(r.Best.front().Objective, alone.Best.front().Objective);
        }
        EXPECT_LE(alone.Evaluated, r.Evaluated);
    }
}

void ExpectSameOnOneAndAllThreads(const TDesign& design, const TSearchGrid& grid)
{
    TSearchOptions one;
    one.Threads = 1;
    one.Points = 300;  // fewer than pass, so that which are kept counts
    TSearchOptions all;
    all.Threads = std::max(2u, std::thread::hardware_concurrency());
    all.Points = one.Points;
    const TSearchResult a = SearchDesigns(design, Tables(), grid, one);
    const TSearchResult b = SearchDesigns(design, Tables(), grid, all);
    ASSERT_EQ(a.Best.size(), b.Best.size());
    for (std::size_t i = 0; i < a.Best.size(); ++i) {
        EXPECT_EQ(a.Best[i].Order, b.Best[i].Order) << i;
        EXPECT_EQ(a.Best[i].Objective, b.Best[i].Objective) << i;
    }
    EXPECT_EQ(a.Evaluated, b.Evaluated);
    EXPECT_EQ(a.Passing, b.Passing);
    EXPECT_EQ(a.NotComputable, b.NotComputable);
    EXPECT_EQ(a.NoLvConductor, b.NoLvConductor);
    EXPECT_EQ(a.NoHvConductor, b.NoHvConductor);
    EXPECT_EQ(a.Misses, b.Misses);
    ASSERT_EQ(a.Points.size(), b.Points.size());
    EXPECT_EQ(a.Points.size(), std::min<std::size_t>(a.Passing, one.Points));
    for (std::size_t i = 0; i < a.Points.size(); ++i)
        EXPECT_EQ(a.Points[i].Order, b.Points[i].Order) << i;
}

TEST(DesignSearch, SameOnOneAndAllThreads)
{
    const TDesign design = Rating250();
    ExpectSameOnOneAndAllThreads(design, DefaultSearchGrid(design, Tables()));
    const TDesign small = CatalogueDesign("tm-40-10-al");
    TSearchGrid wider = WidenedSearchGrid(DefaultSearchGrid(small, Tables()), small, Tables());
    wider.Diameters = {0.085, 0.09, 0.095};
    ExpectSameOnOneAndAllThreads(small, wider);
}

// The best by TOC trades material for losses: a dearer watt of a loss never buys more of it.
TEST(DesignSearch, DearerLossesNeverRaiseThem)
{
    const TDesign design = Rating250();
    const TSearchGrid grid = DefaultSearchGrid(design, Tables());
    const auto best = [&](double a, double b) {
        TSearchOptions options;
        options.Objective = TSearchObjective::TotalOwningCost;
        options.NoLoadLossPrice = a;
        options.LoadLossPrice = b;
        const TSearchResult r = SearchDesigns(design, Tables(), grid, options);
        EXPECT_FALSE(r.Best.empty());
        return r.Best.empty() ? TCandidate{} : r.Best.front();
    };
    double px = std::numeric_limits<double>::infinity();
    for (double a : {0.0, 200.0, 1000.0, 5000.0, 20000.0}) {
        const double next = best(a, 0).NoLoadLoss;
        EXPECT_LE(next, px) << "A = " << a;
        px = next;
    }
    double pk = std::numeric_limits<double>::infinity();
    for (double b : {0.0, 100.0, 500.0, 2000.0, 10000.0}) {
        const double next = best(0, b).ShortCircuitLoss;
        EXPECT_LE(next, pk) << "B = " << b;
        pk = next;
    }
}

TEST(DesignSearch, CancelledSearchChangesNothing)
{
    const TDesign design = Rating250();
    const nlohmann::json before = DesignToJson(design);
    std::atomic<bool> cancel{true};
    TSearchOptions options;
    options.Cancel = &cancel;
    const TSearchResult r = SearchDesigns(design, Tables(), DefaultSearchGrid(design, Tables()), options);
    EXPECT_TRUE(r.Cancelled);
    EXPECT_EQ(r.Evaluated, 0u);
    EXPECT_EQ(DesignToJson(design), before);

    // Cancelled on its way, from the progress it reports.
    cancel = false;
    options.Progress = [&](double) { cancel = true; };
    const TSearchResult partly = SearchDesigns(design, Tables(), DefaultSearchGrid(design, Tables()), options);
    EXPECT_TRUE(partly.Cancelled);
    EXPECT_EQ(DesignToJson(design), before);
}

TSearchOptions Priced(double a, double b)
{
    TSearchOptions options;
    options.NoLoadLossPrice = a;
    options.LoadLossPrice = b;
    return options;
}

TEST(DesignSearch, BadInputIsRefusedBeforeAnyWork)
{
    const TDesign design = Rating250();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const TSearchGrid grid = DefaultSearchGrid(design, Tables());
    const struct {
        const char* says;
        TSearchGrid grid;
        TSearchOptions options;
        std::map<std::string, double> prices;
    } cases[] = {
        {"Стоимость потерь холостого хода A", grid, Priced(-1, 0), {}},
        {"Стоимость нагрузочных потерь B", grid, Priced(0, nan), {}},
        {"Стоимость нагрузочных потерь B", grid, Priced(0, inf), {}},
        {"Цена электротехнической стали", grid, {}, {{"priceSteel", -300}}},
        {"Цена медного обмоточного провода", grid, {}, {{"priceCu", inf}}},
        {"пуст", [&] { TSearchGrid g = grid; g.InductionMin = 1.7; g.InductionMax = 1.6; return g; }(), {}, {}},
        {"Шаг индукции", [&] { TSearchGrid g = grid; g.InductionStep = 0; return g; }(), {}, {}},
        {"ни один диаметр", [&] { TSearchGrid g = grid; g.Diameters.clear(); return g; }(), {}, {}},
        {"ни одно число слоев", [&] { TSearchGrid g = grid; g.LvLayers.clear(); return g; }(), {}, {}},
        {"слишком велика", [&] { TSearchGrid g = grid; g.InductionStep = 1e-9; return g; }(), {}, {}},
        {"Диапазон коэффициента приведенной ширины канала рассеяния k для подбора пуст",
         [&] { TSearchGrid g = grid; g.ChannelCoefficient = {0.7, 0.6, 0.05}; return g; }(), {}, {}},
        {"Шаг доли основных потерь kд",
         [&] { TSearchGrid g = grid; g.LossShare = {0.9, 0.95, 0}; return g; }(), {}, {}},
        {"Граница диапазона доли основных потерь kд для подбора 1.2",
         [&] { TSearchGrid g = grid; g.LossShare = {0.9, 1.2, 0.03}; return g; }(), {}, {}},
        {"Диапазон коэффициента приведенной ширины канала рассеяния k для подбора должен быть задан числами",
         [&] { TSearchGrid g = grid; g.ChannelCoefficient.Max = nan; return g; }(), {}, {}},
    };
    for (const auto& c : cases) {
        TDesign bad = design;
        for (const auto& [key, value] : c.prices)
            bad.Overrides.Set(CostSection, key, value);
        const nlohmann::json before = DesignToJson(bad);
        try {
            SearchDesigns(bad, Tables(), c.grid, c.options);
            ADD_FAILURE() << c.says;
        } catch (const EDesignError& error) {
            EXPECT_NE(error.Message().find(c.says), std::string::npos) << error.Message();
        }
        EXPECT_EQ(DesignToJson(bad), before) << c.says;
    }
}

// The worked rating's ten best: each within every limit, cheapest first, no two the same design
// (candidates that differ only in the first guess of Bс give one design).
TEST(DesignSearch, TenBestOfTheWorkedRating)
{
    const TDesign design = Rating250();
    const TSearchResult r = SearchDesigns(design, Tables(), DefaultSearchGrid(design, Tables()), {});
    ASSERT_EQ(r.Best.size(), 10u);
    EXPECT_FALSE(r.Closest);
    EXPECT_GE(r.Passing, 10u);
    EXPECT_GT(r.Evaluated, r.Passing);
    for (std::size_t i = 0; i < r.Best.size(); ++i) {
        const TCandidate& c = r.Best[i];
        EXPECT_TRUE(c.Verdict.Failed.empty()) << i;
        EXPECT_GE(c.Verdict.TightestMargin, 0) << i;
        EXPECT_NEAR(c.ShortCircuitLoss, 3700, 0.05 * 3700) << i;
        EXPECT_NEAR(c.ShortCircuitVoltage, 4.5, 0.05 * 4.5) << i;
        if (i > 0) {
            EXPECT_LE(r.Best[i - 1].Objective, c.Objective) << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(SameChoice(r.Best[j].Choice, c.Choice) ||
                             (r.Best[j].Objective == c.Objective &&
                              r.Best[j].Choice.Diameter == c.Choice.Diameter &&
                              r.Best[j].Choice.Lv.Width == c.Choice.Lv.Width &&
                              r.Best[j].Choice.HvDiameter == c.Choice.HvDiameter))
                    << i << " " << j;
        }
    }
}

// A rating that no candidate keeps within its limits: the closest is the one that misses fewest,
// and the misses are counted by limit.
TEST(DesignSearch, NothingPassesGivesTheClosest)
{
    TDesign design = Rating250();
    design.Rating.NoLoadLoss = 200;  // a quarter of what any of these cores loses
    const TSearchResult r = SearchDesigns(design, Tables(), SmallGrid(design), {});
    EXPECT_TRUE(r.Best.empty());
    EXPECT_EQ(r.Passing, 0u);
    ASSERT_TRUE(r.Closest);
    EXPECT_FALSE(r.Closest->Verdict.Failed.empty());
    EXPECT_EQ(r.Misses.at("Px"), r.Evaluated);
    EXPECT_EQ(r.Closest->Verdict.Failed.front().Key, "Px");
    for (const TLimitMiss& miss : r.Closest->Verdict.Failed)
        EXPECT_FALSE(miss.Message.empty()) << miss.Key;
}
