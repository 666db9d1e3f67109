#include "NoLoadSection.h"

#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"
#include "fields/CoreFields.h"

namespace {

QString InputsTable(const TDesign& design, const TNoLoadInput& in)
{
    std::vector<TQuantityRow> rows = Rows(NoLoadInputFields, in,
                                          {"RatedPower", "RatedNoLoadLoss", "RatedNoLoadCurrent",
                                           "RatedShortCircuitLoss", "ShortCircuitLoss"});
    for (const char* key : {"LimbMass", "YokeMass", "CornerMass", "LimbSection", "YokeSection", "ObliqueSection"})
        rows.push_back(Row(CoreMassesFields, in.Core, key));
    if (const auto& core = design.MagneticSystem)
        for (const char* key : {"LimbInduction", "YokeInduction", "ObliqueInduction"})
            rows.push_back(Row(CoreResultFields, core->Result, key));
    return "<h3>Исходные данные из предыдущих этапов</h3>\n" + QuantityTable(rows);
}

// The steel data and the coefficients are the figures to check first: each in a table of its own.
QString ValuesTables(const TDesign& design, const std::vector<TTableValue>& values,
                     const TReportSources& sources)
{
    const auto steel = ValuesOf(values, [](const TTableValue& v) { return v.Table == "T22"; });
    const auto coefficients = ValuesOf(values, [](const TTableValue& v) { return v.Table == "T23"; });
    const auto others = ValuesOf(values, [](const TTableValue& v) { return v.Table != "T22" && v.Table != "T23"; });
    return "<h3>Данные стали " + Html(design.Rating.SteelGrade) + " при индукциях этапа 7 (справочная таблица программы T22)</h3>\n" +
           "<p class=\"warning\">Данные стали и поправочные коэффициенты ориентировочны: проверьте их по данным "
           "поставщика стали и замените своими.</p>\n" +
           ValuesTable(steel, sources) + "<h3>Поправочные коэффициенты и число стыков (справочная таблица программы T23)</h3>\n" +
           ValuesTable(coefficients, sources) + "<h3>Нагрузка и допуски</h3>\n" + ValuesTable(others, sources);
}

// Px, i0 and Px + Pk against the rating's guarantees, the design's target and the standard's
// limit; only a figure above its guarantee is at fault.
QString GuaranteesTable(const TNoLoadInput& in, const TNoLoadResult& r)
{
    struct TRow {
        QString Name, Unit;
        double Given, Designed, Deviation, Target, Limit;
    };
    const TRow rows[] = {
        {"Потери холостого хода Pх", "Вт", in.RatedNoLoadLoss, r.Loss, r.LossDeviation, in.LossTolerance,
         in.LossLimit},
        {"Ток холостого хода i0", "%", in.RatedNoLoadCurrent, r.Current, r.CurrentDeviation, in.CurrentTolerance,
         in.CurrentLimit},
        {"Сумма потерь Pх + Pк", "Вт", in.RatedNoLoadLoss + in.RatedShortCircuitLoss, r.TotalLoss, r.TotalDeviation,
         in.TotalTolerance, in.TotalLimit},
    };
    THtmlTable table{"Величина", "Задано", "Рассчитано", "Отклонение, %", "Цель расчета, %", "Предел ГОСТ 11677, %",
                     "Оценка"};
    for (const TRow& row : rows) {
        // A deviation that is not a number is no design to trust either.
        const bool overLimit = !(row.Deviation <= row.Limit);
        const bool overTarget = !(row.Deviation <= row.Target);
        QString verdict = "в норме";
        if (overLimit)
            verdict = "<span class=\"warning\"><b>выше предела ГОСТ ⚠</b></span>";
        else if (overTarget)
            verdict = "<span class=\"warning\"><b>выше цели расчета ⚠</b></span>";
        table.AddRow({Html(row.Name), ReportNumber(row.Given) + " " + row.Unit,
                      ReportNumber(row.Designed) + " " + row.Unit, Percent(row.Deviation), "+" + Percent(row.Target),
                      "+" + Percent(row.Limit), verdict},
                     overTarget);
    }
    return KeptTogether("<h3>Заданные и рассчитанные величины холостого хода</h3>\n" + table.Html());
}

QString Results(const TNoLoadInput& in, const TNoLoadResult& r)
{
    std::vector<TQuantityRow> rows = Rows(NoLoadResultFields, r,
                                          {"Loss", "LossDeviation", "MagnetisingPower", "Current", "ActiveCurrent",
                                           "ReactiveCurrent", "CurrentDeviation", "TotalLoss", "TotalDeviation",
                                           "Efficiency"});
    rows.back().Name += " и cos φ = " + ReportNumber(in.PowerFactor);
    return QuantityTable(rows);
}

}  // namespace

QString NoLoadSection(const TDesign& design, const QString& chart, const TReportSources& sources)
{
    const TNoLoadStage& stage = *design.NoLoad;
    QString html = InputsTable(design, stage.Input);
    html += ValuesTables(design, stage.Values, sources);
    html += GuaranteesTable(stage.Input, stage.Result);
    html += ResultsAndChecks(Results(stage.Input, stage.Result), stage.Result.Checks);
    html += Picture(chart,
                    "Рисунок 8. Потери Pх и ток i0 холостого хода в зависимости от индукции в стержне Bс; "
                    "точка — расчет",
                    "График холостого хода не построен: его точки неполны.");
    return html;
}
