// The short-circuit losses and the short-circuit voltage and forces windows as a user meets
// them: opened from the main window, fed by the stages before them, computed, their choices
// changed, the rating's Pk and uk against the designed ones, and what they say while a stage
// before them is missing or out of date.
#include <optional>

#include <QApplication>
#include <QTest>

#include "CurrentDesign.h"
#include "Frame.h"
#include "ModalBoxes.h"
#include "ProgramWindows.h"
#include "RatingSummary.h"
#include "StageProgram.h"
#include "StageSteps.h"

Q_DECLARE_METATYPE(TStage)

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

class ShortCircuitWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }
    void init()
    {
        windows.emplace();
        // Each case starts from an empty design: none inherits another's choices.
        CurrentDesign().Design() = TDesign{};
        CurrentDesign().Keep();
    }
    void cleanup() { windows.reset(); }

    // Made at the first press, top-level, hidden by closing; while the stage before is missing,
    // it says which and opens that stage's window.
    void opensAndSendsToTheStageBefore_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<int>("computedStages");
        QTest::addColumn<QString>("says");
        QTest::addColumn<TStage>("sentTo");
        QTest::newRow("losses, nothing computed")
            << Losses << 0 << "Сначала выполните этапы до этого" << TStage::ElectricalQuantities;
        QTest::newRow("losses, no HV winding")
            << Losses << 3 << "Сначала выполните предыдущий этап в окне «Расчет обмотки высокого напряжения»"
            << TStage::HvWinding;
        QTest::newRow("voltage, no losses")
            << Voltage << 4 << "Сначала выполните предыдущий этап в окне «Расчет потерь короткого замыкания»"
            << Losses;
    }
    void opensAndSendsToTheStageBefore()
    {
        QFETCH(TStage, stage);
        QFETCH(int, computedStages);
        QFETCH(QString, says);
        QFETCH(TStage, sentTo);
        if (computedStages > 1)
            ComputeExampleD(TStage(computedStages));
        QVERIFY(!Window(stage));
        Open(stage);
        QWidget* window = Window(stage);
        QVERIFY(window && window->isVisible() && !window->parent());
        QVERIFY(Shown(QStringLiteral("Waiting"), stage));
        QVERIFY2(Text(QStringLiteral("Waiting"), window).startsWith(says),
                 qPrintable(Text(QStringLiteral("Waiting"), window)));
        Click(QStringLiteral("OpenEarlierStage"), window);
        QWidget* earlier = sentTo == TStage::ElectricalQuantities ? Form2 : Window(sentTo);
        QVERIFY(earlier && earlier->isVisible());

        window->close();
        QVERIFY(!window->isVisible());
        Open(stage);
        QCOMPARE(Window(stage), window);
    }

    // What the stages before give, shown in the window of the next.
    void earlierValuesArrive_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("losses: Pk of the rating") << Losses << "RatedLoss" << Five(3700);
        QTest::newRow("losses: l1") << Losses << "WindingHeight" << Five(0.3042L);
        QTest::newRow("losses: Go1") << Losses << "LvMetalMass" << Five(61.1211L);
        QTest::newRow("losses: Go2н, not Go2") << Losses << "HvMetalMass" << Five(93.7261L);
        QTest::newRow("losses: d") << Losses << "HvDiameter" << Five(0.0025L);
        QTest::newRow("voltage: uk of the rating") << Voltage << "RatedVoltage" << Five(4.5L);
        QTest::newRow("voltage: Pk of stage 5") << Voltage << "Loss" << Five(3652.12L);
        QTest::newRow("voltage: w1") << Voltage << "LvTurns" << QStringLiteral("34");
        QTest::newRow("voltage: w2н") << Voltage << "HvTurns" << QStringLiteral("850");
        QTest::newRow("voltage: a2") << Voltage << "HvRadialSize" << Five(0.03308L);
    }
    void earlierValuesArrive()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, box);
        QFETCH(QString, text);
        ComputeExampleD(TStage(int(stage) - 1));
        Open(stage);
        QCOMPARE(Text(box, Window(stage)), text);
        QVERIFY(!Shown(QStringLiteral("Waiting"), stage));
    }

    // Stage 6's choices stand pre-filled with the method's defaults: 4 s, an infinite network.
    void choicesStartFromTheDefaults()
    {
        ComputeExampleD(Losses);
        Open(Voltage);
        QCOMPARE(Named<QLineEdit>(QStringLiteral("tk"), Window(Voltage))->placeholderText(), Five(4));
        QCOMPARE(Named<QLineEdit>(QStringLiteral("Sk"), Window(Voltage))->placeholderText(), Five(0));
    }

    // Example D's fifth and sixth stages, to the five digits shown.
    void computesExampleD_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("Pосн1") << Losses << "LvBasicLoss" << Five(1579.01L);
        QTest::newRow("Pосн2") << Losses << "HvBasicLoss" << Five(1944.87L);
        QTest::newRow("βд1") << Losses << "LvFieldFill" << Five(0.849441L);
        QTest::newRow("kд2") << Losses << "HvEddyFactor" << Five(1.00972L);
        QTest::newRow("lотв") << Losses << "LvLeadLength" << Five(2.2815L);
        QTest::newRow("Pотв1") << Losses << "LvLeadLoss" << Five(57.6942L);
        QTest::newRow("Gотв2") << Losses << "HvLeadMass" << Five(0.0996737L);
        QTest::newRow("Pб") << Losses << "TankLoss" << Five(37.5L);
        QTest::newRow("Pk") << Losses << "Loss" << Five(3652.12L);
        QTest::newRow("ΔPk in %") << Losses << "LossDeviation" << Five(-1.29394L);
        QTest::newRow("q1") << Losses << "LvHeatFlux" << Five(949.34L);
        QTest::newRow("q2") << Losses << "HvHeatFlux" << Five(852.565L);
        // The example's six digits of ua and Fос′ end in a 5 that the exact figures lie below.
        QTest::newRow("ua") << Voltage << "ActiveVoltage" << Five(1.4608L);
        QTest::newRow("d12") << Voltage << "GapDiameter" << Five(0.22572L);
        QTest::newRow("σR") << Voltage << "RogowskiParameter" << Five(0.0669058L);
        QTest::newRow("kр computed") << Voltage << "RogowskiCoefficient" << Five(0.933094L);
        QTest::newRow("up") << Voltage << "ReactiveVoltage" << Five(4.23873L);
        QTest::newRow("uk") << Voltage << "Voltage" << Five(4.48341L);
        QTest::newRow("Δuk in %") << Voltage << "VoltageDeviation" << Five(-0.368768L);
        QTest::newRow("Iк.у1") << Voltage << "LvSteadyCurrent" << Five(8048.43L);
        QTest::newRow("kм") << Voltage << "PeakFactor" << Five(1.33867L);
        QTest::newRow("iк.max2") << Voltage << "HvPeakCurrent" << Five(609.481L);
        QTest::newRow("Fр") << Voltage << "RadialForce" << Five(366609);
        QTest::newRow("Fос′") << Voltage << "AxialForce" << Five(16458);
        QTest::newRow("σ1 in MPa") << Voltage << "LvStress" << Five(15.6033L);
        QTest::newRow("σ2 in MPa") << Voltage << "HvStress" << Five(13.9841L);
        QTest::newRow("Jк1 in A/mm²") << Voltage << "LvShortCircuitDensity" << Five(73.1784L);
        QTest::newRow("θк1 of IEC") << Voltage << "LvTemperature" << Five(254.616L);
        QTest::newRow("θк2 of IEC") << Voltage << "HvTemperature" << Five(215.947L);
        QTest::newRow("θк,уч1") << Voltage << "LvTextbookTemperature" << Five(228.556L);
    }
    void computesExampleD()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, box);
        QFETCH(QString, text);
        ModalBoxes boxes;
        ComputeExampleD(stage);
        QCOMPARE(boxes.Shown().size(), 0);
        QCOMPARE(Text(box, Window(stage)), text);
        QVERIFY(!Shown(QStringLiteral("OutOfDate"), stage));
    }

    // Example D's LV winding too hot after 4 s: the warning stands in the window.
    void showsTheChecks()
    {
        ComputeExampleD(Voltage);
        const QStringList shown = WindowTexts(Window(Voltage));
        for (const TCheck& check : CurrentDesign().Design().ShortCircuitVoltage->Result.Checks)
            if (check.Key == "thetaK1") {
                QCOMPARE(check.Level, TCheckLevel::Warning);
                QVERIFY(shown.contains(QString::fromStdString(check.Message)));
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
        const QString lossRow = Five(-1.29394L) + QStringLiteral(" % (допуск ±") + Five(5) + QStringLiteral(" %)");
        const QString voltageRow = Five(-0.368768L) + QStringLiteral(" % (допуск ±") + Five(5) + QStringLiteral(" %)");
        QTest::newRow("losses computed, uk not yet")
            << Losses << Losses
            << QStringList{Five(3700) + QStringLiteral(" Вт"), Five(3652.12L) + QStringLiteral(" Вт"), lossRow,
                           Five(4.5L) + QStringLiteral(" %"), QStringLiteral("не рассчитано")};
        QTest::newRow("both in the losses window")
            << Voltage << Losses << QStringList{lossRow, Five(4.48341L) + QStringLiteral(" %"), voltageRow};
        QTest::newRow("both in the voltage window")
            << Voltage << Voltage << QStringList{Five(3652.12L) + QStringLiteral(" Вт"), lossRow, voltageRow};
    }
    void summaryShowsTheDeviations()
    {
        QFETCH(TStage, computed);
        QFETCH(TStage, window);
        QFETCH(QStringList, shows);
        ComputeExampleD(computed);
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
        QTest::newRow("losses: twice the tank loss") << Losses << "kb" << 0.03 << "TankLoss";
        QTest::newRow("voltage: a short circuit of 2 s") << Voltage << "tk" << 2.0 << "LvTemperature";
        QTest::newRow("voltage: a network of 500 MVA") << Voltage << "Sk" << 500.0 << "LvSteadyCurrent";
    }
    void changedChoiceRecomputes()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, box);
        ComputeExampleD(stage);
        const QString before = Text(box, Window(stage));
        Named<QLineEdit>(field, Window(stage))->setText(ExampleText(value));
        ModalBoxes boxes;
        Calculate(stage);
        QCOMPARE(boxes.Shown().size(), 0);
        QVERIFY(Text(box, Window(stage)) != before);
        QCOMPARE(CurrentDesign().Design().Overrides.at(field.toStdString()), value);
    }

    // Pб = 10·kб·S: the tank loss follows its factor exactly.
    void tankLossFollowsItsFactor()
    {
        ComputeExampleD(Losses);
        Named<QLineEdit>(QStringLiteral("kb"), Window(Losses))->setText(ExampleText(0.03L));
        Calculate(Losses);
        QCOMPARE(Text(QStringLiteral("TankLoss"), Window(Losses)), Five(75));
    }

    // The error box, and nothing else: not the design, not a text of the window.
    void badFieldTextChangesNothing_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("losses: letters for kб") << Losses << "kb" << "много" << "'много' is not a valid floating point value.";
        QTest::newRow("losses: megabyte of digits") << Losses << "kP" << QString(1 << 20, u'7') << "";
        QTest::newRow("losses: beyond a double") << Losses << "gamma" << "1E400" << "Floating point overflow.";
        QTest::newRow("losses: no metal") << Losses << "gamma" << "0" << "";
        QTest::newRow("voltage: letters for tк") << Voltage << "tk" << "x" << "'x' is not a valid floating point value.";
        QTest::newRow("voltage: megabyte of digits") << Voltage << "Sk" << QString(1 << 20, u'9') << "";
        QTest::newRow("voltage: no duration") << Voltage << "tk" << "0" << "";
        QTest::newRow("voltage: beyond a double") << Voltage << "theta0" << "-1E400" << "Floating point overflow.";
    }
    void badFieldTextChangesNothing()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ComputeExampleD(stage);
        const std::string design = DesignText(CurrentDesign().Design());
        Named<QLineEdit>(field, Window(stage))->setText(text);
        const QStringList shown = WindowTexts(Window(stage));

        ModalBoxes boxes;
        Calculate(stage);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Critical);
        if (!message.isEmpty())
            QCOMPARE(boxes.Shown()[0].text, message);
        QCOMPARE(DesignText(CurrentDesign().Design()), design);
        QCOMPARE(WindowTexts(Window(stage)), shown);
    }

    // The HV winding computed again with another wire: the losses stay, marked, until
    // computed anew; the voltage window waits for them, and is marked once they are.
    void outOfDateReachesThroughBothStages()
    {
        ComputeExampleD(Voltage);
        const QString loss = Text(QStringLiteral("Loss"), Window(Losses));
        const QString voltage = Text(QStringLiteral("Voltage"), Window(Voltage));

        Named<QLineEdit>(QStringLiteral("dw2"), Window(TStage::HvWinding))->setText(ExampleText(0.0028L));
        Calculate(TStage::HvWinding);
        QVERIFY(Shown(QStringLiteral("OutOfDate"), Losses));
        QCOMPARE(Text(QStringLiteral("Loss"), Window(Losses)), loss);
        QVERIFY(SummaryTexts(Losses).contains(Five(3652.12L) + QStringLiteral(" Вт (устарело)")));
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

    void autoTransformerIsNotCovered_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::newRow("losses") << Losses;
        QTest::newRow("voltage") << Voltage;
    }
    void autoTransformerIsNotCovered()
    {
        QFETCH(TStage, stage);
        ComputeExampleD(stage);
        Form2->findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->SetItemIndex(1);
        Form2->findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->SetItemIndex(0);
        Form2->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        QVERIFY(Shown(QStringLiteral("Waiting"), stage));
        QVERIFY(Text(QStringLiteral("Waiting"), Window(stage))
                    .contains(QStringLiteral("только для двухобмоточного трансформатора")));
        Click(QStringLiteral("OpenEarlierStage"), Window(stage));
        QVERIFY(Form2->isVisible());
    }

    // Each window leads to the one before it and the one after, as far as they are built.
    void movesAlongTheStages_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("button");
        QTest::addColumn<TStage>("to");
        QTest::newRow("losses back") << Losses << "PreviousStage" << TStage::HvWinding;
        QTest::newRow("losses on") << Losses << "NextStage" << Voltage;
        QTest::newRow("voltage back") << Voltage << "PreviousStage" << Losses;
    }
    void movesAlongTheStages()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, button);
        QFETCH(TStage, to);
        Open(stage);
        Click(button, Window(stage));
        QWidget* shown = Window(to);
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(Named<QPushButton>(button, Window(stage))->text().contains(StageShortName(to)), true);
    }

    // The last stage with a window leads nowhere further.
    void voltageLeadsNoFurther()
    {
        Open(Voltage);
        QVERIFY(!Window(Voltage)->findChild<QPushButton*>(QStringLiteral("NextStage")));
    }

private:
    std::optional<ProgramWindows> windows;
};

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    ShortCircuitWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ShortCircuitWindowsTest.moc"
