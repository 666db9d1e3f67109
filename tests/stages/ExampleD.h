#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "QuantityText.h"
#include "RadioGroup.h"

// Example D of the method (Cu, 250 kVA, 10/0,4 kV, Y/Yн), its texts in the decimal mark of
// the machine.
inline QString ExampleText(long double value)
{
    return QString::fromStdString(FormatQuantity(value, 7));
}

// Types the first stage's data into the electrical quantities window and computes it.
inline void CalculateExampleD(QWidget* form2, long double ratedPower = 250)
{
    const auto field = [form2](const char* name) {
        return form2->findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    form2->findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->SetItemIndex(0);
    form2->findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->SetItemIndex(0);  // star
    field("Edit1")->setText(ExampleText(3));
    field("Edit2")->setText(ExampleText(3));
    field("Edit3")->setText(ExampleText(ratedPower));
    field("Edit4")->setText(ExampleText(3700));
    field("Edit5")->setText(ExampleText(4.5L));
    field("Edit6")->setText(ExampleText(10));
    field("Edit7")->setText(ExampleText(0.4L));
    form2->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
}

// The choices of Example D that differ from the tables' defaults, as the designer types them.
inline void ChooseExampleD(QWidget* window)
{
    const std::pair<const char*, long double> choices[] = {
        {"k", 0.55L}, {"a", 1.36L}, {"beta", 2.0L}, {"dn", 0.165L}};
    for (const auto& [key, value] : choices)
        window->findChild<QLineEdit*>(QString::fromLatin1(key))->setText(ExampleText(value));
}

// Example D's LV conductor, ПБ 2,36 × 8 mm, 2 × 3 in parallel, as the designer types it.
inline void ChooseExampleDConductor(QWidget* window)
{
    const std::pair<const char*, long double> choices[] = {
        {"aw1", 0.00236L}, {"bw1", 0.008L}, {"nax1", 2}, {"nrad1", 3}};
    for (const auto& [key, value] : choices)
        window->findChild<QLineEdit*>(QString::fromLatin1(key))->setText(ExampleText(value));
}

// Example D's no-load guarantees, Px = 740 W and i0 = 2,3 %, as the designer types them with the
// rating.
inline void ChooseExampleDNoLoad(QWidget* window)
{
    window->findChild<QLineEdit*>(QStringLiteral("NoLoadLoss"))->setText(ExampleText(740));
    window->findChild<QLineEdit*>(QStringLiteral("NoLoadCurrent"))->setText(ExampleText(2.3L));
}

// The specific data Example D assumes at its inductions, as the designer types them over the
// steel's own.
inline void ChooseExampleDSteel(QWidget* window)
{
    const std::pair<const char*, long double> values[] = {{"pc", 1.30L}, {"py", 1.30L}, {"qc", 1.70L}, {"qy", 1.70L}};
    for (const auto& [key, value] : values)
        window->findChild<QLineEdit*>(QString::fromLatin1(key))->setText(ExampleText(value));
}
