#include "WindingThermalSection.h"

#include "Design.h"
#include "QuantityTable.h"
#include "StageParts.h"

namespace {

QString InputsTable(const TWindingThermalInput& in)
{
    return QuantityTable({
        {"Плотность теплового потока обмотки НН (этап 5)", "q1", in.LvHeatFlux, "Вт/м²"},
        {"Толщина изоляции провода НН на одну сторону", "δ", in.Lv.Insulation, "м"},
        {"Параллельных проводов НН по радиусу", "n_rad", double(in.Lv.Conductors), ""},
        {"Плотность теплового потока обмотки ВН (этап 5)", "q2", in.HvHeatFlux, "Вт/м²"},
        {"Диаметр провода ВН без изоляции", "d", in.Hv.WireDiameter, "м"},
        {"Диаметр провода ВН с изоляцией", "d′", in.Hv.InsulatedDiameter, "м"},
        {"Междуслойная изоляция ВН", "δмсл", in.Hv.InterlayerInsulation, "м"},
        {"Слоев в более толстой катушке ВН", "n", double(in.Hv.CoilLayers), ""},
        {"Плотность тока обмотки ВН", "J2", in.Hv.CurrentDensity, "А/м²"},
    });
}

QString LvResults(const TWindingHeatResult& r)
{
    return QuantityTable({
        {"Коэффициент числа проводов по радиусу", "k_N", r.ConductorFactor, ""},
        {"Перепад внутри обмотки", "θ0,1", r.InternalDrop, "°C"},
        {"Перепад на поверхности обмотки", "θо.м1", r.SurfaceDrop, "°C"},
        {"Среднее превышение обмотки над маслом", "θо.м.ср1", r.MeanRise, "°C"},
    });
}

QString HvResults(const TWindingHeatResult& r)
{
    return QuantityTable({
        {"Потери в единице объема катушки", "p", r.LossDensity, "Вт/м³"},
        {"Теплопроводность слоя провода", "λ′", r.LayerConductivity, "Вт/(м·°C)"},
        {"Средняя теплопроводность катушки", "λср", r.MeanConductivity, "Вт/(м·°C)"},
        {"Радиальный размер более толстой катушки", "a′", r.CoilThickness, "м"},
        {"Наибольший перепад внутри обмотки", "θ0,2", r.InternalDrop, "°C"},
        {"Средний перепад внутри обмотки", "θ0ср,2", r.MeanInternalDrop, "°C"},
        {"Перепад на поверхности обмотки", "θо.м2", r.SurfaceDrop, "°C"},
        {"Среднее превышение обмотки над маслом", "θо.м.ср2", r.MeanRise, "°C"},
    });
}

}  // namespace

QString WindingThermalSection(const TWindingThermalStage& stage, const TReportSources& sources)
{
    return InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true) +
           ResultsAndChecks("<p><b>Обмотка НН из прямоугольного провода</b></p>\n" + LvResults(stage.Result.Lv) +
                                "<p><b>Многослойная обмотка ВН из круглого провода</b></p>\n" +
                                HvResults(stage.Result.Hv),
                            stage.Result.Checks);
}
