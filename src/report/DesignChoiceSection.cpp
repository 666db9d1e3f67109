#include "DesignChoiceSection.h"

#include <cmath>
#include <optional>
#include <vector>

#include "CostValues.h"
#include "Design.h"
#include "DesignErrors.h"
#include "DesignSearch.h"
#include "WidenedSearch.h"
#include "HtmlTable.h"
#include "ReferenceTables.h"
#include "ReportText.h"
#include "StageParts.h"

namespace {

constexpr std::size_t Alternatives = 5;

// The figures of one column: the design's own, or a candidate's.
struct TColumn {
    QString Heading;
    double Diameter = 0;
    int LvLayers = 0;
    TRectangularConductor Lv;
    double HvDiameter = 0;
    int HvParallel = 0;
    TWindingKind LvKind = TWindingKind::Cylindrical;
    TWindingKind HvKind = TWindingKind::RoundLayer;
    TRectangularConductor HvStrip;  // of a disc HV
    double Pk = 0, Uk = 0, Px = 0, I0 = 0, TopOil = 0, LvRise = 0, HvRise = 0;
    TCostResult Cost;
};

TColumn ColumnOf(const TCandidate& c, const QString& heading)
{
    return {heading,           c.Choice.Diameter,     c.Choice.LvLayers,    c.Choice.Lv,  c.Choice.HvDiameter,
            c.Choice.HvParallel, c.Choice.LvKind,     c.Choice.HvKind,      c.Choice.HvStrip,
            c.ShortCircuitLoss, c.ShortCircuitVoltage, c.NoLoadLoss,        c.NoLoadCurrent,
            c.TopOilRise,      c.LvRise,              c.HvRise,             c.Cost};
}

TColumn ColumnOf(const TDesign& d, const TCostResult& cost)
{
    const TTankThermalResult& tank = d.TankThermal->Result;
    return {"Проект",
            d.MainDimensions->Result.NormalisedDiameter,
            d.LvWinding->Input.Layers,
            d.LvWinding->Result.Conductor.Conductor,
            d.HvWinding->Result.Conductor.Diameter,
            d.HvWinding->Result.Conductor.ParallelCount,
            d.LvWinding->Result.Kind,
            d.HvWinding->Result.Kind,
            d.HvWinding->Result.Disc ? d.HvWinding->Result.Disc->Layout.Conductor : TRectangularConductor{},
            d.ShortCircuitLosses->Result.Loss,
            d.ShortCircuitVoltage->Result.Voltage,
            d.NoLoad->Result.Loss,
            d.NoLoad->Result.Current,
            tank.TopOilRise,
            tank.LvRise,
            tank.HvRise,
            cost};
}

bool SameWindings(const TColumn& a, const TColumn& b)
{
    return a.Diameter == b.Diameter && a.LvLayers == b.LvLayers && a.Lv.Thickness == b.Lv.Thickness &&
           a.Lv.Width == b.Lv.Width && a.Lv.AxialCount == b.Lv.AxialCount && a.Lv.RadialCount == b.Lv.RadialCount &&
           a.HvDiameter == b.HvDiameter && a.HvParallel == b.HvParallel && a.LvKind == b.LvKind &&
           a.HvKind == b.HvKind && a.HvStrip.Thickness == b.HvStrip.Thickness && a.HvStrip.Width == b.HvStrip.Width &&
           a.HvStrip.RadialCount == b.HvStrip.RadialCount;
}

QString KindName(TWindingKind kind)
{
    switch (kind) {
    case TWindingKind::RoundLayer:
        return "многослойная из круглого провода";
    case TWindingKind::Disc:
        return "непрерывная катушечная";
    case TWindingKind::Helical:
        return "винтовая";
    case TWindingKind::Foil:
        return "фольговая";
    case TWindingKind::Cylindrical:
        break;
    }
    return "цилиндрическая";
}

QString ComparisonTable(const std::vector<TColumn>& columns, bool toc)
{
    struct TRow {
        QString Name;
        QString (*Cell)(const TColumn&);
    };
    const std::vector<TRow> rows{
        {"dн, мм", [](const TColumn& c) { return Millimetres(c.Diameter); }},
        {"Обмотки НН / ВН", [](const TColumn& c) { return KindName(c.LvKind) + " / " + KindName(c.HvKind); }},
        {"Провод НН: слоев, a × b мм, nос × nрад",
         [](const TColumn& c) {
             if (c.LvKind == TWindingKind::RoundLayer || c.LvKind == TWindingKind::Foil)
                 return QString("—");
             const QString layers = c.LvKind == TWindingKind::Cylindrical ? QString::number(c.LvLayers) : "—";
             return layers + "; " + Millimetres(c.Lv.Thickness) + " × " + Millimetres(c.Lv.Width) + "; " +
                    QString::number(c.Lv.AxialCount) + " × " + QString::number(c.Lv.RadialCount);
         }},
        {"Провод ВН: d мм × nв или a × b мм, nрад",
         [](const TColumn& c) {
             if (c.HvKind == TWindingKind::Disc)
                 return Millimetres(c.HvStrip.Thickness) + " × " + Millimetres(c.HvStrip.Width) + ", " +
                        QString::number(c.HvStrip.RadialCount);
             return Millimetres(c.HvDiameter) + " × " + QString::number(c.HvParallel);
         }},
        {"Pк, Вт", [](const TColumn& c) { return ReportNumber(c.Pk); }},
        {"uк, %", [](const TColumn& c) { return ReportNumber(c.Uk); }},
        {"Pх, Вт", [](const TColumn& c) { return ReportNumber(c.Px); }},
        {"i0, %", [](const TColumn& c) { return ReportNumber(c.I0); }},
        {"θм.в.в / θо.в1 / θо.в2, °C",
         [](const TColumn& c) { return ReportNumber(c.TopOil) + " / " + ReportNumber(c.LvRise) + " / " + ReportNumber(c.HvRise); }},
        {"Массы: сталь / обмотки / масло / бак, кг",
         [](const TColumn& c) {
             return ReportNumber(c.Cost.SteelMass) + " / " + ReportNumber(c.Cost.MetalMass) + " / " +
                    ReportNumber(c.Cost.OilMass) + " / " + ReportNumber(c.Cost.TankMass);
         }},
        {"Стоимость материалов, руб.", [](const TColumn& c) { return QString::number(std::llround(c.Cost.MaterialCost)); }},
    };
    // As THtmlTable writes its tables, with as many columns as there are alternatives.
    QString html = "<table width=\"100%\"><thead><tr><th width=\"28%\">Величина</th>";
    for (const TColumn& c : columns)
        html += "<th>" + Html(c.Heading) + "</th>";
    html += "</tr></thead><tbody>\n";
    std::vector<TRow> all = rows;
    if (toc)
        all.push_back({"TOC, руб.", [](const TColumn& c) { return QString::number(std::llround(c.Cost.TotalOwningCost)); }});
    for (const TRow& row : all) {
        html += "<tr><td>" + Html(row.Name) + "</td>";
        for (const TColumn& c : columns)
            html += "<td>" + Html(row.Cell(c)) + "</td>";
        html += "</tr>\n";
    }
    return html + "</tbody></table>\n";
}

// A value of stage 2 as the grid goes over it: one, or from, to and step with the count.
QString RangeText(const TSearchRange& range)
{
    if (!(range.Max > range.Min))
        return ReportNumber(range.Min);
    return "от " + ReportNumber(range.Min) + " до " + ReportNumber(range.Max) + " с шагом " + ReportNumber(range.Step) +
           " (" + QString::number(ValuesOf(range).size()) + ")";
}

} // namespace

QString DesignChoiceSection(const TDesign& design)
{
    for (int stage = 1; stage <= StageCount; ++stage)
        if (design.State(TStage(stage)) != TStageState::Computed)
            return {};
    const TReferenceTables& tables = BuiltInReferenceTables();
    std::optional<TDesignCost> cost;
    TSearchResult result;
    TSearchGrid grid;
    bool widened = false;
    try {
        cost = DesignCost(design, tables);
        grid = DefaultSearchGrid(design, tables);
        TSearchOptions options;
        options.Objective = cost->Input.Prices.NoLoadLoss > 0 || cost->Input.Prices.LoadLoss > 0
                                ? TSearchObjective::TotalOwningCost
                                : TSearchObjective::MaterialCost;
        options.Keep = Alternatives;
        options.Points = 0;
        TWidenedSearch search = SearchWidening(design, tables, grid, options);
        result = std::move(search.Result);
        grid = std::move(search.Grid);
        widened = search.Widened;
    } catch (const EDesignError& error) {
        return "<h2 id=\"choice\">Выбор проекта</h2>\n<p class=\"note\">Подбор по сетке выборов не выполнен: " +
               Html(error.Message()) + "</p>\n";
    }
    const bool toc = cost->Input.Prices.NoLoadLoss > 0 || cost->Input.Prices.LoadLoss > 0;

    QString html = "<h2 id=\"choice\">Выбор проекта</h2>\n<p>Цель подбора — наименьшая " +
                   QString(toc ? "полная стоимость владения TOC = стоимость материалов + A·Pх + B·Pк"
                               : "стоимость материалов (A = B = 0)") +
                   ". Перебираются все сочетания выборов сетки; вариант считается, только если все гарантии "
                   "в допусках расчета и все пределы выдержаны; советы (b/a, тип обмотки, параллели без "
                   "транспозиции) вариант не исключают.</p>\n";
    THtmlTable prices{"Величина", "Обозначение", "Значение", "Источник"};
    prices.SetWidths({34, 12, 16, 38});
    for (const TTableValue& value : cost->Values)
        prices.AddRow({Html(value.Name), Html(value.Symbol), ValueText(value, value.Value),
                       Html(value.Source)},
                      value.Confidence == TConfidence::Low);
    html += KeptTogether("<h3>Цены и стоимость потерь</h3>\n" + prices.Html());

    const std::vector<double> inductions = Inductions(grid);
    QStringList layers;
    for (int n : grid.LvLayers)
        layers << QString::number(n);
    html += "<h3>Сетка выборов</h3>\n<p>dн — нормализованные диаметры от " + Millimetres(grid.Diameters.front()) + " до " +
            Millimetres(grid.Diameters.back()) + " мм (" + QString::number(grid.Diameters.size()) + "); Bс — от " +
            ReportNumber(grid.InductionMin) + " до " + ReportNumber(grid.InductionMax) + " Тл с шагом " +
            ReportNumber(grid.InductionStep) + " (" + QString::number(inductions.size()) + "); k — " +
            RangeText(grid.ChannelCoefficient) + "; kд — " + RangeText(grid.LossShare) + "; слоев НН — " +
            layers.join(", ") +
            "; провода НН и ВН — по спискам подходящих проводов этапов 3 и 4; охлаждение бака — наименьшее, "
            "при котором нагревы в пределах. Рассчитано вариантов: " + QString::number(result.Evaluated) +
            ", в пределах: " + QString::number(result.Passing) + ", отвергнуто этапами: " +
            QString::number(result.NotComputable + result.NoLvConductor + result.NoHvConductor) + "." +
            (widened ? " При k и kд проекта ни один вариант не укладывался во все пределы, поэтому k и kд "
                       "этапа 2 перебраны в расширенных пределах."
                     : "") +
            "</p>\n";

    std::vector<TColumn> columns{ColumnOf(design, cost->Result)};
    int same = 0;
    for (std::size_t i = 0; i < result.Best.size(); ++i) {
        columns.push_back(ColumnOf(result.Best[i], "Вариант " + QString::number(i + 1)));
        if (same == 0 && SameWindings(columns.front(), columns.back()))
            same = int(i + 1);
    }
    if (result.Best.empty())
        html += "<p class=\"warning\">Ни один вариант сетки не укладывается во все пределы.</p>\n";
    else if (same > 0)
        html += "<p>Проект — вариант " + QString::number(same) + " подбора" +
                (same == 1 ? QString(", лучший на сетке") : QString()) + ".</p>\n";
    else
        html += "<p>Выборы проекта заданы проектировщиком и не совпадают ни с одним из лучших вариантов "
                "сетки.</p>\n";
    return html + KeptTogether("<h3>Проект и лучшие варианты</h3>\n" + ComparisonTable(columns, toc));
}
