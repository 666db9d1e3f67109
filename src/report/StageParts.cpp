#include "StageParts.h"

#include <algorithm>
#include <string>

#include "HtmlTable.h"
#include "ReportPictures.h"
#include "ReportText.h"
#include "TableValueText.h"

namespace {

QString WithUnit(double value, const std::string& unit)
{
    return unit.empty() ? ReportNumber(value) : ReportNumber(value) + " " + Html(unit);
}

// The designer's own values named once more, so that none is taken for the table's.
QString OverridesList(const std::vector<TTableValue>& values)
{
    QStringList entered;
    for (const TTableValue& v : values)
        if (v.Overridden)
            entered << Html(v.Symbol) + " = " + WithUnit(v.Value, v.Unit) + " (по таблице " +
                           WithUnit(v.Default, v.Unit) + ")";
    if (entered.isEmpty())
        return {};
    return "<p><b>Заданы проектировщиком:</b> " + entered.join("; ") + ".</p>\n";
}

}  // namespace

// Low confidence is marked, so that the reader knows which figure to check first. The sources
// are listed once under the table, as many values share one.
QString ValuesTable(const std::vector<TTableValue>& values)
{
    THtmlTable table{"Величина", "Обозначение", "Принято", "По таблице", "Рекомендуется", "Источник",
                     "Достоверность"};
    table.SetWidths({22, 12, 12, 11, 16, 11, 16});
    std::vector<std::string> sources;
    for (const TTableValue& v : values) {
        QString used = WithUnit(v.Value, v.Unit);
        if (v.Overridden)
            used += "<br><i>задано</i>";
        auto source = std::find(sources.begin(), sources.end(), v.Source);
        if (source == sources.end())
            source = sources.insert(source, v.Source);
        QString reference = "[" + QString::number(source - sources.begin() + 1) + "]";
        if (v.OutsideTable)
            reference += "<br><i>выше последней строки таблицы: принята последняя строка</i>";
        const bool low = v.Confidence == TConfidence::Low;
        QString confidence = Html(ConfidenceName(v.Confidence));
        if (low)
            confidence = "<b>" + confidence + " ⚠</b>";
        table.AddRow({Html(v.Name), Html(v.Symbol), used, WithUnit(v.Default, v.Unit),
                      Html(RangeText(v.Recommended, ReportDecimalMark)), reference, confidence},
                     low || v.OutsideTable);
    }
    QString html = table.Html() + "<p class=\"sources\">«Задано» — значение проектировщика вместо "
                                  "табличного.<br><b>Источники</b>";
    for (std::size_t i = 0; i < sources.size(); ++i)
        html += "<br>[" + QString::number(i + 1) + "] " + Html(sources[i]);
    return html + "</p>\n" + OverridesList(values);
}

QString ChecksList(const TChecks& checks)
{
    if (checks.empty())
        return "<p>Проверок нет.</p>\n";
    QString html = "<ul>\n";
    for (const TCheck& check : checks) {
        const QString message = Html(check.Message);
        if (check.Level == TCheckLevel::Warning)
            html += "<li class=\"warning\"><b>Предупреждение:</b> " + message + "</li>\n";
        else
            html += "<li>В норме" + (message.isEmpty() ? QString() : ": " + message) + "</li>\n";
    }
    return html + "</ul>\n";
}

QString InputsAndValues(const QString& inputsTable, const std::vector<TTableValue>& values, bool earlierStages)
{
    return (earlierStages ? "<h3>Исходные данные из предыдущих этапов</h3>\n"
                          : "<h3>Исходные данные из предыдущего этапа</h3>\n") +
           inputsTable + "<h3>Выбор проектировщика и табличные значения</h3>\n" + ValuesTable(values);
}

QString ResultsAndChecks(const QString& resultsTable, const TChecks& checks)
{
    return "<h3>Результаты</h3>\n" + resultsTable + KeptTogether("<h3>Проверки</h3>\n" + ChecksList(checks));
}

QString KeptTogether(const QString& html)
{
    return "<table class=\"block\" width=\"100%\"><tr><td class=\"block\">" + html + "</td></tr></table>\n";
}

QString Picture(const QString& source, const QString& caption, const QString& missing)
{
    if (source.isEmpty())
        return "<p class=\"note\">" + Html(missing) + "</p>\n";
    return KeptTogether("<p class=\"picture\"><img src=\"" + source.toHtmlEscaped() + "\" width=\"" +
                        QString::number(ReportPictureWidth) + "\" alt=\"" + Html(caption) +
                        "\"></p>\n<p class=\"caption\">" + Html(caption) + "</p>\n");
}

QString Percent(double share)
{
    return ReportNumber(100 * share);
}
