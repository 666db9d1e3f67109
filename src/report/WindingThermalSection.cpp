#include "WindingThermalSection.h"

#include "Design.h"
#include "QuantityTable.h"
#include "StageParts.h"
#include "fields/SharedQuantities.h"
#include "fields/ThermalFields.h"
#include "fields/WindingFields.h"

namespace {

QString InputsTable(const TWindingThermalInput& in)
{
    using namespace Units;
    return QuantityTable({
        Row(WindingThermalInputFields, in, "LvHeatFlux"),
        Row({"δ", "толщина изоляции провода НН на одну сторону", Millimetre}, in.Lv.Insulation),
        Row(QuantityOf(RectangularConductorFields, "RadialCount"), in.Lv.Conductors),
        Row(WindingThermalInputFields, in, "HvHeatFlux"),
        Row(QuantityOf(RoundCandidateFields, "Diameter"), in.Hv.WireDiameter),
        Row(QuantityOf(HvResultFields, "InsulatedDiameter"), in.Hv.InsulatedDiameter),
        Row(QuantityOf(HvResultFields, "InterlayerInsulation"), in.Hv.InterlayerInsulation),
        Row({"n", "слоев в более толстой катушке ВН"}, in.Hv.CoilLayers),
        Row(Quantities::HvCurrentDensity, in.Hv.CurrentDensity),
    });
}

// One winding's rows, each quantity with the winding's index.
QString Results(const TWindingHeatResult& r, TWindingSide side, std::initializer_list<const char*> keys)
{
    std::vector<TQuantityRow> rows;
    for (const char* key : keys) {
        TQuantityRow row = Row(HeatResultFields, r, key);
        row.Symbol = QString::fromStdString(SymbolOf(QuantityOf(HeatResultFields, key), side));
        rows.push_back(row);
    }
    return QuantityTable(rows);
}

QString LvResults(const TWindingHeatResult& r)
{
    return Results(r, TWindingSide::Lv, {"ConductorFactor", "InternalDrop", "SurfaceDrop", "MeanRise"});
}

QString HvResults(const TWindingHeatResult& r)
{
    return Results(r, TWindingSide::Hv,
                   {"LossDensity", "LayerConductivity", "MeanConductivity", "CoilThickness", "InternalDrop",
                    "MeanInternalDrop", "SurfaceDrop", "MeanRise"});
}

}  // namespace

QString WindingThermalSection(const TWindingThermalStage& stage, const TReportSources& sources)
{
    return InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true) +
           ResultsAndChecks("<p><b>Обмотка НН из прямоугольного провода</b></p>\n" + LvResults(stage.Result.Lv) +
                                "<p><b>Многослойная обмотка ВН из круглого провода</b></p>\n" +
                                HvResults(stage.Result.Hv),
                            stage.Result.Checks);
}
