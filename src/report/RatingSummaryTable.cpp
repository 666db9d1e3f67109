#include "RatingSummaryTable.h"

#include "Design.h"
#include "HtmlTable.h"
#include "RatingSummary.h"
#include "ReportText.h"
#include "StageParts.h"

QString RatingSummaryTable(const TDesign& design)
{
    if (!design.ShortCircuitLosses && !design.ShortCircuitVoltage && !design.NoLoad)
        return {};
    THtmlTable table{"Величина", "Задано", "Рассчитано", "Отклонение, %", "Допуск, %"};
    for (const TRatingSummaryRow& row : RatingSummaryRows(design)) {
        const QString unit = " " + Html(row.Unit);
        QString designed = "не рассчитано";
        QString deviation;
        if (row.Designed) {
            designed = ReportNumber(*row.Designed) + unit;
            if (row.OutOfDate)
                designed += " <span class=\"outofdate\">(устарело)</span>";
            deviation = Percent(*row.Deviation);
            if (row.Warning)
                deviation = "<span class=\"warning\"><b>" + deviation + " ⚠</b></span>";
        }
        table.AddRow({Html(row.Name), ReportNumber(row.Given) + unit, designed, deviation,
                      ToleranceText(row, ReportDecimalMark)},
                     row.Warning);
    }
    return KeptTogether("<h3>Сводка: заданные и рассчитанные Pк, uк, Px и i0</h3>\n" + table.Html());
}
