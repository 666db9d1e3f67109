#include <QtTest>

#include "ApplicationTitle.h"
#include "FrameStyle.h"
#include "ModalBoxes.h"
#include "Notice.h"

class NoticeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new FrameStyle); }
    void ShowsTextWithTitleAndOneOkButton();
    void EscapeClosesIt();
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

QTEST_MAIN(NoticeTest)
#include "NoticeTest.moc"
