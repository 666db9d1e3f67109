#include "OutlineDrawing.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainterPath>

#include "DrawingMarks.h"
#include "DrawingScale.h"
#include "FinitePositive.h"
#include "PictureText.h"
#include "TankOutline.h"

namespace {

const QColor TankFill(236, 240, 246);
const QColor TubeFill(205, 220, 238);
constexpr double DimensionMargin = 46;  // px, for the dimension lines and their texts

// The drawing scales a designer would choose: 1:10, 1:15, 1:20, 1:25 and so on.
double DrawingRatio(double pixelsPerMetre)
{
    constexpr double ScreenMetre = 96 / 0.0254;  // px in a metre of the page at 96 dpi
    const double exact = ScreenMetre / pixelsPerMetre;
    for (const double ratio : {5, 10, 15, 20, 25, 40, 50, 75, 100, 200})
        if (ratio >= exact)
            return ratio;
    return std::ceil(exact / 100) * 100;
}

QPainterPath Oval(const TDrawingScale& s, double length, double width)
{
    const double r = width / 2;
    QPainterPath path;
    path.addRoundedRect(s.Rect(-length / 2, -r, length / 2, r), r * s.PixelsPerMetre, r * s.PixelsPerMetre);
    return path;
}

QString WholeMm(double metres, char32_t mark)
{
    return PictureNumber(std::round(metres * 1000), mark);
}

}  // namespace

bool DrawOutlineDrawing(QPainter& painter, const QRectF& area, const TDesign& design, char32_t mark)
{
    if (!design.TankThermal || design.State(TStage::TankThermal) != TStageState::Computed)
        return false;
    const TTankThermalResult& r = design.TankThermal->Result;
    const TTankOutline o = TankOutline(design.TankThermal->Input, r);
    for (const double v : {o.Length, o.Width, o.Height, r.Length, r.Width})
        if (!FinitePositive(v))
            return false;
    if (r.Width > r.Length || o.Length > 50 * o.Height || o.Height > 50 * o.Length)
        return false;

    // The front view beside the plan, both o.Length long, at the one scale that fits them.
    const double gap = 0.3 * o.Length;
    const double ppm = std::min((area.width() - 2 * DimensionMargin) / (2 * o.Length + gap),
                                (area.height() - 2 * DimensionMargin - 20) / std::max(o.Height, o.Width));
    if (!(ppm > 0))
        return false;
    const double middle = area.top() + DimensionMargin + std::max(o.Height, o.Width) * ppm / 2;
    const double frontX = area.center().x() - (gap / 2 + o.Length / 2) * ppm;
    const double left = frontX;
    const TDrawingScale front{frontX, middle + o.Height * ppm / 2, ppm};
    const TDrawingScale plan{area.center().x() + (gap / 2 + o.Length / 2) * ppm, middle, ppm};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2));
    // Front: the tubes' band at both ends from the outer row's top down, the tank over it.
    if (o.Reach > 0) {
        const double bandTop = std::min(r.Height, r.Height - design.TankThermal->Input.Tube.TopGap);
        const double bandBottom = std::max(0.0, bandTop - r.TubeRows.back().EndDistance);
        painter.setBrush(TubeFill);
        painter.drawRect(front.Rect(-o.Length / 2, bandBottom, o.Length / 2, bandTop));
    }
    painter.setBrush(TankFill);
    painter.drawRect(front.Rect(-r.Length / 2, 0, r.Length / 2, r.Height));
    // Plan: the band of tubes round the oval, then the tank.
    if (o.Reach > 0) {
        painter.setBrush(TubeFill);
        painter.drawPath(Oval(plan, o.Length, o.Width));
    }
    painter.setBrush(TankFill);
    painter.drawPath(Oval(plan, r.Length, r.Width));
    ThinLine(painter, plan(-o.Length / 2 - 0.05, 0), plan(o.Length / 2 + 0.05, 0), Qt::DashDotLine);

    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(Qt::black);
    const QString over = o.OverTubes ? "по трубам " : "";
    // The length over the tubes above the front view, the height beside it, the width beside the plan.
    const double above = front(0, o.Height).y() - 22;
    ThinLine(painter, front(-o.Length / 2, r.Height * 0.7), QPointF(front(-o.Length / 2, 0).x(), above - 4));
    ThinLine(painter, front(o.Length / 2, r.Height * 0.7), QPointF(front(o.Length / 2, 0).x(), above - 4));
    DimensionLine(painter, QPointF(front(-o.Length / 2, 0).x(), above), QPointF(front(o.Length / 2, 0).x(), above));
    Label(painter, QPointF(left, above), "L " + over + WholeMm(o.Length, mark));
    const double side = front(-o.Length / 2, 0).x() - 24;
    ThinLine(painter, front(-r.Length / 2, 0), QPointF(side - 4, front(0, 0).y()));
    ThinLine(painter, front(-r.Length / 2, r.Height), QPointF(side - 4, front(0, r.Height).y()));
    DimensionLine(painter, QPointF(side, front(0, 0).y()), QPointF(side, front(0, r.Height).y()));
    UprightLabel(painter, QPointF(side, front(0, r.Height / 2).y()), "H " + WholeMm(r.Height, mark));
    const double right = plan(o.Length / 2, 0).x() + 24;
    ThinLine(painter, plan(0, o.Width / 2), QPointF(right + 4, plan(0, o.Width / 2).y()));
    ThinLine(painter, plan(0, -o.Width / 2), QPointF(right + 4, plan(0, -o.Width / 2).y()));
    DimensionLine(painter, QPointF(right, plan(0, o.Width / 2).y()), QPointF(right, plan(0, -o.Width / 2).y()));
    UprightLabel(painter, QPointF(right, plan(0, 0).y()), "B " + over + WholeMm(o.Width, mark));

    const QString scale = "М 1:" + PictureNumber(DrawingRatio(ppm), mark) + " (при ширине рисунка на странице)";
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.bottom() - 20, area.width(), 18), Qt::AlignCenter, scale);
    painter.restore();
    return true;
}
