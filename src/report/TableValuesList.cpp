#include "TableValuesList.h"

#include "HtmlTable.h"
#include "ReportSources.h"
#include "ReportText.h"
#include "StageParts.h"
#include "StageRecords.h"

QString TableValuesList(const TDesign& design, const TReportSources& sources)
{
    const std::vector<TStageRecord> records = StageRecords(design);
    if (records.empty())
        return {};
    THtmlTable table{"Этап", "Величина", "Обозначение", "Принято", "По таблице", "Таблица", "Источник",
                     "Достоверность"};
    table.SetWidths({6, 24, 13, 12, 11, 9, 10, 15});
    int entered = 0;
    for (const TStageRecord& record : records)
        for (const TTableValue& v : *record.Values) {
            QString used = ValueText(v, v.Value);
            if (v.Overridden) {
                used = "<b>" + used + "</b><br><i>задано</i>";
                ++entered;
            }
            table.AddRow({QString::number(int(record.Stage)), Html(v.Name), Html(v.Symbol), used,
                          ValueText(v, v.Default), v.Table.empty() ? QString("выбор") : Html(v.Table),
                          sources.Reference(v.Source), ConfidenceText(v)},
                         v.Overridden);
        }
    const QString count = entered == 0 ? QString("Проектировщик не менял ни одного табличного значения.")
                                       : "Заданы проектировщиком вместо табличных (выделены): " +
                                             QString::number(entered) + ".";
    return "<h2 class=\"stage\">Приложение. Табличные значения и выбор проектировщика</h2>\n"
           "<p>Все значения, принятые на этапах расчета, с таблицей и источником. «Выбор» — значение, которое "
           "метод оставляет проектировщику; значения низкой достоверности (⚠) следует проверить первыми.</p>\n<p>" +
           count + "</p>\n" + table.Html();
}
