#include "MagneticSystemSection.h"

#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"

namespace {

QString InputsTable(const TMagneticSystemInput& in)
{
    return QuantityTable({
        {"Нормализованный диаметр стержня", "dн", in.LimbDiameter, "м"},
        {"Напряжение одного витка", "uв", in.TurnVoltage, "В"},
        {"Частота", "f", in.Frequency, "Гц"},
        {"Коэффициент заполнения сталью (этап 2)", "kз", in.StackingFactor, ""},
        {"Высота обмотки", "l1", in.WindingHeight, "м"},
        {"Расстояние от обмотки до ярма", "l0", in.WindingToYoke, "м"},
        {"Расстояние между осями стержней (этап 4)", "C", in.LimbPitch, "м"},
        {"Число стержней", "c", double(in.Limbs), ""},
    });
}

QString Results(const TMagneticSystemResult& r)
{
    return QuantityTable({
        {"Площадь ступенчатой фигуры", "Пф", r.SteppedArea, "м²"},
        {"Коэффициент заполнения круга", "kкр", r.FillFactor, ""},
        {"Активное сечение стержня", "Пс", r.LimbSection, "м²"},
        {"Активное сечение ярма", "Пя", r.YokeSection, "м²"},
        {"Сечение косого стыка", "Пкос", r.ObliqueSection, "м²"},
        {"Объем угла", "Vу", r.CornerVolume, "м³"},
        {"Длина стержня (высота окна)", "lс", r.LimbLength, "м"},
        {"Расстояние между осями стержней", "C", r.LimbPitch, "м"},
        {"Высота ярма (ширина наибольшей пластины ярма)", "a1я", r.YokeWidth, "м"},
        {"Масса стали угла", "Gу", r.CornerMass, "кг"},
        {"Масса прямых участков ярм", "Gя′", r.YokeStraightMass, "кг"},
        {"Масса стали ярм", "Gя", r.YokeMass, "кг"},
        {"Масса стержней в окне", "Gс′", r.LimbWindowMass, "кг"},
        {"Масса стержней в пределах ярм", "Gс″", r.LimbJointMass, "кг"},
        {"Масса стали стержней", "Gс", r.LimbMass, "кг"},
        {"Полная масса стали", "Gст", r.SteelMass, "кг"},
        {"Индукция в стержне", "Bс", r.LimbInduction, "Тл"},
        {"Индукция в ярме", "Bя", r.YokeInduction, "Тл"},
        {"Индукция в косом стыке", "Bкос", r.ObliqueInduction, "Тл"},
    });
}

// The packs of the stepped limb section, widest first, and their sum.
QString PackTable(const TMagneticSystemStage& stage)
{
    THtmlTable table{"Пакет", "Ширина пластин aᵢ, мм", "Толщина пакета bᵢ, мм", "Половина высоты hᵢ, мм",
                     "Площадь aᵢ·bᵢ, см²"};
    const std::vector<TCorePack>& packs = stage.Result.Packs;
    for (std::size_t i = 0; i < packs.size(); ++i)
        table.AddRow({QString::number(i + 1), Millimetres(packs[i].Width), Millimetres(packs[i].Thickness),
                      Millimetres(packs[i].HalfHeight), ReportNumber(1e4 * packs[i].Width * packs[i].Thickness)});
    table.AddRow({"<b>Итого</b>", "", "", "", "<b>Пф = " + ReportNumber(1e4 * stage.Result.SteppedArea) + "</b>"});
    return table.Html();
}

}  // namespace

QString MagneticSystemSection(const TMagneticSystemStage& stage, const QString& coreSketch,
                              const TReportSources& sources)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, true);
    html += KeptTogether("<h3>Пакеты ступенчатого сечения стержня</h3>\n<p>Ярмо повторяет пакеты стержня; "
                         "ширины пластин — на сетке шага Δ, толщины пакетов не округлены.</p>\n" +
                         PackTable(stage));
    html += ResultsAndChecks(Results(stage.Result), stage.Result.Checks);
    html += Picture(coreSketch,
                    "Рисунок 7. Магнитная система с обмотками и ступенчатое сечение стержня (в своем масштабе); "
                    "размеры в мм",
                    "Эскиз магнитной системы не построен: этап устарел или его размеры неполны.");
    return html;
}
