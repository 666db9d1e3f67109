#include "ChosenDesign.h"

#include "Design.h"

TDesign DesignOfCandidate(const TDesign& design, const TCandidate& candidate, const TSearchOptions& options,
                          const TReferenceTables& tables)
{
    TDesign chosen = design;
    const TCandidateChoice& c = candidate.Choice;
    chosen.Rating.Metal = c.Metal;
    std::map<std::string, double>& values = chosen.Overrides;
    values["dn"] = c.Diameter;
    values["Bc"] = c.Induction;
    values["nsl1"] = c.LvLayers;
    if (c.CoreSteps > 0)
        values["steps"] = c.CoreSteps;
    values["aw1"] = c.Lv.Thickness;
    values["bw1"] = c.Lv.Width;
    values["nax1"] = c.Lv.AxialCount;
    values["nrad1"] = c.Lv.RadialCount;
    values["dw2"] = c.HvDiameter;
    values["nv2"] = c.HvParallel;
    for (const char* key : {"rows", "tubes", "radiators"})
        values.erase(key);
    if (c.Cooling.Found) {
        values["rows"] = c.Cooling.Rows;
        if (c.Cooling.Rows > 0)
            values["tubes"] = c.Cooling.TubesPerRow;
        if (c.Cooling.Radiators > 0)
            values["radiators"] = c.Cooling.Radiators;
    }
    if (options.NoLoadLossPrice)
        values["A"] = *options.NoLoadLossPrice;
    if (options.LoadLossPrice)
        values["B"] = *options.LoadLossPrice;
    ComputeAvailableStages(chosen, tables);
    return chosen;
}
