#include "MainDimensionsWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ApplicationTitle.h"
#include "BetaSweepChart.h"
#include "CurrentDesign.h"
#include "DesignErrors.h"
#include "DesignFile.h"
#include "FileQuestions.h"
#include "Fonts.h"
#include "Guard.h"
#include "Icons.h"
#include "MainDimensionsResults.h"
#include "MainDimensionsValues.h"
#include "RatingPanel.h"
#include "ReferenceTables.h"
#include "SketchView.h"
#include "StageLook.h"
#include "TableValuesPanel.h"
#include "Windows.h"
#include "WriteReport.h"

namespace {

QString DesignFilter()
{
    return QStringLiteral("Проекты (*.json);;Все файлы (*)");
}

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

}  // namespace

TMainDimensionsWindow::TMainDimensionsWindow(TCurrentDesign& current, QWidget* firstStage)
    : current_(current), firstStage_(firstStage)
{
    setWindowTitle(QStringLiteral("Расчет основных размеров трансформатора"));
    setWindowIcon(WindowIcon());
    SetStageWindowLook(this);
    HideOnClose(this);

    AddFileMenu();
    pages_ = new QStackedWidget;
    pages_->addWidget(MakeWaitingPage());
    pages_->addWidget(MakeStagePage());
    setCentralWidget(pages_);

    // Queued: the results, the list of diameters among them, are shown anew once the list has
    // finished with the pick.
    connect(
        results_, &TMainDimensionsResults::DiameterChosen, this,
        [this](double diameter) { RunGuarded([this, diameter] { Calculate(diameter); }); },
        Qt::QueuedConnection);
    ConnectGuarded(&current_, &TCurrentDesign::Changed, this, &TMainDimensionsWindow::ShowDesign);
    ShowDesign();
    resize(QSize(1260, 980).boundedTo(screen()->availableSize()));
}

void TMainDimensionsWindow::AddFileMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    const auto command = [this, file](const QString& text, const QKeySequence& keys,
                                      void (TMainDimensionsWindow::*handler)()) {
        QAction* action = file->addAction(text);
        action->setShortcut(keys);
        ConnectGuarded(action, &QAction::triggered, this, handler);
    };
    command(QStringLiteral("Открыть проект…"), QKeySequence::Open, &TMainDimensionsWindow::OpenClick);
    command(QStringLiteral("Сохранить проект"), QKeySequence::Save, &TMainDimensionsWindow::SaveClick);
    command(QStringLiteral("Сохранить проект как…"), QKeySequence::SaveAs, &TMainDimensionsWindow::SaveAsClick);
    file->addSeparator();
    command(QStringLiteral("Отчет…"), {}, &TMainDimensionsWindow::ReportClick);
    file->addSeparator();
    QAction* closing = file->addAction(QStringLiteral("Закрыть"));
    closing->setShortcut(QKeySequence::Close);
    connect(closing, &QAction::triggered, this, &QWidget::close);
}

// While there is nothing to compute from: what to do first.
QWidget* TMainDimensionsWindow::MakeWaitingPage()
{
    auto* page = new QWidget;
    waiting_ = new QLabel;
    waiting_->setObjectName(QStringLiteral("Waiting"));
    waiting_->setTextFormat(Qt::PlainText);
    waiting_->setWordWrap(true);
    auto* openFirstStage = new QPushButton(QStringLiteral("Открыть расчет основных электрических величин"));
    openFirstStage->setObjectName(QStringLiteral("OpenFirstStage"));
    auto* waitingLayout = new QVBoxLayout(page);
    waitingLayout->addWidget(MakeHeading(QStringLiteral("ОСНОВНЫЕ РАЗМЕРЫ")));
    waitingLayout->addWidget(waiting_);
    waitingLayout->addWidget(openFirstStage, 0, Qt::AlignLeft);
    waitingLayout->addStretch();
    ConnectGuarded(openFirstStage, &QPushButton::clicked, this, &TMainDimensionsWindow::FirstStageClick);
    return page;
}

QWidget* TMainDimensionsWindow::MakeStagePage()
{
    auto* inputs = new QWidget;
    outOfDate_ = MakeWarning();
    outOfDate_->setObjectName(QStringLiteral("OutOfDate"));
    outOfDate_->setText(QStringLiteral("Результаты, эскиз и график устарели: первый этап рассчитан "
                                       "заново. Нажмите «Рассчитать»."));
    MarkDoubtful(outOfDate_, true);
    problem_ = MakeWarning();
    problem_->setObjectName(QStringLiteral("Problem"));
    rating_ = new TRatingPanel(BuiltInReferenceTables());
    values_ = new TTableValuesPanel;
    auto* calculate = new QPushButton(QStringLiteral("Рассчитать"));
    calculate->setObjectName(QStringLiteral("Calculate"));
    calculate->setFont(ButtonFont());
    calculate->setToolTip(QStringLiteral("Рассчитать основные размеры трансформатора"));
    results_ = new TMainDimensionsResults;
    sketch_ = new TSketchView;
    file_ = new QLabel;
    file_->setObjectName(QStringLiteral("DesignFile"));
    file_->setTextFormat(Qt::PlainText);

    // The inputs scroll on the left; the results beside them and the pictures under both stay
    // in sight.
    auto* inputsLayout = new QVBoxLayout(inputs);
    inputsLayout->addWidget(MakeHeading(QStringLiteral("ИСХОДНЫЕ ДАННЫЕ")));
    inputsLayout->addWidget(rating_);
    inputsLayout->addWidget(values_);
    inputsLayout->addStretch();

    auto* sketchLayout = new QVBoxLayout;
    sketchLayout->addWidget(sketch_);
    auto* sketchColumn = new QVBoxLayout;
    sketchColumn->addWidget(MakeHeading(QStringLiteral("ЭСКИЗ СТЕРЖНЯ")));
    sketchColumn->addWidget(MakePanel(sketchLayout), 1);
    chartPlace_ = new QVBoxLayout;
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(MakeHeading(QStringLiteral("ВЫБОР β")));
    chartColumn->addWidget(MakePanel(chartPlace_), 1);
    auto* pictures = new QHBoxLayout;
    pictures->addLayout(sketchColumn, 1);
    pictures->addLayout(chartColumn, 2);

    auto* resultsColumn = new QVBoxLayout;
    resultsColumn->addWidget(outOfDate_);
    resultsColumn->addWidget(problem_);
    resultsColumn->addWidget(calculate, 0, Qt::AlignLeft);
    resultsColumn->addWidget(results_);
    resultsColumn->addStretch();
    resultsColumn->addWidget(file_);

    auto* columns = new QHBoxLayout;
    columns->addWidget(Scrolled(inputs), 1);
    columns->addLayout(resultsColumn);
    auto* stage = new QWidget;
    auto* stageLayout = new QVBoxLayout(stage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    stageLayout->addLayout(columns, 3);
    stageLayout->addLayout(pictures, 2);

    ConnectGuarded(calculate, &QPushButton::clicked, this, &TMainDimensionsWindow::CalculateClick);
    return stage;
}

void TMainDimensionsWindow::ShowDesign()
{
    const TDesign& design = current_.Design();
    file_->setText(current_.File().empty()
                       ? QStringLiteral("Проект не сохранен в файл; программа хранит его сама до следующего запуска.")
                       : QStringLiteral("Файл проекта: ") + Shown(current_.File()));
    if (design.Kind == TDesignKind::AutoTransformer)
        ShowWaiting(QStringLiteral(
            "Последним рассчитан автотрансформатор. Расчет основных размеров и следующие этапы "
            "выполняются только для двухобмоточного трансформатора.\n\nЧтобы продолжить, "
            "рассчитайте трансформатор в окне «Расчет основных электрических величин» "
            "(кнопка «РАСЧЕТ ТРАНСФОРМАТОРА») или откройте проект трансформатора."));
    else if (!design.Electrical)
        ShowWaiting(QStringLiteral(
            "Сначала выполните первый этап: в окне «Расчет основных электрических величин» "
            "рассчитайте трансформатор (кнопка «РАСЧЕТ ТРАНСФОРМАТОРА»). Его данные и результаты "
            "перейдут сюда.\n\nМожно также открыть сохраненный проект (меню «Файл»)."));
    else
        ShowStage();
}

void TMainDimensionsWindow::ShowWaiting(const QString& text)
{
    waiting_->setText(text);
    pages_->setCurrentIndex(0);
}

void TMainDimensionsWindow::ShowStage()
{
    const TDesign& design = current_.Design();
    pages_->setCurrentIndex(1);
    rating_->Show(design);
    problem_->clear();
    try {
        values_->Show(MainDimensionsValues(design, BuiltInReferenceTables()));
    } catch (const EDesignError& error) {
        problem_->setText(QString::fromStdString(error.Message()));
    }
    const TStageState state = design.State(TStage::MainDimensions);
    const TMainDimensionsStage* stage =
        design.MainDimensions && state != TStageState::NotComputed ? &*design.MainDimensions : nullptr;
    outOfDate_->setVisible(state == TStageState::OutOfDate);
    results_->Show(stage);
    sketch_->Show(stage);

    // The chart module is loaded only once there is a sweep to show.
    delete chart_;
    if (stage) {
        chart_ = MakeBetaSweepChartView(stage->Sweep, stage->Result.NormalisedBeta, nullptr);
        chart_->setMinimumSize(320, 340);
    } else {
        auto* note = new QLabel(QStringLiteral("График и эскиз появятся после расчета."));
        note->setTextFormat(Qt::PlainText);
        chart_ = note;
    }
    chartPlace_->addWidget(chart_);
}

void TMainDimensionsWindow::CalculateClick()
{
    Calculate(std::nullopt);
}

// Every field is read before anything changes; an error leaves the design and the window as
// they were.
void TMainDimensionsWindow::Calculate(std::optional<double> chosenDiameter)
{
    TDesign design = current_.Design();
    design.Rating = rating_->Read(design.Rating);
    design.Overrides = values_->Read(design.Overrides);
    if (chosenDiameter)
        design.Overrides["dn"] = *chosenDiameter;
    ComputeMainDimensions(design, BuiltInReferenceTables());
    current_.Design() = std::move(design);
    current_.Keep();
}

void TMainDimensionsWindow::FirstStageClick()
{
    if (firstStage_)
        MakeVisible(firstStage_);
}

void TMainDimensionsWindow::OpenClick()
{
    const QString name = AskFileToOpen(this, QStringLiteral("Открыть проект"), DesignFilter());
    if (name.isEmpty())
        return;
    const std::filesystem::path file = QFileInfo(name).filesystemFilePath();
    TDesign design = LoadDesign(file);
    if (!KeptBeforeReplacing())
        return;
    current_.Design() = std::move(design);
    current_.Keep();
    current_.SetFile(file);
}

// A design that is in no file yet is saved first, if the user wants it.
bool TMainDimensionsWindow::KeptBeforeReplacing()
{
    if (current_.Saved() || !current_.Design().Electrical)
        return true;
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    QStringLiteral("Текущий проект не сохранен в файл. Сохранить его, прежде чем "
                                   "открыть другой?"));
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == cancel)
        return false;
    return box.clickedButton() != save || Save();
}

void TMainDimensionsWindow::SaveClick()
{
    Save();
}

void TMainDimensionsWindow::SaveAsClick()
{
    SaveAs();
}

bool TMainDimensionsWindow::Save()
{
    if (current_.File().empty())
        return SaveAs();
    SaveDesign(current_.File(), current_.Design());
    current_.SetFile(current_.File());
    return true;
}

// False when the user thought better of it.
bool TMainDimensionsWindow::SaveAs()
{
    const QString suggested = current_.File().empty()
                                  ? QDir::home().filePath(QStringLiteral("проект.json"))
                                  : QFileInfo(current_.File()).filePath();
    const QString name = AskFileToSave(this, QStringLiteral("Сохранить проект"), suggested, DesignFilter());
    if (name.isEmpty())
        return false;
    const std::filesystem::path file = QFileInfo(name).filesystemFilePath();
    SaveDesign(file, current_.Design());
    current_.SetFile(file);
    return true;
}

// The report's format follows the name's extension.
void TMainDimensionsWindow::ReportClick()
{
    const QFileInfo design(current_.File());
    const QString suggested = current_.File().empty()
                                  ? QDir::home().filePath(QStringLiteral("отчет.pdf"))
                                  : design.dir().filePath(design.completeBaseName() + QStringLiteral(".pdf"));
    const QString name = AskFileToSave(this, QStringLiteral("Отчет о проекте"), suggested,
                                       QStringLiteral("Отчет PDF (*.pdf);;Отчет HTML (*.html *.htm)"));
    if (!name.isEmpty())
        WriteReport(QFileInfo(name).filesystemFilePath(), current_.Design());
}

namespace {

TMainDimensionsWindow* Window = nullptr;

}  // namespace

void ShowMainDimensionsWindow(QWidget* mainWindow, QWidget* firstStage)
{
    if (!Window) {
        Window = new TMainDimensionsWindow(CurrentDesign(), firstStage);
        QObject::connect(mainWindow, &QObject::destroyed, [] {
            delete Window;
            Window = nullptr;
        });
    }
    MakeVisible(Window);
}
