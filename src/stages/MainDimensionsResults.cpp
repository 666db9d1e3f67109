#include "MainDimensionsResults.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "StageLook.h"
#include "StageText.h"

namespace {

struct TResultLine {
    const char* Name;  // the value box's, after the result's field
    const char* Caption;
    const char* Unit;
    double TMainDimensionsResult::*Value;
    const char* CheckKey;  // the check shown beside the value
};

// In the order of the method's steps.
const TResultLine ResultLines[] = {
    {"ReducedChannelWidth", "приведенная ширина обмоток  (a1+a2)/3=", "м", &TMainDimensionsResult::ReducedChannelWidth, ""},
    {"ReducedGap", "ширина канала рассеяния  ap=", "м", &TMainDimensionsResult::ReducedGap, ""},
    {"CoreFactor", "коэффициент заполнения сталью  kc=", "", &TMainDimensionsResult::CoreFactor, ""},
    {"DiameterConstant", "постоянная  A=", "м", &TMainDimensionsResult::DiameterConstant, ""},
    {"BetaRoot", "⁴√β  x=", "", &TMainDimensionsResult::BetaRoot, ""},
    {"Diameter", "диаметр стержня  d=", "м", &TMainDimensionsResult::Diameter, ""},
    {"NormalisedBeta", "отношение при dн  βн=", "", &TMainDimensionsResult::NormalisedBeta, "beta"},
    {"ChannelDiameter", "средний диаметр канала  d12=", "м", &TMainDimensionsResult::ChannelDiameter, ""},
    {"WindingHeight", "высота обмоток  l=", "м", &TMainDimensionsResult::WindingHeight, ""},
    {"LimbSection", "активное сечение стержня  Пс=", "м²", &TMainDimensionsResult::LimbSection, ""},
    {"TurnVoltage", "напряжение витка  uв=", "В", &TMainDimensionsResult::TurnVoltage, ""},
    {"MeanCurrentDensity", "средняя плотность тока  Jср=", "А/м²", &TMainDimensionsResult::MeanCurrentDensity, "Jav"},
    {"LimbPitch", "расстояние между осями  C≈", "м", &TMainDimensionsResult::LimbPitch, ""},
};

const char* const DiameterCaption = "нормализованный диаметр  dн=";
constexpr int DiameterLine = 6;  // dн stands before βн

}  // namespace

TMainDimensionsResults::TMainDimensionsResults(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout;
    grid->setColumnStretch(3, 1);
    const auto caption = [grid](const char* text, int row) {
        grid->addWidget(new QLabel(QString::fromUtf8(text)), row, 0, Qt::AlignRight | Qt::AlignTop);
    };
    for (const TResultLine& line : ResultLines) {
        int row = grid->rowCount();
        if (lines_.size() == DiameterLine) {
            caption(DiameterCaption, row);
            diameters_ = new QComboBox;
            diameters_->setObjectName(QStringLiteral("Diameters"));
            diameters_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            grid->addWidget(diameters_, row, 1, 1, 2, Qt::AlignLeft);
            ++row;
        }
        caption(line.Caption, row);
        TLine shown{MakeValueBox(), MakeWarning()};
        shown.Check->setMaximumWidth(shown.Check->fontMetrics().horizontalAdvance(QString(30, u'н')));
        shown.Value->setObjectName(QString::fromLatin1(line.Name));
        grid->addWidget(shown.Value, row, 1, Qt::AlignTop);
        grid->addWidget(new QLabel(QString::fromUtf8(line.Unit)), row, 2, Qt::AlignTop);
        grid->addWidget(shown.Check, row, 3);
        lines_ << shown;
    }
    otherChecks_ = MakeWarning();
    grid->addWidget(otherChecks_, grid->rowCount(), 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeHeading(QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ")));
    layout->addWidget(MakePanel(grid));

    connect(diameters_, &QComboBox::activated, this,
            [this](int index) { emit DiameterChosen(diameters_->itemData(index).toDouble()); });
}

void TMainDimensionsResults::Show(const TMainDimensionsStage* stage)
{
    diameters_->clear();
    QStringList other;
    for (int i = 0; i < lines_.size(); ++i) {
        const TResultLine& line = ResultLines[i];
        lines_[i].Value->setText(stage ? QuantityText(stage->Result.*line.Value) : QString(13, u' '));
        QStringList checks;
        bool warned = false;
        if (stage)
            for (const TCheck& check : stage->Result.Checks)
                if (check.Key == line.CheckKey) {
                    checks << QString::fromStdString(check.Message);
                    warned = warned || check.Level == TCheckLevel::Warning;
                }
        lines_[i].Check->setText(checks.join(u'\n'));
        MarkDoubtful(lines_[i].Check, warned);
    }
    if (!stage) {
        otherChecks_->clear();
        return;
    }
    for (const TCheck& check : stage->Result.Checks) {
        const bool placed = std::any_of(std::begin(ResultLines), std::end(ResultLines),
                                        [&](const TResultLine& line) { return check.Key == line.CheckKey; });
        if (!placed && check.Level == TCheckLevel::Warning)
            other << QString::fromStdString(check.Message);
    }
    otherChecks_->setText(other.join(u'\n'));

    // Every diameter of the series with the βn it gives; the one in use is selected, and is
    // listed first when it is not of the series.
    const TMainDimensionsResult& result = stage->Result;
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
