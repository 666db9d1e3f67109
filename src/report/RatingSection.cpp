#include "RatingSection.h"

#include "Design.h"
#include "MainDimensionsValues.h"
#include "ReferenceTables.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportText.h"

namespace {

QString ConnectionName(TConnection connection)
{
    switch (connection) {
    case TConnection::Star: return "звезда";
    case TConnection::Zigzag: return "зигзаг";
    case TConnection::Delta: return "треугольник";
    }
    return {};
}

QString MetalName(TMetal metal)
{
    return metal == TMetal::Copper ? "медь" : "алюминий";
}

// Values that the later stages ask for are 0 until the designer enters them.
QString Entered(double value, const QString& unit)
{
    return value > 0 ? ReportNumber(value) + " " + unit : QStringLiteral("не задано");
}

QString VoltageClass(double lineVoltage, double ratedClass)
{
    const double voltageClass = VoltageClassOf(lineVoltage, ratedClass, BuiltInReferenceTables());
    return ReportNumber(voltageClass) + " кВ" + (ratedClass > 0 ? QString() : QString(" (по линейному напряжению)"));
}

QString Letter(TConnection connection, bool neutral)
{
    switch (connection) {
    case TConnection::Star: return neutral ? "Yн" : "Y";
    case TConnection::Zigzag: return neutral ? "Zн" : "Z";
    case TConnection::Delta: return "Д";
    }
    return {};
}

}  // namespace

QString VectorGroup(const TDesign& design)
{
    const TRating& r = design.Rating;
    if (r.PhaseCount == 1)
        return "I/I-0";
    const bool same = (r.ConnectionHV == TConnection::Delta) == (r.ConnectionLV == TConnection::Delta) &&
                      r.ConnectionLV != TConnection::Zigzag;
    return Letter(r.ConnectionHV, false) + "/" + Letter(r.ConnectionLV, true) + (same ? "-0" : "-11");
}

QString VoltageClasses(const TDesign& design)
{
    const TRating& r = design.Rating;
    return "ВН " + VoltageClass(r.HighVoltage, r.VoltageClassHV) + ", НН " + VoltageClass(r.LowVoltage, r.VoltageClassLV);
}

QString RatingSection(const TDesign& design)
{
    const TRating& r = design.Rating;
    QStringList cells;
    const auto add = [&cells](const QString& name, const QString& value) { cells << Html(name) << Html(value); };
    add("Номинальная мощность S", ReportNumber(r.RatedPower) + " кВА");
    add("Число фаз m", ReportNumber(r.PhaseCount));
    add("Число активных стержней c", ReportNumber(r.LimbCount));
    add("Линейное напряжение ВН", ReportNumber(r.HighVoltage) + " кВ");
    add("Линейное напряжение НН", ReportNumber(r.LowVoltage) + " кВ");
    add("Схема соединения обмотки ВН", ConnectionName(r.ConnectionHV));
    add("Схема соединения обмотки НН", ConnectionName(r.ConnectionLV));
    add("Группа соединения", VectorGroup(design));
    add("Частота f", ReportNumber(r.Frequency) + " Гц");
    add("Потери короткого замыкания Pк", ReportNumber(r.ShortCircuitLoss) + " Вт");
    add("Напряжение короткого замыкания uк", ReportNumber(r.ShortCircuitVoltage) + " %");
    add("Потери холостого хода Pх", Entered(r.NoLoadLoss, "Вт"));
    add("Ток холостого хода i0", Entered(r.NoLoadCurrent, "%"));
    add("Металл обмоток", MetalName(r.Metal));
    add("Марка стали", QString::fromStdString(r.SteelGrade));
    add("Регулирование напряжения ВН",
        "±" + ReportNumber(r.TapRange) + " %, ступенями по " + ReportNumber(r.TapStep) + " %");
    add("Класс напряжения ВН", VoltageClass(r.HighVoltage, r.VoltageClassHV));
    add("Класс напряжения НН", VoltageClass(r.LowVoltage, r.VoltageClassLV));

    // Two columns of pairs, so that the first page holds the first stage as well.
    THtmlTable table{"Величина", "Значение", "Величина", "Значение"};
    table.SetWidths({31, 19, 31, 19});
    const qsizetype half = (cells.size() / 2 + 1) / 2 * 2;
    for (qsizetype i = 0; i < half; i += 2)
        table.AddRow({cells[i], cells[i + 1], i + half < cells.size() ? cells[i + half] : QString(),
                      i + half + 1 < cells.size() ? cells[i + half + 1] : QString()});
    return "<h2 id=\"rating\">Номинальные данные</h2>\n" + table.Html();
}

QString ElectricalQuantitiesSection(const TDesign& design)
{
    const TElectricalQuantities& e = *design.Electrical;
    return "<h3>Результаты</h3>\n" + QuantityTable({
        {"Фазное напряжение обмотки НН", "Uф1", e.PhaseVoltageLV, "В"},
        {"Фазный ток обмотки НН", "Iф1", e.PhaseCurrentLV, "А"},
        {"Фазное напряжение обмотки ВН", "Uф2", e.PhaseVoltageHV, "В"},
        {"Фазный ток обмотки ВН", "Iф2", e.PhaseCurrentHV, "А"},
        {"Мощность одного стержня", "S′", e.LimbPower, "кВА"},
        {"Мощность одной фазы", "Sф", e.PhasePower, "кВА"},
        {"Активная составляющая напряжения КЗ", "ua", e.ActiveScVoltage, "%"},
        {"Реактивная составляющая напряжения КЗ", "up", e.ReactiveScVoltage, "%"},
    });
}
