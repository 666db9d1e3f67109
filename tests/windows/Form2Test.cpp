#include <QtTest>
class Form2Test : public QObject { Q_OBJECT };
QTEST_MAIN(Form2Test)
#include "Form2Test.moc"
