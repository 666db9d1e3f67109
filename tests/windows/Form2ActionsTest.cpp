#include <memory>

#include <QtTest>

#include "ApplicationTitle.h"
#include "DecimalMark.h"
#include "Form2Fixture.h"
#include "Frame.h"
#include "ModalBoxes.h"

namespace {

const QString TransformerBlank(13, u' ');
const QString AutoTransformerBlank(14, u' ');

const QStringList Example1 = {"0,4 кВ", "35 кВ", "83,333 А", "0,95238 А",
                              "33,333 кВА", "33,333 кВА", "1,97 %", "6,1943 %"};
const QStringList CaseA = {"15873,02 кВА", "47619,05 кВА", "69,85938 кВ", "63,50853 кВ",
                           "227,2138 А", "249,9352 А", "133,3679 кВ", "69,85938 кВ"};
// The defaults with the autotransformer selected and a star connection.
const QStringList ToCaseA = {"RadioGroup1=1", "RadioGroup2=0"};

QStringList Texts(const QList<ShownBox>& boxes)
{
    QStringList texts;
    for (const ShownBox& box : boxes)
        texts << box.text;
    return texts;
}

}  // namespace

// The two calculation buttons, pressed as a user presses them, with the comma decimal mark
// unless a test says otherwise.
class Form2ActionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }
    void init();
    void cleanup() { form_.reset(); }

    void DefaultsWithPointMarkReject04();

    void TransformerComputes_data();
    void TransformerComputes();
    void TransformerFailsAndChangesNothing_data();
    void TransformerFailsAndChangesNothing();

    void AutoTransformerComputes_data();
    void AutoTransformerComputes();
    void AutoTransformerComputesNothing_data();
    void AutoTransformerComputesNothing();
    void AutoTransformerFailsAndChangesNothing_data();
    void AutoTransformerFailsAndChangesNothing();

    void MegabyteTextFailsPromptly();
    void EachActionWritesOnlyItsPanel();
    void ValueBoxSpansItsText();

private:
    void AddFailureColumns();
    void CheckFailure(const QString& button, const QStringList& before);

    std::unique_ptr<TForm2> form_;
    std::unique_ptr<Form2Fixture> window_;
};

void Form2ActionsTest::init()
{
    DecimalMark = U',';
    form_ = std::make_unique<TForm2>();
    window_ = std::make_unique<Form2Fixture>(*form_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void Form2ActionsTest::DefaultsWithPointMarkReject04()
{
    // Edit7 is read before Edit5, so 0,4 is named and not 6,5.
    DecimalMark = U'.';
    const QStringList before = window_->State();
    ModalBoxes boxes;
    window_->Click("Button1");
    QCOMPARE(Texts(boxes.Shown()), QStringList{"'0,4' is not a valid floating point value."});
    QCOMPARE(boxes.Shown().front().caption, ApplicationTitle());
    QCOMPARE(boxes.Shown().front().icon, QMessageBox::Critical);
    QCOMPARE(window_->State(), before);
}

void Form2ActionsTest::TransformerComputes_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("labels");

    const QStringList star = {"0,23094 кВ", "20,207 кВ", "144,34 А", "1,6496 А",
                              "33,333 кВА", "33,333 кВА", "1,97 %", "6,1943 %"};
    const QStringList onePhase = {"0,4 кВ", "35 кВ", "250 А", "2,8571 А",
                                  "50 кВА", "100 кВА", "1,97 %", "6,1943 %"};
    QTest::newRow("example 1: defaults, delta")      << QStringList{}                                        << QStringList{} << Example1;
    QTest::newRow("example 2: star")                 << QStringList{"RadioGroup2=0"}                         << QStringList{} << star;
    QTest::newRow("example 2: zigzag as star")       << QStringList{"RadioGroup2=1"}                         << QStringList{} << star;
    QTest::newRow("example 3: one phase, star")      << QStringList{"Edit1=1", "Edit2=2", "RadioGroup2=0"}   << QStringList{} << onePhase;
    QTest::newRow("example 3: one phase, zigzag")    << QStringList{"Edit1=1", "Edit2=2", "RadioGroup2=1"}   << QStringList{} << onePhase;
    QTest::newRow("example 4: one phase, delta")     << QStringList{"Edit1=1", "Edit2=2"}
                                                     << QStringList{"ВВЕДИТЕ ТИП СОЕДИНЕНИЯ"}                << onePhase;
    QTest::newRow("example 7: Ua equals Uk")         << QStringList{"Edit4=6500"}                            << QStringList{}
        << QStringList{"0,4 кВ", "35 кВ", "83,333 А", "0,95238 А", "33,333 кВА", "33,333 кВА", "6,5 %", "0 %"};
    // Neither one phase nor three: the phase labels go blank rather than keep example 1.
    QTest::newRow("example 12: two phases")          << QStringList{"Edit1=2"}                               << QStringList{}
        << QStringList{TransformerBlank, TransformerBlank, TransformerBlank, TransformerBlank,
                       "33,333 кВА", "50 кВА", "1,97 %", "6,1943 %"};
    QTest::newRow("3,0 phases are three")            << QStringList{"Edit1=3,0"}                             << QStringList{} << Example1;
    QTest::newRow("blanks around the numbers")       << QStringList{"Edit3=  100 ", "Edit7= 0,4"}            << QStringList{} << Example1;
}

void Form2ActionsTest::TransformerComputes()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, labels);

    window_->Click("Button1");  // earlier figures, which the row must replace
    window_->Apply(settings);
    ModalBoxes boxes;
    window_->Click("Button1");
    QCOMPARE(Texts(boxes.Shown()), notices);
    for (const ShownBox& box : boxes.Shown()) {
        QCOMPARE(box.caption, ApplicationTitle());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
    }
    QCOMPARE(window_->Texts(Form2Fixture::TransformerValues()), labels);
}

void Form2ActionsTest::AddFailureColumns()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("boxes");
}

void Form2ActionsTest::CheckFailure(const QString& button, const QStringList& before)
{
    QFETCH(QStringList, boxes);
    ModalBoxes shown;
    window_->Click(button);
    QCOMPARE(Texts(shown.Shown()), boxes);
    for (const ShownBox& box : shown.Shown())
        QCOMPARE(box.caption, ApplicationTitle());
    if (!shown.Shown().isEmpty()) {
        QCOMPARE(shown.Shown().back().icon, QMessageBox::Critical);
        QVERIFY(!shown.Shown().back().otherWindowsTookInput);
    }
    QVERIFY(form_->isEnabled());
    QCOMPARE(window_->State(), before);
}

void Form2ActionsTest::TransformerFailsAndChangesNothing_data()
{
    AddFailureColumns();
    const QString zeroDivide = "Floating point division by zero.";
    const QString invalid = "Invalid floating point operation.";

    // Arithmetic faults, at the first step that faults.
    QTest::newRow("example 8: Ua above Uk")            << QStringList{"Edit4=7000"}              << QStringList{invalid};
    QTest::newRow("example 9: m = 0")                  << QStringList{"Edit1=0"}                 << QStringList{zeroDivide};
    QTest::newRow("example 9: m = 0 and S = 0")        << QStringList{"Edit1=0", "Edit3=0"}      << QStringList{invalid};
    QTest::newRow("example 10: S = 0")                 << QStringList{"Edit3=0"}                 << QStringList{zeroDivide};
    QTest::newRow("example 10: S = 0 and Pk = 0")      << QStringList{"Edit3=0", "Edit4=0"}      << QStringList{invalid};
    QTest::newRow("example 11: one phase, delta, S = 0: notice first")
        << QStringList{"Edit1=1", "Edit2=2", "Edit3=0"} << QStringList{"ВВЕДИТЕ ТИП СОЕДИНЕНИЯ", zeroDivide};
    QTest::newRow("U1 = 0")                            << QStringList{"Edit6=0"}                 << QStringList{zeroDivide};
    QTest::newRow("c = 0")                             << QStringList{"Edit2=0"}                 << QStringList{zeroDivide};
    QTest::newRow("S overflows its storage")           << QStringList{"Edit3=1e40"}              << QStringList{"Floating point overflow."};
    // The first field that is no number, in the reading order Edit3 Edit2 Edit1 Edit6 Edit7 Edit4 Edit5.
    QTest::newRow("Edit3 read before Edit2")           << QStringList{"Edit3=a", "Edit2=b"}      << QStringList{"'a' is not a valid floating point value."};
    QTest::newRow("Edit2 read before Edit1")           << QStringList{"Edit2=a", "Edit1=b"}      << QStringList{"'a' is not a valid floating point value."};
    QTest::newRow("Edit1 read before Edit6")           << QStringList{"Edit1=a", "Edit6=b"}      << QStringList{"'a' is not a valid floating point value."};
    QTest::newRow("Edit6 read before Edit7")           << QStringList{"Edit6=a", "Edit7=b"}      << QStringList{"'a' is not a valid floating point value."};
    QTest::newRow("Edit7 read before Edit4")           << QStringList{"Edit7=a", "Edit4=b"}      << QStringList{"'a' is not a valid floating point value."};
    QTest::newRow("Edit4 read before Edit5")           << QStringList{"Edit4=a", "Edit5=b"}      << QStringList{"'a' is not a valid floating point value."};
    QTest::newRow("whole text named, blanks included") << QStringList{"Edit3= 1 000 "}           << QStringList{"' 1 000 ' is not a valid floating point value."};
    QTest::newRow("point rejected with comma mark")    << QStringList{"Edit5=6.5"}               << QStringList{"'6.5' is not a valid floating point value."};
    // The type is tested first: nothing is read, nothing is shown.
    QTest::newRow("example 5: autotransformer selected, fields no numbers")
        << QStringList{"RadioGroup1=1", "Edit3=", "Edit5=x"} << QStringList{};
}

void Form2ActionsTest::TransformerFailsAndChangesNothing()
{
    QFETCH(QStringList, settings);
    window_->Click("Button1");
    window_->Apply(settings);
    CheckFailure("Button1", window_->State());
}

void Form2ActionsTest::AutoTransformerComputes_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("case A: star, step-down") << ToCaseA << CaseA;
    QTest::newRow("case B: step-up, voltages swapped")
        << (ToCaseA + QStringList{"RadioGroup3=0", "Edit9=121", "Edit10=231"})
        << QStringList{"15873,02 кВА", "47619,05 кВА", "69,85938 кВ", "63,50853 кВ",
                       "227,2138 А", "249,9352 А", "69,85938 кВ", "133,3679 кВ"};
    QTest::newRow("case P: one phase, delta of no effect")
        << QStringList{"RadioGroup1=1", "Edit1=1", "Edit2=2"}
        << QStringList{"23809,52 кВА", "47619,05 кВА", "121 кВ", "110 кВ",
                       "393,5458 А", "432,9004 А", "133,3679 кВ", "69,85938 кВ"};
    QTest::newRow("case R: voltages against the direction")
        << (ToCaseA + QStringList{"RadioGroup3=0"})
        << QStringList{"-30303,03 кВА", "-90909,09 кВА", "133,3679 кВ", "-63,50853 кВ",
                       "-227,2138 А", "477,149 А", "133,3679 кВ", "69,85938 кВ"};
    QTest::newRow("case A, S = 100000000: exponent form")
        << (ToCaseA + QStringList{"Edit8=100000000"})
        << QStringList{"1,587302E7 кВА", "4,761905E7 кВА", "69,85938 кВ", "63,50853 кВ",
                       "227213,8 А", "249935,2 А", "133,3679 кВ", "69,85938 кВ"};
    QTest::newRow("2,99999999999999 phases are stored as three")
        << (ToCaseA + QStringList{"Edit1=2,99999999999999"}) << CaseA;
}

void Form2ActionsTest::AutoTransformerComputes()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, labels);
    window_->Apply(settings);
    ModalBoxes boxes;
    window_->Click("Button2");
    QVERIFY(boxes.Shown().isEmpty());
    QCOMPARE(window_->Texts(Form2Fixture::AutoTransformerValues()), labels);
}

void Form2ActionsTest::AutoTransformerComputesNothing_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("notices");

    // Nothing is computed: the figures of case A go blank rather than stand as if they were.
    QTest::newRow("three phases, delta: star only") << QStringList{"RadioGroup2=2"} << QStringList{"ПРИМЕНЯЕТСЯ ТОЛЬКО ЗВЕЗДА"};
    QTest::newRow("three phases, zigzag: star only") << QStringList{"RadioGroup2=1"} << QStringList{"ПРИМЕНЯЕТСЯ ТОЛЬКО ЗВЕЗДА"};
    QTest::newRow("two phases: no notice")           << QStringList{"Edit1=2"}        << QStringList{};
    QTest::newRow("3,5 phases: no notice")           << QStringList{"Edit1=3,5"}      << QStringList{};
    QTest::newRow("2,9999999999 phases stay below three") << QStringList{"Edit1=2,9999999999"} << QStringList{};
}

void Form2ActionsTest::AutoTransformerComputesNothing()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, notices);
    window_->Apply(ToCaseA);
    window_->Click("Button2");
    window_->Apply(settings);
    ModalBoxes boxes;
    window_->Click("Button2");
    QCOMPARE(Texts(boxes.Shown()), notices);
    for (const ShownBox& box : boxes.Shown()) {
        QCOMPARE(box.caption, ApplicationTitle());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
    }
    QCOMPARE(window_->Texts(Form2Fixture::AutoTransformerValues()), QStringList(8, AutoTransformerBlank));
}

void Form2ActionsTest::AutoTransformerFailsAndChangesNothing_data()
{
    AddFailureColumns();
    const QString zeroDivide = "Floating point division by zero.";
    const QString invalid = "Invalid floating point operation.";

    // Arithmetic faults: no label is written before the whole calculation has finished.
    QTest::newRow("case A, c = 0")             << QStringList{"Edit2=0"}              << QStringList{zeroDivide};
    QTest::newRow("case A, c = 0 and S = 0")   << QStringList{"Edit2=0", "Edit8=0"}   << QStringList{invalid};
    QTest::newRow("case A, Uл' = 0")           << QStringList{"Edit10=0"}             << QStringList{zeroDivide};
    QTest::newRow("case A, Uл = 0")            << QStringList{"Edit9=0"}              << QStringList{zeroDivide};
    QTest::newRow("case A, Uл = 0 and S = 0")  << QStringList{"Edit9=0", "Edit8=0"}   << QStringList{invalid};
    QTest::newRow("S overflows its storage")   << QStringList{"Edit8=1e39"}           << QStringList{"Floating point overflow."};
    // The first field that is no number, in the reading order Edit8 Edit1 Edit2 Edit9 Edit10 Edit11.
    QTest::newRow("Edit8 read before Edit1")   << QStringList{"Edit8=a", "Edit1=b"}   << QStringList{"'a' is not a valid floating point value."};
    QTest::newRow("Edit1 read before Edit2")   << QStringList{"Edit1=a", "Edit2=b"}   << QStringList{"'a' is not a valid floating point value."};
    QTest::newRow("Edit2 read before Edit9")   << QStringList{"Edit2=a", "Edit9=b"}   << QStringList{"'a' is not a valid floating point value."};
    QTest::newRow("Edit9 read before Edit10")  << QStringList{"Edit9=a", "Edit10=b"}  << QStringList{"'a' is not a valid floating point value."};
    QTest::newRow("Edit10 read before Edit11") << QStringList{"Edit10=a", "Edit11=b"} << QStringList{"'a' is not a valid floating point value."};
    // Reading comes before the type test and before the star test.
    QTest::newRow("star only, but Edit11 no number: the error alone")
        << QStringList{"RadioGroup2=2", "Edit11=x"} << QStringList{"'x' is not a valid floating point value."};
    QTest::newRow("transformer selected, Edit11 no number")
        << QStringList{"RadioGroup1=0", "Edit11=x"} << QStringList{"'x' is not a valid floating point value."};
    QTest::newRow("transformer selected: fields read, nothing else")
        << QStringList{"RadioGroup1=0"} << QStringList{};
}

void Form2ActionsTest::AutoTransformerFailsAndChangesNothing()
{
    QFETCH(QStringList, settings);
    window_->Apply(ToCaseA);
    window_->Click("Button2");
    window_->Apply(settings);
    CheckFailure("Button2", window_->State());
}

void Form2ActionsTest::MegabyteTextFailsPromptly()
{
    // No length limit of the field's own: the whole text reaches the conversion.
    const QString text(1 << 20, u'7');
    window_->Field("Edit3")->setText(text + u'x');
    QCOMPARE(window_->Field("Edit3")->text().size(), text.size() + 1);
    const QStringList before = window_->State();
    ModalBoxes boxes;
    window_->Click("Button1");
    QCOMPARE(Texts(boxes.Shown()), QStringList{"Format result longer than 4096 characters."});
    QCOMPARE(window_->State(), before);
}

void Form2ActionsTest::EachActionWritesOnlyItsPanel()
{
    window_->Click("Button1");
    window_->Apply(ToCaseA);
    window_->Click("Button2");
    QCOMPARE(window_->Texts(Form2Fixture::TransformerValues()), Example1);
    QCOMPARE(window_->Texts(Form2Fixture::AutoTransformerValues()), CaseA);
    // A selection changes nothing until a calculation button is pressed.
    window_->Apply({"RadioGroup1=0", "RadioGroup2=2", "RadioGroup3=0"});
    QCOMPARE(window_->Texts(Form2Fixture::TransformerValues()), Example1);
    QCOMPARE(window_->Texts(Form2Fixture::AutoTransformerValues()), CaseA);
}

void Form2ActionsTest::ValueBoxSpansItsText()
{
    QLabel* label = window_->Label("Label10");
    QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(TransformerBlank));
    window_->Apply({"RadioGroup2=0"});
    window_->Click("Button1");
    QCOMPARE(label->text(), QStringLiteral("0,23094 кВ"));
    const int wide = label->width();
    QCOMPARE(wide, label->fontMetrics().horizontalAdvance(label->text()));
    window_->Apply({"RadioGroup2=2"});
    window_->Click("Button1");
    QCOMPARE(label->text(), QStringLiteral("0,4 кВ"));
    QVERIFY(label->width() < wide);
    QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    QCOMPARE(label->x(), 201);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), form_->palette().color(QPalette::Light));
}

QTEST_MAIN(Form2ActionsTest)
#include "Form2ActionsTest.moc"
