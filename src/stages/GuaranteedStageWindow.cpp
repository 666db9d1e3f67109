#include "GuaranteedStageWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "StageLook.h"
#include "fields/DesignWindingKinds.h"

TGuaranteedStageWindow::TGuaranteedStageWindow(TCurrentDesign& current, TStage stage,
                                               const TStageNeighbours& neighbours,
                                               const TGuaranteedStageParts& parts)
    : TStageWindow(current, stage, neighbours)
{
    earlier_ = new TResultLines(QStringLiteral("из предыдущих этапов"), parts.Earlier);
    results_ = new TResultLines(QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ"), parts.Results);
    summary_ = new TRatingSummary(parts.Summary);
    summary_->setObjectName(QStringLiteral("RatingSummary"));

    // Whether to go back stands first, above the figures it comes from.
    auto* results = new QWidget;
    auto* resultsColumn = new QVBoxLayout(results);
    resultsColumn->setContentsMargins(0, 0, 0, 0);
    resultsColumn->addWidget(MakeHeading(parts.Summary == TSummaryRows::GuaranteesAndRises
                                             ? QStringLiteral("ЗАДАННЫЕ И РАСЧЕТНЫЕ ЗНАЧЕНИЯ")
                                             : QStringLiteral("ЗАДАННЫЕ И РАСЧЕТНЫЕ Pк, uк, Pх И i0")));
    resultsColumn->addWidget(summary_);
    resultsColumn->addWidget(results_);

    chartPlace_ = new QHBoxLayout;
    auto* chartColumn = new QWidget;
    if (parts.ChartHeight > 0)
        chartColumn->setMaximumHeight(parts.ChartHeight);
    auto* chartLayout = new QVBoxLayout(chartColumn);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(MakeHeading(parts.ChartHeading));
    chartLayout->addWidget(MakePanel(chartPlace_), 1);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(chartColumn, 1);

    MakeStagePage({earlier_, results, pictures,
                   QStringLiteral("Результаты и графики устарели: предыдущий этап рассчитан заново. "
                                  "Нажмите «Рассчитать»."),
                   parts.CalculateTip, parts.Values});
    if (parts.ChartHeight == 0)
        LimitPicturesHeight(0);
}

void TGuaranteedStageWindow::ShowFigures(const TDesign& design, const std::vector<double>& earlier,
                                         const std::vector<double>& results, const TChecks& checks,
                                         const std::vector<QWidget*>& charts)
{
    // Lines of a winding stand only where they apply to the type the design chose for it.
    const TDesignWindingKinds windings = WindingKindsOf(design);
    const TKindsShown kinds{AnyKind, windings.Lv, windings.Hv};
    earlier_->Show(earlier, {}, kinds);
    results_->Show(results, checks, kinds);
    summary_->Show(design);
    for (QWidget* chart : charts_)
        delete chart;
    charts_ = charts;
    if (charts_.empty()) {
        auto* note = new QLabel(QStringLiteral("Графики появятся после расчета."));
        note->setTextFormat(Qt::PlainText);
        charts_.push_back(note);
    }
    for (QWidget* chart : charts_)
        chartPlace_->addWidget(chart, 1);
}
