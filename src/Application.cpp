#include "Application.h"

#include <exception>
#include <utility>
#include <vector>

#include <QApplication>

#include "ErrorBox.h"
#include "MessageBox.h"
#include "Windows.h"

namespace {

struct KeptForm {
    QWidget* form;
    std::function<void()> destroy;
};

std::vector<KeptForm>& Forms()
{
    static std::vector<KeptForm> forms;
    return forms;
}

void DestroyForms()
{
    for (std::vector<KeptForm>& forms = Forms(); !forms.empty(); forms.pop_back())
        forms.back().destroy();
}

// The box a program shows when it cannot start, before any window of its own is up.
void ShowFatalError(const char* message)
{
    ShowMessageBox(QMessageBox::Critical, QStringLiteral("Application Error"),
                   ErrorBoxText(QString::fromUtf8(message)));
}

}  // namespace

void KeepForm(QWidget* form, std::function<void()> destroy)
{
    Forms().push_back({form, std::move(destroy)});
}

int RunApplication(const std::function<void()>& createForms)
{
    try {
        createForms();
    } catch (const std::exception& error) {
        DestroyForms();
        ShowFatalError(error.what());
        return 1;
    }
    if (Forms().empty())
        return 0;
    MakeVisible(Forms().front().form);
    const int exitCode = QApplication::exec();
    DestroyForms();
    return exitCode;
}
