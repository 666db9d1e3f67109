// The main dimensions window as a user meets it: opened from the main window, fed by the
// electrical quantities window, computed, kept between runs, and its design files.
#include <filesystem>
#include <fstream>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "CurrentDesign.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "ExampleD.h"
#include "ExampleFigures.h"
#include "FileQuestions.h"
#include "Frame.h"
#include "MainDimensionsWindow.h"
#include "ModalBoxes.h"
#include "ProgramWindows.h"
#include "StageProgram.h"
#include "StageWindowProbe.h"

namespace {

const QString Caption = QStringLiteral("Расчет основных размеров трансформатора");

QWidget* StageWindow()
{
    return WindowTitled(Caption);
}

template <typename Control = QLabel>
Control* Named(const QString& name)
{
    return Named<Control>(name, StageWindow());
}

QString Text(const QString& name)
{
    return Text(name, StageWindow());
}

void Click(const QString& button)
{
    Click(button, StageWindow());
}

void Trigger(const QString& command)
{
    Trigger(command, StageWindow());
}

void OpenStageWindow()
{
    Named<QPushButton>(QStringLiteral("Button3"), Form1)->click();
}

// The first two stages of Example D, through the windows.
void ComputeExampleD()
{
    CalculateExampleD(Form2);
    OpenStageWindow();
    ChooseExampleD(StageWindow());
    Click(QStringLiteral("Calculate"));
}

QStringList WindowTexts()
{
    return WindowTexts(StageWindow());
}

std::filesystem::path PathOf(const QString& name)
{
    return QFileInfo(name).filesystemFilePath();
}

void Write(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

QByteArray Read(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Answers the file questions, a name to open and one to save under, and counts them.
class FileAnswers {
public:
    explicit FileAnswers(QString open, QString save = {})
        : replaced_(SetFileQuestions({[this](QWidget*, const QString&, const QString&) { return Answer(open_); },
                                      [this](QWidget*, const QString&, const QString&, const QString&) {
                                          return Answer(save_);
                                      }}))
        , open_(std::move(open))
        , save_(save.isEmpty() ? open_ : std::move(save))
    {
    }
    ~FileAnswers() { SetFileQuestions(replaced_); }
    FileAnswers(const FileAnswers&) = delete;
    FileAnswers& operator=(const FileAnswers&) = delete;

    int Asked() const { return asked_; }

private:
    QString Answer(const QString& name)
    {
        ++asked_;
        return name;
    }

    TFileQuestions replaced_;
    QString open_;
    QString save_;
    int asked_ = 0;
};

}  // namespace

class MainDimensionsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }
    void init() { windows.emplace(); }
    void cleanup() { windows.reset(); }

    // Runs first: the design of this run is still empty.
    void madeWhenFirstOpenedAndSendsToTheFirstStage()
    {
        QVERIFY(!StageWindow());
        OpenStageWindow();
        QWidget* window = StageWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(!window->parent());
        QVERIFY(Named(QStringLiteral("Waiting"))->isVisibleTo(window));
        QVERIFY(Text(QStringLiteral("Waiting")).startsWith(QStringLiteral("Сначала выполните первый этап")));
        Click(QStringLiteral("OpenEarlierStage"));
        QVERIFY(Form2->isVisible());

        window->close();
        QVERIFY(!window->isVisible());
        OpenStageWindow();
        QCOMPARE(StageWindow(), window);
    }

    void firstStageValuesArrive_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("S") << "RatedPower" << Five(250);
        QTest::newRow("U1") << "HighVoltage" << Five(10);
        QTest::newRow("Uф1 in V") << "PhaseVoltageLV" << Five(ExampleValue(TStage::ElectricalQuantities, "Uф1"));
        QTest::newRow("Uф2 in V") << "PhaseVoltageHV" << Five(5773.50L);
        QTest::newRow("Iф1") << "PhaseCurrentLV" << Five(360.844L);
        QTest::newRow("S′") << "LimbPower" << Five(83.3333L);
        QTest::newRow("ua") << "ActiveScVoltage" << Five(1.48L);
        QTest::newRow("up") << "ReactiveScVoltage" << Five(4.24966L);
        QTest::newRow("connection") << "FirstStageConnection" << QStringLiteral("звезда");
    }
    void firstStageValuesArrive()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        CalculateExampleD(Form2);
        OpenStageWindow();
        QCOMPARE(Text(box), text);
        QVERIFY(Named<QPushButton>(QStringLiteral("Calculate"))->isVisibleTo(StageWindow()));
    }

    // Example D's second stage, to the five digits shown.
    void computesExampleD_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("kc") << "CoreFactor" << Five(0.89046L);
        QTest::newRow("ap in mm") << "ReducedGap" << Five(25.6176L);
        QTest::newRow("A") << "DiameterConstant" << Five(0.132764L);
        QTest::newRow("d") << "Diameter" << Five(0.157884L);
        QTest::newRow("βн") << "NormalisedBeta" << Five(ExampleValue(TStage::MainDimensions, "βн"));
        QTest::newRow("d12") << "ChannelDiameter" << Five(0.2244L);
        QTest::newRow("l") << "WindingHeight" << Five(ExampleValue(TStage::MainDimensions, "l"));
        QTest::newRow("Пс in cm²") << "LimbSection" << Five(190.402L);
        QTest::newRow("uв") << "TurnVoltage" << Five(ExampleValue(TStage::MainDimensions, "uв"));
        QTest::newRow("Jср in A/mm²") << "MeanCurrentDensity" << Five(1e-6 * ExampleValue(TStage::MainDimensions, "Jср"));
    }
    void computesExampleD()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        ModalBoxes boxes;
        ComputeExampleD();
        QCOMPARE(boxes.Shown().size(), 0);
        QCOMPARE(Text(box), text);
        QCOMPARE(Named<QComboBox>(QStringLiteral("Diameters"))->currentData().toDouble(), 0.165);
        QVERIFY(!Named(QStringLiteral("OutOfDate"))->isVisibleTo(StageWindow()));
    }

    // A choice typed or a diameter picked gives new results, and the design keeps it.
    void changedChoiceRecomputes()
    {
        ComputeExampleD();
        const QString height = Text(QStringLiteral("WindingHeight"));
        Named<QLineEdit>(QStringLiteral("a"))->setText(ExampleText(1.4L));
        Click(QStringLiteral("Calculate"));
        QCOMPARE(Text(QStringLiteral("ChannelDiameter")), Five(1.4L * 0.165L));
        QVERIFY(Text(QStringLiteral("WindingHeight")) != height);
        QCOMPARE(CurrentDesign().Design().Overrides.Get(TStage::MainDimensions, "a").value(), 1.4);

        auto* diameters = Named<QComboBox>(QStringLiteral("Diameters"));
        const int other = diameters->findData(0.18);
        QVERIFY(other >= 0);
        const QString item = diameters->itemText(other);
        emit diameters->activated(other);
        QTRY_COMPARE(Text(QStringLiteral("dn")), ExampleText(0.18L));
        QCOMPARE(diameters->currentData().toDouble(), 0.18);
        QVERIFY(item.contains(QStringLiteral("βн = ") + Text(QStringLiteral("NormalisedBeta"))));
        QCOMPARE(Text(QStringLiteral("ChannelDiameter")), Five(1.4L * 0.18L));
    }

    // dн has one control: the series with where each diameter leaves βн, or the designer's own
    // diameter typed in; emptied, it goes back to the default, which computing again keeps.
    void oneDiameterControl()
    {
        ComputeExampleD();
        QCOMPARE(StageWindow()->findChildren<QLineEdit*>(QStringLiteral("dn")).size(), 1);
        auto* diameters = Named<QComboBox>(QStringLiteral("Diameters"));
        const auto itemOf = [diameters](double diameter) { return diameters->itemText(diameters->findData(diameter)); };
        QVERIFY2(itemOf(0.165).endsWith(QStringLiteral("в диапазоне ") + Five(1.8) + QStringLiteral(" … ") + Five(2.4)),
                 qPrintable(itemOf(0.165)));
        QVERIFY2(itemOf(0.18).contains(QStringLiteral("выше диапазона")), qPrintable(itemOf(0.18)));
        QVERIFY2(itemOf(0.14).contains(QStringLiteral("ниже диапазона")), qPrintable(itemOf(0.14)));

        const auto overridden = [] { return CurrentDesign().Design().Overrides.Get(TStage::MainDimensions, "dn"); };
        Named<QLineEdit>(QStringLiteral("dn"))->setText(ExampleText(0.172L));
        Click(QStringLiteral("Calculate"));
        QCOMPARE(overridden().value(), 0.172);
        QCOMPARE(diameters->currentData().toDouble(), 0.172);
        QCOMPARE(Text(QStringLiteral("dn")), ExampleText(0.172L));

        Named<QLineEdit>(QStringLiteral("dn"))->clear();
        Click(QStringLiteral("Calculate"));
        QVERIFY(!overridden());
        const double nearest = diameters->currentData().toDouble();
        QCOMPARE(nearest, CurrentDesign().Design().MainDimensions->Result.NormalisedDiameter);
        Click(QStringLiteral("Calculate"));
        QVERIFY(!overridden());
    }

    // Tab goes down the page: the rating data, the choices and table values between them and
    // the button, then dн among the results.
    void tabFollowsThePage()
    {
        ComputeExampleD();
        QStringList chain;
        QWidget* const first = Named<QLineEdit>(QStringLiteral("Frequency"));
        for (QWidget* control = first->nextInFocusChain(); control != first; control = control->nextInFocusChain())
            if ((control->focusPolicy() & Qt::TabFocus) && !control->objectName().isEmpty())
                chain << control->objectName();
        const auto at = [&chain](const char* name) { return chain.indexOf(QString::fromLatin1(name)); };
        QVERIFY2(at("TapStep") >= 0 && at("TapStep") < at("k"), qPrintable(chain.join(u' ')));
        QVERIFY2(at("k") < at("Bc") && at("Bc") < at("Calculate"), qPrintable(chain.join(u' ')));
        QVERIFY2(at("Calculate") < at("Diameters"), qPrintable(chain.join(u' ')));
    }

    // The error box, and nothing else: not the design, not a text of the window.
    void badFieldTextChangesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("unit typed with the frequency")
            << "Frequency" << "50 Гц" << "Поле «частота f»: ожидается число, а введено «50 Гц».";
        QTest::newRow("letters for an induction")
            << "Bc" << "abc"
            << "Поле «Bс — Индукция в стержне»: ожидается число, а введено «abc». Пустое поле означает значение "
               "по умолчанию, " + Five(1.6) + ".";
        QTest::newRow("letters for dн") << "dn" << "abc" << "";
        QTest::newRow("megabyte of digits") << "kd" << QString(1 << 20, u'7') << "";
        QTest::newRow("beyond a double")
            << "TapStep" << "1E400" << "Поле «ступень регулирования»: число «1E400» слишком велико по модулю.";
        QTest::newRow("negative no-load loss")
            << "NoLoadLoss" << "-5" << "Значение «потери холостого хода Pх» не может быть меньше нуля.";
        QTest::newRow("zero frequency") << "Frequency" << "0" << "Частота f должна быть больше нуля.";
        QTest::newRow("induction the stage refuses") << "Bc" << "-1" << "";
    }
    void badFieldTextChangesNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ComputeExampleD();
        const std::string design = DesignText(CurrentDesign().Design());
        Named<QLineEdit>(field)->setText(text);
        const QStringList shown = WindowTexts();

        ModalBoxes boxes;
        Click(QStringLiteral("Calculate"));
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Critical);
        if (!message.isEmpty())
            QCOMPARE(boxes.Shown()[0].text, message);
        QCOMPARE(DesignText(CurrentDesign().Design()), design);
        QCOMPARE(WindowTexts(), shown);
    }

    void outOfDateWhenTheFirstStageComputesAgain()
    {
        ComputeExampleD();
        QLabel* outOfDate = Named(QStringLiteral("OutOfDate"));
        QVERIFY(!outOfDate->isVisibleTo(StageWindow()));
        const QString height = Text(QStringLiteral("WindingHeight"));

        CalculateExampleD(Form2, 400);
        QVERIFY(outOfDate->isVisibleTo(StageWindow()));
        QCOMPARE(Text(QStringLiteral("RatedPower")), Five(400));
        QCOMPARE(Text(QStringLiteral("WindingHeight")), height);

        Click(QStringLiteral("Calculate"));
        QVERIFY(!outOfDate->isVisibleTo(StageWindow()));
        QVERIFY(Text(QStringLiteral("WindingHeight")) != height);
    }

    void autoTransformerIsNotCovered()
    {
        ComputeExampleD();
        Form2->findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->SetItemIndex(1);
        Form2->findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->SetItemIndex(0);
        Form2->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        QLabel* waiting = Named(QStringLiteral("Waiting"));
        QVERIFY(waiting->isVisibleTo(StageWindow()));
        QVERIFY(waiting->text().contains(QStringLiteral("только для двухобмоточного трансформатора")));

        CalculateExampleD(Form2);
        QVERIFY(!waiting->isVisibleTo(StageWindow()));
    }

    // The next start reads what this one kept, and its window shows it.
    void autosaveRestoredAtTheNextStart()
    {
        ComputeExampleD();
        const std::filesystem::path autosave = PathOf(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/current-design.json"));
        TCurrentDesign next(autosave);
        QCOMPARE(DesignText(next.Design()), DesignText(CurrentDesign().Design()));
        TMainDimensionsWindow window(next, {});
        QCOMPARE(Text(QStringLiteral("WindingHeight"), &window), Five(ExampleValue(TStage::MainDimensions, "l")));
        QCOMPARE(Text(QStringLiteral("dn"), &window), ExampleText(0.165L));
    }

    void damagedAutosaveSetAsideAndToldOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("{{{ not a design");
        QTest::newRow("another format") << QByteArray(R"({"format": "other", "version": 1})");
        QTest::newRow("newer version") << QByteArray(R"({"format": "velkor-design", "version": 999})");
        QTest::newRow("truncated") << QByteArray::fromStdString(DesignToJson(TDesign{}).dump()).left(30);
    }
    void damagedAutosaveSetAsideAndToldOnce()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const QString autosave = folder.filePath(QStringLiteral("current-design.json"));
        Write(autosave, bytes);
        TCurrentDesign current(PathOf(autosave));

        ModalBoxes boxes;
        current.Design();
        current.Design();
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::NoIcon);
        const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("current-design.damaged-*.json")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(Read(folder.filePath(aside[0])), bytes);
        QVERIFY(boxes.Shown()[0].text.contains(aside[0]));
        QVERIFY(!QFile::exists(autosave));

        TMainDimensionsWindow window(current, {});
        QVERIFY(Text(QStringLiteral("Waiting"), &window).startsWith(QStringLiteral("Сначала")));
        current.Keep();
        current.WaitForAutosave();
        QCOMPARE(DesignText(LoadDesign(PathOf(autosave))), DesignText(TDesign{}));
        QCOMPARE(boxes.Shown().size(), 1);
    }

    // The design stays open; the user hears of it once, not at every change.
    void unwritableAutosaveToldOnce()
    {
        QTemporaryDir folder;
        Write(folder.filePath(QStringLiteral("data")), "a file where the data folder should be");
        TCurrentDesign current(PathOf(folder.filePath(QStringLiteral("data/current-design.json"))));
        current.Design().Rating.RatedPower = 250;
        ModalBoxes boxes;
        current.Keep();
        current.Keep();
        QTRY_COMPARE(boxes.Shown().size(), 1);
        QVERIFY(boxes.Shown()[0].text.startsWith(QStringLiteral("Текущий проект не удалось сохранить")));
        QCOMPARE(current.Design().Rating.RatedPower, 250.0);
    }

    // A design that is in no file yet is first saved where the user says, then replaced.
    void opensADesignFile()
    {
        ComputeExampleD();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("проект Д.json"));
        const QString kept = folder.filePath(QStringLiteral("kept.json"));
        TDesign saved = CurrentDesign().Design();
        saved.Overrides.Set(TStage::MainDimensions, "Bc", 1.55);
        saved.Rating.NoLoadLoss = 740;
        SaveDesign(PathOf(file), saved);
        Named<QLineEdit>(QStringLiteral("Bc"))->setText(ExampleText(1.5L));
        Click(QStringLiteral("Calculate"));
        const std::string before = DesignText(CurrentDesign().Design());

        FileAnswers answers(file, kept);
        ModalBoxes boxes;
        Trigger(QStringLiteral("Открыть проект…"));
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Question);
        QStringList buttons = boxes.Shown()[0].buttons;
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Не сохранять", "Отмена", "Сохранить"}));
        QCOMPARE(boxes.Shown()[0].defaultButton, QStringLiteral("Сохранить"));
        QCOMPARE(DesignText(LoadDesign(PathOf(kept))), before);
        QCOMPARE(DesignText(CurrentDesign().Design()), DesignText(saved));
        QCOMPARE(CurrentDesign().File(), PathOf(file));
        QCOMPARE(Text(QStringLiteral("Bc")), ExampleText(1.55L));
        QCOMPARE(Text(QStringLiteral("NoLoadLoss")), ExampleText(740));
        QVERIFY(Text(QStringLiteral("DesignFile")).contains(QStringLiteral("проект Д.json")));

        // Now in its file, it is replaced without a question.
        Trigger(QStringLiteral("Открыть проект…"));
        QCOMPARE(boxes.Shown().size(), 1);
    }

    void badDesignFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("not json");
        QTest::newRow("newer version") << QByteArray(R"({"format": "velkor-design", "version": 999})");
        QTest::newRow("foreign JSON") << QByteArray(R"({"name": "a shopping list"})");
        QTest::newRow("no such file") << QByteArray();
    }
    void badDesignFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        ComputeExampleD();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("design.json"));
        if (!bytes.isEmpty())
            Write(file, bytes);
        const std::string design = DesignText(CurrentDesign().Design());
        const std::filesystem::path designFile = CurrentDesign().File();
        const QStringList shown = WindowTexts();

        FileAnswers answers(file);
        ModalBoxes boxes;
        Trigger(QStringLiteral("Открыть проект…"));
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].icon, QMessageBox::Critical);
        QVERIFY(boxes.Shown()[0].text.contains(QStringLiteral("design.json")));
        QCOMPARE(DesignText(CurrentDesign().Design()), design);
        QCOMPARE(CurrentDesign().File(), designFile);
        QCOMPARE(WindowTexts(), shown);
    }

    // Save as asks where; save then writes there again without asking.
    void savesADesignFile()
    {
        ComputeExampleD();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("saved.json"));
        FileAnswers answers(file);
        Trigger(QStringLiteral("Сохранить проект как…"));
        QCOMPARE(answers.Asked(), 1);
        QCOMPARE(DesignText(LoadDesign(PathOf(file))), DesignText(CurrentDesign().Design()));

        Named<QLineEdit>(QStringLiteral("a"))->setText(ExampleText(1.39L));
        Click(QStringLiteral("Calculate"));
        Trigger(QStringLiteral("Сохранить проект"));
        QCOMPARE(answers.Asked(), 1);
        QCOMPARE(LoadDesign(PathOf(file)).Overrides.Get(TStage::MainDimensions, "a").value(), 1.39);
    }

    // The name's extension chooses the format; any other name is refused and nothing written.
    void exportsTheReport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("PDF") << "отчет.pdf" << QByteArray("%PDF");
        QTest::newRow("HTML") << "отчет.html" << QByteArray("<!DOCTYPE html>");
        QTest::newRow("text file refused") << "отчет.txt" << QByteArray();
    }
    void exportsTheReport()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, begins);
        ComputeExampleD();
        QTemporaryDir folder;
        FileAnswers answers(folder.filePath(name));
        ModalBoxes boxes;
        Trigger(QStringLiteral("Отчет…"));
        // A written report is confirmed with its file; a refused one has its error.
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].text.contains(QStringLiteral("Отчет записан в файл")), !begins.isEmpty());
        QCOMPARE(QFile::exists(folder.filePath(name)), !begins.isEmpty());
        QVERIFY(Read(folder.filePath(name)).startsWith(begins));
    }

    // Out-of-date stages are named first; the first answer computes them, so no draft is written.
    void asksBeforeReportingOutOfDateStages()
    {
        ComputeExampleD();
        MarkLaterStagesOutOfDate(CurrentDesign().Design(), TStage::ElectricalQuantities);
        QTemporaryDir folder;
        FileAnswers answers(folder.filePath(QStringLiteral("отчет.html")));
        ModalBoxes boxes;
        Trigger(QStringLiteral("Отчет…"));
        QCOMPARE(boxes.Shown().size(), 2);
        QVERIFY(boxes.Shown()[0].text.startsWith(QStringLiteral("Результаты этапа 2 устарели")));
        QCOMPARE(boxes.Shown()[0].buttons,
                 (QStringList{QStringLiteral("Рассчитать"), QStringLiteral("Отмена"), QStringLiteral("Записать черновик")}));
        QCOMPARE(CurrentDesign().Design().State(TStage::MainDimensions), TStageState::Computed);
        QVERIFY(!QString::fromUtf8(Read(folder.filePath(QStringLiteral("отчет.html")))).contains(QStringLiteral("Черновик")));
    }

private:
    std::optional<ProgramWindows> windows;
};

int main(int argc, char* argv[])
{
    StageProgram program(argc, argv);
    MainDimensionsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainDimensionsWindowTest.moc"
