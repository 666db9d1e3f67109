// The chart module: the only code that links Qt Charts, loaded when a chart is first shown.

#include "BetaSweepChartModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    {"Потери Pх (оценка)", "Pх, Вт",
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

// The span of a curve's values; figures that are not numbers are left out of the chart.
struct TSpan {
    double Min = std::numeric_limits<double>::infinity();
    double Max = -std::numeric_limits<double>::infinity();

    bool Add(double value)
    {
        if (!std::isfinite(value))
            return false;
        Min = std::min(Min, value);
        Max = std::max(Max, value);
        return true;
    }
};

QValueAxis* MakeAxis(const QString& title, QColor color, TSpan span)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleBrush(color);
    axis->setLabelsColor(color);
    axis->setLinePenColor(color);
    axis->setLabelFormat("%.4g");
    if (span.Min > span.Max)
        span = {0, 1};
    // A flat curve still needs a span to be drawn in.
    const double pad = span.Max > span.Min ? (span.Max - span.Min) * 0.05
                                           : std::max(std::abs(span.Max) * 0.05, 1e-9);
    axis->setRange(span.Min - pad, span.Max + pad);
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
    // Four entries in one row under a chart of a page's width.
    QFont legendFont = chart->legend()->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.85);
    chart->legend()->setFont(legendFont);

    const TBetaSweepPoint* begin = data.Points;
    const TBetaSweepPoint* end = data.Points + data.Count;
    TSpan betas;
    const bool chosen = betas.Add(data.ChosenBeta);
    for (const TBetaSweepPoint* p = begin; p != end; ++p)
        betas.Add(p->Beta);
    auto* betaAxis = MakeAxis("β = π·d12/l", Qt::black, betas);
    chart->addAxis(betaAxis, Qt::AlignBottom);

    QValueAxis* costAxis = nullptr;
    for (const TCurve& curve : Curves) {
        auto* series = new QLineSeries;
        series->setName(curve.Name);
        series->setPen(QPen(curve.Color, 2, curve.Style));
        series->setPointsVisible(true);
        TSpan values;
        for (const TBetaSweepPoint* p = begin; p != end; ++p)
            if (std::isfinite(p->Beta) && values.Add(curve.Value(*p)))
                series->append(p->Beta, curve.Value(*p));
        chart->addSeries(series);
        QValueAxis* axis = MakeAxis(curve.AxisTitle, curve.Color, values);
        chart->addAxis(axis, curve.Side);
        series->attachAxis(betaAxis);
        series->attachAxis(axis);
        if (!costAxis)
            costAxis = axis;
    }

    if (chosen) {
        auto* marker = new QLineSeries;
        marker->setName(QString("Выбрано: βн = %1").arg(locale.toString(data.ChosenBeta, 'g', 5)));
        marker->setPen(QPen(Qt::black, 1.5, Qt::DashDotLine));
        marker->append(data.ChosenBeta, costAxis->min());
        marker->append(data.ChosenBeta, costAxis->max());
        chart->addSeries(marker);
        marker->attachAxis(betaAxis);
        marker->attachAxis(costAxis);
    }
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
