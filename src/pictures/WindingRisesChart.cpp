#include "WindingRisesChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <QFontMetricsF>
#include <QPainterPath>

#include "ChartAxis.h"
#include "ChartColours.h"
#include "PictureText.h"

namespace {

// One winding across its build: radii in m, rises over the oil in °C.
struct TWindingRise {
    double Inner = 0, Outer = 0;
    double Surface = 0, Peak = 0, Mean = 0;
    bool Fails = false;
    QString Name;
    QColor Colour;
};

bool Drawable(const TWindingRise& w)
{
    return std::isfinite(w.Inner) && std::isfinite(w.Outer) && w.Inner >= 0 && w.Outer > w.Inner &&
           w.Outer < 100 && std::isfinite(w.Surface) && std::isfinite(w.Peak) && std::isfinite(w.Mean) &&
           std::fabs(w.Peak) < 1e4 && std::fabs(w.Surface) < 1e4 && std::fabs(w.Mean) < 1e4;
}

std::optional<std::array<TWindingRise, 2>> RisesOf(const TDesign& design)
{
    if (!design.WindingThermal || !design.LvWinding || !design.HvWinding ||
        design.State(TStage::WindingThermal) != TStageState::Computed)
        return std::nullopt;
    const TWindingThermalResult& r = design.WindingThermal->Result;
    const auto fails = [&r](const char* key) {
        return std::any_of(r.Checks.begin(), r.Checks.end(),
                           [key](const TCheck& c) { return c.Key == key && c.Level == TCheckLevel::Failed; });
    };
    const auto rise = [](const TWindingHeatResult& h, double inner, double outer, bool failed, const char* name,
                         QColor colour) {
        return TWindingRise{inner / 2, outer / 2, h.SurfaceDrop, h.SurfaceDrop + h.InternalDrop, h.MeanRise, failed,
                            QString::fromUtf8(name), colour};
    };
    const std::array<TWindingRise, 2> rises{
        rise(r.Lv, design.LvWinding->Result.InnerDiameter, design.LvWinding->Result.OuterDiameter, fails("theta1"),
             "НН", LvColour),
        rise(r.Hv, design.HvWinding->Result.InnerDiameter, design.HvWinding->Result.OuterDiameter, fails("theta2"),
             "ВН", HvColour)};
    if (!Drawable(rises[0]) || !Drawable(rises[1]) || rises[1].Inner < rises[0].Outer)
        return std::nullopt;
    return rises;
}

}  // namespace

bool DrawWindingRisesChart(QPainter& painter, const QRectF& area, const TDesign& design, char32_t decimalMark)
{
    const auto found = RisesOf(design);
    if (!found || area.width() < 200 || area.height() < 120)
        return false;
    const std::array<TWindingRise, 2>& w = *found;
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();

    double high = 0;
    for (const TWindingRise& r : w)
        high = std::max({high, r.Peak, r.Mean, r.Surface});
    const TAxis rises(0, 1.15 * high, std::clamp(int(area.height() / 45), 2, 8));
    // The radius from a little inside the LV to a little beyond the HV, in mm.
    const double span = w[1].Outer - w[0].Inner;
    const TAxis radii(1000 * (w[0].Inner - 0.08 * span), 1000 * (w[1].Outer + 0.08 * span),
                      std::clamp(int(area.width() / 80), 2, 10));
    const double leftRoom = metrics.horizontalAdvance(PictureNumber(rises.High, decimalMark) + "0") + 6;
    const QRectF frame(QPointF(std::round(area.left() + leftRoom) + 0.5, std::round(area.top() + 1.6 * line) + 0.5),
                       QPointF(std::round(area.right() - 12) + 0.5, std::round(area.bottom() - 2.4 * line) + 0.5));
    if (frame.width() < 100 || frame.height() < 60)
        return false;
    const auto at = [&](double radius, double rise) {
        return QPointF(frame.left() + frame.width() * radii.Share(1000 * radius),
                       frame.bottom() - frame.height() * rises.Share(rise));
    };

    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each winding's build shaded, named at its foot.
    for (const TWindingRise& r : w) {
        const QRectF build(QPointF(at(r.Inner, 0).x(), frame.top()), QPointF(at(r.Outer, 0).x(), frame.bottom()));
        QColor tint = r.Colour;
        tint.setAlpha(24);
        painter.fillRect(build, tint);
        painter.setPen(r.Colour);
        painter.drawText(QRectF(build.left(), frame.bottom() - line - 2, build.width(), line), Qt::AlignCenter, r.Name);
    }
    painter.setPen(QPen(GridColour, 0.6));
    for (double v : rises.Ticks())
        painter.drawLine(QPointF(frame.left(), at(0, v).y()), QPointF(frame.right(), at(0, v).y()));
    painter.setPen(Qt::black);
    for (double v : rises.Ticks())
        painter.drawText(QRectF(area.left(), at(0, v).y() - line / 2, leftRoom - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, PictureNumber(v, decimalMark));
    for (double mm : radii.Ticks())
        painter.drawText(QRectF(at(mm / 1000, 0).x() - 30, frame.bottom() + 2, 60, line), Qt::AlignCenter,
                         PictureNumber(mm, decimalMark));
    FittedText(painter, QRectF(frame.left(), frame.bottom() + line + 2, frame.width(), line),
               "Расстояние от оси стержня, мм", Qt::AlignHCenter);
    FittedText(painter, QRectF(area.left() + 4, area.top() + 2, area.width() - 8, line),
               "Превышение температуры обмоток над маслом, °C", Qt::AlignLeft);

    // The rise across each build: θо.м at the faces, θо.м + θ0 at the middle, a parabola between.
    for (const TWindingRise& r : w) {
        QPainterPath path(at(r.Inner, r.Surface));
        constexpr int Steps = 24;
        for (int i = 1; i <= Steps; ++i) {
            const double s = double(i) / Steps, x = r.Inner + s * (r.Outer - r.Inner);
            path.lineTo(at(x, r.Surface + (r.Peak - r.Surface) * 4 * s * (1 - s)));
        }
        painter.setPen(QPen(r.Colour, 2.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        const QColor mean = r.Fails ? FailColour : r.Colour;
        // On a whole pixel, so that the line keeps its colour.
        const double y = std::round(at(0, r.Mean).y()) + 0.5;
        painter.setPen(QPen(mean, 1, Qt::DashLine));
        painter.drawLine(QPointF(at(r.Inner, 0).x(), y), QPointF(at(r.Outer, 0).x(), y));
        const QString text = "ср. " + PictureNumber(r.Mean, decimalMark) + " °C";
        const double width = metrics.horizontalAdvance(text) + 4;
        const QPointF peak = at((r.Inner + r.Outer) / 2, std::max(r.Peak, r.Mean));
        painter.setPen(mean);
        painter.drawText(QRectF(peak.x() - width / 2, peak.y() - line - 3, width, line), Qt::AlignCenter, text);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
    painter.restore();
    return true;
}
