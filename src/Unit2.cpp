#include "Unit2.h"

#include <string_view>
#include <utility>

#include "AutoTransformer.h"
#include "CaptionName.h"
#include "Extended.h"
#include "FirstStageHandover.h"
#include "Fonts.h"
#include "Guard.h"
#include "Icons.h"
#include "Labels.h"
#include "Notice.h"
#include "QuantityText.h"
#include "TabOrder.h"
#include "Transformer.h"
#include "Windows.h"

TForm2* Form2 = nullptr;

namespace {

const QString TransformerBlank(13, u' ');
const QString AutoTransformerBlank(14, u' ');

// Unit suffixes; the letters are Cyrillic.
const QString Kilovolt = QStringLiteral(" кВ");
const QString Ampere = QStringLiteral(" А");
const QString KilovoltAmpere = QStringLiteral(" кВА");
const QString Percent = QStringLiteral(" %");

// A field's text as a number, stored at once.
TReal48 ReadQuantity(const QLineEdit* field)
{
    return Store(ParseQuantity(field->text().toStdString()));
}

void ShowQuantity(QLabel* label, TReal48 value, int precision, const QString& suffix)
{
    SetLabelText(label, QString::fromStdString(FormatQuantity(value.Value(), precision)) + suffix);
}

void ShowCalculationNotice(std::string_view text)
{
    ShowNotice(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

TForm2::TForm2(TControlsMaking making, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Расчет основных электрических величин"));
    resize(521, 562);
    setWindowIcon(WindowIcon());
    move(266, 6);
    HideOnClose(this);
    if (making == TControlsMaking::AtOnce)
        MakeControls();
}

void TForm2::setVisible(bool visible)
{
    // Made before the window first shows, it opens whole.
    if (visible && !madeControls_)
        MakeControls();
    QWidget::setVisible(visible);
}

void TForm2::MakeControls()
{
    madeControls_ = true;
    setupUi(this);

    // The surface has the button-face colour; value labels stand on it as light boxes, which
    // before any calculation hold blanks only.
    setFont(WindowFont());
    SetColour(this, QPalette::Window, palette().color(QPalette::Button));
    const QColor light = palette().color(QPalette::Light);
    for (QLabel* value : {Label10, Label11, Label12, Label13, Label14, Label15, Label38, Label39}) {
        SetColour(value, QPalette::Window, light);
        value->setText(TransformerBlank);
    }
    for (QLabel* value : {Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label29}) {
        SetColour(value, QPalette::Window, light);
        value->setText(AutoTransformerBlank);
    }
    for (QLabel* heading : {Label1, Label44, Label28}) {
        heading->setFont(HeadingFont());
        SetColour(heading, QPalette::WindowText, Qt::darkBlue);
    }
    Button1->setFont(ButtonFont());
    SetColour(Button1, QPalette::ButtonText, Qt::black);
    Button2->setFont(ButtonFont());
    FitLabelsWhenShown(this, ClientArea);

    const std::pair<QWidget*, const QLabel*> captioned[] = {
        {Edit1, Label4},    {Edit2, Label3},    {Edit3, Label2},    {Edit4, Label8},
        {Edit5, Label9},    {Edit6, Label6},    {Edit7, Label7},    {Edit8, Label16},
        {Edit9, Label18},   {Edit10, Label19},  {Edit11, Label20},  {Label10, Label32},
        {Label11, Label33}, {Label12, Label34}, {Label13, Label35}, {Label14, Label36},
        {Label15, Label37}, {Label38, Label40}, {Label39, Label41}, {Label21, Label45},
        {Label22, Label46}, {Label23, Label47}, {Label24, Label48}, {Label25, Label49},
        {Label26, Label50}, {Label27, Label51}, {Label29, Label52},
    };
    for (const auto& [field, caption] : captioned)
        field->setAccessibleName(NameFromCaption(caption->text()));

    SetTabOrder({Edit1, Edit2, RadioGroup1, RadioGroup2, RadioGroup3, Button2, Edit3, Edit4, Edit5,
                 Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Button1, BitBtn1, BitBtn2});
    // The first control in tab order has the focus when the window is first activated.
    Edit1->setFocus();

    ConnectGuarded(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    ConnectGuarded(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    ConnectGuarded(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
}

void TForm2::Button1Click()
{
    if (RadioGroup1->ItemIndex() != tkTransformer)
        return;
    TTransformerInput input;
    input.Connection = TWindingConnection(RadioGroup2->ItemIndex());
    input.RatedPower = ReadQuantity(Edit3);
    input.LimbCount = ReadQuantity(Edit2);
    input.PhaseCount = ReadQuantity(Edit1);
    input.HighVoltage = ReadQuantity(Edit6);
    input.LowVoltage = ReadQuantity(Edit7);
    input.ShortCircuitLoss = ReadQuantity(Edit4);
    input.ShortCircuitVoltage = ReadQuantity(Edit5);

    const TTransformerResult result = CalcTransformer(input, ShowCalculationNotice);

    const int precision = 5;
    if (result.PhaseValuesComputed) {
        ShowQuantity(Label10, result.PhaseVoltageLV, precision, Kilovolt);
        ShowQuantity(Label11, result.PhaseVoltageHV, precision, Kilovolt);
        ShowQuantity(Label12, result.PhaseCurrentLV, precision, Ampere);
        ShowQuantity(Label13, result.PhaseCurrentHV, precision, Ampere);
    } else {
        // Neither one phase nor three: no phase value was computed, and none from an earlier
        // calculation may stand beside the new figures.
        for (QLabel* label : {Label10, Label11, Label12, Label13})
            SetLabelText(label, TransformerBlank);
    }
    ShowQuantity(Label14, result.LimbPower, precision, KilovoltAmpere);
    ShowQuantity(Label15, result.PhasePower, precision, KilovoltAmpere);
    ShowQuantity(Label38, result.ActiveScVoltage, precision, Percent);
    ShowQuantity(Label39, result.ReactiveScVoltage, precision, Percent);
    OnTransformerCalculated(input, result);
}

void TForm2::Button2Click()
{
    // Unlike the transformer's action, this one reads its fields before it looks at the type.
    TAutoTransformerInput input;
    input.ThroughPower = ReadQuantity(Edit8);
    input.PhaseCount = ReadQuantity(Edit1);
    input.LimbCount = ReadQuantity(Edit2);
    input.LineVoltage = ReadQuantity(Edit9);
    input.LineVoltagePrime = ReadQuantity(Edit10);
    input.NetworkShortCircuitVoltage = ReadQuantity(Edit11);
    const auto kind = TTransformerKind(RadioGroup1->ItemIndex());
    input.Direction = TVoltageDirection(RadioGroup3->ItemIndex());
    input.Connection = TWindingConnection(RadioGroup2->ItemIndex());
    if (kind == tkTransformer)
        return;

    const TAutoTransformerOutput output = CalcAutoTransformer(input);

    if (output.Outcome != aoComputed) {
        if (output.Outcome == aoStarOnly)
            ShowNotice(QStringLiteral("ПРИМЕНЯЕТСЯ ТОЛЬКО ЗВЕЗДА"));
        // Nothing was computed: no earlier figures may look as if they had been.
        for (QLabel* label : {Label29, Label21, Label22, Label23, Label24, Label25, Label26, Label27})
            SetLabelText(label, AutoTransformerBlank);
        return;
    }
    const TAutoTransformerResult& result = output.Result;
    const int precision = 7;
    ShowQuantity(Label29, result.LimbPower, precision, KilovoltAmpere);
    ShowQuantity(Label21, result.TypePower, precision, KilovoltAmpere);
    ShowQuantity(Label22, result.VoltageU1, precision, Kilovolt);
    ShowQuantity(Label23, result.VoltageU2, precision, Kilovolt);
    ShowQuantity(Label24, result.CurrentI1, precision, Ampere);
    ShowQuantity(Label25, result.CurrentI2, precision, Ampere);
    ShowQuantity(Label26, result.PhaseVoltageUf, precision, Kilovolt);
    ShowQuantity(Label27, result.PhaseVoltageUf2, precision, Kilovolt);
    OnAutoTransformerCalculated();
}

void TForm2::BitBtn1Click()
{
    close();
}

void TForm2::BitBtn2Click()
{
    for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11})
        field->setText(QString());
}
