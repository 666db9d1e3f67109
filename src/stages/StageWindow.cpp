#include "StageWindow.h"

#include <algorithm>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "fields/DesignWindingKinds.h"
#include "CurrentDesign.h"
#include "DesignFileCommands.h"
#include "DesignErrors.h"
#include "DesignOverviewWindow.h"
#include "DesignWindowPlace.h"
#include "Fonts.h"
#include "Guard.h"
#include "TabOrder.h"
#include "Icons.h"
#include "OutOfDateStages.h"
#include "ReferenceTables.h"
#include "StageLook.h"
#include "TableValuesPanel.h"
#include "WheelGuard.h"
#include "Windows.h"

namespace {

QString Shown(const std::filesystem::path& file)
{
    return QDir::toNativeSeparators(QFileInfo(file).filePath());
}

QScrollArea* Scrolled(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// "расчет основных размеров трансформатора", as it stands inside a sentence.
QString InSentence(const QString& caption)
{
    return caption.left(1).toLower() + caption.mid(1);
}

TStage Next(TStage stage, int step)
{
    return TStage(int(stage) + step);
}

QKeySequence OverviewKeys()
{
    return QKeySequence(Qt::CTRL | Qt::Key_E);
}

}  // namespace

TStageWindow::TStageWindow(TCurrentDesign& current, TStage stage, const TStageNeighbours& neighbours)
    : current_(current), stage_(stage), neighbours_(neighbours)
{
    setWindowTitle(StageCaption(stage));
    setWindowIcon(WindowIcon());
    SetStageWindowLook(this);
    HideOnClose(this);

    AddFileMenu();
    pages_ = new QStackedWidget;
    pages_->addWidget(MakeWaitingPage());
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_, 1);
    layout->addWidget(MakeNavigation());
    setCentralWidget(central);
    PlaceDesignWindow(this, QSize(1260, 980), (int(stage) - int(TStage::MainDimensions)) % 3);
    GuardWheel(this);
    AddKeys();
}

// Escape closes, as a dialog does; Enter computes the stage, except on a button, which it presses.
void TStageWindow::AddKeys()
{
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter})
        ConnectGuarded(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &TStageWindow::EnterPressed);
}

void TStageWindow::EnterPressed()
{
    if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()))
        return button->click();
    if (pages_->currentIndex() == 1 && calculate_)
        calculate_->click();
}

void TStageWindow::AddFileMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    const TDesignFileCommands& commands = DesignFileCommands(current_);
    commands.AddFileCommands(file);
    file->addSeparator();
    QAction* overview = file->addAction(QStringLiteral("Все этапы проекта"));
    overview->setShortcut(OverviewKeys());
    ConnectGuarded(overview, &QAction::triggered, this, &TStageWindow::OverviewClick);
    commands.AddReportCommand(file);
    file->addSeparator();
    QAction* closing = file->addAction(QStringLiteral("Закрыть"));
    closing->setShortcut(QKeySequence::Close);
    connect(closing, &QAction::triggered, this, &QWidget::close);
}

// While there is nothing to compute from: what to do first.
QWidget* TStageWindow::MakeWaitingPage()
{
    auto* page = new QWidget;
    waiting_ = new QLabel;
    waiting_->setObjectName(QStringLiteral("Waiting"));
    waiting_->setTextFormat(Qt::PlainText);
    waiting_->setWordWrap(true);
    openEarlier_ = new QPushButton;
    openEarlier_->setObjectName(QStringLiteral("OpenEarlierStage"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(MakeHeading(StageShortName(stage_).toUpper()));
    layout->addWidget(waiting_);
    layout->addWidget(openEarlier_, 0, Qt::AlignLeft);
    layout->addStretch();
    ConnectGuarded(openEarlier_, &QPushButton::clicked, this, &TStageWindow::EarlierStageClick);
    return page;
}

// The stages before and after this one, as far as they have windows.
QWidget* TStageWindow::MakeNavigation()
{
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    const auto add = [this, layout](TStage to, const QString& text, const QString& name) {
        auto* button = new QPushButton(text);
        button->setObjectName(name);
        button->setToolTip(StageCaption(to));
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, to] {
            RunGuarded([this, to] { ShowStageWindow(to, neighbours_); });
        });
    };
    const TStage previous = Next(stage_, -1);
    add(previous, QStringLiteral("← ") + StageShortName(previous), QStringLiteral("PreviousStage"));
    layout->addStretch();
    auto* overview = new QPushButton(QStringLiteral("Все этапы"));
    overview->setObjectName(QStringLiteral("Overview"));
    overview->setToolTip(DesignOverviewCaption() + QStringLiteral(" (") +
                         OverviewKeys().toString(QKeySequence::NativeText) + u')');
    layout->addWidget(overview);
    ConnectGuarded(overview, &QPushButton::clicked, this, &TStageWindow::OverviewClick);
    layout->addStretch();
    recompute_ = new QPushButton(QStringLiteral("Пересчитать устаревшие этапы"));
    recompute_->setObjectName(QStringLiteral("RecomputeOutOfDate"));
    recompute_->setToolTip(QStringLiteral("Рассчитать заново первый устаревший этап и все следующие за ним"));
    recompute_->setEnabled(false);
    layout->addWidget(recompute_);
    ConnectGuarded(recompute_, &QPushButton::clicked, this, &TStageWindow::RecomputeClick);
    layout->addStretch();
    const TStage next = Next(stage_, 1);
    if (HasStageWindow(next))
        add(next, StageShortName(next) + QStringLiteral(" →"), QStringLiteral("NextStage"));
    return bar;
}

void TStageWindow::MakeStagePage(const TStageParts& parts)
{
    parts_ = parts;
    auto* inputs = new QWidget;
    outOfDate_ = MakeWarning();
    outOfDate_->setObjectName(QStringLiteral("OutOfDate"));
    outOfDate_->setText(parts.OutOfDate);
    MarkDoubtful(outOfDate_, true);
    problem_ = MakeWarning();
    problem_->setObjectName(QStringLiteral("Problem"));
    values_ = new TTableValuesPanel;
    edited_ = MakeWarning();
    edited_->setObjectName(QStringLiteral("Edited"));
    edited_->setText(QStringLiteral("Исходные данные изменены: результаты получены без этих изменений, "
                                    "пока этап не рассчитан заново (кнопка «Рассчитать» или Enter)."));
    edited_->hide();
    auto* calculate = calculate_ = new QPushButton(QStringLiteral("Рассчитать"));
    calculate->setObjectName(QStringLiteral("Calculate"));
    calculate->setFont(ButtonFont());
    calculate->setToolTip(parts.CalculateTip + QStringLiteral(" (Enter)"));
    file_ = new QLabel;
    file_->setObjectName(QStringLiteral("DesignFile"));
    file_->setTextFormat(Qt::PlainText);
    file_->setWordWrap(true);

    // The inputs scroll on the left; the results beside them and the pictures under both stay
    // in sight.
    auto* inputsLayout = new QVBoxLayout(inputs);
    inputsLayout->addWidget(MakeHeading(QStringLiteral("ИСХОДНЫЕ ДАННЫЕ")));
    inputsLayout->addWidget(parts.Earlier);
    inputsLayout->addWidget(values_);
    inputsLayout->addStretch();

    auto* results = new QWidget;
    auto* resultsColumn = new QVBoxLayout(results);
    resultsColumn->setContentsMargins(0, 0, 0, 0);
    resultsColumn->addWidget(problem_);
    resultsColumn->addWidget(calculate, 0, Qt::AlignLeft);
    resultsColumn->addWidget(parts.Results);
    resultsColumn->addStretch();
    resultsColumn->addWidget(file_);

    // The results scroll too, where their checks make them taller than the window; their
    // width stays what they need.
    QScrollArea* resultsScroll = Scrolled(results);
    resultsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultsScroll->setMinimumWidth(results->sizeHint().width() +
                                   2 * resultsScroll->verticalScrollBar()->sizeHint().width());
    auto* columns = new QHBoxLayout;
    columns->addWidget(Scrolled(inputs), 1);
    columns->addWidget(resultsScroll);
    auto* stage = new QWidget;
    auto* stageLayout = new QVBoxLayout(stage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    // Above the panels, in sight however far they are scrolled.
    stageLayout->addWidget(outOfDate_);
    stageLayout->addWidget(edited_);
    // The designer may give the panels or the pictures more of the height (SharePictures).
    auto* split = split_ = new QSplitter(Qt::Vertical);
    split->setChildrenCollapsible(false);
    auto* panels = new QWidget;
    columns->setContentsMargins(0, 0, 0, 0);
    panels->setLayout(columns);
    auto* pictures = new QWidget;
    parts.Pictures->setContentsMargins(0, 0, 0, 0);
    pictures->setLayout(parts.Pictures);
    split->addWidget(panels);
    split->addWidget(pictures);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    stageLayout->addWidget(split, 1);
    pages_->addWidget(stage);
    connect(split, &QSplitter::splitterMoved, this, [this] { splitMoved_ = true; });
    split->installEventFilter(this);

    ConnectGuarded(calculate, &QPushButton::clicked, this, &TStageWindow::CalculateClick);
    ConnectGuarded(&current_, &TCurrentDesign::Changed, this, &TStageWindow::ShowDesign);
}

void TStageWindow::ShowDesign()
{
    const TDesign& design = current_.Design();
    recompute_->setEnabled(FirstOutOfDateStage(design).has_value());
    file_->setText(current_.File().empty()
                       ? QStringLiteral("Проект не сохранен в файл; программа хранит его сама до следующего запуска.")
                       : QStringLiteral("Файл проекта: ") + Shown(current_.File()));
    const TStage earlier = Next(stage_, -1);
    const QString earlierCaption = QStringLiteral("«") + StageCaption(earlier) + QStringLiteral("»");
    const QString orOpen = QStringLiteral("\n\nМожно также открыть сохраненный проект (меню «Файл»).");
    if (design.Kind == TDesignKind::AutoTransformer)
        ShowWaiting(QStringLiteral(
                        "Последним рассчитан автотрансформатор. Расчет основных размеров и следующие этапы "
                        "выполняются только для двухобмоточного трансформатора.\n\nЧтобы продолжить, "
                        "рассчитайте трансформатор в окне «Расчет основных электрических величин» "
                        "(кнопка «РАСЧЕТ ТРАНСФОРМАТОРА») или откройте проект трансформатора."),
                    TStage::ElectricalQuantities);
    else if (!design.Electrical)
        ShowWaiting(stage_ == TStage::MainDimensions
                        ? QStringLiteral("Сначала выполните первый этап: в окне «Расчет основных электрических "
                                         "величин» рассчитайте трансформатор (кнопка «РАСЧЕТ ТРАНСФОРМАТОРА»). "
                                         "Его данные и результаты перейдут сюда.") + orOpen
                        : QStringLiteral("Сначала выполните этапы до этого, начиная с первого: в окне «Расчет "
                                         "основных электрических величин» рассчитайте трансформатор.") + orOpen,
                    TStage::ElectricalQuantities);
    else if (stage_ > TStage::MainDimensions && design.State(earlier) == TStageState::NotComputed)
        ShowWaiting(QStringLiteral("Сначала выполните предыдущий этап в окне ") + earlierCaption +
                        QStringLiteral(": его результаты перейдут сюда.") + orOpen,
                    earlier);
    else if (stage_ > TStage::MainDimensions && design.State(earlier) == TStageState::OutOfDate)
        ShowWaiting(QStringLiteral("Предыдущий этап устарел: этап перед ним рассчитан заново. Сначала "
                                   "рассчитайте заново предыдущий этап в окне ") +
                        earlierCaption + QStringLiteral(", затем этот."),
                    earlier);
    else
        ShowStage();
}

void TStageWindow::ShowWaiting(const QString& text, TStage first)
{
    first_ = first;
    waiting_->setText(text);
    openEarlier_->setText(QStringLiteral("Открыть ") + InSentence(StageCaption(first)));
    pages_->setCurrentIndex(0);
}

void TStageWindow::ShowStage()
{
    const TDesign& design = current_.Design();
    pages_->setCurrentIndex(1);
    problem_->clear();
    try {
        const TDesignWindingKinds kinds = WindingKindsOf(design);
        values_->Show(parts_.Values(design, BuiltInReferenceTables()),
                      stage_ == TStage::LvWinding   ? kinds.Lv
                      : stage_ == TStage::HvWinding ? kinds.Hv
                                                    : AnyKind);
    } catch (const EDesignError& error) {
        problem_->setText(QString::fromStdString(error.Message()));
    }
    const TStageState state = design.State(stage_);
    outOfDate_->setVisible(state == TStageState::OutOfDate);
    ShowResults(design, state != TStageState::NotComputed);
    SharePictures(state != TStageState::NotComputed);
    edited_->hide();
    WatchEdits();
    FollowPageInTabOrder();
}

void TStageWindow::LimitPicturesHeight(int most)
{
    picturesMost_ = most;
}

// Before the stage is computed its pictures are empty, or only an earlier stage's sketch: the
// inputs and results take the height, the pictures what they need at the least. Once it is
// computed the pictures take two fifths, or less where they need less. Set as the stage comes to
// be computed or not, never again once the designer has moved the split.
void TStageWindow::SharePictures(bool computed)
{
    if (splitMoved_ || sharedComputed_ == computed)
        return;
    sharedComputed_ = computed;
    sharePending_ = true;
    // Queued: the pictures just shown or hidden are laid out first, which sets their least height.
    if (split_->isVisible())
        QMetaObject::invokeMethod(this, &TStageWindow::ApplyShare, Qt::QueuedConnection);
}

// Once the split has its height: it is laid out as the window is shown or resized.
void TStageWindow::ApplyShare()
{
    if (!sharePending_)
        return;
    sharePending_ = false;
    int total = 0;
    for (int size : split_->sizes())
        total += size;
    const int least = split_->widget(1)->minimumSizeHint().height();
    const int pictures = *sharedComputed_ ? std::max(least, std::min(total * 2 / 5, picturesMost_)) : least;
    split_->setSizes({std::max(total - pictures, 0), pictures});
}

bool TStageWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == split_ && sharePending_ && (event->type() == QEvent::Show || event->type() == QEvent::Resize) &&
        split_->isVisible())
        ApplyShare();
    return QMainWindow::eventFilter(watched, event);
}

// Tab goes down the page: what earlier stages give, the choices and table values, the button
// that computes, then the results' own controls. The panels remake their fields as the design
// changes, so the order is set again each time.
void TStageWindow::FollowPageInTabOrder()
{
    QList<QWidget*> chain;
    const auto add = [this, &chain](QWidget* part) {
        for (QWidget* control : part->findChildren<QWidget*>())
            if ((control->focusPolicy() & Qt::TabFocus) && control->window() == this &&
                !qobject_cast<QComboBox*>(control->parentWidget()) && !qobject_cast<QAbstractScrollArea*>(control))
                chain << control;
    };
    add(parts_.Earlier);
    add(values_);
    chain << calculate_;
    add(parts_.Results);
    SetTabOrder(chain);
}

// A field typed in or a choice changed leaves the results shown not matching the inputs until
// the stage is computed; a list that computes the stage at once needs no such word.
void TStageWindow::WatchEdits()
{
    QWidget* page = pages_->widget(1);
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textEdited, this, &TStageWindow::MarkEdited, Qt::UniqueConnection);
    for (QComboBox* choice : page->findChildren<QComboBox*>())
        if (!choice->property(ComputesAtOnce).toBool())
            connect(choice, &QComboBox::activated, this, &TStageWindow::MarkEdited, Qt::UniqueConnection);
}

void TStageWindow::MarkEdited()
{
    if (current_.Design().State(stage_) != TStageState::NotComputed)
        edited_->show();
}

void TStageWindow::RecomputeClick()
{
    RecomputeOutOfDateStages(current_);
}

void TStageWindow::CalculateClick()
{
    Calculate();
}

void TStageWindow::Calculate(const std::map<std::string, double>& picked)
{
    TDesign design = current_.Design();
    Read(design);
    for (const auto& [key, value] : picked)
        design.Overrides.Set(stage_, key, value);
    ComputeStage(design, stage_, BuiltInReferenceTables());
    current_.Design() = std::move(design);
    current_.Keep();
}

void TStageWindow::Read(TDesign& design) const
{
    design.Overrides.Replace(stage_, values_->Read(design.Overrides.Of(stage_)));
}

void TStageWindow::OverviewClick()
{
    ShowDesignOverview(neighbours_);
}

void TStageWindow::EarlierStageClick()
{
    ShowStageWindow(first_, neighbours_);
}
