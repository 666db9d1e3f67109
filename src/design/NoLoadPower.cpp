#include "NoLoadPower.h"

#include <numbers>

TNoLoadSpecific SpecificNoLoadAt(const TSteelData& steel, double limbInduction, double yokeInduction)
{
    const TSteelRow limb = SteelAt(steel, limbInduction);
    const TSteelRow yoke = SteelAt(steel, yokeInduction);
    const TSteelRow oblique = SteelAt(steel, limbInduction / std::numbers::sqrt2);
    return {limb.SpecificLoss,      yoke.SpecificLoss,      oblique.JointLossOblique,
            limb.JointLossStraight, yoke.JointLossStraight, limb.SpecificPower,
            yoke.SpecificPower,     oblique.JointPowerOblique, limb.JointPowerStraight,
            yoke.JointPowerStraight};
}

TNoLoadPower NoLoadPower(const TNoLoadSpecific& s, const TNoLoadCoefficients& k, const TCoreMasses& core)
{
    // kпу and kту cover all four corners already; −4·pя·Gу takes the corners out of Gя.
    const double Gc = core.LimbMass;
    const double Gy = core.YokeMass;
    const double Gu = core.CornerMass;
    const double steelLoss = s.LimbLoss * Gc + s.YokeLoss * Gy - 4 * s.YokeLoss * Gu +
                             (s.LimbLoss + s.YokeLoss) / 2 * k.Corners * Gu;
    const double jointLoss = s.ObliqueJointLoss * k.ObliqueJoints * core.ObliqueSection +
                             s.LimbJointLoss * k.StraightLimbJoints * core.LimbSection +
                             s.YokeJointLoss * k.StraightYokeJoints * core.YokeSection;
    const double loss = (k.Cutting * k.Burrs * steelLoss + jointLoss) * k.YokeShape * k.Pressing * k.Restacking;

    const double steelPower = s.LimbPower * Gc + s.YokePower * Gy - 4 * s.YokePower * Gu +
                              (s.LimbPower + s.YokePower) / 2 * k.CornersQ * k.PlateWidthQ * Gu;
    const double jointPower = s.ObliqueJointPower * k.ObliqueJoints * core.ObliqueSection +
                              s.LimbJointPower * k.StraightLimbJoints * core.LimbSection +
                              s.YokeJointPower * k.StraightYokeJoints * core.YokeSection;
    const double power =
        (k.CuttingQ * k.BurrsQ * steelPower + jointPower) * k.YokeShapeQ * k.PressingQ * k.RestackingQ;
    return {loss, power};
}
