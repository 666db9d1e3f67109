#include <memory>

#include <QtTest>

#include "Form2Fixture.h"
#include "Frame.h"

namespace {

// How a component's size is checked: controls exactly; labels fit their text in the stand-in
// font, which runs within a few pixels of the named one; the headings' stand-in runs narrower.
enum Sizing { Fixed, Caption, Heading };

}  // namespace

Q_DECLARE_METATYPE(Sizing)

// A broken font or a slipped geometry shows here first: every component at its place, and the
// unit of every input line right of its field, not under it.
class Form2LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }
    void init();
    void cleanup() { form_.reset(); }

    void ComponentAtItsPlace_data();
    void ComponentAtItsPlace();
    void UnitStandsRightOfItsField_data();
    void UnitStandsRightOfItsField();
    void FontsAndColours();
    void ToolTipsOfTheFourButtons();

private:
    std::unique_ptr<TForm2> form_;
    std::unique_ptr<Form2Fixture> window_;
};

void Form2LayoutTest::init()
{
    form_ = std::make_unique<TForm2>();
    window_ = std::make_unique<Form2Fixture>(*form_);
    form_->show();
}

void Form2LayoutTest::ComponentAtItsPlace_data()
{
    QTest::addColumn<Sizing>("sizing");
    QTest::addColumn<QRect>("place");

    QTest::newRow("BitBtn2")    << Fixed   << QRect(0, 3, 75, 21);
    QTest::newRow("Label1")     << Heading << QRect(200, 5, 148, 18);
    QTest::newRow("BitBtn1")    << Fixed   << QRect(448, 3, 73, 21);
    QTest::newRow("RadioGroup1")<< Fixed   << QRect(0, 24, 521, 33);
    QTest::newRow("Bevel5")     << Fixed   << QRect(0, 61, 521, 45);
    QTest::newRow("Label4")     << Caption << QRect(144, 66, 75, 13);
    QTest::newRow("Edit1")      << Fixed   << QRect(220, 62, 45, 21);
    QTest::newRow("Label3")     << Caption << QRect(56, 86, 162, 13);
    QTest::newRow("Edit2")      << Fixed   << QRect(220, 85, 45, 21);
    QTest::newRow("RadioGroup2")<< Fixed   << QRect(0, 107, 521, 38);
    QTest::newRow("Bevel3")     << Fixed   << QRect(0, 147, 257, 150);
    QTest::newRow("Label2")     << Caption << QRect(32, 154, 178, 13);
    QTest::newRow("Edit3")      << Fixed   << QRect(143, 152, 42, 21);
    QTest::newRow("Label8")     << Caption << QRect(32, 177, 170, 13);
    QTest::newRow("Edit4")      << Fixed   << QRect(143, 176, 42, 21);
    QTest::newRow("Label9")     << Caption << QRect(32, 201, 167, 13);
    QTest::newRow("Edit5")      << Fixed   << QRect(143, 200, 42, 21);
    QTest::newRow("Label5")     << Caption << QRect(32, 231, 184, 13);
    QTest::newRow("Label6")     << Caption << QRect(48, 252, 157, 13);
    QTest::newRow("Edit6")      << Fixed   << QRect(143, 248, 42, 21);
    QTest::newRow("Label7")     << Caption << QRect(48, 276, 158, 13);
    QTest::newRow("Edit7")      << Fixed   << QRect(143, 272, 42, 21);
    QTest::newRow("Bevel4")     << Fixed   << QRect(264, 147, 257, 150);
    QTest::newRow("Label16")    << Caption << QRect(284, 157, 221, 13);
    QTest::newRow("Edit8")      << Fixed   << QRect(441, 151, 40, 21);
    QTest::newRow("Label18")    << Caption << QRect(350, 181, 149, 13);
    QTest::newRow("Edit9")      << Fixed   << QRect(441, 175, 40, 21);
    QTest::newRow("Label19")    << Caption << QRect(342, 205, 157, 13);
    QTest::newRow("Edit10")     << Fixed   << QRect(441, 199, 40, 21);
    QTest::newRow("Label20")    << Caption << QRect(278, 229, 217, 13);
    QTest::newRow("Edit11")     << Fixed   << QRect(441, 223, 41, 21);
    QTest::newRow("RadioGroup3")<< Fixed   << QRect(264, 256, 257, 41);
    QTest::newRow("Button1")    << Fixed   << QRect(0, 305, 257, 32);
    QTest::newRow("Button2")    << Fixed   << QRect(264, 305, 257, 32);
    QTest::newRow("Label44")    << Heading << QRect(56, 344, 152, 18);
    QTest::newRow("Bevel1")     << Fixed   << QRect(0, 368, 257, 193);
    QTest::newRow("Label32")    << Caption << QRect(0, 378, 199, 13);
    QTest::newRow("Label10")    << Caption << QRect(201, 378, 39, 13);
    QTest::newRow("Label33")    << Caption << QRect(0, 402, 198, 13);
    QTest::newRow("Label11")    << Caption << QRect(201, 402, 39, 13);
    QTest::newRow("Label34")    << Caption << QRect(40, 426, 154, 13);
    QTest::newRow("Label12")    << Caption << QRect(201, 427, 39, 13);
    QTest::newRow("Label35")    << Caption << QRect(40, 450, 153, 13);
    QTest::newRow("Label13")    << Caption << QRect(201, 451, 39, 13);
    QTest::newRow("Label36")    << Caption << QRect(24, 474, 167, 13);
    QTest::newRow("Label14")    << Caption << QRect(201, 475, 39, 13);
    QTest::newRow("Label37")    << Caption << QRect(48, 498, 143, 13);
    QTest::newRow("Label15")    << Caption << QRect(201, 499, 39, 13);
    QTest::newRow("Label40")    << Caption << QRect(29, 520, 166, 13);
    QTest::newRow("Label38")    << Caption << QRect(201, 520, 39, 13);
    QTest::newRow("Label41")    << Caption << QRect(29, 544, 166, 13);
    QTest::newRow("Label39")    << Caption << QRect(201, 544, 39, 13);
    QTest::newRow("Label28")    << Heading << QRect(312, 344, 152, 18);
    QTest::newRow("Bevel2")     << Fixed   << QRect(264, 368, 257, 193);
    QTest::newRow("Label45")    << Caption << QRect(309, 375, 132, 13);
    QTest::newRow("Label21")    << Caption << QRect(446, 376, 42, 13);
    QTest::newRow("Label46")    << Caption << QRect(357, 399, 85, 13);
    QTest::newRow("Label22")    << Caption << QRect(446, 400, 42, 13);
    QTest::newRow("Label47")    << Caption << QRect(349, 423, 91, 13);
    QTest::newRow("Label23")    << Caption << QRect(446, 423, 42, 13);
    QTest::newRow("Label48")    << Caption << QRect(397, 447, 41, 13);
    QTest::newRow("Label24")    << Caption << QRect(446, 447, 42, 13);
    QTest::newRow("Label49")    << Caption << QRect(397, 471, 41, 13);
    QTest::newRow("Label25")    << Caption << QRect(446, 471, 42, 13);
    QTest::newRow("Label50")    << Caption << QRect(299, 491, 140, 13);
    QTest::newRow("Label26")    << Caption << QRect(446, 492, 42, 13);
    QTest::newRow("Label51")    << Caption << QRect(291, 515, 145, 13);
    QTest::newRow("Label27")    << Caption << QRect(446, 515, 42, 13);
    QTest::newRow("Label52")    << Caption << QRect(267, 539, 180, 13);
    QTest::newRow("Label29")    << Caption << QRect(446, 539, 42, 13);
}

void Form2LayoutTest::ComponentAtItsPlace()
{
    QFETCH(Sizing, sizing);
    QFETCH(QRect, place);
    const QWidget* component = window_->Get<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(component->pos(), place.topLeft());
    if (sizing == Fixed) {
        QCOMPARE(component->size(), place.size());
        return;
    }
    const int slack = sizing == Heading ? 16 : 5;
    QVERIFY2(qAbs(component->width() - place.width()) <= slack, qPrintable(QString::number(component->width())));
    QVERIFY2(qAbs(component->height() - place.height()) <= 2, qPrintable(QString::number(component->height())));
}

void Form2LayoutTest::UnitStandsRightOfItsField_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("unit");

    QTest::newRow("S, кВА")     << "Label2"  << "Edit3"  << "кВА";
    QTest::newRow("Pk, Вт")     << "Label8"  << "Edit4"  << "Вт";
    QTest::newRow("Uk, %")      << "Label9"  << "Edit5"  << "%";
    QTest::newRow("U1, кВ")     << "Label6"  << "Edit6"  << "кВ";
    QTest::newRow("U2, кВ")     << "Label7"  << "Edit7"  << "кВ";
    QTest::newRow("Sпрох, кВА") << "Label16" << "Edit8"  << "кВА";
    QTest::newRow("Uл, кВ")     << "Label18" << "Edit9"  << "кВ";
    QTest::newRow("Uл', кВ")    << "Label19" << "Edit10" << "кВ";
    QTest::newRow("Uкс, %")     << "Label20" << "Edit11" << "%";
    // No unit: the field stands just right of the "=".
    QTest::newRow("m")          << "Label4"  << "Edit1"  << "";
    QTest::newRow("c")          << "Label3"  << "Edit2"  << "";
}

void Form2LayoutTest::UnitStandsRightOfItsField()
{
    QFETCH(QString, caption);
    QFETCH(QString, field);
    QFETCH(QString, unit);
    const QLabel* label = window_->Label(caption);
    const QLineEdit* edit = window_->Field(field);
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();

    // Where the ink of the "=" ends (before m it may touch the field's edge: the stand-in runs
    // 3 pixels wider there), and where the unit begins.
    const qsizetype equals = text.indexOf(u'=');
    const int equalsEnd = label->x() + metrics.horizontalAdvance(text.left(equals)) +
                          metrics.boundingRect(u'=').right();
    QVERIFY2(equalsEnd <= edit->x(), qPrintable(QString::number(equalsEnd)));
    if (unit.isEmpty())
        return;
    QVERIFY(text.endsWith(unit));
    const int unitStart = label->x() + metrics.horizontalAdvance(text.left(text.size() - unit.size()));
    QVERIFY2(unitStart >= edit->x() + edit->width(), qPrintable(QString::number(unitStart)));
}

void Form2LayoutTest::FontsAndColours()
{
    const QFontInfo window(form_->font());
    QCOMPARE(window.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(window.pixelSize(), 11);
    for (const char* name : {"Label1", "Label44", "Label28"}) {
        const QLabel* heading = window_->Label(name);
        QVERIFY(QFontInfo(heading->font()).family().startsWith(QStringLiteral("P052")));
        QCOMPARE(heading->font().pixelSize(), 13);
        QVERIFY(heading->font().bold());
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(Qt::darkBlue));
    }
    for (const char* name : {"Button1", "Button2"}) {
        const QFont font = window_->Get<QPushButton>(name)->font();
        QVERIFY(font.bold());
        QCOMPARE(font.pixelSize(), 11);
    }
    QCOMPARE(window_->Get<QPushButton>("Button1")->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QVERIFY(!window_->Label("Label2")->font().bold());
    const QColor light = form_->palette().color(QPalette::Light);
    for (const QString& name : Form2Fixture::TransformerValues() + Form2Fixture::AutoTransformerValues())
        QCOMPARE(window_->Label(name)->palette().color(QPalette::Window), light);
}

void Form2LayoutTest::ToolTipsOfTheFourButtons()
{
    QCOMPARE(window_->Get<QWidget>("Button1")->toolTip(), QStringLiteral("Рассчитать трансформатор"));
    QCOMPARE(window_->Get<QWidget>("Button2")->toolTip(), QStringLiteral("Рассчитать автотрансформатор"));
    QCOMPARE(window_->Get<QWidget>("BitBtn1")->toolTip(), QStringLiteral("Выйти"));
    QCOMPARE(window_->Get<QWidget>("BitBtn2")->toolTip(), QStringLiteral("Очитить поля ввода"));
    int withToolTip = 0;
    for (const QWidget* widget : form_->findChildren<QWidget*>())
        withToolTip += !widget->toolTip().isEmpty();
    QCOMPARE(withToolTip, 4);
}

QTEST_MAIN(Form2LayoutTest)
#include "Form2LayoutTest.moc"
