#include "LvWindingSection.h"

#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"
#include "WindingTypeTables.h"
#include "fields/WindingFields.h"

namespace {

QString InputsTable(const TLvWindingInput& in)
{
    return QuantityTable(Rows(LvInputFields, in,
                              {"PhaseVoltage", "PhaseCurrent", "RatedPower", "LineVoltage", "LimbCount", "Frequency",
                               "TurnVoltage", "LimbSection", "LimbInduction", "WindingHeight", "LimbDiameter",
                               "LimbToLvGap", "MeanCurrentDensity"}));
}

bool SameConductor(const TRectangularConductor& a, const TRectangularConductor& b)
{
    return a.Thickness == b.Thickness && a.Width == b.Width && a.AxialCount == b.AxialCount &&
           a.RadialCount == b.RadialCount;
}

// The best this many, and the one used, where a page is too short for the whole list.
constexpr std::size_t ShortList = 5;

QString CandidatesTable(const TLvWindingStage& stage, std::size_t shown)
{
    const TRectangularConductor& used = stage.Result.Conductor.Conductor;
    THtmlTable table{"№", "Провод a × b, мм", "nос × nрад", "Сечение nв1·П″, мм²", "Отклонение сечения, %",
                     "Отклонение высоты витка, %", "Принят"};
    bool listed = false;
    int number = 0;
    for (const TRectangularCandidate& c : stage.Candidates) {
        const TRectangularConductor& w = c.Conductor;
        const bool chosen = SameConductor(w, used);
        listed = listed || chosen;
        ++number;
        if (std::size_t(number) > shown && !chosen)
            continue;
        const double section = w.AxialCount * w.RadialCount * RectangularSection(w.Thickness, w.Width, w.CornerRadius);
        table.AddRow({QString::number(number), Millimetres(w.Thickness) + " × " + Millimetres(w.Width),
                      QString::number(w.AxialCount) + " × " + QString::number(w.RadialCount),
                      ReportNumber(section * 1e6), Percent(c.SectionDeviation), Percent(c.HeightDeviation),
                      chosen ? "<b>принят</b>" : QString()},
                     chosen);
    }
    if (stage.Candidates.empty())
        return "<p>Ни один провод таблицы не подходит по допускам.</p>\n";
    QString html = table.Html();
    if (shown < stage.Candidates.size())
        html += "<p class=\"note\">Показаны " + QString::number(shown) + " лучших из " +
                QString::number(stage.Candidates.size()) + " подходящих проводов и принятый; весь список — в "
                "отчете HTML.</p>\n";
    if (!listed)
        html += "<p class=\"note\">Принятый провод " + Millimetres(used.Thickness) + " × " + Millimetres(used.Width) +
                " мм задан проектировщиком и в список подходящих по допускам не входит.</p>\n";
    return html;
}

QString ResultsTable(const TLvWindingResult& r)
{
    const TRectangularConductor& w = r.Conductor.Conductor;
    std::vector<TQuantityRow> rows =
        Rows(LvResultFields, r, {"Turns", "TurnVoltage", "LimbInduction", "RequiredSection", "TurnsPerLayer",
                                 "TargetTurnHeight"});
    Append(rows, Rows(RectangularConductorFields, w, {"Thickness", "Width", "AxialCount", "RadialCount"}, KindOf(r)));
    Append(rows, Rows(LvResultFields, r,
                      {"ConductorSection", "InsulatedThickness", "InsulatedWidth", "ParallelCount", "Section",
                       "CurrentDensity", "TurnHeight", "Height", "RadialSize", "InnerDiameter", "OuterDiameter",
                       "MeanDiameter", "CoolingFaces", "CoolingSurface", "MetalMass"}));
    return QuantityTable(rows);
}

}  // namespace

QString LvWindingSection(const TLvWindingStage& stage, const TReportSources& sources, const QString& sectionPicture,
                         bool paged)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true);
    html += LvWindingTypeTable(stage);
    if (stage.Result.Kind == TWindingKind::Cylindrical)
        html += "<h3>Провода, подходящие по допускам</h3>\n<p>Прямоугольный провод по сечению и высоте витка, "
                "лучший первым; принятый выделен.</p>\n" +
                CandidatesTable(stage, paged ? ShortList : stage.Candidates.size());
    html += "<h3>Результаты</h3>\n" + ResultsTable(stage.Result);
    html += Picture(sectionPicture, "Рисунок 12. Сечение обмотки НН по ее расчету, в масштабе; размеры в мм",
                    "Сечение обмотки НН не построено: ее расчет устарел.");
    html += KeptTogether("<h3>Проверки</h3>\n" + ChecksList(stage.Result.Checks));
    return html;
}
