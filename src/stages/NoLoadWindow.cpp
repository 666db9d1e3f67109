#include "NoLoadWindow.h"

#include <QComboBox>

#include "CoreValues.h"
#include "NoLoadChart.h"
#include "ReferenceTables.h"
#include "PictureView.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"RatedPower", "номинальная мощность  S=", "кВА", ""},
        {"RatedNoLoadLoss", "потери холостого хода по заданию  Pх=", "Вт", ""},
        {"RatedNoLoadCurrent", "ток холостого хода по заданию  i0=", "%", ""},
        {"ShortCircuitLoss", "потери короткого замыкания  Pк=", "Вт", ""},
        {"LimbMass", "масса стержней  Gс=", "кг", ""},
        {"YokeMass", "масса ярм  Gя=", "кг", ""},
        {"CornerMass", "масса угла  Gу=", "кг", ""},
        {"LimbSection", "активное сечение стержня  Пс=", "м²", ""},
        {"LimbInduction", "индукция в стержне  Bс=", "Тл", ""},
        {"YokeInduction", "индукция в ярме  Bя=", "Тл", ""},
    };
    return lines;
}

// None from a file that keeps the losses without the core.
std::vector<double> EarlierValues(const TDesign& design)
{
    if (!design.MagneticSystem || !design.ShortCircuitLosses)
        return {};
    const TMagneticSystemResult& core = design.MagneticSystem->Result;
    return {design.Rating.RatedPower,        design.Rating.NoLoadLoss, design.Rating.NoLoadCurrent,
            design.ShortCircuitLosses->Result.Loss, core.LimbMass,    core.YokeMass,
            core.CornerMass,                 core.LimbSection,         core.LimbInduction,
            core.YokeInduction};
}

// In the order of the method's steps.
const std::vector<TResultLines::TLine>& ResultLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"Loss", "потери холостого хода  Pх=", "Вт", "Px"},
        {"LossDeviation", "отклонение от заданных  ΔPх=", "%", ""},
        {"MagnetisingPower", "намагничивающая мощность  Qх=", "ВА", ""},
        {"Current", "ток холостого хода  i0=", "%", "i0"},
        {"ActiveCurrent", "активная составляющая  i0а=", "%", ""},
        {"ReactiveCurrent", "реактивная составляющая  i0р=", "%", ""},
        {"CurrentDeviation", "отклонение от заданного  Δi0=", "%", ""},
        {"TotalLoss", "сумма потерь  Pх + Pк=", "Вт", "Psum"},
        {"TotalDeviation", "отклонение от заданной  Δ(Pх + Pк)=", "%", ""},
        {"Efficiency", "КПД при номинальной нагрузке  η=", "%", ""},
    };
    return lines;
}

std::vector<double> ResultValues(const TNoLoadResult& r)
{
    return {r.Loss,           r.LossDeviation * 100, r.MagnetisingPower,     r.Current,
            r.ActiveCurrent,  r.ReactiveCurrent,     r.CurrentDeviation * 100, r.TotalLoss,
            r.TotalDeviation * 100, r.Efficiency * 100};
}

}  // namespace

TNoLoadWindow::TNoLoadWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TGuaranteedStageWindow(current, TStage::NoLoad, neighbours,
                             {EarlierLines(), ResultLines(), QStringLiteral("Pх И i0 В ЗАВИСИМОСТИ ОТ ИНДУКЦИИ Bс"),
                              QStringLiteral("Рассчитать потери и ток холостого хода"), NoLoadValues, ComputeNoLoad})
{
    grade_ = new QComboBox;
    grade_->setObjectName(QStringLiteral("SteelGrade"));
    for (const std::string& grade : BuiltInReferenceTables().SteelGrades())
        grade_->addItem(QString::fromStdString(grade));
    Earlier()->AddControl(0, QStringLiteral("марка стали"), grade_);
    ShowDesign();
}

// The grade picks the steel's data set of the values shown; the stage is computed with it.
void TNoLoadWindow::Read(TDesign& design) const
{
    design.Rating.SteelGrade = grade_->currentText().toStdString();
    TGuaranteedStageWindow::Read(design);
}

void TNoLoadWindow::ShowResults(const TDesign& design, bool computed)
{
    grade_->setCurrentText(QString::fromStdString(design.Rating.SteelGrade));
    const TNoLoadStage* stage = computed && design.NoLoad ? &*design.NoLoad : nullptr;
    if (!stage) {
        ShowFigures(design, EarlierValues(design), {}, {}, {});
        return;
    }
    ShowFigures(design, EarlierValues(design), ResultValues(stage->Result), stage->Result.Checks,
                {MakePictureView(PictureOf(DrawNoLoadChart, *stage), QSize(360, 240), nullptr)});
}
