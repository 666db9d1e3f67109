// The whole design at a glance as a user meets it: opened from every stage window, following the
// design as stages are computed, recomputed, overridden and opened from a file, and leading to
// any stage's window.
#include <cmath>

#include <QTemporaryDir>
#include <QTest>

#include "DecimalMark.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "DesignOverviewWindow.h"
#include "FileQuestions.h"
#include "ModalBoxes.h"
#include "ReferenceTables.h"
#include "StageProgram.h"
#include "StageSteps.h"
#include "StageWindowsFixture.h"

namespace {

// A deviation as the window prints it: a true minus, two decimals: "−1,29 %".
QString Percent(double share)
{
    const double percent = share * 100;
    return (percent < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) +
           QString::number(std::abs(percent), 'f', 2).replace(u'.', QChar(char16_t(DecimalMark))) + QStringLiteral(" %");
}

QWidget* Overview()
{
    return WindowTitled(DesignOverviewCaption());
}

void OpenOverview(TStage from)
{
    Named<QPushButton>(QStringLiteral("Overview"), Window(from))->click();
}

QString StateText(int stage)
{
    return Text(QStringLiteral("State%1").arg(stage), Overview());
}

QStringList StateTexts()
{
    QStringList states;
    for (int stage = 1; stage <= StageCount; ++stage)
        states << StateText(stage);
    return states;
}

// The stage's figure of that symbol, its cells from the name on joined by " | "; empty when the
// stage shows none.
QString FigureRow(int stage, const QString& symbol)
{
    for (int index = 0;; ++index) {
        const QList<QLabel*> cells =
            Overview()->findChildren<QLabel*>(QStringLiteral("Figure%1.%2").arg(stage).arg(index));
        if (cells.isEmpty())
            return {};
        if (cells.front()->text().endsWith(QStringLiteral("  ") + symbol)) {
            QStringList texts;
            for (const QLabel* cell : cells)
                texts << cell->text();
            return texts.join(QStringLiteral(" | "));
        }
    }
}

const QString Computed = QStringLiteral("● рассчитан");
const QString OutOfDate = QStringLiteral("■ устарел: рассчитайте заново");
const QString NotComputed = QStringLiteral("○ не рассчитан");
QString Warnings(int count)
{
    return QStringLiteral("▲ рассчитан, предупреждений: ") + QString::number(count);
}

// Example D's advice on the LV winding's radial parallels (stages 3 and 9), and the one limit
// it fails: the LV winding's heating after the short circuit (stage 6).
QStringList ExampleStates()
{
    const QString failed = QStringLiteral("✖ не выдержано пределов: 1");
    return {Computed, Computed, Warnings(1), Computed, Computed, failed, Computed, Computed, Warnings(1), Computed};
}

}  // namespace

class DesignOverviewWindowTest : public StageWindowsFixture {
    Q_OBJECT

private slots:
    // Made on first use; every stage window leads to the one window, by its bottom bar and by
    // its file menu.
    void openedFromEveryStageWindow()
    {
        Open(TStage::MainDimensions);
        QVERIFY(!Overview());
        OpenOverview(TStage::MainDimensions);
        QWidget* overview = Overview();
        QVERIFY(overview && overview->isVisible());
        for (int stage = int(TStage::MainDimensions); stage <= int(TStage::TankThermal); ++stage) {
            overview->hide();
            Open(TStage(stage));
            OpenOverview(TStage(stage));
            QVERIFY2(overview->isVisible(), qPrintable(StageCaption(TStage(stage))));
            QCOMPARE(Overview(), overview);
            overview->hide();
            Trigger(QStringLiteral("Все этапы проекта"), Window(TStage(stage)));
            QVERIFY2(overview->isVisible(), qPrintable(StageCaption(TStage(stage))));
        }
    }

    // Opened on an empty design, it follows the stages as they are computed, and shows Example D's
    // figures against the rating and the limits.
    void followsTheStagesAsTheyAreComputed()
    {
        Open(TStage::MainDimensions);
        OpenOverview(TStage::MainDimensions);
        QCOMPARE(StateTexts(), QStringList(StageCount, NotComputed));
        QCOMPARE(FigureRow(1, QStringLiteral("S")), QString());

        ComputeExampleD(TStage::TankThermal);
        QCOMPARE(StateTexts(), ExampleStates());
        const TDesign& design = CurrentDesign().Design();
        QCOMPARE(FigureRow(1, QStringLiteral("S")), QStringLiteral("мощность  S | 250 кВА"));
        QCOMPARE(FigureRow(2, QStringLiteral("dн")), QStringLiteral("диаметр стержня  dн | ") + Five(0.165) + " м");
        QCOMPARE(FigureRow(3, QStringLiteral("w1")),
                 QStringLiteral("число витков обмотки НН  w1 | ") + QString::number(design.LvWinding->Result.Turns));
        const TShortCircuitLossesResult& losses = design.ShortCircuitLosses->Result;
        QCOMPARE(FigureRow(5, QStringLiteral("Pк")),
                 QStringLiteral("потери короткого замыкания  Pк | ") + Five(losses.Loss) + QStringLiteral(" Вт | 3700 Вт | ") +
                     Percent(losses.LossDeviation) + QStringLiteral(" | ±5 %, по ГОСТ 11677 +10 % | в допуске"));
        QCOMPARE(FigureRow(8, QStringLiteral("i0")),
                 QStringLiteral("ток холостого хода  i0 | ") + Five(design.NoLoad->Result.Current) + QStringLiteral(" % | ") +
                     Five(2.3) + QStringLiteral(" % | ") + Percent(design.NoLoad->Result.CurrentDeviation) +
                     QStringLiteral(" | +15 %, по ГОСТ 11677 +30 % | в допуске"));
        QCOMPARE(FigureRow(9, QStringLiteral("θо.м.ср2")),
                 QStringLiteral("среднее превышение обмотки над маслом ВН  θо.м.ср2 | ") +
                     Five(design.WindingThermal->Result.Hv.MeanRise) + QStringLiteral(" °C"));
        const TTankThermalResult& tank = design.TankThermal->Result;
        QCOMPARE(FigureRow(10, QStringLiteral("θм.в.в")),
                 QStringLiteral("превышение верхних слоев масла над воздухом  θм.в.в | ") + Five(tank.TopOilRise) +
                     QStringLiteral(" °C | не более 60 °C | ") + u'\u2212' + TwoDecimals(60 - tank.TopOilRise) +
                     QStringLiteral(" °C |  | в норме"));
        QVERIFY(Named(QStringLiteral("State6"), Overview())->toolTip().contains(QStringLiteral("θк")));
    }

    // The HV winding computed again: every stage after it out of date, its figures still shown
    // but none of them read as met.
    void earlierStageRecomputed()
    {
        StartFromExampleD(TStage::TankThermal);
        OpenOverview(TStage::TankThermal);
        Open(TStage::HvWinding);
        Calculate(TStage::HvWinding);
        QStringList expected = ExampleStates();
        for (int stage = int(TStage::ShortCircuitLosses); stage <= StageCount; ++stage)
            expected[stage - 1] = OutOfDate;
        QCOMPARE(StateTexts(), expected);
        QVERIFY(FigureRow(5, QStringLiteral("Pк")).contains(Five(CurrentDesign().Design().ShortCircuitLosses->Result.Loss)));
        for (const auto& [stage, symbol] : {std::pair{5, "Pк"}, {8, "i0"}, {10, "θм.в.в"}}) {
            const QString row = FigureRow(stage, QString::fromUtf8(symbol));
            QVERIFY2(row.endsWith(QStringLiteral(" | устарело")), qPrintable(row));
            QVERIFY2(!row.contains(QStringLiteral("в допуске")) && !row.contains(QStringLiteral("в норме")), qPrintable(row));
        }
    }

    // A value typed over the table's is computed with its stage: the figures change, and the
    // stages after it go out of date.
    void valueOverriddenAndRecomputed()
    {
        StartFromExampleD(TStage::TankThermal);
        Open(TStage::MainDimensions);
        OpenOverview(TStage::MainDimensions);
        const QString height = Five(CurrentDesign().Design().MainDimensions->Result.WindingHeight);
        QCOMPARE(FigureRow(2, QStringLiteral("l")), QStringLiteral("высота обмоток  l | ") + height + QStringLiteral(" м"));
        Named<QLineEdit>(QStringLiteral("a12"), Window(TStage::MainDimensions))->setText(ExampleText(10));
        Calculate(TStage::MainDimensions);
        const QString changed = Five(CurrentDesign().Design().MainDimensions->Result.WindingHeight);
        QVERIFY(changed != height);
        QCOMPARE(FigureRow(2, QStringLiteral("l")), QStringLiteral("высота обмоток  l | ") + changed + QStringLiteral(" м"));
        QCOMPARE(StateTexts().mid(2), QStringList(StageCount - 2, OutOfDate));
    }

    // A design file opened shows its own states and figures; values written into it by hand
    // that its stages did not use are named.
    void fileOpened()
    {
        StartFromExampleD(TStage::TankThermal);
        Open(TStage::MainDimensions);
        TDesign saved = CurrentDesign().Design();
        ComputeStage(saved, TStage::HvWinding, BuiltInReferenceTables());
        saved.Overrides.Set(TStage::MainDimensions, "a12", 0.010);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("проект.json"));
        SaveDesign(QFileInfo(file).filesystemFilePath(), saved);
        // A new design, so that opening the file asks nothing.
        CurrentDesign().Design() = TDesign{};
        CurrentDesign().Keep();

        OpenOverview(TStage::MainDimensions);
        QCOMPARE(StateTexts(), QStringList(StageCount, NotComputed));
        const TFileQuestions replaced =
            SetFileQuestions({[file](QWidget*, const QString&, const QString&) { return file; }, {}});
        ModalBoxes boxes;
        Trigger(QStringLiteral("Открыть проект…"), Window(TStage::MainDimensions));
        SetFileQuestions(replaced);
        QCOMPARE(boxes.Shown().size(), 0);

        QStringList expected = ExampleStates();
        for (int stage = int(TStage::ShortCircuitLosses); stage <= StageCount; ++stage)
            expected[stage - 1] = OutOfDate;
        QCOMPARE(StateTexts(), expected);
        QCOMPARE(FigureRow(7, QStringLiteral("Gст")),
                 QStringLiteral("масса стали  Gст | ") + Five(saved.MagneticSystem->Result.SteelMass) + QStringLiteral(" кг"));
        QCOMPARE(Text(QStringLiteral("Changed2"), Overview()),
                 QStringLiteral("В проекте изменены значения a12: они войдут в расчет, когда этап будет рассчитан заново."));
    }

    // A design file may hold any text where a symbol or a message stands: a megabyte of it is cut
    // short, not laid out.
    void megabyteTextsOfAFileAreCutShort()
    {
        StartFromExampleD(TStage::MainDimensions);
        OpenOverview(TStage::MainDimensions);
        TDesign& design = CurrentDesign().Design();
        TTableValue& value = design.MainDimensions->Values.front();
        value.Symbol = std::string(1 << 20, 'x');
        design.Overrides.Set(TStage::MainDimensions, value.Key, value.Value + 1);
        design.MainDimensions->Result.Checks.push_back({"k", TCheckLevel::Warning, std::string(1 << 20, 'w')});
        CurrentDesign().Keep();
        QCOMPARE(Text(QStringLiteral("Changed2"), Overview()),
                 QStringLiteral("В проекте изменены значения ") + QString(40, u'x') +
                     QStringLiteral("…: они войдут в расчет, когда этап будет рассчитан заново."));
        QCOMPARE(Named(QStringLiteral("State2"), Overview())->toolTip(), QString(1000, u'w') + u'…');
    }

    // Ctrl+E, even from a field being typed in.
    void openedByItsShortcut()
    {
        StartFromExampleD(TStage::MainDimensions);
        QWidget* window = Window(TStage::MainDimensions);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* field = Named<QLineEdit>(QStringLiteral("a12"), window);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(Overview() && Overview()->isVisible());
    }

    // An autotransformer computed last: the first stage says so, the later ones are out of date.
    void autoTransformerComputed()
    {
        StartFromExampleD(TStage::NoLoad);
        OpenOverview(TStage::NoLoad);
        QVERIFY(!Overview()->findChild<QLabel*>(QStringLiteral("Note")));
        SetAutoTransformer(CurrentDesign().Design());
        CurrentDesign().Keep();
        QVERIFY(Named(QStringLiteral("Note"), Overview())->text().contains(QStringLiteral("автотрансформатор")));
        QCOMPARE(StateText(1), QStringLiteral("● рассчитан автотрансформатор"));
        QCOMPARE(FigureRow(1, QStringLiteral("S")), QString());
        QCOMPARE(StateTexts().mid(1, 7), QStringList(7, OutOfDate));
    }

    // Each row leads to its stage's window; the first to the electrical quantities window.
    void opensAnyStage()
    {
        Open(TStage::MainDimensions);
        OpenOverview(TStage::MainDimensions);
        Form2->hide();
        Click(QStringLiteral("Open1"), Overview());
        QVERIFY(Form2->isVisible());
        for (int stage = int(TStage::MainDimensions); stage <= StageCount; ++stage) {
            Click(QStringLiteral("Open%1").arg(stage), Overview());
            QVERIFY2(Window(TStage(stage)) && Window(TStage(stage))->isVisible(), qPrintable(QString::number(stage)));
        }
    }
};

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    DesignOverviewWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesignOverviewWindowTest.moc"
