#include "DesignSearch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

#include "CostValues.h"
#include "CoreValues.h"
#include "Design.h"
#include "DesignErrors.h"
#include "MainDimensionsValues.h"
#include "ReferenceTables.h"
#include "ShortCircuitValues.h"
#include "TableLookup.h"
#include "TableValueList.h"
#include "ThermalValues.h"
#include "WindingValues.h"

namespace {

// The designer's values that the search sets for each candidate, by stage.
struct TChoiceKey {
    TStage Stage;
    const char* Key;
};
constexpr TChoiceKey ChoiceKeys[] = {
    {TStage::MainDimensions, "dn"},  {TStage::MainDimensions, "Bc"}, {TStage::MainDimensions, "k"},
    {TStage::MainDimensions, "kd"},  {TStage::LvWinding, "nsl1"},
    {TStage::LvWinding, "type1"},    {TStage::LvWinding, "aw1"},     {TStage::LvWinding, "bw1"},
    {TStage::LvWinding, "nax1"},     {TStage::LvWinding, "nrad1"},   {TStage::LvWinding, "nx1"},
    {TStage::LvWinding, "dw1"},      {TStage::LvWinding, "nv1"},     {TStage::LvWinding, "tf1"},
    {TStage::HvWinding, "type2"},    {TStage::HvWinding, "dw2"},     {TStage::HvWinding, "nv2"},
    {TStage::HvWinding, "aw2"},      {TStage::HvWinding, "bw2"},     {TStage::HvWinding, "nax2"},
    {TStage::HvWinding, "nrad2"},    {TStage::TankThermal, "rows"},  {TStage::TankThermal, "tubes"},
    {TStage::TankThermal, "radiators"},
};

bool SameStrip(const TRectangularConductor& x, const TRectangularConductor& y)
{
    return x.Thickness == y.Thickness && x.Width == y.Width && x.AxialCount == y.AxialCount &&
           x.RadialCount == y.RadialCount;
}

// One LV winding of the candidate lists, whatever its type: the strip of a cylindrical, disc or
// helical winding (with a helical winding's passes), or a round-wire winding's wire.
struct TLvOption {
    TRectangularConductor Strip;
    int Passes = 0;
    double Wire = 0;
    int Wires = 0;
};

std::vector<TLvOption> LvOptionsOf(const TLvWindingInput& in)
{
    std::vector<TLvOption> options;
    switch (in.Kind) {
    case TWindingKind::Cylindrical:
        for (const TRectangularCandidate& c : RectangularCandidates(LvConductorSearch(in)))
            options.push_back({c.Conductor});
        break;
    case TWindingKind::RoundLayer:
        for (const TRoundCandidate& c : RoundCandidates(LvRoundWireSearch(in)))
            options.push_back({{}, 0, c.Diameter, c.ParallelCount});
        break;
    case TWindingKind::Disc:
        for (const TDiscLayout& l : LvDiscCandidates(in))
            options.push_back({l.Conductor});
        break;
    case TWindingKind::Helical:
        for (const THelicalLayout& l : LvHelicalCandidates(in))
            options.push_back({l.Conductor, l.Passes});
        break;
    case TWindingKind::Foil:
        options.push_back({});  // the strip follows from the current
        break;
    }
    return options;
}

void Apply(TLvWindingInput& in, const TLvOption& option)
{
    switch (in.Kind) {
    case TWindingKind::Cylindrical:
        in.Conductor = option.Strip;
        break;
    case TWindingKind::RoundLayer:
        in.Round.WireDiameter = option.Wire;
        in.Round.ParallelWires = option.Wires;
        in.Round.InsulatedDiameter = 0;
        break;
    case TWindingKind::Disc:
        in.Disc.Conductor = option.Strip;
        break;
    case TWindingKind::Helical:
        in.Helical.Conductor = option.Strip;
        in.Helical.Passes = option.Passes;
        break;
    case TWindingKind::Foil:
        in.Foil.Thickness = 0;
        break;
    }
}

// One set of the outer choices: the stages up to the LV winding's values are its own.
struct TNode {
    TMetal Metal = TMetal::Copper;
    double Diameter = 0;
    double Induction = 0;
    double ChannelCoefficient = 0;
    double LossShare = 0;
    TWindingKind LvKind = TWindingKind::Cylindrical;
    int Layers = 0;
    int Steps = 0;
};

// What every candidate of one metal shares: the design without the free choices, and the
// table values that do not depend on them, looked up once.
struct TMetalContext {
    TDesign Base;
    std::vector<TTableValue> MainValues;
    std::vector<TTableValue> CostValues;
};

bool Better(const TCandidate& a, const TCandidate& b)
{
    return a.Objective < b.Objective || (a.Objective == b.Objective && a.Order < b.Order);
}

// Bс sets only the first guess of the turn voltage, k and kд only the winding height and current
// density the windings aim at: candidates that differ in these alone and cost the same are one
// design, and only the first of them in the grid's order is kept.
bool SameDesign(const TCandidate& a, const TCandidate& b)
{
    const TCandidateChoice& x = a.Choice;
    const TCandidateChoice& y = b.Choice;
    return a.Objective == b.Objective && x.Metal == y.Metal && x.Diameter == y.Diameter && x.LvLayers == y.LvLayers &&
           x.CoreSteps == y.CoreSteps && x.LvKind == y.LvKind && SameStrip(x.Lv, y.Lv) && x.LvPasses == y.LvPasses &&
           x.LvWire == y.LvWire && x.LvWires == y.LvWires && x.HvKind == y.HvKind && x.HvDiameter == y.HvDiameter &&
           x.HvParallel == y.HvParallel && SameStrip(x.HvStrip, y.HvStrip);
}

bool Closer(const TCandidate& a, const TCandidate& b)
{
    if (a.Verdict.Failed.size() != b.Verdict.Failed.size())
        return a.Verdict.Failed.size() < b.Verdict.Failed.size();
    return Better(a, b);
}

bool PointBefore(const TSearchPoint& a, const TSearchPoint& b)
{
    return a.Objective < b.Objective || (a.Objective == b.Objective && a.Order < b.Order);
}

// One thread's share of the result: the best few, the closest miss and the counts.
struct TSink {
    std::size_t Keep = 10;
    std::size_t KeepPoints = 5000;
    std::vector<TSearchPoint> Points;  // a heap, the last of the kept on top
    std::vector<TCandidate> Best;  // sorted, the best first
    std::optional<TCandidate> Closest;
    std::uint64_t Evaluated = 0;
    std::uint64_t Passing = 0;
    std::uint64_t NotComputable = 0;
    std::uint64_t NoLvConductor = 0;
    std::uint64_t NoHvConductor = 0;
    std::map<std::string, std::uint64_t> Misses;

    // Whether a candidate of this objective and order could enter the best few.
    bool Wanted(double objective, std::uint64_t order) const
    {
        if (Best.size() < Keep)
            return true;
        const TCandidate& worst = Best.back();
        return objective < worst.Objective || (objective == worst.Objective && order < worst.Order);
    }

    bool WantedClosest(const TCandidate& candidate) const { return !Closest || Closer(candidate, *Closest); }

    // The cheapest passing few thousand are kept, as the best few are: the same whatever the
    // threads.
    void AddPoint(const TSearchPoint& point)
    {
        if (KeepPoints == 0)
            return;
        if (Points.size() == KeepPoints) {
            if (!PointBefore(point, Points.front()))
                return;
            std::pop_heap(Points.begin(), Points.end(), PointBefore);
            Points.pop_back();
        }
        Points.push_back(point);
        std::push_heap(Points.begin(), Points.end(), PointBefore);
    }

    // A candidate that enters neither the best few nor the closest.
    void Count(const TCandidate& candidate, double totalLoss)
    {
        ++Evaluated;
        if (candidate.Verdict.Failed.empty()) {
            ++Passing;
            AddPoint({candidate.Objective, totalLoss, candidate.Order});
        }
        for (const TLimitMiss& miss : candidate.Verdict.Failed)
            ++Misses[miss.Key];
    }

    void Offer(TCandidate&& candidate)
    {
        ++Evaluated;
        if (candidate.Verdict.Failed.empty()) {
            ++Passing;
            AddPoint({candidate.Objective, candidate.ShortCircuitLoss + candidate.NoLoadLoss, candidate.Order});
            if (!Wanted(candidate.Objective, candidate.Order))
                return;
            const auto same = std::find_if(Best.begin(), Best.end(),
                                           [&](const TCandidate& kept) { return SameDesign(kept, candidate); });
            if (same != Best.end()) {
                if (same->Order < candidate.Order)
                    return;
                Best.erase(same);
            }
            const auto at = std::upper_bound(Best.begin(), Best.end(), candidate, Better);
            Best.insert(at, std::move(candidate));
            if (Best.size() > Keep)
                Best.pop_back();
            return;
        }
        for (const TLimitMiss& miss : candidate.Verdict.Failed)
            ++Misses[miss.Key];
        if (WantedClosest(candidate))
            Closest = std::move(candidate);
    }
};

void SetChoice(std::vector<TTableValue>& values, std::string_view key, double value)
{
    for (TTableValue& v : values)
        if (v.Key == key) {
            v.Value = value;
            v.Overridden = true;
        }
}

double ObjectiveOf(const TCostResult& cost, TSearchObjective objective)
{
    return objective == TSearchObjective::MaterialCost ? cost.MaterialCost : cost.TotalOwningCost;
}

// Stages 5–10, the cost and the verdict of the work design, whose windings are the candidate's.
class TLaterStages {
public:
    TLaterStages(TDesign& work, const TReferenceTables& tables) : work_(work), tables_(tables) {}

    void Compute()
    {
        TDesign& d = work_;
        auto& losses = Kept(d.ShortCircuitLosses, TStage::ShortCircuitLosses, ShortCircuitLossesValuesEarlier,
                            ShortCircuitLossesValues);
        losses.Input = ShortCircuitLossesInputOf(d, losses.Values);
        losses.Result = CalcShortCircuitLosses(losses.Input);
        auto& voltage = Kept(d.ShortCircuitVoltage, TStage::ShortCircuitVoltage, ShortCircuitVoltageValuesEarlier,
                             ShortCircuitVoltageValues);
        voltage.Input = ShortCircuitVoltageInputOf(d, voltage.Values);
        voltage.Result = CalcShortCircuitVoltage(voltage.Input);
        auto& core = Kept(d.MagneticSystem, TStage::MagneticSystem, MagneticSystemValuesEarlier, MagneticSystemValues);
        core.Input = MagneticSystemInputOf(d, core.Values, tables_);
        core.Result = CalcMagneticSystem(core.Input);
        auto& noLoad = Kept(d.NoLoad, TStage::NoLoad, NoLoadValuesEarlier, NoLoadValues);
        noLoad.Input = NoLoadInputOf(d, noLoad.Values);
        noLoad.Result = CalcNoLoad(noLoad.Input);
        auto& heating = Kept(d.WindingThermal, TStage::WindingThermal, WindingThermalValuesEarlier, WindingThermalValues);
        heating.Input = WindingThermalInputOf(d, heating.Values, tables_);
        heating.Result = CalcWindingThermal(heating.Input);
        auto& tank = Kept(d.TankThermal, TStage::TankThermal, TankThermalValuesEarlier, TankThermalValues);
        tank.Input = TankThermalInputOf(d, tank.Values);
        // The cooling is the fewest tubes (radiators) that keep the rises within their limits.
        const TTankArrangement smallest = SmallestTankArrangement(tank.Input);
        if (smallest.Found) {
            tank.Input.Rows = smallest.Rows;
            tank.Input.TubesPerRow = smallest.Rows > 0 ? smallest.TubesPerRow : AutomaticCount;
            tank.Input.Radiators = smallest.Radiators > 0 ? smallest.Radiators : tank.Input.Radiators;
        }
        tank.Result = CalcTankThermal(tank.Input, smallest);
    }

private:
    // The stage's record, its values taken again while all they are made from stays the same
    // (the key the stage keeps them by as a button computes it), else made anew.
    template <class Stage>
    Stage& Kept(std::optional<Stage>& slot, TStage which, std::vector<double> (*earlier)(const TDesign&),
                std::vector<TTableValue> (*values)(const TDesign&, const TReferenceTables&))
    {
        const TDesign& d = work_;
        std::vector<double> chosenBy = earlier(d);
        const std::optional<TValuesSource>* source = slot ? &slot->ValuesSource : nullptr;
        if (!source || !*source || !((*source)->Earlier == chosenBy && (*source)->Rating == d.Rating &&
                                     (*source)->Overrides == d.Overrides.Of(which) && (*source)->Tables == tables_.Id())) {
            std::vector<TTableValue> v = values(d, tables_);
            Stage& stage = slot.emplace();
            stage.Values = std::move(v);
            stage.ValuesSource = TValuesSource{d.Rating, d.Overrides.Of(which), std::move(chosenBy), tables_.Id()};
        }
        return *slot;
    }

    TDesign& work_;
    const TReferenceTables& tables_;
};

class TNodeSearch {
public:
    // The work design is the thread's: the later stages' records of its last node stay in it,
    // for their values.
    TNodeSearch(const TMetalContext& context, const TReferenceTables& tables, const TSearchGrid& grid,
                const TSearchOptions& options, TSink& sink, TDesign& work)
        : context_(context), tables_(tables), grid_(grid), options_(options), sink_(sink), work_(work)
    {
    }

    void Run(const TNode& node, std::uint64_t index)
    {
        TDesign& work = work_;
        {
            TDesign last = std::move(work);
            work = context_.Base;
            work.ShortCircuitLosses = std::move(last.ShortCircuitLosses);
            work.ShortCircuitVoltage = std::move(last.ShortCircuitVoltage);
            work.MagneticSystem = std::move(last.MagneticSystem);
            work.NoLoad = std::move(last.NoLoad);
            work.WindingThermal = std::move(last.WindingThermal);
            work.TankThermal = std::move(last.TankThermal);
        }
        work.Overrides.Set(TStage::LvWinding, "type1", LvKindValue(node.LvKind));
        work.Overrides.Set(TStage::LvWinding, "nsl1", node.Layers);
        if (node.Steps > 0)
            work.Overrides.Set(TStage::MagneticSystem, "steps", node.Steps);
        for (TStageState& state : work.States)
            state = TStageState::Computed;

        std::vector<TLvOption> lvCandidates;
        TLvWindingInput lvInput;
        try {
            TMainDimensionsStage& main = work.MainDimensions.emplace();
            main.Values = context_.MainValues;
            SetChoice(main.Values, "dn", node.Diameter);
            SetChoice(main.Values, "Bc", node.Induction);
            SetChoice(main.Values, "k", node.ChannelCoefficient);
            SetChoice(main.Values, "kd", node.LossShare);
            main.Input = MainDimensionsInputOf(work, main.Values, tables_);
            main.Result = CalcMainDimensions(main.Input);
            TLvWindingStage& lv = work.LvWinding.emplace();
            lv.Values = LvWindingValues(work, tables_);
            lvInput = LvWindingInputOf(work, lv.Values, tables_);
            lvCandidates = LvOptionsOf(lvInput);
        } catch (const EDesignError&) {
            ++sink_.NotComputable;
            return;
        }
        if (lvCandidates.empty())
            ++sink_.NoLvConductor;
        TChoiceOrder order{index, 0, 0};
        for (const TLvOption& lv : lvCandidates) {
            if (options_.Cancel && options_.Cancel->load(std::memory_order_relaxed))
                return;
            RunLv(work, node, lvInput, lv, order);
            ++order.Lv;
        }
    }

private:
    struct TChoiceOrder {
        std::uint64_t Node;
        std::uint64_t Lv;
        std::uint64_t Hv;
    };

    void RunLv(TDesign& work, const TNode& node, const TLvWindingInput& base, const TLvOption& option,
               TChoiceOrder order)
    {
        try {
            TLvWindingStage& lv = *work.LvWinding;
            lv.Input = base;
            Apply(lv.Input, option);
            lv.Result = CalcLvWinding(lv.Input);
        } catch (const EDesignError&) {
            ++sink_.NotComputable;
            return;
        }
        bool anyWire = false;
        for (const TWindingKind kind : grid_.HvKinds)
            anyWire |= RunHv(work, node, kind, order);
        if (!anyWire)
            ++sink_.NoHvConductor;
    }

    // The HV windings of one type on the LV winding of the work design; false when no wire of
    // the type fits.
    bool RunHv(TDesign& work, const TNode& node, TWindingKind kind, TChoiceOrder& order)
    {
        THvWindingInput hvInput;
        std::vector<TRoundCandidate> wires;
        std::vector<TDiscLayout> strips;
        try {
            // The HV winding's table values depend on the LV winding only through its height,
            // by the row of T21 it falls in: looked up again only when that row changes.
            const nlohmann::json* channels =
                LookUpRow(tables_, "T21", {{{"WindingHeight", work.LvWinding->Result.Height}}, {}}).Path.back();
            THvValues& cached = kind == TWindingKind::Disc ? discValues_ : roundValues_;
            if (channels != cached.Channels) {
                work.Overrides.Set(TStage::HvWinding, "type2", HvKindValue(kind));
                cached.Values = HvWindingValues(work, tables_);
                cached.Channels = channels;
            }
            // Nothing after the input reads the HV values: the record goes without them rather
            // than take a copy for every candidate.
            if (!work.HvWinding)
                work.HvWinding.emplace();
            hvInput = HvWindingInputOf(work, cached.Values, tables_);
            if (kind == TWindingKind::Disc)
                strips = HvDiscCandidates(hvInput);
            else
                wires = RoundCandidates(HvConductorSearch(hvInput));
        } catch (const EDesignError&) {
            ++sink_.NotComputable;
            return true;
        }
        TLaterStages later(work, tables_);
        const auto run = [&](const auto& set) {
            try {
                THvWindingStage& hv = *work.HvWinding;
                hv.Input = hvInput;
                set(hv.Input);
                hv.Result = CalcHvWinding(hv.Input);
                later.Compute();
                Offer(work, node, order);
            } catch (const EDesignError&) {
                ++sink_.NotComputable;
            }
            ++order.Hv;
        };
        for (const TRoundCandidate& wire : wires)
            run([&](THvWindingInput& in) {
                in.WireDiameter = wire.Diameter;
                in.ParallelWires = wire.ParallelCount;
            });
        for (const TDiscLayout& strip : strips)
            run([&](THvWindingInput& in) { in.Disc.Conductor = strip.Conductor; });
        return !wires.empty() || !strips.empty();
    }

    void Offer(const TDesign& work, const TNode& node, const TChoiceOrder& order)
    {
        const TCostResult cost = CalcCost(CostInputOf(work, context_.CostValues));
        TCandidate c;
        c.Order = order.Node << 32 | order.Lv << 16 | order.Hv;
        c.Objective = ObjectiveOf(cost, options_.Objective);
        c.Verdict = VerdictOf(work, grid_.AdviceAllowed, false);
        if (c.Verdict.Failed.empty() ? !sink_.Wanted(c.Objective, c.Order) : !sink_.WantedClosest(c)) {
            sink_.Count(c, work.ShortCircuitLosses->Result.Loss + work.NoLoad->Result.Loss);
            return;
        }
        if (!c.Verdict.Failed.empty())
            c.Verdict = VerdictOf(work, grid_.AdviceAllowed, true);
        c.Cost = cost;
        const TTankThermalStage& tank = *work.TankThermal;
        const TLvWindingInput& lv = work.LvWinding->Input;
        const THvWindingInput& hv = work.HvWinding->Input;
        TCandidateChoice& choice = c.Choice;
        choice.Metal = node.Metal;
        choice.Diameter = node.Diameter;
        choice.Induction = node.Induction;
        choice.ChannelCoefficient = node.ChannelCoefficient;
        choice.LossShare = node.LossShare;
        choice.LvLayers = node.Layers;
        choice.CoreSteps = node.Steps;
        choice.LvKind = lv.Kind;
        choice.Lv = lv.Kind == TWindingKind::Disc      ? lv.Disc.Conductor
                    : lv.Kind == TWindingKind::Helical ? lv.Helical.Conductor
                                                       : lv.Conductor;
        choice.LvPasses = lv.Kind == TWindingKind::Helical ? work.LvWinding->Result.Helical->Layout.Passes : 0;
        choice.LvWire = lv.Kind == TWindingKind::RoundLayer ? lv.Round.WireDiameter : 0;
        choice.LvWires = lv.Kind == TWindingKind::RoundLayer ? lv.Round.ParallelWires : 0;
        choice.HvKind = hv.Kind;
        choice.HvDiameter = hv.Kind == TWindingKind::RoundLayer ? hv.WireDiameter : 0;
        choice.HvParallel = hv.Kind == TWindingKind::RoundLayer ? hv.ParallelWires : 0;
        choice.HvStrip = hv.Kind == TWindingKind::Disc ? hv.Disc.Conductor : TRectangularConductor{};
        choice.Cooling = tank.Result.Smallest;
        c.ShortCircuitLoss = work.ShortCircuitLosses->Result.Loss;
        c.ShortCircuitVoltage = work.ShortCircuitVoltage->Result.Voltage;
        c.NoLoadLoss = work.NoLoad->Result.Loss;
        c.NoLoadCurrent = work.NoLoad->Result.Current;
        c.TopOilRise = tank.Result.TopOilRise;
        c.LvRise = tank.Result.LvRise;
        c.HvRise = tank.Result.HvRise;
        sink_.Offer(std::move(c));
    }

    const TMetalContext& context_;
    const TReferenceTables& tables_;
    const TSearchGrid& grid_;
    const TSearchOptions& options_;
    TSink& sink_;
    TDesign& work_;
    // The HV winding's values of each type, with the row of T21 they were looked up for.
    struct THvValues {
        const nlohmann::json* Channels = nullptr;
        std::vector<TTableValue> Values;
    };
    THvValues roundValues_;
    THvValues discValues_;
};

TMetalContext ContextOf(const TDesign& design, TMetal metal, const TSearchOptions& options,
                        const TReferenceTables& tables)
{
    TMetalContext context;
    context.Base = design;
    context.Base.Rating.Metal = metal;
    // The design's own stages were computed with its own choices and metal: each candidate's
    // are its own.
    TDesign& base = context.Base;
    base.MainDimensions.reset();
    base.LvWinding.reset();
    base.HvWinding.reset();
    base.ShortCircuitLosses.reset();
    base.ShortCircuitVoltage.reset();
    base.MagneticSystem.reset();
    base.NoLoad.reset();
    base.WindingThermal.reset();
    base.TankThermal.reset();
    for (const TChoiceKey& choice : ChoiceKeys)
        context.Base.Overrides.Erase(choice.Stage, choice.Key);
    if (options.NoLoadLossPrice)
        context.Base.Overrides.Set(CostSection, "A", *options.NoLoadLossPrice);
    if (options.LoadLossPrice)
        context.Base.Overrides.Set(CostSection, "B", *options.LoadLossPrice);
    context.MainValues = MainDimensionsValues(context.Base, tables);
    context.CostValues = CostValues(context.Base, tables);
    return context;
}

// The steps of the core a diameter's row recommends.
std::vector<int> StepsFor(double diameter, const TReferenceTables& tables)
{
    const TTableEntry entry = TableEntryOf(RowField(LookUpRow(tables, "CoreChoices", {{{"Diameter", diameter}}, {}}), "steps"));
    std::vector<int> steps;
    for (int s = int(entry.Recommended.Min); s <= int(entry.Recommended.Max); ++s)
        steps.push_back(s);
    return steps;
}

std::vector<TNode> NodesOf(const TSearchGrid& grid, const TReferenceTables& tables)
{
    std::vector<TNode> nodes;
    const std::vector<double> inductions = Inductions(grid);
    const std::vector<double> channels = ValuesOf(grid.ChannelCoefficient);
    const std::vector<double> shares = ValuesOf(grid.LossShare);
    for (TMetal metal : grid.Metals)
        for (double d : grid.Diameters) {
            const std::vector<int> steps = grid.FreeCoreSteps ? StepsFor(d, tables) : std::vector<int>{0};
            for (double b : inductions)
                for (double k : channels)
                    for (double kd : shares)
                        for (TWindingKind kind : grid.LvKinds)
                            // The layers are a choice of the cylindrical winding only.
                            for (std::size_t l = 0; l < grid.LvLayers.size(); ++l) {
                                if (l > 0 && kind != TWindingKind::Cylindrical)
                                    break;
                                for (int s : steps)
                                    nodes.push_back({metal, d, b, k, kd, kind, grid.LvLayers[l], s});
                            }
        }
    return nodes;
}

void RequirePrice(const std::optional<double>& price, const char* what)
{
    if (price && !(std::isfinite(*price) && *price >= 0))
        throw EDesignError(std::string(what) + " должна быть неотрицательным числом.");
}

} // namespace

TSearchResult SearchDesigns(const TDesign& design, const TReferenceTables& tables, const TSearchGrid& grid,
                            const TSearchOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    RequirePrice(options.NoLoadLossPrice, "Стоимость потерь холостого хода A");
    RequirePrice(options.LoadLossPrice, "Стоимость нагрузочных потерь B");
    if (design.Kind != TDesignKind::Transformer || !design.Electrical ||
        design.State(TStage::ElectricalQuantities) == TStageState::NotComputed)
        throw EDesignError("Сначала рассчитайте электрические величины трансформатора (первый этап).");
    if (!(design.Rating.NoLoadLoss > 0 && design.Rating.NoLoadCurrent > 0))
        throw EDesignError("Для подбора проекта задайте гарантии потерь и тока холостого хода.");

    TSearchResult result;
    result.Size = CheckSearchGrid(grid, design, tables);
    std::map<TMetal, TMetalContext> contexts;
    for (TMetal metal : grid.Metals)
        if (!contexts.contains(metal))
            contexts.emplace(metal, ContextOf(design, metal, options, tables));
    // The prices are checked once, before any work.
    for (const auto& [metal, context] : contexts)
        for (const TTableValue& value : context.CostValues)
            if (!(std::isfinite(value.Value) && value.Value >= 0))
                throw EDesignError(value.Name + " (" + value.Symbol + ") должна быть неотрицательным числом.");

    const std::vector<TNode> nodes = NodesOf(grid, tables);
    const unsigned threads = std::max(1u, std::min<unsigned>(options.Threads ? options.Threads
                                                                          : std::max(1u, std::thread::hardware_concurrency()),
                                                              unsigned(nodes.size())));
    std::vector<TSink> sinks(threads);
    for (TSink& sink : sinks) {
        sink.Keep = std::max<std::size_t>(1, options.Keep);
        sink.KeepPoints = options.Points;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<unsigned> running{threads};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&](TSink& sink) {
        TDesign design;
        try {
            for (;;) {
                const std::size_t i = next.fetch_add(1);
                if (i >= nodes.size() || (options.Cancel && options.Cancel->load()))
                    break;
                TNodeSearch(contexts.at(nodes[i].Metal), tables, grid, options, sink, design).Run(nodes[i], i);
                done.fetch_add(1);
            }
        } catch (...) {
            const std::lock_guard lock(failureLock);
            failure = std::current_exception();
            next.store(nodes.size());
        }
        running.fetch_sub(1);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work, std::ref(sinks[t]));
    if (options.Progress)
        while (running.load() > 0) {
            options.Progress(nodes.empty() ? 1.0 : double(done.load()) / double(nodes.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    for (std::thread& t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);

    for (TSink& sink : sinks) {
        result.Evaluated += sink.Evaluated;
        result.Passing += sink.Passing;
        result.NotComputable += sink.NotComputable;
        result.NoLvConductor += sink.NoLvConductor;
        result.NoHvConductor += sink.NoHvConductor;
        for (const auto& [key, count] : sink.Misses)
            result.Misses[key] += count;
        for (TCandidate& c : sink.Best)
            result.Best.push_back(std::move(c));
        result.Points.insert(result.Points.end(), sink.Points.begin(), sink.Points.end());
        if (sink.Closest && (!result.Closest || Closer(*sink.Closest, *result.Closest)))
            result.Closest = std::move(sink.Closest);
    }
    std::sort(result.Best.begin(), result.Best.end(), Better);
    std::sort(result.Points.begin(), result.Points.end(), PointBefore);
    if (result.Points.size() > options.Points)
        result.Points.resize(options.Points);
    // Sorted, the first of one design is the first in the grid's order.
    for (std::size_t i = 1; i < result.Best.size();)
        if (std::any_of(result.Best.begin(), result.Best.begin() + std::ptrdiff_t(i),
                        [&](const TCandidate& kept) { return SameDesign(kept, result.Best[i]); }))
            result.Best.erase(result.Best.begin() + std::ptrdiff_t(i));
        else
            ++i;
    if (result.Best.size() > options.Keep)
        result.Best.resize(options.Keep);
    if (!result.Best.empty())
        result.Closest.reset();
    result.Cancelled = options.Cancel && options.Cancel->load();
    result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.Progress)
        options.Progress(1.0);
    return result;
}
