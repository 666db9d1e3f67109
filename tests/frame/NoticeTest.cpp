#include <QProxyStyle>
#include <QScreen>
#include <QtTest>

#include "ApplicationTitle.h"
#include "ErrorBox.h"
#include "FrameStyle.h"
#include "ModalBoxes.h"
#include "Notice.h"

namespace {

// The look, on a desktop whose dialog buttons carry icons, as many X11 desktops' do.
class IconButtonsStyle : public QProxyStyle {
public:
    IconButtonsStyle() : QProxyStyle(new FrameStyle) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return true;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

class NoticeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new IconButtonsStyle); }
    void ShowsTextWithTitleAndOneOkButton();
    void EscapeClosesIt();
    void BoxesAlikeInTheMiddleOfTheScreen_data();
    void BoxesAlikeInTheMiddleOfTheScreen();
};

void NoticeTest::ShowsTextWithTitleAndOneOkButton()
{
    ModalBoxes boxes;
    ShowNotice(QStringLiteral("ВВЕДИТЕ ТИП СОЕДИНЕНИЯ"));
    QCOMPARE(boxes.Shown().size(), 1);
    const ShownBox& box = boxes.Shown().front();
    QCOMPARE(box.caption, ApplicationTitle());
    QCOMPARE(box.text, QStringLiteral("ВВЕДИТЕ ТИП СОЕДИНЕНИЯ"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.defaultButton, QStringLiteral("OK"));
    QCOMPARE(box.escapeButton, QStringLiteral("OK"));
}

void NoticeTest::EscapeClosesIt()
{
    bool centred = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        centred = box->style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ShowNotice(QStringLiteral("ПРИМЕНЯЕТСЯ ТОЛЬКО ЗВЕЗДА"));
    QVERIFY(centred);
}

// The notice and the error box have the same plain "OK", and stand in the middle of the
// screen, frame included, whether or not another window shows what a frame is like.
void NoticeTest::BoxesAlikeInTheMiddleOfTheScreen_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("besideWindow");
    QTest::newRow("notice alone")            << false << false;
    QTest::newRow("notice beside a window")  << false << true;
    QTest::newRow("error box alone")         << true  << false;
    QTest::newRow("error box beside a window") << true << true;
}

void NoticeTest::BoxesAlikeInTheMiddleOfTheScreen()
{
    QFETCH(bool, error);
    QFETCH(bool, besideWindow);
    QWidget window;
    window.resize(200, 100);
    if (besideWindow) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    ModalBoxes boxes;
    if (error)
        ShowError(EOverflow());
    else
        ShowNotice(QStringLiteral("ПРИМЕНЯЕТСЯ ТОЛЬКО ЗВЕЗДА"));
    QCOMPARE(boxes.Shown().size(), 1);
    const ShownBox& box = boxes.Shown().front();
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.defaultButton, QStringLiteral("OK"));
    QCOMPARE(box.escapeButton, QStringLiteral("OK"));
    QVERIFY(!box.buttonIcons);
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((box.frame.center() - middle).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4, middle %5,%6")
                            .arg(box.frame.x()).arg(box.frame.y()).arg(box.frame.width())
                            .arg(box.frame.height()).arg(middle.x()).arg(middle.y())));
}

QTEST_MAIN(NoticeTest)
#include "NoticeTest.moc"
