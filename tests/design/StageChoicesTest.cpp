#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "DesignErrors.h"
#include "DesignFile.h"
#include "ExampleD.h"
#include "ReferenceTables.h"

// The designer's choices of the windings' and the core's construction, by hand on the worked
// design (250 kVA, 10/0.4 kV).
namespace {

const TReferenceTables& Tables()
{
    return BuiltInReferenceTables();
}

// An LV strip laid on edge, 4.25 mm radially and 1.18 mm high: its corners are those of its
// thinner side (T14: 0.5 mm up to 1.6 mm), never T14's 1.0 mm of a 4.25 mm side, which would
// take 13 % off its section. The designer's radius stands within half the thinner side, and one
// beyond it is refused, saying why, with nothing changed.
TEST(StageChoices, OnEdgeStripTakesTheRadiusOfItsThinnerSide)
{
    TDesign design = ExampleDesign();
    ComputeStage(design, TStage::MainDimensions, Tables());
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, double>>{
             {"aw1", 0.00425}, {"bw1", 0.00118}, {"nax1", 2}, {"nrad1", 2}})
        design.Overrides.Set(TStage::LvWinding, key, value);
    ComputeStage(design, TStage::LvWinding, Tables());
    const TLvWindingResult& r = design.LvWinding->Result;
    EXPECT_EQ(r.Conductor.Conductor.CornerRadius, 0.0005);
    const double section = 4.25 * 1.18 - (4 - std::numbers::pi) * 0.5 * 0.5;  // mm²: 4.80040
    EXPECT_LT(RelativeError(r.ConductorSection, section * 1e-6), 1e-12);
    EXPECT_LT(RelativeError(r.Section, 4 * section * 1e-6), 1e-12);
    EXPECT_GT(r.ConductorSection / (4.25e-3 * 1.18e-3 - (4 - std::numbers::pi) * 1e-6), 1.15);

    design.Overrides.Set(TStage::LvWinding, "rw1", 0.0004);
    ComputeStage(design, TStage::LvWinding, Tables());
    EXPECT_LT(RelativeError(design.LvWinding->Result.ConductorSection,
                            (4.25 * 1.18 - (4 - std::numbers::pi) * 0.16) * 1e-6),
              1e-12);

    design.Overrides.Set(TStage::LvWinding, "rw1", 0.0007);
    const nlohmann::json before = DesignToJson(design);
    try {
        ComputeStage(design, TStage::LvWinding, Tables());
        ADD_FAILURE() << "a 0.7 mm radius on a 1.18 mm side";
    } catch (const EDesignError& error) {
        EXPECT_NE(error.Message().find("больше половины меньшей стороны провода 4.25 × 1.18 мм"), std::string::npos)
            << error.Message();
        EXPECT_NE(error.Message().find("не больше 0.59 мм"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(DesignToJson(design), before);
}

// The yoke with its last pack merged into the one before: by hand from the limb's packs, the
// yoke's section grows by (aₙ₋₁ − aₙ)·bₙ·kз, its induction falls by as much, and its check and
// the no-load losses follow.
TEST(StageChoices, MergedYokeByHand)
{
    TDesign design = ExampleDesign();
    ComputeAvailableStages(design, Tables());
    const TMagneticSystemResult plain = design.MagneticSystem->Result;
    const double plainLoss = design.NoLoad->Result.Loss;
    EXPECT_EQ(plain.YokeRatio, 1);
    EXPECT_EQ(CheckNamed(plain.Checks, "By").Level, TCheckLevel::Passed);

    design.Overrides.Set(TStage::MagneticSystem, "merged", 1);
    ComputeAvailableStages(design, Tables());
    const TMagneticSystemResult& r = design.MagneticSystem->Result;
    const std::vector<TCorePack>& p = r.Packs;
    const std::size_t n = p.size();
    const double kz = design.MagneticSystem->Input.StackingFactor;
    const double yoke = kz * (plain.SteppedArea + (p[n - 2].Width - p[n - 1].Width) * p[n - 1].Thickness);
    EXPECT_LT(RelativeError(r.YokeSection, yoke), 1e-12);
    EXPECT_LT(RelativeError(r.YokeRatio, yoke / plain.LimbSection), 1e-12);
    EXPECT_GT(r.YokeRatio, 1.0);
    EXPECT_LT(r.YokeRatio, 1.03);  // the method: about 1.0–1.025
    const double uv = design.LvWinding->Result.TurnVoltage;
    EXPECT_LT(RelativeError(r.YokeInduction, uv / (4.44 * 50 * yoke)), 1e-12);
    EXPECT_LT(RelativeError(r.YokeInduction, plain.YokeInduction * plain.YokeSection / yoke), 1e-12);
    EXPECT_EQ(r.LimbInduction, plain.LimbInduction);
    // The corner over the merged pack is as high as the pack before it.
    const double corner = plain.CornerVolume + p[n - 1].Width * (p[n - 2].Width - p[n - 1].Width) * p[n - 1].Thickness;
    EXPECT_LT(RelativeError(r.CornerVolume, corner), 1e-12);
    EXPECT_EQ(CheckNamed(r.Checks, "By").Level, TCheckLevel::Passed);
    EXPECT_NE(design.NoLoad->Result.Loss, plainLoss);

    // Px by hand, the steel read at the merged yoke's own induction (no designer's pс, pя), with
    // the merged yoke's mass, corners and section.
    design.Overrides.Replace(TStage::NoLoad, {});
    ComputeAvailableStages(design, Tables());
    const TMagneticSystemResult& m = design.MagneticSystem->Result;
    EXPECT_LT(m.YokeInduction, plain.YokeInduction);
    const TSteelData& steel = Tables().Steel(design.Rating.SteelGrade);
    const TSteelRow limb = SteelAt(steel, m.LimbInduction);
    const TSteelRow yokeRow = SteelAt(steel, m.YokeInduction);
    const TSteelRow oblique = SteelAt(steel, m.LimbInduction / std::numbers::sqrt2);
    const TNoLoadCoefficients& k = design.NoLoad->Input.Coefficients;
    const double pc = limb.SpecificLoss;
    const double py = yokeRow.SpecificLoss;
    const double steelLoss = pc * m.LimbMass + py * m.YokeMass - 4 * py * m.CornerMass +
                             (pc + py) / 2 * k.Corners * m.CornerMass;
    const double joints = oblique.JointLossOblique * k.ObliqueJoints * m.ObliqueSection +
                          limb.JointLossStraight * k.StraightLimbJoints * m.LimbSection +
                          yokeRow.JointLossStraight * k.StraightYokeJoints * m.YokeSection;
    const double px = (k.Cutting * k.Burrs * steelLoss + joints) * k.YokeShape * k.Pressing * k.Restacking;
    EXPECT_LT(RelativeError(design.NoLoad->Result.Loss, px), 1e-12);

    design.Overrides.Set(TStage::MagneticSystem, "merged", double(n));
    EXPECT_THROW(ComputeStage(design, TStage::MagneticSystem, Tables()), EDesignError);
}

} // namespace
