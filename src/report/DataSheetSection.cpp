#include "DataSheetSection.h"

#include <cmath>

#include "CostValues.h"
#include "Design.h"
#include "DesignErrors.h"
#include "HtmlTable.h"
#include "ReferenceTables.h"
#include "ReportText.h"
#include "StageParts.h"
#include "TankOutline.h"

namespace {

QString Mm(double metres)
{
    return Millimetres(metres) + " мм";
}

// Whole roubles in groups of three, as a price list writes them: 117 670.
QString Roubles(double value)
{
    QString digits = QString::number(std::llround(value));
    for (qsizetype at = digits.size() - 3; at > (digits.startsWith('-') ? 1 : 0); at -= 3)
        digits.insert(at, QChar(0x202F));
    return digits;
}

QString Conductor(const TRectangularConductor& c, int parallels)
{
    return "прямоугольный " + Millimetres(c.Thickness) + " × " + Millimetres(c.Width) + " мм, " +
           QString::number(parallels) + " параллельн.";
}

QString MainTable(const TDesign& design)
{
    const TMainDimensionsResult& main = design.MainDimensions->Result;
    const TMagneticSystemResult& core = design.MagneticSystem->Result;
    THtmlTable table{"Основные размеры и магнитная система", "", "Значение"};
    table.SetWidths({50, 18, 32});
    table.AddRow({"Диаметр стержня (нормализованный)", "dн", Mm(main.NormalisedDiameter)});
    table.AddRow({"Высота обмоток", "l1", Mm(design.LvWinding->Result.Height)});
    table.AddRow({"Расстояние между осями стержней", "C", Mm(core.LimbPitch)});
    table.AddRow({"Число ступеней сечения стержня", "nст", QString::number(core.Packs.size())});
    table.AddRow({"Активное сечение стержня / ярма", "Пс / Пя",
                  ReportNumber(core.LimbSection * 1e4) + " / " + ReportNumber(core.YokeSection * 1e4) + " см²"});
    table.AddRow({"Индукция в стержне / ярме", "Bс / Bя",
                  ReportNumber(core.LimbInduction) + " / " + ReportNumber(core.YokeInduction) + " Тл"});
    return table.Html();
}

QString WindingTable(const TDesign& design)
{
    const TLvWindingResult& lv = design.LvWinding->Result;
    const THvWindingResult& hv = design.HvWinding->Result;
    THtmlTable table{"Обмотки", "", "НН", "ВН"};
    table.SetWidths({34, 12, 27, 27});
    table.AddRow({"Тип", "", QString::number(design.LvWinding->Input.Layers) + "-слойная цилиндрическая",
                  "многослойная цилиндрическая, катушек " + QString::number(hv.OuterCoilLayers > 0 ? 2 : 1)});
    table.AddRow({"Число витков (ВН: номинальное / наибольшее)", "w", QString::number(lv.Turns),
                  QString::number(hv.NominalTurns) + " / " + QString::number(hv.Turns)});
    table.AddRow({"Провод", "", Conductor(lv.Conductor.Conductor, lv.ParallelCount),
                  "круглый " + Millimetres(hv.Conductor.Diameter) + " мм, " +
                      QString::number(hv.Conductor.ParallelCount) + " параллельн."});
    table.AddRow({"Число слоев", "nсл", QString::number(design.LvWinding->Input.Layers), QString::number(hv.Layers)});
    table.AddRow({"Плотность тока", "J", ReportNumber(lv.CurrentDensity * 1e-6) + " А/мм²",
                  ReportNumber(hv.CurrentDensity * 1e-6) + " А/мм²"});
    table.AddRow({"Внутренний / наружный диаметр", "D′ / D″",
                  Millimetres(lv.InnerDiameter) + " / " + Mm(lv.OuterDiameter),
                  Millimetres(hv.InnerDiameter) + " / " + Mm(hv.OuterDiameter)});
    table.AddRow({"Радиальный размер", "a", Mm(lv.RadialSize), Mm(hv.RadialSize)});
    table.AddRow({"Высота", "l", Mm(lv.Height), Mm(lv.Height)});
    return table.Html();
}

QString TankTable(const TDesign& design, const TTankOutline& outline)
{
    const TTankThermalResult& tank = design.TankThermal->Result;
    THtmlTable table{"Бак и охлаждение", "", "Значение"};
    table.SetWidths({50, 18, 32});
    table.AddRow({"Бак: длина × ширина × высота", "A × B × H",
                  Millimetres(tank.Length) + " × " + Millimetres(tank.Width) + " × " + Mm(tank.Height)});
    if (tank.Rows > 0 && tank.TubesPerRow > 0)
        table.AddRow({"Трубы: рядов × труб в ряду", "", QString::number(tank.Rows) + " × " +
                                                              QString::number(tank.TubesPerRow)});
    if (tank.Radiators > 0)
        table.AddRow({"Радиаторы", "nрад", QString::number(tank.Radiators)});
    table.AddRow({outline.OverTubes ? "Габарит по трубам; высота до крышки" : "Габарит бака; высота до крышки",
                  "L × B; H", Millimetres(outline.Length) + " × " + Millimetres(outline.Width) + "; " + Mm(outline.Height)});
    table.AddRow({"Превышения над воздухом: масло вверху, обмотки НН, ВН", "θ",
                  ReportNumber(tank.TopOilRise) + "; " + ReportNumber(tank.LvRise) + "; " + ReportNumber(tank.HvRise) +
                      " °C"});
    return table.Html();
}

// The masses from the cost model, each with its price; the total adds the rows.
QString MaterialsTable(const TDesign& design)
{
    std::optional<TDesignCost> cost;
    try {
        cost = DesignCost(design, BuiltInReferenceTables());
    } catch (const EDesignError& error) {
        return "<p class=\"warning\">Стоимость не рассчитана: " + Html(error.Message()) + "</p>\n";
    }
    if (!cost)
        return "<p class=\"note\">Массы и стоимость не приведены: этапы 3–10 рассчитаны не все или устарели.</p>\n";
    const TCostResult& r = cost->Result;
    const TCostPrices& price = cost->Input.Prices;
    THtmlTable table{"Материал", "Масса, кг", "Цена, руб./кг", "Стоимость, руб."};
    table.SetWidths({46, 18, 18, 18});
    const QString metal = design.Rating.Metal == TMetal::Aluminium ? "алюминий" : "медь";
    struct TRow {
        QString Name;
        double Mass, Price, Cost;
    };
    const TRow rows[] = {
        {"Электротехническая сталь магнитной системы", r.SteelMass, price.Steel, r.SteelCost},
        {"Провод обмотки НН (" + metal + ")", r.LvMetalMass, price.Metal, r.LvMetalMass * price.Metal},
        {"Провод обмотки ВН (" + metal + ")", r.HvMetalMass, price.Metal, r.HvMetalMass * price.Metal},
        {"Трансформаторное масло", r.OilMass, price.Oil, r.OilCost},
        {"Бак: стенки, дно, крышка", r.TankShellMass, price.TankSteel, r.TankShellMass * price.TankSteel},
        {design.TankThermal->Result.Radiators > 0 ? "Радиаторы" : "Трубы охлаждения", r.CoolerMass, price.TankSteel,
         r.CoolerMass * price.TankSteel},
    };
    for (const TRow& row : rows)
        table.AddRow({Html(row.Name), ReportNumber(row.Mass), ReportNumber(row.Price), Roubles(row.Cost)});
    table.AddRow({"<b>Итого</b>", "<b>" + ReportNumber(r.TotalMass) + "</b>", "",
                  "<b>" + Roubles(r.MaterialCost) + "</b>"},
                 true);
    const QString losses = price.NoLoadLoss == 0 && price.LoadLoss == 0
                               ? QString("Стоимость потерь за срок службы не учтена: A и B не заданы.")
                               : "Стоимость потерь за срок службы A·Pх + B·Pк = " + Roubles(r.LossCost) +
                                     " руб.; совокупная стоимость владения " + Roubles(r.TotalOwningCost) + " руб.";
    return table.Html() + "<p class=\"note\">" + losses +
           " Цены — табличные значения раздела стоимости, их можно задать своими.</p>\n";
}

}  // namespace

QString DataSheetSection(const TDesign& design, const QString& outlineDrawing)
{
    if (!design.MainDimensions || !design.LvWinding || !design.HvWinding || !design.MagneticSystem ||
        !design.TankThermal)
        return {};
    const TTankOutline outline = TankOutline(design.TankThermal->Input, design.TankThermal->Result);
    // The core and the tank side by side: the page then holds the drawing too.
    const QString sideBySide = "<table class=\"block\" width=\"100%\"><tr><td class=\"block\" width=\"50%\">" +
                               MainTable(design) + "</td><td class=\"block\" width=\"50%\">" +
                               TankTable(design, outline) + "</td></tr></table>\n";
    return "<h2 class=\"stage\" id=\"datasheet\">Основные данные проекта</h2>\n" + sideBySide +
           WindingTable(design) + KeptTogether("<h3>Массы и стоимость материалов</h3>\n" +
                                                                           MaterialsTable(design)) +
           Picture(outlineDrawing, "Рисунок 11. Габаритный чертеж: бак с охлаждением, в масштабе; размеры в мм",
                   "Габаритный чертеж не построен: тепловой расчет бака устарел.");
}
