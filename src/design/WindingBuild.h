#pragma once

#include "windings/DiscWinding.h"
#include "windings/FoilWinding.h"
#include "windings/HelicalWinding.h"
#include "windings/RoundLayerWinding.h"

// What a winding's stage takes from the winding type it is built as. The LV's and the HV's
// results name these alike, and so do the types' results, so that one template serves both
// windings and every type; a disc or a helical winding keeps its sizes in its layout.

template <class TTypeResult>
const auto& SizesOf(const TTypeResult& built)
{
    if constexpr (requires { built.Layout; })
        return built.Layout;
    else
        return built;
}

// The section, current density, build, surface, mass and heat of the winding as its type
// made it, with the type's checks after the stage's own.
template <class TStageResult, class TTypeResult>
void KeepBuild(TStageResult& r, const TTypeResult& built)
{
    const auto& sizes = SizesOf(built);
    r.Section = sizes.Section;
    r.Height = sizes.Height;
    r.RadialSize = sizes.RadialSize;
    r.CurrentDensity = built.CurrentDensity;
    r.InnerDiameter = built.InnerDiameter;
    r.OuterDiameter = built.OuterDiameter;
    r.MeanDiameter = built.MeanDiameter;
    r.CoolingSurface = built.CoolingSurface;
    r.MetalMass = built.MetalMass;
    r.Eddy = built.Eddy;
    r.Heat = built.Heat;
    r.Checks.insert(r.Checks.end(), built.Checks.begin(), built.Checks.end());
}
