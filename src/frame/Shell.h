#pragma once

#include <functional>

#include <QString>
#include <QUrl>

class QWidget;

// Asks the desktop shell to open a document or an address with its default program, for the
// owner window. Its answer is not looked at: when it cannot open the file, whatever it shows
// by itself is its own.
void ShellExecuteA(QWidget* Owner, const QString& File);

// What ShellExecuteA calls. A test puts its own in place to see what was asked; the function
// gives back the one it replaced.
using TShellHandler = std::function<void(QWidget* owner, const QString& file)>;
TShellHandler SetShellHandler(TShellHandler handler);

// An address with a scheme ("mailto:", "http://") stands as it is; anything else is a file,
// relative to the working directory.
QUrl ShellTarget(const QString& file);
