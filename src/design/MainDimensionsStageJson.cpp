#include "MainDimensionsStageJson.h"

#include "EnumNames.h"
#include "RecordFieldsJson.h"

namespace DesignJson {

namespace {

const TFields<TMainDimensionsInput> InputFields{
    {{"RatedPower", &TMainDimensionsInput::RatedPower},
     {"LimbCount", &TMainDimensionsInput::LimbCount},
     {"LimbPower", &TMainDimensionsInput::LimbPower},
     {"ActiveScVoltage", &TMainDimensionsInput::ActiveScVoltage},
     {"ReactiveScVoltage", &TMainDimensionsInput::ReactiveScVoltage},
     {"ShortCircuitLoss", &TMainDimensionsInput::ShortCircuitLoss},
     {"Frequency", &TMainDimensionsInput::Frequency},
     {"TestVoltageLV", &TMainDimensionsInput::TestVoltageLV},
     {"TestVoltageHV", &TMainDimensionsInput::TestVoltageHV},
     {"LimbToLvGap", &TMainDimensionsInput::LimbToLvGap},
     {"LvHvGap", &TMainDimensionsInput::LvHvGap},
     {"LvHvCylinder", &TMainDimensionsInput::LvHvCylinder},
     {"WindingToYoke", &TMainDimensionsInput::WindingToYoke},
     {"HvHvGap", &TMainDimensionsInput::HvHvGap},
     {"LimbInduction", &TMainDimensionsInput::LimbInduction},
     {"StackingFactor", &TMainDimensionsInput::StackingFactor},
     {"CircleFillFactor", &TMainDimensionsInput::CircleFillFactor},
     {"ChannelCoefficient", &TMainDimensionsInput::ChannelCoefficient},
     {"RogowskiCoefficient", &TMainDimensionsInput::RogowskiCoefficient},
     {"Beta", &TMainDimensionsInput::Beta},
     {"DiameterRatio", &TMainDimensionsInput::DiameterRatio},
     {"HvWidthRatio", &TMainDimensionsInput::HvWidthRatio},
     {"BasicLossShare", &TMainDimensionsInput::BasicLossShare},
     {"CurrentDensityLimit", &TMainDimensionsInput::CurrentDensityLimit}}};

const TFields<TDiameterCandidate> CandidateFields{
    {{"Diameter", &TDiameterCandidate::Diameter}, {"Beta", &TDiameterCandidate::Beta}}};

const TFields<TMainDimensionsResult> ResultFields{
    {{"CoreFactor", &TMainDimensionsResult::CoreFactor},
     {"ReducedChannelWidth", &TMainDimensionsResult::ReducedChannelWidth},
     {"ReducedGap", &TMainDimensionsResult::ReducedGap},
     {"DiameterConstant", &TMainDimensionsResult::DiameterConstant},
     {"BetaRoot", &TMainDimensionsResult::BetaRoot},
     {"Diameter", &TMainDimensionsResult::Diameter},
     {"NormalisedDiameter", &TMainDimensionsResult::NormalisedDiameter},
     {"NormalisedBeta", &TMainDimensionsResult::NormalisedBeta},
     {"ChannelDiameter", &TMainDimensionsResult::ChannelDiameter},
     {"WindingHeight", &TMainDimensionsResult::WindingHeight},
     {"LimbSection", &TMainDimensionsResult::LimbSection},
     {"TurnVoltage", &TMainDimensionsResult::TurnVoltage},
     {"MeanCurrentDensity", &TMainDimensionsResult::MeanCurrentDensity},
     {"LimbPitch", &TMainDimensionsResult::LimbPitch}}};

const TFields<TBetaSweepPoint> SweepPointFields{
    {{"Beta", &TBetaSweepPoint::Beta},
     {"Diameter", &TBetaSweepPoint::Diameter},
     {"LimbMass", &TBetaSweepPoint::LimbMass},
     {"CornerMass", &TBetaSweepPoint::CornerMass},
     {"YokeMass", &TBetaSweepPoint::YokeMass},
     {"SteelMass", &TBetaSweepPoint::SteelMass},
     {"MetalMass", &TBetaSweepPoint::MetalMass},
     {"RelativeCost", &TBetaSweepPoint::RelativeCost},
     {"NoLoadLoss", &TBetaSweepPoint::NoLoadLoss},
     {"MagnetisingPower", &TBetaSweepPoint::MagnetisingPower},
     {"NoLoadCurrent", &TBetaSweepPoint::NoLoadCurrent},
     {"MeanCurrentDensity", &TBetaSweepPoint::MeanCurrentDensity}}};

json InputToJson(const TMainDimensionsInput& in)
{
    json j = RecordToJson(in, InputFields);
    j["Metal"] = NameOf(MetalNames, in.Metal);
    j["ChosenDiameter"] = in.ChosenDiameter;
    j["RecommendedBeta"] = RangeToJson(in.RecommendedBeta);
    j["RecommendedCurrentDensity"] = RangeToJson(in.RecommendedCurrentDensity);
    return j;
}

TMainDimensionsInput InputFrom(const TObject& o)
{
    TMainDimensionsInput in = RecordFrom(o, InputFields);
    in.Metal = o.Enum("Metal", MetalNames);
    in.ChosenDiameter = o.Number("ChosenDiameter", TNumber::NonNegative);  // 0: the nearest of the series
    in.RecommendedBeta = RangeFrom(o.Object("RecommendedBeta"));
    in.RecommendedCurrentDensity = RangeFrom(o.Object("RecommendedCurrentDensity"));
    return in;
}

json CandidateToJson(const TDiameterCandidate& c)
{
    return RecordToJson(c, CandidateFields);
}

TDiameterCandidate CandidateFrom(const TObject& o)
{
    return RecordFrom(o, CandidateFields);
}

json ResultToJson(const TMainDimensionsResult& r)
{
    json j = RecordToJson(r, ResultFields);
    j["Candidates"] = ListToJson(r.Candidates, CandidateToJson);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TMainDimensionsResult ResultFrom(const TObject& o)
{
    TMainDimensionsResult r = RecordFrom(o, ResultFields);
    r.Candidates = ListFrom(o, "Candidates", CandidateFrom);
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

json SweepPointToJson(const TBetaSweepPoint& p)
{
    return RecordToJson(p, SweepPointFields);
}

TBetaSweepPoint SweepPointFrom(const TObject& o)
{
    return RecordFrom(o, SweepPointFields);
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
