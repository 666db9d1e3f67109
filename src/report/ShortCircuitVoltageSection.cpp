#include "ShortCircuitVoltageSection.h"

#include "Design.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"
#include "fields/ShortCircuitFields.h"

namespace {

QString InputsTable(const TShortCircuitVoltageInput& in)
{
    return QuantityTable(Rows(VoltageInputFields, in,
                              {"RatedPower", "LimbPower", "Frequency", "TurnVoltage", "RatedVoltage", "Loss",
                               "WindingHeight", "LvRadialSize", "HvRadialSize", "LvHvGap", "LvOuterDiameter"})) +
           WindingsTable(WindingsRows(WindingScInputFields, in.Lv, in.Hv,
                                      {"PhaseCurrent", "Turns", "Section", "CurrentDensity"}));
}

QString VoltageResults(const TShortCircuitVoltageResult& r)
{
    return QuantityTable(Rows(VoltageResultFields, r,
                              {"ActiveVoltage", "GapDiameter", "Beta", "ReducedChannel", "RogowskiParameter",
                               "RogowskiCoefficient", "ReactiveVoltage", "Voltage", "VoltageDeviation", "PeakFactor",
                               "RadialForce", "AxialForce"}));
}

QString WindingsResults(const TShortCircuitVoltageResult& r)
{
    return WindingsTable(WindingsRows(WindingScFields, r.Lv, r.Hv,
                                      {"SteadyCurrent", "PeakCurrent", "Stress", "ShortCircuitDensity", "Temperature",
                                       "TextbookTemperature"}));
}

}  // namespace

QString ShortCircuitVoltageSection(const TShortCircuitVoltageStage& stage, const QString& leakageFieldChart,
                                   const QString& limitsChart, const TReportSources& sources)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true);
    html += "<h3>Короткое замыкание в обмотках</h3>\n" + WindingsResults(stage.Result);
    html += ResultsAndChecks(VoltageResults(stage.Result), stage.Result.Checks);
    html += Picture(leakageFieldChart, "Рисунок 5. Поле рассеяния между обмотками при ударном токе; размеры в мм",
                    "Диаграмма поля рассеяния не построена: размеры или токи этапа неполны.");
    html += Picture(limitsChart, "Рисунок 6. uк, напряжения в проводах и температуры обмоток против допустимых",
                    "Диаграмма проверок не построена: величины этапа или их пределы неполны.");
    return html;
}
