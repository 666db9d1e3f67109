#include "DesignOverviewWindow.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>

#include "CurrentDesign.h"
#include "DecimalMark.h"
#include "DesignAtAGlance.h"
#include "DesignSearchDialog.h"
#include "DesignWindowPlace.h"
#include "Fonts.h"
#include "Guard.h"
#include "Icons.h"
#include "OutOfDateStages.h"
#include "StageLook.h"
#include "StageText.h"
#include "WheelGuard.h"
#include "Windows.h"

namespace {

QPointer<TDesignOverviewWindow> Overview;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A symbol or a message from a design file, which may hold any text: none of a design runs
// longer, and a megabyte of it would only stall the window.
QString Shortened(const std::string& text, qsizetype longest)
{
    const QString whole = Text(text);
    return whole.size() <= longest ? whole : whole.left(longest) + u'…';
}

QString WithUnit(double value, const std::string& unit)
{
    return unit.empty() ? QuantityText(value) : QuantityText(value) + u' ' + Text(unit);
}

// "+1,29", "−0,37": a true minus, as the figures are printed.
QString Signed(const QString& magnitude, double value)
{
    return (value > 0 ? QStringLiteral("+") : value < 0 ? QStringLiteral("\u2212") : QString()) + magnitude;
}

// A deviation to two decimals, which is all it says: "+1,29", "−9,54".
QString SignedTwoDecimals(double value)
{
    const QString digits = QString::number(std::abs(value), 'f', 2).replace(u'.', QChar(char16_t(DecimalMark)));
    return Signed(digits, std::round(value * 100) == 0 ? 0 : value);
}

bool Failed(const TGuaranteedValue& value)
{
    return value.Verdict == TGuaranteeVerdict::OutsideTarget || value.Verdict == TGuaranteeVerdict::OutsideStandard;
}

enum TColumn { StageColumn, NameColumn, ValueColumn, GivenColumn, DeviationColumn, ToleranceColumn, VerdictColumn,
               OpenColumn, ColumnCount };

// A figure's cells from its name on: "потери короткого замыкания  Pк", "3652,1 Вт", and where it
// is held to a guarantee "3700 Вт", "-1,2939 %", "±5 %, по ГОСТ 11677 +10 %", "в допуске"; to a
// limit "не более 60 °C", "-9,5445 °C", "", "в норме".
// A stage out of date meets nothing: its verdict says so, whatever its old figures gave.
QStringList FigureCells(const TGlanceFigure& figure, bool outOfDate)
{
    QStringList cells{Text(figure.Name) + QStringLiteral("  ") + Text(figure.Symbol),
                      WithUnit(figure.Value, figure.Unit)};
    if (!figure.Target)
        return cells;
    const TGuaranteedValue& target = *figure.Target;
    const QString tolerance = Text(ToleranceText(target, DecimalMark));
    QString deviation;
    if (target.Deviation)
        deviation = target.Limit ? SignedTwoDecimals(*target.Deviation) + u' ' + Text(target.Unit)
                                 : SignedTwoDecimals(*target.Deviation * 100) + QStringLiteral(" %");
    const QString verdict = outOfDate ? QStringLiteral("устарело") : Text(VerdictText(target));
    if (target.Limit)
        return cells << tolerance << deviation << QString() << verdict;
    return cells << (target.Guaranteed ? WithUnit(*target.Guaranteed, target.Unit) : QStringLiteral("не задано"))
                 << deviation << tolerance << verdict;
}

// The mark and the words of a state, and its colour; the words say it without the colour.
struct TStateLook {
    QString Text;
    QColor Colour;
};

// Advice beside a failed limit, so that neither hides the other.
QString Advice(const TStageAtAGlance& stage)
{
    return stage.Warnings.empty() ? QString() : QStringLiteral(", предупреждений: ") + QString::number(stage.Warnings.size());
}

TStateLook StateLook(const TStageAtAGlance& stage, bool autoTransformer)
{
    switch (stage.State) {
    case TGlanceState::NotComputed:
        return {QStringLiteral("○ не рассчитан"), Qt::darkGray};
    case TGlanceState::Computed:
        return {autoTransformer && stage.Stage == TStage::ElectricalQuantities
                    ? QStringLiteral("● рассчитан автотрансформатор")
                    : QStringLiteral("● рассчитан"),
                Qt::darkGreen};
    case TGlanceState::Failed:
        return {QStringLiteral("✖ не выдержано пределов: ") + QString::number(stage.Failures.size()) + Advice(stage),
                Qt::darkRed};
    case TGlanceState::Warning:
        return {QStringLiteral("▲ рассчитан, предупреждений: ") + QString::number(stage.Warnings.size()),
                QColor(0x9a, 0x60, 0x00)};
    case TGlanceState::OutOfDate:
        return {QStringLiteral("■ устарел: рассчитайте заново"), QColor(0x9a, 0x60, 0x00)};
    }
    return {};
}

void Paint(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* Cell(const QString& text, const QString& name = {})
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    return label;
}

QFrame* Rule()
{
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

QLabel* CaptionCell(TStage stage)
{
    QLabel* caption = Cell(QString::number(int(stage)) + QStringLiteral(". ") + StageCaption(stage));
    caption->setFont(ButtonFont());
    caption->setWordWrap(true);
    return caption;
}

// The warnings themselves are in the stage's window, and in the state's tool tip.
QLabel* StateCell(const TStageAtAGlance& stage, bool autoTransformer)
{
    const TStateLook look = StateLook(stage, autoTransformer);
    QLabel* state = Cell(look.Text, QStringLiteral("State%1").arg(int(stage.Stage)));
    Paint(state, look.Colour);
    QStringList warnings;
    for (const std::string& failure : stage.Failures)
        warnings << QStringLiteral("не выдержано: ") + Shortened(failure, 1000);
    for (const std::string& warning : stage.Warnings)
        warnings << Shortened(warning, 1000);
    state->setToolTip(warnings.join(u'\n'));
    return state;
}

}  // namespace

QString DesignOverviewCaption()
{
    return QStringLiteral("Проект трансформатора: все этапы");
}

TDesignOverviewWindow::TDesignOverviewWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : current_(current), neighbours_(neighbours), scroll_(new QScrollArea)
{
    setWindowTitle(DesignOverviewCaption());
    setWindowIcon(WindowIcon());
    SetStageWindowLook(this);
    HideOnClose(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    recompute_ = new QPushButton(QStringLiteral("Пересчитать устаревшие этапы"));
    recompute_->setObjectName(QStringLiteral("RecomputeOutOfDate"));
    recompute_->setToolTip(QStringLiteral("Рассчитать заново первый устаревший этап и все следующие за ним"));
    ConnectGuarded(recompute_, &QPushButton::clicked, this, &TDesignOverviewWindow::RecomputeClick);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_, 1);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(9, 6, 9, 9);  // as the stage windows' bar, clear of the window's edge
    bar->addStretch();
    bar->addWidget(recompute_);
    auto* search = new QPushButton(QStringLiteral("Подобрать проект…"));
    search->setObjectName(QStringLiteral("SearchDesign"));
    connect(search, &QPushButton::clicked, this, [this] { RunGuarded([this] { ShowDesignSearch(current_, this); }); });
    bar->addWidget(search);
    bar->addStretch();
    layout->addLayout(bar);
    setCentralWidget(central);
    PlaceDesignWindow(this, QSize(1260, 820), 3);
    GuardWheel(this);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    ConnectGuarded(&current_, &TCurrentDesign::Changed, this, &TDesignOverviewWindow::ShowDesign);
    ShowDesign();
}

void TDesignOverviewWindow::ShowDesign()
{
    // The old table goes later: the change may come while one of its buttons is being pressed.
    if (QWidget* old = scroll_->takeWidget())
        old->deleteLater();
    scroll_->setWidget(MakeTable());
    recompute_->setEnabled(FirstOutOfDateStage(current_.Design()).has_value());
}

void TDesignOverviewWindow::RecomputeClick()
{
    RecomputeOutOfDateStages(current_);
}

QWidget* TDesignOverviewWindow::MakeTable()
{
    const TDesignAtAGlance glance = DesignAtAGlance(current_.Design());
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(MakeHeading(QStringLiteral("ВСЕ ЭТАПЫ ПРОЕКТА")));
    if (glance.AutoTransformer) {
        QLabel* note = MakeWarning();
        note->setObjectName(QStringLiteral("Note"));
        note->setText(QStringLiteral("Последним рассчитан автотрансформатор. Расчет основных размеров и следующие "
                                     "этапы выполняются только для двухобмоточного трансформатора."));
        column->addWidget(note);
    }

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    const QStringList headings{QStringLiteral("Этап"),       QStringLiteral("Величина"), QStringLiteral("Значение"),
                               QStringLiteral("Задано"),     QStringLiteral("Отклонение"),
                               QStringLiteral("Допуск"),     QStringLiteral("Итог")};
    for (int heading = 0; heading < headings.size(); ++heading) {
        QLabel* label = Cell(headings[heading]);
        label->setFont(ButtonFont());
        grid->addWidget(label, 0, heading);
    }
    int line = 1;
    for (const TStageAtAGlance& stage : glance.Stages) {
        const int number = int(stage.Stage);
        grid->addWidget(Rule(), line++, 0, 1, ColumnCount);
        const int first = line;
        for (std::size_t index = 0; index < stage.Figures.size(); ++index, ++line) {
            const TGlanceFigure& figure = stage.Figures[index];
            const QString name = QStringLiteral("Figure%1.%2").arg(number).arg(index);
            const bool outOfDate = stage.State == TGlanceState::OutOfDate;
            const QStringList cells = FigureCells(figure, outOfDate);
            for (int cell = 0; cell < cells.size(); ++cell) {
                QLabel* label = Cell(cells[cell], name);
                MarkDoubtful(label, NameColumn + cell == VerdictColumn && !outOfDate && Failed(*figure.Target));
                grid->addWidget(label, line, NameColumn + cell, Qt::AlignTop);
            }
        }
        if (!stage.ChangedValues.empty()) {
            QStringList symbols;
            for (const std::string& symbol : stage.ChangedValues)
                symbols << Shortened(symbol, 40);
            QLabel* changed = MakeWarning();
            changed->setObjectName(QStringLiteral("Changed%1").arg(number));
            changed->setText(QStringLiteral("В проекте изменены значения ") + symbols.join(QStringLiteral(", ")) +
                             QStringLiteral(": они войдут в расчет, когда этап будет рассчитан заново."));
            grid->addWidget(changed, line++, NameColumn, 1, VerdictColumn - NameColumn + 1);
        }
        // The caption and the state take a line each, so that every line of figures keeps its height.
        line = std::max(line, first + 2);
        grid->addWidget(CaptionCell(stage.Stage), first, StageColumn, Qt::AlignTop);
        grid->addWidget(StateCell(stage, glance.AutoTransformer), first + 1, StageColumn, Qt::AlignTop);

        auto* open = new QPushButton(QStringLiteral("Открыть"));
        open->setObjectName(QStringLiteral("Open%1").arg(number));
        open->setToolTip(QStringLiteral("Открыть окно «") + StageCaption(stage.Stage) + QStringLiteral("»"));
        open->setEnabled(HasStageWindow(stage.Stage));
        grid->addWidget(open, first, OpenColumn, 2, 1, Qt::AlignTop);
        connect(open, &QPushButton::clicked, this, [this, to = stage.Stage] {
            RunGuarded([this, to] { ShowStageWindow(to, neighbours_); });
        });
    }
    grid->setColumnMinimumWidth(StageColumn, 330);
    grid->setColumnStretch(VerdictColumn, 1);
    column->addLayout(grid);
    column->addStretch();
    return content;
}

void ShowDesignOverview(const TStageNeighbours& neighbours)
{
    if (!neighbours.MainWindow)
        return;
    if (!Overview) {
        Overview = new TDesignOverviewWindow(CurrentDesign(), neighbours);
        QObject::connect(neighbours.MainWindow, &QObject::destroyed, [] { delete Overview; });
    }
    BringToFront(Overview);
}
