// Not a test: a toolkit plugin that the start-up test (and scripts/screenshot) loads into the
// real program. Once the message loop runs, it does what a user would do and says what it saw:
//   exit   clicks "Выход" during the splash;
//   close  opens the About window from the menu, then closes the main window;
//   about  opens the About window from the menu, and leaves it open;
//   menu   opens the Help menu's drop-down, and leaves it open.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

QWidget* MainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("TForm1"))
            return window;
    return nullptr;
}

bool Shown(const QString& formName)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == formName)
            return window->isVisible();
    return false;
}

void Say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void Drive(const QString& scenario)
{
    QWidget* main = MainWindow();
    if (!main || !main->isVisible())
        return Say("no main window shown");
    if (scenario == QLatin1String("exit")) {
        Say(main->findChild<QPushButton*>(QStringLiteral("Button2"))->isVisible()
                ? "clicked after the splash"
                : "clicked during the splash");
        main->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        return;
    }
    if (scenario == QLatin1String("menu")) {
        auto* bar = main->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        bar->setActiveAction(main->findChild<QMenu*>(QStringLiteral("N1"))->menuAction());
        return;
    }
    main->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    if (scenario == QLatin1String("close")) {
        Say(Shown(QStringLiteral("TForm3")) ? "closed with the About window shown"
                                            : "closed alone");
        main->close();
    }
}

}  // namespace

class StartupDriver : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartupDriver.json")

public:
    QObject* create(const QString&, const QString& scenario) override
    {
        // The first tick comes from the message loop, after start-up has shown the main window.
        auto* driver = new QObject;
        QTimer::singleShot(0, driver, [scenario] { Drive(scenario); });
        return driver;
    }
};

#include "StartupDriver.moc"
