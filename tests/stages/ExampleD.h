#pragma once

#include <cstddef>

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

// A designer's value of Example D: the key of its field and its value.
struct TExampleChoice {
    const char* Key;
    long double Value;      // as the design keeps it
    long double Scale = 1;  // to the unit the window shows it in: m to mm 1000
};

// The choices of Example D's stage 2 that differ from the tables' defaults.
inline constexpr TExampleChoice ExampleDChoices[] = {{"k", 0.55L}, {"a", 1.36L}, {"beta", 2.0L}, {"dn", 0.165L}};

// Example D's LV conductor, ПБ 2,36 × 8 mm, 2 × 3 in parallel.
inline constexpr TExampleChoice ExampleDConductor[] = {
    {"aw1", 0.00236L, 1000}, {"bw1", 0.008L, 1000}, {"nax1", 2}, {"nrad1", 3}};

// The specific data Example D assumes at its inductions, over the steel's own.
inline constexpr TExampleChoice ExampleDSteel[] = {{"pc", 1.30L}, {"py", 1.30L}, {"qc", 1.70L}, {"qy", 1.70L}};

// Example D's no-load guarantees, Px = 740 W and i0 = 2,3 %.
inline constexpr long double ExampleDNoLoadLoss = 740;
inline constexpr long double ExampleDNoLoadCurrent = 2.3L;

// The choices typed into the window's fields, as the designer types them.
template <std::size_t N>
void Type(QWidget* window, const TExampleChoice (&choices)[N])
{
    for (const TExampleChoice& choice : choices)
        window->findChild<QLineEdit*>(QString::fromLatin1(choice.Key))->setText(ExampleText(choice.Value * choice.Scale));
}

inline void ChooseExampleD(QWidget* window)
{
    Type(window, ExampleDChoices);
}

inline void ChooseExampleDConductor(QWidget* window)
{
    Type(window, ExampleDConductor);
}

// Typed with the rating in the main dimensions window.
inline void ChooseExampleDNoLoad(QWidget* window)
{
    window->findChild<QLineEdit*>(QStringLiteral("NoLoadLoss"))->setText(ExampleText(ExampleDNoLoadLoss));
    window->findChild<QLineEdit*>(QStringLiteral("NoLoadCurrent"))->setText(ExampleText(ExampleDNoLoadCurrent));
}

inline void ChooseExampleDSteel(QWidget* window)
{
    Type(window, ExampleDSteel);
}
