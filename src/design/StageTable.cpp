#include "StageTable.h"

#include <algorithm>

#include "CoreStagesJson.h"
#include "CoreValues.h"
#include "DesignJson.h"
#include "MainDimensionsStageJson.h"
#include "MainDimensionsValues.h"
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

// A later stage's row: its record in the slot, written and read by its section's functions.
template <auto Slot, auto ToJson, auto FromJson>
constexpr TStageRow Later(TStage stage, std::string_view key, std::string_view stateName, std::string_view askedFor,
                          void (*compute)(TDesign&, const TReferenceTables&),
                          std::vector<TTableValue> (*values)(const TDesign&, const TReferenceTables&),
                          bool needsNoLoad, void (*sample)(TDesign&))
{
    return {stage,
            key,
            stateName,
            askedFor,
            compute,
            values,
            needsNoLoad,
            [](const TDesign& d) { return (d.*Slot).has_value(); },
            [](const TDesign& d) -> const std::vector<TTableValue>* { return d.*Slot ? &(d.*Slot)->Values : nullptr; },
            [](const TDesign& d) -> const TChecks* { return d.*Slot ? &(d.*Slot)->Result.Checks : nullptr; },
            [](const TDesign& d) { return ToJson(*(d.*Slot)); },
            [](TDesign& d, const TObject& o) { d.*Slot = FromJson(o); },
            sample};
}

template <class Record>
Record& Sampled(std::optional<Record>& slot)
{
    Record& record = slot.emplace();
    record.Values.resize(1);
    record.Result.Checks.resize(1);
    return record;
}

const std::array<TStageRow, StageCount> Table{{
    {TStage::ElectricalQuantities, "electrical", "ElectricalQuantities", "электрические величины (первый этап)",
     nullptr, nullptr, false, [](const TDesign& d) { return d.Electrical.has_value(); },
     [](const TDesign&) -> const std::vector<TTableValue>* { return nullptr; },
     [](const TDesign&) -> const TChecks* { return nullptr; }, ElectricalToJson, ElectricalFrom,
     [](TDesign& d) { d.Electrical.emplace(); }},
    Later<&TDesign::MainDimensions, MainDimensionsToJson, MainDimensionsFrom>(
        TStage::MainDimensions, "mainDimensions", "MainDimensions", "основные размеры (второй этап)",
        ComputeMainDimensions, MainDimensionsValues, false,
        [](TDesign& d) {
            TMainDimensionsStage& s = Sampled(d.MainDimensions);
            s.Result.Candidates.resize(1);
            s.Sweep.resize(1);
        }),
    Later<&TDesign::LvWinding, LvWindingToJson, LvWindingFrom>(
        TStage::LvWinding, "lvWinding", "LvWinding", "обмотку НН (третий этап)", ComputeLvWinding, LvWindingValues,
        false, [](TDesign& d) { Sampled(d.LvWinding).Candidates.resize(1); }),
    Later<&TDesign::HvWinding, HvWindingToJson, HvWindingFrom>(
        TStage::HvWinding, "hvWinding", "HvWinding", "обмотку ВН (четвертый этап)", ComputeHvWinding, HvWindingValues,
        false,
        [](TDesign& d) {
            THvWindingStage& s = Sampled(d.HvWinding);
            s.Result.Taps.resize(1);
            s.Candidates.resize(1);
        }),
    Later<&TDesign::ShortCircuitLosses, ShortCircuitLossesToJson, ShortCircuitLossesFrom>(
        TStage::ShortCircuitLosses, "shortCircuitLosses", "ShortCircuitLosses",
        "потери короткого замыкания (пятый этап)", ComputeShortCircuitLosses, ShortCircuitLossesValues, false,
        [](TDesign& d) { Sampled(d.ShortCircuitLosses); }),
    Later<&TDesign::ShortCircuitVoltage, ShortCircuitVoltageToJson, ShortCircuitVoltageFrom>(
        TStage::ShortCircuitVoltage, "shortCircuitVoltage", "ShortCircuitVoltage",
        "напряжение короткого замыкания (шестой этап)", ComputeShortCircuitVoltage, ShortCircuitVoltageValues, false,
        [](TDesign& d) { Sampled(d.ShortCircuitVoltage); }),
    Later<&TDesign::MagneticSystem, MagneticSystemToJson, MagneticSystemFrom>(
        TStage::MagneticSystem, "magneticSystem", "MagneticSystem", "магнитную систему (седьмой этап)",
        ComputeMagneticSystem, MagneticSystemValues, false,
        [](TDesign& d) {
            TMagneticSystemStage& s = Sampled(d.MagneticSystem);
            s.Input.WidthRatios.resize(1);
            s.Result.Packs.resize(1);
        }),
    // The no-load guarantees are the rating's data that a design may not have been given yet.
    Later<&TDesign::NoLoad, NoLoadToJson, NoLoadFrom>(
        TStage::NoLoad, "noLoad", "NoLoad", "потери холостого хода (восьмой этап)", ComputeNoLoad, NoLoadValues, true,
        [](TDesign& d) { Sampled(d.NoLoad).Chart.Points.resize(1); }),
    Later<&TDesign::WindingThermal, WindingThermalToJson, WindingThermalFrom>(
        TStage::WindingThermal, "windingThermal", "WindingThermal", "тепловой расчет обмоток (девятый этап)",
        ComputeWindingThermal, WindingThermalValues, true, [](TDesign& d) { Sampled(d.WindingThermal); }),
    Later<&TDesign::TankThermal, TankThermalToJson, TankThermalFrom>(
        TStage::TankThermal, "tankThermal", "TankThermal", "тепловой расчет бака (десятый этап)", ComputeTankThermal,
        TankThermalValues, true,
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
