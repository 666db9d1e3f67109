#include "ChosenDesign.h"

#include "Design.h"
#include "MainDimensionsValues.h"
#include "TableValueList.h"
#include "WindingValues.h"

TDesign DesignOfCandidate(const TDesign& design, const TCandidate& candidate, const TSearchOptions& options,
                          const TReferenceTables& tables)
{
    TDesign chosen = design;
    const TCandidateChoice& c = candidate.Choice;
    chosen.Rating.Metal = c.Metal;
    TOverrides& values = chosen.Overrides;
    values.Set(TStage::MainDimensions, "dn", c.Diameter);
    values.Set(TStage::MainDimensions, "Bc", c.Induction);
    // k and kд become the designer's only where the search moved them from the design's own, so
    // that a design left at the tables' values follows them and a later search may widen them.
    const std::vector<TTableValue> main = MainDimensionsValues(design, tables);
    for (const auto& [key, value] : {std::pair{"k", c.ChannelCoefficient}, std::pair{"kd", c.LossShare}})
        if (FindValue(main, key)->Value != value)
            values.Set(TStage::MainDimensions, key, value);
    values.Set(TStage::LvWinding, "type1", LvKindValue(c.LvKind));
    values.Set(TStage::LvWinding, "nsl1", c.LvLayers);
    for (const char* key : {"aw1", "bw1", "nax1", "nrad1", "nx1", "dw1", "nv1", "tf1"})
        values.Erase(TStage::LvWinding, key);
    if (c.LvKind == TWindingKind::RoundLayer) {
        values.Set(TStage::LvWinding, "dw1", c.LvWire);
        values.Set(TStage::LvWinding, "nv1", c.LvWires);
    } else if (c.LvKind != TWindingKind::Foil) {
        values.Set(TStage::LvWinding, "aw1", c.Lv.Thickness);
        values.Set(TStage::LvWinding, "bw1", c.Lv.Width);
        values.Set(TStage::LvWinding, "nax1", c.Lv.AxialCount);
        values.Set(TStage::LvWinding, "nrad1", c.Lv.RadialCount);
        if (c.LvKind == TWindingKind::Helical)
            values.Set(TStage::LvWinding, "nx1", c.LvPasses);
    }
    values.Set(TStage::HvWinding, "type2", HvKindValue(c.HvKind));
    for (const char* key : {"dw2", "nv2", "aw2", "bw2", "nax2", "nrad2"})
        values.Erase(TStage::HvWinding, key);
    if (c.HvKind == TWindingKind::Disc) {
        values.Set(TStage::HvWinding, "aw2", c.HvStrip.Thickness);
        values.Set(TStage::HvWinding, "bw2", c.HvStrip.Width);
        values.Set(TStage::HvWinding, "nax2", c.HvStrip.AxialCount);
        values.Set(TStage::HvWinding, "nrad2", c.HvStrip.RadialCount);
    } else {
        values.Set(TStage::HvWinding, "dw2", c.HvDiameter);
        values.Set(TStage::HvWinding, "nv2", c.HvParallel);
    }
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
