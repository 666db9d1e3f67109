#include "TankSketch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QFontMetricsF>
#include <QPainterPath>

#include "DrawingMarks.h"
#include "DrawingScale.h"
#include "FinitePositive.h"
#include "LimbDrawing.h"
#include "PictureText.h"
#include "TankGeometry.h"

namespace {

constexpr double ViewGap = 16;  // px between the front view and the plan
constexpr int MostTubesPerRow = 2000;
constexpr int MostRadiators = 100;
const QColor TubeColour(120, 150, 185);
const QColor RadiatorColour(205, 220, 238);

// The tank and what it holds, in m: x along the tank's length from its middle; in the front
// view y up from the tank's bottom, in plan y across it.
struct TTank {
    double Length = 0, Width = 0, Height = 0, YokeToCover = 0;  // A, B, H, Hяк
    double BelowCore = 0, Yoke = 0, Window = 0, Pitch = 0, LimbWidth = 0, CoreDepth = 0;
    double WindingInner = 0, WindingOuter = 0, WindingBottom = 0, WindingTop = 0;  // from the lower yoke's top
    TTankCooling Cooling = TTankCooling::TubeRows;
    TTubeData Tube;
    std::vector<TTubeRow> Rows;
    int TubesPerRow = 0, Radiators = 0;

    TOvalTank Plan() const { return {Length, Width}; }
    double Straight() const { return Plan().StraightLength() / 2; }  // half the straight length A − B
    double YokeEnd() const { return Pitch + LimbWidth / 2; }
    double CoreTop() const { return BelowCore + 2 * Yoke + Window; }
    bool Tubes() const { return Cooling == TTankCooling::TubeRows && !Rows.empty(); }
    bool Radiated() const { return Cooling == TTankCooling::Radiators && Radiators > 0; }
    // How far the cooling stands out from the wall; the radiators are drawn as blocks of half the
    // tank's width, their size being no figure of the stage.
    double Reach() const
    {
        return Tubes() ? Rows.back().Straight + Tube.BendRadius + Tube.Diameter / 2 : Radiated() ? Width / 2 : 0;
    }
    // Row i's ends on the wall: the outer row's at c below the top, each row inside it tр lower.
    double RowTop(std::size_t i) const
    {
        return Height - Tube.TopGap - double(Rows.size() - 1 - i) * Tube.PitchBetweenRows;
    }
};

bool RowsDrawable(const TTank& t)
{
    if (t.Rows.empty())
        return true;
    if (t.TubesPerRow < 1 || t.TubesPerRow > MostTubesPerRow || t.Rows.size() > 4)
        return false;
    const TTubeData& tube = t.Tube;
    if (!FinitePositive(tube.Diameter) || !FinitePositive(tube.PitchBetweenRows) || !(tube.BendRadius >= 0) ||
        !(tube.TopGap >= 0) || tube.Diameter > t.Width || tube.BendRadius > t.Height)
        return false;
    for (std::size_t i = 0; i < t.Rows.size(); ++i) {
        const TTubeRow& row = t.Rows[i];
        if (!FinitePositive(row.Straight) || !FinitePositive(row.EndDistance) || row.Straight > 10 * t.Width ||
            t.RowTop(i) > t.Height || t.RowTop(i) - row.EndDistance < 0)
            return false;
    }
    return true;
}

std::optional<TTank> TankOf(const TDesign& design)
{
    if (!design.TankThermal || !design.MagneticSystem || design.State(TStage::TankThermal) != TStageState::Computed)
        return std::nullopt;
    const TTankThermalInput& in = design.TankThermal->Input;
    const TTankThermalResult& r = design.TankThermal->Result;
    const TMagneticSystemStage& core = *design.MagneticSystem;
    if (core.Result.Packs.empty())
        return std::nullopt;
    TTank t;
    t.Length = r.Length;
    t.Width = r.Width;
    t.Height = r.Height;
    t.YokeToCover = in.YokeToCover;
    t.BelowCore = in.BelowCore;
    t.Yoke = in.YokeHeight;
    t.Window = in.LimbLength;
    t.Pitch = in.LimbPitch;
    t.LimbWidth = core.Result.Packs.front().Width;
    t.CoreDepth = 2 * core.Result.Packs.back().HalfHeight;
    t.WindingOuter = in.HvOuterDiameter;
    t.WindingInner = t.LimbWidth;
    if (design.LvWinding && design.LvWinding->Result.InnerDiameter > t.WindingInner &&
        design.LvWinding->Result.InnerDiameter < t.WindingOuter)
        t.WindingInner = design.LvWinding->Result.InnerDiameter;
    t.WindingBottom = core.Input.WindingToYoke;
    t.WindingTop = core.Input.WindingToYoke + core.Input.WindingHeight;
    t.Cooling = in.Cooling;
    t.Tube = in.Tube;
    t.Rows = r.TubeRows;
    t.TubesPerRow = r.TubesPerRow;
    t.Radiators = r.Radiators;

    for (double v : {t.Length, t.Width, t.Height, t.Yoke, t.Window, t.Pitch, t.LimbWidth, t.CoreDepth, t.WindingOuter})
        if (!FinitePositive(v))
            return std::nullopt;
    // The active part inside the tank, the tank no needle nor plate.
    const bool inside = t.Length >= t.Width && t.Length < 50 * t.Width && t.Height < 50 * t.Width &&
                        t.Width < 50 * t.Height && 2 * t.YokeEnd() <= t.Length && t.WindingOuter <= t.Width &&
                        t.CoreDepth <= t.Width && t.BelowCore >= 0 && t.YokeToCover >= 0 &&
                        t.CoreTop() <= t.Height * (1 + 1e-9) && t.WindingBottom >= 0 &&
                        t.WindingTop > t.WindingBottom && t.WindingTop <= t.Window;
    if (!inside || (t.Cooling == TTankCooling::TubeRows && !RowsDrawable(t)) || t.Radiators < 0 ||
        t.Radiators > MostRadiators)
        return std::nullopt;
    return t;
}

using TScale = TDrawingScale;

// A tube of dт drawn along its path: a dark outline round a lighter bore.
void DrawTube(QPainter& painter, const QPainterPath& path, double diameter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(TubeColour.darker(150), std::max(1.0, diameter), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
    if (diameter > 3) {
        painter.setPen(QPen(TubeColour.lighter(130), diameter - 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
}

// A tube row's profile at an end of the tank: out from the wall along a, down the bend R, the
// straight part, the bend back and along a to the wall b lower.
void DrawTubeProfiles(QPainter& painter, const TTank& t, const TScale& P)
{
    const double d = t.Tube.Diameter * P.PixelsPerMetre;
    for (double side : {-1.0, 1.0})
        for (std::size_t i = 0; i < t.Rows.size(); ++i) {
            const TTubeRow& row = t.Rows[i];
            const double wall = side * t.Length / 2, top = t.RowTop(i), bottom = top - row.EndDistance;
            const double radius = std::min(t.Tube.BendRadius, row.EndDistance / 2);
            const double x = wall + side * row.Straight, r = radius * P.PixelsPerMetre;
            // The bends' quarter circles, turning outwards and down, then back to the wall.
            const auto bend = [&](double centreY) {
                return QRectF(P(x, centreY) - QPointF(r, r), QSizeF(2 * r, 2 * r));
            };
            QPainterPath path(P(wall, top));
            path.lineTo(P(x, top));
            path.arcTo(bend(top - radius), 90, -90 * side);
            path.lineTo(P(x + side * radius, bottom + radius));
            path.arcTo(bend(bottom + radius), side > 0 ? 0 : 180, -90 * side);
            path.lineTo(P(wall, bottom));
            DrawTube(painter, path, d);
        }
}

// The tubes in plan: every one runs out from the wall in one line with the rows nested in it,
// each row's straight part seen end on as a ring.
void DrawTubesInPlan(QPainter& painter, const TTank& t, const TScale& P)
{
    const double d = t.Tube.Diameter * P.PixelsPerMetre;
    const TOvalTank plan = t.Plan();
    const double step = plan.Perimeter() / t.TubesPerRow;
    for (int k = 0; k < t.TubesPerRow; ++k) {
        const TOvalTank::TWallPoint w = plan.PointOnWall((k + 0.5) * step);
        const auto at = [&w](double out) { return std::pair{w.X + w.OutX * out, w.Y + w.OutY * out}; };
        const auto [x, y] = at(t.Rows.back().Straight + t.Tube.BendRadius);
        QPainterPath path(P(w.X, w.Y));
        path.lineTo(P(x, y));
        DrawTube(painter, path, d);
        painter.setPen(QPen(TubeColour.darker(170), 0.6));
        painter.setBrush(TubeColour.lighter(130));
        for (const TTubeRow& row : t.Rows) {
            const auto [rx, ry] = at(row.Straight + t.Tube.BendRadius);
            painter.drawEllipse(P(rx, ry), d / 2, d / 2);
        }
    }
}

// The radiators on the long walls, as many on the far one as on the near or one more, each a
// block of tubes on two short collector pipes.
void DrawRadiators(QPainter& painter, const TTank& t, const TScale& P)
{
    const double s = t.Straight(), r = t.Width / 2, depth = t.Reach();
    for (double side : {1.0, -1.0}) {
        const int count = side > 0 ? (t.Radiators + 1) / 2 : t.Radiators / 2;
        for (int k = 0; k < count; ++k) {
            const double slot = 2 * s / count, middle = -s + (k + 0.5) * slot, half = 0.35 * slot;
            const double gap = 0.15 * depth;
            const QRectF block = P.Rect(middle - half, side * (r + gap), middle + half, side * (r + depth));
            painter.setPen(QPen(Qt::black, 0.8));
            for (double x : {middle - half / 2, middle + half / 2})
                painter.drawLine(P(x, side * r), P(x, side * (r + gap)));
            painter.fillRect(block, RadiatorColour);
            painter.setPen(QPen(TubeColour.darker(150), 0.6));
            constexpr int Sections = 6;
            for (int j = 1; j < Sections; ++j) {
                const double x = block.left() + block.width() * j / Sections;
                painter.drawLine(QPointF(x, block.top()), QPointF(x, block.bottom()));
            }
            painter.setPen(QPen(Qt::black, 0.8));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(block);
        }
    }
}

// A dimension's text: "A = 982,6" where its place holds it, else its name, else nothing; the
// table beside the sketch has every figure. The place is the line's span and, at either end,
// what lies free beyond it.
QString DimensionText(const QFontMetricsF& metrics, const QString& name, double metres, double span,
                      double beyond, char32_t decimalMark)
{
    const QString whole = name + " = " + SketchMillimetres(metres, decimalMark);
    if (metrics.horizontalAdvance(whole) + 6 <= span + 2 * beyond)
        return whole;
    return metrics.horizontalAdvance(name) + 6 <= span + 2 * beyond ? name : QString();
}

// Room beside a view for a dimension line and its upright text.
double DimensionRoom(const QFontMetricsF& metrics)
{
    return 3 * ArrowLength + metrics.lineSpacing() + 4;
}

// The front view, cut along the tank's length: the walls, the core with the windings, the
// tubes' profiles at the ends; A above, H left, Hяк right.
void DrawFrontView(QPainter& painter, const TTank& t, const TScale& P, char32_t decimalMark)
{
    const double y0 = t.BelowCore, e = t.YokeEnd();
    const double windingBottom = y0 + t.Yoke + t.WindingBottom, windingTop = y0 + t.Yoke + t.WindingTop;
    const QRectF lower = P.Rect(-e, y0, e, y0 + t.Yoke), upper = P.Rect(-e, y0 + t.Yoke + t.Window, e, t.CoreTop());
    SteelCut(painter, lower);
    SteelCut(painter, upper);
    for (int limb = -1; limb <= 1; ++limb)
        SteelCut(painter, P.Rect(limb * t.Pitch - t.LimbWidth / 2, y0 + t.Yoke, limb * t.Pitch + t.LimbWidth / 2,
                                 y0 + t.Yoke + t.Window));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(lower);
    painter.drawRect(upper);
    for (int limb = -1; limb <= 1; ++limb)
        for (double side : {-1.0, 1.0}) {
            const double axis = limb * t.Pitch;
            painter.drawLine(P(axis + side * t.LimbWidth / 2, y0 + t.Yoke),
                             P(axis + side * t.LimbWidth / 2, y0 + t.Yoke + t.Window));
            WindingCut(painter,
                       P.Rect(axis + side * t.WindingInner / 2, windingBottom, axis + side * t.WindingOuter / 2,
                              windingTop),
                       true);
        }
    for (int limb = -1; limb <= 1; ++limb)
        ThinLine(painter, P(limb * t.Pitch, y0) + QPointF(0, 6), P(limb * t.Pitch, t.CoreTop()) - QPointF(0, 6),
                 Qt::DashDotLine);
    if (t.Tubes())
        DrawTubeProfiles(painter, t, P);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(P.Rect(-t.Length / 2, 0, t.Length / 2, t.Height));

    const QFontMetricsF metrics(painter.font());
    const double line = metrics.lineSpacing(), ppm = P.PixelsPerMetre;
    painter.setPen(Qt::black);
    const QRectF tank = P.Rect(-t.Length / 2, 0, t.Length / 2, t.Height);
    const double aY = tank.top() - line;
    for (double x : {tank.left(), tank.right()})
        ThinLine(painter, QPointF(x, tank.top()), QPointF(x, aY - 4));
    DimensionLine(painter, QPointF(tank.left(), aY), QPointF(tank.right(), aY));
    const double reach = t.Tubes() ? t.Reach() * ppm : 0;
    const QString a = DimensionText(metrics, "A", t.Length, t.Length * ppm, reach, decimalMark);
    if (!a.isEmpty())
        Label(painter, QPointF(tank.center().x(), aY - line / 2), a);

    const double hX = tank.left() - reach - 3 * ArrowLength;
    for (double y : {tank.top(), tank.bottom()})
        ThinLine(painter, QPointF(tank.left(), y), QPointF(hX - 4, y));
    DimensionLine(painter, QPointF(hX, tank.bottom()), QPointF(hX, tank.top()));
    const QString h = DimensionText(metrics, "H", t.Height, t.Height * ppm, 0, decimalMark);
    if (!h.isEmpty())
        UprightLabel(painter, QPointF(hX - line / 2 - 1, tank.center().y()), h);

    const double kX = tank.right() + reach + 3 * ArrowLength;
    ThinLine(painter, QPointF(upper.right(), upper.top()), QPointF(kX + 4, upper.top()));
    ThinLine(painter, tank.topRight(), QPointF(kX + 4, tank.top()));
    DimensionLine(painter, QPointF(kX, upper.top()), QPointF(kX, tank.top()));
    const QString k = DimensionText(metrics, "Hяк", t.YokeToCover, t.YokeToCover * ppm, line, decimalMark);
    if (!k.isEmpty())
        UprightLabel(painter, QPointF(kX + line / 2 + 1, (upper.top() + tank.top()) / 2), k);
}

// The plan, the cover off: the walls, the windings' circles under the upper yoke, the cooling
// around; B left.
void DrawPlan(QPainter& painter, const TTank& t, const TScale& P, char32_t decimalMark)
{
    const double s = t.Straight(), r = t.Width / 2, ppm = P.PixelsPerMetre;
    if (t.Tubes())
        DrawTubesInPlan(painter, t, P);
    if (t.Radiated())
        DrawRadiators(painter, t, P);
    QPainterPath oval;
    oval.addRoundedRect(P.Rect(-t.Length / 2, -r, t.Length / 2, r), r * ppm, r * ppm);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawPath(oval);
    for (int limb = -1; limb <= 1; ++limb) {
        const QPointF centre = P(limb * t.Pitch, 0);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(248, 248, 248));
        painter.drawEllipse(centre, t.WindingOuter / 2 * ppm, t.WindingOuter / 2 * ppm);
        painter.setPen(QPen(Qt::black, 0.6));
        painter.drawEllipse(centre, t.WindingInner / 2 * ppm, t.WindingInner / 2 * ppm);
    }
    const QRectF yoke = P.Rect(-t.YokeEnd(), -t.CoreDepth / 2, t.YokeEnd(), t.CoreDepth / 2);
    painter.fillRect(yoke, QColor(225, 225, 225));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(yoke);
    ThinLine(painter, P(-t.Length / 2, 0) - QPointF(6, 0), P(t.Length / 2, 0) + QPointF(6, 0), Qt::DashDotLine);
    for (int limb = -1; limb <= 1; ++limb)
        ThinLine(painter, P(limb * t.Pitch, -t.WindingOuter / 2) + QPointF(0, 6),
                 P(limb * t.Pitch, t.WindingOuter / 2) - QPointF(0, 6), Qt::DashDotLine);

    const QFontMetricsF metrics(painter.font());
    const double line = metrics.lineSpacing();
    const double bX = P(-t.Length / 2, 0).x() - (t.Tubes() ? t.Reach() * ppm : 0) - 3 * ArrowLength;
    for (double y : {-r, r})
        ThinLine(painter, P(-s, y), QPointF(bX - 4, P(0, y).y()));
    DimensionLine(painter, QPointF(bX, P(0, -r).y()), QPointF(bX, P(0, r).y()));
    painter.setPen(Qt::black);
    const QString b = DimensionText(metrics, "B", t.Width, t.Width * ppm, t.Reach() * ppm, decimalMark);
    if (!b.isEmpty())
        UprightLabel(painter, QPointF(bX - line / 2 - 1, P(0, 0).y()), b);
}

std::vector<TValueLine> TableLines(const TDesign& design, const TTank& t, char32_t decimalMark)
{
    const auto mm = [decimalMark](double metres) { return SketchMillimetres(metres, decimalMark); };
    const auto number = [decimalMark](double v) { return PictureNumber(v, decimalMark); };
    const TTankThermalResult& r = design.TankThermal->Result;
    std::vector<TValueLine> lines{{"Бак, мм", true},
                                  {"A = " + mm(t.Length) + ";  B = " + mm(t.Width)},
                                  {"H = " + mm(t.Height) + ";  Hяк = " + mm(t.YokeToCover)}};
    if (t.Tubes()) {
        lines.push_back({"Трубы dт = " + mm(t.Tube.Diameter) + " мм", true});
        lines.push_back(
            {"рядов " + QString::number(t.Rows.size()) + ", труб в ряду " + QString::number(t.TubesPerRow)});
        lines.push_back({"R = " + mm(t.Tube.BendRadius) + ";  tр = " + mm(t.Tube.PitchBetweenRows) + " мм"});
        lines.push_back({"Ряд: a; b; l, мм", true});
        for (std::size_t i = 0; i < t.Rows.size(); ++i)
            lines.push_back({QString::number(i + 1) + ":  " + mm(t.Rows[i].Straight) + ";  " +
                             mm(t.Rows[i].EndDistance) + ";  " + mm(t.Rows[i].Length)});
    } else if (t.Radiated()) {
        lines.push_back({"Радиаторы (показаны условно)", true});
        lines.push_back({"число радиаторов " + QString::number(t.Radiators)});
    } else {
        lines.push_back({"Гладкий бак без труб", true});
    }
    lines.push_back({"Поверхности, м²", true});
    lines.push_back({"Пк.гл = " + number(r.SmoothSurface) + ";  Пи = " + number(r.RadiatingSurface)});
    lines.push_back({"Пк = " + number(r.ConvectionSurface)});
    return lines;
}

// The table in one column, or for a flat area in two, split at the heading nearest its middle.
using TTable = std::vector<std::vector<TValueLine>>;
constexpr double ColumnGap = 16;  // px

std::vector<TTable> TableForms(const std::vector<TValueLine>& lines)
{
    std::size_t split = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].Heading && (split == 0 || std::abs(2.0 * i - lines.size()) < std::abs(2.0 * split - lines.size())))
            split = i;
    if (split == 0)
        return {{lines}};
    return {{lines}, {{lines.begin(), lines.begin() + split}, {lines.begin() + split, lines.end()}}};
}

QSizeF TableSize(const QPainter& painter, const TTable& table)
{
    QSizeF size(-ColumnGap, 0);
    for (const std::vector<TValueLine>& column : table) {
        const QSizeF own = ValueLinesSize(painter, column);
        size = QSizeF(size.width() + ColumnGap + own.width(), std::max(size.height(), own.height()));
    }
    return size;
}

void DrawTable(QPainter& painter, QPointF corner, const TTable& table)
{
    painter.setPen(Qt::black);
    for (const std::vector<TValueLine>& column : table) {
        DrawValueLines(painter, corner, column);
        corner.rx() += ValueLinesSize(painter, column).width() + ColumnGap;
    }
}

// Where the parts stand: the views' common scale, the plan's origin, the table's form and corner.
struct TTankLayout {
    TScale Front, Plan;
    const TTable* Table = nullptr;
    QPointF Corner;
};

// The two views, to one scale, in place: the plan under the front view, or right of it.
std::optional<TTankLayout> ViewsIn(const TTank& t, const QRectF& place, bool stacked, const QFontMetricsF& metrics)
{
    const double room = DimensionRoom(metrics), top = 2 * metrics.lineSpacing();
    const double reach = t.Reach(), tubes = t.Tubes() ? reach : 0;
    const double viewWidth = t.Length + 2 * tubes, planHeight = t.Width + 2 * reach;
    const double fixedWidth = stacked ? 2 * room : 3 * room + ViewGap, fixedHeight = top + (stacked ? ViewGap : 0);
    const double width = stacked ? viewWidth : 2 * viewWidth, height = stacked ? t.Height + planHeight
                                                                                : std::max(t.Height, planHeight);
    const double ppm = std::min((place.width() - fixedWidth) / width, (place.height() - fixedHeight) / height);
    if (!(ppm > 0))
        return std::nullopt;
    const double usedWidth = fixedWidth + width * ppm, usedHeight = fixedHeight + height * ppm;
    const double left = place.left() + (place.width() - usedWidth) / 2 + room;
    const double upper = place.top() + (place.height() - usedHeight) / 2 + top;
    TTankLayout layout;
    layout.Front = {left + viewWidth / 2 * ppm, upper + t.Height * ppm, ppm};
    layout.Plan = stacked ? TScale{layout.Front.OriginX, upper + t.Height * ppm + ViewGap + planHeight / 2 * ppm, ppm}
                          : TScale{left + 1.5 * viewWidth * ppm + 2 * room + ViewGap, upper + height / 2 * ppm, ppm};
    return layout;
}

// Of the arrangements (the plan under the front view or beside it, the table in one or two
// columns right of them or under them) the one that draws the tank largest with the table
// whole; without the table where none leaves the tank a readable size.
std::optional<TTankLayout> BestLayout(const QPainter& painter, const TTank& t, const QRectF& inner,
                                  const std::vector<TTable>& tables)
{
    constexpr double SmallestTank = 60;  // px, the tank's length
    const QFontMetricsF metrics(painter.font());
    std::optional<TTankLayout> best;
    const auto consider = [&](const QRectF& views, bool stacked, const TTable* table, QPointF corner) {
        std::optional<TTankLayout> layout = ViewsIn(t, views, stacked, metrics);
        if (!layout || (table && layout->Front.PixelsPerMetre * t.Length < SmallestTank))
            return;
        layout->Table = table;
        layout->Corner = corner;
        if (!best || layout->Front.PixelsPerMetre > best->Front.PixelsPerMetre)
            best = layout;
    };
    for (const TTable& table : tables) {
        const QSizeF size = TableSize(painter, table);
        for (bool stacked : {true, false}) {
            if (size.width() + 12 < inner.width() && size.height() <= inner.height())
                consider(inner.adjusted(0, 0, -size.width() - 12, 0), stacked, &table,
                         QPointF(inner.right() - size.width(), inner.top()));
            if (size.height() + SketchMargin < inner.height() && size.width() <= inner.width())
                consider(inner.adjusted(0, 0, 0, -size.height() - SketchMargin), stacked, &table,
                         QPointF(inner.left(), inner.bottom() - size.height()));
        }
    }
    if (best)
        return best;
    for (bool stacked : {true, false})
        consider(inner, stacked, nullptr, {});
    return best;
}

}  // namespace

bool DrawTankSketch(QPainter& painter, const QRectF& area, const TDesign& design, char32_t decimalMark)
{
    const std::optional<TTank> found = TankOf(design);
    if (!found || area.width() < 160 || area.height() < 120)
        return false;
    const TTank& t = *found;
    const std::vector<TTable> tables = TableForms(TableLines(design, t, decimalMark));
    const std::optional<TTankLayout> layout =
        BestLayout(painter, t, area.adjusted(SketchMargin, SketchMargin, -SketchMargin, -SketchMargin), tables);
    if (!layout)
        return false;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFrontView(painter, t, layout->Front, decimalMark);
    DrawPlan(painter, t, layout->Plan, decimalMark);
    if (layout->Table)
        DrawTable(painter, layout->Corner, *layout->Table);
    painter.restore();
    return true;
}
