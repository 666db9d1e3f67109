#include "BetaSweep.h"

#include <cmath>
#include <numbers>

#include "DesignErrors.h"
#include "InputChecks.h"
#include "NoLoadPower.h"
#include "Numbers.h"

namespace {

// The mass constants below are the textbook's for steel of 7650 kg/m³; another density scales
// them, since each is that density times a shape factor.
constexpr double TextbookSteelDensity = 7650;

} // namespace

std::vector<TBetaSweepPoint> SweepBeta(const TBetaSweepInput& input, std::span<const double> betas)
{
    const TMainDimensionsInput& in = input.Dimensions;
    const TMainDimensionsResult stage = CalcMainDimensions(in);
    RequirePositive(in.ActiveScVoltage, "активная составляющая напряжения КЗ ua");
    RequirePositive(input.YokeSectionRatio, "отношение сечений ярма и стержня kя");
    RequirePositive(input.MetalCostRatio, "относительная стоимость металла обмоток Kос");
    RequirePositive(input.Steel.Density, "плотность стали");
    if (input.Steel.Rows.empty())
        throw EDesignError("Нет удельных потерь стали марки «" + input.Steel.Grade + "».");
    for (double beta : betas)
        RequirePositive(beta, "отношение β");
    const double A = stage.DiameterConstant;
    const double kc = stage.CoreFactor;
    const double ky = input.YokeSectionRatio;
    const double a = in.DiameterRatio;
    const double b = in.HvWidthRatio;
    const double Bc = in.LimbInduction;
    const double density = input.Steel.Density / TextbookSteelDensity;
    constexpr double e = 0.41;

    const double A1 = 5.663e4 * density * kc * A * A * A * a;
    const double A2 = 3.605e4 * density * kc * A * A * in.WindingToYoke;
    const double U1 = 0.492e4 * density * kc * ky * A * A * A;
    const double B1 = 2.40e4 * density * kc * ky * A * A * A * (a + b + e);
    const double B2 = 2.40e4 * density * kc * ky * A * A * (in.LvHvGap + in.HvHvGap);
    // K0 is the textbook's at 50 Hz; the winding mass goes with 1/f². kд stands in the
    // denominator, as the derivation from the current density gives it.
    const double K0 = (in.Metal == TMetal::Copper ? 2.46e-2 : 1.2e-2) * (50 / in.Frequency) *
                      (50 / in.Frequency);
    const double C1 = K0 * in.RatedPower * a * a /
                      (kc * kc * Bc * Bc * in.ActiveScVoltage * in.BasicLossShare * A * A);

    std::vector<TBetaSweepPoint> points;
    points.reserve(betas.size());
    for (double beta : betas) {
        TBetaSweepPoint p;
        const double x = std::pow(beta, 0.25);
        p.Beta = beta;
        p.Diameter = A * x;
        p.LimbMass = A1 / x + A2 * x * x;
        p.CornerMass = U1 * x * x * x;
        p.YokeMass = B1 * x * x * x + B2 * x * x;
        p.SteelMass = p.LimbMass + p.YokeMass;
        p.MetalMass = C1 / (x * x);
        p.RelativeCost = input.MetalCostRatio * p.MetalMass + p.SteelMass;

        const double limbSection = kc * Pi * p.Diameter * p.Diameter / 4;
        const TCoreMasses core{p.LimbMass,   p.YokeMass,        p.CornerMass,
                               limbSection, ky * limbSection, std::numbers::sqrt2 * limbSection};
        const TNoLoadPower noLoad =
            NoLoadPower(SpecificNoLoadAt(input.Steel, Bc, Bc / ky), input.Steel.Coefficients, core);
        p.NoLoadLoss = noLoad.Loss;
        p.MagnetisingPower = noLoad.Power;
        p.NoLoadCurrent = noLoad.Power / (10 * in.RatedPower);

        const double turnVoltage = 4.44 * in.Frequency * Bc * limbSection;
        p.MeanCurrentDensity = MeanCurrentDensity(in, turnVoltage, a * p.Diameter);
        points.push_back(p);
    }
    return points;
}

std::span<const double> StandardBetas()
{
    static constexpr double betas[] = {1.2, 1.5, 1.8, 2.1, 2.4, 3.0, 3.6};
    return betas;
}
