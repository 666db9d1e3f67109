#include "LvWindingSection.h"

#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"
#include "WindingTypeTables.h"

namespace {

QString InputsTable(const TLvWindingInput& in)
{
    return QuantityTable({
        {"Фазное напряжение обмотки НН", "Uф1", in.PhaseVoltage, "В"},
        {"Фазный ток обмотки НН", "Iф1", in.PhaseCurrent, "А"},
        {"Номинальная мощность", "S", in.RatedPower, "кВА"},
        {"Линейное напряжение НН", "UНН", in.LineVoltage, "кВ"},
        {"Число активных стержней", "c", in.LimbCount, ""},
        {"Частота", "f", in.Frequency, "Гц"},
        {"Напряжение одного витка (этап 2)", "uв", in.TurnVoltage, "В"},
        {"Активное сечение стержня", "Пс", in.LimbSection, "м²"},
        {"Индукция в стержне (этап 2)", "Bс", in.LimbInduction, "Тл"},
        {"Высота обмотки (этап 2)", "l", in.WindingHeight, "м"},
        {"Нормализованный диаметр стержня", "dн", in.LimbDiameter, "м"},
        {"Расстояние от стержня до обмотки НН", "a01", in.LimbToLvGap, "м"},
        {"Средняя плотность тока", "Jср", in.MeanCurrentDensity, "А/м²"},
    });
}

bool SameConductor(const TRectangularConductor& a, const TRectangularConductor& b)
{
    return a.Thickness == b.Thickness && a.Width == b.Width && a.AxialCount == b.AxialCount &&
           a.RadialCount == b.RadialCount;
}

QString CandidatesTable(const TLvWindingStage& stage)
{
    const TRectangularConductor& used = stage.Result.Conductor.Conductor;
    THtmlTable table{"№", "Провод a × b, мм", "n_ax × n_rad", "Сечение nв1·П″, мм²", "Отклонение сечения, %",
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
    return QuantityTable({
        {"Число витков обмотки НН", "w1", double(r.Turns), ""},
        {"Напряжение одного витка", "uв", r.TurnVoltage, "В"},
        {"Индукция в стержне", "Bс", r.LimbInduction, "Тл"},
        {"Требуемое сечение витка", "П1′", r.RequiredSection, "м²"},
        {"Число витков в слое", "wсл1", double(r.TurnsPerLayer), ""},
        {"Требуемая высота витка", "hв1′", r.TargetTurnHeight, "м"},
        {"Толщина провода", "a", w.Thickness, "м"},
        {"Ширина провода", "b", w.Width, "м"},
        {"Параллельных проводов по высоте", "n_ax", double(w.AxialCount), ""},
        {"Параллельных проводов по радиусу", "n_rad", double(w.RadialCount), ""},
        {"Сечение провода", "П″", r.ConductorSection, "м²"},
        {"Толщина провода с изоляцией", "a′", r.InsulatedThickness, "м"},
        {"Ширина провода с изоляцией", "b′", r.InsulatedWidth, "м"},
        {"Число параллельных проводов", "nв1", double(r.ParallelCount), ""},
        {"Сечение витка", "П1", r.Section, "м²"},
        {"Плотность тока", "J1", r.CurrentDensity, "А/м²"},
        {"Высота витка", "hв1", r.TurnHeight, "м"},
        {"Высота обмотки", "l1", r.Height, "м"},
        {"Радиальный размер обмотки", "a1", r.RadialSize, "м"},
        {"Внутренний диаметр", "D1′", r.InnerDiameter, "м"},
        {"Наружный диаметр", "D1″", r.OuterDiameter, "м"},
        {"Средний диаметр", "D1ср", r.MeanDiameter, "м"},
        {"Число охлаждаемых поверхностей", "n", double(r.CoolingFaces), ""},
        {"Охлаждаемая поверхность", "П01", r.CoolingSurface, "м²"},
        {"Масса металла обмотки", "Go1", r.MetalMass, "кг"},
    });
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
