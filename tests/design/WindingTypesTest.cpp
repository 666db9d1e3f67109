#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "CatalogueSeries.h"
#include "DesignErrors.h"
#include "DesignFile.h"
#include "ExampleD.h"
#include "HvWinding.h"
#include "LvWinding.h"
#include "ReferenceTables.h"
#include "ShortCircuitLosses.h"
#include "ShortCircuitVoltage.h"
#include "WindingBuild.h"
#include "WindingThermal.h"
#include "WindingValues.h"
#include "windings/FoilWinding.h"
#include "windings/HelicalWinding.h"

// The winding types against the worked examples E1–E4 of the method for them: each fed the
// example's own stage-2 figures and choices, each figure to 1e-5.
namespace {

const TReferenceTables& Tables()
{
    return BuiltInReferenceTables();
}

template <class Result>
struct Row {
    const char* name;
    std::function<double(const Result&)> of;
    double expected;
};

template <class Result>
void ExpectRows(const Result& r, std::initializer_list<Row<Result>> rows, const char* example)
{
    for (const Row<Result>& row : rows)
        EXPECT_LT(RelativeError(row.of(r), row.expected), 1e-5) << example << ", " << row.name << ": " << row.of(r);
}

// A winding as stages 5 and 6 take it: the LV with all its turns, the HV at the rated tap.
struct TWindingSeen {
    double PhaseCurrent = 0;
    int Turns = 0;
    double Section = 0;
    double CurrentDensity = 0;
    double Mass = 0;
    double CoolingSurface = 0;
    double RadialSize = 0;
    double OuterDiameter = 0;
    TEddyArrangement Eddy;
};

template <class TBuilt>
TWindingSeen Seen(const TBuilt& r, double current, int turns, double mass)
{
    const auto& sizes = SizesOf(r);
    return {current, turns, sizes.Section, r.CurrentDensity, mass, r.CoolingSurface, sizes.RadialSize, r.OuterDiameter,
            r.Eddy};
}

TWindingSeen SeenHv(const THvWindingResult& r, double current)
{
    return Seen(r, current, r.NominalTurns, r.NominalMetalMass);
}

TWindingLossInput LossInputOf(const TWindingSeen& w, double leads)
{
    return {w.CurrentDensity, w.Mass, w.Section, w.Eddy.RadialSize, w.Eddy.AxialSize, w.Eddy.AxialConductors,
            w.Eddy.RadialConductors, w.Eddy.Round ? 0.044e8 : 0.095e8, leads, w.CoolingSurface};
}

TDiscWindingInput DiscChoices()
{
    TDiscWindingInput disc;
    disc.Wires = RectangularWiresOf(Tables());
    disc.Insulation = 0.00045;
    disc.Channel = 0.005;
    disc.BreakChannel = 0.010;
    return disc;
}

// E1: 25 kVA 10/0.4 kV, an LV of round paper-insulated wire.
TLvWindingInput E1Lv()
{
    TLvWindingInput in;
    in.PhaseVoltage = 400 / std::sqrt(3.0);
    in.PhaseCurrent = 25 / (std::sqrt(3.0) * 0.4);
    in.RatedPower = 25;
    in.LineVoltage = 0.4;
    in.TurnVoltage = 1.98366;
    in.LimbSection = 0.00558464;
    in.LimbInduction = 1.60;
    in.WindingHeight = 0.1914;
    in.LimbDiameter = 0.090;
    in.LimbToLvGap = 0.004;
    in.MeanCurrentDensity = 2.61144e6;
    in.Kind = TWindingKind::RoundLayer;
    for (const double d : RoundWireDiametersOf(Tables()))
        in.Round.Wires.push_back({d, d + 0.0003});
    in.Round.Interlayer = InterlayerRowsOf(Tables());
    return in;
}

// The HV of E1 and E2: enamelled wire, with their LV's figures.
THvWindingInput EnamelledHv(int lvTurns, double ratio, double lvVoltage)
{
    THvWindingInput in;
    in.PhaseVoltage = lvVoltage * ratio;
    in.VoltageRatio = ratio;
    in.LvTurns = lvTurns;
    in.TurnVoltage = lvVoltage / lvTurns;
    in.Diameters = RoundWireDiametersOf(Tables());
    in.EnamelWires = EnamelWiresOf(Tables());
    in.Interlayer = InterlayerRowsOf(Tables());
    in.MaxParallel = 2;
    return in;
}

THvWindingInput E1Hv()
{
    THvWindingInput in = EnamelledHv(116, 25, 400 / std::sqrt(3.0));
    in.PhaseCurrent = 25 / (std::sqrt(3.0) * 10);
    in.RatedPower = 25;
    in.VoltageClass = 10;
    in.MeanCurrentDensity = 2.61144e6;
    in.LvCurrentDensity = 2.54362e6;
    in.WindingHeight = 0.1911;
    in.LvOuterDiameter = 0.12626;
    in.LvHvGap = 0.009;
    in.HvHvGap = 0.008;
    return in;
}

TEST(WindingTypes, E1RoundWireLv)
{
    const TLvWindingResult r = CalcLvWinding(E1Lv());
    ASSERT_TRUE(r.RoundLayer);
    EXPECT_EQ(r.Turns, 116);
    EXPECT_EQ(r.RoundLayer->Conductor.Diameter, 0.00425);
    EXPECT_EQ(r.TurnsPerLayer, 41);
    EXPECT_EQ(r.RoundLayer->Layers, 3);
    EXPECT_EQ(r.RoundLayer->InterlayerSheets, 2);
    EXPECT_EQ(r.RoundLayer->CoilChannels, 0);  // three layers: one coil
    ExpectRows<TLvWindingResult>(r,
                                 {{"uв", [](const auto& r) { return r.TurnVoltage; }, 1.99086},
                                  {"Bс", [](const auto& r) { return r.LimbInduction; }, 1.60581},
                                  {"П1′", [](const auto& r) { return r.RequiredSection; }, 13.8178e-6},
                                  {"П1", [](const auto& r) { return r.Section; }, 14.1863e-6},
                                  {"J1", [](const auto& r) { return r.CurrentDensity; }, 2.54362e6},
                                  {"l1", [](const auto& r) { return r.Height; }, 0.1911},
                                  {"Uмсл", [](const auto& r) { return r.RoundLayer->InterlayerVoltage; }, 163.251},
                                  {"a1", [](const auto& r) { return r.RadialSize; }, 0.01413},
                                  {"D1′", [](const auto& r) { return r.InnerDiameter; }, 0.098},
                                  {"D1″", [](const auto& r) { return r.OuterDiameter; }, 0.12626},
                                  {"D1ср", [](const auto& r) { return r.MeanDiameter; }, 0.11213},
                                  {"П01", [](const auto& r) { return r.CoolingSurface; }, 0.302932},
                                  {"Go1", [](const auto& r) { return r.MetalMass; }, 15.4778}},
                                 "E1 LV");
    EXPECT_TRUE(r.Eddy.Round);
    EXPECT_EQ(r.Eddy.AxialConductors, 41);
    EXPECT_EQ(r.Eddy.RadialConductors, 3);
    EXPECT_EQ(r.Heat.Form, THeatForm::RoundLayer);
}

TEST(WindingTypes, E1EnamelledHv)
{
    const THvWindingResult r = CalcHvWinding(E1Hv());
    EXPECT_TRUE(r.Enamelled);
    EXPECT_EQ(r.NominalTurns, 2900);
    EXPECT_EQ(r.TapStepTurns, 73);
    EXPECT_EQ(r.Turns, 3046);
    EXPECT_EQ(r.Conductor.Diameter, 0.00085);
    EXPECT_EQ(r.TurnsPerLayer, 202);
    EXPECT_EQ(r.Layers, 16);
    EXPECT_EQ(r.InnerCoilLayers, 5);
    EXPECT_EQ(r.OuterCoilLayers, 11);
    EXPECT_EQ(r.InterlayerSheets, 2);
    ExpectRows<THvWindingResult>(r,
                                 {{"J2′", [](const auto& r) { return r.TargetCurrentDensity; }, 2.67925e6},
                                  {"П2′", [](const auto& r) { return r.RequiredSection; }, 0.538723e-6},
                                  {"d estimate", [](const auto& r) { return r.RequiredDiameter; }, 0.828205e-3},
                                  {"d′", [](const auto& r) { return r.InsulatedDiameter; }, 0.937e-3},
                                  {"П2", [](const auto& r) { return r.Section; }, 0.56745e-6},
                                  {"J2", [](const auto& r) { return r.CurrentDensity; }, 2.54362e6},
                                  {"Uмсл", [](const auto& r) { return r.InterlayerVoltage; }, 804.309},
                                  {"a2", [](const auto& r) { return r.RadialSize; }, 0.023592},
                                  {"D2′", [](const auto& r) { return r.InnerDiameter; }, 0.14426},
                                  {"D2″", [](const auto& r) { return r.OuterDiameter; }, 0.191444},
                                  {"D2ср", [](const auto& r) { return r.MeanDiameter; }, 0.167852},
                                  {"П02", [](const auto& r) { return r.CoolingSurface; }, 0.906942},
                                  {"Go2", [](const auto& r) { return r.MetalMass; }, 24.3358},
                                  {"Go2н", [](const auto& r) { return r.NominalMetalMass; }, 23.1693}},
                                 "E1 HV");
}

// E2: 100 kVA 35/0.4 kV, an enamelled HV with a 6 mm channel and a 3 mm screen.
THvWindingInput E2Hv()
{
    THvWindingInput in = EnamelledHv(55, 35 / 0.4, 400 / std::sqrt(3.0));
    in.PhaseCurrent = 100 / (std::sqrt(3.0) * 35);
    in.RatedPower = 100;
    in.VoltageClass = 35;
    in.MeanCurrentDensity = 3.00801e6;
    in.LvCurrentDensity = 2.93718e6;
    in.WindingHeight = 0.30305;
    in.LvOuterDiameter = 0.1698;
    in.LvHvGap = 0.027;
    in.HvHvGap = 0.020;
    in.CoilChannel = 0.006;
    in.ScreenThickness = 0.003;
    return in;
}

TEST(WindingTypes, E2EnamelledHvWithScreen)
{
    const THvWindingResult r = CalcHvWinding(E2Hv());
    EXPECT_EQ(r.NominalTurns, 4813);
    EXPECT_EQ(r.Turns, 5055);
    EXPECT_EQ(r.Conductor.Diameter, 0.00085);
    EXPECT_EQ(r.TurnsPerLayer, 322);
    EXPECT_EQ(r.Layers, 16);
    EXPECT_EQ(r.InnerCoilLayers, 5);
    EXPECT_EQ(r.InterlayerSheets, 4);
    EXPECT_EQ(r.ScreenThickness, 0.003);
    ExpectRows<THvWindingResult>(r,
                                 {{"J2′", [](const auto& r) { return r.TargetCurrentDensity; }, 3.07885e6},
                                  {"П2′", [](const auto& r) { return r.RequiredSection; }, 0.535775e-6},
                                  {"J2", [](const auto& r) { return r.CurrentDensity; }, 2.90699e6},
                                  {"Uмсл", [](const auto& r) { return r.InterlayerVoltage; }, 2704.1},
                                  {"a2", [](const auto& r) { return r.RadialSize; }, 0.031192},
                                  {"D2′", [](const auto& r) { return r.InnerDiameter; }, 0.2238},
                                  {"D2″", [](const auto& r) { return r.OuterDiameter; }, 0.286184},
                                  {"П02", [](const auto& r) { return r.CoolingSurface; }, 2.18491},
                                  {"Go2", [](const auto& r) { return r.MetalMass; }, 61.3531},
                                  {"Go2н", [](const auto& r) { return r.NominalMetalMass; }, 58.4159}},
                                 "E2 HV");
}

// E3: 1000 kVA 10/0.4 kV, a disc HV fitted to the helical LV's height.
THvWindingInput E3Hv()
{
    THvWindingInput in;
    in.PhaseVoltage = 10000 / std::sqrt(3.0);
    in.PhaseCurrent = 1000 / (std::sqrt(3.0) * 10);
    in.VoltageRatio = 25;
    in.RatedPower = 1000;
    in.VoltageClass = 10;
    in.LvTurns = 18;
    in.TurnVoltage = 400 / std::sqrt(3.0) / 18;
    in.MeanCurrentDensity = 3.34288e6;
    in.LvCurrentDensity = 3.31681e6;
    in.WindingHeight = 0.62005;
    in.LvOuterDiameter = 0.3161;
    in.LvHvGap = 0.020;
    in.HvHvGap = 0.018;
    in.Interlayer = InterlayerRowsOf(Tables());
    in.Kind = TWindingKind::Disc;
    in.Disc = DiscChoices();
    return in;
}

TEST(WindingTypes, E3DiscHv)
{
    const THvWindingResult r = CalcHvWinding(E3Hv());
    ASSERT_TRUE(r.Disc);
    const TDiscLayout& l = r.Disc->Layout;
    EXPECT_EQ(r.Turns, 474);
    EXPECT_EQ(l.Conductor.Thickness, 0.00265);
    EXPECT_EQ(l.Conductor.Width, 0.0067);
    EXPECT_EQ(l.Conductor.CornerRadius, 0.0008);
    EXPECT_EQ(l.Conductor.RadialCount, 1);
    EXPECT_EQ(l.DiscCount, 52);
    EXPECT_EQ(l.TurnsPerDisc, 9);
    EXPECT_EQ(l.DiscsWithMore, 6);
    EXPECT_EQ(l.MaxTurnsPerDisc, 10);
    ExpectRows<THvWindingResult>(r,
                                 {{"J2′", [](const auto& r) { return r.TargetCurrentDensity; }, 3.36896e6},
                                  {"П2′", [](const auto& r) { return r.RequiredSection; }, 17.1374e-6},
                                  {"П2", [](const auto& r) { return r.Section; }, 17.2056e-6},
                                  {"J2", [](const auto& r) { return r.CurrentDensity; }, 3.35559e6},
                                  {"hкат", [](const auto& r) { return r.Disc->Layout.DiscHeight; }, 7.15e-3},
                                  {"nкат″", [](const auto& r) { return r.Disc->Layout.DiscCountExact; }, 52.105},
                                  {"l2", [](const auto& r) { return r.Height; }, 0.6188},
                                  {"l2 against l1", [](const auto& r) { return r.Disc->Layout.HeightDeviation; },
                                   -0.00201597},
                                  {"a2", [](const auto& r) { return r.RadialSize; }, 0.031},
                                  {"Uкат", [](const auto& r) { return r.Disc->DiscVoltage; }, 256.6},
                                  {"D2′", [](const auto& r) { return r.InnerDiameter; }, 0.3561},
                                  {"D2″", [](const auto& r) { return r.OuterDiameter; }, 0.4181},
                                  {"D2ср", [](const auto& r) { return r.MeanDiameter; }, 0.3871},
                                  {"П02", [](const auto& r) { return r.CoolingSurface; }, 10.8563},
                                  {"Go2", [](const auto& r) { return r.MetalMass; }, 264.809},
                                  {"Go2н", [](const auto& r) { return r.NominalMetalMass; }, 251.401}},
                                 "E3 HV");
    EXPECT_FALSE(r.Eddy.Round);
    EXPECT_EQ(r.Eddy.AxialConductors, 52);
    EXPECT_EQ(r.Eddy.RadialConductors, 10);
    // The tap zone at the break: 474 − 426 = 48 tap turns fill six discs of nine turns, with the
    // break channel and four ordinary ones among them.
    EXPECT_EQ(r.Disc->TapBreak, 0.5);
    EXPECT_LT(RelativeError(r.Disc->TapZoneHeight, 6 * 0.00715 + 0.95 * (4 * 0.005 + 0.010)), 1e-12);
    EXPECT_EQ(r.Heat.Form, THeatForm::Disc);
    EXPECT_LT(RelativeError(r.Heat.ChannelRatio, 0.16129), 1e-5);
}

// E3 and E3a: the helical LV of 1000 kVA 10/0.4 kV, two-way by the default rule, and one-way
// fixed by the designer, which stacks two conductors in a pass.
THelicalWindingInput E3Helical()
{
    THelicalWindingInput in;
    in.PhaseCurrent = 1000 / (std::sqrt(3.0) * 0.4);
    in.Turns = in.NominalTurns = 18;
    in.TurnVoltage = 400 / std::sqrt(3.0) / 18;
    in.RequiredSection = in.PhaseCurrent / 3.34288e6;
    in.ReferenceHeight = 0.626858;
    in.InnerDiameter = 0.225 + 2 * 0.015;
    in.RatedPower = 1000;
    in.Wires = RectangularWiresOf(Tables());
    return in;
}

TEST(WindingTypes, E3HelicalLv)
{
    const THelicalWindingResult r = CalcHelicalWinding(E3Helical());
    const THelicalLayout& l = r.Layout;
    EXPECT_EQ(l.Passes, 2);
    EXPECT_EQ(l.Positions, 44);
    EXPECT_EQ(l.ChannelCount, 43);
    EXPECT_EQ(l.Conductor.Thickness, 0.0019);
    EXPECT_EQ(l.Conductor.Width, 0.009);
    EXPECT_EQ(l.Conductor.CornerRadius, 0.00065);
    EXPECT_EQ(l.Conductor.AxialCount, 1);
    EXPECT_EQ(l.Conductor.RadialCount, 13);
    EXPECT_EQ(r.CooledPasses, 36);
    ExpectRows<THelicalWindingResult>(
        r,
        {{"П1′", [](const auto& r) { return r.Layout.Section / (1 + r.Layout.SectionDeviation); }, 431.776e-6},
         {"hв′", [](const auto& r) { return r.Layout.TargetPassHeight; }, 9.60473e-3},
         {"П″", [](const auto& r) { return r.Layout.ConductorSection; }, 16.7373e-6},
         {"П1", [](const auto& r) { return r.Layout.Section; }, 435.17e-6},
         {"J1", [](const auto& r) { return r.CurrentDensity; }, 3.31681e6},
         {"hв", [](const auto& r) { return r.Layout.PassHeight; }, 9.45e-3},
         {"l1", [](const auto& r) { return r.Layout.Height; }, 0.62005},
         {"a1", [](const auto& r) { return r.Layout.RadialSize; }, 0.03055},
         {"D1″", [](const auto& r) { return r.OuterDiameter; }, 0.3161},
         {"D1ср", [](const auto& r) { return r.MeanDiameter; }, 0.28555},
         {"П01", [](const auto& r) { return r.CoolingSurface; }, 5.81309},
         {"Go1", [](const auto& r) { return r.MetalMass; }, 187.618},
         {"hк/a1", [](const auto& r) { return r.Heat.ChannelRatio; }, 0.163666}},
        "E3 LV");
    // The chosen and the next candidate of the rule by their sums of deviations, small
    // differences that the example's six-digit inputs carry to 1e-6 only; and the
    // transposition warning of 13 conductors.
    const std::vector<THelicalLayout> candidates = HelicalCandidates(E3Helical());
    ASSERT_GE(candidates.size(), 2u);
    const auto deviations = [](const THelicalLayout& l) {
        return std::abs(l.SectionDeviation) + std::abs(l.HeightDeviation);
    };
    EXPECT_NEAR(deviations(candidates[0]), 0.0239713, 1e-6);
    EXPECT_EQ(candidates[1].Conductor.Thickness, 0.00224);
    EXPECT_EQ(candidates[1].Conductor.Width, 0.009);
    EXPECT_EQ(candidates[1].Conductor.RadialCount, 11);
    EXPECT_NEAR(deviations(candidates[1]), 0.0248299, 1e-6);
    EXPECT_EQ(CheckNamed(r.Checks, "nradh1").Level, TCheckLevel::Warning);
    EXPECT_EQ(CheckNamed(r.Checks, "helical1").Level, TCheckLevel::Passed);
    EXPECT_FALSE(r.Eddy.Round);
    EXPECT_EQ(r.Eddy.AxialConductors, 36);
    EXPECT_EQ(r.Eddy.RadialConductors, 13);
    EXPECT_EQ(r.Heat.Form, THeatForm::Disc);
    EXPECT_EQ(r.Heat.Conductors, 1);
}

TEST(WindingTypes, E3aOneWayHelicalLv)
{
    THelicalWindingInput in = E3Helical();
    in.Passes = 1;
    const THelicalWindingResult r = CalcHelicalWinding(in);
    const THelicalLayout& l = r.Layout;
    EXPECT_EQ(l.Positions, 22);
    EXPECT_EQ(l.ChannelCount, 21);
    EXPECT_EQ(l.Conductor.Thickness, 0.00265);
    EXPECT_EQ(l.Conductor.Width, 0.0118);
    EXPECT_EQ(l.Conductor.AxialCount, 2);
    EXPECT_EQ(l.Conductor.RadialCount, 7);
    EXPECT_EQ(r.CooledPasses, 18);
    ExpectRows<THelicalWindingResult>(r,
                                      {{"hв′", [](const auto& r) { return r.Layout.TargetPassHeight; }, 23.9595e-3},
                                       {"П″", [](const auto& r) { return r.Layout.ConductorSection; }, 30.7206e-6},
                                       {"П1", [](const auto& r) { return r.Layout.Section; }, 430.089e-6},
                                       {"J1", [](const auto& r) { return r.CurrentDensity; }, 3.356e6},
                                       {"hв", [](const auto& r) { return r.Layout.PassHeight; }, 24.5e-3},
                                       {"l1", [](const auto& r) { return r.Layout.Height; }, 0.63875},
                                       {"a1", [](const auto& r) { return r.Layout.RadialSize; }, 0.0217},
                                       {"D1″", [](const auto& r) { return r.OuterDiameter; }, 0.2984},
                                       {"П01", [](const auto& r) { return r.CoolingSurface; }, 3.25301},
                                       {"Go1", [](const auto& r) { return r.MetalMass; }, 179.68},
                                       {"hк/a1", [](const auto& r) { return r.Heat.ChannelRatio; }, 0.230415}},
                                      "E3a LV");
    EXPECT_EQ(r.Eddy.AxialConductors, 36);
    EXPECT_EQ(r.Eddy.RadialConductors, 7);
    EXPECT_EQ(r.Heat.Conductors, 2);

    // Its internal drop with two conductors stacked between the channels, k3 at hк/a1 beyond 0.20.
    TWindingThermalInput heat;
    heat.LvHeatFlux = 1506.71;
    heat.Lv = r.Heat;
    heat.HvHeatFlux = 697.283;
    heat.Hv = {THeatForm::Disc, 0.000225, 1};
    heat.Hv.ChannelRatio = 0.005 / 0.0281;
    const TWindingThermalResult t = CalcWindingThermal(heat);
    EXPECT_LT(RelativeError(t.Lv.InternalDrop, 1.99418), 1e-5);
    EXPECT_EQ(t.Lv.ChannelFactor, 0.80);
    EXPECT_LT(RelativeError(t.Lv.SurfaceDrop, 24.8524), 1e-5);
    EXPECT_LT(RelativeError(t.Hv.ChannelFactor, 0.82758), 1e-5);
}

// E5: a copper foil LV on the worked 250 kVA design's stage 2.
TFoilWindingInput E5Foil()
{
    TFoilWindingInput in;
    in.PhaseCurrent = 250 / (std::sqrt(3.0) * 0.4);
    in.Turns = in.NominalTurns = 34;
    in.TurnVoltage = 400 / std::sqrt(3.0) / 34;
    in.RequiredSection = in.PhaseCurrent / 3.16116e6;
    in.ReferenceHeight = 0.295499;
    in.InnerDiameter = 0.165 + 2 * 0.004;
    in.Thicknesses = Tables().Data().at("tables").at("FoilChoices").at("Thicknesses").get<std::vector<double>>();
    return in;
}

TEST(WindingTypes, E5FoilLv)
{
    const TFoilWindingResult r = CalcFoilWinding(E5Foil());
    EXPECT_EQ(r.Thickness, 0.00045);
    EXPECT_EQ(r.Ducts, 2);
    EXPECT_EQ(r.BlockTurns, 12);
    ExpectRows<TFoilWindingResult>(r,
                                   {{"hл", [](const auto& r) { return r.StripHeight; }, 0.275499},
                                    {"t′", [](const auto& r) { return r.RequiredThickness; }, 0.414336e-3},
                                    {"П1", [](const auto& r) { return r.Section; }, 123.975e-6},
                                    {"J1", [](const auto& r) { return r.CurrentDensity; }, 2.91063e6},
                                    {"a1", [](const auto& r) { return r.RadialSize; }, 0.0304},
                                    {"D1″", [](const auto& r) { return r.OuterDiameter; }, 0.2338},
                                    {"D1ср", [](const auto& r) { return r.MeanDiameter; }, 0.2034},
                                    {"П01", [](const auto& r) { return r.CoolingSurface; }, 2.889},
                                    {"Go1", [](const auto& r) { return r.MetalMass; }, 71.9157}},
                                   "E5 LV");
    EXPECT_EQ(r.Eddy.AxialConductors, 1);
    EXPECT_EQ(r.Eddy.RadialConductors, 34);
    EXPECT_LT(RelativeError(r.Eddy.AxialSize * 0.95 / r.Height, 0.885702), 1e-5);
    EXPECT_EQ(CheckNamed(r.Checks, "foil1").Level, TCheckLevel::Warning);

    // Stage 5 beside the worked design's HV: the basic loss, the one-dimensional kд and q1.
    TShortCircuitLossesInput losses = ExampleShortCircuitLossesInput();
    losses.WindingHeight = r.Height;
    losses.Lv = LossInputOf(Seen(r, E5Foil().PhaseCurrent, 34, r.MetalMass), 7.5);
    const TWindingLosses lv = CalcShortCircuitLosses(losses).Lv;
    EXPECT_LT(RelativeError(lv.BasicLoss, 1462.21), 1e-5);
    EXPECT_LT(RelativeError(lv.EddyFactor, 1.00035), 1e-5);
    EXPECT_LT(RelativeError(lv.HeatFlux, 506.307), 1e-5);

    TWindingThermalInput heat;
    heat.LvHeatFlux = 506.307;
    heat.Lv = r.Heat;
    heat.HvHeatFlux = 396.857;
    heat.Hv = {THeatForm::RoundLayer, (0.000937 - 0.00085) / 2, 1, 0.00085, 0.000937, 0.00024, 11, 2.54362e6};
    const TWindingThermalResult t = CalcWindingThermal(heat);
    EXPECT_LT(RelativeError(t.Lv.LossDensity, 135972), 1e-5);
    EXPECT_LT(RelativeError(t.Lv.MeanConductivity, 0.68), 1e-9);
    EXPECT_LT(RelativeError(t.Lv.CoilThickness, 0.0072), 1e-9);
    EXPECT_LT(RelativeError(t.Lv.InternalDrop, 1.29573), 1e-5);
    EXPECT_LT(RelativeError(t.Lv.MeanInternalDrop, 0.863821), 1e-5);
    EXPECT_LT(RelativeError(t.Lv.SurfaceDrop, 11.9534), 1e-5);
    EXPECT_LT(RelativeError(t.Lv.MeanRise, 12.8173), 1e-5);
}

// The helical and foil windings refuse what they cannot build and warn where the method does.
TEST(WindingTypes, HelicalAndFoilChecks)
{
    {
        THelicalWindingInput in = E3Helical();  // a small current: a cylindrical winding would do
        in.PhaseCurrent = 250;
        in.RequiredSection = 250 / 3.34288e6;
        in.RatedPower = 100;
        in.Channel = 0.0035;
        const THelicalWindingResult r = CalcHelicalWinding(in);
        EXPECT_EQ(CheckNamed(r.Checks, "helical1").Level, TCheckLevel::Warning);
        EXPECT_EQ(CheckNamed(r.Checks, "helicalS").Level, TCheckLevel::Warning);
        EXPECT_EQ(CheckNamed(r.Checks, "hk1").Level, TCheckLevel::Warning);
    }
    {
        THelicalWindingInput in = E3Helical();  // no wire can carry it in 16 conductors
        in.RequiredSection = 5e-3;
        try {
            CalcHelicalWinding(in);
            ADD_FAILURE() << "no conductor";
        } catch (const EDesignError& error) {
            EXPECT_NE(error.Message().find("nх = 4, nос = 2"), std::string::npos) << error.Message();
        }
        in = E3Helical();  // the channels fill the winding
        in.Passes = 4;
        in.Channel = 0.006;
        in.ReferenceHeight = 0.4;
        in.Conductor = {0.0019, 0.009, 0.00065, 1, 13};
        EXPECT_THROW(CalcHelicalWinding(in), EDesignError);
        in.Passes = 3;
        EXPECT_THROW(CalcHelicalWinding(in), EDesignError);
    }
    {
        TFoilWindingInput in = E5Foil();  // a current no strip of the list carries
        in.PhaseCurrent = 4000;
        in.RequiredSection = 4000 / 3.16116e6;
        EXPECT_THROW(CalcFoilWinding(in), EDesignError);
        in = E5Foil();  // margins that leave no strip
        in.EdgeMargin = 0.2;
        EXPECT_THROW(CalcFoilWinding(in), EDesignError);
        in = E5Foil();  // the designer's strip and ducts stand as given
        in.Thickness = 0.0005;
        in.Ducts = 0;
        const TFoilWindingResult r = CalcFoilWinding(in);
        EXPECT_EQ(r.BlockTurns, 34);
        EXPECT_LT(RelativeError(r.RadialSize, 34 * 0.00065), 1e-12);
    }
}

// E4: 1600 kVA 35/10.5 kV, Y/Д: a 10.5 kV disc LV, and a 35 kV disc HV with two reinforced
// discs at its line end.
TLvWindingInput E4Lv()
{
    TLvWindingInput in;
    in.PhaseVoltage = 10500;
    in.PhaseCurrent = 1600 / (3 * 10.5);
    in.RatedPower = 1600;
    in.LineVoltage = 10.5;
    in.TurnVoltage = 15.6443;
    in.LimbSection = 0.0440437;
    in.LimbInduction = 1.60;
    in.WindingHeight = 0.774139;
    in.LimbDiameter = 0.25;
    in.LimbToLvGap = 0.0175;
    in.MeanCurrentDensity = 3.3286e6;
    in.Kind = TWindingKind::Disc;
    in.Disc = DiscChoices();
    return in;
}

TEST(WindingTypes, E4DiscLv)
{
    const TLvWindingResult r = CalcLvWinding(E4Lv());
    ASSERT_TRUE(r.Disc);
    const TDiscLayout& l = r.Disc->Layout;
    EXPECT_EQ(r.Turns, 671);
    EXPECT_EQ(l.Conductor.Thickness, 0.0028);
    EXPECT_EQ(l.Conductor.Width, 0.0056);
    EXPECT_EQ(l.DiscCount, 72);
    EXPECT_EQ(l.TurnsPerDisc, 9);
    EXPECT_EQ(l.DiscsWithMore, 23);
    ExpectRows<TLvWindingResult>(r,
                                 {{"uв", [](const auto& r) { return r.TurnVoltage; }, 15.6483},
                                  {"Bс", [](const auto& r) { return r.LimbInduction; }, 1.60041},
                                  {"П1′", [](const auto& r) { return r.RequiredSection; }, 15.2598e-6},
                                  {"П1", [](const auto& r) { return r.Section; }, 15.1306e-6},
                                  {"J1", [](const auto& r) { return r.CurrentDensity; }, 3.35701e6},
                                  {"nкат″", [](const auto& r) { return r.Disc->Layout.DiscCountExact; }, 72.1194},
                                  {"l1", [](const auto& r) { return r.Height; }, 0.77285},
                                  {"a1", [](const auto& r) { return r.RadialSize; }, 0.0325},
                                  {"Uкат", [](const auto& r) { return r.Disc->DiscVoltage; }, 312.966},
                                  {"D1″", [](const auto& r) { return r.OuterDiameter; }, 0.35},
                                  {"П01", [](const auto& r) { return r.CoolingSurface; }, 12.4584},
                                  {"Go1", [](const auto& r) { return r.MetalMass; }, 270.386}},
                                 "E4 LV");
}

THvWindingInput E4Hv()
{
    THvWindingInput in;
    in.PhaseVoltage = 35000 / std::sqrt(3.0);
    in.PhaseCurrent = 1600 / (std::sqrt(3.0) * 35);
    in.VoltageRatio = 35 / std::sqrt(3.0) / 10.5;
    in.RatedPower = 1600;
    in.VoltageClass = 35;
    in.LvTurns = 671;
    in.TurnVoltage = 10500.0 / 671;
    in.MeanCurrentDensity = 3.3286e6;
    in.LvCurrentDensity = 3.35701e6;
    in.WindingHeight = 0.77285;
    in.LvOuterDiameter = 0.35;
    in.LvHvGap = 0.027;
    in.HvHvGap = 0.030;
    in.Interlayer = InterlayerRowsOf(Tables());
    in.Kind = TWindingKind::Disc;
    in.Disc = DiscChoices();
    in.Disc.ReinforcedDiscs = 2;
    return in;
}

TEST(WindingTypes, E4DiscHvWithReinforcedDiscs)
{
    const THvWindingResult r = CalcHvWinding(E4Hv());
    ASSERT_TRUE(r.Disc);
    const TDiscLayout& l = r.Disc->Layout;
    EXPECT_EQ(r.NominalTurns, 1291);
    EXPECT_EQ(r.Turns, 1357);
    EXPECT_EQ(l.Conductor.Thickness, 0.00132);
    EXPECT_EQ(l.Conductor.Width, 0.0063);
    EXPECT_EQ(l.Conductor.CornerRadius, 0.0005);
    EXPECT_EQ(l.DiscCount, 66);
    EXPECT_EQ(l.ReinforcedTurns, 13);
    EXPECT_EQ(l.TurnsPerDisc, 20);
    EXPECT_EQ(l.DiscsWithMore, 51);
    EXPECT_EQ(l.MaxTurnsPerDisc, 21);
    EXPECT_EQ(2 * l.ReinforcedTurns + l.DiscsWithMore * 21 + (l.DiscCount - 2 - l.DiscsWithMore) * 20, r.Turns);
    ExpectRows<THvWindingResult>(r,
                                 {{"J2′", [](const auto& r) { return r.TargetCurrentDensity; }, 3.30019e6},
                                  {"П2", [](const auto& r) { return r.Section; }, 8.1014e-6},
                                  {"J2", [](const auto& r) { return r.CurrentDensity; }, 3.25785e6},
                                  {"hкат,ус", [](const auto& r) { return r.Disc->Layout.ReinforcedDiscHeight; }, 7.65e-3},
                                  {"nкат″", [](const auto& r) { return r.Disc->Layout.DiscCountExact; }, 67.0478},
                                  {"l2", [](const auto& r) { return r.Height; }, 0.7608},
                                  {"a2", [](const auto& r) { return r.RadialSize; }, 0.03717},
                                  {"Uкат", [](const auto& r) { return r.Disc->DiscVoltage; }, 657.228},
                                  {"D2″", [](const auto& r) { return r.OuterDiameter; }, 0.47834},
                                  {"П02", [](const auto& r) { return r.CoolingSurface; }, 18.0902},
                                  {"Go2", [](const auto& r) { return r.MetalMass; }, 406.824},
                                  {"Go2н", [](const auto& r) { return r.NominalMetalMass; }, 387.038}},
                                 "E4 HV");
}

// Stage 9 by the winding's form: E3's disc windings (their surface drop with k3 by hк/a) and
// E1's enamelled HV (conduction across its thicker coil).
// E2's LV: method.md stage 3, two layers of one ПБ 5.0 × 10.0 mm conductor (r = 1.0 mm).
TLvWindingInput E2Lv()
{
    TLvWindingInput in;
    in.PhaseVoltage = 400 / std::sqrt(3.0);
    in.PhaseCurrent = 100 / (std::sqrt(3.0) * 0.4);
    in.RatedPower = 100;
    in.LineVoltage = 0.4;
    in.TurnVoltage = 4.19821;
    in.LimbSection = 0.0118193;
    in.LimbInduction = 1.60;
    in.WindingHeight = 0.29613;
    in.LimbDiameter = 0.130;
    in.LimbToLvGap = 0.004;
    in.MeanCurrentDensity = 3.00801e6;
    in.Wires = RectangularWiresOf(Tables());
    in.Conductor = {0.005, 0.010, 0.001, 1, 1};
    return in;
}

struct TThroughStages {
    const char* name;
    double power, loss, voltage;  // S, kVA; Pk, W; uk, % of the rating
    double lvVoltage;             // Uф1, V: the final uв = Uф1/w1
    double tankFactor;            // kб
    double lvLeads;               // lотв/l1 of the LV: 7.5 for a star, 14 for a delta
    double height, gap, screen;   // l1, a12, δэ
    TWindingSeen lv, hv;
    // Pосн1, Pосн2, kд1, kд2, Pk, q1, q2; ua, ap, kр, up, uk
    double expected[12];
};

TThroughStages Through(int example)
{
    const double lv25 = 25 / (std::sqrt(3.0) * 0.4), lv100 = 100 / (std::sqrt(3.0) * 0.4);
    switch (example) {
    case 1: {
        const TLvWindingResult lv = CalcLvWinding(E1Lv());
        return {"E1", 25, 600, 4.5, 400 / std::sqrt(3.0), 0.01, 7.5, lv.Height, 0.009, 0,
                Seen(lv, lv25, lv.Turns, lv.MetalMass), SeenHv(CalcHvWinding(E1Hv()), 25 / (std::sqrt(3.0) * 10)),
                {240.338, 359.772, 1.00969, 1.00043, 608.017, 801.066, 396.857, 2.43207, 0.021574, 0.922177, 3.67398,
                 4.40603}};
    }
    case 2: {
        const TLvWindingResult lv = CalcLvWinding(E2Lv());
        return {"E2", 100, 1970, 6.5, 400 / std::sqrt(3.0), 0.01, 7.5, lv.Height, 0.027, 0.003,
                Seen(lv, lv100, lv.Turns, lv.MetalMass), SeenHv(CalcHvWinding(E2Hv()), 100 / (std::sqrt(3.0) * 35)),
                {722.409, 1184.76, 1.0183, 1.00043, 1951.71, 557.844, 542.481, 1.95171, 0.0446973, 0.922177, 6.27999,
                 6.57628}};
    }
    case 3: {
        const THelicalWindingResult lv = CalcHelicalWinding(E3Helical());
        return {"E3", 1000, 12200, 5.5, 400 / std::sqrt(3.0), 0.015, 7.5, lv.Layout.Height, 0.020, 0,
                Seen(lv, 1000 / (std::sqrt(3.0) * 0.4), 18, lv.MetalMass),
                SeenHv(CalcHvWinding(E3Hv()), 1000 / (std::sqrt(3.0) * 10)),
                {4953.66, 6793.86, 1.00516, 1.01335, 12508.5, 856.55, 634.15, 1.25085, 0.0405167, 0.958135, 5.28779,
                 5.43373}};
    }
    default: {
        const TLvWindingResult lv = CalcLvWinding(E4Lv());
        return {"E4", 1600, 18000, 6.5, 10500, 0.02, 14, lv.Height, 0.027, 0,
                Seen(lv, 1600 / (3 * 10.5), lv.Turns, lv.MetalMass),
                SeenHv(CalcHvWinding(E4Hv()), 1600 / (std::sqrt(3.0) * 35)),
                {7313.09, 9858.87, 1.01434, 1.00332, 17679.7, 595.419, 546.794, 1.10498, 0.0502233, 0.960185, 6.35797,
                 6.45328}};
    }
    }
}

// E1–E4 through stages 5 and 6: the losses, their eddy factors from each type's arrangement of
// conductors, and uk with the screen counted in the gap, each figure to 1e-5.
TEST(WindingTypes, WorkedExamplesThroughLossesAndVoltage)
{
    for (int example = 1; example <= 4; ++example) {
        const TThroughStages e = Through(example);
        TShortCircuitLossesInput losses;
        losses.RatedPower = e.power;
        losses.RatedLoss = e.loss;
        losses.WindingHeight = e.height;
        losses.TankLossFactor = e.tankFactor;
        losses.Lv = LossInputOf(e.lv, e.lvLeads);
        losses.Hv = LossInputOf(e.hv, 7.5);
        const TShortCircuitLossesResult p = CalcShortCircuitLosses(losses);

        TShortCircuitVoltageInput in;
        in.RatedPower = e.power;
        in.LimbPower = e.power / 3;
        in.TurnVoltage = e.lvVoltage / e.lv.Turns;
        in.RatedVoltage = e.voltage;
        in.Loss = p.Loss;
        in.WindingHeight = e.height;
        in.LvRadialSize = e.lv.RadialSize;
        in.HvRadialSize = e.hv.RadialSize;
        in.HvScreen = e.screen;
        in.LvHvGap = e.gap;
        in.LvOuterDiameter = e.lv.OuterDiameter;
        in.Lv = {e.lv.PhaseCurrent, e.lv.Turns, e.lv.Section, e.lv.CurrentDensity};
        in.Hv = {e.hv.PhaseCurrent, e.hv.Turns, e.hv.Section, e.hv.CurrentDensity};
        const TShortCircuitVoltageResult u = CalcShortCircuitVoltage(in);

        const double got[12] = {p.Lv.BasicLoss, p.Hv.BasicLoss, p.Lv.EddyFactor, p.Hv.EddyFactor, p.Loss,
                                p.Lv.HeatFlux, p.Hv.HeatFlux, u.ActiveVoltage, u.ReducedChannel,
                                u.RogowskiCoefficient, u.ReactiveVoltage, u.Voltage};
        const char* names[12] = {"Pосн1", "Pосн2", "kд1", "kд2", "Pk", "q1", "q2", "ua", "ap", "kр", "up", "uk"};
        for (int i = 0; i < 12; ++i)
            EXPECT_LT(RelativeError(got[i], e.expected[i]), 1e-5) << e.name << ", " << names[i] << ": " << got[i];
    }
}

TEST(WindingTypes, HeatOfDiscAndEnamelledWindings)
{
    TWindingThermalInput in;
    in.LvHeatFlux = 856.55;
    in.Lv = {THeatForm::Disc, 0.000225, 1};
    in.Lv.ChannelRatio = 0.005 / 0.03055;
    in.HvHeatFlux = 634.15;
    in.Hv = {THeatForm::Disc, 0.000225, 1};
    in.Hv.ChannelRatio = 0.005 / 0.031;
    const TWindingThermalResult disc = CalcWindingThermal(in);
    EXPECT_LT(RelativeError(disc.Lv.InternalDrop, 1.13367), 1e-5);
    EXPECT_LT(RelativeError(disc.Hv.InternalDrop, 0.839317), 1e-5);
    EXPECT_LT(RelativeError(disc.Lv.ChannelFactor, 0.845417), 1e-5);
    EXPECT_LT(RelativeError(disc.Hv.ChannelFactor, 0.848387), 1e-5);
    EXPECT_LT(RelativeError(disc.Lv.SurfaceDrop, 18.7147), 1e-5);
    EXPECT_LT(RelativeError(disc.Hv.SurfaceDrop, 15.6809), 1e-5);
    EXPECT_LT(RelativeError(disc.Lv.MeanRise, 19.8484), 1e-5);

    in.HvHeatFlux = 396.857;
    in.Hv = {THeatForm::RoundLayer, (0.000937 - 0.00085) / 2, 1, 0.00085, 0.000937, 0.00024, 11, 2.54362e6};
    const TWindingThermalResult round = CalcWindingThermal(in);
    EXPECT_LT(RelativeError(round.Hv.LossDensity, 71240.8), 1e-5);
    EXPECT_LT(RelativeError(round.Hv.LayerConductivity, 1.83092), 1e-5);
    EXPECT_LT(RelativeError(round.Hv.MeanConductivity, 0.611896), 1e-5);
    EXPECT_LT(RelativeError(round.Hv.InternalDrop, 2.34989), 1e-5);
    EXPECT_LT(RelativeError(round.Hv.SurfaceDrop, 10.3282), 1e-5);
    EXPECT_LT(RelativeError(round.Hv.MeanRise, 11.8948), 1e-5);
}

// Each check warns or refuses where the method says it should.
TEST(WindingTypes, ChecksFailWhereTheyShould)
{
    {
        THvWindingInput in = E3Hv();  // a wide conductor: few discs of many turns
        in.Disc.Conductor = {0.00265, 0.018, 0.0008, 1, 1};
        in.Disc.Channel = 0.003;
        const THvWindingResult r = CalcHvWinding(in);
        EXPECT_EQ(CheckNamed(r.Checks, "hk").Level, TCheckLevel::Warning);
        EXPECT_EQ(CheckNamed(r.Checks, "Ukat").Level, TCheckLevel::Passed);
        in.Disc.Conductor = {0.00265, 0.018, 0.0008, 4, 1};  // eight discs of 60 turns
        in.Disc.MinDiscs = 10;
        const THvWindingResult tall = CalcHvWinding(in);
        EXPECT_EQ(tall.Disc->Layout.DiscCount, 8);
        EXPECT_EQ(CheckNamed(tall.Checks, "nkat").Level, TCheckLevel::Warning);
        EXPECT_EQ(CheckNamed(tall.Checks, "Ukat").Level, TCheckLevel::Warning);
        EXPECT_EQ(CheckNamed(tall.Checks, "aob").Level, TCheckLevel::Warning);
    }
    {
        // The disc winding's own usual range, not the round-wire winding's: E3 and E4 are in it;
        // a 100 kVA HV of 5.77 A and a disc LV of 0.4 kV are below it.
        EXPECT_EQ(CheckNamed(CalcHvWinding(E3Hv()).Checks, "winding2").Level, TCheckLevel::Passed);
        EXPECT_EQ(CheckNamed(CalcLvWinding(E4Lv()).Checks, "winding1").Level, TCheckLevel::Passed);
        THvWindingInput hv = E3Hv();
        hv.RatedPower = 100;
        hv.PhaseCurrent = 100 / (std::sqrt(3.0) * 10);
        hv.Disc.Conductor = {0.001, 0.0025, 0.0005, 1, 1};
        EXPECT_EQ(CheckNamed(CalcHvWinding(hv).Checks, "winding2").Message(),
                  "Непрерывная катушечная обмотка вне обычной области применения (мощность S = 100 кВА меньше "
                  "160 кВА; фазный ток 5.7735 А меньше 15 А): рекомендуется многослойная цилиндрическая обмотка "
                  "из круглого провода.");
        TLvWindingInput lv = E4Lv();
        lv.LineVoltage = 0.4;
        const TCheck low = CheckNamed(CalcLvWinding(lv).Checks, "winding1");  // a copy: the result is a temporary
        EXPECT_EQ(low.Level, TCheckLevel::Warning);
        EXPECT_NE(low.Message().find("напряжение НН 0.4 кВ меньше 3 кВ"), std::string::npos) << low.Message();
    }
    {
        THvWindingInput in = E3Hv();  // the discs hold one turn each: not a disc winding
        in.LvTurns = 2;
        in.TurnVoltage = 400 / std::sqrt(3.0) / 2;
        in.Disc.Conductor = {0.00265, 0.0067, 0.0008, 1, 1};
        EXPECT_THROW(CalcHvWinding(in), EDesignError);
    }
    {
        TLvWindingInput in = E1Lv();  // the LV's own turn section named when no round wire fits
        in.Round.Wires.resize(1);
        try {
            CalcLvWinding(in);
            ADD_FAILURE() << "one thin wire for the 25 kVA LV";
        } catch (const EDesignError& error) {
            EXPECT_NE(error.Message().find("нужно сечение витка П1′"), std::string::npos) << error.Message();
        }
    }
    {
        THvWindingInput in = E1Hv();  // paper-insulated wire has no size below 1.18 mm
        in.WireKind = TRoundWireKind::Paper;
        try {
            CalcHvWinding(in);
            ADD_FAILURE() << "paper wire below 1.18 mm";
        } catch (const EDesignError& error) {
            EXPECT_NE(error.Message().find("Ни один круглый провод"), std::string::npos) << error.Message();
        }
        in.WireKind = TRoundWireKind::Enamel;
        in.WindingHeight = 0.05;  // too many layers for a short winding
        EXPECT_EQ(CheckNamed(CalcHvWinding(in).Checks, "layers2").Level, TCheckLevel::Warning);
    }
    {
        TLvWindingInput in = E1Lv();  // three layers cannot make two coils
        in.Round.Coils = TCoilSplit::Two;
        in.Round.InnerCoilLayers = 3;
        EXPECT_THROW(CalcLvWinding(in), EDesignError);
    }
}

// A design of every LV type, with a disc HV, is written and read back as it was.
TEST(WindingTypes, EveryTypeComesBackFromItsFile)
{
    TDesign base;
    for (const TCatalogueRating& rating : CatalogueSeries())
        if (rating.Name == "tm-1000-10-cu")
            base = rating.Design;
    for (const double type : {0, 1, 2, 3, 4}) {
        TDesign d = base;
        d.Overrides.Set(TStage::LvWinding, "type1", type);
        d.Overrides.Set(TStage::HvWinding, "type2", 1);
        try {
            ComputeAvailableStages(d, Tables());
        } catch (const EDesignError&) {
        }
        ASSERT_TRUE(d.HvWinding || type == 1 || type == 2) << type;  // no round-wire or 0.4 kV disc LV fits
        const nlohmann::json written = DesignToJson(d);
        EXPECT_EQ(DesignToJson(DesignFromJson(written)), written) << type;
    }
}

// A one-coil HV is its own setting; two coils may be asked of a winding of few layers.
TEST(WindingTypes, CoilsOfTheRoundWireWinding)
{
    THvWindingInput in = E1Hv();
    in.Coils = TCoilSplit::One;
    const THvWindingResult one = CalcHvWinding(in);
    EXPECT_EQ(one.InnerCoilLayers, 16);
    EXPECT_EQ(one.CoilChannels, 0);
    EXPECT_EQ(one.CoolingFaces, 1);
    EXPECT_LT(RelativeError(one.RadialSize, 0.023592 - 0.005), 1e-9);

    TLvWindingInput lv = E1Lv();
    lv.Round.Coils = TCoilSplit::Two;
    const TLvWindingResult two = CalcLvWinding(lv);
    EXPECT_EQ(two.RoundLayer->InnerCoilLayers, 1);
    EXPECT_EQ(two.RoundLayer->OuterCoilLayers, 2);
    EXPECT_EQ(two.CoolingFaces, 2);
}

} // namespace
