#include "DesignOverviewWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include "CurrentDesign.h"
#include "DecimalMark.h"
#include "DesignAtAGlance.h"
#include "Fonts.h"
#include "Guard.h"
#include "Icons.h"
#include "StageLook.h"
#include "StageText.h"
#include "Windows.h"

namespace {

QPointer<TDesignOverviewWindow> Overview;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QString WithUnit(double value, const std::string& unit)
{
    return unit.empty() ? QuantityText(value) : QuantityText(value) + u' ' + Text(unit);
}

QString SignedPercent(double share)
{
    return (share > 0 ? QStringLiteral("+") : QString()) + QuantityText(share * 100) + QStringLiteral(" %");
}

bool Failed(const TGlanceFigure& figure)
{
    return figure.Target && (figure.Target->Verdict == TGuaranteeVerdict::OutsideTarget ||
                             figure.Target->Verdict == TGuaranteeVerdict::OutsideStandard);
}

// "потери короткого замыкания  Pк = 3652,1 Вт — задано 3700 Вт, −1,2939 %, допуск ±5 %, по
// ГОСТ 11677 +10 %: в допуске".
QString FigureText(const TGlanceFigure& figure)
{
    QString text = Text(figure.Name) + QStringLiteral("  ") + Text(figure.Symbol) + QStringLiteral(" = ") +
                   WithUnit(figure.Value, figure.Unit);
    if (!figure.Target)
        return text;
    const TGuaranteedValue& target = *figure.Target;
    text += QStringLiteral(" — ");
    if (!target.Limit && target.Guaranteed && target.Deviation)
        text += QStringLiteral("задано ") + WithUnit(*target.Guaranteed, target.Unit) + QStringLiteral(", ") +
                SignedPercent(*target.Deviation) + QStringLiteral(", допуск ");
    return text + Text(ToleranceText(target, DecimalMark)) + QStringLiteral(": ") + Text(VerdictText(target));
}

// The mark and the words of a state, and its colour; the words say it without the colour.
struct TStateLook {
    QString Text;
    QColor Colour;
};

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
    case TGlanceState::Warning:
        return {QStringLiteral("▲ рассчитан, предупреждений: ") + QString::number(stage.Warnings), Qt::darkRed};
    case TGlanceState::OutOfDate:
        return {QStringLiteral("◆ устарел: рассчитайте заново"), QColor(0x9a, 0x60, 0x00)};
    }
    return {};
}

void Paint(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* Line(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QFrame* Rule()
{
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

QString Numbered(TStage stage)
{
    return QString::number(int(stage)) + QStringLiteral(". ") + StageCaption(stage);
}

}  // namespace

QString DesignOverviewCaption()
{
    return QStringLiteral("Проект трансформатора: все этапы");
}

TDesignOverviewWindow::TDesignOverviewWindow(TCurrentDesign& current, const TStageNeighbours& neighbours)
    : current_(current), neighbours_(neighbours)
{
    setWindowTitle(DesignOverviewCaption());
    setWindowIcon(WindowIcon());
    SetStageWindowLook(this);
    HideOnClose(this);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(MakeHeading(QStringLiteral("ВСЕ ЭТАПЫ ПРОЕКТА")));
    note_ = MakeWarning();
    note_->setObjectName(QStringLiteral("Note"));
    column->addWidget(note_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    const QStringList headings{QStringLiteral("Этап"), QStringLiteral("Состояние"),
                               QStringLiteral("Основные величины"), QString()};
    for (int heading = 0; heading < headings.size(); ++heading) {
        QLabel* label = Line(headings[heading]);
        label->setFont(ButtonFont());
        grid->addWidget(label, 0, heading);
    }
    for (int number = 1; number <= StageCount; ++number) {
        const TStage stage = TStage(number);
        const int line = 2 * number;
        grid->addWidget(Rule(), line - 1, 0, 1, headings.size());
        QLabel* caption = Line(Numbered(stage));
        caption->setFont(ButtonFont());
        grid->addWidget(caption, line, 0, Qt::AlignTop);

        TStageRow& row = rows_[number - 1];
        row.State = Line(QString());
        row.State->setObjectName(QStringLiteral("State%1").arg(number));
        grid->addWidget(row.State, line, 1, Qt::AlignTop);
        auto* figures = new QWidget;
        figures->setObjectName(QStringLiteral("Figures%1").arg(number));
        row.Figures = new QVBoxLayout(figures);
        row.Figures->setContentsMargins(0, 0, 0, 0);
        row.Figures->setSpacing(2);
        grid->addWidget(figures, line, 2, Qt::AlignTop);
        row.Open = new QPushButton(QStringLiteral("Открыть"));
        row.Open->setObjectName(QStringLiteral("Open%1").arg(number));
        row.Open->setToolTip(QStringLiteral("Открыть окно «") + StageCaption(stage) + QStringLiteral("»"));
        row.Open->setEnabled(HasStageWindow(stage));
        grid->addWidget(row.Open, line, 3, Qt::AlignTop);
        connect(row.Open, &QPushButton::clicked, this, [this, stage] {
            RunGuarded([this, stage] { ShowStageWindow(stage, neighbours_); });
        });
    }
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    setCentralWidget(scroll);
    resize(QSize(1100, 900).boundedTo(screen()->availableSize()));

    ConnectGuarded(&current_, &TCurrentDesign::Changed, this, &TDesignOverviewWindow::ShowDesign);
    ShowDesign();
}

void TDesignOverviewWindow::ShowDesign()
{
    const TDesignAtAGlance glance = DesignAtAGlance(current_.Design());
    note_->setText(glance.AutoTransformer
                       ? QStringLiteral("Последним рассчитан автотрансформатор. Расчет основных размеров и следующие "
                                        "этапы выполняются только для двухобмоточного трансформатора.")
                       : QString());
    note_->setVisible(glance.AutoTransformer);
    for (const TStageAtAGlance& stage : glance.Stages) {
        const TStageRow& row = rows_[int(stage.Stage) - 1];
        const TStateLook look = StateLook(stage, glance.AutoTransformer);
        row.State->setText(look.Text);
        Paint(row.State, look.Colour);

        while (QLayoutItem* item = row.Figures->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const TGlanceFigure& figure : stage.Figures) {
            QLabel* label = Line(FigureText(figure));
            MarkDoubtful(label, Failed(figure));
            row.Figures->addWidget(label);
        }
        if (!stage.ChangedValues.empty()) {
            QStringList symbols;
            for (const std::string& symbol : stage.ChangedValues)
                symbols << Text(symbol);
            QLabel* changed = MakeWarning();
            changed->setText(QStringLiteral("В проекте изменены значения ") + symbols.join(QStringLiteral(", ")) +
                             QStringLiteral(": они войдут в расчет, когда этап будет рассчитан заново."));
            row.Figures->addWidget(changed);
        }
    }
}

void ShowDesignOverview(const TStageNeighbours& neighbours)
{
    if (!neighbours.MainWindow)
        return;
    if (!Overview) {
        Overview = new TDesignOverviewWindow(CurrentDesign(), neighbours);
        QObject::connect(neighbours.MainWindow, &QObject::destroyed, [] { delete Overview; });
    }
    MakeVisible(Overview);
}
