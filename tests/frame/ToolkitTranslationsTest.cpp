// The toolkit's own dialogs speak Russian with the rest of the program.
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

#include "Frame.h"

class ToolkitTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpFrame(); }

    void fileDialogIsInRussian()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Открыть проект"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QStringList buttons;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            buttons << button->text();
        QVERIFY2(buttons.contains(QStringLiteral("&Открыть")) || buttons.contains(QStringLiteral("Открыть")),
                 qPrintable(buttons.join(u'|')));
        QVERIFY2(buttons.contains(QStringLiteral("Отмена")), qPrintable(buttons.join(u'|')));
    }
};

QTEST_MAIN(ToolkitTranslationsTest)
#include "ToolkitTranslationsTest.moc"
