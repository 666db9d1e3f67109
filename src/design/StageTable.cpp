#include "StageTable.h"

#include <algorithm>
#include <cmath>

#include "CoreStagesJson.h"
#include "CoreValues.h"
#include "DesignJson.h"
#include "MainDimensionsStageJson.h"
#include "MainDimensionsValues.h"
#include "StageFormula.h"
#include "TableValueList.h"
#include "ShortCircuitStagesJson.h"
#include "ShortCircuitValues.h"
#include "ThermalStagesJson.h"
#include "ThermalValues.h"
#include "ValueDomains.h"
#include "WindingStagesJson.h"
#include "WindingValues.h"

namespace {

using namespace DesignJson;

json ElectricalToJson(const TDesign& design)
{
    const TElectricalQuantities& e = *design.Electrical;
    return {{"PhaseVoltageLV", e.PhaseVoltageLV},   {"PhaseVoltageHV", e.PhaseVoltageHV},
            {"PhaseCurrentLV", e.PhaseCurrentLV},   {"PhaseCurrentHV", e.PhaseCurrentHV},
            {"LimbPower", e.LimbPower},             {"PhasePower", e.PhasePower},
            {"ActiveScVoltage", e.ActiveScVoltage}, {"ReactiveScVoltage", e.ReactiveScVoltage}};
}

void ElectricalFrom(TDesign& design, const TObject& o)
{
    design.Electrical = {o.Number("PhaseVoltageLV"),  o.Number("PhaseVoltageHV"), o.Number("PhaseCurrentLV"),
                         o.Number("PhaseCurrentHV"),  o.Number("LimbPower"),      o.Number("PhasePower"),
                         o.Number("ActiveScVoltage"), o.Number("ReactiveScVoltage")};
}

// A later stage's row: computed by its formula, its record in the formula's slot, written and
// read by its section's functions.
template <const auto& Formula, auto ToJson, auto FromJson>
constexpr TStageRow Later(std::string_view key, std::string_view title, std::string_view stateName,
                          std::string_view askedFor, bool needsNoLoad, void (*sample)(TDesign&))
{
    constexpr auto Slot = Formula.Slot;
    return {Formula.Which,
            key,
            title,
            stateName,
            askedFor,
            ComputeByFormula<Formula>,
            Formula.Values,
            needsNoLoad,
            [](const TDesign& d) { return (d.*Slot).has_value(); },
            [](const TDesign& d) -> const std::vector<TTableValue>* { return d.*Slot ? &(d.*Slot)->Values : nullptr; },
            [](const TDesign& d) -> const TChecks* { return d.*Slot ? &(d.*Slot)->Result.Checks : nullptr; },
            [](const TDesign& d) { return ToJson(*(d.*Slot)); },
            [](TDesign& d, const TObject& o) { d.*Slot = FromJson(o); },
            sample};
}

// The stages' formulas: each one's values, input and calculation, and what its record keeps
// beside them.
constexpr TStageFormula<TMainDimensionsStage> MainDimensionsFormula{
    TStage::MainDimensions, &TDesign::MainDimensions, MainDimensionsValues, MainDimensionsInputOf,
    CalcMainDimensions,
    [](TMainDimensionsStage& s, const TDesign& d, const TReferenceTables& t) {
        s.Sweep = SweepBeta(BetaSweepInputOf(d, s.Values, t), StandardBetas());
    }};

constexpr TStageFormula<TLvWindingStage> LvWindingFormula{
    TStage::LvWinding, &TDesign::LvWinding, LvWindingValues, LvWindingInputOf, CalcLvWinding,
    [](TLvWindingStage& s, const TDesign&, const TReferenceTables&) {
        if (s.Input.Kind == TWindingKind::Cylindrical)
            s.Candidates = RectangularCandidates(LvConductorSearch(s.Input));
    },
    LvWindingValuesEarlier};

constexpr TStageFormula<THvWindingStage> HvWindingFormula{
    TStage::HvWinding, &TDesign::HvWinding, HvWindingValues, HvWindingInputOf, CalcHvWinding,
    [](THvWindingStage& s, const TDesign&, const TReferenceTables&) {
        if (s.Input.Kind == TWindingKind::RoundLayer)
            s.Candidates = RoundCandidates(HvConductorSearch(s.Input));
    },
    HvWindingValuesEarlier};

constexpr TStageFormula<TShortCircuitLossesStage> ShortCircuitLossesFormula{
    TStage::ShortCircuitLosses, &TDesign::ShortCircuitLosses, ShortCircuitLossesValues,
    [](const TDesign& d, const std::vector<TTableValue>& v, const TReferenceTables&) {
        return ShortCircuitLossesInputOf(d, v);
    },
    CalcShortCircuitLosses, [](TShortCircuitLossesStage&, const TDesign&, const TReferenceTables&) {},
    ShortCircuitLossesValuesEarlier};

constexpr TStageFormula<TShortCircuitVoltageStage> ShortCircuitVoltageFormula{
    TStage::ShortCircuitVoltage, &TDesign::ShortCircuitVoltage, ShortCircuitVoltageValues,
    [](const TDesign& d, const std::vector<TTableValue>& v, const TReferenceTables&) {
        return ShortCircuitVoltageInputOf(d, v);
    },
    CalcShortCircuitVoltage, [](TShortCircuitVoltageStage&, const TDesign&, const TReferenceTables&) {},
    ShortCircuitVoltageValuesEarlier};

constexpr TStageFormula<TMagneticSystemStage> MagneticSystemFormula{
    TStage::MagneticSystem, &TDesign::MagneticSystem, MagneticSystemValues, MagneticSystemInputOf,
    CalcMagneticSystem, [](TMagneticSystemStage&, const TDesign&, const TReferenceTables&) {},
    MagneticSystemValuesEarlier};

constexpr TStageFormula<TNoLoadStage> NoLoadFormula{
    TStage::NoLoad, &TDesign::NoLoad, NoLoadValues,
    [](const TDesign& d, const std::vector<TTableValue>& v, const TReferenceTables&) { return NoLoadInputOf(d, v); },
    CalcNoLoad,
    [](TNoLoadStage& s, const TDesign& d, const TReferenceTables& t) {
        const TMagneticSystemStage& core = *d.MagneticSystem;
        s.Chart = NoLoadAgainstInduction(s.Input, t.Steel(d.Rating.SteelGrade), core.Result.LimbInduction,
                                         core.Result.YokeInduction, core.Input.LimbInductionRange);
    },
    NoLoadValuesEarlier};

constexpr TStageFormula<TWindingThermalStage> WindingThermalFormula{
    TStage::WindingThermal, &TDesign::WindingThermal, WindingThermalValues, WindingThermalInputOf,
    CalcWindingThermal, [](TWindingThermalStage&, const TDesign&, const TReferenceTables&) {},
    WindingThermalValuesEarlier};

constexpr TStageFormula<TTankThermalStage> TankThermalFormula{
    TStage::TankThermal, &TDesign::TankThermal, TankThermalValues,
    [](const TDesign& d, const std::vector<TTableValue>& v, const TReferenceTables&) {
        return TankThermalInputOf(d, v);
    },
    CalcTankThermal, [](TTankThermalStage&, const TDesign&, const TReferenceTables&) {}, TankThermalValuesEarlier};

template <class Record>
Record& Sampled(std::optional<Record>& slot)
{
    Record& record = slot.emplace();
    record.Values.resize(1);
    record.Result.Checks.resize(1);
    return record;
}

const std::array<TStageRow, StageCount> Table{{
    {TStage::ElectricalQuantities, "electrical", "Расчет основных электрических величин", "ElectricalQuantities",
     "электрические величины (первый этап)",
     nullptr, nullptr, false, [](const TDesign& d) { return d.Electrical.has_value(); },
     [](const TDesign&) -> const std::vector<TTableValue>* { return nullptr; },
     [](const TDesign&) -> const TChecks* { return nullptr; }, ElectricalToJson, ElectricalFrom,
     [](TDesign& d) { d.Electrical.emplace(); }},
    Later<MainDimensionsFormula, MainDimensionsToJson, MainDimensionsFrom>(
        "mainDimensions", "Расчет основных размеров трансформатора",
        "MainDimensions", "основные размеры (второй этап)", false,
        [](TDesign& d) {
            TMainDimensionsStage& s = Sampled(d.MainDimensions);
            s.Result.Candidates.resize(1);
            s.Sweep.resize(1);
        }),
    Later<LvWindingFormula, LvWindingToJson, LvWindingFrom>(
        "lvWinding", "Расчет обмотки низкого напряжения",
        "LvWinding", "обмотку НН (третий этап)", false,
        [](TDesign& d) { Sampled(d.LvWinding).Candidates.resize(1); }),
    Later<HvWindingFormula, HvWindingToJson, HvWindingFrom>(
        "hvWinding", "Расчет обмотки высокого напряжения",
        "HvWinding", "обмотку ВН (четвертый этап)", false,
        [](TDesign& d) {
            THvWindingStage& s = Sampled(d.HvWinding);
            s.Result.Taps.resize(1);
            s.Candidates.resize(1);
        }),
    Later<ShortCircuitLossesFormula, ShortCircuitLossesToJson, ShortCircuitLossesFrom>(
        "shortCircuitLosses", "Расчет потерь короткого замыкания",
        "ShortCircuitLosses", "потери короткого замыкания (пятый этап)", false,
        [](TDesign& d) { Sampled(d.ShortCircuitLosses); }),
    Later<ShortCircuitVoltageFormula, ShortCircuitVoltageToJson, ShortCircuitVoltageFrom>(
        "shortCircuitVoltage", "Расчет напряжения КЗ и механических сил в обмотках",
        "ShortCircuitVoltage", "напряжение короткого замыкания (шестой этап)", false,
        [](TDesign& d) { Sampled(d.ShortCircuitVoltage); }),
    Later<MagneticSystemFormula, MagneticSystemToJson, MagneticSystemFrom>(
        "magneticSystem", "Расчет магнитной системы трансформатора",
        "MagneticSystem", "магнитную систему (седьмой этап)", false,
        [](TDesign& d) {
            TMagneticSystemStage& s = Sampled(d.MagneticSystem);
            s.Input.WidthRatios.resize(1);
            s.Result.Packs.resize(1);
        }),
    // The no-load guarantees are the rating's data that a design may not have been given yet.
    Later<NoLoadFormula, NoLoadToJson, NoLoadFrom>(
        "noLoad", "Определение потерь холостого хода",
        "NoLoad", "потери холостого хода (восьмой этап)", true,
        [](TDesign& d) { Sampled(d.NoLoad).Chart.Points.resize(1); }),
    Later<WindingThermalFormula, WindingThermalToJson, WindingThermalFrom>(
        "windingThermal", "Тепловой расчет обмоток",
        "WindingThermal", "тепловой расчет обмоток (девятый этап)", true,
        [](TDesign& d) { Sampled(d.WindingThermal); }),
    Later<TankThermalFormula, TankThermalToJson, TankThermalFrom>(
        "tankThermal", "Тепловой расчет бака",
        "TankThermal", "тепловой расчет бака (десятый этап)", true,
        [](TDesign& d) {
            TTankThermalStage& s = Sampled(d.TankThermal);
            s.Input.FormFactors.resize(1);
            s.Result.TubeRows.resize(1);
        }),
}};

} // namespace

const std::array<TStageRow, StageCount>& StageTable()
{
    return Table;
}

const TStageRow& StageRow(TStage stage)
{
    return Table[int(stage) - 1];
}

std::optional<TStage> StageOfKey(std::string_view key)
{
    const auto found = std::find_if(Table.begin(), Table.end(), [key](const TStageRow& row) { return row.Key == key; });
    return found == Table.end() ? std::nullopt : std::optional<TStage>(found->Stage);
}

std::vector<TStageChoice> StageChoices(const TDesign& design, TStage stage, const TReferenceTables& tables)
{
    const TStageRow& row = StageRow(stage);
    std::vector<TStageChoice> choices;
    if (!row.Values)
        return choices;
    for (TTableValue& value : row.Values(design, tables)) {
        TDomain domain = ValueDomain(row.Key, value.Key);
        choices.push_back({stage, std::move(value), domain});
    }
    return choices;
}
