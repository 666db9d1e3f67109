#include "ReportHtml.h"

#include <algorithm>
#include <map>

#include <QRegularExpression>

#include "DataSheetSection.h"
#include "DesignChoiceSection.h"
#include "Design.h"
#include "DesignAtAGlance.h"
#include "GuaranteesSummary.h"
#include "HtmlTable.h"
#include "HvWindingSection.h"
#include "LoadEfficiencySection.h"
#include "LvWindingSection.h"
#include "MagneticSystemSection.h"
#include "NoLoadSection.h"
#include "RatingSection.h"
#include "ReportSources.h"
#include "ReportText.h"
#include "ShortCircuitLossesSection.h"
#include "StaleStages.h"
#include "ShortCircuitVoltageSection.h"
#include "StageParts.h"
#include "TableValuesList.h"
#include "TankThermalSection.h"
#include "WindingThermalSection.h"

namespace {

// As the main window's stage buttons name them.
const char* const StageNames[StageCount] = {
    "Расчет основных электрических величин",
    "Расчет основных размеров трансформатора",
    "Расчет обмотки низкого напряжения",
    "Расчет обмотки высокого напряжения",
    "Расчет потерь короткого замыкания",
    "Расчет напряжения КЗ и механических сил в обмотках",
    "Расчет магнитной системы трансформатора",
    "Определение потерь холостого хода",
    "Тепловой расчет обмоток",
    "Тепловой расчет бака",
};

// Both the browser and the PDF's text layout read this subset of CSS.
const char* const Style = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 10pt; color: #000000; }
h1 { font-size: 18pt; color: #000080; margin-bottom: 4px; }
h2 { font-size: 14pt; color: #000080; margin-top: 18px; }
h2.stage { page-break-before: always; }
a { color: #000080; text-decoration: none; }
h3 { font-size: 11pt; color: #000080; margin-top: 12px; }
table { border-collapse: collapse; width: 100%; margin-bottom: 6px; }
th { background-color: #e6eaf2; text-align: left; font-weight: bold; font-size: 8pt; }
td, th { border: 1px solid #808080; padding: 2px 5px; vertical-align: top; }
table.block { margin-bottom: 0; }
td.block { border-style: none; padding: 0; }
tr.marked td { background-color: #fff1cc; }
.warning { color: #a00000; }
.outofdate { color: #a04000; font-weight: bold; }
.note { color: #404040; font-style: italic; }
.caption { text-align: center; font-style: italic; }
.picture { text-align: center; }
.sources { font-size: 9pt; }
p.title { font-size: 11pt; margin-top: 0; }
p.draft { color: #a04000; font-weight: bold; font-size: 11pt; background-color: #fff1cc; padding: 4px; }
@media print { p.draft { position: fixed; top: 0; } }
)";

QString Title(const TDesign& design)
{
    const TRating& r = design.Rating;
    const QString kind = design.Kind == TDesignKind::AutoTransformer ? "Автотрансформатор " : "Трансформатор ";
    return kind + ReportNumber(r.RatedPower) + " кВА, " + ReportNumber(r.HighVoltage) + "/" +
           ReportNumber(r.LowVoltage) + " кВ";
}

// The oil-immersed transformer's type as catalogues write it: ТМ-250/10 for three phases.
QString TypeName(const TRating& r)
{
    const double voltageClass = r.VoltageClassHV > 0 ? r.VoltageClassHV : r.HighVoltage;
    return QString(r.PhaseCount == 1 ? "ОМ-" : "ТМ-") + ReportNumber(r.RatedPower) + "/" + ReportNumber(voltageClass);
}

QString TitlePart(const TDesign& design, const QString& title, const QDate& date)
{
    QString html = "<h1>" + Html(title) + "</h1>\n<p class=\"title\">";
    if (design.Kind == TDesignKind::Transformer)
        html += "Расчет силового масляного трансформатора " + Html(TypeName(design.Rating)) + ", группа соединения " +
                Html(VectorGroup(design)) + "; классы напряжения: " + Html(VoltageClasses(design)) + "<br>\n";
    return html + "Расчет по этапам, программа Velkor; дата расчета " + date.toString("dd.MM.yyyy") + "</p>\n";
}

QString StateText(const TStageAtAGlance& stage)
{
    switch (stage.State) {
    case TGlanceState::NotComputed: return "не рассчитан";
    case TGlanceState::Computed: return "рассчитан";
    case TGlanceState::Failed:
        return "<span class=\"warning\"><b>не выдержано пределов: " + QString::number(stage.Failures.size()) +
               "</b></span>" + (stage.Warnings.empty() ? QString() : ", предупреждений: " + QString::number(stage.Warnings.size()));
    case TGlanceState::Warning:
        return "<span class=\"warning\"><b>рассчитан, предупреждений: " + QString::number(stage.Warnings.size()) +
               "</b></span>";
    case TGlanceState::OutOfDate:
        return "<span class=\"outofdate\">устарел: предыдущий этап рассчитан заново</span>";
    }
    return {};
}

// Where the contents name the sections beside the stages, once the report holds them all.
const QString ContentsPlace = "<!--other sections-->";

QString OtherSections(const QString& html)
{
    static const QRegularExpression heading("<h2[^>]* id=\"([a-z]+)\">([^<]*)</h2>");
    QStringList links;
    for (const QRegularExpressionMatch& section : heading.globalMatch(html))
        if (section.captured(1) != "stages")
            links << "<a href=\"#" + section.captured(1) + "\">" + section.captured(2) + "</a>";
    return links.isEmpty() ? QString() : "<p>Другие разделы: " + links.join(" · ") + ".</p>\n";
}

// The sections name their figures by fixed numbers, each twice (its text and its caption); the
// report numbers them in the order in which they stand.
QString NumberFigures(const QString& html)
{
    static const QRegularExpression figure("Рисунок (\\d+)\\.");
    std::map<QString, int> numbers;
    QString numbered;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : figure.globalMatch(html)) {
        const int number = numbers.emplace(match.captured(1), int(numbers.size()) + 1).first->second;
        numbered += QStringView(html).mid(done, match.capturedStart(1) - done);
        numbered += QString::number(number);
        done = match.capturedEnd(1);
    }
    return numbered + html.mid(done);
}

// With pages, the table is the report's contents too.
QString StagesOverview(const TDesign& design, const std::optional<TStagePages>& pages)
{
    THtmlTable table = pages ? THtmlTable{"Этап", "Состояние", "Страница"} : THtmlTable{"Этап", "Состояние"};
    if (pages)
        table.SetWidths({55, 35, 10});
    else
        table.SetWidths({62, 38});
    for (const TStageAtAGlance& stage : DesignAtAGlance(design).Stages) {
        const int number = int(stage.Stage);
        QString state = StateText(stage);
        // A design file edited by hand: the stage's figures are not yet those of its values.
        if (!stage.ChangedValues.empty()) {
            QStringList symbols;
            for (const std::string& symbol : stage.ChangedValues)
                symbols << Html(symbol);
            state += "; <span class=\"outofdate\">после расчета изменены " + symbols.join(", ") + "</span>";
        }
        QStringList cells{StageLink(number, Html(QString::number(number) + ". " + StageNames[number - 1])), state};
        if (pages)
            cells << ((*pages)[number - 1] > 0 ? QString::number((*pages)[number - 1]) : QString());
        table.AddRow(cells, stage.State != TGlanceState::NotComputed && stage.State != TGlanceState::Computed);
    }
    return "<h2 id=\"stages\">Этапы расчета</h2>\n" + table.Html() + ContentsPlace;
}

// Every stage after the second starts a page of its own; the first is a few lines, which the
// second follows.
QString StageHeading(const TDesign& design, TStage stage)
{
    const QString number = QString::number(int(stage));
    const bool followsOn = stage == TStage::ElectricalQuantities || stage == TStage::MainDimensions;
    QString html = (followsOn ? QString("<h2") : QString("<h2 class=\"stage\"")) + " id=\"" +
                   StageAnchor(int(stage)) + "\">" + number + ". " +
                   Html(QString(StageNames[int(stage) - 1])) + "</h2>\n";
    if (design.State(stage) == TStageState::OutOfDate)
        html += "<p class=\"outofdate\">Результаты этапа устарели: предыдущий этап рассчитан заново, "
                "этот нужно рассчитать снова.</p>\n";
    return html;
}

bool Stale(const TDesign& design, TStage stage)
{
    const std::vector<TStage> stale = StaleStages(design);
    return std::find(stale.begin(), stale.end(), stage) != stale.end();
}

QString Judged(const TDesign& design, TStage stage, const QString& section)
{
    return Stale(design, stage) ? Unjudged(section) : section;
}

}  // namespace

QString ReportHtml(const TDesign& design, const TReportImages& images, const QDate& date,
                   const std::optional<TStagePages>& pages, const std::optional<QString>& designChoice)
{
    const QString title = Title(design);
    const TReportSources sources(design);
    QString html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                   Html(title) + "</title>\n<style>" + Style + "</style>\n</head>\n<body>\n";
    html += TitlePart(design, title, date);
    if (const std::vector<TStage> stale = StaleStages(design); !stale.empty())
        html += "<p class=\"draft\">" + DraftText(stale) + "</p>\n";
    html += RatingSection(design);
    if (design.Kind == TDesignKind::AutoTransformer)
        html += "<p class=\"note\">Рассчитан автотрансформатор: этапы 2–10 рассчитываются только для "
                "двухобмоточного трансформатора.</p>\n";
    // On the title page: whether the design meets its rating or must go back to an earlier stage.
    html += GuaranteesSummary(design);
    html += StagesOverview(design, pages);
    html += DataSheetSection(design, images.OutlineDrawing);
    if (design.Electrical) {
        html += StageHeading(design, TStage::ElectricalQuantities);
        html += Judged(design, TStage::ElectricalQuantities, ElectricalQuantitiesSection(design));
    }
    if (design.MainDimensions) {
        html += StageHeading(design, TStage::MainDimensions);
        html += Judged(design, TStage::MainDimensions, MainDimensionsSection(*design.MainDimensions, images, sources));
    }
    if (design.LvWinding) {
        html += StageHeading(design, TStage::LvWinding);
        html += Judged(design, TStage::LvWinding, LvWindingSection(*design.LvWinding, sources, images.LvSection, pages.has_value()));
    }
    if (design.HvWinding) {
        html += StageHeading(design, TStage::HvWinding);
        html += Judged(design, TStage::HvWinding, HvWindingSection(*design.HvWinding, sources, images.HvSection));
    }
    // After the last winding stage: the sketch draws both windings as far as they are computed.
    if (design.LvWinding || design.HvWinding)
        html += Picture(images.WindingsSketch,
                        "Рисунок 3. Стержень с обмотками НН и ВН по их расчету, в масштабе; размеры в мм",
                        "Эскиз обмоток не построен: расчет обмотки НН устарел или ее размеры неполны.");
    if (design.ShortCircuitLosses) {
        html += StageHeading(design, TStage::ShortCircuitLosses);
        html += Judged(design, TStage::ShortCircuitLosses, ShortCircuitLossesSection(*design.ShortCircuitLosses, images.LossShareChart, sources));
    }
    if (design.ShortCircuitVoltage) {
        html += StageHeading(design, TStage::ShortCircuitVoltage);
        html += Judged(design, TStage::ShortCircuitVoltage,
                       ShortCircuitVoltageSection(*design.ShortCircuitVoltage, images.LeakageFieldChart,
                                                  images.LimitsChart, sources));
    }
    if (design.MagneticSystem) {
        html += StageHeading(design, TStage::MagneticSystem);
        html += Judged(design, TStage::MagneticSystem,
                       MagneticSystemSection(*design.MagneticSystem, images.CoreSketch, sources));
    }
    if (design.NoLoad) {
        html += StageHeading(design, TStage::NoLoad);
        html += Judged(design, TStage::NoLoad, NoLoadSection(design, images.NoLoadChart, sources));
        html += LoadEfficiencySection(design);
    }
    if (design.WindingThermal) {
        html += StageHeading(design, TStage::WindingThermal);
        html += Judged(design, TStage::WindingThermal, WindingThermalSection(*design.WindingThermal, sources));
    }
    if (design.TankThermal) {
        html += StageHeading(design, TStage::TankThermal);
        html += Judged(design, TStage::TankThermal,
                       TankThermalSection(*design.TankThermal, images.TankSketch, images.TemperatureChart, sources));
    }
    html += designChoice ? *designChoice : DesignChoiceSection(design);
    html += TableValuesList(design, sources);
    html += sources.Html();
    return NumberFigures(html.replace(ContentsPlace, OtherSections(html))) + "</body>\n</html>\n";
}
