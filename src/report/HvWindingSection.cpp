#include "HvWindingSection.h"

#include <numbers>

#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"
#include "WindingTypeTables.h"
#include "fields/WindingFields.h"

namespace {

QString InputsTable(const THvWindingInput& in)
{
    return QuantityTable(Rows(HvInputFields, in,
                              {"PhaseVoltage", "PhaseCurrent", "VoltageRatio", "RatedPower", "VoltageClass",
                               "LimbCount", "LvTurns", "TurnVoltage", "MeanCurrentDensity", "LvCurrentDensity",
                               "WindingHeight", "LvOuterDiameter", "LvHvGap", "HvHvGap", "TapRange", "TapStep"}));
}

QString TapTable(const THvWindingStage& stage)
{
    THtmlTable table{"Ответвление, %", "Фазное напряжение, В", "Число витков"};
    for (const TTapTurns& tap : stage.Result.Taps)
        table.AddRow({(tap.Percent > 0 ? "+" : "") + ReportNumber(tap.Percent),
                      ReportNumber(stage.Input.PhaseVoltage * (1 + tap.Percent / 100)), QString::number(tap.Turns)},
                     tap.Percent == 0);
    return table.Html();
}

QString CandidatesTable(const THvWindingStage& stage)
{
    if (stage.Candidates.empty())
        return "<p>Ни один провод таблицы не подходит по сечению.</p>\n";
    const TRoundCandidate& used = stage.Result.Conductor;
    THtmlTable table{"№", "d, мм", "nв2", "Сечение, мм²", "Отклонение сечения, %", "Принят"};
    bool listed = false;
    int number = 0;
    for (const TRoundCandidate& c : stage.Candidates) {
        const bool chosen = c.Diameter == used.Diameter && c.ParallelCount == used.ParallelCount;
        listed = listed || chosen;
        const double section = c.ParallelCount * std::numbers::pi * c.Diameter * c.Diameter / 4;
        table.AddRow({QString::number(++number), ReportNumber(c.Diameter * 1000), QString::number(c.ParallelCount),
                      ReportNumber(section * 1e6), Percent(c.SectionDeviation), chosen ? "<b>принят</b>" : QString()},
                     chosen);
    }
    QString html = table.Html();
    if (!listed)
        html += "<p class=\"note\">Принятый провод d = " + ReportNumber(used.Diameter * 1000) +
                " мм задан проектировщиком и в список подходящих по сечению не входит.</p>\n";
    return html;
}

QString ResultsTable(const THvWindingResult& r)
{
    std::vector<TQuantityRow> rows = Rows(HvResultFields, r,
                                          {"NominalTurns", "TapStepTurns", "Turns", "TargetCurrentDensity",
                                           "RequiredSection", "RequiredDiameter"});
    Append(rows, Rows(RoundCandidateFields, r.Conductor, {"Diameter", "ParallelCount"}, KindOf(r)));
    Append(rows, Rows(HvResultFields, r,
                      {"InsulatedDiameter", "Section", "CurrentDensity", "TurnsPerLayer", "Layers", "InterlayerVoltage",
                       "InterlayerSheets", "InterlayerInsulation", "InterlayerOverhang", "InnerCoilLayers",
                       "OuterCoilLayers", "CoilChannels", "RadialSize", "InnerDiameter", "OuterDiameter",
                       "MeanDiameter", "LimbPitch", "CoolingFaces", "CoolingSurface", "MetalMass",
                       "NominalMetalMass"}));
    return QuantityTable(rows);
}

}  // namespace

QString HvWindingSection(const THvWindingStage& stage, const TReportSources& sources, const QString& sectionPicture)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true);
    html += KeptTogether("<h3>Ответвления обмотки ВН</h3>\n" + TapTable(stage));
    html += HvWindingTypeTable(stage);
    if (stage.Result.Kind == TWindingKind::RoundLayer)
        html += "<h3>Провода, подходящие по сечению</h3>\n<p>Круглый провод, меньшее число параллельных первым; "
                "принятый выделен.</p>\n" +
                CandidatesTable(stage);
    html += "<h3>Результаты</h3>\n" + ResultsTable(stage.Result);
    html += Picture(sectionPicture, "Рисунок 13. Сечение обмотки ВН по ее расчету, в масштабе; размеры в мм",
                    "Сечение обмотки ВН не построено: ее расчет устарел.");
    html += KeptTogether("<h3>Проверки</h3>\n" + ChecksList(stage.Result.Checks));
    return html;
}
