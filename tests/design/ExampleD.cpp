#include "ExampleD.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Transformer.h"
#include "TransformerHandover.h"

void HandOverStarRating(TDesign& design, double power, double loss, double high, double low)
{
    TTransformerInput input;
    input.PhaseCount = TReal48::Round(3);
    input.LimbCount = TReal48::Round(3);
    input.RatedPower = TReal48::Round(power);
    input.ShortCircuitLoss = TReal48::Round(loss);
    input.ShortCircuitVoltage = TReal48::Round(4.5L);
    input.HighVoltage = TReal48::Round(high);
    input.LowVoltage = TReal48::Round(low);
    input.Connection = wcStar;
    HandOverTransformer(design, input, CalcTransformer(input, [](std::string_view) {}));
}

TDesign ExampleDesign()
{
    TDesign design;
    HandOverStarRating(design, 250, 3700, 10, 0.4);
    design.Rating.NoLoadLoss = 740;
    design.Rating.NoLoadCurrent = 2.3;
    design.Overrides.Replace(TStage::MainDimensions, {{"k", 0.55}, {"a", 1.36}, {"beta", 2.0}, {"dn", 0.165}});
    design.Overrides.Replace(TStage::LvWinding, {{"aw1", 0.00236}, {"bw1", 0.008}, {"nax1", 2}, {"nrad1", 3}});
    // The specific data the example assumes at its inductions.
    design.Overrides.Replace(TStage::NoLoad, {{"pc", 1.30}, {"py", 1.30}, {"qc", 1.70}, {"qy", 1.70}});
    return design;
}

TMainDimensionsInput ExampleMainDimensionsInput()
{
    TMainDimensionsInput in;
    in.RatedPower = 250;
    in.LimbPower = 250.0 / 3;
    in.ActiveScVoltage = 1.48;
    in.ReactiveScVoltage = std::sqrt(4.5 * 4.5 - 1.48 * 1.48);
    in.ShortCircuitLoss = 3700;
    in.TestVoltageLV = 5;
    in.TestVoltageHV = 35;
    in.LimbToLvGap = 0.004;
    in.LvHvGap = 0.009;
    in.LvHvCylinder = 0.003;
    in.WindingToYoke = 0.030;
    in.HvHvGap = 0.010;
    in.LimbInduction = 1.60;
    in.StackingFactor = 0.97;
    in.CircleFillFactor = 0.918;
    in.ChannelCoefficient = 0.55;
    in.RogowskiCoefficient = 0.95;
    in.Beta = 2.0;
    in.DiameterRatio = 1.36;
    in.HvWidthRatio = 0.475;
    in.BasicLossShare = 0.95;
    in.DiameterSeries = {0.150, 0.160, 0.170};
    in.ChosenDiameter = 0.165;
    in.RecommendedBeta = {1.8, 2.4};
    in.RecommendedCurrentDensity = {2.2e6, 3.5e6};
    in.CurrentDensityLimit = 4.5e6;
    return in;
}

TLvWindingInput ExampleLvWindingInput()
{
    TLvWindingInput in;
    in.PhaseVoltage = 400 / std::sqrt(3.0);
    in.PhaseCurrent = 250 / (std::sqrt(3.0) * 0.4);
    in.RatedPower = 250;
    in.LineVoltage = 0.4;
    in.TurnVoltage = 6.76309;
    in.LimbSection = 0.0190402;
    in.LimbInduction = 1.60;
    in.MaxInduction = 1.65;
    in.WindingHeight = 0.295499;
    in.LimbDiameter = 0.165;
    in.LimbToLvGap = 0.004;
    in.MeanCurrentDensity = 3.16116e6;
    in.Layers = 2;
    in.Conductor = {0.00236, 0.008, 0.0008, 2, 3};
    in.Insulation = 0.00045;
    in.LayerChannel = 0.005;
    in.Wires = {{{0.00224, 0.00065}, {0.00236, 0.0008}, {0.0025, 0.0008}}, {0.0075, 0.008, 0.0085}, 4, 4};
    return in;
}

THvWindingInput ExampleHvWindingInput()
{
    THvWindingInput in;
    in.PhaseVoltage = 10000 / std::sqrt(3.0);
    in.PhaseCurrent = 250 / (std::sqrt(3.0) * 10);
    in.VoltageRatio = 10 / 0.4;
    in.RatedPower = 250;
    in.VoltageClass = 10;
    in.LvTurns = 34;
    in.TurnVoltage = in.PhaseVoltage / 25 / 34;
    in.MeanCurrentDensity = 3.16116e6;
    in.LvCurrentDensity = 3.28088e6;
    in.WindingHeight = 0.3042;
    in.LvOuterDiameter = 0.21672;
    in.LvHvGap = 0.009;
    in.HvHvGap = 0.010;
    in.WireDiameter = 0.0025;
    in.ParallelWires = 1;
    in.Diameters = {0.00236, 0.0025, 0.00265};
    in.Interlayer = {{1000, 2, 0.010}, {2000, 3, 0.016}, {3000, 4, 0.016}, {5500, 9, 0.022}};
    in.CoilChannel = 0.005;
    return in;
}

namespace {

constexpr double Pi = 3.14159265358979323846;
const double LvPhaseCurrent = 250 / (std::sqrt(3.0) * 0.4);
const double HvPhaseCurrent = 250 / (std::sqrt(3.0) * 10);
// Six conductors 2.36 × 8.0 mm with r = 0.8 mm; one round wire of 2.5 mm.
const double LvSection = 6 * (2.36e-3 * 8e-3 - (4 - Pi) * 0.8e-3 * 0.8e-3);
const double HvSection = Pi * 2.5e-3 * 2.5e-3 / 4;
constexpr double Height = 0.3042;

} // namespace

TShortCircuitLossesInput ExampleShortCircuitLossesInput()
{
    TShortCircuitLossesInput in;
    in.RatedPower = 250;
    in.RatedLoss = 3700;
    in.WindingHeight = Height;
    in.TankLossFactor = 0.015;
    const double hvMass = 3 * 8900 * Pi * 0.2678 * 894 * HvSection;
    in.Lv = {LvPhaseCurrent / LvSection, 3 * 8900 * Pi * 0.19486 * 34 * LvSection, LvSection, 2.36e-3, 8e-3,
             2 * 17, 2 * 3, 0.095e8, 7.5, 3 * 2 * 0.75 * Pi * (0.173 + 0.21672) * Height};
    in.Hv = {HvPhaseCurrent / HvSection, hvMass * 850 / 894, HvSection, 2.5e-3, 2.5e-3,
             107, 9, 0.044e8, 7.5, 3 * 2 * 0.75 * Pi * (0.23472 + 0.30088) * Height};
    return in;
}

TShortCircuitVoltageInput ExampleShortCircuitVoltageInput()
{
    TShortCircuitVoltageInput in;
    in.RatedPower = 250;
    in.LimbPower = 250.0 / 3;
    in.TurnVoltage = 400 / std::sqrt(3.0) / 34;
    in.RatedVoltage = 4.5;
    in.Loss = CalcShortCircuitLosses(ExampleShortCircuitLossesInput()).Loss;  // 3652.12 W
    in.WindingHeight = Height;
    in.LvRadialSize = 0.02186;
    in.HvRadialSize = 0.03308;
    in.LvHvGap = 0.009;
    in.LvOuterDiameter = 0.21672;
    in.Lv = {LvPhaseCurrent, 34, LvSection, LvPhaseCurrent / LvSection};
    in.Hv = {HvPhaseCurrent, 850, HvSection, HvPhaseCurrent / HvSection};
    return in;
}

const TCheck& CheckNamed(const TChecks& checks, const std::string& key)
{
    for (const TCheck& check : checks)
        if (check.Key == key)
            return check;
    static const TCheck none{"", TCheckLevel::Passed, "нет такой проверки"};
    ADD_FAILURE() << "no check " << key;
    return none;
}

double RelativeError(double actual, double expected)
{
    return std::abs(actual - expected) / std::abs(expected);
}

TMagneticSystemInput ExampleMagneticSystemInput()
{
    TMagneticSystemInput in;
    in.LimbDiameter = 0.165;
    in.TurnVoltage = 400 / std::sqrt(3.0) / 34;
    in.StackingFactor = 0.97;
    in.WindingHeight = Height;
    in.WindingToYoke = 0.030;
    in.LimbPitch = 0.31088;
    in.WidthRatios = {0.960, 0.878, 0.770, 0.638, 0.478, 0.280};
    in.IdealFill = 0.9228;
    in.LimbInductionRange = {1.55, 1.65};
    return in;
}

TNoLoadInput ExampleNoLoadInput()
{
    TNoLoadInput in;
    in.RatedPower = 250;
    in.RatedNoLoadLoss = 740;
    in.RatedNoLoadCurrent = 2.3;
    in.RatedShortCircuitLoss = 3700;
    in.ShortCircuitLoss = CalcShortCircuitLosses(ExampleShortCircuitLossesInput()).Loss;  // 3652.12 W
    const TMagneticSystemResult core = CalcMagneticSystem(ExampleMagneticSystemInput());
    in.Core = {core.LimbMass,    core.YokeMass,    core.CornerMass,
               core.LimbSection, core.YokeSection, core.ObliqueSection};
    in.Specific = {1.30, 1.30, 300, 600, 600, 1.70, 1.70, 3000, 25000, 25000};
    in.Coefficients = TNoLoadCoefficients{};  // the example's, as the record's defaults
    return in;
}

TWindingThermalInput ExampleWindingThermalInput()
{
    const TShortCircuitLossesResult losses = CalcShortCircuitLosses(ExampleShortCircuitLossesInput());
    TWindingThermalInput in;
    in.LvHeatFlux = losses.Lv.HeatFlux;
    in.Lv.Insulation = 0.000225;
    in.Lv.Conductors = 3;
    in.HvHeatFlux = losses.Hv.HeatFlux;
    in.Hv.WireDiameter = 0.0025;
    in.Hv.InsulatedDiameter = 0.0028;
    in.Hv.Insulation = 0.00015;
    in.Hv.InterlayerInsulation = 3 * 0.00012;
    in.Hv.CoilLayers = 6;
    in.Hv.CurrentDensity = HvPhaseCurrent / HvSection;
    return in;
}

TTankThermalInput ExampleTankThermalInput()
{
    const TMagneticSystemResult core = CalcMagneticSystem(ExampleMagneticSystemInput());
    const TWindingThermalResult windings = CalcWindingThermal(ExampleWindingThermalInput());
    TTankThermalInput in;
    in.HvOuterDiameter = 0.30088;
    in.LimbPitch = core.LimbPitch;
    in.LimbLength = core.LimbLength;
    in.YokeHeight = core.YokeWidth;
    in.ShortCircuitLoss = CalcShortCircuitLosses(ExampleShortCircuitLossesInput()).Loss;
    in.NoLoadLoss = CalcNoLoad(ExampleNoLoadInput()).Loss;
    in.LvRiseOverOil = windings.Lv.MeanRise;
    in.HvRiseOverOil = windings.Hv.MeanRise;
    in.Clearances = {0.020, 0.022, 0.020, 0.015, 0.025, 0.010, 0.030};
    in.YokeToCover = 0.30;
    in.Tube = {0.030, Pi * 0.030, 0.050, 0.050, 0.150, 0.050, 0.10, 0.10};
    in.Rows = 2;
    in.FormFactors = {1.344, 1.275, 1.21, 1.16};
    in.Radiator = {2.733, 0.34};
    return in;
}
