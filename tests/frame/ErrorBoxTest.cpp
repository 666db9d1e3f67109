#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ApplicationTitle.h"
#include "ErrorBox.h"
#include "Guard.h"
#include "ModalBoxes.h"

namespace {

class Handlers : public QObject {
public:
    int calls = 0;
    void Faults()
    {
        ++calls;
        throw EZeroDivide();
    }
};

}  // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void PointRule_data();
    void PointRule();
    void ShowsMessageWithTitleAndStopIcon();
    void OtherWindowsTakeNoInputMeanwhile();
    void ActiveWindowAndFocusComeBack();
    void GuardShowsErrorOfHandler();
    void GuardedHandlerWithoutErrorShowsNothing();
};

void ErrorBoxTest::PointRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // A point is appended after any character that sorts after the point.
    QTest::newRow("ends in a letter")      << "Floating point division by zero" << "Floating point division by zero.";
    QTest::newRow("ends in Cyrillic")      << "ТОЛЬКО ЗВЕЗДА"                   << "ТОЛЬКО ЗВЕЗДА.";
    QTest::newRow("ends in a slash (2F)")  << "a/"                              << "a/.";
    QTest::newRow("ends in a digit")       << "1"                               << "1.";
    // None after the point itself or anything that sorts before it.
    QTest::newRow("ends in a point")       << "Done."                           << "Done.";
    QTest::newRow("ends in a blank")       << "a "                              << "a ";
    QTest::newRow("ends in !")             << "a!"                              << "a!";
    QTest::newRow("ends in )")             << "(a)"                             << "(a)";
    QTest::newRow("ends in %")             << "5%"                              << "5%";
    QTest::newRow("ends in a comma")       << "a,"                              << "a,";
    QTest::newRow("ends in a hyphen")      << "a-"                              << "a-";
    QTest::newRow("ends in an apostrophe") << "'a'"                             << "'a'";
    QTest::newRow("empty")                 << ""                                << "";
}

void ErrorBoxTest::PointRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void ErrorBoxTest::ShowsMessageWithTitleAndStopIcon()
{
    ModalBoxes boxes;
    ShowError(EConvertError("'6.5' is not a valid floating point value"));
    QCOMPARE(boxes.Shown().size(), 1);
    const ShownBox& box = boxes.Shown().front();
    QCOMPARE(box.caption, ApplicationTitle());
    QCOMPARE(box.text, QStringLiteral("'6.5' is not a valid floating point value."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
}

// The box alone keeps input from the other windows: they stay enabled, so that none of them
// looks disabled.
void ErrorBoxTest::OtherWindowsTakeNoInputMeanwhile()
{
    QWidget first;
    QWidget second;
    auto* button = new QPushButton(QStringLiteral("go"), &first);
    QSignalSpy clicks(button, &QPushButton::clicked);
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    const QPoint onButton = button->geometry().center();
    bool enabled = false;
    {
        ModalBoxes boxes([&] {
            QTest::mouseClick(first.windowHandle(), Qt::LeftButton, {}, onButton);
            enabled = first.isEnabled() && second.isEnabled() && button->isEnabled();
        });
        ShowError(EOverflow());
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY(!boxes.Shown().front().otherWindowsTookInput);
    }
    QCOMPARE(clicks.count(), 0);
    QVERIFY(enabled);
    // The same click once the box is closed.
    QTest::mouseClick(first.windowHandle(), Qt::LeftButton, {}, onButton);
    QCOMPARE(clicks.count(), 1);
}

void ErrorBoxTest::ActiveWindowAndFocusComeBack()
{
    QWidget other;
    other.show();
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("go"), &window);
    button->move(0, 40);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), button);

    {
        ModalBoxes boxes;
        ShowError(EInvalidOp());
        QCOMPARE(boxes.Shown().size(), 1);
    }
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(field->isEnabled());
}

void ErrorBoxTest::GuardShowsErrorOfHandler()
{
    QPushButton button;
    Handlers handlers;
    ConnectGuarded(&button, &QPushButton::clicked, &handlers, &Handlers::Faults);
    ModalBoxes boxes;
    button.click();
    QCOMPARE(handlers.calls, 1);
    QCOMPARE(boxes.Shown().size(), 1);
    QCOMPARE(boxes.Shown().front().text, QStringLiteral("Floating point division by zero."));
}

void ErrorBoxTest::GuardedHandlerWithoutErrorShowsNothing()
{
    int calls = 0;
    ModalBoxes boxes;
    RunGuarded([&] { ++calls; });
    QCOMPARE(calls, 1);
    QVERIFY(boxes.Shown().isEmpty());
}

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
