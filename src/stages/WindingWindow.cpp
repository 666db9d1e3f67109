#include "WindingWindow.h"

#include <algorithm>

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
    candidatesHeading_ = MakeHeading(parts.CandidatesHeading);
    candidatesColumn->addWidget(candidatesHeading_);
    candidatesColumn->addWidget(candidates_, 1);
    // The sketch writes every dimension beside the limb: it takes the larger share.
    pictures_ = new QHBoxLayout;
    pictures_->addLayout(SketchColumn(sketch_), 2);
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
                   parts.CalculateTip, parts.Values});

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
                                 const std::vector<TListedConductor>& candidates, const TListedConductor& used, TKinds kind)
{
    earlier_->Show(earlier);
    sketch_->Show(design.MainDimensions ? PictureOf(DrawWindingsSketch, design) : TDrawPicture());
    section_->Show([design, winding = winding_](QPainter& painter, const QRectF& area) {
        return DrawWindingSection(painter, area, design, winding);
    });
    results_->Show(results, checks, {kind});
    // A winding of another kind of conductor than the list's (a disc winding of strip beside the
    // round wires) has none of them to pick from, and in use one of no size: the list stands aside.
    const bool noneUsed = std::any_of(used.Values.begin(), used.Values.end(),
                                      [](const auto& value) { return value.second == 0; });
    const bool applies = !candidates.empty() || !noneUsed || results.empty();
    candidatesHeading_->setVisible(applies);
    candidates_->setVisible(applies);
    listed_ = applies ? candidates : std::vector<TListedConductor>{};
    int marked = -1;
    for (std::size_t i = 0; i < listed_.size(); ++i)
        if (listed_[i].Values == used.Values)
            marked = int(i);
    if (marked < 0 && applies && !used.Values.empty()) {
        listed_.insert(listed_.begin(), used);
        marked = 0;
    }
    QList<QStringList> rows;
    for (const TListedConductor& conductor : listed_)
        rows << conductor.Row;
    candidates_->Show(rows, marked);
}
