#include "Shell.h"

#include <utility>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "Errors.h"

QUrl ShellTarget(const QString& file)
{
    const QUrl address(file);
    // A one-letter scheme is a drive letter, not an address.
    if (address.scheme().size() > 1)
        return address;
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(file));
}

namespace {

bool MissingFile(const QUrl& target)
{
    return target.isLocalFile() && !QFileInfo::exists(target.toLocalFile());
}

TShellHandler& Handler()
{
    // The launcher would fail on a missing document without a word to the user.
    static TShellHandler handler = [](QWidget*, const QString& file) {
        const QUrl target = ShellTarget(file);
        return !MissingFile(target) && QDesktopServices::openUrl(target);
    };
    return handler;
}

QString Quoted(const QString& text)
{
    return u'«' + text + u'»';
}

}  // namespace

TShellHandler SetShellHandler(TShellHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

void ShellExecuteA(QWidget* Owner, const QString& File)
{
    if (Handler()(Owner, File))
        return;
    const QUrl target = ShellTarget(File);
    const QString name = target.isLocalFile() ? QDir::toNativeSeparators(target.toLocalFile())
                                              : target.toString();
    const QString message =
        MissingFile(target)
            ? QStringLiteral("Не удалось открыть %1: такого файла нет").arg(Quoted(name))
            : QStringLiteral("Не удалось открыть %1: не запускается программа xdg-open, "
                             "которая открывает документы и ссылки")
                  .arg(Quoted(name));
    throw Exception(message.toStdString());
}
