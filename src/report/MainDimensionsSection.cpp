#include "MainDimensionsSection.h"

#include "BetaSweepChart.h"
#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportPictures.h"
#include "ReportText.h"
#include "StageParts.h"

namespace {

QString InputsTable(const TMainDimensionsInput& in)
{
    return QuantityTable({
        {"Номинальная мощность", "S", in.RatedPower, "кВА"},
        {"Число активных стержней", "c", in.LimbCount, ""},
        {"Мощность одного стержня", "S′", in.LimbPower, "кВА"},
        {"Активная составляющая напряжения КЗ", "ua", in.ActiveScVoltage, "%"},
        {"Реактивная составляющая напряжения КЗ", "up", in.ReactiveScVoltage, "%"},
        {"Потери короткого замыкания", "Pк", in.ShortCircuitLoss, "Вт"},
        {"Частота", "f", in.Frequency, "Гц"},
    });
}

QString ResultsTable(const TMainDimensionsResult& r)
{
    return QuantityTable({
        {"Коэффициент заполнения сталью", "kc", r.CoreFactor, ""},
        {"Приведенная ширина каналов обмоток", "(a1 + a2)/3", r.ReducedChannelWidth, "м"},
        {"Ширина приведенного канала рассеяния", "ap", r.ReducedGap, "м"},
        {"Постоянная диаметра", "A", r.DiameterConstant, "м"},
        {"Корень четвертой степени из β", "x", r.BetaRoot, ""},
        {"Расчетный диаметр стержня", "d", r.Diameter, "м"},
        {"Нормализованный диаметр стержня", "dн", r.NormalisedDiameter, "м"},
        {"β при нормализованном диаметре", "βн", r.NormalisedBeta, ""},
        {"Средний диаметр канала между обмотками", "d12", r.ChannelDiameter, "м"},
        {"Высота обмотки", "l", r.WindingHeight, "м"},
        {"Активное сечение стержня", "Пс", r.LimbSection, "м²"},
        {"Напряжение одного витка", "uв", r.TurnVoltage, "В"},
        {"Средняя плотность тока", "Jср", r.MeanCurrentDensity, "А/м²"},
        {"Расстояние между осями стержней (оценка)", "C", r.LimbPitch, "м"},
    });
}

QString SweepTable(const std::vector<TBetaSweepPoint>& sweep)
{
    THtmlTable table{"β", "d, м", "Gст, кг", "Go, кг", "Cа.ч, у.е.", "Px, Вт", "i0, %", "Jср, А/м²"};
    for (const TBetaSweepPoint& p : sweep)
        table.AddRow({ReportNumber(p.Beta), ReportNumber(p.Diameter), ReportNumber(p.SteelMass),
                      ReportNumber(p.MetalMass), ReportNumber(p.RelativeCost), ReportNumber(p.NoLoadLoss),
                      ReportNumber(p.NoLoadCurrent), ReportNumber(p.MeanCurrentDensity)});
    return table.Html();
}

}  // namespace

QString MainDimensionsSection(const TMainDimensionsStage& stage, const TReportImages& images,
                              const TReportSources& sources)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, false);
    html += ResultsAndChecks(ResultsTable(stage.Result), stage.Result.Checks);
    html += KeptTogether("<h3>Выбор β</h3>\n<p>Масса и стоимость активной части, потери холостого хода и "
                         "плотность тока при разных β; выбранный вариант: βн = " +
                         ReportNumber(stage.Result.NormalisedBeta) + ".</p>\n" + SweepTable(stage.Sweep));
    html += Picture(images.Chart, "Рисунок 1. Выбор β по стоимости активной части",
                    BetaSweepChartUnavailableText());
    html += Picture(images.Sketch, "Рисунок 2. Стержень с обмотками НН и ВН, в масштабе; размеры в мм",
                    "Эскиз не построен: размеры этапа неполны.");
    return html;
}
