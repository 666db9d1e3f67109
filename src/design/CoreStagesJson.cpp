#include "CoreStagesJson.h"

#include "RecordFieldsJson.h"

namespace DesignJson {

namespace {

// ---- Magnetic system

const TFields<TMagneticSystemInput> CoreInputFields{
    {{"LimbDiameter", &TMagneticSystemInput::LimbDiameter},
     {"TurnVoltage", &TMagneticSystemInput::TurnVoltage},
     {"Frequency", &TMagneticSystemInput::Frequency},
     {"StackingFactor", &TMagneticSystemInput::StackingFactor},
     {"WindingHeight", &TMagneticSystemInput::WindingHeight},
     {"WindingToYoke", &TMagneticSystemInput::WindingToYoke},
     {"LimbPitch", &TMagneticSystemInput::LimbPitch},
     {"PlateGrid", &TMagneticSystemInput::PlateGrid},
     {"SteelDensity", &TMagneticSystemInput::SteelDensity},
     {"IdealFill", &TMagneticSystemInput::IdealFill}},
    {{"Limbs", &TMagneticSystemInput::Limbs}}};

const TFields<TCorePack> PackFields{
    {{"Width", &TCorePack::Width}, {"Thickness", &TCorePack::Thickness}, {"HalfHeight", &TCorePack::HalfHeight}}};

const TFields<TMagneticSystemResult> CoreResultFields{
    {{"SteppedArea", &TMagneticSystemResult::SteppedArea},
     {"FillFactor", &TMagneticSystemResult::FillFactor},
     {"LimbSection", &TMagneticSystemResult::LimbSection},
     {"YokeSection", &TMagneticSystemResult::YokeSection},
     {"ObliqueSection", &TMagneticSystemResult::ObliqueSection},
     {"CornerVolume", &TMagneticSystemResult::CornerVolume},
     {"LimbLength", &TMagneticSystemResult::LimbLength},
     {"LimbPitch", &TMagneticSystemResult::LimbPitch},
     {"YokeWidth", &TMagneticSystemResult::YokeWidth},
     {"CornerMass", &TMagneticSystemResult::CornerMass},
     {"YokeStraightMass", &TMagneticSystemResult::YokeStraightMass},
     {"YokeMass", &TMagneticSystemResult::YokeMass},
     {"LimbWindowMass", &TMagneticSystemResult::LimbWindowMass},
     {"LimbJointMass", &TMagneticSystemResult::LimbJointMass},
     {"LimbMass", &TMagneticSystemResult::LimbMass},
     {"SteelMass", &TMagneticSystemResult::SteelMass},
     {"LimbInduction", &TMagneticSystemResult::LimbInduction},
     {"YokeInduction", &TMagneticSystemResult::YokeInduction},
     {"ObliqueInduction", &TMagneticSystemResult::ObliqueInduction}}};

json PackToJson(const TCorePack& pack) { return RecordToJson(pack, PackFields); }
TCorePack PackFrom(const TObject& o) { return RecordFrom(o, PackFields); }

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

const TFields<TNoLoadInput> NoLoadInputFields{
    {{"RatedPower", &TNoLoadInput::RatedPower},
     {"RatedNoLoadLoss", &TNoLoadInput::RatedNoLoadLoss},
     {"RatedNoLoadCurrent", &TNoLoadInput::RatedNoLoadCurrent},
     {"RatedShortCircuitLoss", &TNoLoadInput::RatedShortCircuitLoss},
     {"ShortCircuitLoss", &TNoLoadInput::ShortCircuitLoss},
     {"PowerFactor", &TNoLoadInput::PowerFactor},
     {"LossTolerance", &TNoLoadInput::LossTolerance},
     {"LossLimit", &TNoLoadInput::LossLimit},
     {"CurrentTolerance", &TNoLoadInput::CurrentTolerance},
     {"CurrentLimit", &TNoLoadInput::CurrentLimit},
     {"TotalTolerance", &TNoLoadInput::TotalTolerance},
     {"TotalLimit", &TNoLoadInput::TotalLimit}}};

const TFields<TCoreMasses> CoreMassesFields{
    {{"LimbMass", &TCoreMasses::LimbMass},
     {"YokeMass", &TCoreMasses::YokeMass},
     {"CornerMass", &TCoreMasses::CornerMass},
     {"LimbSection", &TCoreMasses::LimbSection},
     {"YokeSection", &TCoreMasses::YokeSection},
     {"ObliqueSection", &TCoreMasses::ObliqueSection}}};

const TFields<TNoLoadSpecific> SpecificFields{
    {{"LimbLoss", &TNoLoadSpecific::LimbLoss},
     {"YokeLoss", &TNoLoadSpecific::YokeLoss},
     {"ObliqueJointLoss", &TNoLoadSpecific::ObliqueJointLoss},
     {"LimbJointLoss", &TNoLoadSpecific::LimbJointLoss},
     {"YokeJointLoss", &TNoLoadSpecific::YokeJointLoss},
     {"LimbPower", &TNoLoadSpecific::LimbPower},
     {"YokePower", &TNoLoadSpecific::YokePower},
     {"ObliqueJointPower", &TNoLoadSpecific::ObliqueJointPower},
     {"LimbJointPower", &TNoLoadSpecific::LimbJointPower},
     {"YokeJointPower", &TNoLoadSpecific::YokeJointPower}}};

const TFields<TNoLoadCoefficients> CoefficientFields{
    {{"Cutting", &TNoLoadCoefficients::Cutting},
     {"Burrs", &TNoLoadCoefficients::Burrs},
     {"YokeShape", &TNoLoadCoefficients::YokeShape},
     {"Pressing", &TNoLoadCoefficients::Pressing},
     {"Restacking", &TNoLoadCoefficients::Restacking},
     {"Corners", &TNoLoadCoefficients::Corners},
     {"CuttingQ", &TNoLoadCoefficients::CuttingQ},
     {"BurrsQ", &TNoLoadCoefficients::BurrsQ},
     {"YokeShapeQ", &TNoLoadCoefficients::YokeShapeQ},
     {"PressingQ", &TNoLoadCoefficients::PressingQ},
     {"RestackingQ", &TNoLoadCoefficients::RestackingQ},
     {"CornersQ", &TNoLoadCoefficients::CornersQ},
     {"PlateWidthQ", &TNoLoadCoefficients::PlateWidthQ},
     {"ObliqueJoints", &TNoLoadCoefficients::ObliqueJoints},
     {"StraightLimbJoints", &TNoLoadCoefficients::StraightLimbJoints},
     {"StraightYokeJoints", &TNoLoadCoefficients::StraightYokeJoints}}};

const TFields<TNoLoadResult> NoLoadResultFields{
    {{"Loss", &TNoLoadResult::Loss},
     {"LossDeviation", &TNoLoadResult::LossDeviation},
     {"MagnetisingPower", &TNoLoadResult::MagnetisingPower},
     {"Current", &TNoLoadResult::Current},
     {"ActiveCurrent", &TNoLoadResult::ActiveCurrent},
     {"ReactiveCurrent", &TNoLoadResult::ReactiveCurrent},
     {"CurrentDeviation", &TNoLoadResult::CurrentDeviation},
     {"Efficiency", &TNoLoadResult::Efficiency},
     {"TotalLoss", &TNoLoadResult::TotalLoss},
     {"TotalDeviation", &TNoLoadResult::TotalDeviation}}};

const TFields<TNoLoadChartPoint> ChartPointFields{
    {{"LimbInduction", &TNoLoadChartPoint::LimbInduction},
     {"Loss", &TNoLoadChartPoint::Loss},
     {"Current", &TNoLoadChartPoint::Current}}};

json ChartPointToJson(const TNoLoadChartPoint& p) { return RecordToJson(p, ChartPointFields); }
TNoLoadChartPoint ChartPointFrom(const TObject& o) { return RecordFrom(o, ChartPointFields); }

json NoLoadInputToJson(const TNoLoadInput& in)
{
    json j = RecordToJson(in, NoLoadInputFields);
    j["Core"] = RecordToJson(in.Core, CoreMassesFields);
    j["Specific"] = RecordToJson(in.Specific, SpecificFields);
    j["Coefficients"] = RecordToJson(in.Coefficients, CoefficientFields);
    return j;
}

TNoLoadInput NoLoadInputFrom(const TObject& o)
{
    TNoLoadInput in = RecordFrom(o, NoLoadInputFields);
    in.Core = RecordFrom(o.Object("Core"), CoreMassesFields);
    in.Specific = RecordFrom(o.Object("Specific"), SpecificFields);
    in.Coefficients = RecordFrom(o.Object("Coefficients"), CoefficientFields);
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
    return {ValuesFrom(o, "values"), NoLoadInputFrom(o.Object("input")), NoLoadResultFrom(o.Object("result")),
            ChartFrom(o.Object("chart"))};
}

} // namespace DesignJson
