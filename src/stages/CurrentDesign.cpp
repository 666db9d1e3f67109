#include "CurrentDesign.h"

#include <system_error>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "ApplicationTitle.h"
#include "AutosaveFile.h"
#include "DesignErrors.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "Notice.h"

namespace {

QString Shown(const std::filesystem::path& file)
{
    return QDir::toNativeSeparators(QFileInfo(file).filePath());
}

// Beside the damaged file, under the time it was found: current-design.damaged-20261220-071503.json.
std::filesystem::path AsideName(const std::filesystem::path& file)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    std::filesystem::path aside = file;
    aside.replace_filename(file.stem().string() + ".damaged-" + stamp.toStdString() +
                           file.extension().string());
    return aside;
}

// Beside the autosave another program holds: current-design.copy-1.json, the first name that
// is neither in use nor left by an earlier copy.
std::shared_ptr<TAutosaveFile> OpenCopyOf(const std::filesystem::path& file, std::filesystem::path& copy)
{
    constexpr int MostCopies = 1000;
    for (int n = 1; n <= MostCopies; ++n) {
        copy = file;
        copy.replace_filename(file.stem().string() + ".copy-" + std::to_string(n) + file.extension().string());
        std::error_code ignored;
        if (std::filesystem::exists(copy, ignored))
            continue;
        if (std::shared_ptr<TAutosaveFile> opened = TAutosaveFile::Open(copy))
            return opened;
    }
    copy.clear();
    return nullptr;
}

// Whether the user goes on with a copy of the design the other program has open.
bool AskToWorkOnACopy(const std::filesystem::path& copy)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    QStringLiteral("Текущий проект уже открыт в другой запущенной программе, и "
                                   "автоматически его сохраняет она.\n") +
                        (copy.empty() ? QStringLiteral("Здесь проект автоматически не сохраняется.")
                                      : QStringLiteral("Здесь проект будет сохраняться в отдельный файл ") +
                                            Shown(copy) + u'.') +
                        QStringLiteral("\nРаботать с копией проекта или начать новый?"));
    QPushButton* copyButton = box.addButton(QStringLiteral("Работать с копией"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Начать новый проект"), QMessageBox::RejectRole);
    box.setDefaultButton(copyButton);
    box.setEscapeButton(copyButton);
    box.exec();
    return box.clickedButton() == copyButton;
}

}  // namespace

TCurrentDesign::TCurrentDesign(std::filesystem::path autosave, QObject* parent)
    : QObject(parent), autosave_(std::move(autosave))
{
}

TCurrentDesign::~TCurrentDesign()
{
    WaitForAutosave();
}

TDesign& TCurrentDesign::Design()
{
    if (!loaded_)
        Load();
    return design_;
}

void TCurrentDesign::Load()
{
    loaded_ = true;
    if (autosave_.empty())
        return;
    autosaveFile_ = TAutosaveFile::Open(autosave_);
    if (!autosaveFile_) {
        TakeCopy();
        return;
    }
    autosaveFile_->Flush();
    std::error_code ignored;
    if (!std::filesystem::exists(autosave_, ignored))
        return;
    try {
        design_ = LoadDesign(autosave_);
    } catch (const EDesignFileError& error) {
        const std::filesystem::path aside = AsideName(autosave_);
        std::error_code failed;
        std::filesystem::rename(autosave_, aside, failed);
        QString text = QStringLiteral("Проект прошлого сеанса не удалось прочитать.\n") +
                       QString::fromStdString(error.Message()) + u'\n';
        if (failed) {
            // Written over, the file would be lost for good: this run keeps no autosave.
            autosave_.clear();
            autosaveFile_.reset();
            text += QStringLiteral("Файл оставлен на месте, проект этого сеанса автоматически "
                                   "не сохраняется.");
        } else {
            text += QStringLiteral("Файл отложен под именем ") + Shown(aside) + u'.';
        }
        ShowNotice(text + QStringLiteral("\nНачат новый проект."));
    }
}

// Another running program keeps this design: its autosave is left to it alone, so that neither
// program's changes overwrite the other's.
void TCurrentDesign::TakeCopy()
{
    const std::filesystem::path shared = std::exchange(autosave_, {});
    std::filesystem::path copy;
    autosaveFile_ = OpenCopyOf(shared, copy);
    autosave_ = copy;
    if (AskToWorkOnACopy(copy)) {
        try {
            design_ = LoadDesign(shared);
        } catch (const EDesignFileError&) {
            // The other program keeps the file whole; one it cannot read gives a new design.
        }
    }
    PutAutosave();
}

void TCurrentDesign::Keep()
{
    saved_ = false;
    Design();
    PutAutosave();
    emit Changed();
}

void TCurrentDesign::PutAutosave()
{
    if (autosaveFile_)
        autosaveFile_->Put(design_, [this](const std::string& message) {
            QMetaObject::invokeMethod(
                this, [this, message] { TellUnsaved(QString::fromStdString(message)); }, Qt::QueuedConnection);
        });
}

void TCurrentDesign::WaitForAutosave()
{
    if (autosaveFile_)
        autosaveFile_->Flush();
}

void TCurrentDesign::TellUnsaved(const QString& message)
{
    // The design stays open and the user can still save it into a file of their own.
    if (!std::exchange(toldUnsaved_, true))
        ShowNotice(QStringLiteral("Текущий проект не удалось сохранить автоматически.\n") + message +
                   QStringLiteral("\nСохраните его в файл в окне «Расчет основных размеров "
                                  "трансформатора»: «Файл» → «Сохранить проект как…»."));
}

void TCurrentDesign::SetFile(std::filesystem::path file)
{
    file_ = std::move(file);
    saved_ = true;
    emit Changed();
}

TCurrentDesign& CurrentDesign()
{
    // Made on first use and gone with the application object. Without a data folder the
    // design is kept for this run only.
    static TCurrentDesign* const current = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        std::filesystem::path autosave;
        if (!folder.isEmpty())
            autosave = QFileInfo(QDir(folder), QStringLiteral("current-design.json")).filesystemFilePath();
        return new TCurrentDesign(autosave, QCoreApplication::instance());
    }();
    return *current;
}
