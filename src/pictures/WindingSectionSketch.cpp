#include "WindingSectionSketch.h"

#include <algorithm>

#include "DrawingMarks.h"
#include "DrawingScale.h"
#include "PictureText.h"
#include "PictureView.h"
#include "WindingSection.h"

namespace {

constexpr double TableGap = 16;      // px between the drawing and its table
constexpr double SmallestTurn = 1.5; // px: smaller turns are drawn as a hatched layer

}  // namespace

bool DrawWindingSection(QPainter& painter, const QRectF& area, const TDesign& design, TStage winding,
                        char32_t decimalMark)
{
    const std::optional<TWindingSection> section = WindingSectionOf(design, winding, decimalMark);
    if (!section)
        return false;
    const TWindingSection& s = *section;
    const QSizeF table = ValueLinesSize(painter, s.Table);
    const QRectF room = area.adjusted(SketchMargin, SketchMargin, -SketchMargin - table.width() - TableGap, -SketchMargin);
    if (room.width() < 10 || room.height() < 10)
        return false;
    const double scale = std::min(room.width() / s.Width, room.height() / s.Height);
    const double drawnWidth = s.Width * scale;
    const TDrawingScale at{room.left(), room.top() + s.Height * scale, scale};

    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool turns = !s.Turns.empty() && s.Turns.front().width() * scale >= SmallestTurn;
    for (const TWindingSection::TPart& part : s.Blocks) {
        const QRectF rect = at.Rect(part.X1, part.Y1, part.X2, part.Y2);
        if (turns) {
            painter.setPen(QPen(Qt::black, 0.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        } else {
            WindingCut(painter, rect, s.Rising);
        }
        if (part.Reinforced) {
            painter.setPen(QPen(Qt::black, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
    }
    if (turns) {
        painter.setPen(QPen(Qt::black, 0.5));
        painter.setBrush(QColor(0xc8, 0x7f, 0x3a));
        for (const QRectF& turn : s.Turns) {
            const QRectF rect = at.Rect(turn.left(), turn.top(), turn.right(), turn.bottom());
            painter.drawEllipse(rect.adjusted(rect.width() * 0.05, rect.height() * 0.05, -rect.width() * 0.05,
                                              -rect.height() * 0.05));
        }
    }
    // The axis side of the winding, and its build written under it.
    ThinLine(painter, at(0, -0.02 * s.Height), at(0, 1.02 * s.Height), Qt::DashDotLine);
    DrawValueLines(painter, QPointF(room.left() + drawnWidth + TableGap, room.top()), s.Table);
    painter.restore();
    return true;
}

QImage RenderWindingSection(const TDesign& design, TStage winding, QSize size, double scale, char32_t decimalMark)
{
    return RenderPicture([&](QPainter& painter, const QRectF& area) {
        return DrawWindingSection(painter, area, design, winding, decimalMark);
    }, size, scale);
}
