#include "ShortCircuitVoltage.h"

#include <cmath>
#include <numbers>
#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "Numbers.h"

namespace {

constexpr double MagneticConstant = 4e-7 * Pi;  // μ0, H/m
constexpr int MaxTurns = 1000000;

void CheckWinding(const TWindingShortCircuitInput& in, const std::string& winding)
{
    RequirePositive(in.PhaseCurrent, {"фазный ток обмотки ", winding, " Iф"});
    RequireWhole(in.Turns, {"число витков обмотки ", winding, " w"}, 1, MaxTurns);
    RequirePositive(in.Section, {"сечение витка обмотки ", winding, " П"});
    RequirePositive(in.CurrentDensity, {"плотность тока обмотки ", winding, " J"});
}

void CheckInput(const TShortCircuitVoltageInput& in)
{
    RequirePositive(in.RatedPower, "номинальная мощность S");
    RequirePositive(in.LimbPower, "мощность на стержень S′");
    RequirePositive(in.Frequency, "частота f");
    RequirePositive(in.TurnVoltage, "напряжение витка uв");
    RequirePositive(in.RatedVoltage, "заданное напряжение короткого замыкания uk");
    RequirePositive(in.Loss, "потери короткого замыкания Pк");
    RequirePositive(in.WindingHeight, "высота обмоток l1");
    RequirePositive(in.LvRadialSize, "радиальный размер обмотки НН a1");
    RequirePositive(in.HvRadialSize, "радиальный размер обмотки ВН a2");
    RequireNonNegative(in.LvHvGap, "канал между обмотками НН и ВН a12");
    RequireNonNegative(in.HvScreen, "толщина экрана обмотки ВН δэ");
    if (!(in.HvScreen < in.HvRadialSize))
        throw EDesignError("Экран обмотки ВН δэ = " + Shown(in.HvScreen * 1000) +
                           " мм не меньше ее радиального размера a2: проверьте толщину экрана.");
    RequirePositive(in.LvOuterDiameter, "наружный диаметр обмотки НН D1″");
    CheckWinding(in.Lv, "НН");
    CheckWinding(in.Hv, "ВН");
    if (!(in.TapZoneFactor >= 1) || !std::isfinite(in.TapZoneFactor))
        throw EDesignError("Недопустимое значение: коэффициент kq зон регулирования — ожидается число не меньше 1.");
    RequireNonNegative(in.NetworkPower, "мощность короткого замыкания сети Sк");
    RequirePositive(in.Duration, "длительность короткого замыкания tк");
    RequireNonNegative(in.InitialTemperature, "начальная температура обмоток θн");
    RequirePositive(in.Heating.IecConstant, "постоянная нагрева при коротком замыкании");
    RequirePositive(in.Heating.IecBase + in.InitialTemperature, "постоянная температуры металла T + θн");
    RequirePositive(in.Heating.TextbookConstant, "постоянная нагрева учебника");
    RequirePositive(in.Heating.MaxTemperature, "предельная температура обмоток");
    RequirePositive(in.Heating.MaxStress, "предельное напряжение в проводе");
    RequirePositive(in.VoltageTolerance, "допуск напряжения короткого замыкания");
    RequirePositive(in.VoltageLimit, "предел напряжения короткого замыкания");
}

// 6. The network's own impedance adds to the transformer's.
double SteadyCurrentOf(const TShortCircuitVoltageInput& in, const TShortCircuitVoltageResult& r,
                       const TWindingShortCircuitInput& w)
{
    const double network = in.NetworkPower > 0 ? 100 * in.RatedPower / (r.Voltage * in.NetworkPower) : 0;
    return 100 * w.PhaseCurrent / (r.Voltage * (1 + network));
}

// 6.–7., 10.–11. for one winding, once the radial force is known.
TWindingShortCircuit ShortCircuitOf(const TShortCircuitVoltageInput& in, const TShortCircuitVoltageResult& r,
                                    const TWindingShortCircuitInput& w, const std::string& winding)
{
    TWindingShortCircuit s;
    s.SteadyCurrent = SteadyCurrentOf(in, r, w);
    s.PeakCurrent = std::numbers::sqrt2 * r.PeakFactor * s.SteadyCurrent;
    // 11. The short-circuit current density follows the current, as the method writes it.
    s.ShortCircuitDensity = 100 * w.CurrentDensity / r.Voltage;
    const double jk = s.ShortCircuitDensity * 1e-6;  // A/mm²
    const double iec = in.Heating.IecConstant / (jk * jk * in.Duration) - 1;
    if (!(iec > 0))
        throw EDesignError("Обмотка " + winding + " не выдержит короткого замыкания длительностью tк = " +
                           Shown(in.Duration) + " с: плотность тока короткого замыкания Jк = " + Shown(jk) +
                           " А/мм² расплавит провод; уменьшите плотность тока обмотки или длительность tк.");
    s.Temperature = in.InitialTemperature + 2 * (in.InitialTemperature + in.Heating.IecBase) / iec;
    const double ratio = r.Voltage / (w.CurrentDensity * 1e-6);
    s.TextbookTemperature =
        670 * in.Duration / (in.Heating.TextbookConstant * ratio * ratio - in.Duration) + in.InitialTemperature;
    // 10.
    s.Stress = r.RadialForce / (2 * Pi * w.Turns * w.Section);
    return s;
}

// Appendix B of the method: uk follows the leakage channel against the turn voltage.
TCheck VoltageCheck(const TShortCircuitVoltageInput& in, double voltage, double deviation)
{
    const double tolerance = in.VoltageTolerance;
    const auto shown = [voltage, given = in.RatedVoltage, deviation] {
        return "uk = " + Shown(voltage) + " % отличается от заданного " + Shown(given) + " % на " +
               PercentText(deviation);
    };
    const auto beyond = [shown, deviation, tolerance, limit = in.VoltageLimit] {
        return shown() + (std::abs(deviation) > limit ? ", за допуском ГОСТ 11677 ±" + PercentText(limit)
                                                      : ", за допуском ±" + PercentText(tolerance));
    };
    if (deviation < -tolerance)
        return {"uk", TCheckLevel::Failed, [beyond] {
                    return beyond() + ": уменьшите диаметр стержня dн или увеличьте канал между обмотками a12 на втором этапе.";
                }};
    if (deviation > tolerance)
        return {"uk", TCheckLevel::Failed, [beyond] {
                    return beyond() + ": увеличьте диаметр стержня dн или уменьшите канал между обмотками a12 на втором этапе.";
                }};
    return {"uk", TCheckLevel::Passed, [shown, tolerance] { return shown() + ", в допуске ±" + PercentText(tolerance) + "."; }};
}

TCheck StressCheck(const TShortCircuitVoltageInput& in, double stress, const char* key, const char* winding,
                   const char* stage)
{
    const double most = in.Heating.MaxStress;
    const auto shown = [winding, stress] {
        return std::string("Напряжение в проводе обмотки ") + winding + " σ = " + Shown(stress * 1e-6) + " МПа";
    };
    if (stress > most)
        return {key, TCheckLevel::Failed, [shown, most, stage] {
                    return shown() + " больше допустимого " + Shown(most * 1e-6) + " МПа: увеличьте сечение провода обмотки на " +
                           stage + " этапе или напряжение uk.";
                }};
    return {key, TCheckLevel::Passed, [shown, most] { return shown() + " не больше " + Shown(most * 1e-6) + " МПа."; }};
}

TCheck TemperatureCheck(const TShortCircuitVoltageInput& in, double temperature, const char* key, const char* winding,
                        const char* stage)
{
    const double most = in.Heating.MaxTemperature;
    const auto shown = [winding, temperature] {
        return std::string("Температура обмотки ") + winding + " после короткого замыкания θк = " + Shown(temperature) +
               " °C";
    };
    if (temperature > most)
        return {key, TCheckLevel::Failed, [shown, most, stage] {
                    return shown() + " выше допустимой " + Shown(most) +
                           " °C: уменьшите плотность тока — провод большего сечения на " + stage +
                           " этапе — или длительность tк, где сеть это допускает.";
                }};
    return {key, TCheckLevel::Passed, [shown, most] { return shown() + " не выше " + Shown(most) + " °C."; }};
}

} // namespace

TShortCircuitVoltageResult CalcShortCircuitVoltage(const TShortCircuitVoltageInput& in)
{
    CheckInput(in);
    TShortCircuitVoltageResult r;
    // 1.
    r.ActiveVoltage = in.Loss / (10 * in.RatedPower);
    // 2.
    r.GapDiameter = in.LvOuterDiameter + in.LvHvGap;
    r.Beta = Pi * r.GapDiameter / in.WindingHeight;
    r.ReducedChannel = in.LvHvGap + in.HvScreen + (in.LvRadialSize + in.HvRadialSize - in.HvScreen) / 3;
    // 3.
    r.RogowskiParameter = (in.LvHvGap + in.LvRadialSize + in.HvRadialSize) / (Pi * in.WindingHeight);
    r.RogowskiCoefficient = 1 - r.RogowskiParameter * (1 - std::exp(-1 / r.RogowskiParameter));
    // 4.
    r.ReactiveVoltage = 7.9 * in.Frequency * in.LimbPower * r.Beta * r.ReducedChannel * r.RogowskiCoefficient /
                        (in.TurnVoltage * in.TurnVoltage) * 0.1 * in.TapZoneFactor;
    // 5.
    r.Voltage = std::sqrt(r.ActiveVoltage * r.ActiveVoltage + r.ReactiveVoltage * r.ReactiveVoltage);
    r.VoltageDeviation = (r.Voltage - in.RatedVoltage) / in.RatedVoltage;
    // 7.
    r.PeakFactor = 1 + std::exp(-Pi * r.ActiveVoltage / r.ReactiveVoltage);
    // 8. The HV winding's ampere-turns: its turns are the ones rounded last.
    const double ampereTurns = std::numbers::sqrt2 * r.PeakFactor * SteadyCurrentOf(in, r, in.Hv) * in.Hv.Turns;
    r.RadialForce = 0.628 * ampereTurns * ampereTurns * r.Beta * r.RogowskiCoefficient * 1e-6;
    // 9.
    r.AxialForce = r.RadialForce * r.ReducedChannel / (2 * in.WindingHeight);
    // 6., 7., 10., 11.
    r.Lv = ShortCircuitOf(in, r, in.Lv, "НН");
    r.Hv = ShortCircuitOf(in, r, in.Hv, "ВН");

    r.Checks.push_back(VoltageCheck(in, r.Voltage, r.VoltageDeviation));
    r.Checks.push_back(StressCheck(in, r.Lv.Stress, "sigma1", "НН", "третьем"));
    r.Checks.push_back(StressCheck(in, r.Hv.Stress, "sigma2", "ВН", "четвертом"));
    r.Checks.push_back(TemperatureCheck(in, r.Lv.Temperature, "thetaK1", "НН", "третьем"));
    r.Checks.push_back(TemperatureCheck(in, r.Hv.Temperature, "thetaK2", "ВН", "четвертом"));
    return r;
}

std::array<TFieldPoint, 4> LeakageFieldProfile(const TShortCircuitVoltageInput& in,
                                               const TShortCircuitVoltageResult& r)
{
    // The ampere-turns of the HV winding over the height, shortened by kр for the field's spread.
    const double peak = MagneticConstant * r.Hv.PeakCurrent * in.Hv.Turns * r.RogowskiCoefficient / in.WindingHeight;
    const double gapStart = in.LvRadialSize;
    const double gapEnd = gapStart + in.LvHvGap;
    return {{{0, 0}, {gapStart, peak}, {gapEnd, peak}, {gapEnd + in.HvRadialSize, 0}}};
}
