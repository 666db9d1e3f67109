#include "WindingThermal.h"

#include <cmath>
#include <numbers>
#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"

namespace {

void CheckHeat(const TWindingHeat& heat, double flux, const std::string& w)
{
    RequirePositive(flux, {"плотность теплового потока обмотки ", w, " q"});
    RequireWhole(heat.Conductors, {"число проводов обмотки ", w, " рядом"}, 1, 1000);
    switch (heat.Form) {
    case THeatForm::RectangularLayer:
    case THeatForm::Disc:
        RequirePositive(heat.Insulation, {"толщина изоляции провода ", w, " на одну сторону δ"});
        if (heat.Form == THeatForm::Disc)
            RequirePositive(heat.ChannelRatio, {"отношение канала к радиальному размеру обмотки ", w, " hк/a"});
        return;
    case THeatForm::RoundLayer:
    case THeatForm::Foil:
        RequirePositive(heat.WireDiameter, {"диаметр провода ", w, " d"});
        RequireNonNegative(heat.InterlayerInsulation, {"междуслойная изоляция ", w, " δмсл"});
        RequireWhole(heat.CoilLayers, {"число слоев катушки ", w}, 1, 10000);
        RequirePositive(heat.CurrentDensity, {"плотность тока обмотки ", w, " J"});
        if (!(heat.InsulatedDiameter > heat.WireDiameter) || !std::isfinite(heat.InsulatedDiameter))
            throw EDesignError("Недопустимое значение: диаметр провода " + w +
                               " в изоляции d′ — ожидается число больше диаметра без изоляции d.");
        return;
    }
}

void CheckInput(const TWindingThermalInput& in)
{
    CheckHeat(in.Lv, in.LvHeatFlux, "НН");
    CheckHeat(in.Hv, in.HvHeatFlux, "ВН");
    RequirePositive(in.Resistivity, "удельное сопротивление металла обмоток ρ");
    RequirePositive(in.InsulationConductivity, "теплопроводность изоляции λиз");
    RequirePositive(in.SurfaceDropFactor, "коэффициент перепада на поверхности обмотки");
    RequirePositive(in.DiscSurfaceDropFactor, "коэффициент перепада на поверхности катушечной обмотки");
    RequirePositive(in.OilFlowFactor, "коэффициент k1 перепада на поверхности катушечной обмотки");
    RequirePositive(in.InnerWindingFactor, "коэффициент k2 перепада на поверхности катушечной обмотки");
    RequirePositive(in.MaxRiseOverOil, "наибольшее среднее превышение обмотки над маслом");
    if (in.ChannelFactors.empty())
        throw EDesignError("Таблица коэффициента k3 катушечной обмотки пуста.");
}

// N conductors side by side across a layer cooled on both faces: the middle one is hottest.
double ConductorFactor(int n)
{
    const int m = n / 2;
    return n % 2 == 1 ? 1 + 2.0 * m * m / n : 1 + 2.0 * m * (m - 1) / n;
}

// k3 by hк/a, linear between the points and held beyond the ends.
double ChannelFactorOf(const std::vector<TChannelFactor>& points, double ratio)
{
    if (ratio <= points.front().Ratio)
        return points.front().Factor;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (ratio <= points[i].Ratio) {
            const TChannelFactor& a = points[i - 1];
            const TChannelFactor& b = points[i];
            return a.Factor + (b.Factor - a.Factor) * (ratio - a.Ratio) / (b.Ratio - a.Ratio);
        }
    return points.back().Factor;
}

TWindingHeatResult HeatOf(const TWindingThermalInput& in, const TWindingHeat& heat, double flux)
{
    TWindingHeatResult r;
    const double lambda = in.InsulationConductivity;
    if (heat.Form == THeatForm::RoundLayer || heat.Form == THeatForm::Foil) {
        // Across the thicker coil or block of foil turns, by conduction through the metal
        // and its insulation.
        const double d = heat.WireDiameter;
        const double insulated = heat.InsulatedDiameter;
        const double between = heat.InterlayerInsulation;
        const double loss = in.Resistivity * heat.CurrentDensity * heat.CurrentDensity;
        r.LossDensity = heat.Form == THeatForm::Foil ? loss * d / insulated
                                                     : loss * (std::numbers::pi * d * d / 4) / (insulated * (insulated + between));
        r.LayerConductivity = lambda * insulated / (insulated - d);
        r.MeanConductivity = (insulated + between) / (insulated / r.LayerConductivity + between / lambda);
        r.CoilThickness = heat.CoilLayers * insulated + (heat.CoilLayers - 1) * between;
        r.InternalDrop = r.LossDensity * r.CoilThickness * r.CoilThickness / (8 * r.MeanConductivity);
        r.MeanInternalDrop = 2.0 / 3.0 * r.InternalDrop;
    } else {
        // Through the conductor's own insulation to the channel or the layer's face.
        r.ConductorFactor = ConductorFactor(heat.Conductors);
        r.InternalDrop = r.ConductorFactor * flux * heat.Insulation / lambda;
        r.MeanInternalDrop = r.InternalDrop;
    }
    if (heat.Form == THeatForm::Disc) {
        r.ChannelFactor = ChannelFactorOf(in.ChannelFactors, heat.ChannelRatio);
        r.SurfaceDrop = in.OilFlowFactor * in.InnerWindingFactor * r.ChannelFactor * in.DiscSurfaceDropFactor *
                        std::pow(flux, 0.6);
    } else {
        r.SurfaceDrop = in.SurfaceDropFactor * std::pow(flux, 0.6);
    }
    r.MeanRise = r.MeanInternalDrop + r.SurfaceDrop;
    return r;
}

TCheck RiseCheck(const TWindingThermalInput& in, double rise, const char* key, const char* winding,
                 const char* stage)
{
    const double most = in.MaxRiseOverOil;
    const auto shown = [winding, rise] {
        return std::string("Среднее превышение температуры обмотки ") + winding + " над маслом " + Shown(rise) + " °C";
    };
    if (rise > most)
        return {key, TCheckLevel::Warning, [shown, most, stage] {
                    return shown() + " больше " + Shown(most) +
                           " °C: слишком велики плотность теплового потока q или плотность тока J; уменьшите плотность "
                           "тока — провод большего сечения на " + stage + " этапе.";
                }};
    return {key, TCheckLevel::Passed, [shown, most] { return shown() + " не больше " + Shown(most) + " °C."; }};
}

TCheck RadialConductorsCheck(int n)
{
    const auto shown = [n] { return "Проводов НН по радиусу в слое nрад = " + std::to_string(n); };
    if (n > 2)
        return {"nrad", TCheckLevel::Warning, [shown] {
                    return shown() + ", больше двух: средний провод греется сильнее крайних; возьмите на третьем этапе не "
                                     "больше двух проводов по радиусу.";
                }};
    return {"nrad", TCheckLevel::Passed, [shown] { return shown() + ", не больше двух."; }};
}

} // namespace

TWindingThermalResult CalcWindingThermal(const TWindingThermalInput& in)
{
    CheckInput(in);
    TWindingThermalResult r;
    r.Lv = HeatOf(in, in.Lv, in.LvHeatFlux);
    r.Hv = HeatOf(in, in.Hv, in.HvHeatFlux);
    r.Checks.push_back(RiseCheck(in, r.Lv.MeanRise, "theta1", "НН", "третьем"));
    r.Checks.push_back(RiseCheck(in, r.Hv.MeanRise, "theta2", "ВН", "четвертом"));
    if (in.Lv.Form == THeatForm::RectangularLayer)
        r.Checks.push_back(RadialConductorsCheck(in.Lv.Conductors));
    return r;
}
