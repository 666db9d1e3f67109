#include "WindingSectionSketch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DrawingMarks.h"
#include "DrawingScale.h"
#include "PictureText.h"
#include "PictureView.h"

namespace {

constexpr double Margin = 8;         // px around the drawing
constexpr double TableGap = 16;      // px between the drawing and its table
constexpr int MostParts = 2000;      // more discs or turns than a drawing can tell apart
constexpr double SmallestTurn = 1.5; // px: smaller turns are drawn as a hatched layer

// A part of the section, in m: radially from the winding's inner face, axially from its bottom.
struct TPart {
    double X1, Y1, X2, Y2;
    bool Reinforced = false;
};

struct TSection {
    double Width = 0, Height = 0;     // a and the winding's height, m
    std::vector<TPart> Blocks;        // discs, or whole layers
    std::vector<QRectF> Turns;        // round turns, m (x, y, d′, d′)
    bool Rising = false;              // the hatching: the LV falls, the HV rises
    std::vector<TValueLine> Table;
};

QString Number(double value, char32_t mark)
{
    return PictureNumber(value, mark);
}

QString Mm(double metres, char32_t mark)
{
    return PictureNumber(metres * 1000, mark) + " мм";
}

void DiscSection(TSection& s, const TDiscWindingResult& disc, const TDiscWindingInput& in, bool taps, char32_t mark)
{
    const TDiscLayout& l = disc.Layout;
    s.Width = l.RadialSize;
    const int n = l.DiscCount;
    const int reinforced = std::clamp(in.ReinforcedDiscs, 0, n);
    double y = 0;
    for (int i = 0; i < n; ++i) {
        // The reinforced discs at the line end, at the top; the break at mid-height.
        const bool strong = i >= n - reinforced;
        const double h = strong ? l.ReinforcedDiscHeight : l.DiscHeight;
        s.Blocks.push_back({0, y, l.RadialSize, y + h, strong});
        y += h;
        if (i + 1 < n)
            y += in.Shrinkage * (i + 1 == n / 2 ? in.BreakChannel : in.Channel);
    }
    s.Height = y;
    const TRectangularConductor& c = l.Conductor;
    s.Table = {{"Непрерывная катушечная", true},
               {"провод " + Number(c.Thickness * 1000, mark) + " × " + Number(c.Width * 1000, mark) + " мм"},
               {"nкат = " + QString::number(n)},
               {"wкат = " + QString::number(l.TurnsPerDisc) + (l.DiscsWithMore > 0
                                                                  ? " (" + QString::number(l.DiscsWithMore) + " по " +
                                                                        QString::number(l.MaxTurnsPerDisc) + ")"
                                                                  : QString())},
               {"hкат = " + Mm(l.DiscHeight, mark)},
               {"hк = " + Mm(in.Channel, mark)}};
    if (taps)
        s.Table.push_back({"hк.р = " + Mm(in.BreakChannel, mark)});
    if (reinforced > 0)
        s.Table.push_back({"усиленных: " + QString::number(reinforced) + ", wус = " + QString::number(l.ReinforcedTurns)});
    s.Table.push_back({"a = " + Mm(l.RadialSize, mark)});
    s.Table.push_back({"l = " + Mm(l.Height, mark)});
}

// The layers from the inner face outwards, the coil channel after the inner coil.
void RoundSection(TSection& s, double insulated, double paper, int layers, int inner, int channels,
                  double channel, double screen, int turnsPerLayer, int parallel, double height)
{
    double x = screen;
    s.Height = height;
    for (int i = 0; i < layers; ++i) {
        if (i == inner && channels > 0)
            x += channel;
        s.Blocks.push_back({x, 0, x + insulated, height});
        const int turns = std::min(turnsPerLayer * parallel, MostParts);
        for (int t = 0; t < turns && s.Turns.size() < std::size_t(MostParts) * 4; ++t)
            s.Turns.push_back(QRectF(x, t * insulated, insulated, insulated));
        x += insulated + (i + 1 < layers ? paper : 0);
    }
    s.Width = x;
}

// The passes of a helical winding as they stand one above another, with the radial channels.
void HelicalSection(TSection& s, const THelicalWindingResult& helical, const THelicalWindingInput& in, char32_t mark)
{
    const THelicalLayout& l = helical.Layout;
    s.Width = l.RadialSize;
    const int n = std::min(l.Positions, MostParts);
    const double channel = l.ChannelCount > 0 ? in.Shrinkage * in.Channel : 0;
    double y = 0;
    for (int i = 0; i < n; ++i) {
        s.Blocks.push_back({0, y, l.RadialSize, y + l.PassHeight});
        y += l.PassHeight + (i + 1 < n ? channel : 0);
    }
    s.Height = y;
    const TRectangularConductor& c = l.Conductor;
    s.Table = {{"Винтовая", true},
               {"провод " + Number(c.Thickness * 1000, mark) + " × " + Number(c.Width * 1000, mark) + " мм"},
               {"ходов " + QString::number(l.Passes) + ", в ходе " + QString::number(c.AxialCount) + " × " +
                QString::number(c.RadialCount)},
               {"положений " + QString::number(l.Positions)},
               {"hк = " + Mm(in.Channel, mark)}};
}

// The foil's turns in their blocks between the axial ducts, the strip short of both ends.
void FoilSection(TSection& s, const TFoilWindingResult& foil, const TFoilWindingInput& in, int turns, char32_t mark)
{
    const double turn = foil.Thickness + in.TurnInsulation;
    const int blocks = foil.Ducts + 1;
    double x = 0;
    for (int i = 0; i < blocks; ++i) {
        const int inBlock = turns / blocks + (i < turns % blocks ? 1 : 0);
        s.Blocks.push_back({x, in.EdgeMargin, x + inBlock * turn, in.EdgeMargin + foil.StripHeight});
        x += inBlock * turn + (i + 1 < blocks ? in.DuctWidth : 0);
    }
    s.Width = x;
    s.Height = foil.Height;
    s.Table = {{"Фольговая", true},
               {"лента " + Number(foil.Thickness * 1000, mark) + " × " + Number(foil.StripHeight * 1000, mark) + " мм"},
               {"витков " + QString::number(turns) + ", каналов " + QString::number(foil.Ducts)},
               {"aк = " + Mm(in.DuctWidth, mark)}};
}

bool SectionOf(const TDesign& design, TStage winding, char32_t mark, TSection& s)
{
    if (winding == TStage::LvWinding) {
        if (!design.LvWinding || design.State(TStage::LvWinding) != TStageState::Computed)
            return false;
        const TLvWindingStage& lv = *design.LvWinding;
        const TLvWindingResult& r = lv.Result;
        if (r.Disc) {
            DiscSection(s, *r.Disc, lv.Input.Disc, false, mark);
        } else if (r.Helical) {
            HelicalSection(s, *r.Helical, lv.Input.Helical, mark);
        } else if (r.Foil) {
            FoilSection(s, *r.Foil, lv.Input.Foil, r.Turns, mark);
        } else if (r.RoundLayer) {
            const TRoundLayerResult& l = *r.RoundLayer;
            RoundSection(s, l.InsulatedDiameter, l.InterlayerInsulation, l.Layers, l.InnerCoilLayers, l.CoilChannels,
                         lv.Input.Round.CoilChannel, 0, l.TurnsPerLayer, l.Conductor.ParallelCount, r.Height);
            s.Table = {{"Многослойная из круглого провода", true},
                       {"d = " + Mm(l.Conductor.Diameter, mark) + ", d′ = " + Mm(l.InsulatedDiameter, mark)},
                       {"слоев " + QString::number(l.Layers) + " × " + QString::number(l.TurnsPerLayer) + " вит."}};
        } else {
            const TRectangularConductor& c = r.Conductor.Conductor;
            const double layer = c.RadialCount * r.InsulatedThickness;
            const double between = lv.Input.LayerChannel > 0 ? lv.Input.LayerChannel : lv.Input.InterlayerInsulation;
            s.Height = r.Height;
            for (int i = 0; i < lv.Input.Layers; ++i) {
                const double x = i * (layer + between);
                s.Blocks.push_back({x, 0, x + layer, r.Height});
            }
            s.Width = r.RadialSize;
            s.Table = {{"Цилиндрическая из прямоугольного провода", true},
                       {"провод " + Number(c.Thickness * 1000, mark) + " × " + Number(c.Width * 1000, mark) + " мм"},
                       {"слоев " + QString::number(lv.Input.Layers) + " × " + QString::number(r.TurnsPerLayer) + " вит."}};
        }
        s.Table.insert(s.Table.begin(), {"Обмотка НН", true});
        s.Rising = false;
    } else {
        if (!design.HvWinding || design.State(TStage::HvWinding) != TStageState::Computed)
            return false;
        const THvWindingStage& hv = *design.HvWinding;
        const THvWindingResult& r = hv.Result;
        if (r.Disc) {
            DiscSection(s, *r.Disc, hv.Input.Disc, hv.Input.TapRange > 0, mark);
        } else {
            RoundSection(s, r.InsulatedDiameter, r.InterlayerInsulation, r.Layers, r.InnerCoilLayers, r.CoilChannels,
                         hv.Input.CoilChannel, r.ScreenThickness, r.TurnsPerLayer, r.Conductor.ParallelCount, r.Height);
            s.Table = {{r.Enamelled ? "Многослойная, эмалированный провод" : "Многослойная, провод ПБ", true},
                       {"d = " + Mm(r.Conductor.Diameter, mark) + ", d′ = " + Mm(r.InsulatedDiameter, mark)},
                       {"слоев " + QString::number(r.Layers) + " × " + QString::number(r.TurnsPerLayer) + " вит."},
                       {"катушки: " + (r.CoilChannels > 0 ? QString::number(r.InnerCoilLayers) + " + " +
                                                                 QString::number(r.OuterCoilLayers)
                                                           : QStringLiteral("одна"))}};
            if (r.CoilChannels > 0)
                s.Table.push_back({"канал " + Mm(hv.Input.CoilChannel, mark)});
            if (r.ScreenThickness > 0)
                s.Table.push_back({"экран δэ = " + Mm(r.ScreenThickness, mark)});
            s.Table.push_back({"a = " + Mm(r.RadialSize, mark)});
        }
        s.Table.insert(s.Table.begin(), {"Обмотка ВН", true});
        s.Rising = true;
    }
    return std::isfinite(s.Width) && std::isfinite(s.Height) && s.Width > 0 && s.Height > 0 &&
           s.Blocks.size() <= std::size_t(MostParts);
}

} // namespace

bool DrawWindingSection(QPainter& painter, const QRectF& area, const TDesign& design, TStage winding,
                        char32_t decimalMark)
{
    TSection s;
    if (!SectionOf(design, winding, decimalMark, s))
        return false;
    const QSizeF table = ValueLinesSize(painter, s.Table);
    const QRectF room = area.adjusted(Margin, Margin, -Margin - table.width() - TableGap, -Margin);
    if (room.width() < 10 || room.height() < 10)
        return false;
    const double scale = std::min(room.width() / s.Width, room.height() / s.Height);
    const double drawnWidth = s.Width * scale;
    const TDrawingScale at{room.left(), room.top() + s.Height * scale, scale};

    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool turns = !s.Turns.empty() && s.Turns.front().width() * scale >= SmallestTurn;
    for (const TPart& part : s.Blocks) {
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
