// What the short-circuit losses and the short-circuit voltage and forces windows have of their
// own: stage 6's choices, the checks beside their values, the rating's Pk and uk against the
// designed ones, and the out-of-date marking that runs from the HV winding through both.
#include <QApplication>
#include <QTest>

#include "ExampleFigures.h"
#include "ModalBoxes.h"
#include "RatingSummary.h"
#include "StageProgram.h"
#include "StageSteps.h"
#include "StageWindowsFixture.h"

namespace {

const TStage Losses = TStage::ShortCircuitLosses;
const TStage Voltage = TStage::ShortCircuitVoltage;

QStringList SummaryTexts(TStage stage)
{
    QStringList texts;
    for (const QLabel* label : Named<TRatingSummary>(QStringLiteral("RatingSummary"), Window(stage))
                                   ->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

}  // namespace

class ShortCircuitWindowsTest : public StageWindowsFixture {
    Q_OBJECT

private slots:
    // Stage 6's choices stand pre-filled with the method's defaults: 4 s, an infinite network,
    // said in words.
    void choicesStartFromTheDefaults()
    {
        StartFromExampleD(Losses);
        Open(Voltage);
        QCOMPARE(Named<QLineEdit>(QStringLiteral("tk"), Window(Voltage))->placeholderText(), Five(4));
        QCOMPARE(Named<QLineEdit>(QStringLiteral("Sk"), Window(Voltage))->placeholderText(), QStringLiteral("бесконечная"));
    }

    // Example D's LV winding too hot after 4 s: the failed check stands in the window.
    void showsTheChecks()
    {
        StartFromExampleD(Voltage);
        const QStringList shown = WindowTexts(Window(Voltage));
        for (const TCheck& check : CurrentDesign().Design().ShortCircuitVoltage->Result.Checks)
            if (check.Key == "thetaK1") {
                QCOMPARE(check.Level, TCheckLevel::Failed);
                QVERIFY(shown.contains(QString::fromStdString(check.Message())));
                return;
            }
        QFAIL("no check of the LV temperature");
    }

    // The rating's Pk and uk against the designed ones in both windows; the other stage's
    // figures stay blank until it is computed.
    void summaryShowsTheDeviations_data()
    {
        QTest::addColumn<TStage>("computed");
        QTest::addColumn<TStage>("window");
        QTest::addColumn<QStringList>("shows");
        const QString lossRow = QStringLiteral("−1.29 % (допуск ±") + Five(5) + QStringLiteral(" %)");
        const QString voltageRow = QStringLiteral("−0.37 % (допуск ±") + Five(5) + QStringLiteral(" %)");
        QTest::newRow("losses computed, uk not yet")
            << Losses << Losses
            << QStringList{Five(3700) + QStringLiteral(" Вт"), Five(ExampleValue(TStage::ShortCircuitLosses, "Pк")) + QStringLiteral(" Вт"), lossRow,
                           Five(4.5L) + QStringLiteral(" %"), QStringLiteral("не рассчитано")};
        QTest::newRow("both in the losses window")
            << Voltage << Losses << QStringList{lossRow, Five(ExampleValue(TStage::ShortCircuitVoltage, "uк")) + QStringLiteral(" %"), voltageRow};
        QTest::newRow("both in the voltage window")
            << Voltage << Voltage << QStringList{Five(ExampleValue(TStage::ShortCircuitLosses, "Pк")) + QStringLiteral(" Вт"), lossRow, voltageRow};
    }
    void summaryShowsTheDeviations()
    {
        QFETCH(TStage, computed);
        QFETCH(TStage, window);
        QFETCH(QStringList, shows);
        StartFromExampleD(computed);
        Open(window);
        const QStringList texts = SummaryTexts(window);
        for (const QString& text : shows)
            QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" not in ") + texts.join(u'|')));
    }

    // A choice typed gives new results, and the design keeps it.
    void changedChoiceRecomputes_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("box");
        QTest::newRow("voltage: a short circuit of 2 s") << Voltage << "tk" << 2.0 << "LvTemperature";
        QTest::newRow("voltage: a network of 500 MVA") << Voltage << "Sk" << 500.0 << "LvSteadyCurrent";
    }
    void changedChoiceRecomputes()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, box);
        StartFromExampleD(stage);
        const QString before = Text(box, Window(stage));
        Named<QLineEdit>(field, Window(stage))->setText(ExampleText(value));
        ModalBoxes boxes;
        Calculate(stage);
        QCOMPARE(boxes.Shown().size(), 0);
        QVERIFY(Text(box, Window(stage)) != before);
        QCOMPARE(CurrentDesign().Design().Overrides.Get(stage, field.toStdString()).value(), value);
    }

    // The HV winding computed again with another wire: the losses stay, marked, until
    // computed anew; the voltage window waits for them, and is marked once they are.
    void outOfDateReachesThroughBothStages()
    {
        ComputeExampleD(Voltage);
        const QString loss = Text(QStringLiteral("Loss"), Window(Losses));
        const QString voltage = Text(QStringLiteral("Voltage"), Window(Voltage));

        Named<QLineEdit>(QStringLiteral("dw2"), Window(TStage::HvWinding))->setText(ExampleText(2.8L));
        Calculate(TStage::HvWinding);
        QVERIFY(Shown(QStringLiteral("OutOfDate"), Losses));
        QCOMPARE(Text(QStringLiteral("Loss"), Window(Losses)), loss);
        QVERIFY(SummaryTexts(Losses).contains(Five(ExampleValue(TStage::ShortCircuitLosses, "Pк")) + QStringLiteral(" Вт (устарело)")));
        QVERIFY(Shown(QStringLiteral("Waiting"), Voltage));
        QVERIFY(Text(QStringLiteral("Waiting"), Window(Voltage)).startsWith(QStringLiteral("Предыдущий этап устарел")));

        Calculate(Losses);
        QVERIFY(!Shown(QStringLiteral("OutOfDate"), Losses));
        QVERIFY(Text(QStringLiteral("Loss"), Window(Losses)) != loss);
        QVERIFY(!Shown(QStringLiteral("Waiting"), Voltage));
        QVERIFY(Shown(QStringLiteral("OutOfDate"), Voltage));
        QCOMPARE(Text(QStringLiteral("Voltage"), Window(Voltage)), voltage);

        Calculate(Voltage);
        QVERIFY(!Shown(QStringLiteral("OutOfDate"), Voltage));
        QVERIFY(Text(QStringLiteral("Voltage"), Window(Voltage)) != voltage);
    }

    // A file may keep a later stage without a winding it came from: the window shows blank
    // values handed on, and computing it ends in the error box.
    void designWithoutAWindingChangesNothing_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<TStage>("missing");
        QTest::addColumn<QString>("box");
        QTest::newRow("losses without the LV winding") << Losses << TStage::LvWinding << "LvMetalMass";
        QTest::newRow("voltage without the HV winding") << Voltage << TStage::HvWinding << "HvTurns";
    }
    void designWithoutAWindingChangesNothing()
    {
        QFETCH(TStage, stage);
        QFETCH(TStage, missing);
        QFETCH(QString, box);
        StartFromExampleD(TStage(int(stage) - 1));
        TDesign design = CurrentDesign().Design();
        if (missing == TStage::LvWinding)
            design.LvWinding.reset();
        else
            design.HvWinding.reset();
        design.States[int(missing) - 1] = TStageState::NotComputed;
        CurrentDesign().Design() = design;
        CurrentDesign().Keep();
        const std::string kept = DesignText(CurrentDesign().Design());

        Open(stage);
        QVERIFY(Text(box, Window(stage)).trimmed().isEmpty());
        ModalBoxes boxes;
        Calculate(stage);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Critical);
        QCOMPARE(DesignText(CurrentDesign().Design()), kept);
    }
};

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    ShortCircuitWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ShortCircuitWindowsTest.moc"
