#include <QDir>
#include <QWidget>
#include <QtTest>

#include "Shell.h"

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void HandsOwnerAndFileToTheHandler();
    void Target_data();
    void Target();
};

void ShellTest::HandsOwnerAndFileToTheHandler()
{
    QWidget owner;
    QList<std::pair<QWidget*, QString>> asked;
    TShellHandler previous =
        SetShellHandler([&](QWidget* window, const QString& file) { asked.append({window, file}); });
    ShellExecuteA(&owner, QStringLiteral("Readme.txt"));
    SetShellHandler(previous);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().first, &owner);
    QCOMPARE(asked.front().second, QStringLiteral("Readme.txt"));
}

void ShellTest::Target_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QUrl>("target");

    // A document is looked for in the working directory, not beside the program.
    QTest::newRow("document in the working directory")
        << "Readme.txt" << QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("Readme.txt")));
    QTest::newRow("web address") << "http://example.org" << QUrl(QStringLiteral("http://example.org"));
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
