#include "DesignSearchDialog.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "DesignWindowPlace.h"
#include "ChosenDesign.h"
#include "CostValues.h"
#include "CurrentDesign.h"
#include "DecimalMark.h"
#include "DesignErrors.h"
#include "DesignSearchChart.h"
#include "ErrorBox.h"
#include "Guard.h"
#include "MainDimensionsValues.h"
#include "ReferenceTables.h"
#include "StageLook.h"
#include "StageText.h"
#include "TableValueList.h"
#include "WidenedSearch.h"

namespace {

// The ranges of the last search window, for the rating they were set on: another rating's
// diameters and inductions would be meaningless, so a design of another rating starts from its
// stages' own grid.
struct TRememberedRanges {
    double RatedPower = 0;
    double HighVoltage = 0;
    double LowVoltage = 0;
    TMetal Metal = TMetal::Copper;
    int DiameterFrom = 0;
    int DiameterTo = 0;
    QString InductionFrom, InductionTo, InductionStep;
    QString ChannelFrom, ChannelTo, ChannelStep, ShareFrom, ShareTo, ShareStep;
    bool OneLayer = true, TwoLayers = true, FreeSteps = false, BothMetals = false, Advice = true, FreeTypes = true,
         Widen = true;
};

std::optional<TRememberedRanges>& Remembered()
{
    static std::optional<TRememberedRanges> ranges;
    return ranges;
}

bool SameRating(const TRememberedRanges& r, const TRating& rating)
{
    return r.RatedPower == rating.RatedPower && r.HighVoltage == rating.HighVoltage &&
           r.LowVoltage == rating.LowVoltage && r.Metal == rating.Metal;
}

QString KindText(TWindingKind kind)
{
    switch (kind) {
    case TWindingKind::RoundLayer:
        return QStringLiteral("круглый");
    case TWindingKind::Disc:
        return QStringLiteral("катушечная");
    case TWindingKind::Helical:
        return QStringLiteral("винтовая");
    case TWindingKind::Foil:
        return QStringLiteral("фольга");
    case TWindingKind::Cylindrical:
        break;
    }
    return QStringLiteral("цилиндр.");
}

// The LV conductor as its type has it: a strip with its parallels (and passes), a round wire,
// or the foil, whose strip follows from the current.
QString LvConductorText(const TCandidateChoice& c)
{
    if (c.LvKind == TWindingKind::RoundLayer)
        return QuantityText(c.LvWire * 1000) + QStringLiteral("×") + QString::number(c.LvWires);
    if (c.LvKind == TWindingKind::Foil)
        return QStringLiteral("—");
    return QuantityText(c.Lv.Thickness * 1000) + QStringLiteral("×") + QuantityText(c.Lv.Width * 1000);
}

const TReferenceTables& Tables()
{
    return BuiltInReferenceTables();
}

QString Millimetres(double metres)
{
    return QuantityText(metres * 1000);
}

// Roubles as whole numbers, the thousands apart: "380 230".
QString Roubles(double value)
{
    QString digits = QString::number(std::llround(value));
    for (qsizetype at = digits.size() - 3; at > (digits.startsWith(u'-') ? 1 : 0); at -= 3)
        digits.insert(at, QChar(0x2009));
    return digits;
}

// A margin to a bound, in hundredths of a per cent: "0,89 %".
QString Margin(double share)
{
    QString text = QString::number(share * 100, 'f', 2);
    text.replace(u'.', QChar(DecimalMark));
    return text + QStringLiteral(" %");
}

// What a missed limit asks the designer to widen.
QString Widening(const std::string& key)
{
    if (key == "uk")
        return QStringLiteral("uк: расширьте диапазон dн (меньший dн дает большее uк) или диапазон k этапа 2 "
                              "(больший k дает более высокие обмотки и меньшее uк)");
    if (key == "Pk" || key == "Psum")
        return QStringLiteral("Pк: расширьте диапазон dн, число слоев НН или диапазон kд этапа 2 "
                              "(меньший kд дает меньшую плотность тока)");
    if (key == "Px" || key == "i0")
        return QStringLiteral("холостой ход: расширьте диапазон Bс вниз или dн вверх");
    if (key == "topOil" || key == "windingLv" || key == "windingHv" || key == "surface")
        return QStringLiteral("нагрев: задайте радиаторы на этапе 10 или расширьте dн вверх");
    if (key == "q1" || key == "q2" || key == "thetaK1" || key == "thetaK2" || key == "sigma1" || key == "sigma2")
        return QStringLiteral("плотность тока: расширьте диапазон dн вверх");
    if (key == "Umsl")
        return QStringLiteral("напряжение между слоями ВН выше таблицы: нужен другой тип обмотки ВН");
    return QStringLiteral("расширьте диапазоны dн и Bс");
}

// The guarantees, rises and advice by the symbols the stages' windows give them.
QString SymbolOf(const std::string& key)
{
    static const std::map<std::string, QString> symbols{
        {"Pk", QStringLiteral("Pк")},         {"uk", QStringLiteral("uк")},       {"Px", QStringLiteral("Pх")},
        {"i0", QStringLiteral("i0")},         {"Psum", QStringLiteral("Pк+Pх")},  {"topOil", QStringLiteral("θм.в.в")},
        {"windingLv", QStringLiteral("θо.в1")}, {"windingHv", QStringLiteral("θо.в2")},
        {"beta", QStringLiteral("βн")},       {"Jav", QStringLiteral("Jср")},     {"kkr", QStringLiteral("kкр")},
        {"nrad", QStringLiteral("nрад")},     {"nrad1", QStringLiteral("nрад1")}, {"wire1", QStringLiteral("провод НН")},
        {"winding1", QStringLiteral("тип НН")}, {"winding2", QStringLiteral("тип ВН")}, {"kd1", QStringLiteral("kд1")},
        {"kd2", QStringLiteral("kд2")},       {"theta1", QStringLiteral("θо.м.ср1")}, {"theta2", QStringLiteral("θо.м.ср2")}};
    const auto found = symbols.find(key);
    return found == symbols.end() ? QString::fromStdString(key) : found->second;
}

QString KeysText(const std::vector<std::string>& keys)
{
    QStringList texts;
    for (const std::string& key : keys)
        texts << SymbolOf(key);
    return texts.isEmpty() ? QStringLiteral("—") : texts.join(u',');
}

struct TRow {
    const char* Name;
    QString (*Text)(const TCandidate&);
};

QString CoolingText(const TCandidate& c)
{
    const TTankArrangement& a = c.Choice.Cooling;
    if (!a.Found)
        return QStringLiteral("недостаточно");
    if (a.Radiators > 0)
        return QStringLiteral("радиаторов %1").arg(a.Radiators);
    if (a.Rows == 0)
        return QStringLiteral("гладкий");
    return QStringLiteral("%1 × %2").arg(a.Rows).arg(a.TubesPerRow);
}

const TRow Rows[] = {
    {"dн, мм", [](const TCandidate& c) { return Millimetres(c.Choice.Diameter); }},
    {"Bс (начальная), Тл", [](const TCandidate& c) { return QuantityText(c.Choice.Induction); }},
    {"металл обмоток",
     [](const TCandidate& c) { return c.Choice.Metal == TMetal::Copper ? QStringLiteral("медь") : QStringLiteral("алюминий"); }},
    {"тип обмотки НН / ВН",
     [](const TCandidate& c) { return KindText(c.Choice.LvKind) + QStringLiteral(" / ") + KindText(c.Choice.HvKind); }},
    {"слоев НН",
     [](const TCandidate& c) {
         return c.Choice.LvKind == TWindingKind::Cylindrical ? QString::number(c.Choice.LvLayers) : QStringLiteral("—");
     }},
    {"провод НН, мм", [](const TCandidate& c) { return LvConductorText(c.Choice); }},
    {"параллели НН",
     [](const TCandidate& c) {
         const TCandidateChoice& x = c.Choice;
         if (x.LvKind == TWindingKind::RoundLayer || x.LvKind == TWindingKind::Foil)
             return QStringLiteral("—");
         const QString strip = QStringLiteral("%1×%2").arg(x.Lv.AxialCount).arg(x.Lv.RadialCount);
         return x.LvKind == TWindingKind::Helical ? QStringLiteral("%1 хода, %2").arg(x.LvPasses).arg(strip) : strip;
     }},
    {"провод ВН, мм",
     [](const TCandidate& c) {
         const TCandidateChoice& x = c.Choice;
         if (x.HvKind == TWindingKind::Disc)
             return Millimetres(x.HvStrip.Thickness) + QStringLiteral("×") + Millimetres(x.HvStrip.Width) +
                    QStringLiteral(", %1").arg(x.HvStrip.RadialCount);
         return Millimetres(x.HvDiameter) + QStringLiteral("×") + QString::number(x.HvParallel);
     }},
    {"Pк, Вт", [](const TCandidate& c) { return QuantityText(c.ShortCircuitLoss); }},
    {"uк, %", [](const TCandidate& c) { return QuantityText(c.ShortCircuitVoltage); }},
    {"Pх, Вт", [](const TCandidate& c) { return QuantityText(c.NoLoadLoss); }},
    {"i0, %", [](const TCandidate& c) { return QuantityText(c.NoLoadCurrent); }},
    {"θм.в.в, °C", [](const TCandidate& c) { return QuantityText(c.TopOilRise); }},
    {"θо.в НН, °C", [](const TCandidate& c) { return QuantityText(c.LvRise); }},
    {"θо.в ВН, °C", [](const TCandidate& c) { return QuantityText(c.HvRise); }},
    {"трубы: рядов × в ряду", CoolingText},
    {"масса стали, кг", [](const TCandidate& c) { return QuantityText(c.Cost.SteelMass); }},
    {"масса обмоток, кг", [](const TCandidate& c) { return QuantityText(c.Cost.MetalMass); }},
    {"масса масла, кг", [](const TCandidate& c) { return QuantityText(c.Cost.OilMass); }},
    {"масса бака, кг", [](const TCandidate& c) { return QuantityText(c.Cost.TankMass); }},
    {"стоимость, руб.", [](const TCandidate& c) { return Roubles(c.Cost.MaterialCost); }},
    {"TOC, руб.", [](const TCandidate& c) { return Roubles(c.Cost.TotalOwningCost); }},
    {"наименьший запас",
     [](const TCandidate& c) {
         return std::isfinite(c.Verdict.TightestMargin)
                    ? SymbolOf(c.Verdict.TightestKey) + u' ' + Margin(c.Verdict.TightestMargin)
                    : QString();
     }},
    {"не выдержано",
     [](const TCandidate& c) {
         std::vector<std::string> keys;
         for (const TLimitMiss& miss : c.Verdict.Failed)
             keys.push_back(miss.Key);
         return KeysText(keys);
     }},
    {"советы",
     [](const TCandidate& c) { return KeysText(c.Verdict.Advice); }},
};

QLineEdit* Field(const QString& name, const QString& text)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(name);
    field->setMaximumWidth(90);
    return field;
}

// A price read from its field: a number not below zero.
double PriceOf(const QLineEdit* field, const char* what)
{
    const double value = ReadQuantity(field);
    if (!std::isfinite(value) || value < 0)
        throw EDesignError(std::string(what) + " должна быть неотрицательным числом.");
    return value;
}

} // namespace

TDesignSearchDialog::TDesignSearchDialog(TCurrentDesign& current, QWidget* parent)
    : QDialog(parent), current_(current), design_(current.Design())
{
    setWindowTitle(QStringLiteral("Подбор проекта"));
    SetStageWindowLook(this);
    const TSearchGrid grid = DefaultSearchGrid(design_, Tables());
    diameters_ = grid.Diameters;
    double a = 0, b = 0;
    for (const TTableValue& value : CostValues(design_, Tables())) {
        if (value.Key == "A")
            a = value.Value;
        if (value.Key == "B")
            b = value.Value;
    }

    auto* objective = new QGroupBox(QStringLiteral("Что свести к наименьшему"));
    auto* objectiveLayout = new QGridLayout(objective);
    cost_ = new QRadioButton(QStringLiteral("стоимость материалов"));
    cost_->setObjectName(QStringLiteral("CostObjective"));
    toc_ = new QRadioButton(QStringLiteral("полную стоимость владения: стоимость + A·Pх + B·Pк"));
    toc_->setObjectName(QStringLiteral("TocObjective"));
    (a > 0 || b > 0 ? toc_ : cost_)->setChecked(true);
    a_ = Field(QStringLiteral("A"), FieldText(a));
    b_ = Field(QStringLiteral("B"), FieldText(b));
    objectiveLayout->addWidget(cost_, 0, 0, 1, 4);
    objectiveLayout->addWidget(toc_, 1, 0, 1, 4);
    objectiveLayout->addWidget(new QLabel(QStringLiteral("A, руб./Вт потерь холостого хода")), 2, 0);
    objectiveLayout->addWidget(a_, 2, 1);
    objectiveLayout->addWidget(new QLabel(QStringLiteral("B, руб./Вт нагрузочных потерь")), 3, 0);
    objectiveLayout->addWidget(b_, 3, 1);

    auto* choices = new QGroupBox(QStringLiteral("Свободные выборы"));
    auto* choicesLayout = new QGridLayout(choices);
    diameterFrom_ = new QComboBox;
    diameterFrom_->setObjectName(QStringLiteral("DiameterFrom"));
    diameterTo_ = new QComboBox;
    diameterTo_->setObjectName(QStringLiteral("DiameterTo"));
    for (double d : diameters_) {
        diameterFrom_->addItem(Millimetres(d));
        diameterTo_->addItem(Millimetres(d));
    }
    diameterTo_->setCurrentIndex(diameterTo_->count() - 1);
    inductionFrom_ = Field(QStringLiteral("InductionFrom"), FieldText(grid.InductionMin));
    inductionTo_ = Field(QStringLiteral("InductionTo"), FieldText(grid.InductionMax));
    inductionStep_ = Field(QStringLiteral("InductionStep"), FieldText(grid.InductionStep));
    choicesLayout->addWidget(new QLabel(QStringLiteral("dн нормализованный, мм: от")), 0, 0);
    choicesLayout->addWidget(diameterFrom_, 0, 1);
    choicesLayout->addWidget(new QLabel(QStringLiteral("до")), 0, 2);
    choicesLayout->addWidget(diameterTo_, 0, 3);
    choicesLayout->addWidget(new QLabel(QStringLiteral("Bс, Тл: от")), 1, 0);
    choicesLayout->addWidget(inductionFrom_, 1, 1);
    choicesLayout->addWidget(new QLabel(QStringLiteral("до")), 1, 2);
    choicesLayout->addWidget(inductionTo_, 1, 3);
    choicesLayout->addWidget(new QLabel(QStringLiteral("шаг")), 1, 4);
    choicesLayout->addWidget(inductionStep_, 1, 5);
    const auto rangeRow = [&](int row, const QString& label, const TSearchRange& range, const QString& name,
                              QLineEdit*& from, QLineEdit*& to, QLineEdit*& step) {
        from = Field(name + QStringLiteral("From"), FieldText(range.Min));
        to = Field(name + QStringLiteral("To"), FieldText(range.Max));
        step = Field(name + QStringLiteral("Step"), FieldText(range.Step));
        choicesLayout->addWidget(new QLabel(label), row, 0);
        choicesLayout->addWidget(from, row, 1);
        choicesLayout->addWidget(new QLabel(QStringLiteral("до")), row, 2);
        choicesLayout->addWidget(to, row, 3);
        choicesLayout->addWidget(new QLabel(QStringLiteral("шаг")), row, 4);
        choicesLayout->addWidget(step, row, 5);
    };
    rangeRow(2, QStringLiteral("k этапа 2 (ширина канала рассеяния): от"), grid.ChannelCoefficient,
             QStringLiteral("Channel"), channelFrom_, channelTo_, channelStep_);
    rangeRow(3, QStringLiteral("kд этапа 2 (доля основных потерь): от"), grid.LossShare, QStringLiteral("Share"),
             shareFrom_, shareTo_, shareStep_);
    const TSearchGrid wider = WidenedSearchGrid(grid, design_, Tables());
    // Only what the designer has not set widens.
    QStringList widened;
    if (wider.ChannelCoefficient.Max > grid.ChannelCoefficient.Max)
        widened << QStringLiteral("k от %1 до %2").arg(QuantityText(wider.ChannelCoefficient.Min),
                                                       QuantityText(wider.ChannelCoefficient.Max));
    if (wider.LossShare.Max > grid.LossShare.Max || wider.LossShare.Min < grid.LossShare.Min)
        widened << QStringLiteral("kд от %1 до %2").arg(QuantityText(wider.LossShare.Min), QuantityText(wider.LossShare.Max));
    widen_ = new QCheckBox(widened.isEmpty()
                               ? QStringLiteral("k и kд заданы проектировщиком: шире не подбираются")
                               : QStringLiteral("если ничего не подходит — подобрать еще раз: ") +
                                     widened.join(QStringLiteral(", ")));
    widen_->setEnabled(!widened.isEmpty());
    widen_->setObjectName(QStringLiteral("Widen"));
    widen_->setToolTip(QStringLiteral("Подбор повторяется с k и kд в этих пределах, если при заданных k и kд ни "
                                      "один вариант не укладывается во все пределы: у малых мощностей обмотки "
                                      "выходят толще, чем дает k таблицы T4"));
    widen_->setChecked(true);
    oneLayer_ = new QCheckBox(QStringLiteral("один слой НН"));
    oneLayer_->setObjectName(QStringLiteral("OneLayer"));
    twoLayers_ = new QCheckBox(QStringLiteral("два слоя НН"));
    twoLayers_->setObjectName(QStringLiteral("TwoLayers"));
    oneLayer_->setChecked(true);
    twoLayers_->setChecked(true);
    freeSteps_ = new QCheckBox(QStringLiteral("число ступеней стержня в рекомендуемом диапазоне"));
    freeSteps_->setObjectName(QStringLiteral("FreeSteps"));
    bothMetals_ = new QCheckBox(QStringLiteral("медь и алюминий"));
    bothMetals_->setObjectName(QStringLiteral("BothMetals"));
    freeTypes_ = new QCheckBox(QStringLiteral("типы обмоток НН и ВН: все обычные для мощности и тока (иначе — принятые в проекте)"));
    freeTypes_->setObjectName(QStringLiteral("FreeTypes"));
    freeTypes_->setChecked(true);
    advice_ = new QCheckBox(QStringLiteral("советы (b/a, тип обмотки, параллели без транспозиции) не исключают вариант"));
    advice_->setObjectName(QStringLiteral("AdviceAllowed"));
    advice_->setChecked(true);
    choicesLayout->addWidget(widen_, 4, 0, 1, 6);
    choicesLayout->addWidget(oneLayer_, 5, 0);
    choicesLayout->addWidget(twoLayers_, 5, 1, 1, 3);
    choicesLayout->addWidget(freeSteps_, 6, 0, 1, 6);
    choicesLayout->addWidget(bothMetals_, 7, 0, 1, 6);
    choicesLayout->addWidget(freeTypes_, 8, 0, 1, 6);
    choicesLayout->addWidget(advice_, 9, 0, 1, 6);
    auto* wires = new QLabel(QStringLiteral("Провода НН и ВН перебираются по спискам подходящих проводов этапов 3 и 4 "
                                            "для каждого типа обмотки, охлаждение бака — наименьшее, при котором "
                                            "нагревы в пределах."));
    wires->setWordWrap(true);
    choicesLayout->addWidget(wires, 10, 0, 1, 6);

    start_ = new QPushButton(QStringLiteral("Подобрать"));
    start_->setObjectName(QStringLiteral("Start"));
    stop_ = new QPushButton(QStringLiteral("Отмена"));
    stop_->setObjectName(QStringLiteral("Stop"));
    stop_->setEnabled(false);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);

    table_ = new QTableWidget(int(std::size(Rows)), 0);
    table_->setObjectName(QStringLiteral("Candidates"));
    QStringList names;
    for (const TRow& row : Rows)
        names << QString::fromUtf8(row.Name);
    table_->setVerticalHeaderLabels(names);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectColumns);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->horizontalHeader()->setMinimumSectionSize(40);
    chart_ = new TDesignSearchChart;

    accept_ = new QPushButton(QStringLiteral("Принять"));
    accept_->setObjectName(QStringLiteral("Accept"));
    accept_->setEnabled(false);
    accept_->setToolTip(QStringLiteral("Сделать выбранный вариант текущим проектом: его выборы становятся значениями "
                                       "проектировщика, все этапы рассчитываются"));
    auto* close = new QPushButton(QStringLiteral("Закрыть"));
    close->setObjectName(QStringLiteral("Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(objective);
    top->addWidget(choices, 1);
    auto* run = new QHBoxLayout;
    run->addWidget(start_);
    run->addWidget(progress_, 1);
    run->addWidget(stop_);
    auto* results = new QHBoxLayout;
    results->addWidget(table_, 6);
    results->addWidget(chart_, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(accept_);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(run);
    layout->addWidget(summary_);
    layout->addLayout(results, 1);
    layout->addLayout(bottom);
    resize(QSize(1270, 880).boundedTo(DesignWindowRoom(screen()->availableGeometry().size())));

    timer_ = new QTimer(this);
    timer_->setInterval(40);
    connect(timer_, &QTimer::timeout, this, &TDesignSearchDialog::Poll);
    ConnectGuarded(start_, &QPushButton::clicked, this, &TDesignSearchDialog::StartClick);
    ConnectGuarded(stop_, &QPushButton::clicked, this, &TDesignSearchDialog::StopClick);
    ConnectGuarded(accept_, &QPushButton::clicked, this, &TDesignSearchDialog::AcceptClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int, int column) { Choose(column); });
    RestoreRanges();
}

TDesignSearchDialog::~TDesignSearchDialog()
{
    StopSearch();
    RememberRanges();
}

void TDesignSearchDialog::RememberRanges() const
{
    const TRating& rating = design_.Rating;
    Remembered() = TRememberedRanges{rating.RatedPower,
                                     rating.HighVoltage,
                                     rating.LowVoltage,
                                     rating.Metal,
                                     diameterFrom_->currentIndex(),
                                     diameterTo_->currentIndex(),
                                     inductionFrom_->text(),
                                     inductionTo_->text(),
                                     inductionStep_->text(),
                                     channelFrom_->text(),
                                     channelTo_->text(),
                                     channelStep_->text(),
                                     shareFrom_->text(),
                                     shareTo_->text(),
                                     shareStep_->text(),
                                     oneLayer_->isChecked(),
                                     twoLayers_->isChecked(),
                                     freeSteps_->isChecked(),
                                     bothMetals_->isChecked(),
                                     advice_->isChecked(),
                                     freeTypes_->isChecked(),
                                     widen_->isChecked()};
}

void TDesignSearchDialog::RestoreRanges()
{
    const std::optional<TRememberedRanges>& r = Remembered();
    if (!r || !SameRating(*r, design_.Rating))
        return;
    const int last = diameterFrom_->count() - 1;
    diameterFrom_->setCurrentIndex(std::clamp(r->DiameterFrom, 0, last));
    diameterTo_->setCurrentIndex(std::clamp(r->DiameterTo, 0, last));
    inductionFrom_->setText(r->InductionFrom);
    inductionTo_->setText(r->InductionTo);
    inductionStep_->setText(r->InductionStep);
    channelFrom_->setText(r->ChannelFrom);
    channelTo_->setText(r->ChannelTo);
    channelStep_->setText(r->ChannelStep);
    shareFrom_->setText(r->ShareFrom);
    shareTo_->setText(r->ShareTo);
    shareStep_->setText(r->ShareStep);
    widen_->setChecked(r->Widen);
    oneLayer_->setChecked(r->OneLayer);
    twoLayers_->setChecked(r->TwoLayers);
    freeSteps_->setChecked(r->FreeSteps);
    bothMetals_->setChecked(r->BothMetals);
    advice_->setChecked(r->Advice);
    freeTypes_->setChecked(r->FreeTypes);
}

TSearchGrid TDesignSearchDialog::GridOfFields() const
{
    TSearchGrid grid = DefaultSearchGrid(design_, Tables());
    const int from = diameterFrom_->currentIndex();
    const int to = diameterTo_->currentIndex();
    grid.Diameters.assign(diameters_.begin() + std::min(from, to + 1), diameters_.begin() + std::max(from, to + 1));
    if (from > to)
        grid.Diameters.clear();
    grid.InductionMin = ReadQuantity(inductionFrom_);
    grid.InductionMax = ReadQuantity(inductionTo_);
    grid.InductionStep = ReadQuantity(inductionStep_);
    grid.ChannelCoefficient = {ReadQuantity(channelFrom_), ReadQuantity(channelTo_), ReadQuantity(channelStep_)};
    grid.LossShare = {ReadQuantity(shareFrom_), ReadQuantity(shareTo_), ReadQuantity(shareStep_)};
    grid.LvLayers.clear();
    if (oneLayer_->isChecked())
        grid.LvLayers.push_back(1);
    if (twoLayers_->isChecked())
        grid.LvLayers.push_back(2);
    grid.FreeCoreSteps = freeSteps_->isChecked();
    if (bothMetals_->isChecked())
        grid.Metals = {TMetal::Copper, TMetal::Aluminium};
    grid.AdviceAllowed = advice_->isChecked();
    if (!freeTypes_->isChecked()) {
        grid.LvKinds = {design_.LvWinding ? design_.LvWinding->Input.Kind : grid.LvKinds.front()};
        grid.HvKinds = {design_.HvWinding ? design_.HvWinding->Input.Kind : grid.HvKinds.front()};
    }
    return grid;
}

TSearchOptions TDesignSearchDialog::OptionsOfFields() const
{
    TSearchOptions options;
    options.Objective = toc_->isChecked() ? TSearchObjective::TotalOwningCost : TSearchObjective::MaterialCost;
    options.NoLoadLossPrice = PriceOf(a_, "Стоимость потерь холостого хода A");
    options.LoadLossPrice = PriceOf(b_, "Стоимость нагрузочных потерь B");
    return options;
}

void TDesignSearchDialog::StartClick()
{
    StopSearch();
    const TSearchGrid grid = GridOfFields();
    options_ = OptionsOfFields();
    // A bad grid is refused here, before any work and before the window changes.
    const TGridSize size = CheckSearchGrid(grid, design_, Tables());
    result_.reset();
    widened_ = false;
    error_ = nullptr;
    shown_.clear();
    chosen_ = -1;
    table_->setColumnCount(0);
    chart_->Show({}, {}, -1, QString());
    accept_->setEnabled(false);
    cancel_ = false;
    finished_ = false;
    permille_ = 0;
    summary_->setText(QStringLiteral("Перебор около %1 вариантов…").arg(QuantityText(size.Candidates)));
    options_.Cancel = &cancel_;
    options_.Progress = [this](double share) { permille_ = int(share * 1000); };
    start_->setEnabled(false);
    stop_->setEnabled(true);
    worker_ = std::thread([this, grid, widen = widen_->isChecked()] {
        try {
            if (widen) {
                TWidenedSearch search = SearchWidening(design_, Tables(), grid, options_);
                widened_ = search.Widened;
                result_ = std::move(search.Result);
            } else {
                result_ = SearchDesigns(design_, Tables(), grid, options_);
            }
        } catch (...) {
            error_ = std::current_exception();
        }
        finished_ = true;
    });
    timer_->start();
}

void TDesignSearchDialog::StopClick()
{
    cancel_ = true;
}

void TDesignSearchDialog::StopSearch()
{
    if (!worker_.joinable())
        return;
    cancel_ = true;
    worker_.join();
    timer_->stop();
}

void TDesignSearchDialog::Poll()
{
    progress_->setValue(permille_.load());
    if (!finished_)
        return;
    worker_.join();
    timer_->stop();
    start_->setEnabled(true);
    stop_->setEnabled(false);
    progress_->setValue(0);
    if (error_) {
        summary_->clear();
        try {
            std::rethrow_exception(error_);
        } catch (const Exception& error) {
            ShowError(error);
        }
        return;
    }
    ShowResult();
}

void TDesignSearchDialog::ShowResult()
{
    const TSearchResult& r = *result_;
    if (r.Cancelled) {
        summary_->setText(QStringLiteral("Подбор отменен; проект не изменен."));
        return;
    }
    QString text = QStringLiteral("Рассчитано вариантов: %1, в пределах: %2, отвергнуто этапами: %3; %4 с.")
                       .arg(r.Evaluated)
                       .arg(r.Passing)
                       .arg(r.NotComputable + r.NoLvConductor + r.NoHvConductor)
                       .arg(QuantityText(r.Seconds));
    if (widened_)
        text += QStringLiteral("\nПри заданных k и kд ни один вариант не укладывался во все пределы: подбор повторен "
                               "с расширенными k и kд.");
    if (r.Best.empty()) {
        std::vector<std::pair<std::uint64_t, std::string>> misses;
        for (const auto& [key, count] : r.Misses)
            misses.push_back({count, key});
        std::sort(misses.rbegin(), misses.rend());
        text += QStringLiteral("\nНи один вариант не укладывается во все пределы. ");
        if (r.Evaluated == 0)
            text += QStringLiteral("Ни для одного сочетания dн и Bс не подходит провод обмоток: нужен другой тип "
                                   "обмотки или другие диапазоны.");
        else
            text += QStringLiteral("Чаще всего не выдержаны:");
        for (std::size_t i = 0; i < misses.size() && i < 3; ++i)
            text += QStringLiteral("\n  %1 — у %2 вариантов; %3")
                        .arg(SymbolOf(misses[i].second))
                        .arg(QString::number(std::lround(100.0 * double(misses[i].first) / double(r.Evaluated))) +
                             QStringLiteral(" %"))
                        .arg(Widening(misses[i].second));
        if (r.Closest)
            text += QStringLiteral("\nПоказан ближайший вариант: не выдержано пределов — %1.")
                        .arg(r.Closest->Verdict.Failed.size());
    }
    summary_->setText(text);
    shown_ = r.Best;
    if (shown_.empty() && r.Closest)
        shown_.push_back(*r.Closest);
    ShowCandidates();
}

void TDesignSearchDialog::ShowCandidates()
{
    table_->setColumnCount(int(shown_.size()));
    QStringList headers;
    for (std::size_t column = 0; column < shown_.size(); ++column) {
        headers << QString::number(column + 1);
        for (std::size_t row = 0; row < std::size(Rows); ++row) {
            auto* item = new QTableWidgetItem(Rows[row].Text(shown_[column]));
            item->setTextAlignment(Qt::AlignCenter);
            if (row + 2 >= std::size(Rows))
                item->setToolTip(QString::fromStdString([&] {
                    std::string text;
                    for (const TLimitMiss& miss : shown_[column].Verdict.Failed)
                        text += miss.Message + "\n";
                    return text;
                }()));
            if (!shown_[column].Verdict.Failed.empty())
                item->setForeground(QColor(0x8b, 0, 0));
            table_->setItem(int(row), int(column), item);
        }
    }
    table_->setHorizontalHeaderLabels(headers);
    table_->resizeColumnsToContents();
    if (!shown_.empty())
        table_->setCurrentCell(0, 0);
    Choose(shown_.empty() ? -1 : 0);
}

void TDesignSearchDialog::Choose(int column)
{
    chosen_ = column;
    accept_->setEnabled(column >= 0 && column < int(shown_.size()));
    if (result_)
        chart_->Show(result_->Points, result_->Best, column,
                     options_.Objective == TSearchObjective::MaterialCost ? QStringLiteral("Стоимость материалов")
                                                                          : QStringLiteral("TOC"));
}

void TDesignSearchDialog::AcceptClick()
{
    if (chosen_ < 0 || chosen_ >= int(shown_.size()))
        return;
    TDesign chosen = DesignOfCandidate(design_, shown_[std::size_t(chosen_)], options_, Tables());
    current_.Design() = std::move(chosen);
    current_.Keep();
    accept();
}

void TDesignSearchDialog::reject()
{
    StopSearch();
    QDialog::reject();
}

void ShowDesignSearch(TCurrentDesign& current, QWidget* parent)
{
    TDesignSearchDialog dialog(current, parent);
    dialog.exec();
}
