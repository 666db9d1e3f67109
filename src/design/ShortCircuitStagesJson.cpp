#include "ShortCircuitStagesJson.h"

#include "RecordFieldsJson.h"
#include "fields/ShortCircuitFields.h"

namespace DesignJson {

namespace {

// ---- Short-circuit losses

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

json VoltageInputToJson(const TShortCircuitVoltageInput& in)
{
    json j = RecordToJson(in, VoltageInputFields);
    j["HvScreen"] = in.HvScreen;
    j["Lv"] = RecordToJson(in.Lv, WindingScInputFields);
    j["Hv"] = RecordToJson(in.Hv, WindingScInputFields);
    j["Heating"] = RecordToJson(in.Heating, ShortCircuitHeatingFields);
    return j;
}

TShortCircuitVoltageInput VoltageInputFrom(const TObject& o)
{
    TShortCircuitVoltageInput in = RecordFrom(o, VoltageInputFields);
    // Older files counted a screen inside a2 only.
    in.HvScreen = o.Number("HvScreen", TNumber::NonNegative, 0);
    in.Lv = RecordFrom(o.Object("Lv"), WindingScInputFields);
    in.Hv = RecordFrom(o.Object("Hv"), WindingScInputFields);
    in.Heating = RecordFrom(o.Object("Heating"), ShortCircuitHeatingFields);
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
