#include "ShortCircuitStagesJson.h"

#include "RecordFieldsJson.h"

namespace DesignJson {

namespace {

// ---- Short-circuit losses

const TFields<TWindingLossInput> WindingLossInputFields{
    {{"CurrentDensity", &TWindingLossInput::CurrentDensity},
     {"MetalMass", &TWindingLossInput::MetalMass},
     {"Section", &TWindingLossInput::Section},
     {"RadialSize", &TWindingLossInput::RadialSize},
     {"AxialSize", &TWindingLossInput::AxialSize},
     {"EddyConstant", &TWindingLossInput::EddyConstant},
     {"LeadLengthFactor", &TWindingLossInput::LeadLengthFactor},
     {"CoolingSurface", &TWindingLossInput::CoolingSurface}},
    {{"AxialConductors", &TWindingLossInput::AxialConductors},
     {"RadialConductors", &TWindingLossInput::RadialConductors}}};

const TFields<TShortCircuitLossesInput> LossesInputFields{
    {{"RatedPower", &TShortCircuitLossesInput::RatedPower},
     {"RatedLoss", &TShortCircuitLossesInput::RatedLoss},
     {"WindingHeight", &TShortCircuitLossesInput::WindingHeight},
     {"LossConstant", &TShortCircuitLossesInput::LossConstant},
     {"MetalDensity", &TShortCircuitLossesInput::MetalDensity},
     {"FieldCoefficient", &TShortCircuitLossesInput::FieldCoefficient},
     {"TankLossFactor", &TShortCircuitLossesInput::TankLossFactor},
     {"LossTolerance", &TShortCircuitLossesInput::LossTolerance},
     {"LossLimit", &TShortCircuitLossesInput::LossLimit},
     {"MaxEddyFactor", &TShortCircuitLossesInput::MaxEddyFactor},
     {"MaxHeatFlux", &TShortCircuitLossesInput::MaxHeatFlux}}};

const TFields<TWindingLosses> WindingLossesFields{
    {{"BasicLoss", &TWindingLosses::BasicLoss},
     {"FieldFill", &TWindingLosses::FieldFill},
     {"EddyFactor", &TWindingLosses::EddyFactor},
     {"LeadLength", &TWindingLosses::LeadLength},
     {"LeadMass", &TWindingLosses::LeadMass},
     {"LeadLoss", &TWindingLosses::LeadLoss},
     {"HeatFlux", &TWindingLosses::HeatFlux}}};

const TFields<TShortCircuitLossesResult> LossesResultFields{
    {{"TankLoss", &TShortCircuitLossesResult::TankLoss},
     {"Loss", &TShortCircuitLossesResult::Loss},
     {"LossDeviation", &TShortCircuitLossesResult::LossDeviation}}};

json LossesInputToJson(const TShortCircuitLossesInput& in)
{
    json j = RecordToJson(in, LossesInputFields);
    j["Lv"] = RecordToJson(in.Lv, WindingLossInputFields);
    j["Hv"] = RecordToJson(in.Hv, WindingLossInputFields);
    return j;
}

TShortCircuitLossesInput LossesInputFrom(const TObject& o)
{
    TShortCircuitLossesInput in = RecordFrom(o, LossesInputFields);
    in.Lv = RecordFrom(o.Object("Lv"), WindingLossInputFields);
    in.Hv = RecordFrom(o.Object("Hv"), WindingLossInputFields);
    return in;
}

json LossesResultToJson(const TShortCircuitLossesResult& r)
{
    json j = RecordToJson(r, LossesResultFields);
    j["Lv"] = RecordToJson(r.Lv, WindingLossesFields);
    j["Hv"] = RecordToJson(r.Hv, WindingLossesFields);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TShortCircuitLossesResult LossesResultFrom(const TObject& o)
{
    TShortCircuitLossesResult r = RecordFrom(o, LossesResultFields);
    r.Lv = RecordFrom(o.Object("Lv"), WindingLossesFields);
    r.Hv = RecordFrom(o.Object("Hv"), WindingLossesFields);
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

// ---- Short-circuit voltage and forces

const TFields<TWindingShortCircuitInput> WindingScInputFields{
    {{"PhaseCurrent", &TWindingShortCircuitInput::PhaseCurrent},
     {"Section", &TWindingShortCircuitInput::Section},
     {"CurrentDensity", &TWindingShortCircuitInput::CurrentDensity}},
    {{"Turns", &TWindingShortCircuitInput::Turns}}};

const TFields<TShortCircuitHeating> HeatingFields{
    {{"IecConstant", &TShortCircuitHeating::IecConstant},
     {"IecBase", &TShortCircuitHeating::IecBase},
     {"TextbookConstant", &TShortCircuitHeating::TextbookConstant},
     {"MaxTemperature", &TShortCircuitHeating::MaxTemperature},
     {"MaxStress", &TShortCircuitHeating::MaxStress}}};

const TFields<TShortCircuitVoltageInput> VoltageInputFields{
    {{"RatedPower", &TShortCircuitVoltageInput::RatedPower},
     {"LimbPower", &TShortCircuitVoltageInput::LimbPower},
     {"Frequency", &TShortCircuitVoltageInput::Frequency},
     {"TurnVoltage", &TShortCircuitVoltageInput::TurnVoltage},
     {"RatedVoltage", &TShortCircuitVoltageInput::RatedVoltage},
     {"Loss", &TShortCircuitVoltageInput::Loss},
     {"WindingHeight", &TShortCircuitVoltageInput::WindingHeight},
     {"LvRadialSize", &TShortCircuitVoltageInput::LvRadialSize},
     {"HvRadialSize", &TShortCircuitVoltageInput::HvRadialSize},
     {"LvHvGap", &TShortCircuitVoltageInput::LvHvGap},
     {"LvOuterDiameter", &TShortCircuitVoltageInput::LvOuterDiameter},
     {"TapZoneFactor", &TShortCircuitVoltageInput::TapZoneFactor},
     {"NetworkPower", &TShortCircuitVoltageInput::NetworkPower},
     {"Duration", &TShortCircuitVoltageInput::Duration},
     {"InitialTemperature", &TShortCircuitVoltageInput::InitialTemperature},
     {"VoltageTolerance", &TShortCircuitVoltageInput::VoltageTolerance},
     {"VoltageLimit", &TShortCircuitVoltageInput::VoltageLimit}}};

const TFields<TWindingShortCircuit> WindingScFields{
    {{"SteadyCurrent", &TWindingShortCircuit::SteadyCurrent},
     {"PeakCurrent", &TWindingShortCircuit::PeakCurrent},
     {"Stress", &TWindingShortCircuit::Stress},
     {"ShortCircuitDensity", &TWindingShortCircuit::ShortCircuitDensity},
     {"Temperature", &TWindingShortCircuit::Temperature},
     {"TextbookTemperature", &TWindingShortCircuit::TextbookTemperature}}};

const TFields<TShortCircuitVoltageResult> VoltageResultFields{
    {{"ActiveVoltage", &TShortCircuitVoltageResult::ActiveVoltage},
     {"GapDiameter", &TShortCircuitVoltageResult::GapDiameter},
     {"Beta", &TShortCircuitVoltageResult::Beta},
     {"ReducedChannel", &TShortCircuitVoltageResult::ReducedChannel},
     {"RogowskiParameter", &TShortCircuitVoltageResult::RogowskiParameter},
     {"RogowskiCoefficient", &TShortCircuitVoltageResult::RogowskiCoefficient},
     {"ReactiveVoltage", &TShortCircuitVoltageResult::ReactiveVoltage},
     {"Voltage", &TShortCircuitVoltageResult::Voltage},
     {"VoltageDeviation", &TShortCircuitVoltageResult::VoltageDeviation},
     {"PeakFactor", &TShortCircuitVoltageResult::PeakFactor},
     {"RadialForce", &TShortCircuitVoltageResult::RadialForce},
     {"AxialForce", &TShortCircuitVoltageResult::AxialForce}}};

json VoltageInputToJson(const TShortCircuitVoltageInput& in)
{
    json j = RecordToJson(in, VoltageInputFields);
    j["HvScreen"] = in.HvScreen;
    j["Lv"] = RecordToJson(in.Lv, WindingScInputFields);
    j["Hv"] = RecordToJson(in.Hv, WindingScInputFields);
    j["Heating"] = RecordToJson(in.Heating, HeatingFields);
    return j;
}

TShortCircuitVoltageInput VoltageInputFrom(const TObject& o)
{
    TShortCircuitVoltageInput in = RecordFrom(o, VoltageInputFields);
    // Older files counted a screen inside a2 only.
    in.HvScreen = o.Number("HvScreen", TNumber::NonNegative, 0);
    in.Lv = RecordFrom(o.Object("Lv"), WindingScInputFields);
    in.Hv = RecordFrom(o.Object("Hv"), WindingScInputFields);
    in.Heating = RecordFrom(o.Object("Heating"), HeatingFields);
    return in;
}

json VoltageResultToJson(const TShortCircuitVoltageResult& r)
{
    json j = RecordToJson(r, VoltageResultFields);
    j["Lv"] = RecordToJson(r.Lv, WindingScFields);
    j["Hv"] = RecordToJson(r.Hv, WindingScFields);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TShortCircuitVoltageResult VoltageResultFrom(const TObject& o)
{
    TShortCircuitVoltageResult r = RecordFrom(o, VoltageResultFields);
    r.Lv = RecordFrom(o.Object("Lv"), WindingScFields);
    r.Hv = RecordFrom(o.Object("Hv"), WindingScFields);
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

} // namespace

json ShortCircuitLossesToJson(const TShortCircuitLossesStage& stage)
{
    json j;
    j["values"] = ValuesToJson(stage.Values);
    j["input"] = LossesInputToJson(stage.Input);
    j["result"] = LossesResultToJson(stage.Result);
    return j;
}

TShortCircuitLossesStage ShortCircuitLossesFrom(const TObject& o)
{
    return {ValuesFrom(o, "values"), LossesInputFrom(o.Object("input")), LossesResultFrom(o.Object("result"))};
}

json ShortCircuitVoltageToJson(const TShortCircuitVoltageStage& stage)
{
    json j;
    j["values"] = ValuesToJson(stage.Values);
    j["input"] = VoltageInputToJson(stage.Input);
    j["result"] = VoltageResultToJson(stage.Result);
    return j;
}

TShortCircuitVoltageStage ShortCircuitVoltageFrom(const TObject& o)
{
    return {ValuesFrom(o, "values"), VoltageInputFrom(o.Object("input")), VoltageResultFrom(o.Object("result"))};
}

} // namespace DesignJson
