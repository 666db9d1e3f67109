#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "Bevel.h"
#include "Link.h"
#include "PictureButton.h"
#include "RadioGroup.h"

namespace {

QImage Rendered(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Two 16 x 16 images on an olive ground: a red square in the normal one, a grey one in the
// disabled one.
QImage Glyph()
{
    QImage glyph(32, 16, QImage::Format_RGB32);
    glyph.fill(QColor(128, 128, 0));
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) {
            glyph.setPixel(x, y, qRgb(255, 0, 0));
            glyph.setPixel(16 + x, y, qRgb(128, 128, 128));
        }
    }
    return glyph;
}

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void RadioGroupFillsColumnByColumn();
    void RadioGroupHasExactlyOneSelected();
    void ArrowKeysMoveTheSelection();
    void TabReachesOnlyTheSelectedButton();
    void BevelBoxIsLowered();
    void BevelTopLineIsLowered();
    void GlyphBottomLeftColourIsTransparent();
    void GlyphRightImageIsTheDisabledOne();
    void PictureButtonLoadsItsGlyph();
    void LinkIsClickedButNeverTabbedTo();
};

void WidgetsTest::RadioGroupFillsColumnByColumn()
{
    RadioGroup group;
    group.resize(300, 100);
    group.SetColumns(2);
    group.SetItems({"a", "b", "c", "d", "e"});
    // Three rows: a b c down the first column, d e down the second.
    QCOMPARE(group.Button(1)->x(), group.Button(0)->x());
    QCOMPARE(group.Button(2)->x(), group.Button(0)->x());
    QVERIFY(group.Button(1)->y() > group.Button(0)->y());
    QVERIFY(group.Button(2)->y() > group.Button(1)->y());
    QVERIFY(group.Button(3)->x() > group.Button(0)->x());
    QCOMPARE(group.Button(3)->y(), group.Button(0)->y());
    QCOMPARE(group.Button(4)->y(), group.Button(1)->y());
    QCOMPARE(group.Button(0)->x(), 8);
}

void WidgetsTest::RadioGroupHasExactlyOneSelected()
{
    RadioGroup group;
    group.SetItems({"a", "b", "c"});
    QCOMPARE(group.ItemIndex(), 0);
    group.SetItemIndex(2);
    QCOMPARE(group.ItemIndex(), 2);
    group.Button(1)->click();
    QCOMPARE(group.ItemIndex(), 1);
    QVERIFY(!group.Button(0)->isChecked());
    QVERIFY(!group.Button(2)->isChecked());
    group.SetItemIndex(7);
    QCOMPARE(group.ItemIndex(), 1);
    QCOMPARE(group.Items(), QStringList({"a", "b", "c"}));
}

void WidgetsTest::ArrowKeysMoveTheSelection()
{
    RadioGroup group;
    group.resize(300, 40);
    group.SetColumns(3);
    group.SetItems({"a", "b", "c"});
    group.show();
    QVERIFY(QTest::qWaitForWindowActive(&group));
    group.Button(0)->setFocus();
    QTest::keyClick(group.Button(0), Qt::Key_Right);
    QCOMPARE(group.ItemIndex(), 1);
    QTest::keyClick(group.Button(1), Qt::Key_Left);
    QCOMPARE(group.ItemIndex(), 0);
}

void WidgetsTest::TabReachesOnlyTheSelectedButton()
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* group = new RadioGroup(&window);
    group->setGeometry(0, 30, 300, 40);
    group->SetColumns(3);
    group->SetItems({"a", "b", "c"});
    group->SetItemIndex(1);
    auto* after = new QLineEdit(&window);
    after->move(0, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), group->Button(1));
    QTest::keyClick(group->Button(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
}

void WidgetsTest::BevelBoxIsLowered()
{
    Bevel bevel;
    bevel.resize(20, 10);
    const QImage image = Rendered(bevel);
    const QColor shadow = bevel.palette().color(QPalette::Dark);
    const QColor light = bevel.palette().color(QPalette::Light);
    QCOMPARE(image.pixel(5, 0), shadow.rgba());
    QCOMPARE(image.pixel(0, 5), shadow.rgba());
    QCOMPARE(image.pixel(5, 9), light.rgba());
    QCOMPARE(image.pixel(19, 5), light.rgba());
    QCOMPARE(image.pixelColor(5, 5).alpha(), 0);
    QVERIFY(bevel.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void WidgetsTest::BevelTopLineIsLowered()
{
    Bevel bevel;
    bevel.SetShape(Bevel::TopLine);
    bevel.resize(20, 6);
    const QImage image = Rendered(bevel);
    QCOMPARE(image.pixel(10, 0), bevel.palette().color(QPalette::Dark).rgba());
    QCOMPARE(image.pixel(10, 1), bevel.palette().color(QPalette::Light).rgba());
    QCOMPARE(image.pixelColor(10, 5).alpha(), 0);
    QCOMPARE(image.pixelColor(0, 3).alpha(), 0);
}

void WidgetsTest::GlyphBottomLeftColourIsTransparent()
{
    const QImage normal = GlyphIcon(Glyph()).pixmap(16, 16).toImage();
    QCOMPARE(normal.size(), QSize(16, 16));
    QCOMPARE(normal.pixelColor(0, 15).alpha(), 0);
    QCOMPARE(normal.pixelColor(15, 0).alpha(), 0);
    QCOMPARE(normal.pixel(5, 5), qRgb(255, 0, 0));
}

void WidgetsTest::GlyphRightImageIsTheDisabledOne()
{
    const QImage disabled = GlyphIcon(Glyph()).pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    QCOMPARE(disabled.pixel(5, 5), qRgb(128, 128, 128));
    QCOMPARE(disabled.pixelColor(0, 0).alpha(), 0);
}

void WidgetsTest::PictureButtonLoadsItsGlyph()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("glyph.bmp"));
    QVERIFY(Glyph().convertToFormat(QImage::Format_Indexed8).save(path, "BMP"));
    PictureButton button(QStringLiteral("Выход"));
    button.SetGlyph(path);
    QCOMPARE(button.Glyph(), path);
    QCOMPARE(button.iconSize(), QSize(16, 16));
    QCOMPARE(button.icon().pixmap(16, 16).toImage().pixel(5, 5), qRgb(255, 0, 0));
}

void WidgetsTest::LinkIsClickedButNeverTabbedTo()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* link = new Link(&window);
    link->setText(QStringLiteral("example.org"));
    link->setGeometry(0, 30, 100, 17);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->focusPolicy(), Qt::NoFocus);

    QSignalSpy clicks(link, &Link::clicked);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    // Released away from the text: no click.
    QTest::mousePress(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(150, 5));
    QCOMPARE(clicks.size(), 1);

    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != link);
}

QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
