#include "StageParts.h"

#include <cmath>

#include <algorithm>
#include <string>

#include "HtmlTable.h"
#include "ReportPictures.h"
#include "ReportSources.h"
#include "ReportText.h"
#include "TableValueText.h"
#include "TankThermal.h"

QString ValueText(const TTableValue& v, double value)
{
    // The tank's choices: its cooling, and the counts it may find itself.
    if (v.Key == "cooling" && (value == 0 || value == 1))
        return value == 0 ? "ряды труб" : "радиаторы";
    if ((v.Key == "rows" || v.Key == "tubes" || v.Key == "radiators") && value == AutomaticCount)
        return "по расчету";
    const QString figure = ReportNumber(value * v.Scale);
    return v.ShownUnit.empty() ? figure : figure + " " + Html(v.ShownUnit);
}

QString ConfidenceText(const TTableValue& v)
{
    const QString name = Html(ConfidenceName(v.Confidence));
    return v.Confidence == TConfidence::Low ? "<b>" + name + " ⚠</b>" : name;
}

namespace {

// The designer's own values named once more, so that none is taken for the table's.
QString OverridesList(const std::vector<TTableValue>& values)
{
    QStringList entered;
    for (const TTableValue& v : values)
        if (v.Overridden)
            entered << Html(v.Symbol) + " = " + ValueText(v, v.Value) + " (по таблице " + ValueText(v, v.Default) +
                           ")";
    if (entered.isEmpty())
        return {};
    return "<p><b>Заданы проектировщиком:</b> " + entered.join("; ") + ".</p>\n";
}

}  // namespace

QString ValuesTable(const std::vector<TTableValue>& values, const TReportSources& sources)
{
    THtmlTable table{"Величина", "Обозначение", "Принято", "По таблице", "Диапазон", "Источник",
                     "Достоверность"};
    table.SetWidths({25, 13, 13, 11, 13, 10, 15});
    for (const TTableValue& v : values) {
        QString used = ValueText(v, v.Value);
        if (v.Overridden)
            used += "<br><i>задано</i>";
        QString reference = sources.Reference(v.Source);
        if (v.OutsideTable)
            reference += "<br><i>выше последней строки таблицы: принята последняя строка</i>";
        table.AddRow({Html(v.Name), Html(v.Symbol), used, ValueText(v, v.Default),
                      Html(RangeText(v, ReportDecimalMark)), reference, ConfidenceText(v)},
                     v.Confidence == TConfidence::Low || v.OutsideTable);
    }
    return table.Html() + "<p class=\"sources\">«Задано» — значение проектировщика вместо табличного; "
                          "источники [N] — в списке в конце отчета.</p>\n" +
           OverridesList(values);
}

std::vector<TTableValue> ValuesOf(const std::vector<TTableValue>& values,
                                  const std::function<bool(const TTableValue&)>& belongs)
{
    std::vector<TTableValue> kept;
    std::copy_if(values.begin(), values.end(), std::back_inserter(kept), belongs);
    return kept;
}

QString ChecksList(const TChecks& checks)
{
    if (checks.empty())
        return "<p>Проверок нет.</p>\n";
    QString html = "<ul>\n";
    for (const TCheck& check : checks) {
        const QString message = Html(check.Message());
        if (check.Level == TCheckLevel::Failed)
            html += "<li class=\"warning\"><b>Не выдержано:</b> " + message + "</li>\n";
        else if (check.Level == TCheckLevel::Warning)
            html += "<li class=\"warning\"><b>Предупреждение:</b> " + message + "</li>\n";
        else
            html += "<li>В норме" + (message.isEmpty() ? QString() : ": " + message) + "</li>\n";
    }
    return html + "</ul>\n";
}

QString InputsAndValues(const QString& inputsTable, const std::vector<TTableValue>& values,
                        const TReportSources& sources, bool earlierStages)
{
    return (earlierStages ? "<h3>Исходные данные из предыдущих этапов</h3>\n"
                          : "<h3>Исходные данные из предыдущего этапа</h3>\n") +
           inputsTable + "<h3>Выбор проектировщика и табличные значения</h3>\n" + ValuesTable(values, sources);
}

QString ResultsAndChecks(const QString& resultsTable, const TChecks& checks)
{
    return "<h3>Результаты</h3>\n" + resultsTable + KeptTogether("<h3>Проверки</h3>\n" + ChecksList(checks));
}

QString KeptTogether(const QString& html)
{
    return KeptTogetherStart + html + "</td></tr></table>\n";
}

QString Picture(const QString& source, const QString& caption, const QString& missing)
{
    if (source.isEmpty())
        return "<p class=\"note\">" + Html(missing) + "</p>\n";
    return KeptTogether("<p class=\"picture\"><img src=\"" + source.toHtmlEscaped() + "\" width=\"" +
                        QString::number(ReportPictureWidth) + "\" alt=\"" + Html(caption) +
                        "\"></p>\n<p class=\"caption\">" + Html(caption) + "</p>\n");
}

QString Millimetres(double metres)
{
    return ReportNumber(1000 * metres);
}

// Two decimals at the most say a share or a deviation: "−1,29", "7,5".
QString Percent(double share)
{
    const double percent = std::round(share * 1e4) / 100;
    return std::isfinite(percent) ? ReportNumber(percent == 0 ? 0 : percent) : ReportNumber(100 * share);
}
