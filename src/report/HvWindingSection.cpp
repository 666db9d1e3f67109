#include "HvWindingSection.h"

#include <numbers>

#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"
#include "WindingTypeTables.h"

namespace {

QString InputsTable(const THvWindingInput& in)
{
    return QuantityTable({
        {"Фазное напряжение обмотки ВН", "Uф2", in.PhaseVoltage, "В"},
        {"Фазный ток обмотки ВН", "Iф2", in.PhaseCurrent, "А"},
        {"Отношение фазных напряжений", "Uф2/Uф1", in.VoltageRatio, ""},
        {"Номинальная мощность", "S", in.RatedPower, "кВА"},
        {"Класс напряжения обмотки ВН", "Uкл", in.VoltageClass, "кВ"},
        {"Число активных стержней", "c", in.LimbCount, ""},
        {"Число витков обмотки НН", "w1", double(in.LvTurns), ""},
        {"Напряжение одного витка", "uв", in.TurnVoltage, "В"},
        {"Средняя плотность тока", "Jср", in.MeanCurrentDensity, "А/м²"},
        {"Плотность тока обмотки НН", "J1", in.LvCurrentDensity, "А/м²"},
        {"Высота обмотки", "l1", in.WindingHeight, "м"},
        {"Наружный диаметр обмотки НН", "D1″", in.LvOuterDiameter, "м"},
        {"Канал между обмотками НН и ВН", "a12", in.LvHvGap, "м"},
        {"Расстояние между обмотками ВН соседних стержней", "a22", in.HvHvGap, "м"},
        {"Регулирование", "±", in.TapRange, "%"},
        {"Ступень регулирования", "", in.TapStep, "%"},
    });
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
    return QuantityTable({
        {"Число витков на номинальном ответвлении", "w2н", double(r.NominalTurns), ""},
        {"Число витков одной ступени", "wр", double(r.TapStepTurns), ""},
        {"Число витков на верхнем ответвлении", "w2", double(r.Turns), ""},
        {"Требуемая плотность тока", "J2′", r.TargetCurrentDensity, "А/м²"},
        {"Требуемое сечение витка", "П2′", r.RequiredSection, "м²"},
        {"Расчетный диаметр провода", "d′расч", r.RequiredDiameter, "м"},
        {"Диаметр провода", "d", r.Conductor.Diameter, "м"},
        {"Число параллельных проводов", "nв2", double(r.Conductor.ParallelCount), ""},
        {"Диаметр провода с изоляцией", "d′", r.InsulatedDiameter, "м"},
        {"Сечение витка", "П2", r.Section, "м²"},
        {"Плотность тока", "J2", r.CurrentDensity, "А/м²"},
        {"Число витков в слое", "wсл2", double(r.TurnsPerLayer), ""},
        {"Число слоев", "nсл2", double(r.Layers), ""},
        {"Напряжение между слоями", "Uмсл", r.InterlayerVoltage, "В"},
        {"Листов кабельной бумаги между слоями", "", double(r.InterlayerSheets), ""},
        {"Междуслойная изоляция", "δмсл", r.InterlayerInsulation, "м"},
        {"Выступ междуслойной изоляции за торец", "", r.InterlayerOverhang, "м"},
        {"Слоев во внутренней катушке", "nсл2′", double(r.InnerCoilLayers), ""},
        {"Слоев в наружной катушке", "nсл2″", double(r.OuterCoilLayers), ""},
        {"Каналов между катушками", "nк", double(r.CoilChannels), ""},
        {"Радиальный размер обмотки", "a2", r.RadialSize, "м"},
        {"Внутренний диаметр", "D2′", r.InnerDiameter, "м"},
        {"Наружный диаметр", "D2″", r.OuterDiameter, "м"},
        {"Средний диаметр", "D2ср", r.MeanDiameter, "м"},
        {"Расстояние между осями стержней", "C", r.LimbPitch, "м"},
        {"Число охлаждаемых поверхностей", "n", double(r.CoolingFaces), ""},
        {"Охлаждаемая поверхность", "П02", r.CoolingSurface, "м²"},
        {"Масса металла обмотки, все витки", "Go2", r.MetalMass, "кг"},
        {"Масса металла витков номинального ответвления", "Go2н", r.NominalMetalMass, "кг"},
    });
}

}  // namespace

QString HvWindingSection(const THvWindingStage& stage, const TReportSources& sources)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true);
    html += KeptTogether("<h3>Ответвления обмотки ВН</h3>\n" + TapTable(stage));
    html += HvWindingTypeTable(stage);
    if (stage.Result.Kind == TWindingKind::RoundLayer)
        html += "<h3>Провода, подходящие по сечению</h3>\n<p>Круглый провод, меньшее число параллельных первым; "
                "принятый выделен.</p>\n" +
                CandidatesTable(stage);
    html += ResultsAndChecks(ResultsTable(stage.Result), stage.Result.Checks);
    return html;
}
