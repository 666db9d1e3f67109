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

QString CandidatesTable(const TLvWindingStage& stage)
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
        const double section = w.AxialCount * w.RadialCount * RectangularSection(w.Thickness, w.Width, w.CornerRadius);
        table.AddRow({QString::number(++number), Millimetres(w.Thickness) + " × " + Millimetres(w.Width),
                      QString::number(w.AxialCount) + " × " + QString::number(w.RadialCount),
                      ReportNumber(section * 1e6), Percent(c.SectionDeviation), Percent(c.HeightDeviation),
                      chosen ? "<b>принят</b>" : QString()},
                     chosen);
    }
    if (stage.Candidates.empty())
        return "<p>Ни один провод таблицы не подходит по допускам.</p>\n";
    QString html = table.Html();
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
    for (const char* key : {"Thickness", "Width", "AxialCount", "RadialCount"})
        rows.push_back(Row(RectangularConductorFields, w, key));
    for (const char* key : {"ConductorSection", "InsulatedThickness", "InsulatedWidth", "ParallelCount", "Section",
                            "CurrentDensity", "TurnHeight", "Height", "RadialSize", "InnerDiameter", "OuterDiameter",
                            "MeanDiameter", "CoolingFaces", "CoolingSurface", "MetalMass"})
        rows.push_back(Row(LvResultFields, r, key));
    return QuantityTable(rows);
}

}  // namespace

QString LvWindingSection(const TLvWindingStage& stage, const TReportSources& sources)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true);
    html += LvWindingTypeTable(stage);
    if (stage.Result.Kind == TWindingKind::Cylindrical)
        html += "<h3>Провода, подходящие по допускам</h3>\n<p>Прямоугольный провод по сечению и высоте витка, "
                "лучший первым; принятый выделен.</p>\n" +
                CandidatesTable(stage);
    html += ResultsAndChecks(ResultsTable(stage.Result), stage.Result.Checks);
    return html;
}
