#include "TankThermalSection.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "CoolingText.h"
#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"
#include "fields/TankFields.h"

namespace {

// Each figure with the stage it comes from.
QString InputsTable(const TTankThermalInput& in)
{
    const std::pair<const char*, int> inputs[] = {{"HvOuterDiameter", 4}, {"LimbPitch", 7},  {"LimbLength", 7},
                                                  {"YokeHeight", 7},      {"ShortCircuitLoss", 5}, {"NoLoadLoss", 8},
                                                  {"LvRiseOverOil", 9},   {"HvRiseOverOil", 9}};
    std::vector<TQuantityRow> rows;
    for (const auto& [key, stage] : inputs) {
        rows.push_back(Row(TankInputFields, in, key));
        rows.back().Name += QStringLiteral(" (этап %1)").arg(stage);
    }
    return QuantityTable(rows);
}

}  // namespace

bool OtherCooling(const TTableValue& v, TTankCooling cooling)
{
    static const std::set<std::string> radiatorKeys{"radiators", "radMax", "Ptr", "Pkk", "kfr", "kri"};
    static const std::set<std::string> tubeKeys{"tube", "rows", "tubes", "dt", "Pm", "tt", "tr", "R", "a1",
                                                "c", "e", "kf1", "kf2", "kf3", "kf4"};
    return (cooling == TTankCooling::TubeRows ? radiatorKeys : tubeKeys).contains(v.Key);
}

namespace {

// The tables' values by what they describe, the choices first; those of the other cooling
// stand in the appendix.
QString ValuesTables(const TTankThermalStage& stage, const TReportSources& sources)
{
    const TTankCooling cooling = stage.Input.Cooling;
    const auto inTable = [](const TTableValue& v, std::initializer_list<const char*> tables) {
        return std::find(tables.begin(), tables.end(), v.Table) != tables.end();
    };
    const auto part = [&](std::initializer_list<const char*> tables) {
        return ValuesTable(ValuesOf(stage.Values,
                                    [&](const TTableValue& v) { return !OtherCooling(v, cooling) && inTable(v, tables); }),
                           sources);
    };
    const auto choices = ValuesOf(stage.Values, [&](const TTableValue& v) {
        return !OtherCooling(v, cooling) && !inTable(v, {"T26", "T27", "T28", "T29", "T30"});
    });
    return "<h3>Исполнение бака и охлаждение</h3>\n<p>" + Html(QString::fromStdString(CoolingArrangement(stage.Input, stage.Result))) + "</p>\n" +
           ValuesTable(choices, sources) + "<h3>Изоляционные расстояния и размеры бака (справочная таблица программы T26)</h3>\n" + part({"T26"}) +
           (cooling == TTankCooling::TubeRows ? "<h3>Трубы и коэффициент формы (справочные таблицы программы T27, T28)</h3>\n"
                                              : "<h3>Радиаторы (справочные таблицы программы T27, T28)</h3>\n") +
           part({"T27", "T28"}) +
           "<h3>Пределы превышения температуры и постоянные теплоотдачи (справочные таблицы программы T29, T30)</h3>\n" +
           part({"T29", "T30"});
}

// The counts and tubes of the cooling taken; a smooth tank has neither.
QString TankResults(const TTankThermalResult& r)
{
    std::vector<TQuantityRow> rows = Rows(TankResultFields, r,
                                          {"Width", "Length", "ActivePartHeight", "Height", "TotalLoss", "AllowedOilRise",
                                           "TargetWallRise", "SmoothSurface", "CoverSurface"});
    const auto add = [&](std::initializer_list<const char*> keys) { Append(rows, Rows(TankResultFields, r, keys)); };
    if (r.Radiators > 0)
        add({"Radiators"});
    else if (r.Rows > 0)
        add({"Rows", "TubesPerRow", "FormFactor"});
    if (r.Radiators > 0 || r.Rows > 0)
        add({"BareTubeSurface", "TubeSurface"});
    add({"RadiatingSurface", "RequiredConvection", "ConvectionSurface"});
    return QuantityTable(rows);
}

// "Прямой участок aᵢ, мм"
QString ColumnHeading(const char* key)
{
    const TQuantityRow row = Row(QuantityOf(TubeRowFields, key), 0);
    return row.Name + " " + row.Symbol + ", " + row.Unit;
}

// Counted from the wall outwards, as they nest.
QString TubeRowsTable(const TTankThermalResult& r)
{
    if (r.TubeRows.empty())
        return {};
    const char* const keys[] = {"Straight", "EndDistance", "Length"};
    THtmlTable table{"Ряд", ColumnHeading(keys[0]), ColumnHeading(keys[1]), ColumnHeading(keys[2])};
    for (std::size_t i = 0; i < r.TubeRows.size(); ++i) {
        QStringList cells{QString::number(i + 1)};
        for (const char* key : keys)
            cells << ReportNumber(Row(TubeRowFields, r.TubeRows[i], key).Value);
        table.AddRow(cells);
    }
    return KeptTogether("<h3>Ряды труб, от стенки наружу</h3>\n" + table.Html());
}

// Every rise over the air, and against its limit where the standard sets one.
QString RisesTable(const TTankThermalInput& in, const TTankThermalResult& r)
{
    const std::pair<const char*, std::optional<double>> rises[] = {
        {"WallRise", std::nullopt},          {"OilToWall", std::nullopt},
        {"OilRise", std::nullopt},           {"TopOilRise", in.TopOilRiseLimit},
        {"LvRise", in.WindingRiseLimit},     {"HvRise", in.WindingRiseLimit},
    };
    THtmlTable table{"Величина", "Обозначение", "Рассчитано, °C", "Предел ГОСТ 11677, °C", "Оценка"};
    for (const auto& [key, limit] : rises) {
        const TQuantityRow row = Row(TankResultFields, r, key);
        if (!limit) {
            table.AddRow({Html(row.Name), Html(row.Symbol), ReportNumber(row.Value), "", ""});
            continue;
        }
        // A rise that is not a number is no design to trust either.
        const bool over = !(row.Value <= *limit);
        table.AddRow({Html(row.Name), Html(row.Symbol), ReportNumber(row.Value), "не более " + ReportNumber(*limit),
                      over ? "<span class=\"warning\"><b>выше предела ⚠</b></span>" : QString("в норме")},
                     over);
    }
    return KeptTogether("<h3>Превышения температуры над воздухом</h3>\n" + table.Html());
}

QString SmallestText(const TTankThermalInput& in, const TTankArrangement& smallest)
{
    if (!smallest.Found)
        return in.Cooling == TTankCooling::Radiators
                   ? "<p class=\"warning\">Пределы не выдерживаются ни при каком допустимом числе радиаторов: "
                     "нужно снизить потери или выбрать другое охлаждение.</p>\n"
                   : "<p class=\"warning\">Пределы не выдерживаются и при четырех рядах труб: нужен более высокий "
                     "бак, радиаторы или меньшие потери.</p>\n";
    QString least = in.Cooling == TTankCooling::Radiators
                        ? "число радиаторов " + QString::number(smallest.Radiators)
                        : "рядов труб " + QString::number(smallest.Rows) + ", труб в ряду " +
                              QString::number(smallest.TubesPerRow);
    if (in.Cooling == TTankCooling::TubeRows && smallest.Rows == 0)
        least = "гладкий бак без труб";
    return "<p>Наименьшее охлаждение, при котором выдерживаются пределы: " + least + ".</p>\n";
}

}  // namespace

QString TankThermalSection(const TTankThermalStage& stage, const QString& tankSketch, const QString& temperatureChart,
                           const TReportSources& sources)
{
    QString html = "<h3>Исходные данные из предыдущих этапов</h3>\n" + InputsTable(stage.Input);
    html += ValuesTables(stage, sources);
    html += "<h3>Результаты</h3>\n" + TankResults(stage.Result);
    html += TubeRowsTable(stage.Result);
    html += RisesTable(stage.Input, stage.Result);
    html += SmallestText(stage.Input, stage.Result.Smallest);
    html += KeptTogether("<h3>Проверки</h3>\n" + ChecksList(stage.Result.Checks));
    html += Picture(tankSketch, "Рисунок 9. Бак с активной частью и охлаждением: вид спереди и план, в масштабе; "
                                "размеры в мм",
                    "Эскиз бака не построен: этап устарел или его размеры неполны.");
    html += Picture(temperatureChart,
                    "Рисунок 10. Превышения температуры над воздухом по высоте бака: стенка, масло и обмотки "
                    "против пределов",
                    "График температур не построен: этап устарел или его величины неполны.");
    return html;
}
