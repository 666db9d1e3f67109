// What only the magnetic system and the no-load windows have: the limb's packs, the steel data
// a designer types over the tables', the steel grade, and both stages marked out of date once
// the short circuit is computed again.
#include <cmath>

#include <QComboBox>
#include <QTableWidget>
#include <QTest>

#include "ModalBoxes.h"
#include "ReferenceTables.h"
#include "StageProgram.h"
#include "StageSteps.h"
#include "StageWindowsFixture.h"

namespace {

double Number(const QString& text)
{
    return double(ParseQuantity(text.toStdString()));
}

}  // namespace

class CoreWindowsTest : public StageWindowsFixture {
    Q_OBJECT

private slots:
    // Example D's six packs, widest first, in mm; the example gives the thicknesses to 4 digits.
    void showsThePacks()
    {
        ComputeExampleD(TStage::MagneticSystem);
        const auto* packs = Named<QTableWidget>(QStringLiteral("Packs"), Window(TStage::MagneticSystem));
        const double widths[] = {160, 145, 125, 105, 80, 45};
        const double thicknesses[] = {40.31, 38.43, 28.96, 19.58, 17.03, 14.44};
        QCOMPARE(packs->rowCount(), 6);
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(packs->item(row, 1)->text(), Five(widths[row]));
            QVERIFY2(std::abs(Number(packs->item(row, 2)->text()) - thicknesses[row]) <= 0.005,
                     qPrintable(packs->item(row, 2)->text()));
        }
    }

    // pс over the limbs and half the corners: ΔPx = kпр·kпз·kпя·kпп·kпш·ΔPс·(Gс + kпу·Gу/2),
    // to the example's six digits; kept in the design the next start reads.
    void editedSteelValueChangesPxAndIsKept()
    {
        StartFromExampleD(TStage::NoLoad);
        QWidget* window = Window(TStage::NoLoad);
        Named<QLineEdit>(QStringLiteral("pc"), window)->setText(ExampleText(1.40L));
        ModalBoxes boxes;
        Calculate(TStage::NoLoad);
        QCOMPARE(boxes.Shown().size(), 0);
        const double px = 742.324 + 1.05 * 1.03 * 1.01 * 0.1 * (171.088 + 8.58 * 19.6386 / 2);
        QVERIFY2(std::abs(Number(Text(QStringLiteral("Loss"), window)) - px) < 0.01,
                 qPrintable(Text(QStringLiteral("Loss"), window)));

        TCurrentDesign next = ReopenedAutosave();
        QCOMPARE(next.Design().Overrides.Get(TStage::NoLoad, "pc").value(), 1.40);
        QCOMPARE(next.Design().State(TStage::NoLoad), TStageState::Computed);
        QCOMPARE(Five(next.Design().NoLoad->Result.Loss), Text(QStringLiteral("Loss"), window));
    }

    // The grades of the tables to pick from, the design's shown, and the one picked kept.
    void steelGradeIsAChoice()
    {
        StartFromExampleD(TStage::NoLoad);
        auto* grade = Named<QComboBox>(QStringLiteral("SteelGrade"), Window(TStage::NoLoad));
        QStringList grades;
        for (const std::string& name : BuiltInReferenceTables().SteelGrades())
            grades << QString::fromStdString(name);
        QStringList listed;
        for (int i = 0; i < grade->count(); ++i)
            listed << grade->itemText(i);
        QCOMPARE(listed, grades);
        QCOMPARE(grade->currentText(), QString::fromStdString(CurrentDesign().Design().Rating.SteelGrade));

        grade->setCurrentIndex(grade->count() - 1);
        Calculate(TStage::NoLoad);
        QCOMPARE(QString::fromStdString(ReopenedAutosave().Design().Rating.SteelGrade), grades.back());
    }

    // The short circuit computed again: the core's results marked, the no-load window waiting
    // for the core; the core computed again, the no-load results marked in their turn.
    void outOfDateThroughBothAfterTheShortCircuit()
    {
        StartFromExampleD(TStage::NoLoad);
        Open(TStage::ShortCircuitVoltage);
        Open(TStage::MagneticSystem);
        const QString px = Text(QStringLiteral("Loss"), Window(TStage::NoLoad));
        Named<QLineEdit>(QStringLiteral("tk"), Window(TStage::ShortCircuitVoltage))->setText(ExampleText(3));
        Calculate(TStage::ShortCircuitVoltage);
        QVERIFY(Shown(QStringLiteral("OutOfDate"), TStage::MagneticSystem));
        QVERIFY(Shown(QStringLiteral("Waiting"), TStage::NoLoad));

        Calculate(TStage::MagneticSystem);
        QVERIFY(!Shown(QStringLiteral("OutOfDate"), TStage::MagneticSystem));
        QVERIFY(!Shown(QStringLiteral("Waiting"), TStage::NoLoad));
        QVERIFY(Shown(QStringLiteral("OutOfDate"), TStage::NoLoad));
        QCOMPARE(Text(QStringLiteral("Loss"), Window(TStage::NoLoad)), px);
        Calculate(TStage::NoLoad);
        QVERIFY(!Shown(QStringLiteral("OutOfDate"), TStage::NoLoad));
    }
};

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    CoreWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CoreWindowsTest.moc"
