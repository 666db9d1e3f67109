#include "LoadEfficiencySection.h"

#include "Design.h"
#include "HtmlTable.h"
#include "LoadEfficiency.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"

namespace {

QString EfficiencyTable(const TLoadEfficiency& r)
{
    THtmlTable table{"Нагрузка β, %", "η при cos φ = 1, %", "η при cos φ = 0,8, %"};
    table.SetWidths({30, 35, 35});
    for (std::size_t l = 0; l < LoadShares.size(); ++l)
        table.AddRow({ReportNumber(100 * LoadShares[l]), ReportNumber(100 * r.Efficiency[l][0]),
                      ReportNumber(100 * r.Efficiency[l][1])});
    table.AddRow({"βmax = √(Pх/Pк) = " + ReportNumber(100 * r.BestLoad), ReportNumber(100 * r.BestEfficiency[0]),
                  ReportNumber(100 * r.BestEfficiency[1])},
                 true);
    return table.Html();
}

}  // namespace

QString LoadEfficiencySection(const TDesign& design)
{
    if (!design.NoLoad || !design.ShortCircuitVoltage)
        return {};
    const auto& voltage = design.ShortCircuitVoltage->Result;
    const TLoadEfficiencyInput in{design.NoLoad->Input.RatedPower, design.NoLoad->Result.Loss,
                                  design.NoLoad->Input.ShortCircuitLoss, voltage.ActiveVoltage,
                                  voltage.ReactiveVoltage};
    const TLoadEfficiency r = LoadEfficiency(in);
    return KeptTogether("<h3>КПД по нагрузке и изменение напряжения</h3>\n<p>Потери при нагрузке β: Pх + β²·Pк "
                        "(Pх этапа 8, Pк этапа 5); наибольший КПД — при βmax, где переменные потери равны "
                        "постоянным.</p>\n" +
                        EfficiencyTable(r)) +
           QuantityTable({
               {"Изменение напряжения при номинальной нагрузке, cos φ = 1", "Δu", r.VoltageChange[0], "%"},
               {"Изменение напряжения при номинальной нагрузке, cos φ = 0,8 (инд.)", "Δu", r.VoltageChange[1], "%"},
           }) +
           "<p class=\"note\">Δu = β·(ua·cos φ + up·sin φ) + β²·(ua·sin φ − up·cos φ)²/200, ua и up этапа 6.</p>\n";
}
