#include "FoilWinding.h"

#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "Numbers.h"
#include "TurnRounding.h"

namespace {

void CheckInput(const TFoilWindingInput& in)
{
    CheckDuty(in, "НН");
    RequireWhole(double(in.Thicknesses.size()), "число толщин ленты", 0, MaxListSize);
    RequireNonNegative(in.Thickness, "толщина ленты НН t");
    RequirePositive(in.MinShare, "наименьшая доля расчетной толщины ленты");
    RequireNonNegative(in.EdgeMargin, "закраина ленты Δкр");
    RequirePositive(in.TurnInsulation, "изоляция между витками ленты δмв");
    RequireWhole(in.Ducts, "число осевых каналов обмотки НН nк,ф", -1, 10000);
    RequireWhole(in.TurnsPerDuct, "число витков на один осевой канал", 1, 10000);
    RequireNonNegative(in.DuctWidth, "ширина осевого канала aк");
}

// The smallest strip of at least the share of t′; 0 when the list has none.
double StripOf(const TFoilWindingInput& in, double required)
{
    for (const double t : in.Thicknesses)
        if (t >= in.MinShare * required * (1 - Slack))
            return t;
    return 0;
}

} // namespace

TFoilWindingResult CalcFoilWinding(const TFoilWindingInput& in)
{
    CheckInput(in);
    TFoilWindingResult r;

    // 2.
    r.StripHeight = in.ReferenceHeight - 2 * in.EdgeMargin;
    r.Height = in.ReferenceHeight;
    if (!(r.StripHeight > 0))
        throw EDesignError("Закраины ленты 2·Δкр = " + Shown(2 * in.EdgeMargin * 1000) +
                           " мм не меньше высоты обмоток l = " + Shown(in.ReferenceHeight * 1000) +
                           " мм: уменьшите закраину Δкр.");

    // 3. Edge rounding neglected.
    r.RequiredThickness = in.RequiredSection / r.StripHeight;
    r.Thickness = in.Thickness > 0 ? in.Thickness : StripOf(in, r.RequiredThickness);
    if (r.Thickness == 0)
        throw EDesignError("Ни одна лента списка не подходит для обмотки НН: нужна толщина " +
                           Shown(in.MinShare * r.RequiredThickness * 1000) + " мм и больше (t′ = " +
                           Shown(r.RequiredThickness * 1000) + " мм при высоте ленты " +
                           Shown(r.StripHeight * 1000) + " мм), самая толстая в списке " +
                           Shown((in.Thicknesses.empty() ? 0 : in.Thicknesses.back()) * 1000) +
                           " мм. Выберите винтовую обмотку или больший диаметр стержня.");
    r.Section = r.Thickness * r.StripHeight;
    r.CurrentDensity = in.PhaseCurrent / r.Section;

    // 4.
    r.Ducts = in.Ducts >= 0 ? in.Ducts : TurnsDown(double(in.Turns) / in.TurnsPerDuct + Slack);
    const double turn = r.Thickness + in.TurnInsulation;
    r.RadialSize = in.Turns * turn + r.Ducts * in.DuctWidth;
    r.BlockTurns = TurnsUp(double(in.Turns) / (r.Ducts + 1) - Slack);

    // 5.
    r.InnerDiameter = in.InnerDiameter;
    r.OuterDiameter = r.InnerDiameter + 2 * r.RadialSize;
    r.MeanDiameter = (r.InnerDiameter + r.OuterDiameter) / 2;
    r.CoolingSurface = in.LimbCount * (1 + r.Ducts) * in.CoolingShare * Pi * (r.InnerDiameter + r.OuterDiameter) * r.Height;
    r.MetalMass = in.LimbCount * in.MetalDensity * Pi * r.MeanDiameter * in.Turns * r.Section;

    // The strip's whole height lies in the field along it; one conductor in height.
    r.Eddy = {false, r.Thickness, r.StripHeight, 1, in.Turns};
    r.Heat.Form = THeatForm::Foil;
    r.Heat.Insulation = in.TurnInsulation / 2;
    r.Heat.WireDiameter = r.Thickness;
    r.Heat.InsulatedDiameter = turn;
    r.Heat.CoilLayers = r.BlockTurns;
    r.Heat.CurrentDensity = r.CurrentDensity;

    r.Checks.push_back({"foil1", TCheckLevel::Warning,
                        "Добавочные потери фольговой обмотки не учтены полностью: потери от радиального поля у "
                        "краев ленты в методе расчета не оцениваются, коэффициент kд их не содержит."});
    return r;
}
