#include "MainDimensionsResults.h"

#include <cmath>

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "DecimalMark.h"
#include "ResultLines.h"
#include "StageLook.h"
#include "StageText.h"
#include "StageWindow.h"
#include "TableValueText.h"
#include "fields/MainDimensionsFields.h"

namespace {

// In the order of the method's steps.
const std::vector<TResultLines::TLine>& Lines()
{
    const auto& f = MainDimensionsResultFields;
    static const std::vector<TResultLines::TLine> lines{
        Line(f, "ReducedChannelWidth"),
        Line(f, "ReducedGap"),
        Line(f, "CoreFactor"),
        Line(f, "DiameterConstant"),
        Line(f, "BetaRoot"),
        Line(f, "Diameter"),
        Line(f, "NormalisedBeta", "beta"),
        Line(f, "ChannelDiameter"),
        Line(f, "WindingHeight"),
        Line(f, "LimbSection"),
        Line(f, "TurnVoltage"),
        Line(f, "MeanCurrentDensity", "Jav"),
        Line(f, "LimbPitch"),
    };
    return lines;
}

constexpr int DiameterLine = 6;  // dн stands before βн

// "0,165 м   βн = 2,3857   в диапазоне 1,8–2,4": where the diameter leaves βн.
QString CandidateText(double diameter, double beta, const TRange& range)
{
    QString text = QuantityText(diameter) + QStringLiteral(" м   βн = ") + QuantityText(beta);
    if (!IsClosed(range))
        return text;
    const QString shown = QString::fromStdString(RangeText(range, DecimalMark));
    if (beta < range.Min)
        return text + QStringLiteral("   ниже диапазона ") + shown;
    if (beta > range.Max)
        return text + QStringLiteral("   выше диапазона ") + shown;
    return text + QStringLiteral("   в диапазоне ") + shown;
}

}  // namespace

TMainDimensionsResults::TMainDimensionsResults(QWidget* parent) : QWidget(parent)
{
    lines_ = new TResultLines(QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ"), Lines());
    diameters_ = new QComboBox;
    diameters_->setObjectName(QStringLiteral("Diameters"));
    diameters_->setEditable(true);
    // The field as wide as a diameter; the list as wide as its texts.
    diameters_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    diameters_->setMinimumContentsLength(7);
    diameters_->setInsertPolicy(QComboBox::NoInsert);
    typed_ = MakeField();
    typed_->setObjectName(QStringLiteral("dn"));
    typed_->setAccessibleName(QStringLiteral("dн — нормализованный диаметр стержня"));
    typed_->setToolTip(QStringLiteral("Диаметр ряда T9 из списка (расчет сразу) или свой, "
                                      "затем «Рассчитать»; пустое поле — ближайший к d"));
    diameters_->setLineEdit(typed_);
    diameters_->setProperty(ComputesAtOnce, true);
    auto* control = new QWidget;
    auto* row = new QHBoxLayout(control);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(diameters_);
    row->addWidget(new QLabel(QStringLiteral("м")));
    lines_->AddControl(DiameterLine, QStringLiteral("нормализованный диаметр  dн="), control);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lines_);

    connect(diameters_, &QComboBox::activated, this,
            [this](int index) { emit DiameterChosen(diameters_->itemData(index).toDouble()); });
    // A pick puts the item's long text in the field; the field keeps the diameter alone.
    connect(diameters_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            typed_->setText(FieldText(diameters_->itemData(index).toDouble()));
    });
}

void TMainDimensionsResults::Show(const TMainDimensionsStage* stage)
{
    diameters_->clear();
    shown_ = 0;
    if (!stage) {
        lines_->Show({});
        typed_->clear();
        return;
    }
    const TMainDimensionsResult& result = stage->Result;
    lines_->Show(ValuesOf(Lines(), Source(MainDimensionsResultFields, result)), result.Checks);

    // Every diameter of the series with the βn it gives; the one in use is selected, and is
    // listed first when it is not of the series. The field holds the diameter alone.
    const TRange& range = stage->Input.RecommendedBeta;
    for (const TDiameterCandidate& candidate : result.Candidates)
        diameters_->addItem(CandidateText(candidate.Diameter, candidate.Beta, range), candidate.Diameter);
    int chosen = diameters_->findData(result.NormalisedDiameter);
    if (chosen < 0) {
        diameters_->insertItem(0, CandidateText(result.NormalisedDiameter, result.NormalisedBeta, range),
                               result.NormalisedDiameter);
        chosen = 0;
    }
    diameters_->setCurrentIndex(chosen);
    diameters_->view()->setMinimumWidth(diameters_->view()->sizeHintForColumn(0) + 24);
    shown_ = result.NormalisedDiameter;
    typed_->setText(FieldText(shown_));
}

std::map<std::string, double> TMainDimensionsResults::Read(std::map<std::string, double> overrides) const
{
    const int current = diameters_->currentIndex();
    if (current >= 0 && typed_->text() == diameters_->itemText(current))
        return overrides;
    const std::optional<double> typed = ReadOptionalQuantity(typed_);
    if (!typed)
        overrides.erase("dn");
    else if (*typed != shown_)
        overrides["dn"] = *typed;
    return overrides;
}
