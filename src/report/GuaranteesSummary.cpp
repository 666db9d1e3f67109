#include "GuaranteesSummary.h"

#include <algorithm>

#include "DesignLimits.h"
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
        return (*row.Deviation > 0 ? "+" : "") + QString::fromStdString(ShownNumber(LimitDeviation, *row.Deviation, ReportDecimalMark)) + " " + Html(row.Unit);
    return (*row.Deviation > 0 ? "+" : "") + Percent(*row.Deviation) + " %";
}

// Every limit of the method beyond the rating's guarantees and the rises over the air, which the
// table above holds: the current density, the heat fluxes, the short circuit's stresses and
// heating, the circle fill, the windings over the oil.
bool InLimitsTable(const TDesignLimit& limit)
{
    return !limit.Info.Guarantee && limit.Limit != TLimit::TopOilRise && limit.Limit != TLimit::LvRiseOverAir &&
           limit.Limit != TLimit::HvRiseOverAir;
}

QString StateCell(TLimitState state)
{
    const QString text = Html(LimitStateText(state));
    switch (state) {
    case TLimitState::Failed: return "<span class=\"warning\"><b>" + text + " ⚠</b></span>";
    case TLimitState::OutOfDate: return "<span class=\"outofdate\">" + text + "</span>";
    default: return text;
    }
}

QString LimitsTable(const std::vector<TDesignLimit>& limits)
{
    THtmlTable table{"Предел", "Этап", "Допустимо", "Рассчитано", "Запас, %", "Состояние"};
    table.SetWidths({38, 7, 16, 14, 11, 14});
    for (const TDesignLimit& limit : limits) {
        if (!InLimitsTable(limit))
            continue;
        const QString unit = *limit.Info.Unit ? " " + Html(QString(limit.Info.Unit)) : QString();
        table.AddRow({Html(QString(limit.Info.Name)) + " " + Html(QString(limit.Info.Symbol)), QString::number(int(limit.Info.Stage)),
                      Html(BoundText(limit, ReportDecimalMark)),
                      limit.Designed ? ReportNumber(*limit.Designed) + unit : QString("не рассчитано"),
                      limit.Margin && limit.State != TLimitState::NotComputed ? Percent(*limit.Margin) : QString(),
                      StateCell(limit.State)},
                     limit.State == TLimitState::Failed);
    }
    return "<h3>Пределы метода</h3>\n" + table.Html();
}

// The verdict over every limit in one line, naming what failed with the stage that gives it. A
// figure out of date meets nothing: with one, the design is not found sound.
QString Conclusion(const TDesignVerdict& verdict, const std::vector<TStage>& stale)
{
    QString html;
    if (verdict.Verdict == TVerdict::Failed) {
        QStringList failed;
        for (const TLimit limit : verdict.Failed)
            failed << Html(QString(LimitInfo(limit).Symbol)) + " (этап " + QString::number(int(LimitInfo(limit).Stage)) + ")";
        html += "<p class=\"warning\"><b>Не выдержаны: " + failed.join(", ") +
                ".</b> Что изменить, сказано в проверках этих этапов.</p>\n";
    }
    if (!stale.empty())
        html += "<p class=\"outofdate\">Результаты этапов " + StageNumbers(stale) +
                " устарели: по ним проект не оценен, пока эти этапы не рассчитаны снова.</p>\n";
    else if (verdict.Verdict == TVerdict::AllMet)
        html += "<p><b>Все гарантии задания и пределы метода выдержаны.</b></p>\n";
    else if (verdict.Verdict == TVerdict::NotVerified)
        html += "<p class=\"outofdate\">" + Html(VerdictText(verdict)) + ".</p>\n";
    return html;
}

// Advice is no limit: the stages whose checks advise, named under the verdict apart from it.
QString AdvisedStages(const TDesign& design)
{
    QStringList stages;
    for (const TStageRecord& record : StageRecords(design))
        if (std::any_of(record.Checks->begin(), record.Checks->end(),
                        [](const TCheck& check) { return check.Level == TCheckLevel::Warning; }))
            stages << StageLink(int(record.Stage), QString::number(int(record.Stage)));
    if (stages.isEmpty())
        return {};
    return "<p class=\"note\">Советы проверок (не пределы) на этапах " + stages.join(", ") +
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
    const std::vector<TDesignLimit> limits = DesignLimits(design);
    return KeptTogether("<h2 id=\"summary\">Сводка: заданные и рассчитанные величины</h2>\n<p>Гарантии задания и допуски "
                        "ГОСТ 11677 (справочная таблица программы T31), пределы превышения температуры (справочная таблица программы T29).</p>\n" +
                        table.Html() + Conclusion(DesignVerdict(limits), StaleStages(design))) +
           KeptTogether(LimitsTable(limits) + AdvisedStages(design));
}
