#include "FileQuestions.h"

#include <utility>

#include <QFileDialog>

namespace {

TFileQuestions& Questions()
{
    static TFileQuestions questions{
        [](QWidget* owner, const QString& caption, const QString& filter) {
            return QFileDialog::getOpenFileName(owner, caption, {}, filter);
        },
        [](QWidget* owner, const QString& caption, const QString& suggested, const QString& filter) {
            return QFileDialog::getSaveFileName(owner, caption, suggested, filter);
        },
    };
    return questions;
}

}  // namespace

QString AskFileToOpen(QWidget* owner, const QString& caption, const QString& filter)
{
    return Questions().Open(owner, caption, filter);
}

QString AskFileToSave(QWidget* owner, const QString& caption, const QString& suggested,
                      const QString& filter)
{
    return Questions().Save(owner, caption, suggested, filter);
}

TFileQuestions SetFileQuestions(TFileQuestions questions)
{
    return std::exchange(Questions(), std::move(questions));
}
