// «Подбор проекта» as a user meets it over Example D: the search off the window's thread, its
// ten best, «Принять» making the chosen one the design, and cancel, close and bad ranges
// changing nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "DesignFile.h"
#include "DesignSearchDialog.h"
#include "ModalBoxes.h"
#include "StageProgram.h"
#include "StageText.h"
#include "StageSteps.h"
#include "StageWindowsFixture.h"

namespace {

nlohmann::json Current()
{
    return DesignToJson(CurrentDesign().Design());
}

// The row of the candidates' table by its name.
int RowNamed(QTableWidget* table, const QString& name)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->verticalHeaderItem(row)->text() == name)
            return row;
    return -1;
}

void Search(TDesignSearchDialog& dialog)
{
    Named<QPushButton>(QStringLiteral("Start"), &dialog)->click();
    QTRY_VERIFY_WITH_TIMEOUT(Named<QPushButton>(QStringLiteral("Start"), &dialog)->isEnabled(), 60000);
}

}  // namespace

class DesignSearchDialogTest : public StageWindowsFixture {
    Q_OBJECT

private slots:
    void closedAfterTheSearchChangesNothing()
    {
        StartFromExampleD(TStage::TankThermal);
        const nlohmann::json before = Current();
        TDesignSearchDialog dialog(CurrentDesign(), nullptr);
        dialog.show();
        Search(dialog);
        auto* table = Named<QTableWidget>(QStringLiteral("Candidates"), &dialog);
        QCOMPARE(table->columnCount(), 10);
        QVERIFY(Named<QPushButton>(QStringLiteral("Accept"), &dialog)->isEnabled());
        Named<QPushButton>(QStringLiteral("Close"), &dialog)->click();
        QVERIFY(Current() == before);
    }

    void cancelledSearchChangesNothing()
    {
        StartFromExampleD(TStage::TankThermal);
        const nlohmann::json before = Current();
        TDesignSearchDialog dialog(CurrentDesign(), nullptr);
        dialog.show();
        Named<QPushButton>(QStringLiteral("Start"), &dialog)->click();
        Named<QPushButton>(QStringLiteral("Stop"), &dialog)->click();
        QTRY_VERIFY_WITH_TIMEOUT(Named<QPushButton>(QStringLiteral("Start"), &dialog)->isEnabled(), 60000);
        QVERIFY(!Named<QPushButton>(QStringLiteral("Accept"), &dialog)->isEnabled());
        QVERIFY(Named<QLabel>(QStringLiteral("Summary"), &dialog)->text().contains(QStringLiteral("отменен")));
        QVERIFY(Current() == before);
        // Closed while it runs: the search ends with the window.
        Named<QPushButton>(QStringLiteral("Start"), &dialog)->click();
        dialog.reject();
        QVERIFY(Current() == before);
    }

    // The second best accepted: its choices the designer's values, every stage computed, the
    // autosave holding it.
    void acceptedCandidateBecomesTheDesign()
    {
        StartFromExampleD(TStage::TankThermal);
        TDesignSearchDialog dialog(CurrentDesign(), nullptr);
        dialog.show();
        Search(dialog);
        auto* table = Named<QTableWidget>(QStringLiteral("Candidates"), &dialog);
        table->setCurrentCell(0, 1);
        const QString diameter = table->item(0, 1)->text();
        const QString loss = table->item(RowNamed(table, QStringLiteral("Pк, Вт")), 1)->text();
        Named<QPushButton>(QStringLiteral("Accept"), &dialog)->click();
        QVERIFY(!dialog.isVisible());
        const TDesign& design = CurrentDesign().Design();
        for (int stage = 1; stage <= StageCount; ++stage)
            QCOMPARE(design.State(TStage(stage)), TStageState::Computed);
        QCOMPARE(QuantityText(*design.Overrides.Get(TStage::MainDimensions, "dn") * 1000), diameter);
        QCOMPARE(QuantityText(design.ShortCircuitLosses->Result.Loss), loss);
        QVERIFY(DesignToJson(ReopenedAutosave().Design()) == Current());
    }

    // The ranges come back at the next opening on the same rating; another rating starts from
    // its own grid.
    void rangesComeBackForTheSameRating()
    {
        StartFromExampleD(TStage::TankThermal);
        QString defaultFrom;
        {
            TDesignSearchDialog dialog(CurrentDesign(), nullptr);
            defaultFrom = Named<QLineEdit>(QStringLiteral("InductionFrom"), &dialog)->text();
            Named<QLineEdit>(QStringLiteral("InductionFrom"), &dialog)->setText(FieldText(1.59));
            Named<QComboBox>(QStringLiteral("DiameterFrom"), &dialog)->setCurrentIndex(3);
            Named<QCheckBox>(QStringLiteral("TwoLayers"), &dialog)->setChecked(false);
            Named<QCheckBox>(QStringLiteral("FreeTypes"), &dialog)->setChecked(false);
            Named<QLineEdit>(QStringLiteral("ShareFrom"), &dialog)->setText(FieldText(0.9));
            Named<QCheckBox>(QStringLiteral("Widen"), &dialog)->setChecked(false);
            dialog.reject();
        }
        {
            TDesignSearchDialog dialog(CurrentDesign(), nullptr);
            QCOMPARE(Named<QLineEdit>(QStringLiteral("InductionFrom"), &dialog)->text(), FieldText(1.59));
            QCOMPARE(Named<QComboBox>(QStringLiteral("DiameterFrom"), &dialog)->currentIndex(), 3);
            QVERIFY(!Named<QCheckBox>(QStringLiteral("TwoLayers"), &dialog)->isChecked());
            QVERIFY(!Named<QCheckBox>(QStringLiteral("FreeTypes"), &dialog)->isChecked());
            QCOMPARE(Named<QLineEdit>(QStringLiteral("ShareFrom"), &dialog)->text(), FieldText(0.9));
            QVERIFY(!Named<QCheckBox>(QStringLiteral("Widen"), &dialog)->isChecked());
            Named<QLineEdit>(QStringLiteral("ShareFrom"), &dialog)->setText(FieldText(0.95));
            Named<QCheckBox>(QStringLiteral("Widen"), &dialog)->setChecked(true);
            Named<QCheckBox>(QStringLiteral("TwoLayers"), &dialog)->setChecked(true);
            Named<QCheckBox>(QStringLiteral("FreeTypes"), &dialog)->setChecked(true);
        }
        CurrentDesign().Design().Rating.RatedPower = 400;
        TDesignSearchDialog other(CurrentDesign(), nullptr);
        QCOMPARE(Named<QLineEdit>(QStringLiteral("InductionFrom"), &other)->text(), defaultFrom);
        QCOMPARE(Named<QComboBox>(QStringLiteral("DiameterFrom"), &other)->currentIndex(), 0);
    }

    void badRangeIsRefusedBeforeAnyWork()
    {
        StartFromExampleD(TStage::TankThermal);
        const nlohmann::json before = Current();
        TDesignSearchDialog dialog(CurrentDesign(), nullptr);
        dialog.show();
        const struct {
            const char* field;
            QString text;
            const char* says;
        } cases[] = {
            {"InductionStep", QStringLiteral("0"), "Шаг индукции"},
            {"InductionFrom", FieldText(1.7), "пуст"},
            {"A", QStringLiteral("-5"), "неотрицательным"},
            {"B", QStringLiteral("много"), ""},
            {"InductionStep", FieldText(1e-9), "слишком велика"},
            {"ChannelFrom", FieldText(0.7), "пуст"},
            {"ShareTo", FieldText(1.2), "kд"},
            {"ChannelTo", FieldText(3), "Граница диапазона коэффициента"},
        };
        for (const auto& c : cases) {
            auto* field = Named<QLineEdit>(QString::fromLatin1(c.field), &dialog);
            const QString kept = field->text();
            field->setText(c.text);
            ModalBoxes boxes;
            Named<QPushButton>(QStringLiteral("Start"), &dialog)->click();
            QCOMPARE(boxes.Shown().size(), 1);
            QVERIFY2(boxes.Shown().front().text.contains(QString::fromUtf8(c.says)), qPrintable(boxes.Shown().front().text));
            QVERIFY(Named<QPushButton>(QStringLiteral("Start"), &dialog)->isEnabled());
            field->setText(kept);
        }
        QVERIFY(Current() == before);
    }
};

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    DesignSearchDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesignSearchDialogTest.moc"
