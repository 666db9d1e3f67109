#include "CurrentDesign.h"

#include <system_error>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

}  // namespace

TCurrentDesign::TCurrentDesign(std::filesystem::path autosave, QObject* parent)
    : QObject(parent), autosave_(std::move(autosave))
{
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
            text += QStringLiteral("Файл оставлен на месте, проект этого сеанса автоматически "
                                   "не сохраняется.");
        } else {
            text += QStringLiteral("Файл отложен под именем ") + Shown(aside) + u'.';
        }
        ShowNotice(text + QStringLiteral("\nНачат новый проект."));
    }
}

void TCurrentDesign::Keep()
{
    saved_ = false;
    if (!autosave_.empty()) {
        try {
            std::error_code ignored;
            std::filesystem::create_directories(autosave_.parent_path(), ignored);
            SaveDesign(autosave_, Design());
        } catch (const EDesignFileError& error) {
            // The design stays open and the user can still save it into a file of their own.
            if (!std::exchange(toldUnsaved_, true))
                ShowNotice(QStringLiteral("Текущий проект не удалось сохранить автоматически.\n") +
                           QString::fromStdString(error.Message()) +
                           QStringLiteral("\nСохраните его в файл в окне «Расчет основных размеров "
                                          "трансформатора»: «Файл» → «Сохранить проект как…»."));
        }
    }
    emit Changed();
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
