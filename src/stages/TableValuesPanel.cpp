#include "TableValuesPanel.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "DecimalMark.h"
#include "ReferenceTables.h"
#include "StageLook.h"
#include "StageText.h"
#include "TableValueText.h"
#include "fields/Quantity.h"

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QLabel* Plain(const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

enum TColumn { NameColumn, DefaultColumn, FieldColumn, RangeColumn, ConfidenceColumn, ColumnCount };

// A choice of the designer has a recommended range; a table value is taken as the table gives it.
bool IsChoice(const TTableValue& value)
{
    return value.Table.empty() || !RangeText(value, DecimalMark).empty();
}

// The words of a coded figure, or the figure itself in the unit shown.
QString FigureText(const std::vector<TCodedValue>& codes, double value, double scale, QString (*number)(double))
{
    for (const TCodedValue& code : codes)
        if (code.Value == value)
            return code.Text;
    return number(value * scale);
}

}  // namespace

TTableValuesPanel::TTableValuesPanel(QWidget* parent) : QWidget(parent)
{
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(10);
    grid_->setVerticalSpacing(2);
    grid_->setColumnStretch(NameColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakePanel(grid_));
}

void TTableValuesPanel::LeaveOut(std::string key)
{
    leftOut_.push_back(std::move(key));
}

std::vector<TTableValue> TTableValuesPanel::Shown(const std::vector<TTableValue>& values, TKinds kind) const
{
    std::vector<TTableValue> shown;
    for (const TTableValue& value : values)
        if ((value.Kinds & kind) && std::find(leftOut_.begin(), leftOut_.end(), value.Key) == leftOut_.end())
            shown.push_back(value);
    return shown;
}

void TTableValuesPanel::Show(const std::vector<TTableValue>& all, TKinds kind)
{
    const std::vector<TTableValue> values = Shown(all, kind);
    bool sameKeys = values.size() == rows_.size();
    for (std::size_t i = 0; sameKeys && i < values.size(); ++i)
        sameKeys = values[i].Key == rows_[i].Key;
    if (!sameKeys)
        Build(values);

    for (std::size_t i = 0; i < values.size(); ++i) {
        const TTableValue& value = values[i];
        const TRow& row = rows_[i];
        const QString unit = value.ShownUnit.empty() ? QString() : u' ' + Text(value.ShownUnit);
        row.Default->setText(FigureText(row.Codes, value.Default, value.Scale, QuantityText) + unit);
        row.Field->setText(value.Overridden ? FigureText(row.Codes, value.Value, value.Scale, FieldText) : QString());
        row.Field->setPlaceholderText(FigureText(row.Codes, value.Default, value.Scale, QuantityText));
        row.Recommended->setText(Text(RangeText(value, DecimalMark)));
        row.Source->setText(Text(value.Source));
        // What the designer should check before trusting the figure.
        QString confidence = Text(ConfidenceName(value.Confidence));
        if (value.Confidence == TConfidence::Low)
            confidence += QStringLiteral(", проверьте");
        if (value.OutsideTable)
            confidence += QStringLiteral(";\nвне таблицы");
        row.Confidence->setText(confidence);
        MarkDoubtful(row.Confidence, value.Confidence == TConfidence::Low || value.OutsideTable);
    }
}

// Each value takes two lines: its figures, then where they come from.
void TTableValuesPanel::Build(const std::vector<TTableValue>& values)
{
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    rows_.assign(values.size(), {});
    for (const bool choices : {true, false}) {
        grid_->addWidget(MakeHeading(choices ? QStringLiteral("ВЫБОР ПРОЕКТИРОВЩИКА")
                                             : QStringLiteral("ТАБЛИЧНЫЕ ЗНАЧЕНИЯ")),
                         grid_->rowCount(), 0, 1, ColumnCount);
        const int header = grid_->rowCount();
        const char* const titles[] = {"величина", "по умолчанию", "свое значение",
                                      choices ? "рекомендуется" : "", "достоверность"};
        for (int column = NameColumn; column < ColumnCount; ++column)
            grid_->addWidget(Plain(QString::fromUtf8(titles[column])), header, column);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const TTableValue& value = values[i];
            if (IsChoice(value) != choices)
                continue;
            const int line = grid_->rowCount();
            TRow& row = rows_[i];
            row.Key = value.Key;
            row.Scale = value.Scale;
            row.Default = Plain();
            row.Codes = CodedValues(value.Key, BuiltInReferenceTables());
            row.Field = MakeField();
            row.Choice = nullptr;
            if (!row.Codes.empty()) {
                row.Choice = new QComboBox;
                row.Choice->setEditable(true);
                row.Choice->setInsertPolicy(QComboBox::NoInsert);
                row.Choice->setLineEdit(row.Field);
                row.Choice->addItem(QString());  // the default
                for (const TCodedValue& code : row.Codes)
                    row.Choice->addItem(code.Text);
                row.Choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                row.Choice->setObjectName(Text(value.Key) + QStringLiteral("List"));
            }
            row.Field->setObjectName(Text(value.Key));
            row.Field->setAccessibleName(Text(value.Symbol) + QStringLiteral(" — ") + Text(value.Name));
            row.Field->setToolTip(QStringLiteral("Пустое поле — значение по умолчанию"));
            row.Recommended = Plain();
            row.Source = Plain();
            row.Source->setWordWrap(true);
            row.Source->setForegroundRole(QPalette::PlaceholderText);
            row.Confidence = Plain();
            auto* name = Plain(Text(value.Symbol) + QStringLiteral(" — ") + Text(value.Name));
            name->setWordWrap(true);
            name->setBuddy(row.Field);
            grid_->addWidget(name, line, NameColumn);
            grid_->addWidget(row.Default, line, DefaultColumn);
            grid_->addWidget(row.Choice ? static_cast<QWidget*>(row.Choice) : row.Field, line, FieldColumn);
            grid_->addWidget(row.Recommended, line, RangeColumn);
            grid_->addWidget(row.Confidence, line, ConfidenceColumn);
            grid_->addWidget(row.Source, line + 1, NameColumn, 1, ColumnCount);
            grid_->setRowMinimumHeight(line + 2, 4);
        }
    }
}

std::map<std::string, double> TTableValuesPanel::Read(std::map<std::string, double> overrides) const
{
    for (const TRow& row : rows_) {
        std::optional<double> value;
        for (const TCodedValue& code : row.Codes)
            if (row.Field->text().trimmed() == code.Text)
                value = code.Value;
        if (!value && (value = ReadOptionalQuantity(row.Field)))
            *value = KeptFigure(*value, row.Scale);  // typed in the unit shown
        if (value)
            overrides[row.Key] = *value;
        else
            overrides.erase(row.Key);
    }
    return overrides;
}
