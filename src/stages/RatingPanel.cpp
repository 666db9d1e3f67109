#include "RatingPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "DesignErrors.h"
#include "RatingFields.h"
#include "ReferenceTables.h"
#include "StageLook.h"
#include "StageText.h"

namespace {

// In the order of TConnection and TMetal; made when the window is, not while the program starts.
QStringList ConnectionNames()
{
    return {QStringLiteral("звезда"), QStringLiteral("зигзаг"), QStringLiteral("треугольник")};
}

QStringList MetalNames()
{
    return {QStringLiteral("медь"), QStringLiteral("алюминий")};
}

// A negative figure here would give a design file that no one could open again.
double ReadNotNegative(const QLineEdit* field, const char* name)
{
    const double value = ReadOptionalQuantity(field).value_or(0);
    if (value < 0)
        throw EDesignError(std::string("Значение «") + name + "» не может быть меньше нуля");
    return value;
}

// A line of the panel: the caption, the control, the unit right of it.
template <typename Control>
Control* AddLine(QGridLayout* grid, const QString& caption, Control* control, const QString& unit)
{
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(control, row, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(unit), row, 2);
    return control;
}

}  // namespace

TRatingPanel::TRatingPanel(const TReferenceTables& tables, QWidget* parent) : QWidget(parent)
{
    auto* given = new QGridLayout;
    given->addWidget(MakeHeading(QStringLiteral("из первого этапа")), 0, 0, 1, 3);
    // Named after the design's fields.
    const char* const givenLines[][3] = {
        {"RatedPower", "мощность  S=", "кВА"},
        {"PhaseCount", "число фаз  m=", ""},
        {"LimbCount", "число активных стержней  c=", ""},
        {"ShortCircuitLoss", "потери КЗ  Pк=", "Вт"},
        {"ShortCircuitVoltage", "напряжение КЗ  uk=", "%"},
        {"HighVoltage", "линейное напряжение ВН  U1=", "кВ"},
        {"LowVoltage", "линейное напряжение НН  U2=", "кВ"},
        {"PhaseVoltageLV", "фазное напряжение НН  Uф1=", "В"},
        {"PhaseVoltageHV", "фазное напряжение ВН  Uф2=", "В"},
        {"PhaseCurrentLV", "фазный ток НН  Iф1=", "А"},
        {"PhaseCurrentHV", "фазный ток ВН  Iф2=", "А"},
        {"LimbPower", "мощность на один стержень  S'=", "кВА"},
        {"PhasePower", "мощность одной фазы  Sф=", "кВА"},
        {"ActiveScVoltage", "акт. сост. напряжения КЗ  ua=", "%"},
        {"ReactiveScVoltage", "реакт. сост. напряжения КЗ  up=", "%"},
    };
    for (const auto& [name, caption, unit] : givenLines) {
        shown_ << AddShown(given, QString::fromUtf8(caption), QString::fromUtf8(unit));
        shown_.back()->setObjectName(QString::fromLatin1(name));
    }
    connection_ = AddShown(given, QStringLiteral("соединение"), {});
    connection_->setObjectName(QStringLiteral("FirstStageConnection"));

    auto* entered = new QGridLayout;
    entered->addWidget(MakeHeading(QStringLiteral("данные проекта")), 0, 0, 1, 3);
    Frequency = AddField(entered, QStringLiteral("частота  f="), QStringLiteral("Гц"));
    ConnectionHV = AddChoice(entered, QStringLiteral("соединение обмотки ВН"), ConnectionNames());
    ConnectionLV = AddChoice(entered, QStringLiteral("соединение обмотки НН"), ConnectionNames());
    Metal = AddChoice(entered, QStringLiteral("металл обмоток"), MetalNames());
    QStringList grades;
    for (const std::string& grade : tables.SteelGrades())
        grades << QString::fromStdString(grade);
    SteelGrade = AddChoice(entered, QStringLiteral("марка стали"), grades);
    VoltageClassHV = AddField(entered, QStringLiteral("класс напряжения ВН"), QStringLiteral("кВ"));
    VoltageClassLV = AddField(entered, QStringLiteral("класс напряжения НН"), QStringLiteral("кВ"));
    for (QLineEdit* voltageClass : {VoltageClassHV, VoltageClassLV})
        voltageClass->setPlaceholderText(QStringLiteral("по U"));
    NoLoadLoss = AddField(entered, QStringLiteral("потери холостого хода  Pх="), QStringLiteral("Вт"));
    NoLoadCurrent = AddField(entered, QStringLiteral("ток холостого хода  i0="), QStringLiteral("%"));
    TapRange = AddField(entered, QStringLiteral("регулирование  ±"), QStringLiteral("%"));
    TapStep = AddField(entered, QStringLiteral("ступень регулирования"), QStringLiteral("%"));
    entered->setRowStretch(entered->rowCount(), 1);

    const std::pair<QWidget*, const char*> names[] = {
        {Frequency, "Frequency"},       {ConnectionHV, "ConnectionHV"},
        {ConnectionLV, "ConnectionLV"}, {Metal, "Metal"},
        {SteelGrade, "SteelGrade"},     {VoltageClassHV, "VoltageClassHV"},
        {VoltageClassLV, "VoltageClassLV"}, {NoLoadLoss, "NoLoadLoss"},
        {NoLoadCurrent, "NoLoadCurrent"}, {TapRange, "TapRange"},
        {TapStep, "TapStep"},
    };
    for (const auto& [control, name] : names)
        control->setObjectName(QString::fromLatin1(name));

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(MakePanel(given));
    columns->addWidget(MakePanel(entered));
}

QLabel* TRatingPanel::AddShown(QGridLayout* grid, const QString& caption, const QString& unit)
{
    return AddLine(grid, caption, MakeValueBox(), unit);
}

QLineEdit* TRatingPanel::AddField(QGridLayout* grid, const QString& caption, const QString& unit)
{
    QLineEdit* field = MakeField();
    // What an error names it by: "потери холостого хода Pх".
    QString name = caption.simplified();
    if (name.endsWith(u'='))
        name.chop(1);
    field->setAccessibleName(name.trimmed());
    return AddLine(grid, caption, field, unit);
}

QComboBox* TRatingPanel::AddChoice(QGridLayout* grid, const QString& caption, const QStringList& items)
{
    auto* choice = new QComboBox;
    choice->addItems(items);
    return AddLine(grid, caption, choice, {});
}

void TRatingPanel::Show(const TDesign& design)
{
    const TRating& rating = design.Rating;
    const TElectricalQuantities quantities = design.Electrical.value_or(TElectricalQuantities{});
    const double values[] = {
        rating.RatedPower,          rating.PhaseCount,           rating.LimbCount,
        rating.ShortCircuitLoss,    rating.ShortCircuitVoltage,  rating.HighVoltage,
        rating.LowVoltage,          quantities.PhaseVoltageLV,   quantities.PhaseVoltageHV,
        quantities.PhaseCurrentLV,  quantities.PhaseCurrentHV,   quantities.LimbPower,
        quantities.PhasePower,      quantities.ActiveScVoltage,  quantities.ReactiveScVoltage,
    };
    for (int i = 0; i < shown_.size(); ++i)
        shown_[i]->setText(QuantityText(values[i]));
    connection_->setText(ConnectionNames().value(int(design.FirstStageConnection)));

    const auto optional = [](double value) { return value > 0 ? FieldText(value) : QString(); };
    Frequency->setText(FieldText(rating.Frequency));
    ConnectionHV->setCurrentIndex(int(rating.ConnectionHV));
    ConnectionLV->setCurrentIndex(int(rating.ConnectionLV));
    Metal->setCurrentIndex(int(rating.Metal));
    SteelGrade->setCurrentText(QString::fromStdString(rating.SteelGrade));
    VoltageClassHV->setText(optional(rating.VoltageClassHV));
    VoltageClassLV->setText(optional(rating.VoltageClassLV));
    NoLoadLoss->setText(optional(rating.NoLoadLoss));
    NoLoadCurrent->setText(optional(rating.NoLoadCurrent));
    TapRange->setText(FieldText(rating.TapRange));
    TapStep->setText(FieldText(rating.TapStep));
}

TRating TRatingPanel::Read(const TRating& rating) const
{
    TRating read = rating;
    read.Frequency = ReadQuantity(Frequency);
    if (!(read.Frequency > 0))
        throw EDesignError("Частота f должна быть больше нуля");
    read.ConnectionHV = TConnection(ConnectionHV->currentIndex());
    read.ConnectionLV = TConnection(ConnectionLV->currentIndex());
    read.Metal = TMetal(Metal->currentIndex());
    read.SteelGrade = SteelGrade->currentText().toStdString();
    read.VoltageClassHV = ReadNotNegative(VoltageClassHV, "класс напряжения ВН");
    read.VoltageClassLV = ReadNotNegative(VoltageClassLV, "класс напряжения НН");
    read.NoLoadLoss = ReadNotNegative(NoLoadLoss, "потери холостого хода Pх");
    read.NoLoadCurrent = ReadNotNegative(NoLoadCurrent, "ток холостого хода i0");
    read.TapRange = ReadNotNegative(TapRange, "диапазон регулирования");
    read.TapStep = ReadNotNegative(TapStep, "ступень регулирования");
    RequireLaterRatingInDomains(read);
    return read;
}
