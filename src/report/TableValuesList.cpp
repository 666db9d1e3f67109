#include "TableValuesList.h"

#include "Design.h"
#include "HtmlTable.h"
#include "ReportSources.h"
#include "ReportText.h"
#include "StageParts.h"
#include "StageRecords.h"
#include "TankThermalSection.h"

namespace {

bool ShownInSection(const TDesign& design, TStage stage, const TTableValue& v)
{
    return stage != TStage::TankThermal || !OtherCooling(v, design.TankThermal->Input.Cooling);
}

}  // namespace

// Each stage's section lists every value it used with its source; here the designer's own are
// named once more, so that none is overlooked among the table's, beside those of the tank's
// other cooling, which its section leaves out.
QString TableValuesList(const TDesign& design, const TReportSources& sources)
{
    const std::vector<TStageRecord> records = StageRecords(design);
    if (records.empty())
        return {};
    THtmlTable table{"Этап", "Величина", "Обозначение", "Принято", "По таблице", "Источник", "Примечание"};
    table.SetWidths({6, 34, 12, 12, 12, 9, 15});
    int entered = 0;
    int unused = 0;
    for (const TStageRecord& record : records)
        for (const TTableValue& v : *record.Values) {
            const bool shown = ShownInSection(design, record.Stage, v);
            if (shown && !v.Overridden)
                continue;
            table.AddRow({QString::number(int(record.Stage)), Html(v.Name), Html(v.Symbol),
                          v.Overridden ? "<b>" + ValueText(v, v.Value) + "</b>" : ValueText(v, v.Value),
                          ValueText(v, v.Default), sources.Reference(v.Source),
                          shown ? QString("задано проектировщиком") : QString("для другого охлаждения бака")});
            entered += v.Overridden;
            unused += !shown;
        }
    QString html = "<h2 id=\"appendix\">Приложение. Значения, заданные проектировщиком</h2>\n"
                   "<p>Все табличные значения и выбор проектировщика каждого этапа, с источником и "
                   "достоверностью, приведены в разделе этапа (таблица «Выбор проектировщика и табличные "
                   "значения»). ";
    html += entered == 0 ? QString("Проектировщик не менял ни одного табличного значения.")
                         : "Заданы проектировщиком вместо табличных: " + QString::number(entered) + ".";
    if (unused > 0)
        html += " Здесь же — значения другого способа охлаждения бака, которые расчет не использовал.";
    return html + "</p>\n" + (entered + unused > 0 ? table.Html() : QString());
}
