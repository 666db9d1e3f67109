#include "DesignFileCommands.h"

#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "ApplicationTitle.h"
#include "CurrentDesign.h"
#include "DesignErrors.h"
#include "DesignFileIo.h"
#include "FileQuestions.h"
#include "Guard.h"
#include "Notice.h"
#include "OutOfDateStages.h"
#include "ReferenceTables.h"
#include "StaleStages.h"
#include "WriteReport.h"

namespace {

QString DesignFilter()
{
    return QStringLiteral("Проекты (*.json);;Все файлы (*)");
}

// The busy cursor while a long action runs, put back however it ends.
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

enum class TAnswer { Go, Skip, Cancel };

// A question with its three answers: the one to go on with (the default), the one that goes on
// without it, and Cancel (Escape).
TAnswer Ask(const QString& question, const QString& go, const QString& skip)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question);
    QPushButton* goButton = box.addButton(go, QMessageBox::AcceptRole);
    QPushButton* skipButton = box.addButton(skip, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(goButton);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == goButton ? TAnswer::Go
           : box.clickedButton() == skipButton ? TAnswer::Skip
                                               : TAnswer::Cancel;
}

// The window whose menu or keys gave the command.
QWidget* Owner()
{
    return QApplication::activeWindow();
}

}  // namespace

TDesignFileCommands::TDesignFileCommands(TCurrentDesign& current)
    : QObject(&current), current_(current)
{
    open_ = Command(QStringLiteral("Открыть проект…"), QKeySequence::Open, &TDesignFileCommands::Open);
    save_ = Command(QStringLiteral("Сохранить проект"), QKeySequence::Save, &TDesignFileCommands::SaveClick);
    saveAs_ = Command(QStringLiteral("Сохранить проект как…"), QKeySequence::SaveAs, &TDesignFileCommands::SaveAsClick);
    report_ = Command(QStringLiteral("Отчет…"), {}, &TDesignFileCommands::Report);
}

QAction* TDesignFileCommands::Command(const QString& text, const QKeySequence& keys,
                                      void (TDesignFileCommands::*handler)())
{
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    ConnectGuarded(action, &QAction::triggered, this, handler);
    return action;
}

void TDesignFileCommands::AddFileCommands(QMenu* menu) const
{
    menu->addActions({open_, save_, saveAs_});
}

void TDesignFileCommands::AddReportCommand(QMenu* menu) const
{
    menu->addAction(report_);
}

void TDesignFileCommands::Open()
{
    const QString name = AskFileToOpen(Owner(), QStringLiteral("Открыть проект"), DesignFilter());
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
bool TDesignFileCommands::KeptBeforeReplacing()
{
    if (current_.Saved() || !current_.Design().Electrical)
        return true;
    const TAnswer answer = Ask(QStringLiteral("Текущий проект не сохранен в файл. Сохранить его, прежде чем "
                                              "открыть другой?"),
                               QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"));
    return answer == TAnswer::Skip || (answer == TAnswer::Go && Save());
}

void TDesignFileCommands::SaveClick()
{
    Save();
}

void TDesignFileCommands::SaveAsClick()
{
    SaveAs();
}

bool TDesignFileCommands::Save()
{
    if (current_.File().empty())
        return SaveAs();
    SaveDesign(current_.File(), current_.Design());
    current_.SetFile(current_.File());
    return true;
}

// False when the user thought better of it.
bool TDesignFileCommands::SaveAs()
{
    const QString suggested = current_.File().empty()
                                  ? QDir::home().filePath(QStringLiteral("проект.json"))
                                  : QFileInfo(current_.File()).filePath();
    const QString name = AskFileToSave(Owner(), QStringLiteral("Сохранить проект"), suggested, DesignFilter());
    if (name.isEmpty())
        return false;
    const std::filesystem::path file = QFileInfo(name).filesystemFilePath();
    SaveDesign(file, current_.Design());
    current_.SetFile(file);
    return true;
}

// The report's format follows the name's extension.
void TDesignFileCommands::Report()
{
    const QFileInfo design(current_.File());
    const QString suggested = current_.File().empty()
                                  ? QDir::home().filePath(QStringLiteral("отчет.pdf"))
                                  : design.dir().filePath(design.completeBaseName() + QStringLiteral(".pdf"));
    const QString name = AskFileToSave(Owner(), QStringLiteral("Отчет о проекте"), suggested,
                                       QStringLiteral("Отчет PDF (*.pdf);;Отчет HTML (*.html *.htm)"));
    if (name.isEmpty() || !ReadyForReport())
        return;
    {
        const TBusyCursor busy;
        WriteReport(QFileInfo(name).filesystemFilePath(), current_.Design());
    }
    ShowNotice(QStringLiteral("Отчет записан в файл «%1».").arg(QDir::toNativeSeparators(name)));
}

// Out-of-date stages are computed first, or the report is written as a draft, as the user says.
bool TDesignFileCommands::ReadyForReport()
{
    const std::vector<TStage> stale = StaleStages(current_.Design());
    if (stale.empty())
        return true;
    const TAnswer answer =
        Ask((stale.size() == 1 ? QStringLiteral("Результаты этапа %1 устарели. Рассчитать его заново")
                               : QStringLiteral("Результаты этапов %1 устарели. Рассчитать их заново"))
                    .arg(StageNumbers(stale)) +
                QStringLiteral(" перед отчетом или записать отчет как черновик, с пометкой на каждой странице?"),
            QStringLiteral("Рассчитать"), QStringLiteral("Записать черновик"));
    if (answer == TAnswer::Cancel)
        return false;
    if (answer == TAnswer::Go) {
        const TComputedStages computed = ComputeAvailableStages(current_.Design(), BuiltInReferenceTables());
        current_.Keep();
        // The stages before the one that cannot be computed are kept; the report waits for it.
        if (computed.Failed)
            throw EDesignError("Этап " + std::to_string(int(*computed.Failed)) + " не рассчитан: " + computed.Reason);
    }
    return true;
}

TDesignFileCommands& DesignFileCommands(TCurrentDesign& current)
{
    if (auto* commands = current.findChild<TDesignFileCommands*>(QString(), Qt::FindDirectChildrenOnly))
        return *commands;
    return *new TDesignFileCommands(current);
}
