#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QTemporaryFile>
#include <QtTest>

#include "Pictures.h"

// The program reads its pictures itself; the toolkit's own decoders are the yardstick.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void BitmapsAsTheToolkitReadsThem_data();
    void BitmapsAsTheToolkitReadsThem();
    void IconsAsTheToolkitReadsThem_data();
    void IconsAsTheToolkitReadsThem();
    void DamagedFilesGiveNothing_data();
    void DamagedFilesGiveNothing();
    void SplashReadWhereItLies();
};

void PicturesTest::BitmapsAsTheToolkitReadsThem_data()
{
    QTest::addColumn<QString>("path");
    for (const char* name : {"Splash.bmp", "Emblem.bmp", "BitBtn1.bmp", "BitBtn2.bmp"})
        QTest::newRow(name) << QStringLiteral(":/resources/") + QLatin1String(name);
}

void PicturesTest::BitmapsAsTheToolkitReadsThem()
{
    QFETCH(QString, path);
    const QImage ours = ReadBitmap(path);
    const QImage toolkit = QImageReader(path).read();
    QVERIFY(!toolkit.isNull());
    QCOMPARE(ours.convertToFormat(QImage::Format_ARGB32), toolkit.convertToFormat(QImage::Format_ARGB32));
}

void PicturesTest::IconsAsTheToolkitReadsThem_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("window icon") << ":/resources/WindowIcon.ico";
    QTest::newRow("application icon") << ":/resources/MainIcon.ico";
}

void PicturesTest::IconsAsTheToolkitReadsThem()
{
    QFETCH(QString, path);
    const QIcon ours = ReadIcon(path);
    QCOMPARE(ours.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage toolkit = QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(ours.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), toolkit);
}

void PicturesTest::DamagedFilesGiveNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("keep");  // bytes kept of the file

    QTest::newRow("bitmap cut inside its pixels") << ":/resources/Splash.bmp" << 2000;
    QTest::newRow("bitmap cut inside its header") << ":/resources/BitBtn1.bmp" << 20;
    QTest::newRow("icon cut inside its mask") << ":/resources/WindowIcon.ico" << 700;
    QTest::newRow("icon cut inside its directory") << ":/resources/MainIcon.ico" << 10;
    QTest::newRow("empty") << ":/resources/Emblem.bmp" << 0;
}

void PicturesTest::DamagedFilesGiveNothing()
{
    QFETCH(QString, path);
    QFETCH(int, keep);
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QTemporaryFile damaged;
    QVERIFY(damaged.open());
    damaged.write(original.read(keep));
    damaged.close();
    QVERIFY(ReadBitmap(damaged.fileName()).isNull());
    QVERIFY(ReadIcon(damaged.fileName()).isNull());
}

// The start-up shows the splash from the program's own bytes: no copy of its pixels is made,
// and a change to the image leaves the program's bytes as they are.
void PicturesTest::SplashReadWhereItLies()
{
    const QResource resource(QStringLiteral(":/resources/Splash.bmp"));
    const uchar* begin = resource.data();
    const uchar* end = begin + resource.size();
    QImage splash = ReadBitmap(resource.fileName());
    QCOMPARE(splash.format(), QImage::Format_RGB32);
    QVERIFY(std::as_const(splash).constBits() >= begin && std::as_const(splash).constBits() < end);
    const QRgb corner = splash.pixel(0, 0);
    splash.setPixel(0, 0, ~corner);
    QVERIFY(std::as_const(splash).constBits() < begin || std::as_const(splash).constBits() >= end);
    QCOMPARE(ReadBitmap(resource.fileName()).pixel(0, 0), corner);
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
