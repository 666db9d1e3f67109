#pragma once

#include "windings/DiscWinding.h"
#include "windings/FoilWinding.h"
#include "windings/HelicalWinding.h"
#include "windings/RoundLayerWinding.h"

// What a winding's stage hands to and takes from the winding type it is built as. The LV's and
// the HV's inputs and results name these alike, so that one template serves both windings.

// The duty of the winding, from its stage: the current and turns it carries, the section it
// must give, where it sits and what it is made of.
struct TWindingDuty {
    double PhaseCurrent = 0;     // Iф, A
    int Turns = 0;               // w, at the highest tap
    int NominalTurns = 0;        // wн
    double TurnVoltage = 0;      // uв, V
    double RequiredSection = 0;  // П′, m²
    double ReferenceHeight = 0;  // the height the winding fills, m
    double InnerDiameter = 0;    // D′, m
    double LimbCount = 3;        // c
    double MetalDensity = 8900;  // γ, kg/m³
    double CoolingShare = 0.75;  // k
};

template <class TTypeInput>
void SetDuty(TTypeInput& input, const TWindingDuty& duty)
{
    input.PhaseCurrent = duty.PhaseCurrent;
    input.Turns = duty.Turns;
    input.NominalTurns = duty.NominalTurns;
    input.TurnVoltage = duty.TurnVoltage;
    input.RequiredSection = duty.RequiredSection;
    input.ReferenceHeight = duty.ReferenceHeight;
    input.InnerDiameter = duty.InnerDiameter;
    input.LimbCount = duty.LimbCount;
    input.MetalDensity = duty.MetalDensity;
    input.CoolingShare = duty.CoolingShare;
}

// The section, current density, build, surface, mass and heat of the winding as its type
// made it, with the type's checks after the stage's own.
template <class TStageResult>
void KeepBuild(TStageResult& r, const TRoundLayerResult& layer)
{
    r.TurnsPerLayer = layer.TurnsPerLayer;
    r.Section = layer.Section;
    r.CurrentDensity = layer.CurrentDensity;
    r.Height = layer.Height;
    r.RadialSize = layer.RadialSize;
    r.InnerDiameter = layer.InnerDiameter;
    r.OuterDiameter = layer.OuterDiameter;
    r.MeanDiameter = layer.MeanDiameter;
    r.CoolingFaces = layer.CoolingFaces;
    r.CoolingSurface = layer.CoolingSurface;
    r.MetalMass = layer.MetalMass;
    r.Eddy = layer.Eddy;
    r.Heat = layer.Heat;
    r.Checks.insert(r.Checks.end(), layer.Checks.begin(), layer.Checks.end());
}

template <class TStageResult>
void KeepBuild(TStageResult& r, const TDiscWindingResult& disc)
{
    r.Section = disc.Layout.Section;
    r.CurrentDensity = disc.CurrentDensity;
    r.Height = disc.Layout.Height;
    r.RadialSize = disc.Layout.RadialSize;
    r.InnerDiameter = disc.InnerDiameter;
    r.OuterDiameter = disc.OuterDiameter;
    r.MeanDiameter = disc.MeanDiameter;
    r.CoolingSurface = disc.CoolingSurface;
    r.MetalMass = disc.MetalMass;
    r.Eddy = disc.Eddy;
    r.Heat = disc.Heat;
    r.Checks.insert(r.Checks.end(), disc.Checks.begin(), disc.Checks.end());
    r.Disc = disc;
}

// The LV's own types: the helical and the foil winding.
template <class TStageResult>
void KeepBuild(TStageResult& r, const THelicalWindingResult& helical)
{
    r.Section = helical.Layout.Section;
    r.CurrentDensity = helical.CurrentDensity;
    r.Height = helical.Layout.Height;
    r.RadialSize = helical.Layout.RadialSize;
    r.InnerDiameter = helical.InnerDiameter;
    r.OuterDiameter = helical.OuterDiameter;
    r.MeanDiameter = helical.MeanDiameter;
    r.CoolingSurface = helical.CoolingSurface;
    r.MetalMass = helical.MetalMass;
    r.Eddy = helical.Eddy;
    r.Heat = helical.Heat;
    r.Checks.insert(r.Checks.end(), helical.Checks.begin(), helical.Checks.end());
    r.Helical = helical;
}

template <class TStageResult>
void KeepBuild(TStageResult& r, const TFoilWindingResult& foil)
{
    r.Section = foil.Section;
    r.CurrentDensity = foil.CurrentDensity;
    r.Height = foil.Height;
    r.RadialSize = foil.RadialSize;
    r.InnerDiameter = foil.InnerDiameter;
    r.OuterDiameter = foil.OuterDiameter;
    r.MeanDiameter = foil.MeanDiameter;
    r.CoolingSurface = foil.CoolingSurface;
    r.MetalMass = foil.MetalMass;
    r.Eddy = foil.Eddy;
    r.Heat = foil.Heat;
    r.Checks.insert(r.Checks.end(), foil.Checks.begin(), foil.Checks.end());
    r.Foil = foil;
}
