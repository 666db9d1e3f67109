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

namespace {

QString InputsTable(const TTankThermalInput& in)
{
    return QuantityTable({
        {"Наружный диаметр обмотки ВН (этап 4)", "D2″", in.HvOuterDiameter, "м"},
        {"Расстояние между осями стержней (этап 7)", "C", in.LimbPitch, "м"},
        {"Длина стержня (этап 7)", "lс", in.LimbLength, "м"},
        {"Высота ярма (этап 7)", "hя", in.YokeHeight, "м"},
        {"Потери короткого замыкания (этап 5)", "Pк", in.ShortCircuitLoss, "Вт"},
        {"Потери холостого хода (этап 8)", "Pх", in.NoLoadLoss, "Вт"},
        {"Среднее превышение обмотки НН над маслом (этап 9)", "θо.м.ср1", in.LvRiseOverOil, "°C"},
        {"Среднее превышение обмотки ВН над маслом (этап 9)", "θо.м.ср2", in.HvRiseOverOil, "°C"},
    });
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

QString TankResults(const TTankThermalResult& r)
{
    std::vector<TQuantityRow> rows{
        {"Ширина бака", "B", r.Width, "м"},
        {"Длина бака", "A", r.Length, "м"},
        {"Высота активной части", "Hач", r.ActivePartHeight, "м"},
        {"Высота бака", "H", r.Height, "м"},
        {"Сумма потерь", "ΣP", r.TotalLoss, "Вт"},
        {"Допустимое среднее превышение масла над воздухом", "θм.в,доп", r.AllowedOilRise, "°C"},
        {"Намеченное превышение стенки над воздухом", "θб.в,доп", r.TargetWallRise, "°C"},
        {"Поверхность конвекции гладких стенок", "Пк.гл", r.SmoothSurface, "м²"},
        {"Поверхность крышки (с весом 0,5)", "Пкр", r.CoverSurface, "м²"},
    };
    if (r.Radiators > 0)
        rows.push_back({"Число радиаторов", "nрад", double(r.Radiators), ""});
    else if (r.Rows > 0) {
        rows.push_back({"Число рядов труб", "nр", double(r.Rows), ""});
        rows.push_back({"Труб в ряду", "m", double(r.TubesPerRow), ""});
        rows.push_back({"Коэффициент формы", "kф", r.FormFactor, ""});
    }
    if (r.Radiators > 0 || r.Rows > 0) {
        rows.push_back({"Поверхность труб без kф", "Пк.тр", r.BareTubeSurface, "м²"});
        rows.push_back({"Поверхность конвекции труб", "kф·Пк.тр", r.TubeSurface, "м²"});
    }
    rows.insert(rows.end(), {
        {"Поверхность излучения", "Пи", r.RadiatingSurface, "м²"},
        {"Требуемая поверхность конвекции", "Пк′", r.RequiredConvection, "м²"},
        {"Поверхность конвекции бака", "Пк", r.ConvectionSurface, "м²"},
    });
    return QuantityTable(rows);
}

// Counted from the wall outwards, as they nest.
QString TubeRowsTable(const TTankThermalResult& r)
{
    if (r.TubeRows.empty())
        return {};
    THtmlTable table{"Ряд", "Прямой участок aᵢ, мм", "Между концами на стенке bᵢ, мм", "Развернутая длина lᵢ, мм"};
    for (std::size_t i = 0; i < r.TubeRows.size(); ++i) {
        const TTubeRow& row = r.TubeRows[i];
        table.AddRow({QString::number(i + 1), Millimetres(row.Straight), Millimetres(row.EndDistance),
                      Millimetres(row.Length)});
    }
    return KeptTogether("<h3>Ряды труб, от стенки наружу</h3>\n" + table.Html());
}

// Every rise over the air, and against its limit where the standard sets one.
QString RisesTable(const TTankThermalInput& in, const TTankThermalResult& r)
{
    struct TRow {
        QString Name, Symbol;
        double Rise;
        std::optional<double> Limit;
    };
    const TRow rows[] = {
        {"Превышение стенки бака над воздухом", "θб.в", r.WallRise, std::nullopt},
        {"Превышение масла у стенки над стенкой", "θм.б", r.OilToWall, std::nullopt},
        {"Среднее превышение масла над воздухом", "θм.в", r.OilRise, std::nullopt},
        {"Превышение верхних слоев масла над воздухом", "θм.в.в", r.TopOilRise, in.TopOilRiseLimit},
        {"Среднее превышение обмотки НН над воздухом", "θо.в1", r.LvRise, in.WindingRiseLimit},
        {"Среднее превышение обмотки ВН над воздухом", "θо.в2", r.HvRise, in.WindingRiseLimit},
    };
    THtmlTable table{"Величина", "Обозначение", "Рассчитано, °C", "Предел ГОСТ 11677, °C", "Оценка"};
    for (const TRow& row : rows) {
        if (!row.Limit) {
            table.AddRow({Html(row.Name), Html(row.Symbol), ReportNumber(row.Rise), "", ""});
            continue;
        }
        // A rise that is not a number is no design to trust either.
        const bool over = !(row.Rise <= *row.Limit);
        table.AddRow({Html(row.Name), Html(row.Symbol), ReportNumber(row.Rise), "не более " + ReportNumber(*row.Limit),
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
