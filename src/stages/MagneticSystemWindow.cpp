#include "MagneticSystemWindow.h"

#include "CoreSketch.h"
#include "CoreValues.h"
#include "FigureTable.h"
#include "StageText.h"
#include "PictureView.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"LimbDiameter", "диаметр стержня  dн=", "м", ""},
        {"TurnVoltage", "напряжение витка  uв=", "В", ""},
        {"Frequency", "частота  f=", "Гц", ""},
        {"WindingHeight", "высота обмоток  l1=", "м", ""},
        {"WindingToYoke", "расстояние от обмотки до ярма  l0=", "м", ""},
        {"LimbPitch", "расстояние между осями стержней  C=", "м", ""},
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
    static const std::vector<TResultLines::TLine> lines{
        {"SteppedArea", "площадь ступенчатой фигуры  Пф=", "м²", ""},
        {"FillFactor", "коэффициент заполнения круга  kкр=", "", "kkr"},
        {"LimbSection", "активное сечение стержня  Пс=", "м²", ""},
        {"YokeSection", "активное сечение ярма  Пя=", "м²", ""},
        {"ObliqueSection", "сечение косого стыка  Пкос=", "м²", ""},
        {"LimbLength", "длина стержня  lс=", "м", ""},
        {"CornerVolume", "объем угла  Vу=", "м³", ""},
        {"CornerMass", "масса угла  Gу=", "кг", ""},
        {"YokeMass", "масса ярм  Gя=", "кг", ""},
        {"LimbMass", "масса стержней  Gс=", "кг", ""},
        {"SteelMass", "масса стали  Gст=", "кг", ""},
        {"LimbInduction", "индукция в стержне  Bс=", "Тл", "Bc"},
        {"YokeInduction", "индукция в ярме  Bя=", "Тл", ""},
        {"ObliqueInduction", "индукция в косом стыке  Bкос=", "Тл", ""},
    };
    return lines;
}

std::vector<double> ResultValues(const TMagneticSystemResult& r)
{
    return {r.SteppedArea, r.FillFactor, r.LimbSection, r.YokeSection,   r.ObliqueSection,
            r.LimbLength,  r.CornerVolume, r.CornerMass, r.YokeMass,     r.LimbMass,
            r.SteelMass,   r.LimbInduction, r.YokeInduction, r.ObliqueInduction};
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
                              QStringLiteral("Рассчитать магнитную систему"), MagneticSystemValues,
                              ComputeMagneticSystem, 440})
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
    ShowFigures(design, EarlierValues(design), ResultValues(stage->Result), stage->Result.Checks,
                {MakePictureView(PictureOf(DrawCoreSketch, design), QSize(420, 240), nullptr), MakePackTable(stage->Result)});
}
