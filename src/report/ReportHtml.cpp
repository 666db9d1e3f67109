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
#include "RatingSection.h"
#include "ReportSources.h"
#include "ReportText.h"
#include "StageSections.h"
#include "StaleStages.h"
#include "TableValuesList.h"

namespace {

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
        QStringList cells{StageLink(number, Html(QString::number(number) + ". " + StageTitle(stage.Stage))), state};
        if (pages)
            cells << ((*pages)[number - 1] > 0 ? QString::number((*pages)[number - 1]) : QString());
        table.AddRow(cells, stage.State != TGlanceState::NotComputed && stage.State != TGlanceState::Computed);
    }
    return "<h2 id=\"stages\">Этапы расчета</h2>\n" + table.Html() + ContentsPlace;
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
    html += DataSheetSection(design, images[TReportPicture::OutlineDrawing]);
    html += StageSections(design, images, sources, pages.has_value());
    html += designChoice ? *designChoice : DesignChoiceSection(design);
    html += TableValuesList(design, sources);
    html += sources.Html();
    return NumberFigures(html.replace(ContentsPlace, OtherSections(html))) + "</body>\n</html>\n";
}
