#include <climits>
#include <memory>

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "DecimalMark.h"
#include "Form2Fixture.h"
#include "Frame.h"
#include "ModalBoxes.h"
#include "Windows.h"

// The window's behaviour around the calculations: clearing, closing and showing again, the
// keyboard, and what it tells a screen reader.
class Form2WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }
    void init();
    void cleanup() { form_.reset(); }

    void WindowAsLaidOut();
    void FirstActivationFocusesEdit1();
    void TabFollowsTheTabOrder();
    void EnterAndEscPressNothing();
    void EnterAndSpacePressTheFocusedButton_data();
    void EnterAndSpacePressTheFocusedButton();
    void LooksTheSameWhileTheErrorBoxIsOpen();
    void FieldsShowTheirTextsFromTheStart();
    void ClearEmptiesTheFieldsOnly();
    void ClearedFieldsGiveTheErrorOfTheFirstFieldRead();
    void ClosingHidesAndKeepsEverything_data();
    void ClosingHidesAndKeepsEverything();
    void ShownWindowIsNotRaised();
    void ScrollBarsWhenMadeSmaller();
    void FieldsHaveNoLengthLimit();
    void AccessibleNamesFromCaptions_data();
    void AccessibleNamesFromCaptions();

private:
    std::unique_ptr<TForm2> form_;
    std::unique_ptr<Form2Fixture> window_;
};

void Form2WindowTest::init()
{
    DecimalMark = U',';
    form_ = std::make_unique<TForm2>();
    window_ = std::make_unique<Form2Fixture>(*form_);
}

void Form2WindowTest::WindowAsLaidOut()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет основных электрических величин"));
    QCOMPARE(form_->pos(), QPoint(266, 6));
    QCOMPARE(form_->size(), QSize(521, 562));
    QVERIFY(!form_->windowIcon().isNull());
    QCOMPARE(form_->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    QVERIFY(!form_->isVisible());
}

void Form2WindowTest::FirstActivationFocusesEdit1()
{
    MakeVisible(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), window_->Field("Edit1"));
}

void Form2WindowTest::TabFollowsTheTabOrder()
{
    MakeVisible(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QStringList order;
    for (int i = 0; i < 18; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // A radio-button group is one stop, at its selected button.
        if (auto* button = qobject_cast<QRadioButton*>(focus)) {
            QVERIFY(button->isChecked());
            focus = button->parentWidget();
        }
        order << focus->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"Edit1", "Edit2", "RadioGroup1", "RadioGroup2", "RadioGroup3",
                                 "Button2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                                 "Edit9", "Edit10", "Edit11", "Button1", "BitBtn1", "BitBtn2"}));
    QCOMPARE(QApplication::focusWidget(), window_->Field("Edit1"));
}

void Form2WindowTest::EnterAndEscPressNothing()
{
    MakeVisible(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    const QStringList before = window_->State();
    ModalBoxes boxes;
    QTest::keyClick(window_->Field("Edit3"), Qt::Key_Return);
    QTest::keyClick(window_->Field("Edit3"), Qt::Key_Escape);
    QVERIFY(boxes.Shown().isEmpty());
    QCOMPARE(window_->State(), before);
    QVERIFY(form_->isVisible());
}

void Form2WindowTest::EnterAndSpacePressTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* button : {"Button1", "Button2", "BitBtn1", "BitBtn2"}) {
        QTest::addRow("%s, Enter", button) << button << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("%s, keypad Enter", button) << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::addRow("%s, Space", button) << button << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
}

void Form2WindowTest::EnterAndSpacePressTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MakeVisible(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    auto* pressed = window_->Get<QPushButton>(button);
    pressed->setFocus();
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    QTest::keyClick(pressed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicks.count(), 1);
}

// Nothing greys while the box is open, and no picture button shows its disabled picture: the
// window looks as it does under any other window, with input and results in it.
void Form2WindowTest::LooksTheSameWhileTheErrorBoxIsOpen()
{
    MakeVisible(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    window_->Click("Button1");
    window_->Apply({"RadioGroup1=1", "RadioGroup2=0"});
    window_->Click("Button2");
    window_->Apply({"RadioGroup1=0", "Edit3=x"});
    QWidget front;
    MakeVisible(&front);
    QVERIFY(QTest::qWaitForWindowActive(&front));
    const QImage before = form_->grab().toImage();

    QImage during;
    {
        ModalBoxes boxes([&] { during = form_->grab().toImage(); });
        window_->Get<QPushButton>("Button1")->click();
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown().front().text, QStringLiteral("'x' is not a valid floating point value."));
    }
    QCOMPARE(during.size(), before.size());
    QVERIFY(during == before);
}

// The program's own texts show from their first character, however narrow the field.
void Form2WindowTest::FieldsShowTheirTextsFromTheStart()
{
    MakeVisible(form_.get());
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QLineEdit* widest = window_->Field("Edit8");
    QVERIFY(widest->fontMetrics().horizontalAdvance(widest->text()) > widest->contentsRect().width() - 4);
    for (const QString& name : Form2Fixture::Fields())
        QVERIFY2(window_->Field(name)->cursorPosition() == 0, qPrintable(name));
    // Closed and opened again, still so.
    QVERIFY(form_->close());
    MakeVisible(form_.get());
    QCOMPARE(widest->cursorPosition(), 0);
    QCOMPARE(widest->text(), QStringLiteral("100000"));
}

void Form2WindowTest::ClearEmptiesTheFieldsOnly()
{
    MakeVisible(form_.get());
    window_->Click("Button1");
    window_->Apply({"RadioGroup1=1", "RadioGroup2=0", "RadioGroup3=0"});
    const QStringList labels = window_->Texts(Form2Fixture::TransformerValues() + Form2Fixture::AutoTransformerValues());
    window_->Click("BitBtn2");
    QCOMPARE(window_->Texts(Form2Fixture::Fields()), QStringList(11, QString()));
    QCOMPARE(window_->Texts(Form2Fixture::TransformerValues() + Form2Fixture::AutoTransformerValues()), labels);
    QCOMPARE(window_->Group("RadioGroup1")->ItemIndex(), 1);
    QCOMPARE(window_->Group("RadioGroup2")->ItemIndex(), 0);
    QCOMPARE(window_->Group("RadioGroup3")->ItemIndex(), 0);
}

void Form2WindowTest::ClearedFieldsGiveTheErrorOfTheFirstFieldRead()
{
    MakeVisible(form_.get());
    window_->Click("Button1");
    window_->Click("BitBtn2");
    const QStringList values = Form2Fixture::TransformerValues() + Form2Fixture::AutoTransformerValues();
    const QStringList before = window_->Texts(values);
    const QString empty = QStringLiteral("'' is not a valid floating point value.");
    {
        ModalBoxes boxes;
        window_->Click("Button1");  // Edit3
        window_->Click("Button2");  // Edit8, whatever the type
        QCOMPARE(boxes.Shown().size(), 2);
        QCOMPARE(boxes.Shown().at(0).text, empty);
        QCOMPARE(boxes.Shown().at(1).text, empty);
    }
    window_->Apply({"RadioGroup1=1"});
    {
        ModalBoxes boxes;
        window_->Click("Button1");  // the autotransformer is selected: nothing
        window_->Click("Button2");
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown().at(0).text, empty);
    }
    QCOMPARE(window_->Texts(values), before);
}

void Form2WindowTest::ClosingHidesAndKeepsEverything_data()
{
    QTest::addColumn<bool>("withButton");
    QTest::newRow("Выход") << true;
    QTest::newRow("close box") << false;
}

void Form2WindowTest::ClosingHidesAndKeepsEverything()
{
    QFETCH(bool, withButton);
    MakeVisible(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    window_->Click("Button1");
    window_->Apply({"Edit3=250", "RadioGroup2=1", "RadioGroup3=0"});
    form_->move(300, 40);
    const QStringList before = window_->State();

    QPointer<TForm2> alive = form_.get();
    if (withButton)
        window_->Click("BitBtn1");
    else
        QVERIFY(form_->close());
    QVERIFY(alive);
    QVERIFY(!form_->isVisible());

    MakeVisible(form_.get());
    QVERIFY(form_->isVisible());
    QCOMPARE(window_->State(), before);
    QCOMPARE(form_->pos(), QPoint(300, 40));
    QCOMPARE(form_->size(), QSize(521, 562));
}

void Form2WindowTest::ShownWindowIsNotRaised()
{
    MakeVisible(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QWidget front;
    MakeVisible(&front);
    QVERIFY(QTest::qWaitForWindowActive(&front));
    const QStringList before = window_->State();
    MakeVisible(form_.get());
    QTest::qWait(20);
    QCOMPARE(QApplication::activeWindow(), &front);
    QCOMPARE(window_->State(), before);
}

void Form2WindowTest::ScrollBarsWhenMadeSmaller()
{
    MakeVisible(form_.get());
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    auto* area = form_->findChild<QScrollArea*>(QStringLiteral("ScrollArea"));
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    form_->resize(300, 300);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    // The controls keep their places on the surface.
    QCOMPARE(window_->Field("Edit3")->pos(), QPoint(143, 152));
    QCOMPARE(area->widget()->size(), QSize(521, 562));
}

void Form2WindowTest::FieldsHaveNoLengthLimit()
{
    for (const QString& name : Form2Fixture::Fields())
        QCOMPARE(window_->Field(name)->maxLength(), INT_MAX);
}

void Form2WindowTest::AccessibleNamesFromCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("Edit1")   << "Edit1"   << "число фаз m";
    QTest::newRow("Edit2")   << "Edit2"   << "число активных стержней c";
    QTest::newRow("Edit3")   << "Edit3"   << "мощность S";
    QTest::newRow("Edit8")   << "Edit8"   << "проходная мощность Sпрох";
    QTest::newRow("Edit10")  << "Edit10"  << "напряжение Uл'";
    QTest::newRow("Edit11")  << "Edit11"  << "напряжение КЗ сетевое Uкс";
    QTest::newRow("Label10") << "Label10" << "фазное напряжение обмотки НН Uф1";
    QTest::newRow("Label38") << "Label38" << "акт. сост. напряжения КЗ Ua";
    QTest::newRow("Label27") << "Label27" << "фазовое напряжение U\"ф";
    QTest::newRow("Label29") << "Label29" << "мощность обм. одного стержня S'";
}

void Form2WindowTest::AccessibleNamesFromCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(window_->Get<QWidget>(control)->accessibleName(), name);
}

QTEST_MAIN(Form2WindowTest)
#include "Form2WindowTest.moc"
