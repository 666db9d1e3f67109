#include "MainDimensionsSection.h"

#include <algorithm>

#include "BetaSweepChart.h"
#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportPictures.h"
#include "ReportText.h"

namespace {

QString ConfidenceName(TConfidence confidence)
{
    switch (confidence) {
    case TConfidence::Exact: return "точное";
    case TConfidence::High: return "высокая";
    case TConfidence::Medium: return "средняя";
    case TConfidence::Low: return "низкая";
    }
    return {};
}

QString WithUnit(double value, const std::string& unit)
{
    return unit.empty() ? ReportNumber(value) : ReportNumber(value) + " " + Html(unit);
}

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

// Low confidence is marked, so that the reader knows which figure to check first. The sources
// are listed once under the table, as many values share one.
QString ValuesTable(const std::vector<TTableValue>& values)
{
    THtmlTable table{"Величина", "Обозначение", "Принято", "По таблице", "Рекомендуется", "Источник",
                     "Достоверность"};
    table.SetWidths({22, 12, 12, 11, 16, 11, 16});
    std::vector<std::string> sources;
    for (const TTableValue& v : values) {
        QString used = WithUnit(v.Value, v.Unit);
        if (v.Overridden)
            used += "<br><i>задано</i>";
        auto source = std::find(sources.begin(), sources.end(), v.Source);
        if (source == sources.end())
            source = sources.insert(source, v.Source);
        QString reference = "[" + QString::number(source - sources.begin() + 1) + "]";
        if (v.OutsideTable)
            reference += "<br><i>выше последней строки таблицы: принята последняя строка</i>";
        const bool low = v.Confidence == TConfidence::Low;
        QString confidence = ConfidenceName(v.Confidence);
        if (low)
            confidence = "<b>" + confidence + " ⚠</b>";
        table.AddRow({Html(v.Name), Html(v.Symbol), used, WithUnit(v.Default, v.Unit),
                      Html(ReportRange(v.Recommended)), reference, confidence},
                     low || v.OutsideTable);
    }
    QString html = table.Html() + "<p class=\"sources\">«Задано» — значение проектировщика вместо "
                                  "табличного.<br><b>Источники</b>";
    for (std::size_t i = 0; i < sources.size(); ++i)
        html += "<br>[" + QString::number(i + 1) + "] " + Html(sources[i]);
    return html + "</p>\n";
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

QString ChecksList(const TChecks& checks)
{
    if (checks.empty())
        return "<p>Проверок нет.</p>\n";
    QString html = "<ul>\n";
    for (const TCheck& check : checks) {
        const QString message = Html(check.Message);
        if (check.Level == TCheckLevel::Warning)
            html += "<li class=\"warning\"><b>Предупреждение:</b> " + message + "</li>\n";
        else
            html += "<li>В норме" + (message.isEmpty() ? QString() : ": " + message) + "</li>\n";
    }
    return html + "</ul>\n";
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

// The PDF's layout moves a table row to the next page whole, so a short block inside one
// never leaves its heading or its caption behind.
QString KeptTogether(const QString& html)
{
    return "<table class=\"block\" width=\"100%\"><tr><td class=\"block\">" + html + "</td></tr></table>\n";
}

QString Picture(const QString& source, const QString& caption, int width, const QString& missing)
{
    if (source.isEmpty())
        return "<p class=\"note\">" + Html(missing) + "</p>\n";
    return KeptTogether("<p class=\"picture\"><img src=\"" + source.toHtmlEscaped() + "\" width=\"" +
                        QString::number(width) + "\" alt=\"" + Html(caption) + "\"></p>\n<p class=\"caption\">" +
                        Html(caption) + "</p>\n");
}

}  // namespace

QString MainDimensionsSection(const TMainDimensionsStage& stage, const TMainDimensionsImages& images)
{
    QString html;
    html += "<h3>Исходные данные из предыдущего этапа</h3>\n" + InputsTable(stage.Input);
    html += "<h3>Выбор проектировщика и табличные значения</h3>\n" + ValuesTable(stage.Values);
    html += "<h3>Результаты</h3>\n" + ResultsTable(stage.Result);
    html += KeptTogether("<h3>Проверки</h3>\n" + ChecksList(stage.Result.Checks));
    html += KeptTogether("<h3>Выбор β</h3>\n<p>Масса и стоимость активной части, потери холостого хода и "
                         "плотность тока при разных β; выбранный вариант: βн = " +
                         ReportNumber(stage.Result.NormalisedBeta) + ".</p>\n" + SweepTable(stage.Sweep));
    html += Picture(images.Chart, "Рисунок 1. Выбор β по стоимости активной части", ReportPictureWidth,
                    BetaSweepChartUnavailableText());
    html += Picture(images.Sketch, "Рисунок 2. Стержень с обмотками НН и ВН, в масштабе; размеры в мм",
                    ReportPictureWidth, "Эскиз не построен: размеры этапа неполны.");
    return html;
}
