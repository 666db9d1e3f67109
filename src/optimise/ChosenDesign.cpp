#include "ChosenDesign.h"

#include "Design.h"

TDesign DesignOfCandidate(const TDesign& design, const TCandidate& candidate, const TSearchOptions& options,
                          const TReferenceTables& tables)
{
    TDesign chosen = design;
    const TCandidateChoice& c = candidate.Choice;
    chosen.Rating.Metal = c.Metal;
    TOverrides& values = chosen.Overrides;
    values.Set(TStage::MainDimensions, "dn", c.Diameter);
    values.Set(TStage::MainDimensions, "Bc", c.Induction);
    values.Set(TStage::LvWinding, "nsl1", c.LvLayers);
    values.Set(TStage::LvWinding, "aw1", c.Lv.Thickness);
    values.Set(TStage::LvWinding, "bw1", c.Lv.Width);
    values.Set(TStage::LvWinding, "nax1", c.Lv.AxialCount);
    values.Set(TStage::LvWinding, "nrad1", c.Lv.RadialCount);
    values.Set(TStage::HvWinding, "dw2", c.HvDiameter);
    values.Set(TStage::HvWinding, "nv2", c.HvParallel);
    if (c.CoreSteps > 0)
        values.Set(TStage::MagneticSystem, "steps", c.CoreSteps);
    for (const char* key : {"rows", "tubes", "radiators"})
        values.Erase(TStage::TankThermal, key);
    if (c.Cooling.Found) {
        values.Set(TStage::TankThermal, "rows", c.Cooling.Rows);
        if (c.Cooling.Rows > 0)
            values.Set(TStage::TankThermal, "tubes", c.Cooling.TubesPerRow);
        if (c.Cooling.Radiators > 0)
            values.Set(TStage::TankThermal, "radiators", c.Cooling.Radiators);
    }
    if (options.NoLoadLossPrice)
        values.Set(CostSection, "A", *options.NoLoadLossPrice);
    if (options.LoadLossPrice)
        values.Set(CostSection, "B", *options.LoadLossPrice);
    ComputeAvailableStages(chosen, tables);
    return chosen;
}
