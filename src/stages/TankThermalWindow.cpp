#include "TankThermalWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CoolingText.h"
#include "DesignErrors.h"
#include "Guard.h"
#include "ReferenceTables.h"
#include "StageLook.h"
#include "TableValueList.h"
#include "TankSketch.h"
#include "TemperatureChart.h"
#include "ThermalValues.h"
#include "PictureView.h"
#include "fields/TankFields.h"

namespace {

const char* const CoolingKey = "cooling";

const std::vector<TResultLines::TLine>& EarlierLines()
{
    const auto& f = TankInputFields;
    static const std::vector<TResultLines::TLine> lines{
        Line(f, "HvOuterDiameter"), Line(f, "LimbPitch"),  Line(f, "LimbLength"),    Line(f, "YokeHeight"),
        Line(f, "ShortCircuitLoss"), Line(f, "NoLoadLoss"), Line(f, "LvRiseOverOil"), Line(f, "HvRiseOverOil"),
    };
    return lines;
}

std::vector<double> EarlierValues(const TTankThermalInput& in)
{
    return ValuesOf(EarlierLines(), Source(TankInputFields, in));
}

// In the order of the method's steps; the counts of the variant not picked stay 0.
const std::vector<TResultLines::TLine>& ResultLines()
{
    const auto& f = TankResultFields;
    static const std::vector<TResultLines::TLine> lines{
        Line(f, "Width"),
        Line(f, "Length"),
        Line(f, "ActivePartHeight"),
        Line(f, "Height"),
        Line(f, "TotalLoss"),
        Line(f, "AllowedOilRise"),
        Line(f, "TargetWallRise"),
        Line(f, "SmoothSurface"),
        Line(f, "CoverSurface"),
        Line(f, "Rows"),
        Line(f, "TubesPerRow"),
        Line(f, "MaxTubesPerRow"),
        Line(f, "FormFactor"),
        Line(f, "BareTubeSurface"),
        Line(f, "TubeSurface"),
        Line(f, "Radiators"),
        Line(f, "RadiatingSurface"),
        Line(f, "RequiredConvection"),
        Line(f, "ConvectionSurface", "surface"),
        Line(f, "WallRise"),
        Line(f, "OilToWall"),
        Line(f, "OilRise"),
        Line(f, "TopOilRise", "thetaTop"),
        Line(f, "LvRise", "thetaAir1"),
        Line(f, "HvRise", "thetaAir2"),
    };
    return lines;
}

std::vector<double> ResultValues(const TTankThermalResult& r)
{
    return ValuesOf(ResultLines(), Source(TankResultFields, r));
}

// The variant is the window's list above the values, not a number among them.
std::vector<TTableValue> PanelValues(const TDesign& design, const TReferenceTables& tables)
{
    std::vector<TTableValue> values = TankThermalValues(design, tables);
    std::erase_if(values, [](const TTableValue& value) { return value.Key == CoolingKey; });
    return values;
}

QString ArrangementText(const TTankThermalStage& stage)
{
    const TTankArrangement& smallest = stage.Result.Smallest;
    const bool radiators = stage.Input.Cooling == TTankCooling::Radiators;
    if (!smallest.Found)
        return radiators ? QStringLiteral("Ни при каком числе радиаторов до %1 нагревы не укладываются в пределы.")
                               .arg(stage.Input.MaxRadiators)
                         : QStringLiteral("Ни при каком расположении труб до %1 рядов нагревы не укладываются "
                                          "в пределы.")
                               .arg(MaxTubeRows);
    const QString lead = QStringLiteral("Наименьшее расположение, при котором нагревы в пределах: ");
    if (radiators)
        return lead + QStringLiteral("радиаторов — %1.").arg(smallest.Radiators);
    if (smallest.Rows == 0)
        return lead + QStringLiteral("гладкий бак без труб.");
    return lead + QStringLiteral("рядов труб — %1, труб в ряду — %2.").arg(smallest.Rows).arg(smallest.TubesPerRow);
}

bool InUse(const TTankThermalStage& stage)
{
    const TTankArrangement& smallest = stage.Result.Smallest;
    const TTankThermalResult& r = stage.Result;
    if (stage.Input.Cooling == TTankCooling::Radiators)
        return smallest.Radiators == r.Radiators;
    return smallest.Rows == r.Rows && (smallest.Rows == 0 || smallest.TubesPerRow == r.TubesPerRow);
}

}  // namespace

TTankThermalWindow::TTankThermalWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TGuaranteedStageWindow(current, TStage::TankThermal, neighbours,
                             {EarlierLines(), ResultLines(), QStringLiteral("БАК И НАГРЕВ ПО ЕГО ВЫСОТЕ"),
                              QStringLiteral("Рассчитать бак и нагрев масла и обмоток над воздухом"), PanelValues,
                              440, TSummaryRows::GuaranteesAndRises})
{
    cooling_ = new QComboBox;
    cooling_->setObjectName(QStringLiteral("Cooling"));
    for (const TTankCooling cooling : {TTankCooling::TubeRows, TTankCooling::Radiators})
        cooling_->addItem(QString::fromStdString(CoolingName(cooling)));
    Earlier()->AddControl(0, QStringLiteral("охлаждение бака"), cooling_);
    ShowDesign();
}

// The variant picked, as the design keeps it: the default needs no value of its own.
void TTankThermalWindow::Read(TDesign& design) const
{
    TGuaranteedStageWindow::Read(design);
    const double picked = cooling_->currentIndex();
    if (picked == coolingDefault_)
        design.Overrides.Erase(TStage::TankThermal, CoolingKey);
    else
        design.Overrides.Set(TStage::TankThermal, CoolingKey, picked);
}

void TTankThermalWindow::ShowResults(const TDesign& design, bool computed)
{
    std::vector<double> earlier;
    try {
        const std::vector<TTableValue> values = TankThermalValues(design, BuiltInReferenceTables());
        if (const TTableValue* cooling = FindValue(values, CoolingKey)) {
            coolingDefault_ = cooling->Default;
            cooling_->setCurrentIndex(int(cooling->Value));
        }
        earlier = EarlierValues(TankThermalInputOf(design, values));
    } catch (const EDesignError&) {
        // A file that keeps the windings' rises without what they came from: nothing to show.
    }
    const TTankThermalStage* stage = computed && design.TankThermal ? &*design.TankThermal : nullptr;
    if (!stage) {
        ShowFigures(design, earlier, {}, {}, {});
        return;
    }
    ShowFigures(design, earlier, ResultValues(stage->Result), stage->Result.Checks,
                {MakePictureView(PictureOf(DrawTankSketch, design), QSize(420, 260), nullptr),
                 MakePictureView(PictureOf(DrawTemperatureChart, design), QSize(360, 240), nullptr),
                 MakeArrangement(*stage)});
}

// The smallest arrangement that keeps within the limits, to be taken; the sketch beside it
// gives the rows as used.
QWidget* TTankThermalWindow::MakeArrangement(const TTankThermalStage& stage)
{
    const TTankThermalResult& result = stage.Result;
    const bool inUse = InUse(stage);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeHeading(QStringLiteral("НАИМЕНЬШЕЕ ОХЛАЖДЕНИЕ")));
    auto* text = new QLabel(ArrangementText(stage) +
                            (result.Smallest.Found && inUse ? QStringLiteral(" Оно и рассчитано.") : QString()));
    text->setObjectName(QStringLiteral("Smallest"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* take = new QPushButton(QStringLiteral("Принять это расположение"));
    take->setObjectName(QStringLiteral("TakeSmallest"));
    take->setEnabled(result.Smallest.Found && !inUse);
    take->setToolTip(QStringLiteral("Рассчитать бак с наименьшим расположением, при котором нагревы в пределах"));
    layout->addWidget(take, 0, Qt::AlignLeft);
    layout->addStretch();
    column->setFixedWidth(230);

    // Queued: the window shows the design afresh, this button with it, once the click is over.
    const TTankArrangement smallest = result.Smallest;
    const int variant = int(stage.Input.Cooling);
    connect(
        take, &QPushButton::clicked, this,
        [this, smallest, variant] {
            RunGuarded([this, smallest, variant] {
                // The arrangement belongs to the variant computed, whatever the list shows now;
                // a field that holds no number leaves the list as it was.
                const int shown = cooling_->currentIndex();
                cooling_->setCurrentIndex(variant);
                try {
                    if (variant == int(TTankCooling::Radiators))
                        Calculate({{"radiators", double(smallest.Radiators)}});
                    else if (smallest.Rows == 0)
                        Calculate({{"rows", 0}});
                    else
                        Calculate({{"rows", double(smallest.Rows)}, {"tubes", double(smallest.TubesPerRow)}});
                } catch (...) {
                    cooling_->setCurrentIndex(shown);
                    throw;
                }
            });
        },
        Qt::QueuedConnection);
    return column;
}
