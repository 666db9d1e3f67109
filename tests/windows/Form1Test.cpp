// The main window as a user meets it: the splash and its end, the stage buttons, the Help
// menu, and the other two windows it opens.
#include <algorithm>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ApplicationTitle.h"
#include "Frame.h"
#include "ModalBoxes.h"
#include "ProgramWindows.h"
#include "ShellRequests.h"

namespace {

template <typename Child>
Child* Named(const char* name)
{
    return Form1->findChild<Child*>(QString::fromLatin1(name));
}

const char* const StageButtons[] = {"Button2", "Button3", "Button4", "Button5",  "Button6",
                                    "Button7", "Button8", "Button9", "Button10", "Button11"};

// The splash ends as the timer's tick would end it.
void Tick()
{
    QTimer* timer = Named<QTimer>("Timer1");
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }

    void init()
    {
        windows.emplace();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }
    void cleanup() { windows.reset(); }

    void window()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Велкор v1.0 d"));
        QCOMPARE(Form1->pos(), QPoint(242, 88));
        QCOMPARE(Named<QAction>("N2")->text(), QStringLiteral("О программе"));
        QCOMPARE(Named<QAction>("Readme1")->text(), QStringLiteral("Readme"));
    }

    // The texts are the users' own, odd spellings included.
    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        const auto row = [](const char* name, int left, int top, int width, const char* caption,
                            const char* toolTip) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, 25)
                                << QString::fromUtf8(caption) << QString::fromUtf8(toolTip);
        };
        row("Button1", 239, 336, 75, "Выход", "Выти из программы");
        row("Button2", 7, 8, 306, "Расчет основных электрических величин",
            "Расчет производится для трансформатора и автотрансформатора");
        row("Button3", 7, 40, 306, "Расчет основных размеров трансформатора",
            "Рассчитать основные размеры трансформатора");
        row("Button4", 7, 72, 306, "Расчет обмотки низкого напряжения",
            "Рассчитать цилиндрическую обмотку из провода прямоугольного сечения");
        row("Button5", 7, 104, 306, "Расчет обмотки высокого напряжения",
            "Рассчитать цилиндрическую обмотку из провода круглого сечения");
        row("Button6", 7, 136, 306, "Расчет потерь короткого замыкания",
            "Рассчитать потери короткого замыкания");
        row("Button7", 7, 168, 306, "Расчет напряжения КЗ и механических сил в обмотках",
            "Рассчитать напряжение КЗ, механические силы в обмотках, нагрев.");
        row("Button8", 7, 200, 306, "Расчет магнитной системы трансформатора",
            "Рассчитать плоскую магнитную систему");
        row("Button9", 7, 232, 306, "Определение потерь холостого хода",
            "Рассчитать потери холостого хода");
        row("Button10", 7, 264, 306, "Тепловой расчет обмоток", "Тепловой расчет обмоток");
        row("Button11", 7, 296, 306, "Тепловой расчет бака",
            "Рассчитать гладкий бак с прямыми трубами");
    }
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        const QPushButton* button = Named<QPushButton>(qPrintable(name));
        QCOMPARE(button->geometry(), place);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), toolTip);
    }

    void splash()
    {
        const QLabel* picture = Named<QLabel>("Image1");
        QVERIFY(picture && picture->isVisible());
        QCOMPARE(picture->geometry(), QRect(0, 42, 321, 295));
        QCOMPARE(picture->pixmap().size(), QSize(322, 254));
        const QTimer* timer = Named<QTimer>("Timer1");
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 2500);
        QVERIFY(Named<QPushButton>("Button1")->isVisible());
        for (const char* stage : StageButtons)
            QVERIFY2(!Named<QPushButton>(stage)->isVisible(), stage);
        QCOMPARE(QApplication::focusWidget(), Named<QPushButton>("Button1"));
    }

    void splashEndsOnTick()
    {
        Tick();
        QVERIFY(!Named<QTimer>("Timer1"));
        QVERIFY(!Named<QLabel>("Image1"));
        for (const char* stage : StageButtons)
            QVERIFY2(Named<QPushButton>(stage)->isVisible(), stage);
        QVERIFY(Named<QPushButton>("Button1")->isVisible());
        QCOMPARE(QApplication::focusWidget(), Named<QPushButton>("Button1"));
    }

    void helpDuringSplash()
    {
        ShellRequests shell;
        Named<QAction>("Readme1")->trigger();
        QCOMPARE(shell.Asked().size(), 1u);
        QCOMPARE(shell.Asked()[0].owner, Form1);
        QCOMPARE(shell.Asked()[0].file, QStringLiteral("Readme.txt"));
        Named<QAction>("N2")->trigger();
        QVERIFY(Form3->isVisible());
        QVERIFY(Named<QTimer>("Timer1")->isActive());
        QVERIFY(!Named<QPushButton>("Button2")->isVisible());
    }

    // The drop-down is a window of its own; it shows the main window's font all the same.
    void helpMenuInTheWindowsFont()
    {
        const QMenu* menu = Named<QMenu>("N1");
        QCOMPARE(menu->font().family(), Form1->font().family());
        QCOMPARE(menu->font().pixelSize(), Form1->font().pixelSize());
        QCOMPARE(menu->fontInfo().pixelSize(), Form1->fontInfo().pixelSize());
    }

    // The read-me document is there, but the desktop cannot start a program to open it.
    void readmeThatCannotBeOpened()
    {
        QTemporaryDir folder;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        QFile readme(QStringLiteral("Readme.txt"));
        QVERIFY(readme.open(QIODevice::WriteOnly));
        const QString path = QDir::current().filePath(QStringLiteral("Readme.txt"));
        ShellRequests shell(false);
        ModalBoxes boxes;
        Named<QAction>("Readme1")->trigger();
        QDir::setCurrent(before);
        QCOMPARE(shell.Asked().size(), 1u);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].caption, ApplicationTitle());
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.Shown()[0].text,
                 "Не удалось открыть «" + path +
                     "»: не запускается программа xdg-open, которая открывает документы и ссылки.");
        QVERIFY(Form1->isVisible());
    }

    // Every stage button opens its stage's window, captioned as the button, with no notice.
    void stageButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* stage : StageButtons)
            QTest::newRow(stage) << QString::fromLatin1(stage);
    }
    void stageButtonsOpenTheirWindows()
    {
        QFETCH(QString, name);
        Tick();
        ModalBoxes boxes;
        QPushButton* button = Named<QPushButton>(qPrintable(name));
        button->click();
        QCOMPARE(boxes.Shown().size(), 0);
        const auto windows = QApplication::topLevelWidgets();
        QVERIFY(std::any_of(windows.begin(), windows.end(), [button](const QWidget* window) {
            return window->isVisible() && window->windowTitle() == button->text();
        }));
        QVERIFY(button->isEnabled());
    }

    // Form2 by its stage button, Form3 by the menu: hidden by closing, back where they were,
    // and left alone when already shown.
    void otherWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("firstPlace");
        QTest::newRow("Form2") << "Form2" << QPoint(266, 6);
        QTest::newRow("Form3") << "Form3" << QPoint(290, 108);
    }
    void otherWindows()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, firstPlace);
        Tick();
        QWidget* other = window == QLatin1String("Form2") ? static_cast<QWidget*>(Form2) : Form3;
        const auto open = [&] {
            if (other == Form2)
                Named<QPushButton>("Button2")->click();
            else
                Named<QAction>("N2")->trigger();
        };
        open();
        QVERIFY(other->isVisible());
        QCOMPARE(other->pos(), firstPlace);
        QVERIFY(QTest::qWaitForWindowActive(other));

        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        open();
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), Form1);

        other->move(400, 300);
        QVERIFY(other->close());
        QVERIFY(!other->isVisible());
        QVERIFY(Form1->isVisible());
        open();
        QVERIFY(other->isVisible());
        QCOMPARE(other->pos(), QPoint(400, 300));
    }

    // The controls keep their places; scroll bars come only when the window is made smaller.
    void resizing()
    {
        const auto* area = Named<QScrollArea>("ScrollArea");
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        Form1->resize(200, 150);
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(area->horizontalScrollBar()->isVisible());
        QCOMPARE(Named<QPushButton>("Button1")->geometry(), QRect(239, 336, 75, 25));
        Form1->resize(600, 600);
        QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(Named<QPushButton>("Button1")->geometry(), QRect(239, 336, 75, 25));
    }

    void exitClosesMainWindow()
    {
        Named<QPushButton>("Button1")->click();
        QVERIFY(!Form1->isVisible());
    }

private:
    std::optional<ProgramWindows> windows;
};

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
