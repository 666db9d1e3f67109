#pragma once

#include <QWidget>

#include "Design.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class TReferenceTables;

// The rating data of the design: on the left what came from the first stage, shown only; on
// the right what the first stage does not ask for, entered here and kept in the design.
class TRatingPanel : public QWidget {
    Q_OBJECT

public:
    TRatingPanel(const TReferenceTables& tables, QWidget* parent = nullptr);

    void Show(const TDesign& design);

    // The entered data over the design's rating. Raises EConvertError for a field that holds
    // no number and EDesignError for a number no design can have; the rating is then as it was.
    TRating Read(const TRating& rating) const;

private:
    QLabel* AddShown(QGridLayout* grid, const QString& caption, const QString& unit);
    QLineEdit* AddField(QGridLayout* grid, const QString& caption, const QString& unit);
    QComboBox* AddChoice(QGridLayout* grid, const QString& caption, const QStringList& items);

    QList<QLabel*> shown_;  // in the order Show writes them
    QLabel* connection_;
    QLineEdit* Frequency;
    QComboBox* ConnectionHV;
    QComboBox* ConnectionLV;
    QComboBox* Metal;
    QComboBox* SteelGrade;
    QLineEdit* VoltageClassHV;
    QLineEdit* VoltageClassLV;
    QLineEdit* NoLoadLoss;
    QLineEdit* NoLoadCurrent;
    QLineEdit* TapRange;
    QLineEdit* TapStep;
};
