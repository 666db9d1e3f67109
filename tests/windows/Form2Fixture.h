#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtTest>

#include "RadioGroup.h"
#include "Unit2.h"

// Reaches the window's controls by their names, as a user reaches them by sight, and acts on
// them with the mouse and the keyboard.
class Form2Fixture {
public:
    explicit Form2Fixture(TForm2& form) : form_(form) {}

    template <typename Control>
    Control* Get(const QString& name) const
    {
        auto* control = form_.findChild<Control*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    QLineEdit* Field(const QString& name) const { return Get<QLineEdit>(name); }
    QLabel* Label(const QString& name) const { return Get<QLabel>(name); }
    RadioGroup* Group(const QString& name) const { return Get<RadioGroup>(name); }

    void Click(const QString& button) const { QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton); }

    void Type(const QString& field, const QString& text) const
    {
        QLineEdit* edit = Field(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Clicks the item's round button, where a user would.
    void Select(const QString& group, int item) const
    {
        QRadioButton* button = Group(group)->Button(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Settings such as "Edit3=0" and "RadioGroup2=0", applied in their order.
    void Apply(const QStringList& settings) const
    {
        for (const QString& setting : settings) {
            const qsizetype equals = setting.indexOf(u'=');
            const QString name = setting.left(equals);
            const QString value = setting.mid(equals + 1);
            if (name.startsWith(QStringLiteral("RadioGroup")))
                Select(name, value.toInt());
            else
                Type(name, value);
        }
    }

    QStringList Texts(const QStringList& names) const
    {
        QStringList texts;
        for (const QString& name : names) {
            if (auto* edit = form_.findChild<QLineEdit*>(name))
                texts << edit->text();
            else
                texts << Label(name)->text();
        }
        return texts;
    }

    // Every field text, every value label text and every selection: the window's whole state.
    QStringList State() const
    {
        QStringList state = Texts(Fields() + TransformerValues() + AutoTransformerValues());
        for (const char* group : {"RadioGroup1", "RadioGroup2", "RadioGroup3"})
            state << QString::number(Group(group)->ItemIndex());
        return state;
    }

    static QStringList Fields()
    {
        return {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6",
                "Edit7", "Edit8", "Edit9", "Edit10", "Edit11"};
    }
    // In the order of the transformer's results table.
    static QStringList TransformerValues()
    {
        return {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label38", "Label39"};
    }
    // In the order in which the autotransformer's action writes them.
    static QStringList AutoTransformerValues()
    {
        return {"Label29", "Label21", "Label22", "Label23", "Label24", "Label25", "Label26", "Label27"};
    }

private:
    TForm2& form_;
};
