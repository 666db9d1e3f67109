#include "MaterialCost.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "DesignErrors.h"

namespace {

void RequireFinite(double value, const char* what, bool positive)
{
    if (!std::isfinite(value) || value < 0 || (positive && value == 0))
        throw EDesignError(std::string("Для расчета стоимости ") + what +
                           (positive ? " должно быть положительным числом." : " не может быть отрицательным."));
}

void RequireInput(const TCostInput& in)
{
    RequireFinite(in.TankWidth, "ширина бака B", true);
    RequireFinite(in.TankHeight, "высота бака H", true);
    RequireFinite(in.TankLength, "длина бака A", true);
    if (in.TankLength < in.TankWidth)
        throw EDesignError("Для расчета стоимости длина бака A не может быть меньше его ширины B.");
    RequireFinite(in.SteelDensity, "плотность электротехнической стали", true);
    RequireFinite(in.MetalDensity, "плотность металла обмоток", true);
    RequireFinite(in.OilDensity, "плотность масла", true);
    RequireFinite(in.TankSteelDensity, "плотность стали бака", true);
    RequireFinite(in.WallThickness, "толщина стенки бака", false);
    RequireFinite(in.TubeWallThickness, "толщина стенки труб", false);
    if (in.TubeDiameter > 0 && 2 * in.TubeWallThickness >= in.TubeDiameter)
        throw EDesignError("Для расчета стоимости стенка трубы должна быть тоньше половины ее диаметра.");
    const TCostPrices& p = in.Prices;
    RequireFinite(p.Steel, "цена электротехнической стали", false);
    RequireFinite(p.Metal, "цена обмоточного провода", false);
    RequireFinite(p.Oil, "цена масла", false);
    RequireFinite(p.TankSteel, "цена стали бака", false);
    RequireFinite(p.NoLoadLoss, "стоимость потерь холостого хода A", false);
    RequireFinite(p.LoadLoss, "стоимость нагрузочных потерь B", false);
}

} // namespace

TCostResult CalcCost(const TCostInput& in)
{
    RequireInput(in);
    TCostResult r;
    r.SteelMass = in.SteelMass;
    r.LvMetalMass = in.LvMetalMass;
    r.HvMetalMass = in.HvMetalMass;
    r.MetalMass = in.LvMetalMass + in.HvMetalMass;

    // The oval tank: two half circles of its width joined by straight walls.
    const double straight = in.TankLength - in.TankWidth;
    const double perimeter = std::numbers::pi * in.TankWidth + 2 * straight;
    const double plan = std::numbers::pi * in.TankWidth * in.TankWidth / 4 + in.TankWidth * straight;
    r.TankVolume = plan * in.TankHeight;
    r.TankShellMass = (perimeter * in.TankHeight + 2 * plan) * in.WallThickness * in.TankSteelDensity;

    // A tube of outer diameter d and wall t: steel π·(d − t)·t and oil π·(d − 2t)²/4 per metre;
    // a radiator's tubes, known by their surface π·d per metre, the same per metre of tube.
    const double d = in.TubeDiameter;
    const double t = in.TubeWallThickness;
    double tubeLength = 0;
    if (in.Cooling == TTankCooling::TubeRows) {
        for (double row : in.TubeRowLengths)
            tubeLength += row * in.TubesPerRow;
    } else if (d > 0) {
        tubeLength = in.RadiatorSurface / (std::numbers::pi * d);
    }
    r.CoolerMass = std::numbers::pi * (d - t) * t * tubeLength * in.TankSteelDensity;
    r.CoolerVolume = std::numbers::pi * (d - 2 * t) * (d - 2 * t) / 4 * tubeLength;
    r.TankMass = r.TankShellMass + r.CoolerMass;

    // The insulation's own volume is left in the oil: a few per cent of the active part's.
    r.ActivePartVolume = in.SteelMass / in.SteelDensity + r.MetalMass / in.MetalDensity;
    r.OilVolume = std::max(0.0, r.TankVolume + r.CoolerVolume - r.ActivePartVolume);
    r.OilMass = r.OilVolume * in.OilDensity;
    r.TotalMass = r.SteelMass + r.MetalMass + r.OilMass + r.TankMass;

    const TCostPrices& p = in.Prices;
    r.SteelCost = r.SteelMass * p.Steel;
    r.MetalCost = r.MetalMass * p.Metal;
    r.OilCost = r.OilMass * p.Oil;
    r.TankCost = r.TankMass * p.TankSteel;
    r.MaterialCost = r.SteelCost + r.MetalCost + r.OilCost + r.TankCost;
    r.LossCost = p.NoLoadLoss * in.NoLoadLoss + p.LoadLoss * in.ShortCircuitLoss;
    r.TotalOwningCost = r.MaterialCost + r.LossCost;
    return r;
}
