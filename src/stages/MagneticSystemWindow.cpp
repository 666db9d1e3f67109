#include "MagneticSystemWindow.h"

#include "CoreSketch.h"
#include "CoreValues.h"
#include "FigureTable.h"
#include "StageText.h"
#include "PictureView.h"
#include "fields/CoreFields.h"
#include "fields/SharedQuantities.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"LimbDiameter", Quantities::LimbDiameter},
        {"TurnVoltage", Quantities::TurnVoltage},
        {"Frequency", Quantities::Frequency},
        {"WindingHeight", Quantities::LvHeight},
        {"WindingToYoke", Quantities::WindingToYoke},
        {"LimbPitch", Quantities::LimbPitch},
    };
    return lines;
}

// None from a file that keeps the HV winding without the ones before it.
std::vector<double> EarlierValues(const TDesign& design)
{
    if (!design.MainDimensions || !design.LvWinding || !design.HvWinding)
        return {};
    const TLvWindingResult& lv = design.LvWinding->Result;
    return {design.MainDimensions->Result.NormalisedDiameter, lv.TurnVoltage, design.Rating.Frequency, lv.Height,
            design.MainDimensions->Input.WindingToYoke, design.HvWinding->Result.LimbPitch};
}

// In the order of the method's steps.
const std::vector<TResultLines::TLine>& ResultLines()
{
    const auto& f = CoreResultFields;
    static const std::vector<TResultLines::TLine> lines{
        Line(f, "SteppedArea"),   Line(f, "FillFactor", "kkr"), Line(f, "LimbSection"),   Line(f, "YokeSection"),
        Line(f, "ObliqueSection"), Line(f, "LimbLength"),       Line(f, "CornerVolume"),  Line(f, "CornerMass"),
        Line(f, "YokeMass"),      Line(f, "LimbMass"),          Line(f, "SteelMass"),     Line(f, "LimbInduction", "Bc"),
        Line(f, "YokeInduction"), Line(f, "ObliqueInduction"),
    };
    return lines;
}

// The packs widest first, in mm as the plates are ordered.
QWidget* MakePackTable(const TMagneticSystemResult& r)
{
    auto* table = new TFigureTable({QStringLiteral("пакет"), QStringLiteral("ширина a, мм"),
                                    QStringLiteral("толщина b, мм")},
                                   false);
    table->setObjectName(QStringLiteral("Packs"));
    QList<QStringList> rows;
    for (std::size_t i = 0; i < r.Packs.size(); ++i)
        rows.append({QString::number(i + 1), QuantityText(r.Packs[i].Width * 1e3),
                     QuantityText(r.Packs[i].Thickness * 1e3)});
    table->Show(rows);
    // As wide as its three columns: the sketch beside it takes the rest.
    table->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return table;
}

}  // namespace

TMagneticSystemWindow::TMagneticSystemWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TGuaranteedStageWindow(current, TStage::MagneticSystem, neighbours,
                             {EarlierLines(), ResultLines(), QStringLiteral("МАГНИТНАЯ СИСТЕМА И ПАКЕТЫ СТЕРЖНЯ"),
                              QStringLiteral("Рассчитать магнитную систему"), MagneticSystemValues, 440})
{
    ShowDesign();
}

void TMagneticSystemWindow::ShowResults(const TDesign& design, bool computed)
{
    const TMagneticSystemStage* stage = computed && design.MagneticSystem ? &*design.MagneticSystem : nullptr;
    if (!stage) {
        ShowFigures(design, EarlierValues(design), {}, {}, {});
        return;
    }
    ShowFigures(design, EarlierValues(design), ValuesOf(ResultLines(), Source(CoreResultFields, stage->Result)),
                stage->Result.Checks,
                {MakePictureView(PictureOf(DrawCoreSketch, design), QSize(420, 240), nullptr), MakePackTable(stage->Result)});
}
