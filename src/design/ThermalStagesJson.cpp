#include "ThermalStagesJson.h"

#include <cmath>

#include "RecordFieldsJson.h"
#include "fields/TankFields.h"
#include "fields/ThermalFields.h"
#include "windings/WindingHeatJson.h"

namespace DesignJson {

namespace {

// ---- Windings

const TFields<TWindingThermalInput> DiscFactorFields{
    {{"DiscSurfaceDropFactor", &TWindingThermalInput::DiscSurfaceDropFactor},
     {"OilFlowFactor", &TWindingThermalInput::OilFlowFactor},
     {"InnerWindingFactor", &TWindingThermalInput::InnerWindingFactor}}};

json WindingInputToJson(const TWindingThermalInput& in)
{
    json j = RecordToJson(in, WindingThermalInputFields);
    Write(j, in, DiscFactorFields);
    j["Lv"] = HeatToJson(in.Lv);
    j["Hv"] = HeatToJson(in.Hv);
    json points = json::array();
    for (const TChannelFactor& point : in.ChannelFactors)
        points.push_back({point.Ratio, point.Factor});
    j["ChannelFactors"] = points;
    return j;
}

// Files of the one form per winding (an LV of rectangular wire, an HV of round wire) keep their
// keys, and the disc windings' factors their defaults.
TWindingThermalInput WindingInputFrom(const TObject& o)
{
    TWindingThermalInput in = RecordFrom(o, WindingThermalInputFields);
    if (!o.Find("Lv")) {
        in.Lv.Insulation = o.Number("LvInsulation");
        in.Lv.Conductors = o.Count("LvRadialConductors");
        in.Hv.WireDiameter = o.Number("HvWireDiameter");
        in.Hv.InsulatedDiameter = o.Number("HvInsulatedDiameter");
        in.Hv.Insulation = (in.Hv.InsulatedDiameter - in.Hv.WireDiameter) / 2;
        in.Hv.InterlayerInsulation = o.Number("HvInterlayerInsulation");
        in.Hv.CoilLayers = o.Count("HvCoilLayers");
        in.Hv.CurrentDensity = o.Number("HvCurrentDensity");
        return in;
    }
    Read(o, in, DiscFactorFields);
    in.Lv = HeatFrom(o.Object("Lv"));
    in.Hv = HeatFrom(o.Object("Hv"));
    in.ChannelFactors.clear();
    const json& points = o.Required("ChannelFactors");
    if (!points.is_array() || points.size() > 1000)
        Fail(o.PathOf("ChannelFactors"), "ожидается список пар чисел");
    for (const json& point : points) {
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
            Fail(o.PathOf("ChannelFactors"), "ожидается список пар чисел");
        in.ChannelFactors.push_back({point[0].get<double>(), point[1].get<double>()});
    }
    return in;
}

// An older file names the HV's hottest drop MaxInternalDrop and has no figures its form lacks.
TWindingHeatResult HeatResultFrom(const TObject& o)
{
    TWindingHeatResult r;
    for (const auto& field : HeatResultFields.Numbers)
        r.*field.Member = o.Number(field.Key, TNumber::Any, r.*field.Member);
    r.InternalDrop = o.Number("InternalDrop", TNumber::Any, o.Number("MaxInternalDrop", TNumber::Any, 0));
    if (!o.Find("MeanInternalDrop"))
        r.MeanInternalDrop = r.InternalDrop;
    return r;
}

json WindingResultToJson(const TWindingThermalResult& r)
{
    json j;
    j["Lv"] = RecordToJson(r.Lv, HeatResultFields);
    j["Hv"] = RecordToJson(r.Hv, HeatResultFields);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TWindingThermalResult WindingResultFrom(const TObject& o)
{
    return {HeatResultFrom(o.Object("Lv")), HeatResultFrom(o.Object("Hv")), ChecksFrom(o, "Checks")};
}

// ---- Tank

inline constexpr TEnumName<TTankCooling> CoolingNames[] = {{TTankCooling::TubeRows, "TubeRows"},
                                                           {TTankCooling::Radiators, "Radiators"}};

// The designer's counts, where −1 stands for the automatic one.
constexpr std::pair<const char*, int TTankThermalInput::*> ChosenCounts[] = {
    {"Rows", &TTankThermalInput::Rows},
    {"TubesPerRow", &TTankThermalInput::TubesPerRow},
    {"Radiators", &TTankThermalInput::Radiators}};

json TubeRowToJson(const TTubeRow& row) { return RecordToJson(row, TubeRowFields); }
TTubeRow TubeRowFrom(const TObject& o) { return RecordFrom(o, TubeRowFields); }

json TankInputToJson(const TTankThermalInput& in)
{
    json j = RecordToJson(in, TankInputFields);
    for (const auto& [name, member] : ChosenCounts)
        j[name] = in.*member;
    j["Clearances"] = RecordToJson(in.Clearances, TankClearanceFields);
    j["Cooling"] = NameOf(CoolingNames, in.Cooling);
    j["Tube"] = RecordToJson(in.Tube, TankTubeFields);
    j["FormFactors"] = in.FormFactors;
    j["Radiator"] = RecordToJson(in.Radiator, TankRadiatorFields);
    return j;
}

TTankThermalInput TankInputFrom(const TObject& o)
{
    TTankThermalInput in = RecordFrom(o, TankInputFields);
    for (const auto& [name, member] : ChosenCounts) {
        const double count = o.Number(name);
        if (count != std::floor(count) || count < AutomaticCount || count > 1e9)
            Fail(o.PathOf(name), "ожидается целое число не меньше -1");
        in.*member = int(count);
    }
    in.Clearances = RecordFrom(o.Object("Clearances"), TankClearanceFields);
    in.Cooling = o.Enum("Cooling", CoolingNames);
    in.Tube = RecordFrom(o.Object("Tube"), TankTubeFields);
    const json& forms = o.Array("FormFactors");
    for (std::size_t i = 0; i < forms.size(); ++i)
        in.FormFactors.push_back(
            TObject::NumberOf(forms[i], o.PathOf("FormFactors") + "[" + std::to_string(i) + "]", TNumber::Positive));
    in.Radiator = RecordFrom(o.Object("Radiator"), TankRadiatorFields);
    return in;
}

json ArrangementToJson(const TTankArrangement& a)
{
    json j = RecordToJson(a, TankArrangementFields);
    j["Found"] = a.Found;
    return j;
}

TTankArrangement ArrangementFrom(const TObject& o)
{
    TTankArrangement a = RecordFrom(o, TankArrangementFields);
    a.Found = o.Flag("Found");
    return a;
}

json TankResultToJson(const TTankThermalResult& r)
{
    json j = RecordToJson(r, TankResultFields);
    j["TubeRows"] = ListToJson(r.TubeRows, TubeRowToJson);
    j["Smallest"] = ArrangementToJson(r.Smallest);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TTankThermalResult TankResultFrom(const TObject& o)
{
    TTankThermalResult r = RecordFrom(o, TankResultFields);
    r.TubeRows = ListFrom(o, "TubeRows", TubeRowFrom);
    r.Smallest = ArrangementFrom(o.Object("Smallest"));
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

} // namespace

json WindingThermalToJson(const TWindingThermalStage& stage)
{
    json j;
    j["values"] = ValuesToJson(stage.Values);
    j["input"] = WindingInputToJson(stage.Input);
    j["result"] = WindingResultToJson(stage.Result);
    return j;
}

TWindingThermalStage WindingThermalFrom(const TObject& o)
{
    return {ValuesFrom(o, "values"), WindingInputFrom(o.Object("input")),
            WindingResultFrom(o.Object("result"))};
}

json TankThermalToJson(const TTankThermalStage& stage)
{
    json j;
    j["values"] = ValuesToJson(stage.Values);
    j["input"] = TankInputToJson(stage.Input);
    j["result"] = TankResultToJson(stage.Result);
    return j;
}

TTankThermalStage TankThermalFrom(const TObject& o)
{
    return {ValuesFrom(o, "values"), TankInputFrom(o.Object("input")), TankResultFrom(o.Object("result"))};
}

} // namespace DesignJson
