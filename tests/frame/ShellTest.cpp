#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "Errors.h"
#include "Shell.h"

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void HandsOwnerAndFileToTheHandler();
    void DesktopThatCannotOpenNamesWhat_data();
    void DesktopThatCannotOpenNamesWhat();
    void Target_data();
    void Target();
};

void ShellTest::HandsOwnerAndFileToTheHandler()
{
    QWidget owner;
    QList<std::pair<QWidget*, QString>> asked;
    TShellHandler previous = SetShellHandler([&](QWidget* window, const QString& file) {
        asked.append({window, file});
        return true;
    });
    ShellExecuteA(&owner, QStringLiteral("Readme.txt"));
    SetShellHandler(previous);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().first, &owner);
    QCOMPARE(asked.front().second, QStringLiteral("Readme.txt"));
}

// When the desktop cannot open what it was asked for, the error names it: a document by its
// full path, an address as it stands.
void ShellTest::DesktopThatCannotOpenNamesWhat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("message");

    const QString launcher = QStringLiteral(": не запускается программа xdg-open, которая открывает документы и ссылки");
    QTest::newRow("document, no launcher") << "Readme.txt" << true  << "Не удалось открыть «{folder}/Readme.txt»" + launcher;
    QTest::newRow("document missing")      << "Readme.txt" << false << "Не удалось открыть «{folder}/Readme.txt»: такого файла нет";
    QTest::newRow("web address")  << "http://www.example.org"    << false << "Не удалось открыть «http://www.example.org»" + launcher;
    QTest::newRow("mail address") << "mailto:velkor@example.org" << false << "Не удалось открыть «mailto:velkor@example.org»" + launcher;
}

void ShellTest::DesktopThatCannotOpenNamesWhat()
{
    QFETCH(QString, file);
    QFETCH(bool, present);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const QString where = QDir::currentPath();
    if (present) {
        QFile document(file);
        QVERIFY(document.open(QIODevice::WriteOnly));
    }
    int asked = 0;
    TShellHandler previous = SetShellHandler([&](QWidget*, const QString&) {
        ++asked;
        return false;
    });
    QString shown;
    try {
        ShellExecuteA(nullptr, file);
    } catch (const Exception& error) {
        shown = QString::fromStdString(error.Message());
    }
    SetShellHandler(previous);
    QDir::setCurrent(before);
    QCOMPARE(asked, 1);
    QCOMPARE(shown, message.replace(QStringLiteral("{folder}"), where));
}

void ShellTest::Target_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QUrl>("target");

    // A document is looked for in the working directory, not beside the program.
    QTest::newRow("document in the working directory")
        << "Readme.txt" << QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("Readme.txt")));
    QTest::newRow("web address") << "http://www.example.org" << QUrl(QStringLiteral("http://www.example.org"));
    QTest::newRow("mail address")
        << "mailto:velkor@example.org" << QUrl(QStringLiteral("mailto:velkor@example.org"));
}

void ShellTest::Target()
{
    QFETCH(QString, file);
    QFETCH(QUrl, target);
    QCOMPARE(ShellTarget(file), target);
}

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
