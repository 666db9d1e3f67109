#include "NoLoadWindow.h"

#include <QComboBox>

#include "CoreValues.h"
#include "NoLoadChart.h"
#include "ReferenceTables.h"
#include "PictureView.h"
#include "fields/CoreFields.h"
#include "fields/SharedQuantities.h"

namespace {

const std::vector<TResultLines::TLine>& EarlierLines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"RatedPower", Quantities::RatedPower},
        Line("RatedNoLoadLoss", NoLoadInputFields, "RatedNoLoadLoss"),
        Line("RatedNoLoadCurrent", NoLoadInputFields, "RatedNoLoadCurrent"),
        {"ShortCircuitLoss", Quantities::ShortCircuitLoss},
        Line("LimbMass", CoreResultFields, "LimbMass"),
        Line("YokeMass", CoreResultFields, "YokeMass"),
        Line("CornerMass", CoreResultFields, "CornerMass"),
        {"LimbSection", Quantities::LimbSection},
        {"LimbInduction", Quantities::LimbInduction},
        Line("YokeInduction", CoreResultFields, "YokeInduction"),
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
    const auto& f = NoLoadResultFields;
    static const std::vector<TResultLines::TLine> lines{
        Line(f, "Loss", "Px"),         Line(f, "LossDeviation"),   Line(f, "MagnetisingPower"),
        Line(f, "Current", "i0"),      Line(f, "ActiveCurrent"),   Line(f, "ReactiveCurrent"),
        Line(f, "CurrentDeviation"),   Line(f, "TotalLoss", "Psum"), Line(f, "TotalDeviation"),
        Line(f, "Efficiency"),
    };
    return lines;
}

}  // namespace

TNoLoadWindow::TNoLoadWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TGuaranteedStageWindow(current, TStage::NoLoad, neighbours,
                             {EarlierLines(), ResultLines(), QStringLiteral("Pх И i0 В ЗАВИСИМОСТИ ОТ ИНДУКЦИИ Bс"),
                              QStringLiteral("Рассчитать потери и ток холостого хода"), NoLoadValues})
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
    ShowFigures(design, EarlierValues(design), ValuesOf(ResultLines(), Source(NoLoadResultFields, stage->Result)),
                stage->Result.Checks,
                {MakePictureView(PictureOf(DrawNoLoadChart, *stage), QSize(360, 240), nullptr)});
}
