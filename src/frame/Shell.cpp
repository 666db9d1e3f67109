#include "Shell.h"

#include <utility>

#include <QDesktopServices>
#include <QDir>

QUrl ShellTarget(const QString& file)
{
    const QUrl address(file);
    // A one-letter scheme is a drive letter, not an address.
    if (address.scheme().size() > 1)
        return address;
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(file));
}

namespace {

TShellHandler& Handler()
{
    static TShellHandler handler = [](QWidget*, const QString& file) {
        QDesktopServices::openUrl(ShellTarget(file));
    };
    return handler;
}

}  // namespace

TShellHandler SetShellHandler(TShellHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

void ShellExecuteA(QWidget* Owner, const QString& File)
{
    Handler()(Owner, File);
}
