#include "WindingThermal.h"

#include <cmath>
#include <numbers>
#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"

namespace {

void CheckInput(const TWindingThermalInput& in)
{
    RequirePositive(in.LvHeatFlux, "плотность теплового потока обмотки НН q1");
    RequirePositive(in.LvInsulation, "толщина изоляции провода НН на одну сторону δ");
    RequireWhole(in.LvRadialConductors, "число проводов НН по радиусу n_rad", 1, 1000);
    RequirePositive(in.HvHeatFlux, "плотность теплового потока обмотки ВН q2");
    RequirePositive(in.HvWireDiameter, "диаметр провода ВН d");
    RequireNonNegative(in.HvInterlayerInsulation, "междуслойная изоляция ВН δмсл");
    RequireWhole(in.HvCoilLayers, "число слоев катушки ВН", 1, 10000);
    RequirePositive(in.HvCurrentDensity, "плотность тока обмотки ВН J2");
    RequirePositive(in.Resistivity, "удельное сопротивление металла обмоток ρ");
    RequirePositive(in.InsulationConductivity, "теплопроводность изоляции λиз");
    RequirePositive(in.SurfaceDropFactor, "коэффициент перепада на поверхности обмотки");
    RequirePositive(in.MaxRiseOverOil, "наибольшее среднее превышение обмотки над маслом");
    if (!(in.HvInsulatedDiameter > in.HvWireDiameter) || !std::isfinite(in.HvInsulatedDiameter))
        throw EDesignError("Недопустимое значение: диаметр провода ВН в изоляции d′ — ожидается число больше "
                           "диаметра без изоляции d.");
}

// N conductors side by side across a layer cooled on both faces: the middle one is hottest.
double ConductorFactor(int n)
{
    const int m = n / 2;
    return n % 2 == 1 ? 1 + 2.0 * m * m / n : 1 + 2.0 * m * (m - 1) / n;
}

TCheck RiseCheck(const TWindingThermalInput& in, double rise, const char* key, const char* winding,
                 const char* stage)
{
    const std::string shown = std::string("Среднее превышение температуры обмотки ") + winding + " над маслом " +
                              Shown(rise) + " °C";
    if (rise > in.MaxRiseOverOil)
        return {key, TCheckLevel::Warning,
                shown + " больше " + Shown(in.MaxRiseOverOil) +
                    " °C: слишком велики плотность теплового потока q или плотность тока J; уменьшите плотность "
                    "тока — провод большего сечения на " + stage + " этапе."};
    return {key, TCheckLevel::Passed, shown + " не больше " + Shown(in.MaxRiseOverOil) + " °C."};
}

TCheck RadialConductorsCheck(int n)
{
    const std::string shown = "Проводов НН по радиусу в слое n_rad = " + std::to_string(n);
    if (n > 2)
        return {"nrad", TCheckLevel::Warning,
                shown + ", больше двух: средний провод греется сильнее крайних; возьмите на третьем этапе не "
                        "больше двух проводов по радиусу."};
    return {"nrad", TCheckLevel::Passed, shown + ", не больше двух."};
}

} // namespace

TWindingThermalResult CalcWindingThermal(const TWindingThermalInput& in)
{
    CheckInput(in);
    TWindingThermalResult r;
    const double lambda = in.InsulationConductivity;
    // 1., 3., 4.: the LV winding.
    TLvWindingThermal& lv = r.Lv;
    lv.ConductorFactor = ConductorFactor(in.LvRadialConductors);
    lv.InternalDrop = lv.ConductorFactor * in.LvHeatFlux * in.LvInsulation / lambda;
    lv.SurfaceDrop = in.SurfaceDropFactor * std::pow(in.LvHeatFlux, 0.6);
    lv.MeanRise = lv.InternalDrop + lv.SurfaceDrop;
    // 2.–4.: the HV winding, across its thicker coil.
    THvWindingThermal& hv = r.Hv;
    const double d = in.HvWireDiameter;
    const double insulated = in.HvInsulatedDiameter;
    const double between = in.HvInterlayerInsulation;
    hv.LossDensity = in.Resistivity * in.HvCurrentDensity * in.HvCurrentDensity * (std::numbers::pi * d * d / 4) /
                     (insulated * (insulated + between));
    hv.LayerConductivity = lambda * insulated / (insulated - d);
    hv.MeanConductivity = (insulated + between) / (insulated / hv.LayerConductivity + between / lambda);
    hv.CoilThickness = in.HvCoilLayers * insulated + (in.HvCoilLayers - 1) * between;
    hv.MaxInternalDrop = hv.LossDensity * hv.CoilThickness * hv.CoilThickness / (8 * hv.MeanConductivity);
    hv.MeanInternalDrop = 2.0 / 3.0 * hv.MaxInternalDrop;
    hv.SurfaceDrop = in.SurfaceDropFactor * std::pow(in.HvHeatFlux, 0.6);
    hv.MeanRise = hv.MeanInternalDrop + hv.SurfaceDrop;

    r.Checks.push_back(RiseCheck(in, lv.MeanRise, "theta1", "НН", "третьем"));
    r.Checks.push_back(RiseCheck(in, hv.MeanRise, "theta2", "ВН", "четвертом"));
    r.Checks.push_back(RadialConductorsCheck(in.LvRadialConductors));
    return r;
}
