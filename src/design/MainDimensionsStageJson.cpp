#include "MainDimensionsStageJson.h"

#include "EnumNames.h"
#include "RecordFieldsJson.h"
#include "fields/MainDimensionsFields.h"

namespace DesignJson {

namespace {

json InputToJson(const TMainDimensionsInput& in)
{
    json j = RecordToJson(in, MainDimensionsInputFields);
    j["Metal"] = NameOf(MetalNames, in.Metal);
    j["ChosenDiameter"] = in.ChosenDiameter;
    j["RecommendedBeta"] = RangeToJson(in.RecommendedBeta);
    j["RecommendedCurrentDensity"] = RangeToJson(in.RecommendedCurrentDensity);
    return j;
}

TMainDimensionsInput InputFrom(const TObject& o)
{
    TMainDimensionsInput in = RecordFrom(o, MainDimensionsInputFields);
    in.Metal = o.Enum("Metal", MetalNames);
    in.ChosenDiameter = o.Number("ChosenDiameter", TNumber::NonNegative);  // 0: the nearest of the series
    in.RecommendedBeta = RangeFrom(o.Object("RecommendedBeta"));
    in.RecommendedCurrentDensity = RangeFrom(o.Object("RecommendedCurrentDensity"));
    return in;
}

json CandidateToJson(const TDiameterCandidate& c)
{
    return RecordToJson(c, DiameterCandidateFields);
}

TDiameterCandidate CandidateFrom(const TObject& o)
{
    return RecordFrom(o, DiameterCandidateFields);
}

json ResultToJson(const TMainDimensionsResult& r)
{
    json j = RecordToJson(r, MainDimensionsResultFields);
    j["Candidates"] = ListToJson(r.Candidates, CandidateToJson);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TMainDimensionsResult ResultFrom(const TObject& o)
{
    TMainDimensionsResult r = RecordFrom(o, MainDimensionsResultFields);
    r.Candidates = ListFrom(o, "Candidates", CandidateFrom);
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

json SweepPointToJson(const TBetaSweepPoint& p)
{
    return RecordToJson(p, BetaSweepPointFields);
}

TBetaSweepPoint SweepPointFrom(const TObject& o)
{
    return RecordFrom(o, BetaSweepPointFields);
}

} // namespace

json MainDimensionsToJson(const TMainDimensionsStage& stage)
{
    return {{"values", ValuesToJson(stage.Values)},
            {"input", InputToJson(stage.Input)},
            {"result", ResultToJson(stage.Result)},
            {"sweep", ListToJson(stage.Sweep, SweepPointToJson)}};
}

TMainDimensionsStage MainDimensionsFrom(const TObject& o)
{
    TMainDimensionsStage stage;
    stage.Values = ValuesFrom(o, "values");
    stage.Input = InputFrom(o.Object("input"));
    stage.Result = ResultFrom(o.Object("result"));
    stage.Sweep = ListFrom(o, "sweep", SweepPointFrom);
    return stage;
}

} // namespace DesignJson
