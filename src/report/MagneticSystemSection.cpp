#include "MagneticSystemSection.h"

#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportText.h"
#include "StageParts.h"
#include "fields/CoreFields.h"

namespace {

QString InputsTable(const TMagneticSystemInput& in)
{
    return QuantityTable(Rows(CoreInputFields, in,
                              {"LimbDiameter", "TurnVoltage", "Frequency", "StackingFactor", "WindingHeight",
                               "WindingToYoke", "LimbPitch", "Limbs"}));
}

QString Results(const TMagneticSystemResult& r)
{
    return QuantityTable(Rows(CoreResultFields, r,
                              {"SteppedArea", "FillFactor", "LimbSection", "YokeSection", "ObliqueSection",
                               "CornerVolume", "LimbLength", "LimbPitch", "YokeWidth", "CornerMass",
                               "YokeStraightMass", "YokeMass", "LimbWindowMass", "LimbJointMass", "LimbMass",
                               "SteelMass", "LimbInduction", "YokeInduction", "ObliqueInduction"}));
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
