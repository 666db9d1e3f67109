#include "WindingThermalSection.h"

#include "Design.h"
#include "QuantityTable.h"
#include "StageParts.h"
#include "fields/DesignWindingKinds.h"
#include "fields/SharedQuantities.h"
#include "fields/ThermalFields.h"
#include "fields/WindingFields.h"

namespace {

QString InputsTable(const TWindingThermalInput& in, const TDesignWindingKinds& kinds)
{
    using namespace Units;
    std::vector<TQuantityRow> rows{Row(WindingThermalInputFields, in, "LvHeatFlux"),
                                   Row({"δ", "толщина изоляции провода НН на одну сторону", Millimetre}, in.Lv.Insulation)};
    AppendIfApplies(rows, RectangularConductorFields, "RadialCount", in.Lv.Conductors, kinds.Lv);
    rows.push_back(Row(WindingThermalInputFields, in, "HvHeatFlux"));
    AppendIfApplies(rows, RoundCandidateFields, "Diameter", in.Hv.WireDiameter, kinds.Hv);
    AppendIfApplies(rows, HvResultFields, "InsulatedDiameter", in.Hv.InsulatedDiameter, kinds.Hv);
    AppendIfApplies(rows, HvResultFields, "InterlayerInsulation", in.Hv.InterlayerInsulation, kinds.Hv);
    // The layers of a coil of round wire, as the HV record counts them.
    if (KindsOf(HvResultFields, "Layers") & kinds.Hv)
        rows.push_back(Row({"n", "слоев в более толстой катушке ВН"}, in.Hv.CoilLayers));
    // The current density heats a coil of round wire from within.
    if (KindsOf(HeatResultFields, "LossDensity") & kinds.Hv)
        rows.push_back(Row(Quantities::HvCurrentDensity, in.Hv.CurrentDensity));
    return QuantityTable(rows);
}

// How the winding's heat leaves it, as the heading of its rows.
QString HeatFormHeading(const char* winding, THeatForm form)
{
    const char* how = form == THeatForm::RectangularLayer ? "слоевая из прямоугольного провода"
                      : form == THeatForm::RoundLayer     ? "многослойная из круглого провода"
                      : form == THeatForm::Disc           ? "с радиальными каналами"
                                                          : "из фольги";
    return QStringLiteral("<p><b>Обмотка %1 %2</b></p>\n").arg(QString::fromUtf8(winding), QString::fromUtf8(how));
}

// One winding's rows, each quantity with the winding's index.
QString Results(const TWindingHeatResult& r, TWindingSide side, TKinds kind, std::initializer_list<const char*> keys)
{
    std::vector<TQuantityRow> rows;
    for (const char* key : keys) {
        if (!(KindsOf(HeatResultFields, key) & kind))
            continue;
        TQuantityRow row = Row(HeatResultFields, r, key);
        row.Symbol = QString::fromStdString(SymbolOf(QuantityOf(HeatResultFields, key), side));
        rows.push_back(row);
    }
    return QuantityTable(rows);
}

QString LvResults(const TWindingHeatResult& r, TKinds kind)
{
    return Results(r, TWindingSide::Lv, kind, {"ConductorFactor", "InternalDrop", "SurfaceDrop", "MeanRise"});
}

QString HvResults(const TWindingHeatResult& r, TKinds kind)
{
    return Results(r, TWindingSide::Hv, kind,
                   {"LossDensity", "LayerConductivity", "MeanConductivity", "CoilThickness", "InternalDrop",
                    "MeanInternalDrop", "SurfaceDrop", "MeanRise"});
}

}  // namespace

QString WindingThermalSection(const TWindingThermalStage& stage, const TReportSources& sources,
                              const TDesignWindingKinds& kinds)
{
    return InputsAndValues(InputsTable(stage.Input, kinds), stage.Values, sources, true) +
           ResultsAndChecks(HeatFormHeading("НН", stage.Input.Lv.Form) + LvResults(stage.Result.Lv, kinds.Lv) +
                                HeatFormHeading("ВН", stage.Input.Hv.Form) + HvResults(stage.Result.Hv, kinds.Hv),
                            stage.Result.Checks);
}
