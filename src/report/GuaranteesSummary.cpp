#include "GuaranteesSummary.h"

#include "GuaranteedValues.h"
#include "HtmlTable.h"
#include "ReportText.h"
#include "StaleStages.h"
#include "StageParts.h"
#include "StageRecords.h"

namespace {

// An out-of-date figure is judged by nothing: neither met nor failed.
bool Failed(const TGuaranteedValue& row)
{
    return !row.OutOfDate &&
           (row.Verdict == TGuaranteeVerdict::OutsideTarget || row.Verdict == TGuaranteeVerdict::OutsideStandard);
}

QString WithUnit(const std::optional<double>& value, const TGuaranteedValue& row, const QString& none)
{
    return value ? ReportNumber(*value) + " " + Html(row.Unit) : none;
}

QString Deviation(const TGuaranteedValue& row)
{
    if (!row.Deviation)
        return {};
    if (row.Limit)
        return (*row.Deviation > 0 ? "+" : "") + ReportNumber(*row.Deviation) + " " + Html(row.Unit);
    return (*row.Deviation > 0 ? "+" : "") + Percent(*row.Deviation) + " %";
}

// The verdict in one line, naming what failed with the stage that gives it. A figure out of
// date meets nothing: with one, the design is not found sound.
QString Conclusion(const std::vector<TGuaranteedValue>& rows, const std::vector<TStage>& stale)
{
    QStringList failed;
    bool allDesigned = true;
    for (const TGuaranteedValue& row : rows) {
        allDesigned = allDesigned && row.Designed;
        if (Failed(row))
            failed << Html(row.Symbol) + " (этап " + QString::number(int(row.Stage)) + ")";
    }
    QString html;
    if (!failed.isEmpty())
        html += "<p class=\"warning\"><b>Не выдержаны: " + failed.join(", ") +
                ".</b> Что изменить, сказано в проверках этих этапов.</p>\n";
    if (!stale.empty())
        html += "<p class=\"outofdate\">Результаты этапов " + StageNumbers(stale) +
                " устарели: по ним проект не оценен, пока эти этапы не рассчитаны снова.</p>\n";
    else if (failed.isEmpty() && allDesigned)
        html += "<p><b>Все гарантии задания и пределы превышения температуры выдержаны.</b></p>\n";
    return html;
}

// Checks that warn are not all guarantees: the stages they stand in, named under the verdict.
QString WarnedStages(const TDesign& design)
{
    QStringList stages;
    for (const TStageRecord& record : StageRecords(design))
        if (HasWarnings(*record.Checks))
            stages << QString::number(int(record.Stage));
    if (stages.isEmpty())
        return {};
    return "<p class=\"warning\">Предупреждения проверок на этапах " + stages.join(", ") +
           " — см. разделы этих этапов.</p>\n";
}

}  // namespace

QString GuaranteesSummary(const TDesign& design)
{
    const std::vector<TGuaranteedValue> rows = GuaranteedValues(design);
    bool anyDesigned = false;
    for (const TGuaranteedValue& row : rows)
        anyDesigned = anyDesigned || row.Designed;
    if (!anyDesigned)
        return {};
    THtmlTable table{"Величина", "Задано", "Рассчитано", "Отклонение", "Допуск", "Оценка"};
    table.SetWidths({33, 10, 14, 13, 18, 12});
    for (const TGuaranteedValue& row : rows) {
        QString designed = WithUnit(row.Designed, row, "не рассчитано");
        if (row.Designed && row.OutOfDate)
            designed += " <span class=\"outofdate\">(устарело)</span>";
        const bool failed = Failed(row);
        QString verdict = Html(VerdictText(row));
        if (row.Designed && row.OutOfDate)
            verdict = "<span class=\"outofdate\">не оценено: устарело</span>";
        else if (failed)
            verdict = "<span class=\"warning\"><b>" + verdict + " ⚠</b></span>";
        table.AddRow({Html(row.Name) + " " + Html(row.Symbol), WithUnit(row.Guaranteed, row, "не задано"), designed,
                      Deviation(row), Html(ToleranceText(row, ReportDecimalMark)), verdict},
                     failed);
    }
    return KeptTogether("<h2>Сводка: заданные и рассчитанные величины</h2>\n<p>Гарантии задания и допуски "
                        "ГОСТ 11677 (таблица T31), пределы превышения температуры (таблица T29).</p>\n" +
                        table.Html() + Conclusion(rows, StaleStages(design)) + WarnedStages(design));
}
