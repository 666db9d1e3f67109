#pragma once

#include <functional>

#include <QString>
#include <QUrl>

class QWidget;

// Asks the desktop shell to open a document or an address with its default program, for the
// owner window. When the desktop cannot (the document is missing, no launcher is installed, or
// it does not start), an error names what could not be opened.
void ShellExecuteA(QWidget* Owner, const QString& File);

// What ShellExecuteA calls; it gives whether the desktop took the request. A test puts its own
// in place to see what was asked, or to play a desktop that cannot open anything; the function
// gives back the one it replaced.
using TShellHandler = std::function<bool(QWidget* owner, const QString& file)>;
TShellHandler SetShellHandler(TShellHandler handler);

// An address with a scheme ("mailto:", "http://") stands as it is; anything else is a file,
// relative to the working directory.
QUrl ShellTarget(const QString& file);
