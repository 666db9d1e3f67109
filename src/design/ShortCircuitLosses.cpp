#include "ShortCircuitLosses.h"

#include <cmath>
#include <string>

#include "CheckText.h"
#include "InputChecks.h"

namespace {

constexpr int MaxConductors = 1000000;

void CheckWinding(const TWindingLossInput& in, const std::string& winding)
{
    RequirePositive(in.CurrentDensity, {"плотность тока обмотки ", winding, " J"});
    RequirePositive(in.MetalMass, {"масса металла обмотки ", winding, " Go"});
    RequirePositive(in.Section, {"сечение витка обмотки ", winding, " П"});
    RequirePositive(in.RadialSize, {"радиальный размер провода обмотки ", winding});
    RequirePositive(in.AxialSize, {"осевой размер провода обмотки ", winding});
    RequireWhole(in.AxialConductors, {"число проводов обмотки ", winding, " по высоте m"}, 1, MaxConductors);
    RequireWhole(in.RadialConductors, {"число проводов обмотки ", winding, " по радиусу n"}, 1, MaxConductors);
    RequireNonNegative(in.EddyConstant, {"постоянная добавочных потерь обмотки ", winding});
    RequireNonNegative(in.LeadLengthFactor, {"длина отводов обмотки ", winding, " lотв/l1"});
    RequirePositive(in.CoolingSurface, {"охлаждаемая поверхность обмотки ", winding, " П0"});
}

void CheckInput(const TShortCircuitLossesInput& in)
{
    RequirePositive(in.RatedPower, "номинальная мощность S");
    RequirePositive(in.RatedLoss, "заданные потери короткого замыкания Pк");
    RequirePositive(in.WindingHeight, "высота обмоток l1");
    RequirePositive(in.LossConstant, "постоянная потерь kP");
    RequirePositive(in.MetalDensity, "плотность металла обмоток γ");
    RequirePositive(in.FieldCoefficient, "коэффициент kр в βд");
    RequireNonNegative(in.TankLossFactor, "коэффициент потерь в баке kб");
    CheckWinding(in.Lv, "НН");
    CheckWinding(in.Hv, "ВН");
    RequirePositive(in.LossTolerance, "допуск потерь короткого замыкания");
    RequirePositive(in.LossLimit, "предел потерь короткого замыкания");
    RequirePositive(in.MaxEddyFactor, "наибольший коэффициент добавочных потерь");
    RequirePositive(in.MaxHeatFlux, "наибольшая плотность теплового потока q");
}

TWindingLosses LossesOf(const TShortCircuitLossesInput& in, const TWindingLossInput& w)
{
    TWindingLosses r;
    // 1.
    r.BasicLoss = in.LossConstant * w.CurrentDensity * w.CurrentDensity * w.MetalMass;
    // 2. Bare sizes: the insulation carries no eddy current.
    r.FieldFill = w.AxialSize * w.AxialConductors / in.WindingHeight * in.FieldCoefficient;
    const double radial = w.RadialSize * w.RadialSize * w.RadialSize * w.RadialSize;
    r.EddyFactor = 1 + w.EddyConstant * r.FieldFill * r.FieldFill * radial *
                           double(w.RadialConductors) * double(w.RadialConductors);
    // 3. The leads carry the winding's current in its own conductor; their eddy loss is neglected.
    r.LeadLength = w.LeadLengthFactor * in.WindingHeight;
    r.LeadMass = r.LeadLength * w.Section * in.MetalDensity;
    r.LeadLoss = in.LossConstant * w.CurrentDensity * w.CurrentDensity * r.LeadMass;
    // 6.
    r.HeatFlux = r.BasicLoss * r.EddyFactor / w.CoolingSurface;
    return r;
}

// Appendix B of the method: high losses mean too much current density or too small a core.
TCheck LossCheck(const TShortCircuitLossesInput& in, double loss, double deviation)
{
    const double tolerance = in.LossTolerance;
    const auto shown = [loss, given = in.RatedLoss, deviation] {
        return "Pк = " + Shown(loss) + " Вт отличается от заданных " + Shown(given) + " Вт на " + PercentText(deviation);
    };
    if (deviation > tolerance)
        return {"Pk", TCheckLevel::Failed, [shown, deviation, tolerance, limit = in.LossLimit] {
                    return shown() +
                           (deviation > limit ? ", больше допуска ГОСТ 11677 +" + PercentText(limit)
                                              : ", больше допуска ±" + PercentText(tolerance)) +
                           ": уменьшите плотность тока — провода большего сечения на третьем и четвертом этапах — "
                           "или увеличьте диаметр стержня dн на втором этапе.";
                }};
    if (deviation < -tolerance)
        return {"Pk", TCheckLevel::Failed, [shown, tolerance] {
                    return shown() + ", ниже допуска ±" + PercentText(tolerance) +
                           ": обмотки можно облегчить — провода меньшего сечения на третьем и четвертом этапах "
                           "или меньший диаметр стержня dн на втором этапе.";
                }};
    return {"Pk", TCheckLevel::Passed, [shown, tolerance] { return shown() + ", в допуске ±" + PercentText(tolerance) + "."; }};
}

TCheck EddyCheck(const TShortCircuitLossesInput& in, double factor, const char* key, const char* winding,
                 const char* conductor)
{
    const double most = in.MaxEddyFactor;
    const auto shown = [winding, factor] { return std::string("kд обмотки ") + winding + " = " + Shown(factor); };
    if (factor > most)
        return {key, TCheckLevel::Warning, [shown, most, conductor] {
                    return shown() + " больше " + Shown(most) + ": провод слишком толст по радиусу для поля рассеяния; " +
                           conductor;
                }};
    return {key, TCheckLevel::Passed, [shown, most] { return shown() + " не больше " + Shown(most) + "."; }};
}

TCheck HeatFluxCheck(const TShortCircuitLossesInput& in, double flux, const char* key, const char* winding,
                     const char* stage)
{
    const double most = in.MaxHeatFlux;
    const auto shown = [winding, flux] { return std::string("q обмотки ") + winding + " = " + Shown(flux) + " Вт/м²"; };
    if (flux > most)
        return {key, TCheckLevel::Failed, [shown, most, stage] {
                    return shown() + " больше " + Shown(most) + " Вт/м²: обмотка перегреется; уменьшите плотность тока "
                           "или увеличьте охлаждаемую поверхность (масляный канал) на " + stage + " этапе.";
                }};
    return {key, TCheckLevel::Passed, [shown, most] { return shown() + " не больше " + Shown(most) + " Вт/м²."; }};
}

} // namespace

TShortCircuitLossesResult CalcShortCircuitLosses(const TShortCircuitLossesInput& in)
{
    CheckInput(in);
    TShortCircuitLossesResult r;
    // 1.–3., 6.
    r.Lv = LossesOf(in, in.Lv);
    r.Hv = LossesOf(in, in.Hv);
    // 4.
    r.TankLoss = 10 * in.TankLossFactor * in.RatedPower;
    // 5.
    r.Loss = r.Lv.BasicLoss * r.Lv.EddyFactor + r.Hv.BasicLoss * r.Hv.EddyFactor + r.Lv.LeadLoss +
             r.Hv.LeadLoss + r.TankLoss;
    r.LossDeviation = (r.Loss - in.RatedLoss) / in.RatedLoss;

    r.Checks.push_back(LossCheck(in, r.Loss, r.LossDeviation));
    r.Checks.push_back(EddyCheck(in, r.Lv.EddyFactor, "kd1", "НН",
                                 "возьмите на третьем этапе более тонкий провод или меньше параллельных по радиусу."));
    r.Checks.push_back(EddyCheck(in, r.Hv.EddyFactor, "kd2", "ВН",
                                 "возьмите на четвертом этапе провод меньшего диаметра, например два параллельных."));
    r.Checks.push_back(HeatFluxCheck(in, r.Lv.HeatFlux, "q1", "НН", "третьем"));
    r.Checks.push_back(HeatFluxCheck(in, r.Hv.HeatFlux, "q2", "ВН", "четвертом"));
    return r;
}
