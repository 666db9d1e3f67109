#include <QtTest>

#include "Windows.h"

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void HiddenWindowIsShownAndActive();
    void VisibleWindowIsLeftAlone();
    void ClosingHidesAndHandsOnActivation();
    void BroughtToFrontFromBehind();
};

void WindowsTest::HiddenWindowIsShownAndActive()
{
    QWidget window;
    window.move(266, 6);
    MakeVisible(&window);
    QVERIFY(window.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.pos(), QPoint(266, 6));
}

void WindowsTest::VisibleWindowIsLeftAlone()
{
    QWidget behind;
    MakeVisible(&behind);
    QVERIFY(QTest::qWaitForWindowActive(&behind));
    QWidget front;
    MakeVisible(&front);
    QVERIFY(QTest::qWaitForWindowActive(&front));

    MakeVisible(&behind);
    QTest::qWait(20);
    QCOMPARE(QApplication::activeWindow(), &front);
}

void WindowsTest::ClosingHidesAndHandsOnActivation()
{
    QWidget other;
    MakeVisible(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QPointer<QWidget> window = new QWidget;
    HideOnClose(window);
    window->resize(300, 200);
    MakeVisible(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->move(40, 50);

    QVERIFY(window->close());
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&other));

    MakeVisible(window);
    QCOMPARE(window->pos(), QPoint(40, 50));
    QCOMPARE(window->size(), QSize(300, 200));
    delete window;
}


void WindowsTest::BroughtToFrontFromBehind()
{
    QWidget behind;
    BringToFront(&behind);
    QVERIFY(QTest::qWaitForWindowActive(&behind));
    QWidget front;
    BringToFront(&front);
    QVERIFY(QTest::qWaitForWindowActive(&front));

    BringToFront(&behind);
    QVERIFY(QTest::qWaitForWindowActive(&behind));
    behind.showMinimized();
    BringToFront(&behind);
    QVERIFY(!behind.isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(&behind));
}

QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
