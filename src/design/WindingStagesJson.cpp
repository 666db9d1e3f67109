#include "WindingStagesJson.h"

#include <cmath>

#include "RecordFieldsJson.h"
#include "fields/WindingFields.h"
#include "windings/RoundWireJson.h"
#include "windings/WindingTypesJson.h"

namespace DesignJson {

namespace {

// ---- The LV winding

// One flat object: the conductor's sizes beside its deviations. The sum of the two deviations
// is not kept, as it is theirs; older files nest the conductor and keep the sum, and are read
// as well.
json RectangularCandidateToJson(const TRectangularCandidate& c)
{
    json j;
    Write(j, c.Conductor, RectangularConductorFields);
    Write(j, c, RectangularCandidateFields);
    return j;
}

TRectangularCandidate RectangularCandidateFrom(const TObject& o)
{
    TRectangularCandidate c;
    Read(o.Find("Conductor") ? o.Object("Conductor") : o, c.Conductor, RectangularConductorFields);
    Read(o, c, RectangularCandidateFields);
    c.Deviation = std::abs(c.SectionDeviation) + std::abs(c.HeightDeviation);
    return c;
}

json LvInputToJson(const TLvWindingInput& in)
{
    json j;
    Write(j, in, LvInputFields);
    j["Metal"] = NameOf(MetalNames, in.Metal);
    j["MaxInduction"] = BoundToJson(in.MaxInduction);
    Write(j["Conductor"], in.Conductor, RectangularConductorFields);
    j["ConductorRatio"] = RangeToJson(in.ConductorRatio);
    WriteLvTypeInput(j, in);
    return j;
}

TLvWindingInput LvInputFrom(const TObject& o)
{
    TLvWindingInput in;
    Read(o, in, LvInputFields);
    in.Metal = o.Enum("Metal", MetalNames);
    in.MaxInduction = BoundFrom(o, "MaxInduction");
    Read(o.Object("Conductor"), in.Conductor, RectangularConductorFields);
    in.ConductorRatio = RangeFrom(o.Object("ConductorRatio"));
    ReadLvTypeInput(o, in);
    return in;
}

json LvResultToJson(const TLvWindingResult& r)
{
    json j;
    Write(j, r, LvResultFields);
    j["Conductor"] = RectangularCandidateToJson(r.Conductor);
    WriteLvTypeResult(j, r);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TLvWindingResult LvResultFrom(const TObject& o, const TLvWindingInput& in)
{
    TLvWindingResult r;
    Read(o, r, LvResultFields);
    r.Conductor = RectangularCandidateFrom(o.Object("Conductor"));
    ReadLvTypeResult(o, in, r);
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

// ---- The HV winding

json TapToJson(const TTapTurns& tap)
{
    return {{"Percent", tap.Percent}, {"Turns", tap.Turns}};
}

TTapTurns TapFrom(const TObject& o)
{
    return {o.Number("Percent"), o.Count("Turns")};
}

json HvInputToJson(const THvWindingInput& in)
{
    json j;
    Write(j, in, HvInputFields);
    j["Metal"] = NameOf(MetalNames, in.Metal);
    j["TapRounding"] = NameOf(TapRoundingNames, in.TapRounding);
    WriteHvTypeInput(j, in);
    return j;
}

THvWindingInput HvInputFrom(const TObject& o)
{
    THvWindingInput in;
    Read(o, in, HvInputFields);
    in.Metal = o.Enum("Metal", MetalNames);
    in.TapRounding = o.Enum("TapRounding", TapRoundingNames);
    ReadHvTypeInput(o, in);
    return in;
}

json HvResultToJson(const THvWindingResult& r)
{
    json j;
    Write(j, r, HvResultFields);
    j["Taps"] = ListToJson(r.Taps, TapToJson);
    j["Conductor"] = RoundCandidateToJson(r.Conductor);
    WriteHvTypeResult(j, r);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

THvWindingResult HvResultFrom(const TObject& o, const THvWindingInput& in)
{
    THvWindingResult r;
    Read(o, r, HvResultFields);
    r.Taps = ListFrom(o, "Taps", TapFrom);
    const TObject conductor = o.Object("Conductor");
    r.Conductor = in.Kind == TWindingKind::Disc ? UnusedRoundCandidateFrom(conductor) : RoundCandidateFrom(conductor);
    ReadHvTypeResult(o, in, r);
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

} // namespace

json LvWindingToJson(const TLvWindingStage& stage)
{
    return {{"values", ValuesToJson(stage.Values)},
            {"input", LvInputToJson(stage.Input)},
            {"result", LvResultToJson(stage.Result)},
            {"candidates", ListToJson(stage.Candidates, RectangularCandidateToJson)}};
}

TLvWindingStage LvWindingFrom(const TObject& o)
{
    TLvWindingInput in = LvInputFrom(o.Object("input"));
    TLvWindingResult r = LvResultFrom(o.Object("result"), in);
    return {{ValuesFrom(o, "values"), std::move(in), std::move(r)}, ListFrom(o, "candidates", RectangularCandidateFrom)};
}

json HvWindingToJson(const THvWindingStage& stage)
{
    return {{"values", ValuesToJson(stage.Values)},
            {"input", HvInputToJson(stage.Input)},
            {"result", HvResultToJson(stage.Result)},
            {"candidates", ListToJson(stage.Candidates, RoundCandidateToJson)}};
}

THvWindingStage HvWindingFrom(const TObject& o)
{
    THvWindingInput in = HvInputFrom(o.Object("input"));
    THvWindingResult r = HvResultFrom(o.Object("result"), in);
    return {{ValuesFrom(o, "values"), std::move(in), std::move(r)}, ListFrom(o, "candidates", RoundCandidateFrom)};
}

} // namespace DesignJson
