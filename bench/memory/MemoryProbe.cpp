// Not a test: the resident memory of the electrical quantities window while megabyte texts are
// pasted into its fields and after "Очистить" empties them, as a user would do it.
//
//   memory_probe                  20 pastes of 1 MB into Edit8, each over its whole text
//   memory_probe --each-field     the same 20 pastes, each into the next of the eleven fields
//   memory_probe --toolkit-field  the first, into the toolkit's own field instead, for scale
//
// Runs under the offscreen platform unless told otherwise; prints the resident size at each
// step and the peak, in MB.
#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "Extended.h"
#include "Frame.h"
#include "Unit2.h"
#include "Windows.h"

namespace {

// A line of /proc/self/status in kB, as MB.
double StatusMegabytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == key + ":" && status >> kilobytes)
            return kilobytes / 1024;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

void Report(const QString& moment, const std::string& key)
{
    std::printf("%s %7.1f\n", qPrintable(QStringLiteral("%1").arg(moment, -24)), StatusMegabytes(key));
}

void Press(QWidget* field, Qt::Key key)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::ControlModifier);
        QCoreApplication::sendEvent(field, &event);
    }
}

// Select all, paste: the field holds the pasted text and nothing else.
void PasteOver(QLineEdit* field)
{
    field->setFocus();
    Press(field, Qt::Key_A);
    Press(field, Qt::Key_V);
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SetArithmeticControl();
    QApplication application(argc, argv);
    SetUpFrame();
    TForm2 form;
    Form2 = &form;
    MakeVisible(&form);
    QLineEdit toolkitField;
    toolkitField.show();
    QCoreApplication::processEvents();

    QList<QLineEdit*> fields;
    if (mode == "--toolkit-field")
        fields = {&toolkitField};
    else if (mode == "--each-field")
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                 "Edit8", "Edit9", "Edit10", "Edit11"})
            fields << form.findChild<QLineEdit*>(QString::fromLatin1(name));
    else
        fields = {form.findChild<QLineEdit*>(QStringLiteral("Edit8"))};
    // Without a length limit, as the window's fields.
    toolkitField.setMaxLength(form.findChild<QLineEdit*>(QStringLiteral("Edit8"))->maxLength());

    QGuiApplication::clipboard()->setText(QString(1 << 20, u'7'));
    std::printf("20 pastes of 1 MB %s, then \"Очистить\"\n",
                mode == "--each-field"      ? "each into the next field"
                : mode == "--toolkit-field" ? "into the toolkit's own field, each over its text"
                                            : "into Edit8, each over its text");
    std::printf("%s %7s\n", qPrintable(QString(24, u' ')), "MB");
    Report(QStringLiteral("window shown"), "VmRSS");
    for (int paste = 1; paste <= 20; ++paste) {
        PasteOver(fields.at((paste - 1) % fields.size()));
        if (paste == 1 || paste == 10 || paste == 20)
            Report(QStringLiteral("after paste %1").arg(paste), "VmRSS");
    }
    form.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    toolkitField.setText(QString());
    QCoreApplication::processEvents();
    Report(QStringLiteral("after \"Очистить\""), "VmRSS");
    Report(QStringLiteral("peak"), "VmHWM");
    return 0;
}
