#include "ShortCircuitLossesSection.h"

#include "Design.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"

namespace {

QString InputsTable(const TShortCircuitLossesInput& in)
{
    const TWindingLossInput& lv = in.Lv;
    const TWindingLossInput& hv = in.Hv;
    return QuantityTable({
               {"Номинальная мощность", "S", in.RatedPower, "кВА"},
               {"Потери короткого замыкания по заданию", "Pк,зад", in.RatedLoss, "Вт"},
               {"Высота обмотки", "l1", in.WindingHeight, "м"},
           }) +
           WindingsTable({
               {"Плотность тока", "J", lv.CurrentDensity, hv.CurrentDensity, "А/м²"},
               {"Масса металла (ВН — на номинальном ответвлении)", "Go", lv.MetalMass, hv.MetalMass, "кг"},
               {"Сечение витка", "П", lv.Section, hv.Section, "м²"},
               {"Радиальный размер провода без изоляции", "a", lv.RadialSize, hv.RadialSize, "м"},
               {"Осевой размер провода без изоляции", "b", lv.AxialSize, hv.AxialSize, "м"},
               {"Проводов по высоте обмотки", "m", double(lv.AxialConductors), double(hv.AxialConductors), ""},
               {"Проводов по радиусу обмотки", "n", double(lv.RadialConductors), double(hv.RadialConductors), ""},
               {"Охлаждаемая поверхность", "П0", lv.CoolingSurface, hv.CoolingSurface, "м²"},
           });
}

QString WindingsResults(const TShortCircuitLossesResult& r)
{
    return WindingsTable({
        {"Основные потери", "Pосн", r.Lv.BasicLoss, r.Hv.BasicLoss, "Вт"},
        {"Коэффициент заполнения поля", "βд", r.Lv.FieldFill, r.Hv.FieldFill, ""},
        {"Коэффициент добавочных потерь", "kд", r.Lv.EddyFactor, r.Hv.EddyFactor, ""},
        {"Добавочные потери", "Pосн·(kд − 1)", r.Lv.BasicLoss * (r.Lv.EddyFactor - 1),
         r.Hv.BasicLoss * (r.Hv.EddyFactor - 1), "Вт"},
        {"Длина отводов", "lотв", r.Lv.LeadLength, r.Hv.LeadLength, "м"},
        {"Масса металла отводов", "Gотв", r.Lv.LeadMass, r.Hv.LeadMass, "кг"},
        {"Потери в отводах", "Pотв", r.Lv.LeadLoss, r.Hv.LeadLoss, "Вт"},
        {"Плотность теплового потока", "q", r.Lv.HeatFlux, r.Hv.HeatFlux, "Вт/м²"},
    });
}

QString TotalResults(const TShortCircuitLossesResult& r)
{
    return QuantityTable({
        {"Потери в баке и конструкциях", "Pб", r.TankLoss, "Вт"},
        {"Потери короткого замыкания", "Pк", r.Loss, "Вт"},
        {"Отклонение от заданных", "ΔPк", 100 * r.LossDeviation, "%"},
    });
}

}  // namespace

QString ShortCircuitLossesSection(const TShortCircuitLossesStage& stage, const QString& lossShareChart,
                                  const TReportSources& sources)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true);
    html += "<h3>Потери обмоток</h3>\n" + WindingsResults(stage.Result);
    html += ResultsAndChecks(TotalResults(stage.Result), stage.Result.Checks);
    html += Picture(lossShareChart, "Рисунок 4. Составляющие потерь короткого замыкания и заданные Pк",
                    "Диаграмма потерь не построена: потери этапа не положительны.");
    return html;
}
