#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "Bevel.h"
#include "Edit.h"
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
    void RadioCaptionStopsShortOfTheNextCircle();
    void BevelBoxIsLowered();
    void BevelTopLineIsLowered();
    void GlyphBottomLeftColourIsTransparent();
    void GlyphRightImageIsTheDisabledOne();
    void PictureButtonLoadsItsGlyph();
    void LinkIsClickedButNeverTabbedTo();
    void EditShowsTheProgramsTextFromItsStart();
    void EditLongEditsKeepNoUndo_data();
    void EditLongEditsKeepNoUndo();
    void EditMenuPastesLongTextWithoutUndo();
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

// A caption too long for its column is cut off before the next column's circle.
void WidgetsTest::RadioCaptionStopsShortOfTheNextCircle()
{
    RadioGroup group;
    group.resize(521, 38);
    group.SetColumns(3);
    group.SetItems({"ЗВЕЗДА  (последовательное) ", "ЗИГЗАГ (параллельное)", "ТРЕУГОЛЬНИК (-------)"});
    QVERIFY(group.Button(0)->sizeHint().width() > group.Button(0)->width());
    for (int i = 0; i < 2; ++i)
        QCOMPARE(group.Button(i)->geometry().right() + 1 + RadioGroup::ColumnGap, group.Button(i + 1)->x());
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

void WidgetsTest::EditShowsTheProgramsTextFromItsStart()
{
    QWidget window;
    auto* field = new Edit(&window);
    field->resize(40, 21);
    auto* other = new QLineEdit(&window);
    other->move(0, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setText(QStringLiteral("100000000"));
    QCOMPARE(field->cursorPosition(), 0);
    QCOMPARE(field->maxLength(), INT_MAX);
    // What the user types stays where the user's cursor is.
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("5"));
    QCOMPARE(field->text(), QStringLiteral("1000000005"));
    QCOMPARE(field->cursorPosition(), 10);
}

// An edit of more than UndoLimit characters at once is made without an undo step, and a long
// text keeps no undo history; short edits of short texts keep theirs.
void WidgetsTest::EditLongEditsKeepNoUndo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("undo");

    const QString longText(Edit::UndoLimit + 1, u'7');
    QTest::newRow("paste of a long text")         << "12"     << false << longText << "Ctrl+V"         << "12" + longText << false;
    QTest::newRow("paste of a short text")        << "12"     << false << "34"     << "Ctrl+V"         << "1234"          << true;
    QTest::newRow("paste over a long selection")  << longText << true  << "5"      << "Ctrl+V"         << "5"             << false;
    QTest::newRow("cut of a long selection")      << longText << true  << ""       << "Ctrl+X"         << ""              << false;
    QTest::newRow("Delete of a long selection")   << longText << true  << ""       << "Del"            << ""              << false;
    QTest::newRow("Backspace, long selection")    << longText << true  << ""       << "Backspace"      << ""              << false;
    QTest::newRow("Backspace, long word")         << longText << false << ""       << "Ctrl+Backspace" << ""              << false;
    QTest::newRow("typed over a long selection")  << longText << true  << ""       << "5"              << "5"             << true;
    QTest::newRow("typed at the end of a long text") << longText << false << ""    << "5"              << longText + "5"  << false;
    QTest::newRow("typed at the end of a short text") << "12" << false << ""       << "5"              << "125"           << true;
}

void WidgetsTest::EditLongEditsKeepNoUndo()
{
    QFETCH(QString, text);
    QFETCH(bool, selectAll);
    QFETCH(QString, clipboard);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(bool, undo);
    Edit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowActive(&field));
    field.setText(text);
    field.end(false);
    if (selectAll)
        field.selectAll();
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    QTest::keySequence(&field, QKeySequence(keys));
    QCOMPARE(field.text().size(), result.size());
    QCOMPARE(field.text(), result);
    QCOMPARE(field.isUndoAvailable(), undo);
    if (keys == QLatin1String("Ctrl+X"))
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void WidgetsTest::EditMenuPastesLongTextWithoutUndo()
{
    Edit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowActive(&field));
    const QString longText(Edit::UndoLimit + 1, u'7');
    QGuiApplication::clipboard()->setText(longText);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&field, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(field.text(), longText);
    QVERIFY(!field.isUndoAvailable());
}

QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
