#include <QtTest>

#include "Fonts.h"

// A missing stand-in falls back to a font of other widths, and the units slide under their
// fields: each named font must resolve to its stand-in, at its pixel height.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontStandIns(); }
    void StandIns_data();
    void StandIns();
};

void FontsTest::StandIns_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    QTest::newRow("window font")  << WindowFont()  << "Liberation Sans" << 11 << false;
    QTest::newRow("main window font") << MainWindowFont() << "Liberation Sans" << 11 << false;
    QTest::newRow("heading font") << HeadingFont() << "P052"            << 13 << true;
    QTest::newRow("button font")  << ButtonFont()  << "Liberation Sans" << 11 << true;
    QFont gothic(QStringLiteral("Century Gothic"));
    gothic.setPixelSize(16);
    QTest::newRow("Century Gothic") << gothic      << "URW Gothic"      << 16 << false;
}

void FontsTest::StandIns()
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    const QFontInfo info(font);
    QVERIFY2(info.family().startsWith(family), qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.bold(), bold);
}

QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
