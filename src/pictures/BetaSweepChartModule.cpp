// The chart module: the only code that links Qt Charts, loaded when a chart is first shown.

#include "BetaSweepChartModule.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

namespace {

struct TCurve {
    const char* Name;
    const char* AxisTitle;
    double (*Value)(const TBetaSweepPoint& point);
    QColor Color;
    Qt::PenStyle Style;
    Qt::Alignment Side;
};

// Styles as well as colours, so that the curves stay apart on a grey print.
const TCurve Curves[] = {
    {"Стоимость Cа.ч", "Cа.ч, у.е.",
     [](const TBetaSweepPoint& p) { return p.RelativeCost; }, QColor(0, 0, 128), Qt::SolidLine,
     Qt::AlignLeft},
    {"Потери Px (оценка)", "Px, Вт",
     [](const TBetaSweepPoint& p) { return p.NoLoadLoss; }, QColor(150, 0, 0), Qt::DashLine,
     Qt::AlignRight},
    {"Плотность тока Jср", "Jср, МА/м²",
     [](const TBetaSweepPoint& p) { return p.MeanCurrentDensity * 1e-6; }, QColor(0, 100, 0),
     Qt::DotLine, Qt::AlignRight},
};

QLocale ChartLocale(char32_t decimalMark)
{
    QLocale locale = decimalMark == U',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QValueAxis* MakeAxis(const QString& title, QColor color, double min, double max)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleBrush(color);
    axis->setLabelsColor(color);
    axis->setLinePenColor(color);
    axis->setLabelFormat("%.4g");
    // A flat curve still needs a span to be drawn in.
    const double pad = max > min ? (max - min) * 0.05 : std::max(std::abs(max) * 0.05, 1e-9);
    axis->setRange(min - pad, max + pad);
    axis->applyNiceNumbers();
    return axis;
}

QChart* MakeChart(const TBetaSweepChartData& data)
{
    auto* chart = new QChart;
    const QLocale locale = ChartLocale(data.DecimalMark);
    chart->setLocalizeNumbers(true);
    chart->setLocale(locale);
    chart->setBackgroundRoundness(0);
    chart->setTitle("Выбор β по стоимости активной части");
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->legend()->setAlignment(Qt::AlignBottom);

    const TBetaSweepPoint* begin = data.Points;
    const TBetaSweepPoint* end = data.Points + data.Count;
    double betaMin = data.ChosenBeta, betaMax = data.ChosenBeta;
    for (const TBetaSweepPoint* p = begin; p != end; ++p) {
        betaMin = std::min(betaMin, p->Beta);
        betaMax = std::max(betaMax, p->Beta);
    }
    auto* betaAxis = MakeAxis("β = π·d12/l", Qt::black, betaMin, betaMax);
    chart->addAxis(betaAxis, Qt::AlignBottom);

    QValueAxis* costAxis = nullptr;
    for (const TCurve& curve : Curves) {
        auto* series = new QLineSeries;
        series->setName(curve.Name);
        series->setPen(QPen(curve.Color, 2, curve.Style));
        series->setPointsVisible(true);
        double min = 0, max = 0;
        for (const TBetaSweepPoint* p = begin; p != end; ++p) {
            const double value = curve.Value(*p);
            series->append(p->Beta, value);
            min = p == begin ? value : std::min(min, value);
            max = p == begin ? value : std::max(max, value);
        }
        chart->addSeries(series);
        QValueAxis* axis = MakeAxis(curve.AxisTitle, curve.Color, min, max);
        chart->addAxis(axis, curve.Side);
        series->attachAxis(betaAxis);
        series->attachAxis(axis);
        if (!costAxis)
            costAxis = axis;
    }

    auto* chosen = new QLineSeries;
    chosen->setName(QString("Выбрано: βн = %1").arg(locale.toString(data.ChosenBeta, 'g', 5)));
    chosen->setPen(QPen(Qt::black, 1.5, Qt::DashDotLine));
    chosen->append(data.ChosenBeta, costAxis->min());
    chosen->append(data.ChosenBeta, costAxis->max());
    chart->addSeries(chosen);
    chosen->attachAxis(betaAxis);
    chosen->attachAxis(costAxis);
    return chart;
}

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* VelkorBetaSweepChartView(const TBetaSweepChartData* data,
                                                           QWidget* parent)
{
    auto* view = new QChartView(MakeChart(*data), parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(480, 320);
    return view;
}

extern "C" Q_DECL_EXPORT void VelkorRenderBetaSweepChart(const TBetaSweepChartData* data, int width,
                                                         int height, QImage* image)
{
    QGraphicsScene scene;
    QChart* chart = MakeChart(*data);
    scene.addItem(chart);
    chart->resize(width, height);
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(image->rect()), QRectF(0, 0, width, height));
}
