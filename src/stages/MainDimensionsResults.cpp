#include "MainDimensionsResults.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "ResultLines.h"
#include "StageWindow.h"
#include "StageText.h"

namespace {

// In the order of the method's steps; named after the result's fields.
const std::vector<TResultLines::TLine>& Lines()
{
    static const std::vector<TResultLines::TLine> lines{
        {"ReducedChannelWidth", "приведенная ширина обмоток  (a1+a2)/3=", "м", ""},
        {"ReducedGap", "ширина канала рассеяния  ap=", "м", ""},
        {"CoreFactor", "коэффициент заполнения сталью  kc=", "", ""},
        {"DiameterConstant", "постоянная  A=", "м", ""},
        {"BetaRoot", "⁴√β  x=", "", ""},
        {"Diameter", "диаметр стержня  d=", "м", ""},
        {"NormalisedBeta", "отношение при dн  βн=", "", "beta"},
        {"ChannelDiameter", "средний диаметр канала  d12=", "м", ""},
        {"WindingHeight", "высота обмоток  l=", "м", ""},
        {"LimbSection", "активное сечение стержня  Пс=", "м²", ""},
        {"TurnVoltage", "напряжение витка  uв=", "В", ""},
        {"MeanCurrentDensity", "средняя плотность тока  Jср=", "А/м²", "Jav"},
        {"LimbPitch", "расстояние между осями  C≈", "м", ""},
    };
    return lines;
}

std::vector<double> Values(const TMainDimensionsResult& r)
{
    return {r.ReducedChannelWidth, r.ReducedGap,    r.CoreFactor,     r.DiameterConstant,
            r.BetaRoot,            r.Diameter,      r.NormalisedBeta, r.ChannelDiameter,
            r.WindingHeight,       r.LimbSection,   r.TurnVoltage,    r.MeanCurrentDensity,
            r.LimbPitch};
}

constexpr int DiameterLine = 6;  // dн stands before βн

}  // namespace

TMainDimensionsResults::TMainDimensionsResults(QWidget* parent) : QWidget(parent)
{
    lines_ = new TResultLines(QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ"), Lines());
    diameters_ = new QComboBox;
    diameters_->setObjectName(QStringLiteral("Diameters"));
    diameters_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    diameters_->setProperty(ComputesAtOnce, true);
    lines_->AddControl(DiameterLine, QStringLiteral("нормализованный диаметр  dн="), diameters_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lines_);

    connect(diameters_, &QComboBox::activated, this,
            [this](int index) { emit DiameterChosen(diameters_->itemData(index).toDouble()); });
}

void TMainDimensionsResults::Show(const TMainDimensionsStage* stage)
{
    diameters_->clear();
    if (!stage) {
        lines_->Show({});
        return;
    }
    const TMainDimensionsResult& result = stage->Result;
    lines_->Show(Values(result), result.Checks);

    // Every diameter of the series with the βn it gives; the one in use is selected, and is
    // listed first when it is not of the series.
    const auto item = [](double diameter, double beta) {
        return QuantityText(diameter) + QStringLiteral(" м   βн = ") + QuantityText(beta);
    };
    for (const TDiameterCandidate& candidate : result.Candidates)
        diameters_->addItem(item(candidate.Diameter, candidate.Beta), candidate.Diameter);
    int chosen = diameters_->findData(result.NormalisedDiameter);
    if (chosen < 0) {
        diameters_->insertItem(0, item(result.NormalisedDiameter, result.NormalisedBeta),
                               result.NormalisedDiameter);
        chosen = 0;
    }
    diameters_->setCurrentIndex(chosen);
}
