#pragma once

#include <functional>

#include <QString>

class QWidget;

// Where the stage windows ask the user for a file: which one to open, and where to save. An
// empty answer means the user thought better of it.
QString AskFileToOpen(QWidget* owner, const QString& caption, const QString& filter);
QString AskFileToSave(QWidget* owner, const QString& caption, const QString& suggested,
                      const QString& filter);

// What the two ask through: the toolkit's file dialogs. A test puts its own in place to answer
// without a dialog; the function gives back the one it replaced.
struct TFileQuestions {
    std::function<QString(QWidget* owner, const QString& caption, const QString& filter)> Open;
    std::function<QString(QWidget* owner, const QString& caption, const QString& suggested,
                          const QString& filter)>
        Save;
};
TFileQuestions SetFileQuestions(TFileQuestions questions);
