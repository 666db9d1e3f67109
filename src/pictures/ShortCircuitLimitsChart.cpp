#include "ShortCircuitLimitsChart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "PictureText.h"

namespace {

struct TBar {
    QString Name;
    double Value;
    double Limit;      // the scale's 100 %
    double Tolerance;  // a band of ±Tolerance·Limit around the limit, or 0 for a plain upper limit
    QString Unit;
};

std::array<TBar, 5> Bars(const TShortCircuitVoltageStage& stage)
{
    const TShortCircuitVoltageResult& r = stage.Result;
    const TShortCircuitVoltageInput& in = stage.Input;
    return {{{"uк", r.Voltage, in.RatedVoltage, in.VoltageTolerance, "%"},
             {"σ НН", r.Lv.Stress / 1e6, in.Heating.MaxStress / 1e6, 0, "МПа"},
             {"σ ВН", r.Hv.Stress / 1e6, in.Heating.MaxStress / 1e6, 0, "МПа"},
             {"θк НН", r.Lv.Temperature, in.Heating.MaxTemperature, 0, "°C"},
             {"θк ВН", r.Hv.Temperature, in.Heating.MaxTemperature, 0, "°C"}}};
}

bool Drawable(const std::array<TBar, 5>& bars)
{
    return std::all_of(bars.begin(), bars.end(), [](const TBar& bar) {
        return std::isfinite(bar.Value) && std::isfinite(bar.Limit) && std::isfinite(bar.Tolerance) &&
               bar.Value >= 0 && bar.Limit > 0 && bar.Tolerance >= 0 && bar.Tolerance < 1;
    });
}

bool Outside(const TBar& bar)
{
    if (bar.Tolerance > 0)
        return std::fabs(bar.Value / bar.Limit - 1) > bar.Tolerance;
    return bar.Value > bar.Limit;
}

// "254,62 °C > 250" reads as the check does.
QString Text(const TBar& bar, char32_t decimalMark)
{
    const QString value = PictureNumber(bar.Value, decimalMark) + " " + bar.Unit;
    if (bar.Tolerance > 0)
        return value + " (задано " + PictureNumber(bar.Limit, decimalMark) + " ±" +
               PictureNumber(100 * bar.Tolerance, decimalMark) + " %)";
    return value + (Outside(bar) ? " > " : " ≤ ") + PictureNumber(bar.Limit, decimalMark);
}

}  // namespace

bool DrawShortCircuitLimitsChart(QPainter& painter, const QRectF& area, const TShortCircuitVoltageStage& stage,
                                 char32_t decimalMark)
{
    const std::array<TBar, 5> bars = Bars(stage);
    if (!Drawable(bars) || area.width() < 120 || area.height() < 60)
        return false;
    painter.save();
    const QRectF inner = area.adjusted(8, 4, -8, -4);
    const double line = painter.fontMetrics().height() + 4;
    const double rowHeight = std::min(inner.height() / (bars.size() + 0.5), 2.2 * line);
    const double nameWidth = std::min(70.0, inner.width() * 0.2);
    double textWidth = 0;
    for (const TBar& bar : bars)
        textWidth = std::max(textWidth, painter.fontMetrics().horizontalAdvance(Text(bar, decimalMark)) + 12.0);
    textWidth = std::min(textWidth, inner.width() * 0.55);
    const QRectF plot(inner.left() + nameWidth, inner.top(), inner.width() - nameWidth - textWidth, inner.height());
    // One scale for every bar, its limit at the same place, so that all read alike; a bar far
    // beyond its limit is cut at the scale's end.
    constexpr double Scale = 1.5;
    const auto x = [&](double share) { return plot.left() + plot.width() * std::min(share, Scale) / Scale; };

    double top = inner.top() + rowHeight * 0.25;
    for (const TBar& bar : bars) {
        const QRectF row(inner.left(), top, inner.width(), rowHeight);
        const double barHeight = std::max(4.0, rowHeight * 0.5);
        const double barTop = row.center().y() - barHeight / 2;
        if (bar.Tolerance > 0)
            painter.fillRect(QRectF(QPointF(x(1 - bar.Tolerance), row.top()), QPointF(x(1 + bar.Tolerance), row.bottom())),
                             QColor(255, 236, 160));
        painter.fillRect(QRectF(QPointF(plot.left(), barTop), QPointF(x(bar.Value / bar.Limit), barTop + barHeight)),
                         Outside(bar) ? QColor(170, 30, 30) : QColor(60, 120, 190));
        painter.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(x(1), row.top()), QPointF(x(1), row.bottom()));
        painter.setPen(Outside(bar) ? QColor(150, 0, 0) : QColor(Qt::black));
        FittedText(painter, QRectF(row.left(), row.top(), nameWidth - 6, row.height()), bar.Name, Qt::AlignLeft);
        FittedText(painter, QRectF(plot.right() + 6, row.top(), textWidth - 6, row.height()), Text(bar, decimalMark),
                   Qt::AlignLeft);
        top += rowHeight;
    }
    painter.restore();
    return true;
}
