#include "LeakageFieldChart.h"

#include <algorithm>
#include <cmath>

#include "DrawingMarks.h"
#include "PictureText.h"

namespace {

bool Drawable(const std::array<TFieldPoint, 4>& profile)
{
    for (const TFieldPoint& point : profile)
        if (!std::isfinite(point.Position) || !std::isfinite(point.Induction) || point.Induction < 0)
            return false;
    const double width = profile[3].Position;
    return profile[1].Induction > 0 && width > 0 && profile[1].Position >= 0 &&
           profile[2].Position >= profile[1].Position && width >= profile[2].Position;
}

}  // namespace

bool DrawLeakageFieldChart(QPainter& painter, const QRectF& area, const TShortCircuitVoltageStage& stage,
                           char32_t decimalMark)
{
    const std::array<TFieldPoint, 4> profile = LeakageFieldProfile(stage.Input, stage.Result);
    if (!Drawable(profile) || area.width() < 60 || area.height() < 80)
        return false;
    const auto mm = [decimalMark](double metres) { return PictureNumber(1000 * metres, decimalMark) + " мм"; };
    painter.save();
    const double line = painter.fontMetrics().height() + 4;
    const QRectF inner = area.adjusted(10, 4, -10, -4);
    painter.setPen(Qt::black);
    const double peak = profile[1].Induction;
    FittedText(painter, QRectF(inner.left(), inner.top(), inner.width(), line),
         "Поле рассеяния при iк.max: Bmax = " + PictureNumber(peak, decimalMark) + " Тл; Fр = " +
             PictureNumber(stage.Result.RadialForce / 1000, decimalMark) + " кН",
         Qt::AlignLeft);

    // Below the curve, the windings' section to the same radial scale.
    const double width = profile[3].Position;
    const double windingsHeight = std::clamp(inner.height() * 0.16, 18.0, 40.0);
    const double plotTop = inner.top() + 2.2 * line;
    const double axis = inner.bottom() - windingsHeight - 1.6 * line;
    if (axis - plotTop < 20) {
        painter.restore();
        return true;
    }
    const auto x = [&](double position) { return inner.left() + inner.width() * position / width; };
    const auto y = [&](double induction) { return axis - (axis - plotTop) * induction / peak; };

    QPolygonF curve;
    for (const TFieldPoint& point : profile)
        curve << QPointF(x(point.Position), y(point.Induction));
    QPolygonF filled = curve;
    filled << QPointF(x(width), axis) << QPointF(x(0), axis);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 220, 245));
    painter.drawPolygon(filled);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 70, 150), 2));
    painter.drawPolyline(curve);
    painter.setPen(Qt::black);
    ThinLine(painter, QPointF(inner.left(), axis), QPointF(inner.right(), axis));
    const QString peakText = "B = " + PictureNumber(peak, decimalMark) + " Тл";
    FittedText(painter, QRectF(x(profile[1].Position), y(peak) - line, x(profile[2].Position) - x(profile[1].Position), line),
         peakText, Qt::AlignHCenter);

    const double bandTop = axis + 4;
    const struct {
        double From, To;
        QString Name;
        bool Winding;
    } bands[] = {{0, profile[1].Position, "НН, a1 = " + mm(profile[1].Position), true},
                 {profile[1].Position, profile[2].Position, "a12 = " + mm(profile[2].Position - profile[1].Position), false},
                 {profile[2].Position, width, "ВН, a2 = " + mm(width - profile[2].Position), true}};
    for (const auto& band : bands) {
        const QRectF box(QPointF(x(band.From), bandTop), QPointF(x(band.To), bandTop + windingsHeight));
        if (band.Winding) {
            painter.fillRect(box, QColor(235, 200, 140));
            painter.drawRect(box);
        }
        const QRectF caption(box.left(), box.bottom() + 2, box.width(), line);
        FittedText(painter, caption, band.Name, Qt::AlignHCenter);
    }
    painter.restore();
    return true;
}
