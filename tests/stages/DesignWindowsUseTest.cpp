// The stage windows and the window of all stages as a designer moves between them: a window asked
// for comes to the front, a stray turn of the wheel changes nothing, the keys compute and close,
// every window fits a small screen, and what is out of date is computed again at one press.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QWheelEvent>

#include "DesignOverviewWindow.h"
#include "DesignWindowPlace.h"
#include "ModalBoxes.h"
#include "StageProgram.h"
#include "StageSteps.h"
#include "StageWindowsFixture.h"

namespace {

QWidget* Overview()
{
    return WindowTitled(DesignOverviewCaption());
}

// One notch of the wheel away from the reader, with the pointer over the control.
void TurnWheel(QWidget* control)
{
    const QPointF inside(control->width() / 2.0, control->height() / 2.0);
    QWheelEvent event(inside, control->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &event);
}

// Every stage window, and the window of all stages, of the worked design computed to the end.
QList<QWidget*> AllWindows()
{
    QList<QWidget*> windows;
    for (int stage = int(TStage::MainDimensions); stage <= StageCount; ++stage) {
        Open(TStage(stage));
        windows << Window(TStage(stage));
    }
    Trigger(QStringLiteral("Все этапы проекта"), Window(TStage::MainDimensions));
    return windows << Overview();
}

}  // namespace

class DesignWindowsUseTest : public StageWindowsFixture {
    Q_OBJECT

private slots:
    // Asked for again while another lies over it: in front and active, by the buttons of the bar,
    // the window of all stages and its rows.
    void windowAskedForComesToTheFront()
    {
        StartFromExampleD(TStage::LvWinding);
        Open(TStage::MainDimensions);
        QWidget* lv = Window(TStage::LvWinding);
        QWidget* main = Window(TStage::MainDimensions);
        QVERIFY(QTest::qWaitForWindowActive(main));

        Click(QStringLiteral("NextStage"), main);
        QTRY_COMPARE(QApplication::activeWindow(), lv);
        Click(QStringLiteral("PreviousStage"), lv);
        QTRY_COMPARE(QApplication::activeWindow(), main);
        Click(QStringLiteral("Overview"), main);
        QTRY_COMPARE(QApplication::activeWindow(), Overview());
        Click(QStringLiteral("Open3"), Overview());
        QTRY_COMPARE(QApplication::activeWindow(), lv);
        Click(QStringLiteral("Overview"), lv);
        QTRY_COMPARE(QApplication::activeWindow(), Overview());
        Click(QStringLiteral("PreviousStage"), main);
        QTRY_COMPARE(QApplication::activeWindow(), Form2);
    }

    // Each window first opens a step away from the one before it, so that their captions show.
    void windowsOpenAtDifferentPlaces()
    {
        StartFromExampleD(TStage::LvWinding);
        Open(TStage::MainDimensions);
        Trigger(QStringLiteral("Все этапы проекта"), Window(TStage::MainDimensions));
        const QPoint main = Window(TStage::MainDimensions)->pos();
        QVERIFY(Window(TStage::LvWinding)->pos() != main);
        QVERIFY(Overview()->pos() != main && Overview()->pos() != Window(TStage::LvWinding)->pos());
    }

    // Over a list that has not the focus the wheel changes neither the list nor the design; with
    // the focus it does.
    void wheelOverAListWithoutFocusChangesNothing_data()
    {
        QTest::addColumn<TStage>("stage");
        QTest::addColumn<QString>("list");
        QTest::newRow("dн, which computes at once") << TStage::MainDimensions << "Diameters";
        QTest::newRow("the windings' metal") << TStage::MainDimensions << "Metal";
        QTest::newRow("the HV connection") << TStage::MainDimensions << "ConnectionHV";
        QTest::newRow("the tank's cooling") << TStage::TankThermal << "Cooling";
    }
    void wheelOverAListWithoutFocusChangesNothing()
    {
        QFETCH(TStage, stage);
        QFETCH(QString, list);
        StartFromExampleD(TStage::TankThermal);
        Open(stage);
        QWidget* window = Window(stage);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* choice = Named<QComboBox>(list, window);
        QVERIFY(choice->count() > 1);
        if (choice->currentIndex() == choice->count() - 1)
            choice->setCurrentIndex(0);
        Named<QPushButton>(QStringLiteral("Calculate"), window)->setFocus();
        const int index = choice->currentIndex();
        const std::string design = DesignText(CurrentDesign().Design());

        TurnWheel(choice);
        QCOMPARE(choice->currentIndex(), index);
        QVERIFY(!choice->hasFocus());
        QCOMPARE(DesignText(CurrentDesign().Design()), design);

        choice->setFocus();
        TurnWheel(choice);
        QCOMPARE(choice->currentIndex(), index + 1);
    }

    // A choice changed without computing: the window says its results are not of these inputs.
    void changedChoiceIsMarkedUntilComputed()
    {
        StartFromExampleD(TStage::MainDimensions);
        QWidget* window = Window(TStage::MainDimensions);
        QVERIFY(!Shown(QStringLiteral("Edited"), TStage::MainDimensions));
        auto* metal = Named<QComboBox>(QStringLiteral("Metal"), window);
        metal->setCurrentIndex(1 - metal->currentIndex());
        emit metal->activated(metal->currentIndex());
        QVERIFY(Shown(QStringLiteral("Edited"), TStage::MainDimensions));
        Calculate(TStage::MainDimensions);
        QVERIFY(!Shown(QStringLiteral("Edited"), TStage::MainDimensions));

        QTest::keyClicks(Named<QLineEdit>(QStringLiteral("k"), window), QStringLiteral("0"));
        QVERIFY(Shown(QStringLiteral("Edited"), TStage::MainDimensions));
    }

    // A figure that stands for a choice is picked from a list in words, and a number may still
    // be typed: a smooth tank, the fewest rows that do, three rows.
    void codedChoiceIsPickedFromAList_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("rows");
        QTest::newRow("a smooth tank") << "гладкий бак" << "" << 0.0;
        QTest::newRow("the fewest that do") << "наименьшее, при котором Пк ≥ Пк′" << "" << -1.0;
        QTest::newRow("three rows typed") << "" << "3" << 3.0;
    }
    void codedChoiceIsPickedFromAList()
    {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(double, rows);
        StartFromExampleD(TStage::TankThermal);
        QWidget* tank = Window(TStage::TankThermal);
        auto* list = Named<QComboBox>(QStringLiteral("rowsList"), tank);
        if (!item.isEmpty()) {
            const int index = list->findText(item);
            QVERIFY(index > 0);
            list->setCurrentIndex(index);
        } else {
            Named<QLineEdit>(QStringLiteral("rows"), tank)->setText(typed);
        }
        ModalBoxes boxes;
        Calculate(TStage::TankThermal);
        QCOMPARE(boxes.Shown().size(), 0);
        const TDesign& design = CurrentDesign().Design();
        QCOMPARE(design.Overrides.Get(TStage::TankThermal, "rows").value_or(-99), rows);
        if (rows == 0)
            QCOMPARE(design.TankThermal->Result.TubeSurface, 0.0);
        QCOMPARE(Named<QLineEdit>(QStringLiteral("rows"), tank)->text(), item.isEmpty() ? typed : item);
    }

    // Enter in a field computes the stage with it; Escape closes the window.
    void enterComputesAndEscapeCloses()
    {
        StartFromExampleD(TStage::LvWinding);
        QWidget* window = Window(TStage::LvWinding);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* field = Named<QLineEdit>(QStringLiteral("dl1"), window);
        field->setFocus();
        field->setText(ExampleText(10));  // mm
        ModalBoxes boxes;
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(boxes.Shown().size(), 0);
        QCOMPARE(CurrentDesign().Design().Overrides.Get(TStage::LvWinding, "dl1").value_or(0), 0.01);
        QCOMPARE(Text(QStringLiteral("Height"), window), Five(0.3142L));

        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!window->isVisible());

        Trigger(QStringLiteral("Все этапы проекта"), Window(TStage::LvWinding));
        QVERIFY(QTest::qWaitForWindowActive(Overview()));
        QTest::keyClick(Overview(), Qt::Key_Escape);
        QVERIFY(!Overview()->isVisible());
    }

    // On a screen of 1366 × 768 or 1280 × 720 under a panel, each window fits with its way to
    // the other stages in sight.
    void everyWindowFitsASmallScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366 × 768") << QSize(1366, 768 - 28);
        QTest::newRow("1280 × 720") << QSize(1280, 720 - 28);
    }
    void everyWindowFitsASmallScreen()
    {
        QFETCH(QSize, screen);
        StartFromExampleD(TStage::TankThermal);
        const QSize room = DesignWindowRoom(screen);
        for (QWidget* window : AllWindows()) {
            const QString name = window->windowTitle();
            const QSize least = window->minimumSizeHint();
            QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
                     qPrintable(name + QStringLiteral(": %1 × %2").arg(least.width()).arg(least.height())));
            window->resize(room);
            QApplication::processEvents();
            for (const char* bar : {"PreviousStage", "Overview", "RecomputeOutOfDate"}) {
                auto* button = window->findChild<QPushButton*>(QString::fromLatin1(bar));
                if (!button)
                    continue;
                const QRect place(button->mapTo(window, QPoint()), button->size());
                QVERIFY2(button->isVisible() && window->rect().contains(place), qPrintable(name + u' ' + bar));
            }
        }
    }

    // Before a stage is computed its inputs and results take the height and the pictures only what
    // they need at the least; once it is computed the pictures take two fifths or what they need, the
    // bar of Pк's parts just its own height.
    void picturesTakeTheirShareOnceComputed()
    {
        CalculateExampleD(Form2);
        Open(TStage::MainDimensions);
        QWidget* window = Window(TStage::MainDimensions);
        const QSize room = DesignWindowRoom(QSize(1366, 768 - 28));
        window->resize(room);
        QApplication::processEvents();
        auto* split = window->findChild<QSplitter*>();
        const auto pictures = [&split] { return split->sizes().at(1); };
        const auto total = [&split] { return split->sizes().at(0) + split->sizes().at(1); };
        QCOMPARE(pictures(), split->widget(1)->minimumSizeHint().height());
        QVERIFY2(pictures() < total() / 5, qPrintable(QStringLiteral("%1 of %2").arg(pictures()).arg(total())));

        const int before = pictures();
        ChooseExampleD(window);
        Calculate(TStage::MainDimensions);
        QApplication::processEvents();
        QCOMPARE(pictures(), std::max(total() * 2 / 5, split->widget(1)->minimumSizeHint().height()));
        QVERIFY(pictures() > 2 * before);

        StartFromExampleD(TStage::ShortCircuitLosses);
        QWidget* losses = Window(TStage::ShortCircuitLosses);
        losses->resize(room);
        QApplication::processEvents();
        split = losses->findChild<QSplitter*>();
        QCOMPARE(pictures(), split->widget(1)->minimumSizeHint().height());
        QVERIFY(pictures() < total() * 2 / 5);
    }

    // A stage computed again puts the later ones out of date; one press in any window computes
    // them again from the first of them on, as the stages' own functions do.
    void recomputesFromTheFirstOutOfDateStage_data()
    {
        QTest::addColumn<TStage>("pressedIn");
        QTest::newRow("in the tank's window") << TStage::TankThermal;
        QTest::newRow("in the LV winding's window") << TStage::LvWinding;
        QTest::newRow("in the window of all stages") << TStage::ElectricalQuantities;
    }
    void recomputesFromTheFirstOutOfDateStage()
    {
        QFETCH(TStage, pressedIn);
        StartFromExampleD(TStage::TankThermal);
        Open(TStage::MainDimensions);
        Open(TStage::LvWinding);
        QVERIFY(!Named<QPushButton>(QStringLiteral("RecomputeOutOfDate"), Window(TStage::TankThermal))->isEnabled());
        Named<QLineEdit>(QStringLiteral("a12"), Window(TStage::MainDimensions))->setText(ExampleText(10));
        Calculate(TStage::MainDimensions);
        TDesign expected = CurrentDesign().Design();
        for (int stage = int(TStage::LvWinding); stage <= StageCount; ++stage) {
            QCOMPARE(expected.State(TStage(stage)), TStageState::OutOfDate);
            StageRow(TStage(stage)).Compute(expected, BuiltInReferenceTables());
        }
        QVERIFY(Shown(QStringLiteral("OutOfDate"), TStage::LvWinding));

        if (pressedIn == TStage::ElectricalQuantities)
            Trigger(QStringLiteral("Все этапы проекта"), Window(TStage::MainDimensions));
        QWidget* window = pressedIn == TStage::ElectricalQuantities ? Overview() : Window(pressedIn);
        ModalBoxes boxes;
        Click(QStringLiteral("RecomputeOutOfDate"), window);
        QCOMPARE(boxes.Shown().size(), 0);
        const TDesign& design = CurrentDesign().Design();
        for (int stage = 1; stage <= StageCount; ++stage)
            QCOMPARE(design.State(TStage(stage)), TStageState::Computed);
        QCOMPARE(DesignText(design), DesignText(expected));
        QVERIFY(!Shown(QStringLiteral("OutOfDate"), TStage::LvWinding));
        QVERIFY(!Named<QPushButton>(QStringLiteral("RecomputeOutOfDate"), window)->isEnabled());
    }
};

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    DesignWindowsUseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesignWindowsUseTest.moc"
