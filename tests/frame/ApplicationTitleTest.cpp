#include <QCoreApplication>
#include <QtTest>

#include "ApplicationTitle.h"

class ApplicationTitleTest : public QObject {
    Q_OBJECT

private slots:
    void FromPath_data();
    void FromPath();
    void WorkedOutFromThisExecutable();
};

void ApplicationTitleTest::FromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    // The name is lowered after its first character and cut at its first point.
    QTest::newRow("MYCALC.EXE")              << "C:\\Programs\\MYCALC.EXE" << "Mycalc";
    QTest::newRow("my.calc.exe")             << "my.calc.exe"              << "my";
    QTest::newRow("first character kept")    << "/usr/bin/velkor"          << "velkor";
    QTest::newRow("Cyrillic lowered")        << "/opt/ВЕЛКОР.EXE"          << "Велкор";
    // Folders go up to the last separator of either kind; a point in a folder cuts nothing.
    QTest::newRow("platform separator")      << "/opt/v1.0/Velkor"         << "Velkor";
    QTest::newRow("backslash after slash")   << "/opt/a\\VELKOR"           << "Velkor";
    QTest::newRow("slash after backslash")   << "C:\\a/VELKOR"             << "Velkor";
    QTest::newRow("no name")                 << "/usr/bin/"                << "";
    QTest::newRow("cut to 255 characters")   << QString(300, u'A')         << u'A' + QString(254, u'a');
}

void ApplicationTitleTest::FromPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitleFromPath(path), title);
}

void ApplicationTitleTest::WorkedOutFromThisExecutable()
{
    QCOMPARE(ApplicationTitle(), QStringLiteral("frame_applicationtitletest"));
}

QTEST_GUILESS_MAIN(ApplicationTitleTest)
#include "ApplicationTitleTest.moc"
