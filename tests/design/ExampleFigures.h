#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Design.h"

// Example D's figures as the worked example prints them, each with where a computed design keeps
// it: the one list of them that the design, window, report and command-line tests compare with.
struct TExampleFigure {
    TStage Stage;
    const char* Name;              // "Pк 3652.12 W": its symbol first, as the method writes it
    double (*Of)(const TDesign&);  // in the design's (the file's) unit
    double Value;                  // in the same unit
    bool Exact = false;            // a count, or a size from a table: exactly; else to 1e-5
};

#define EXAMPLE_OF(expression) [](const TDesign& d) { return double(expression); }
inline const TExampleFigure ExampleFigures[] = {
    {TStage::ElectricalQuantities, "Uф1 230.940 V", EXAMPLE_OF(d.Electrical->PhaseVoltageLV), 230.940},
    {TStage::ElectricalQuantities, "Iф1 360.844 A", EXAMPLE_OF(d.Electrical->PhaseCurrentLV), 360.844},
    {TStage::ElectricalQuantities, "Uф2 5773.50 V", EXAMPLE_OF(d.Electrical->PhaseVoltageHV), 5773.50},
    {TStage::ElectricalQuantities, "Iф2 14.4338 A", EXAMPLE_OF(d.Electrical->PhaseCurrentHV), 14.4338},
    {TStage::ElectricalQuantities, "up 4.24966 %", EXAMPLE_OF(d.Electrical->ReactiveScVoltage), 4.24966},
    {TStage::MainDimensions, "kc 0.89046", EXAMPLE_OF(d.MainDimensions->Result.CoreFactor), 0.89046},
    {TStage::MainDimensions, "(a1 + a2)/3 0.0166176 m", EXAMPLE_OF(d.MainDimensions->Result.ReducedChannelWidth), 0.0166176},
    {TStage::MainDimensions, "ap 0.0256176 m", EXAMPLE_OF(d.MainDimensions->Result.ReducedGap), 0.0256176},
    {TStage::MainDimensions, "A 0.132764 m", EXAMPLE_OF(d.MainDimensions->Result.DiameterConstant), 0.132764},
    {TStage::MainDimensions, "d 0.157884 m", EXAMPLE_OF(d.MainDimensions->Result.Diameter), 0.157884},
    {TStage::MainDimensions, "dн 0.165 m", EXAMPLE_OF(d.MainDimensions->Result.NormalisedDiameter), 0.165},
    {TStage::MainDimensions, "βн 2.3857", EXAMPLE_OF(d.MainDimensions->Result.NormalisedBeta), 2.3857},
    {TStage::MainDimensions, "d12 0.2244 m", EXAMPLE_OF(d.MainDimensions->Result.ChannelDiameter), 0.2244},
    {TStage::MainDimensions, "l 0.295499 m", EXAMPLE_OF(d.MainDimensions->Result.WindingHeight), 0.295499},
    {TStage::MainDimensions, "Пс 0.0190402 m²", EXAMPLE_OF(d.MainDimensions->Result.LimbSection), 0.0190402},
    {TStage::MainDimensions, "uв 6.76309 V", EXAMPLE_OF(d.MainDimensions->Result.TurnVoltage), 6.76309},
    {TStage::MainDimensions, "Jср 3.16116e6 A/m²", EXAMPLE_OF(d.MainDimensions->Result.MeanCurrentDensity), 3.16116e6},
    {TStage::LvWinding, "w1 34", EXAMPLE_OF(d.LvWinding->Result.Turns), 34.0, true},
    {TStage::LvWinding, "wсл1 17", EXAMPLE_OF(d.LvWinding->Result.TurnsPerLayer), 17.0, true},
    {TStage::LvWinding, "a 2.36 mm", EXAMPLE_OF(d.LvWinding->Result.Conductor.Conductor.Thickness), 0.00236, true},
    {TStage::LvWinding, "b 8.0 mm", EXAMPLE_OF(d.LvWinding->Result.Conductor.Conductor.Width), 0.008, true},
    {TStage::LvWinding, "nв1 6", EXAMPLE_OF(d.LvWinding->Result.ParallelCount), 6.0, true},
    {TStage::LvWinding, "uв 6.79236 V", EXAMPLE_OF(d.LvWinding->Result.TurnVoltage), 6.79236},
    {TStage::LvWinding, "J1 3.28088e6 A/m²", EXAMPLE_OF(d.LvWinding->Result.CurrentDensity), 3.28088e6},
    {TStage::LvWinding, "l1 0.3042 m", EXAMPLE_OF(d.LvWinding->Result.Height), 0.3042},
    {TStage::LvWinding, "D1″ 0.21672 m", EXAMPLE_OF(d.LvWinding->Result.OuterDiameter), 0.21672},
    {TStage::LvWinding, "Go1 61.1211 kg", EXAMPLE_OF(d.LvWinding->Result.MetalMass), 61.1211},
    {TStage::LvWinding, "Bс 1.60692 T", EXAMPLE_OF(d.LvWinding->Result.LimbInduction), 1.60692},
    {TStage::LvWinding, "a1 21.86 mm", EXAMPLE_OF(d.LvWinding->Result.RadialSize), 0.02186},
    {TStage::HvWinding, "w2н 850", EXAMPLE_OF(d.HvWinding->Result.NominalTurns), 850.0, true},
    {TStage::HvWinding, "w2 894", EXAMPLE_OF(d.HvWinding->Result.Turns), 894.0, true},
    {TStage::HvWinding, "tap +2.5 %: 872", EXAMPLE_OF(d.HvWinding->Result.Taps.at(1).Turns), 872.0, true},
    {TStage::HvWinding, "tap 0: 850", EXAMPLE_OF(d.HvWinding->Result.Taps.at(2).Turns), 850.0, true},
    {TStage::HvWinding, "tap −2.5 %: 828", EXAMPLE_OF(d.HvWinding->Result.Taps.at(3).Turns), 828.0, true},
    {TStage::HvWinding, "tap −5 %: 806", EXAMPLE_OF(d.HvWinding->Result.Taps.at(4).Turns), 806.0, true},
    {TStage::HvWinding, "d 2.5 mm", EXAMPLE_OF(d.HvWinding->Result.Conductor.Diameter), 0.0025, true},
    {TStage::HvWinding, "nсл2 9", EXAMPLE_OF(d.HvWinding->Result.Layers), 9.0, true},
    {TStage::HvWinding, "J2 2.94042e6 A/m²", EXAMPLE_OF(d.HvWinding->Result.CurrentDensity), 2.94042e6},
    {TStage::HvWinding, "Uмсл 1453.56 V", EXAMPLE_OF(d.HvWinding->Result.InterlayerVoltage), 1453.56},
    {TStage::HvWinding, "D2″ 0.30088 m", EXAMPLE_OF(d.HvWinding->Result.OuterDiameter), 0.30088},
    {TStage::HvWinding, "C 0.31088 m", EXAMPLE_OF(d.HvWinding->Result.LimbPitch), 0.31088},
    {TStage::HvWinding, "Go2 98.5778 kg", EXAMPLE_OF(d.HvWinding->Result.MetalMass), 98.5778},
    {TStage::HvWinding, "a2 33.08 mm", EXAMPLE_OF(d.HvWinding->Result.RadialSize), 0.03308},
    {TStage::HvWinding, "D2′ 0.23472 m", EXAMPLE_OF(d.HvWinding->Result.InnerDiameter), 0.23472},
    {TStage::HvWinding, "Go2н 93.7261 kg", EXAMPLE_OF(d.HvWinding->Result.NominalMetalMass), 93.7261},
    {TStage::ShortCircuitLosses, "Pосн1 1579.01 W", EXAMPLE_OF(d.ShortCircuitLosses->Result.Lv.BasicLoss), 1579.00819},
    {TStage::ShortCircuitLosses, "Pосн2 1944.87 W", EXAMPLE_OF(d.ShortCircuitLosses->Result.Hv.BasicLoss), 1944.87072},
    {TStage::ShortCircuitLosses, "kд1 1.00765", EXAMPLE_OF(d.ShortCircuitLosses->Result.Lv.EddyFactor), 1.00765492},
    {TStage::ShortCircuitLosses, "Pотв1 57.6942 W", EXAMPLE_OF(d.ShortCircuitLosses->Result.Lv.LeadLoss), 57.6941944},
    {TStage::ShortCircuitLosses, "Pб 37.5 W", EXAMPLE_OF(d.ShortCircuitLosses->Result.TankLoss), 37.5},
    {TStage::ShortCircuitLosses, "Pк 3652.12 W", EXAMPLE_OF(d.ShortCircuitLosses->Result.Loss), 3652.12435},
    {TStage::ShortCircuitLosses, "q2 852.565 W/m²", EXAMPLE_OF(d.ShortCircuitLosses->Result.Hv.HeatFlux), 852.565},
    {TStage::ShortCircuitLosses, "q1 949.340 W/m²", EXAMPLE_OF(d.ShortCircuitLosses->Result.Lv.HeatFlux), 949.340312},
    {TStage::ShortCircuitVoltage, "ua 1.46085 %", EXAMPLE_OF(d.ShortCircuitVoltage->Result.ActiveVoltage), 1.46084974},
    {TStage::ShortCircuitVoltage, "kр 0.933094", EXAMPLE_OF(d.ShortCircuitVoltage->Result.RogowskiCoefficient), 0.933094255},
    {TStage::ShortCircuitVoltage, "up 4.23873 %", EXAMPLE_OF(d.ShortCircuitVoltage->Result.ReactiveVoltage), 4.23873124},
    {TStage::ShortCircuitVoltage, "uк 4.48341 %", EXAMPLE_OF(d.ShortCircuitVoltage->Result.Voltage), 4.48340546},
    {TStage::ShortCircuitVoltage, "iк.max2 609.481 A", EXAMPLE_OF(d.ShortCircuitVoltage->Result.Hv.PeakCurrent), 609.480713},
    {TStage::ShortCircuitVoltage, "Fр 366609 N", EXAMPLE_OF(d.ShortCircuitVoltage->Result.RadialForce), 366609.445},
    {TStage::ShortCircuitVoltage, "σ1 15.6033 MPa", EXAMPLE_OF(d.ShortCircuitVoltage->Result.Lv.Stress), 15603300.6},
    {TStage::ShortCircuitVoltage, "θк1 254.616 °C", EXAMPLE_OF(d.ShortCircuitVoltage->Result.Lv.Temperature), 254.61647},
    {TStage::MagneticSystem, "6 packs", EXAMPLE_OF(d.MagneticSystem->Result.Packs.size()), 6.0, true},
    {TStage::MagneticSystem, "a1 160 mm", EXAMPLE_OF(d.MagneticSystem->Result.Packs.at(0).Width), 0.16},
    {TStage::MagneticSystem, "b1 40.31 mm", EXAMPLE_OF(d.MagneticSystem->Result.Packs.at(0).Thickness), 0.0403113},
    {TStage::MagneticSystem, "a6 45 mm", EXAMPLE_OF(d.MagneticSystem->Result.Packs.at(5).Width), 0.045},
    {TStage::MagneticSystem, "Пф 197.099 cm²", EXAMPLE_OF(d.MagneticSystem->Result.SteppedArea), 0.0197099},
    {TStage::MagneticSystem, "kкр 0.921776", EXAMPLE_OF(d.MagneticSystem->Result.FillFactor), 0.921776},
    {TStage::MagneticSystem, "Vу 2646.53 cm³", EXAMPLE_OF(d.MagneticSystem->Result.CornerVolume), 0.00264653},
    {TStage::MagneticSystem, "Gя 221.151 kg", EXAMPLE_OF(d.MagneticSystem->Result.YokeMass), 221.151},
    {TStage::MagneticSystem, "Gс 171.088 kg", EXAMPLE_OF(d.MagneticSystem->Result.LimbMass), 171.088},
    {TStage::MagneticSystem, "Gст 392.239 kg", EXAMPLE_OF(d.MagneticSystem->Result.SteelMass), 392.239},
    {TStage::MagneticSystem, "Bс 1.60034 T", EXAMPLE_OF(d.MagneticSystem->Result.LimbInduction), 1.60034},
    {TStage::MagneticSystem, "Bкос 1.13161 T", EXAMPLE_OF(d.MagneticSystem->Result.ObliqueInduction), 1.13161},
    {TStage::MagneticSystem, "lс 0.3642 m", EXAMPLE_OF(d.MagneticSystem->Result.LimbLength), 0.3642},
    {TStage::MagneticSystem, "Пс 191.186 cm²", EXAMPLE_OF(d.MagneticSystem->Result.LimbSection), 0.0191186},
    {TStage::MagneticSystem, "Gу 19.6386 kg", EXAMPLE_OF(d.MagneticSystem->Result.CornerMass), 19.6386},
    {TStage::MagneticSystem, "Gя′ 181.873 kg", EXAMPLE_OF(d.MagneticSystem->Result.YokeStraightMass), 181.873},
    {TStage::MagneticSystem, "Gс″ 11.2876 kg", EXAMPLE_OF(d.MagneticSystem->Result.LimbJointMass), 11.2876},
    {TStage::NoLoad, "Pх 742.324 W", EXAMPLE_OF(d.NoLoad->Result.Loss), 742.324},
    {TStage::NoLoad, "Qх 3461.47 VA", EXAMPLE_OF(d.NoLoad->Result.MagnetisingPower), 3461.47},
    {TStage::NoLoad, "i0 1.38459 %", EXAMPLE_OF(d.NoLoad->Result.Current), 1.38459},
    {TStage::NoLoad, "i0р 1.35238 %", EXAMPLE_OF(d.NoLoad->Result.ReactiveCurrent), 1.35238},
    {TStage::NoLoad, "Pх + Pк 4394.45 W", EXAMPLE_OF(d.NoLoad->Result.TotalLoss), 4394.44835},
    {TStage::NoLoad, "i0а 0.29693 %", EXAMPLE_OF(d.NoLoad->Result.ActiveCurrent), 0.29693},
    {TStage::NoLoad, "η 97.8500 %", EXAMPLE_OF(d.NoLoad->Result.Efficiency), 0.978500158},
    {TStage::WindingThermal, "θ0,1 2.09413 °C", EXAMPLE_OF(d.WindingThermal->Result.Lv.InternalDrop), 2.09413},
    {TStage::WindingThermal, "θо.м.ср1 19.5242 °C", EXAMPLE_OF(d.WindingThermal->Result.Lv.MeanRise), 19.5242},
    {TStage::WindingThermal, "θо.м.ср2 19.977 °C", EXAMPLE_OF(d.WindingThermal->Result.Hv.MeanRise), 19.977},
    {TStage::WindingThermal, "λср 0.813939", EXAMPLE_OF(d.WindingThermal->Result.Hv.MeanConductivity), 0.813939},
    {TStage::WindingThermal, "θ0,2 5.45383 °C", EXAMPLE_OF(d.WindingThermal->Result.Hv.InternalDrop), 5.45383},
    {TStage::WindingThermal, "θо.м2 16.3411 °C", EXAMPLE_OF(d.WindingThermal->Result.Hv.SurfaceDrop), 16.3411},
    {TStage::WindingThermal, "kN 1.66667", EXAMPLE_OF(d.WindingThermal->Result.Lv.ConductorFactor), 5.0 / 3},
    {TStage::WindingThermal, "θо.м1 17.4300 °C", EXAMPLE_OF(d.WindingThermal->Result.Lv.SurfaceDrop), 17.4300},
    {TStage::WindingThermal, "p 102650 W/m³", EXAMPLE_OF(d.WindingThermal->Result.Hv.LossDensity), 102650.0},
    {TStage::WindingThermal, "λ′ 1.58667", EXAMPLE_OF(d.WindingThermal->Result.Hv.LayerConductivity), 1.58667},
    {TStage::WindingThermal, "a′ 18.6 mm", EXAMPLE_OF(d.WindingThermal->Result.Hv.CoilThickness), 0.0186},
    {TStage::WindingThermal, "θ0ср,2 3.63588 °C", EXAMPLE_OF(d.WindingThermal->Result.Hv.MeanInternalDrop), 3.63588},
    {TStage::TankThermal, "B 0.41288 m", EXAMPLE_OF(d.TankThermal->Result.Width), 0.41288},
    {TStage::TankThermal, "A 0.98264 m", EXAMPLE_OF(d.TankThermal->Result.Length), 0.98264},
    {TStage::TankThermal, "H 1.0342 m", EXAMPLE_OF(d.TankThermal->Result.Height), 1.0342},
    {TStage::TankThermal, "2 rows", EXAMPLE_OF(d.TankThermal->Result.Rows), 2.0, true},
    {TStage::TankThermal, "48 tubes a row", EXAMPLE_OF(d.TankThermal->Result.TubesPerRow), 48.0, true},
    {TStage::TankThermal, "Пк.гл 2.51995 m²", EXAMPLE_OF(d.TankThermal->Result.SmoothSurface), 2.51995},
    {TStage::TankThermal, "kф·Пк.тр 12.7495 m²", EXAMPLE_OF(d.TankThermal->Result.TubeSurface), 12.749508},
    {TStage::TankThermal, "Пи 4.53402 m²", EXAMPLE_OF(d.TankThermal->Result.RadiatingSurface), 4.53402},
    {TStage::TankThermal, "Пк′ 13.2563 m²", EXAMPLE_OF(d.TankThermal->Result.RequiredConvection), 13.2563},
    {TStage::TankThermal, "Пк 15.5615 m²", EXAMPLE_OF(d.TankThermal->Result.ConvectionSurface), 15.5615},
    {TStage::TankThermal, "θм.б 5.64127 °C", EXAMPLE_OF(d.TankThermal->Result.OilToWall), 5.64127},
    {TStage::TankThermal, "θм.в 42.0463 °C", EXAMPLE_OF(d.TankThermal->Result.OilRise), 42.0463},
    {TStage::TankThermal, "θм.в.в 50.4555 °C", EXAMPLE_OF(d.TankThermal->Result.TopOilRise), 50.4555},
    {TStage::TankThermal, "θо.в1 61.5704 °C", EXAMPLE_OF(d.TankThermal->Result.LvRise), 61.5704},
    {TStage::TankThermal, "θо.в2 62.0233 °C", EXAMPLE_OF(d.TankThermal->Result.HvRise), 62.0233},
    {TStage::TankThermal, "Hач 0.7342 m", EXAMPLE_OF(d.TankThermal->Result.ActivePartHeight), 0.7342},
    {TStage::TankThermal, "ΣP 4394.45 W", EXAMPLE_OF(d.TankThermal->Result.TotalLoss), 4394.44835},
    {TStage::TankThermal, "θм.в,доп 45.023 °C", EXAMPLE_OF(d.TankThermal->Result.AllowedOilRise), 45.023},
    {TStage::TankThermal, "θб.в,доп 40.023 °C", EXAMPLE_OF(d.TankThermal->Result.TargetWallRise), 40.023},
    {TStage::TankThermal, "Пкр 0.292083 m²", EXAMPLE_OF(d.TankThermal->Result.CoverSurface), 0.292083},
    {TStage::TankThermal, "Пк.тр 9.99961 m²", EXAMPLE_OF(d.TankThermal->Result.BareTubeSurface), 9.99961},
    {TStage::TankThermal, "θб.в 36.405 °C", EXAMPLE_OF(d.TankThermal->Result.WallRise), 36.405},
};
#undef EXAMPLE_OF

// The figure of the stage whose name begins with this symbol: "Pк".
inline const TExampleFigure& ExampleFigure(TStage stage, std::string_view symbol)
{
    for (const TExampleFigure& figure : ExampleFigures)
        if (figure.Stage == stage && std::string_view(figure.Name).substr(0, symbol.size()) == symbol &&
            figure.Name[symbol.size()] == ' ')
            return figure;
    throw std::logic_error("no figure " + std::string(symbol) + " of Example D");
}

inline double ExampleValue(TStage stage, std::string_view symbol)
{
    return ExampleFigure(stage, symbol).Value;
}

// Whether the design holds the figure as the worked example prints it.
inline bool HoldsExampleFigure(const TDesign& design, const TExampleFigure& figure)
{
    const double actual = figure.Of(design);
    return figure.Exact ? actual == figure.Value : std::abs(actual - figure.Value) <= 1e-5 * std::abs(figure.Value);
}
