#include "ToolkitStart.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>

#include "ApplicationTitle.h"

namespace {

// The context's texts are the toolkit's own constants.
struct ToolkitMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::vector<ToolkitMessage>& HeldMessages()
{
    static std::vector<ToolkitMessage> messages;
    return messages;
}

const char* ProgramName = "";

// Why there is nowhere to show the windows, as far as the environment tells.
QString NoDisplayReason()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != QLatin1String("xcb"))
        return QStringLiteral("оконная система «%1» не запускается").arg(platform);
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("не задан экран (переменная DISPLAY пуста)");
    return QStringLiteral("экран «%1» недоступен").arg(display);
}

// The toolkit's word while it starts is held back: when the platform fails to start, its
// fatal message ends the program, and only the program's own line is shown.
void HoldToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        HeldMessages().push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    const QString title = ApplicationTitleFromPath(QString::fromLocal8Bit(ProgramName));
    const QString line =
        QStringLiteral("%1: окна программы показать негде: %2.\n").arg(title, NoDisplayReason());
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> StartToolkit(char* programName)
{
    ProgramName = programName;
    static int argumentCount = 1;
    static char* arguments[] = {programName, nullptr};
    const QtMessageHandler previous = qInstallMessageHandler(HoldToolkitMessage);
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(previous);
    for (const ToolkitMessage& message : HeldMessages()) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    HeldMessages().clear();
    return application;
}

