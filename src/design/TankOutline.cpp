#include "TankOutline.h"

TTankOutline TankOutline(const TTankThermalInput& in, const TTankThermalResult& r)
{
    TTankOutline outline;
    outline.OverTubes = in.Cooling == TTankCooling::TubeRows && !r.TubeRows.empty();
    if (outline.OverTubes)
        outline.Reach = r.TubeRows.back().Straight + in.Tube.BendRadius + in.Tube.Diameter / 2;
    outline.Length = r.Length + 2 * outline.Reach;
    outline.Width = r.Width + 2 * outline.Reach;
    outline.Height = r.Height;
    return outline;
}
