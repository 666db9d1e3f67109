// The electrical quantities and About windows as start-up makes them, their controls left for
// their first showing: before it they are the same windows to the desktop, and once shown they
// look and hold exactly what windows made whole do.
#include <memory>

#include <QLineEdit>
#include <QtTest>

#include "Form2Fixture.h"
#include "Frame.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Windows.h"

class ControlsWhenShownTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }

    void SameWindowBeforeItIsShown();
    void ShownItLooksAndHoldsTheSame();
};

namespace {

template <typename Form>
void CompareOutsides(Form& later, Form& whole)
{
    QCOMPARE(later.objectName(), whole.objectName());
    QCOMPARE(later.windowTitle(), whole.windowTitle());
    QCOMPARE(later.pos(), whole.pos());
    QCOMPARE(later.size(), whole.size());
    QCOMPARE(later.windowIcon().availableSizes(), whole.windowIcon().availableSizes());
    QVERIFY(!later.isVisible());
}

// Both shown in turn at the same place, each grabbed as the screen has it.
QImage Shown(QWidget& window)
{
    MakeVisible(&window);
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    QImage image = window.grab().toImage();
    window.close();
    return image;
}

}  // namespace

void ControlsWhenShownTest::SameWindowBeforeItIsShown()
{
    TForm2 form2(TControlsMaking::WhenFirstShown), whole2;
    CompareOutsides(form2, whole2);
    QVERIFY(!form2.findChild<QLineEdit*>(QStringLiteral("Edit1")));
    TForm3 form3(TControlsMaking::WhenFirstShown), whole3;
    CompareOutsides(form3, whole3);
    QVERIFY(form3.findChildren<QWidget*>().isEmpty());
}

void ControlsWhenShownTest::ShownItLooksAndHoldsTheSame()
{
    TForm2 form2(TControlsMaking::WhenFirstShown), whole2;
    const QImage shown2 = Shown(form2);
    QVERIFY(!shown2.isNull());
    QCOMPARE(shown2, Shown(whole2));
    QCOMPARE(Form2Fixture(form2).State(), Form2Fixture(whole2).State());
    // The focus waits at the first field for the first activation, as in a window made whole.
    MakeVisible(&form2);
    QVERIFY(QTest::qWaitForWindowActive(&form2));
    QCOMPARE(QApplication::focusWidget(), form2.findChild<QLineEdit*>(QStringLiteral("Edit1")));

    TForm3 form3(TControlsMaking::WhenFirstShown), whole3;
    const QImage shown3 = Shown(form3);
    QVERIFY(!shown3.isNull());
    QCOMPARE(shown3, Shown(whole3));
}

QTEST_MAIN(ControlsWhenShownTest)
#include "ControlsWhenShownTest.moc"
