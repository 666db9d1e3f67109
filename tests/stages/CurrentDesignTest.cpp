#include <filesystem>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "CurrentDesign.h"
#include "DesignErrors.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "ModalBoxes.h"

namespace {

std::filesystem::path PathOf(const QString& file)
{
    return std::filesystem::path(file.toStdString());
}

std::string DesignText(const TDesign& design)
{
    return DesignToJson(design).dump();
}

}  // namespace

// The running program's design as it is kept on disk, with other programs about.
class CurrentDesignTest : public QObject {
    Q_OBJECT

private slots:
    // Another program holds the autosave: the second is told so and works on a copy, and
    // neither program's change is written over the other's.
    void secondProgramWorksOnACopy()
    {
        QTemporaryDir folder;
        const QString autosave = folder.filePath(QStringLiteral("current-design.json"));
        TDesign first;
        first.Rating.Frequency = 60;
        SaveDesign(PathOf(autosave), first);
        // A copy left by an earlier run is the user's, and stays as it was.
        const QString earlier = folder.filePath(QStringLiteral("current-design.copy-1.json"));
        SaveDesign(PathOf(earlier), TDesign{});

        QProcess other;
        other.start(QStringLiteral("flock"), {QStringLiteral("-n"), autosave + QStringLiteral(".lock"),
                                              QStringLiteral("-c"), QStringLiteral("echo held; sleep 60")});
        QVERIFY(other.waitForReadyRead(10000));

        TCurrentDesign second(PathOf(autosave));
        ModalBoxes boxes;
        QCOMPARE(DesignText(second.Design()), DesignText(first));
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Question);
        QVERIFY(boxes.Shown()[0].text.contains(QStringLiteral("открыт в другой запущенной программе")));
        QCOMPARE(boxes.Shown()[0].defaultButton, QStringLiteral("Работать с копией"));
        const QString copy = folder.filePath(QStringLiteral("current-design.copy-2.json"));
        QVERIFY(boxes.Shown()[0].text.contains(QStringLiteral("current-design.copy-2.json")));

        second.Design().Rating.NoLoadLoss = 777;
        second.Keep();
        second.WaitForAutosave();
        QCOMPARE(DesignText(LoadDesign(PathOf(autosave))), DesignText(first));
        QCOMPARE(DesignText(LoadDesign(PathOf(earlier))), DesignText(TDesign{}));
        QCOMPARE(LoadDesign(PathOf(copy)).Rating.NoLoadLoss, 777.0);
        QCOMPARE(LoadDesign(PathOf(copy)).Rating.Frequency, 60.0);
        other.kill();
        other.waitForFinished();
    }

    // Changes come faster than the disk takes them: the file is whole at every moment and
    // ends with the last one; a second user of the same file in this program reads that.
    void autosaveKeepsTheLatestAndIsAlwaysWhole()
    {
        QTemporaryDir folder;
        const std::filesystem::path autosave = PathOf(folder.filePath(QStringLiteral("current-design.json")));
        TCurrentDesign current(autosave);
        ModalBoxes boxes;
        for (int n = 1; n <= 300; ++n) {
            current.Design().Rating.RatedPower = n;
            current.Keep();
            if (n % 10 == 0 && std::filesystem::exists(autosave)) {
                try {
                    LoadDesign(autosave);
                } catch (const EDesignFileError& error) {
                    QFAIL(error.what());
                }
            }
        }
        TCurrentDesign next(autosave);
        QCOMPARE(next.Design().Rating.RatedPower, 300.0);
        QCOMPARE(boxes.Shown().size(), 0);
    }
};

QTEST_MAIN(CurrentDesignTest)
#include "CurrentDesignTest.moc"
