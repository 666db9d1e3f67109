#include "WindingWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "FigureTable.h"
#include "Guard.h"
#include "PictureView.h"
#include "SketchView.h"
#include "StageLook.h"
#include "WindingSectionSketch.h"
#include "WindingsSketch.h"

TWindingWindow::TWindingWindow(TCurrentDesign& current, TStage stage, const TStageNeighbours& neighbours,
                               const TWindingParts& parts)
    : TStageWindow(current, stage, neighbours), winding_(stage)
{
    earlier_ = new TResultLines(QStringLiteral("из предыдущих этапов"), parts.Earlier);
    results_ = new TResultLines(QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ"), parts.Results);
    sketch_ = MakeSketchView();
    candidates_ = new TFigureTable(parts.CandidateColumns, true);
    candidates_->setObjectName(QStringLiteral("Candidates"));
    candidates_->setToolTip(QStringLiteral("Щелкните провод, чтобы рассчитать обмотку с ним"));

    auto* candidatesColumn = new QVBoxLayout;
    candidatesColumn->addWidget(MakeHeading(parts.CandidatesHeading));
    candidatesColumn->addWidget(candidates_, 1);
    pictures_ = new QHBoxLayout;
    pictures_->addLayout(SketchColumn(sketch_), 1);
    section_ = new TPictureView(QSize(260, 240));
    section_->setObjectName(QStringLiteral("WindingSection"));
    auto* sectionColumn = new QVBoxLayout;
    sectionColumn->addWidget(MakeHeading(QStringLiteral("СЕЧЕНИЕ ОБМОТКИ")));
    sectionColumn->addWidget(section_, 1);
    pictures_->addLayout(sectionColumn, 1);
    pictures_->addLayout(candidatesColumn, 1);

    MakeStagePage({earlier_, results_, pictures_,
                   QStringLiteral("Результаты и эскиз устарели: предыдущий этап рассчитан заново. "
                                  "Нажмите «Рассчитать»."),
                   parts.CalculateTip, parts.Values, parts.Compute});

    // Queued: the table is filled anew once it has finished with the pick.
    connect(
        candidates_, &TFigureTable::Picked, this,
        [this](int row) {
            RunGuarded([this, row] {
                if (row >= 0 && row < int(listed_.size()))
                    Calculate(listed_[row].Values);
            });
        },
        Qt::QueuedConnection);
}

void TWindingWindow::AddBeside(QLayout* column)
{
    pictures_->addLayout(column);
}

void TWindingWindow::ShowWinding(const TDesign& design, const std::vector<double>& earlier,
                                 const std::vector<double>& results, const TChecks& checks,
                                 const std::vector<TListedConductor>& candidates, const TListedConductor& used)
{
    earlier_->Show(earlier);
    sketch_->Show(design.MainDimensions ? PictureOf(DrawWindingsSketch, design) : TDrawPicture());
    section_->Show([design, winding = winding_](QPainter& painter, const QRectF& area) {
        return DrawWindingSection(painter, area, design, winding);
    });
    results_->Show(results, checks);
    listed_ = candidates;
    int marked = -1;
    for (std::size_t i = 0; i < listed_.size(); ++i)
        if (listed_[i].Values == used.Values)
            marked = int(i);
    if (marked < 0 && !used.Values.empty()) {
        listed_.insert(listed_.begin(), used);
        marked = 0;
    }
    QList<QStringList> rows;
    for (const TListedConductor& conductor : listed_)
        rows << conductor.Row;
    candidates_->Show(rows, marked);
}
