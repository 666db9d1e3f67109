// Start-up: the real program ends with 0 when its main window is closed, a failure while the
// windows are made ends it with 1 after the fatal error box, and so does a desktop where no
// window can be shown, after one line on stderr.
#include <new>

#include <QProcess>
#include <QTest>

#include "Application.h"
#include "Errors.h"
#include "Frame.h"
#include "ModalBoxes.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }

    // The real program, driven from inside by a toolkit plugin that acts as the user.
    void endsWithZero_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("seen");
        QTest::newRow("Выход during the splash") << "exit" << "clicked during the splash";
        QTest::newRow("main window closed, About shown") << "close" << "closed with the About window shown";
    }
    void endsWithZero()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, seen);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VELKOR_DRIVER_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), "velkordriver:" + scenario);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELKOR_PROGRAM), {});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), seen);
        QCOMPARE(program.exitCode(), 0);
    }

    // The toolkit finds no display: one line says so, instead of the toolkit's abort.
    void noDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("reason");
        QTest::newRow("DISPLAY unset") << "" << "" << "не задан экран (переменная DISPLAY пуста)";
        QTest::newRow("DISPLAY unreachable") << "" << ":4242" << "экран «:4242» недоступен";
        QTest::newRow("platform that does not load")
            << "nosuchplatform" << ":4242" << "оконная система «nosuchplatform» не запускается";
    }
    void noDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, reason);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            environment.remove(QString::fromLatin1(name));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELKOR_PROGRAM), {});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
                 "Velkor: окна программы показать негде: " + reason + ".\n");
        QCOMPARE(program.exitCode(), 1);
    }

    // Whatever fails, the windows made before it go and the user is told why.
    void failureWhileMakingWindows_data()
    {
        QTest::addColumn<int>("madeBefore");
        QTest::addColumn<bool>("outOfMemory");
        QTest::addColumn<QString>("text");
        QTest::newRow("error before any window") << 0 << false << "Not enough timers available.";
        QTest::newRow("out of memory after Form1") << 1 << true << "std::bad_alloc.";
        QTest::newRow("error after Form1 and Form2") << 2 << false << "Not enough timers available.";
    }
    void failureWhileMakingWindows()
    {
        QFETCH(int, madeBefore);
        QFETCH(bool, outOfMemory);
        QFETCH(QString, text);
        ModalBoxes boxes;
        const int exitCode = RunApplication([=] {
            if (madeBefore > 0)
                CreateForm(Form1);
            if (madeBefore > 1)
                CreateForm(Form2);
            if (outOfMemory)
                throw std::bad_alloc();
            throw Exception("Not enough timers available");
        });
        QCOMPARE(exitCode, 1);
        QCOMPARE(boxes.Shown().size(), 1);
        const ShownBox& box = boxes.Shown().front();
        QCOMPARE(box.caption, QStringLiteral("Application Error"));
        QCOMPARE(box.text, text);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(!Form1);
        QVERIFY(!Form2);
        QVERIFY(!Form3);
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
