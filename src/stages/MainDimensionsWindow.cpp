#include "MainDimensionsWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "BetaSweepChart.h"
#include "Guard.h"
#include "PictureView.h"
#include "MainDimensionsResults.h"
#include "MainDimensionsValues.h"
#include "RatingPanel.h"
#include "ReferenceTables.h"
#include "SketchView.h"
#include "StageLook.h"
#include "TableValuesPanel.h"
#include "WindingsSketch.h"

TMainDimensionsWindow::TMainDimensionsWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : TStageWindow(current, TStage::MainDimensions, neighbours)
{
    rating_ = new TRatingPanel(BuiltInReferenceTables());
    results_ = new TMainDimensionsResults;
    sketch_ = MakeSketchView();

    chartPlace_ = new QVBoxLayout;
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(MakeHeading(QStringLiteral("ВЫБОР β")));
    chartColumn->addWidget(MakePanel(chartPlace_), 1);
    auto* pictures = new QHBoxLayout;
    pictures->addLayout(SketchColumn(sketch_), 1);
    pictures->addLayout(chartColumn, 2);

    MakeStagePage({rating_, results_, pictures,
                   QStringLiteral("Результаты, эскиз и график устарели: первый этап рассчитан "
                                  "заново. Нажмите «Рассчитать»."),
                   QStringLiteral("Рассчитать основные размеры трансформатора"), MainDimensionsValues});
    values_->LeaveOut("dn");

    // Queued: the results, the list of diameters among them, are shown anew once the list has
    // finished with the pick.
    connect(
        results_, &TMainDimensionsResults::DiameterChosen, this,
        [this](double diameter) { RunGuarded([this, diameter] { Calculate({{"dn", diameter}}); }); },
        Qt::QueuedConnection);
    ShowDesign();
}

void TMainDimensionsWindow::Read(TDesign& design) const
{
    design.Rating = rating_->Read(design.Rating);
    TStageWindow::Read(design);
    design.Overrides.Replace(TStage::MainDimensions, results_->Read(design.Overrides.Of(TStage::MainDimensions)));
}

void TMainDimensionsWindow::ShowResults(const TDesign& design, bool computed)
{
    rating_->Show(design);
    const TMainDimensionsStage* stage = computed && design.MainDimensions ? &*design.MainDimensions : nullptr;
    results_->Show(stage);
    // Before the first result the pictures ask for no height.
    sketch_->Show(stage ? PictureOf(DrawWindingsSketch, design) : TDrawPicture());
    sketch_->setVisible(stage != nullptr);

    // The chart module is loaded only once there is a sweep to show.
    delete chart_;
    if (stage) {
        chart_ = MakeBetaSweepChartView(stage->Sweep, stage->Result.NormalisedBeta, nullptr);
        chart_->setMinimumSize(320, 240);
    } else {
        auto* note = new QLabel(QStringLiteral("График и эскиз появятся после расчета."));
        note->setTextFormat(Qt::PlainText);
        chart_ = note;
    }
    chartPlace_->addWidget(chart_);
}
