// The About window: its texts and fonts, the keys that close it and those that don't, and the
// two links, which ask the shell for their addresses on the main window's behalf.
#include <optional>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "Frame.h"
#include "Link.h"
#include "ModalBoxes.h"
#include "ProgramWindows.h"
#include "ShellRequests.h"

namespace {

template <typename Child>
Child* Named(const QString& name)
{
    return Form3->findChild<Child*>(name);
}

}  // namespace

class Form3Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }

    void init()
    {
        windows.emplace();
        Form3->show();
        QVERIFY(QTest::qWaitForWindowActive(Form3));
    }
    void cleanup() { windows.reset(); }

    // Each text at its place, in its font: the labels size themselves, so only the left and
    // top edges are fixed.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        const auto row = [](const char* name, int left, int top, const char* text,
                            const char* family, int pixels, bool bold) {
            QTest::newRow(name) << QString::fromLatin1(name) << QPoint(left, top)
                                << QString::fromUtf8(text) << QString::fromLatin1(family)
                                << pixels << bold;
        };
        row("Label7", 52, 28, "Velkor v1.0 d", "Century Gothic", 16, true);
        row("Label1", 58, 54, " Расчет параметров ", "MS Sans Serif", 13, false);
        row("Label2", 34, 70, "силовых трансформаторов", "MS Sans Serif", 13, false);
        row("Label3", 90, 88, "Версия 1.0 d", "MS Sans Serif", 13, false);
        row("Label5", 89, 109, "© Команда Velkor", "MS Sans Serif", 11, false);
        row("Label12", 7, 143, "Автора:", "MS Sans Serif", 11, false);
        row("Label4", 74, 143, "Команда Velkor", "MS Sans Serif", 11, false);
        row("Label9", 39, 176, "E-mail : ", "MS Sans Serif", 11, false);
        row("StaticText2", 84, 176, "velkor@example.org", "MS Sans Serif", 11, false);
        row("Label8", 39, 192, "WWW:", "MS Sans Serif", 11, false);
        row("StaticText1", 76, 192, "www.example.org", "MS Sans Serif", 11, false);
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        const QLabel* label = Named<QLabel>(name);
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().family(), family);
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), bold);
    }

    void window()
    {
        QCOMPARE(Form3->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(Form3->pos(), QPoint(290, 108));
        QCOMPARE(Named<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("ОК"));
        const QLabel* picture = Named<QLabel>(QStringLiteral("Image1"));
        QCOMPARE(picture->pixmap().size(), QSize(32, 32));
        // Fitting the texts once took the picture box's width away.
        QCOMPARE(picture->geometry(), QRect(8, 24, 33, 33));
    }

    // The components keep their places; scroll bars come only when the window is made smaller.
    void resizing()
    {
        const auto* area = Named<QScrollArea>(QStringLiteral("ScrollArea"));
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        Form3->resize(120, 100);
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(area->horizontalScrollBar()->isVisible());
        QCOMPARE(Named<QPushButton>(QStringLiteral("Button1"))->geometry(), QRect(80, 217, 73, 23));
    }

    // "ОК" has the focus, and nothing else can take it.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Esc does nothing") << int(Qt::Key_Escape) << false;
        QTest::newRow("Tab stays on ОК") << int(Qt::Key_Tab) << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        QPushButton* ok = Named<QPushButton>(QStringLiteral("Button1"));
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(Form3->isVisible(), !closes);
        if (!closes)
            QCOMPARE(QApplication::focusWidget(), ok);
    }

    // The desktop opens the address; when it cannot, the error box names it.
    void links_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("error");
        const QString launcher = QStringLiteral(
            ": не запускается программа xdg-open, которая открывает документы и ссылки.");
        QTest::newRow("web page") << "StaticText1" << "http://www.example.org" << true << "";
        QTest::newRow("e-mail") << "StaticText2" << "mailto:velkor@example.org" << true << "";
        QTest::newRow("web page, no launcher") << "StaticText1" << "http://www.example.org" << false
                                               << "Не удалось открыть «http://www.example.org»" + launcher;
        QTest::newRow("e-mail, no launcher") << "StaticText2" << "mailto:velkor@example.org" << false
                                             << "Не удалось открыть «mailto:velkor@example.org»" + launcher;
    }
    void links()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QFETCH(QString, error);
        Link* link = Named<Link>(name);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->focusPolicy(), Qt::NoFocus);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::darkBlue));
        ShellRequests shell(opens);
        ModalBoxes boxes;
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(shell.Asked().size(), 1u);
        QCOMPARE(shell.Asked()[0].owner, Form1);
        QCOMPARE(shell.Asked()[0].file, address);
        QCOMPARE(boxes.Shown().size(), opens ? 0 : 1);
        if (!opens) {
            QCOMPARE(boxes.Shown()[0].text, error);
            QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Critical);
        }
        QVERIFY(Form3->isVisible());
    }

private:
    std::optional<ProgramWindows> windows;
};

QTEST_MAIN(Form3Test)
#include "Form3Test.moc"
