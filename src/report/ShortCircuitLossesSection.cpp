#include "ShortCircuitLossesSection.h"

#include "Design.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"
#include "fields/ShortCircuitFields.h"

namespace {

QString InputsTable(const TShortCircuitLossesInput& in)
{
    return QuantityTable(Rows(LossesInputFields, in, {"RatedPower", "RatedLoss", "WindingHeight"})) +
           WindingsTable(WindingsRows(WindingLossInputFields, in.Lv, in.Hv,
                                  {"CurrentDensity", "MetalMass", "Section", "RadialSize", "AxialSize",
                                   "AxialConductors", "RadialConductors", "CoolingSurface"}));
}

QString WindingsResults(const TShortCircuitLossesResult& r)
{
    std::vector<TWindingsRow> rows = WindingsRows(WindingLossesFields, r.Lv, r.Hv, {"BasicLoss", "FieldFill", "EddyFactor"});
    constexpr TQuantity AddedLoss{"Pосн·(kд − 1)", "добавочные потери", Units::Watt};
    rows.push_back(Row(AddedLoss, r.Lv.BasicLoss * (r.Lv.EddyFactor - 1), r.Hv.BasicLoss * (r.Hv.EddyFactor - 1)));
    for (TWindingsRow& row : WindingsRows(WindingLossesFields, r.Lv, r.Hv, {"LeadLength", "LeadMass", "LeadLoss", "HeatFlux"}))
        rows.push_back(std::move(row));
    return WindingsTable(rows);
}

QString TotalResults(const TShortCircuitLossesResult& r)
{
    return QuantityTable(Rows(LossesResultFields, r, {"TankLoss", "Loss", "LossDeviation"}));
}

}  // namespace

QString ShortCircuitLossesSection(const TShortCircuitLossesStage& stage, const QString& lossShareChart,
                                  const TReportSources& sources)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true);
    html += "<h3>Потери обмоток</h3>\n" + WindingsResults(stage.Result);
    html += ResultsAndChecks(TotalResults(stage.Result), stage.Result.Checks);
    html += Picture(lossShareChart, "Рисунок 4. Составляющие потерь короткого замыкания и заданные Pк",
                    "Диаграмма потерь не построена: потери этапа не положительны.");
    return html;
}
