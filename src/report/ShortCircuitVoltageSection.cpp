#include "ShortCircuitVoltageSection.h"

#include "Design.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"

namespace {

QString InputsTable(const TShortCircuitVoltageInput& in)
{
    return QuantityTable({
               {"Номинальная мощность", "S", in.RatedPower, "кВА"},
               {"Мощность на один стержень", "S′", in.LimbPower, "кВА"},
               {"Частота", "f", in.Frequency, "Гц"},
               {"Напряжение одного витка", "uв", in.TurnVoltage, "В"},
               {"Напряжение короткого замыкания по заданию", "uк,зад", in.RatedVoltage, "%"},
               {"Потери короткого замыкания (этап 5)", "Pк", in.Loss, "Вт"},
               {"Высота обмотки", "l1", in.WindingHeight, "м"},
               {"Радиальный размер обмотки НН", "a1", in.LvRadialSize, "м"},
               {"Радиальный размер обмотки ВН", "a2", in.HvRadialSize, "м"},
               {"Канал между обмотками НН и ВН", "a12", in.LvHvGap, "м"},
               {"Наружный диаметр обмотки НН", "D1″", in.LvOuterDiameter, "м"},
           }) +
           WindingsTable({
               {"Фазный ток", "Iф", in.Lv.PhaseCurrent, in.Hv.PhaseCurrent, "А"},
               {"Число витков (ВН — на номинальном ответвлении)", "w", double(in.Lv.Turns), double(in.Hv.Turns), ""},
               {"Сечение витка", "П", in.Lv.Section, in.Hv.Section, "м²"},
               {"Плотность тока", "J", in.Lv.CurrentDensity, in.Hv.CurrentDensity, "А/м²"},
           });
}

QString VoltageResults(const TShortCircuitVoltageResult& r)
{
    return QuantityTable({
        {"Активная составляющая", "uа", r.ActiveVoltage, "%"},
        {"Диаметр канала между обмотками", "d12", r.GapDiameter, "м"},
        {"Отношение π·d12/l1", "β", r.Beta, ""},
        {"Приведенная ширина канала рассеяния", "aр", r.ReducedChannel, "м"},
        {"Параметр Роговского", "σR", r.RogowskiParameter, ""},
        {"Коэффициент Роговского", "kр", r.RogowskiCoefficient, ""},
        {"Реактивная составляющая", "uр", r.ReactiveVoltage, "%"},
        {"Напряжение короткого замыкания", "uк", r.Voltage, "%"},
        {"Отклонение от заданного", "Δuк", 100 * r.VoltageDeviation, "%"},
        {"Ударный коэффициент", "kм", r.PeakFactor, ""},
        {"Радиальная сила", "Fр", r.RadialForce, "Н"},
        {"Осевая сила", "Fос′", r.AxialForce, "Н"},
    });
}

QString WindingsResults(const TShortCircuitVoltageResult& r)
{
    return WindingsTable({
        {"Установившийся ток короткого замыкания", "Iк.у", r.Lv.SteadyCurrent, r.Hv.SteadyCurrent, "А"},
        {"Ударный ток короткого замыкания", "iк.max", r.Lv.PeakCurrent, r.Hv.PeakCurrent, "А"},
        {"Напряжение в проводе (НН — сжатие, ВН — разрыв)", "σ", r.Lv.Stress / 1e6, r.Hv.Stress / 1e6, "МПа"},
        {"Плотность тока короткого замыкания", "Jк", r.Lv.ShortCircuitDensity, r.Hv.ShortCircuitDensity, "А/м²"},
        {"Температура после короткого замыкания (МЭК 60076-5)", "θк", r.Lv.Temperature, r.Hv.Temperature, "°C"},
        {"Температура по учебной формуле, для сравнения", "θк,уч", r.Lv.TextbookTemperature,
         r.Hv.TextbookTemperature, "°C"},
    });
}

}  // namespace

QString ShortCircuitVoltageSection(const TShortCircuitVoltageStage& stage, const QString& leakageFieldChart,
                                   const QString& limitsChart, const TReportSources& sources)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true);
    html += "<h3>Короткое замыкание в обмотках</h3>\n" + WindingsResults(stage.Result);
    html += ResultsAndChecks(VoltageResults(stage.Result), stage.Result.Checks);
    html += Picture(leakageFieldChart, "Рисунок 5. Поле рассеяния между обмотками при ударном токе; размеры в мм",
                    "Диаграмма поля рассеяния не построена: размеры или токи этапа неполны.");
    html += Picture(limitsChart, "Рисунок 6. uк, напряжения в проводах и температуры обмоток против допустимых",
                    "Диаграмма проверок не построена: величины этапа или их пределы неполны.");
    return html;
}
