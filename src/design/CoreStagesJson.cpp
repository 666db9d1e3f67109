#include "CoreStagesJson.h"

#include "RecordFieldsJson.h"
#include "fields/CoreFields.h"

namespace DesignJson {

namespace {

// ---- Magnetic system

json PackToJson(const TCorePack& pack) { return RecordToJson(pack, CorePackFields); }
TCorePack PackFrom(const TObject& o) { return RecordFrom(o, CorePackFields); }

json CoreInputToJson(const TMagneticSystemInput& in)
{
    json j = RecordToJson(in, CoreInputFields);
    j["WidthRatios"] = in.WidthRatios;
    j["LimbInductionRange"] = RangeToJson(in.LimbInductionRange);
    j["MergedYokePacks"] = in.MergedYokePacks;
    return j;
}

TMagneticSystemInput CoreInputFrom(const TObject& o)
{
    TMagneticSystemInput in = RecordFrom(o, CoreInputFields);
    const json& ratios = o.Array("WidthRatios");
    for (std::size_t i = 0; i < ratios.size(); ++i)
        in.WidthRatios.push_back(TObject::NumberOf(ratios[i], o.PathOf("WidthRatios") + "[" + std::to_string(i) + "]",
                                                   TNumber::Positive));
    in.LimbInductionRange = RangeFrom(o.Object("LimbInductionRange"));
    // Older files: the yoke repeats the limb.
    in.MergedYokePacks = o.Find("MergedYokePacks") ? o.Count("MergedYokePacks") : 0;
    return in;
}

json CoreResultToJson(const TMagneticSystemResult& r)
{
    json j = RecordToJson(r, CoreResultFields);
    j["YokeSteppedArea"] = r.YokeSteppedArea;
    j["YokeRatio"] = r.YokeRatio;
    j["Packs"] = ListToJson(r.Packs, PackToJson);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TMagneticSystemResult CoreResultFrom(const TObject& o)
{
    TMagneticSystemResult r = RecordFrom(o, CoreResultFields);
    r.YokeSteppedArea = o.Number("YokeSteppedArea", TNumber::NonNegative, r.SteppedArea);
    r.YokeRatio = o.Number("YokeRatio", TNumber::Positive, 1);
    r.Packs = ListFrom(o, "Packs", PackFrom);
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

// ---- No-load losses and current

json ChartPointToJson(const TNoLoadChartPoint& p) { return RecordToJson(p, NoLoadChartPointFields); }
TNoLoadChartPoint ChartPointFrom(const TObject& o) { return RecordFrom(o, NoLoadChartPointFields); }

json NoLoadInputToJson(const TNoLoadInput& in)
{
    json j = RecordToJson(in, NoLoadInputFields);
    j["Core"] = RecordToJson(in.Core, CoreMassesFields);
    j["Specific"] = RecordToJson(in.Specific, NoLoadSpecificFields);
    j["Coefficients"] = RecordToJson(in.Coefficients, NoLoadCoefficientFields);
    return j;
}

TNoLoadInput NoLoadInputFrom(const TObject& o)
{
    TNoLoadInput in = RecordFrom(o, NoLoadInputFields);
    in.Core = RecordFrom(o.Object("Core"), CoreMassesFields);
    in.Specific = RecordFrom(o.Object("Specific"), NoLoadSpecificFields);
    in.Coefficients = RecordFrom(o.Object("Coefficients"), NoLoadCoefficientFields);
    return in;
}

json NoLoadResultToJson(const TNoLoadResult& r)
{
    json j = RecordToJson(r, NoLoadResultFields);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TNoLoadResult NoLoadResultFrom(const TObject& o)
{
    TNoLoadResult r = RecordFrom(o, NoLoadResultFields);
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

json ChartToJson(const TNoLoadChart& chart)
{
    json j;
    j["Points"] = ListToJson(chart.Points, ChartPointToJson);
    j["Design"] = ChartPointToJson(chart.Design);
    j["Range"] = RangeToJson(chart.Range);
    return j;
}

TNoLoadChart ChartFrom(const TObject& o)
{
    return {ListFrom(o, "Points", ChartPointFrom), ChartPointFrom(o.Object("Design")), RangeFrom(o.Object("Range"))};
}

} // namespace

json MagneticSystemToJson(const TMagneticSystemStage& stage)
{
    json j;
    j["values"] = ValuesToJson(stage.Values);
    j["input"] = CoreInputToJson(stage.Input);
    j["result"] = CoreResultToJson(stage.Result);
    return j;
}

TMagneticSystemStage MagneticSystemFrom(const TObject& o)
{
    return {ValuesFrom(o, "values"), CoreInputFrom(o.Object("input")), CoreResultFrom(o.Object("result"))};
}

json NoLoadToJson(const TNoLoadStage& stage)
{
    json j;
    j["values"] = ValuesToJson(stage.Values);
    j["input"] = NoLoadInputToJson(stage.Input);
    j["result"] = NoLoadResultToJson(stage.Result);
    j["chart"] = ChartToJson(stage.Chart);
    return j;
}

TNoLoadStage NoLoadFrom(const TObject& o)
{
    return {{ValuesFrom(o, "values"), NoLoadInputFrom(o.Object("input")), NoLoadResultFrom(o.Object("result"))},
            ChartFrom(o.Object("chart"))};
}

} // namespace DesignJson
