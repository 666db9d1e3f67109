#include "DesignSearchChart.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "StageText.h"

namespace {

// A round step of about a fifth of the span: 1, 2 or 5 times a power of ten.
double TickStep(double span)
{
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power)
            return m * power;
    return 10 * power;
}

struct TAxis {
    double Min = 0;
    double Max = 1;
};

TAxis AxisOf(double low, double high)
{
    if (!(high > low)) {
        low -= 0.5 * std::max(1.0, std::abs(low) * 0.01);
        high += 0.5 * std::max(1.0, std::abs(high) * 0.01);
    }
    const double step = TickStep(high - low);
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

} // namespace

TDesignSearchChart::TDesignSearchChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchChart"));
    setMinimumSize(300, 240);
}

void TDesignSearchChart::Show(const std::vector<TSearchPoint>& points, const std::vector<TCandidate>& best,
                              int chosen, const QString& objective)
{
    points_ = points;
    best_ = best;
    chosen_ = chosen;
    objective_ = objective;
    update();
}

void TDesignSearchChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    const int left = metrics.horizontalAdvance(QStringLiteral("0000000")) + 12;
    const int bottom = 2 * metrics.height() + 10;
    const QRect plot(left, metrics.height() + 8, width() - left - 14, height() - bottom - metrics.height() - 8);
    p.setPen(palette().text().color());
    p.drawText(QRect(0, 2, width(), metrics.height()), Qt::AlignCenter,
               objective_ + QStringLiteral(", тыс. руб., против потерь Pх + Pк, Вт"));
    if (points_.empty() || plot.width() < 20 || plot.height() < 20) {
        p.drawText(plot, Qt::AlignCenter, QStringLiteral("нет вариантов в пределах"));
        return;
    }
    double xLow = points_.front().TotalLoss, xHigh = xLow, yLow = points_.front().Objective, yHigh = yLow;
    for (const TSearchPoint& point : points_) {
        xLow = std::min(xLow, point.TotalLoss);
        xHigh = std::max(xHigh, point.TotalLoss);
        yLow = std::min(yLow, point.Objective);
        yHigh = std::max(yHigh, point.Objective);
    }
    const TAxis x = AxisOf(xLow, xHigh);
    const TAxis y = AxisOf(yLow / 1000, yHigh / 1000);
    const auto at = [&](double loss, double cost) {
        return QPointF(plot.left() + (loss - x.Min) / (x.Max - x.Min) * plot.width(),
                       plot.bottom() - (cost / 1000 - y.Min) / (y.Max - y.Min) * plot.height());
    };
    // The grid and its numbers.
    const QColor grid = palette().mid().color();
    const double xStep = TickStep(x.Max - x.Min), yStep = TickStep(y.Max - y.Min);
    for (double v = x.Min; v <= x.Max + xStep / 2; v += xStep) {
        const double px = at(v, y.Min * 1000).x();
        p.setPen(grid);
        p.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
        p.setPen(palette().text().color());
        p.drawText(QRectF(px - 40, plot.bottom() + 3, 80, metrics.height()), Qt::AlignHCenter, QuantityText(v));
    }
    for (double v = y.Min; v <= y.Max + yStep / 2; v += yStep) {
        const double py = at(x.Min, v * 1000).y();
        p.setPen(grid);
        p.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
        p.setPen(palette().text().color());
        p.drawText(QRectF(0, py - metrics.height() / 2.0, left - 6, metrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QuantityText(v));
    }
    p.setPen(palette().text().color());
    p.drawRect(plot);
    // Every passing candidate, then the ten best ringed, the chosen one filled.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x70, 0x90, 0xb0, 150));
    for (const TSearchPoint& point : points_)
        p.drawEllipse(at(point.TotalLoss, point.Objective), 2.2, 2.2);
    for (int i = int(best_.size()) - 1; i >= 0; --i) {
        const TCandidate& c = best_[std::size_t(i)];
        const QPointF centre = at(c.ShortCircuitLoss + c.NoLoadLoss, c.Objective);
        p.setPen(QPen(QColor(0xa0, 0x10, 0x10), 1.6));
        p.setBrush(i == chosen_ ? QBrush(QColor(0xc0, 0x20, 0x20)) : Qt::NoBrush);
        p.drawEllipse(centre, 5.5, 5.5);
        p.setPen(palette().text().color());
        p.drawText(centre + QPointF(7, -4), QString::number(i + 1));
    }
    p.drawText(QRect(plot.left(), height() - metrics.height() - 2, plot.width(), metrics.height()), Qt::AlignCenter,
               QStringLiteral("· в пределах   ○ десять лучших   ● выбранный"));
}
