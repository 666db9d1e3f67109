#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

#include "DecimalMark.h"
#include "LocaleDecimalMark.h"

class LocaleDecimalMarkTest : public QObject {
    Q_OBJECT

private slots:
    void FromSeparator_data();
    void FromSeparator();
    void ReadFromTheUsersSettings();
    void ReadAgainWhenTheSettingsChange();
};

void LocaleDecimalMarkTest::FromSeparator_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<uint>("mark");

    QTest::newRow("comma")                  << ","                 << uint(U',');
    QTest::newRow("point")                  << "."                 << uint(U'.');
    QTest::newRow("Arabic separator")       << QString(QChar(0x066B)) << uint(0x066B);
    QTest::newRow("one character, two units") << QString::fromUcs4(U"\U0001D7CE") << uint(0x1D7CE);
    // Anything but one character leaves the point.
    QTest::newRow("empty")                  << ""                  << uint(U'.');
    QTest::newRow("two characters")         << ",,"                << uint(U'.');
}

void LocaleDecimalMarkTest::FromSeparator()
{
    QFETCH(QString, separator);
    QFETCH(uint, mark);
    QCOMPARE(uint(DecimalMarkFrom(separator)), mark);
}

void LocaleDecimalMarkTest::ReadFromTheUsersSettings()
{
    DecimalMark = U'x';
    ReadDecimalMark();
    QCOMPARE(uint(DecimalMark), uint(DecimalMarkFrom(QLocale::system().decimalPoint())));
}

void LocaleDecimalMarkTest::ReadAgainWhenTheSettingsChange()
{
    WatchLocaleChanges();
    DecimalMark = U'x';
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCOMPARE(uint(DecimalMark), uint(DecimalMarkFrom(QLocale::system().decimalPoint())));
    QCOMPARE(QLocale(), QLocale::system());
}

QTEST_GUILESS_MAIN(LocaleDecimalMarkTest)
#include "LocaleDecimalMarkTest.moc"
