// What only the windows of the windings' and the tank's heating have: the rises over the air
// against their limits in the summary, the tank's way of cooling, the smallest arrangement taken
// at a click, and the checks of a design that runs too hot.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include <QComboBox>
#include <QTest>

#include "ModalBoxes.h"
#include "StageProgram.h"
#include "StageSteps.h"
#include "StageWindowsFixture.h"

namespace {

QWidget* Tank()
{
    return Window(TStage::TankThermal);
}

void Type(const char* field, double value, TStage stage)
{
    Named<QLineEdit>(QString::fromLatin1(field), Window(stage))->setText(ExampleText(value));
}

const TTankThermalResult& TankResult()
{
    return CurrentDesign().Design().TankThermal->Result;
}

// The label of the window's summary that reads the text; none where there is none.
const QLabel* SummaryLabel(TStage stage, const QString& text)
{
    for (const QLabel* label : Named<QFrame>(QStringLiteral("RatingSummary"), Window(stage))->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

}  // namespace

class ThermalWindowsTest : public StageWindowsFixture {
    Q_OBJECT

private slots:
    // Besides the guarantees, the rises over the air against their limits, in both heating
    // windows: Example D's top oil well within 60 °C; a smooth tank's above it, marked.
    void summaryShowsTheRisesAgainstTheirLimits()
    {
        ComputeExampleD(TStage::TankThermal);
        QVERIFY(WindowTexts(Tank()).contains(QStringLiteral("ЗАДАННЫЕ И РАСЧЕТНЫЕ ЗНАЧЕНИЯ")));
        // A deviation below its limit, with a true minus sign.
        const QString within = u'−' + TwoDecimals(60 - TankResult().TopOilRise) + QStringLiteral(" °C (в норме)");
        for (const QString& text : {Five(3700) + QStringLiteral(" Вт"), QStringLiteral("не более 60 °C"),
                                    Five(50.456L) + QStringLiteral(" °C"), within, QStringLiteral("не более 65 °C")})
            QVERIFY2(SummaryLabel(TStage::TankThermal, text), qPrintable(text));
        QVERIFY(SummaryLabel(TStage::WindingThermal, Five(50.456L) + QStringLiteral(" °C")));

        Type("rows", 0, TStage::TankThermal);
        Calculate(TStage::TankThermal);
        const double beyond = TankResult().TopOilRise - 60;
        QVERIFY(beyond > 0);
        const QLabel* marked = SummaryLabel(TStage::TankThermal, TwoDecimals(beyond) + QStringLiteral(" °C (выше нормы)"));
        QVERIFY(marked && marked->font().bold());
    }

    // Hung radiators instead of the rows: counted as radiators, kept in the design the next
    // start reads; the rows again: the design keeps no value of its own for the default.
    void coolingVariantIsPicked()
    {
        StartFromExampleD(TStage::TankThermal);
        auto* cooling = Named<QComboBox>(QStringLiteral("Cooling"), Tank());
        QCOMPARE(cooling->currentIndex(), int(TTankCooling::TubeRows));
        cooling->setCurrentIndex(int(TTankCooling::Radiators));
        ModalBoxes boxes;
        Calculate(TStage::TankThermal);
        QCOMPARE(boxes.Shown().size(), 0);
        QCOMPARE(CurrentDesign().Design().TankThermal->Input.Cooling, TTankCooling::Radiators);
        QVERIFY(TankResult().Radiators >= 1);
        QCOMPARE(Text(QStringLiteral("Radiators"), Tank()), QString::number(TankResult().Radiators));
        QCOMPARE(ReopenedAutosave().Design().Overrides.Get(TStage::TankThermal, "cooling").value(), double(TTankCooling::Radiators));

        cooling->setCurrentIndex(int(TTankCooling::TubeRows));
        Calculate(TStage::TankThermal);
        QVERIFY(!CurrentDesign().Design().Overrides.Get(TStage::TankThermal, "cooling"));
        QCOMPARE(Text(QStringLiteral("Rows"), Tank()), QStringLiteral("2"));
    }

    // More rows than the limits need: the smallest arrangement offered, taken at a click into
    // the fields and the design, after which there is nothing left to take.
    void takesTheSmallestArrangement_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("four rows") << int(TTankCooling::TubeRows) << "rows" << 4.0;
        QTest::newRow("a smooth tank, too hot") << int(TTankCooling::TubeRows) << "rows" << 0.0;
        QTest::newRow("eight radiators") << int(TTankCooling::Radiators) << "radiators" << 8.0;
    }
    void takesTheSmallestArrangement()
    {
        QFETCH(int, variant);
        QFETCH(QString, field);
        QFETCH(double, value);
        StartFromExampleD(TStage::TankThermal);
        Named<QComboBox>(QStringLiteral("Cooling"), Tank())->setCurrentIndex(variant);
        Type(qPrintable(field), value, TStage::TankThermal);
        Calculate(TStage::TankThermal);
        const TTankArrangement smallest = TankResult().Smallest;
        QVERIFY(smallest.Found);
        QVERIFY(Named<QPushButton>(QStringLiteral("TakeSmallest"), Tank())->isEnabled());

        ModalBoxes boxes;
        Click(QStringLiteral("TakeSmallest"), Tank());
        QTRY_VERIFY(!Named<QPushButton>(QStringLiteral("TakeSmallest"), Tank())->isEnabled());
        QCOMPARE(boxes.Shown().size(), 0);
        const TTankThermalResult& taken = TankResult();
        const TTankThermalInput& limits = CurrentDesign().Design().TankThermal->Input;
        QVERIFY(taken.TopOilRise <= limits.TopOilRiseLimit);
        QVERIFY(std::max(taken.LvRise, taken.HvRise) <= limits.WindingRiseLimit);
        const TStageOverrides kept = ReopenedAutosave().Design().Overrides.Of(TStage::TankThermal);
        if (variant == int(TTankCooling::Radiators)) {
            QCOMPARE(taken.Radiators, smallest.Radiators);
            QCOMPARE(Text(QStringLiteral("radiators"), Tank()), QString::number(smallest.Radiators));
            QCOMPARE(kept.at("radiators"), double(smallest.Radiators));
        } else {
            QCOMPARE((std::pair{taken.Rows, taken.TubesPerRow}), (std::pair{smallest.Rows, smallest.TubesPerRow}));
            QCOMPARE(Text(QStringLiteral("rows"), Tank()), QString::number(smallest.Rows));
            QCOMPARE(Text(QStringLiteral("tubes"), Tank()), QString::number(smallest.TubesPerRow));
            QCOMPARE((std::pair{kept.at("rows"), kept.at("tubes")}),
                     (std::pair{double(smallest.Rows), double(smallest.TubesPerRow)}));
        }
    }

    // A field that holds no number: the error box, and the arrangement not taken, the variant
    // listed left as the designer set it.
    void badFieldLeavesTheArrangement()
    {
        StartFromExampleD(TStage::TankThermal);
        Type("rows", 4, TStage::TankThermal);
        Calculate(TStage::TankThermal);
        const std::string design = DesignText(CurrentDesign().Design());
        auto* cooling = Named<QComboBox>(QStringLiteral("Cooling"), Tank());
        cooling->setCurrentIndex(int(TTankCooling::Radiators));
        Named<QLineEdit>(QStringLiteral("Hyk"), Tank())->setText(QStringLiteral("высоко"));

        ModalBoxes boxes;
        Click(QStringLiteral("TakeSmallest"), Tank());
        QTRY_COMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Critical);
        QCOMPARE(cooling->currentIndex(), int(TTankCooling::Radiators));
        QCOMPARE(DesignText(CurrentDesign().Design()), design);
    }

    // Limits no arrangement keeps: said so, and nothing offered.
    void noArrangementKeepsTooTightALimit()
    {
        StartFromExampleD(TStage::TankThermal);
        Type("thetaW", 30, TStage::TankThermal);
        Calculate(TStage::TankThermal);
        QVERIFY(!TankResult().Smallest.Found);
        QVERIFY(Text(QStringLiteral("Smallest"), Tank()).startsWith(QStringLiteral("Ни при каком расположении")));
        QVERIFY(!Named<QPushButton>(QStringLiteral("TakeSmallest"), Tank())->isEnabled());
    }

    // A design beyond its limits: every warning of the stage stands in the window, in the
    // warnings' dark red and bold.
    void failingDesignShowsItsChecks_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("windings above the warned rise") << TStage::WindingThermal << "maxRise" << 15.0;
        QTest::newRow("a smooth tank too hot") << TStage::TankThermal << "rows" << 0.0;
        QTest::newRow("one row, too little surface") << TStage::TankThermal << "rows" << 1.0;
    }
    void failingDesignShowsItsChecks()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, field);
        QFETCH(double, value);
        StartFromExampleD(stage);
        Type(qPrintable(field), value, stage);
        ModalBoxes boxes;
        Calculate(stage);
        QCOMPARE(boxes.Shown().size(), 0);
        const TDesign& design = CurrentDesign().Design();
        const TChecks& checks = stage == TStage::WindingThermal ? design.WindingThermal->Result.Checks
                                                                : design.TankThermal->Result.Checks;
        QVERIFY(HasWarnings(checks));
        const QList<QLabel*> labels = Window(stage)->findChildren<QLabel*>();
        for (const TCheck& check : checks) {
            if (check.Level != TCheckLevel::Warning)
                continue;
            const QString message = QString::fromStdString(check.Message());
            const bool shown = std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
                return label->isVisibleTo(Window(stage)) && label->text().contains(message) && label->font().bold();
            });
            QVERIFY2(shown, qPrintable(message));
        }
    }
};

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    ThermalWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ThermalWindowsTest.moc"
