#include "TemperatureChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <QFontMetricsF>

#include "ChartAxis.h"
#include "ChartColours.h"
#include "DrawingMarks.h"
#include "PictureText.h"

namespace {

const QColor WallColour(110, 110, 110);
const QColor OilColour(205, 130, 0);
const QColor TopOilLimitColour(140, 70, 20);
const QColor LimitColour(110, 40, 140);
const QColor BeyondFill(253, 230, 230);

// Stage 10's figures along the tank's height: heights in m from the tank's bottom, rises in °C.
struct TProfile {
    double Height = 0;
    double Wall = 0, OilToWall = 0, Oil = 0, TopOil = 0;
    double LvOverOil = 0, HvOverOil = 0, Lv = 0, Hv = 0;
    double WindingBottom = 0, WindingTop = 0;
    double TopOilLimit = 0, WindingLimit = 0;

    double OilAt(double h) const { return Oil + (TopOil - Oil) * (2 * h / Height - 1); }
    double WallAt(double h) const { return OilAt(h) - OilToWall; }
};

// Rises beyond any tank's are a file's, not a design's.
bool Plausible(double rise)
{
    return std::isfinite(rise) && std::fabs(rise) < 1e4;
}

std::optional<TProfile> ProfileOf(const TDesign& design)
{
    if (!design.TankThermal || !design.MagneticSystem || design.State(TStage::TankThermal) != TStageState::Computed)
        return std::nullopt;
    const TTankThermalInput& in = design.TankThermal->Input;
    const TTankThermalResult& r = design.TankThermal->Result;
    const TMagneticSystemInput& core = design.MagneticSystem->Input;
    TProfile p{r.Height, r.WallRise, r.OilToWall, r.OilRise, r.TopOilRise, in.LvRiseOverOil, in.HvRiseOverOil,
               r.LvRise, r.HvRise};
    p.WindingBottom = in.BelowCore + in.YokeHeight + core.WindingToYoke;
    p.WindingTop = p.WindingBottom + core.WindingHeight;
    p.TopOilLimit = in.TopOilRiseLimit;
    p.WindingLimit = in.WindingRiseLimit;
    for (double rise : {p.Wall, p.OilToWall, p.Oil, p.TopOil, p.LvOverOil, p.HvOverOil, p.Lv, p.Hv})
        if (!Plausible(rise))
            return std::nullopt;
    const bool limits = Plausible(p.TopOilLimit) && Plausible(p.WindingLimit) && p.TopOilLimit > 0 &&
                        p.WindingLimit > 0;
    const bool heights = std::isfinite(p.Height) && p.Height > 0 && p.Height < 1e4 && p.WindingBottom >= 0 &&
                         p.WindingTop > p.WindingBottom && p.WindingTop <= p.Height;
    return limits && heights ? std::optional(p) : std::nullopt;
}

// One line of the chart: from (AtBottom, Bottom) to (AtTop, Top), rises over heights.
struct TRiseLine {
    double Bottom = 0, Top = 0, AtBottom = 0, AtTop = 0;
    QColor Colour;
    Qt::PenStyle Style = Qt::SolidLine;
};

std::array<TRiseLine, 4> Lines(const TProfile& p)
{
    const auto colour = [](QColor own, bool fails) { return fails ? FailColour : own; };
    const double h = p.Height, b = p.WindingBottom, t = p.WindingTop;
    return {{{0, h, p.WallAt(0), p.WallAt(h), WallColour},
             {0, h, p.OilAt(0), p.OilAt(h), colour(OilColour, p.TopOil > p.TopOilLimit)},
             {b, t, p.OilAt(b) + p.LvOverOil, p.OilAt(t) + p.LvOverOil, colour(LvColour, p.Lv > p.WindingLimit)},
             {b, t, p.OilAt(b) + p.HvOverOil, p.OilAt(t) + p.HvOverOil, colour(HvColour, p.Hv > p.WindingLimit),
              Qt::DashLine}}};
}

struct TLegendLine {
    QString Text;
    QColor Colour;
    Qt::PenStyle Style = Qt::SolidLine;
    bool Point = false;  // a computed point, not a line
};

// A limit as its line's top names it.
QString LimitText(double limit, char32_t decimalMark)
{
    return "≤ " + PictureNumber(limit, decimalMark) + " °C";
}

// Each rise with its figure, and beyond its limit the limit it exceeds; the limits themselves.
std::vector<TLegendLine> Legend(const TProfile& p, const std::array<TRiseLine, 4>& lines, char32_t decimalMark)
{
    const auto deg = [decimalMark](double v) { return PictureNumber(v, decimalMark) + " °C"; };
    const auto beyond = [decimalMark](double v, double limit) {
        return v > limit ? " > " + PictureNumber(limit, decimalMark) : QString();
    };
    return {{"стенка бака: θб.в = " + deg(p.Wall), lines[0].Colour},
            {"масло в среднем: θм.в = " + deg(p.Oil), lines[1].Colour},
            {"верхнее масло: θм.в.в = " + deg(p.TopOil) + beyond(p.TopOil, p.TopOilLimit), lines[1].Colour,
             Qt::SolidLine, true},
            {"обмотка НН: θо.в1 = " + deg(p.Lv) + beyond(p.Lv, p.WindingLimit), lines[2].Colour},
            {"обмотка ВН: θо.в2 = " + deg(p.Hv) + beyond(p.Hv, p.WindingLimit), lines[3].Colour, Qt::DashLine},
            {"предел для верхнего масла: " + deg(p.TopOilLimit), TopOilLimitColour, Qt::DashLine},
            {"предел для обмоток: " + deg(p.WindingLimit), LimitColour, Qt::DashLine}};
}

constexpr double Swatch = 22;  // px, the legend's sample of a line

double LegendWidth(const QFontMetricsF& metrics, const std::vector<TLegendLine>& legend)
{
    double width = 0;
    for (const TLegendLine& line : legend)
        width = std::max(width, metrics.horizontalAdvance(line.Text));
    return width + Swatch + 14;  // the text starts 6 px after the swatch and keeps 6 px clear
}

// The legend's entries down its columns, each column a share of box.
void DrawLegend(QPainter& painter, const QRectF& box, const std::vector<TLegendLine>& legend, int columns)
{
    const double line = QFontMetricsF(painter.font()).lineSpacing(), width = box.width() / columns;
    const std::size_t rows = (legend.size() + columns - 1) / columns;
    for (std::size_t i = 0; i < legend.size(); ++i) {
        const TLegendLine& entry = legend[i];
        const double x = box.left() + double(i / rows) * width, y = box.top() + double(i % rows) * line;
        if (entry.Point) {
            painter.setPen(QPen(Qt::black, 0.8));
            painter.setBrush(entry.Colour);
            painter.drawEllipse(QPointF(x + Swatch / 2, y + line / 2), 4, 4);
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(QPen(entry.Colour, 2, entry.Style));
            painter.drawLine(QPointF(x, y + line / 2), QPointF(x + Swatch, y + line / 2));
        }
        painter.setPen(entry.Colour == FailColour ? FailColour : QColor(Qt::black));
        FittedText(painter, QRectF(x + Swatch + 6, y, width - Swatch - 12, line), entry.Text, Qt::AlignLeft);
    }
}

struct TTemperaturePlot {
    QRectF Frame;
    TAxis Rise;
    double Height = 1;

    double x(double rise) const { return Frame.left() + Frame.width() * Rise.Share(rise); }
    double y(double h) const { return Frame.bottom() - Frame.height() * h / Height; }
    QPointF operator()(double rise, double h) const { return {x(rise), y(h)}; }
};

// Short texts on the plot: each where it runs into nothing written before and stays inside the
// frame, else left out; the legend has every figure.
class TPlotTexts {
public:
    explicit TPlotTexts(const QRectF& frame) : frame_(frame.adjusted(1, 1, -1, -1)) {}

    void Add(QPainter& painter, QPointF at, const QString& text, QColor colour)
    {
        const QFontMetricsF metrics(painter.font());
        const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
        for (const QPointF& offset : {QPointF(6, -size.height() - 3), QPointF(6, 3), QPointF(-size.width() - 6, 3),
                                      QPointF(-size.width() - 6, -size.height() - 3)}) {
            const QRectF box(at + offset, size);
            if (!frame_.contains(box) ||
                std::any_of(taken_.begin(), taken_.end(), [&box](const QRectF& t) { return t.intersects(box); }))
                continue;
            taken_.push_back(box);
            painter.fillRect(box, Qt::white);
            painter.setPen(colour);
            painter.drawText(box, Qt::AlignCenter, text);
            return;
        }
    }

private:
    QRectF frame_;
    std::vector<QRectF> taken_;
};

void DrawGrid(QPainter& painter, const TTemperaturePlot& plot, const TAxis& heights, const QRectF& area, double leftRoom,
              char32_t decimalMark)
{
    const QRectF& frame = plot.Frame;
    const double line = QFontMetricsF(painter.font()).height();
    painter.setPen(QPen(GridColour, 0.6));
    for (double v : plot.Rise.Ticks())
        painter.drawLine(QPointF(plot.x(v), frame.top()), QPointF(plot.x(v), frame.bottom()));
    std::vector<double> levels;
    for (double mm : heights.Ticks())
        if (mm / 1000 < plot.Height && plot.y(mm / 1000) - frame.top() > 1.2 * line)
            levels.push_back(mm);
    for (double mm : levels)
        painter.drawLine(QPointF(frame.left(), plot.y(mm / 1000)), QPointF(frame.right(), plot.y(mm / 1000)));
    painter.setPen(Qt::black);
    for (double mm : levels)
        painter.drawText(QRectF(area.left(), plot.y(mm / 1000) - line / 2, leftRoom, line),
                         Qt::AlignRight | Qt::AlignVCenter, PictureNumber(mm, decimalMark));
    painter.drawText(QRectF(area.left(), frame.top() - line / 2, leftRoom, line), Qt::AlignRight | Qt::AlignVCenter,
                     PictureNumber(1000 * plot.Height, decimalMark));
    for (double v : plot.Rise.Ticks())
        painter.drawText(QRectF(plot.x(v) - 30, frame.bottom() + 2, 60, line), Qt::AlignCenter,
                         PictureNumber(v, decimalMark));
    // The captions whole where they fit, else in short.
    const QFontMetricsF metrics(painter.font());
    const auto caption = [&metrics](double width, std::initializer_list<QString> texts) {
        for (const QString& text : texts)
            if (metrics.horizontalAdvance(text) <= width)
                return text;
        return *std::prev(texts.end());
    };
    FittedText(painter, QRectF(frame.left(), frame.bottom() + line + 2, frame.width(), line),
               caption(frame.width(),
                       {"Превышение температуры над воздухом, °C", "Превышение над воздухом, °C", "θ, °C"}),
               Qt::AlignHCenter);
    const QString height = PictureNumber(1000 * plot.Height, decimalMark);
    FittedText(painter, QRectF(area.left() + 4, area.top() + 2, area.width() - 8, line),
               caption(area.width() - 8, {"Высота от дна бака h, мм (H = " + height + " мм)", "h, мм; H = " + height}),
               Qt::AlignLeft);
}

// The limits as dashed lines across the height, each with its figure level above the frame: the
// top oil's ending at its line, the windings' starting at its line, so that the two never meet.
struct TLimitMark {
    double Value = 0;
    QColor Colour;
    bool Left = false;
    QRectF Box;  // the figure's place; empty where there is no room for it
};

std::array<TLimitMark, 2> LimitMarks(const TTemperaturePlot& plot, const TProfile& p, const QFontMetricsF& metrics,
                                     const QRectF& area, char32_t decimalMark)
{
    std::array<TLimitMark, 2> marks{
        {{p.TopOilLimit, TopOilLimitColour, true, {}}, {p.WindingLimit, LimitColour, false, {}}}};
    for (TLimitMark& mark : marks) {
        const double x = plot.x(mark.Value), length = metrics.horizontalAdvance(LimitText(mark.Value, decimalMark)) + 4;
        const QRectF box(mark.Left ? x - length - 2 : x + 2, plot.Frame.top() - metrics.height() - 1, length,
                         metrics.height());
        if (area.contains(box))
            mark.Box = box;
    }
    return marks;
}

void DrawLimitLines(QPainter& painter, const TTemperaturePlot& plot, const std::array<TLimitMark, 2>& marks)
{
    for (const TLimitMark& mark : marks) {
        // On a whole pixel, so that the line keeps its colour.
        const double x = std::round(plot.x(mark.Value)) + 0.5;
        painter.setPen(QPen(mark.Colour, 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.Frame.top()), QPointF(x, plot.Frame.bottom()));
    }
}

void DrawLimitTexts(QPainter& painter, const std::array<TLimitMark, 2>& marks, char32_t decimalMark)
{
    for (const TLimitMark& mark : marks)
        if (!mark.Box.isEmpty()) {
            painter.setPen(mark.Colour);
            painter.drawText(mark.Box, Qt::AlignCenter, LimitText(mark.Value, decimalMark));
        }
}

void DrawRises(QPainter& painter, const TTemperaturePlot& plot, const TProfile& p, const std::array<TRiseLine, 4>& lines,
               TPlotTexts& texts, char32_t decimalMark)
{
    // The windings' lines often lie close: the LV's wide, the HV's narrow over it, both seen.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TRiseLine& line = lines[i];
        painter.setPen(QPen(line.Colour, i == 2 ? 4.5 : i == 3 ? 1.6 : 2.2, line.Style, Qt::FlatCap));
        painter.drawLine(plot(line.AtBottom, line.Bottom), plot(line.AtTop, line.Top));
    }
    // The winding's ends, and the computed points: the wall and the oil at mid-height, the top
    // oil at the top.
    painter.setPen(QPen(Qt::black, 0.8));
    for (const TRiseLine& line : {lines[2], lines[3]})
        for (const auto& [rise, h] : {std::pair{line.AtBottom, line.Bottom}, std::pair{line.AtTop, line.Top}}) {
            painter.setBrush(line.Colour);
            painter.drawRect(QRectF(plot(rise, h) - QPointF(2.5, 2.5), QSizeF(5, 5)));
        }
    const double middle = p.Height / 2;
    ThinLine(painter, plot(plot.Rise.Low, middle), plot(plot.Rise.High, middle), Qt::DotLine);
    for (const auto& [rise, h, colour] : {std::tuple{p.Wall, middle, lines[0].Colour},
                                          std::tuple{p.Oil, middle, lines[1].Colour},
                                          std::tuple{p.TopOil, p.Height, lines[1].Colour}}) {
        painter.setPen(QPen(Qt::black, 0.8));
        painter.setBrush(colour);
        painter.drawEllipse(plot(rise, h), 4, 4);
    }
    painter.setBrush(Qt::NoBrush);
    texts.Add(painter, plot(p.Oil, middle), PictureNumber(p.Oil, decimalMark), lines[1].Colour);
    texts.Add(painter, plot(p.Wall, middle), PictureNumber(p.Wall, decimalMark), Qt::black);
    texts.Add(painter, plot(p.TopOil, p.Height), PictureNumber(p.TopOil, decimalMark), lines[1].Colour);
    // The LV named at its line's foot, the HV at its head, where two close lines part; their
    // figures are in the legend.
    texts.Add(painter, plot(lines[2].AtBottom, lines[2].Bottom), "НН", lines[2].Colour);
    texts.Add(painter, plot(lines[3].AtTop, lines[3].Top), "ВН", lines[3].Colour);
}

}  // namespace

bool DrawTemperatureChart(QPainter& painter, const QRectF& area, const TDesign& design, char32_t decimalMark)
{
    const std::optional<TProfile> found = ProfileOf(design);
    if (!found || area.width() < 200 || area.height() < 140)
        return false;
    const TProfile& p = *found;
    const std::array<TRiseLine, 4> lines = Lines(p);
    const std::vector<TLegendLine> legend = Legend(p, lines, decimalMark);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();

    double low = 0, high = std::max(p.TopOilLimit, p.WindingLimit);
    for (const TRiseLine& l : lines)
        for (double v : {l.AtBottom, l.AtTop}) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    // Room right of the windings' limit for its name.
    TTemperaturePlot plot{{}, TAxis(low, high + 0.1 * (high - low), std::clamp(int(area.width() / 70), 2, 10)), p.Height};
    const TAxis heights(0, 1000 * p.Height, std::clamp(int(area.height() / 50), 2, 10));
    const double leftRoom = metrics.horizontalAdvance(PictureNumber(heights.High, decimalMark) + "0") + 4;

    // The legend right of the plot or above it, in two columns where they fit, whichever leaves
    // the plot the larger (a plot of heights wants height); without it where none leaves room.
    const double legendWidth = LegendWidth(metrics, legend);
    // Room right of the frame for half the last tick's figure.
    const double rightRoom =
        std::max(8.0, metrics.horizontalAdvance(PictureNumber(plot.Rise.High, decimalMark)) / 2 + 3);
    const QRectF inner = area.adjusted(4, 2, -rightRoom, -2);
    // Under the heights' caption the legend, where it stands above; over the frame a line for
    // the limits' figures.
    const double left = inner.left() + leftRoom + 4, legendTop = inner.top() + 1.6 * line, top = legendTop + line;
    const double bottom = inner.bottom() - 2.4 * line;
    const int aboveColumns = inner.right() - left >= 2 * legendWidth ? 2 : 1;
    const auto legendHeight = [&](int columns) {
        return double((legend.size() + columns - 1) / columns) * metrics.lineSpacing();
    };
    struct TArrangement {
        QRectF Frame, Legend;
        int Columns = 0;
    };
    const double right = inner.right() - legendWidth - 12, below = top + legendHeight(aboveColumns) + 4;
    const std::array<TArrangement, 3> arrangements{
        {{QRectF(QPointF(left, top), QPointF(right, bottom)), QRectF(right + 12, legendTop, legendWidth, legendHeight(1)), 1},
         {QRectF(QPointF(left, below), QPointF(inner.right(), bottom)),
          QRectF(left, legendTop, inner.right() - left, legendHeight(aboveColumns)), aboveColumns},
         {QRectF(QPointF(left, top), QPointF(inner.right(), bottom)), {}, 0}}};
    const auto size = [](const QRectF& frame) { return std::min(frame.width() / 1.5, frame.height()); };
    const auto roomy = [](const QRectF& frame, double w, double h) {
        return frame.width() >= w && frame.height() >= h;
    };
    const TArrangement* chosen = &arrangements[size(arrangements[0].Frame) >= size(arrangements[1].Frame) ? 0 : 1];
    if (!roomy(chosen->Frame, 140, 80))
        chosen = &arrangements[2];
    // On whole pixels, so that the frame is a crisp line.
    plot.Frame = QRectF(QPointF(std::round(chosen->Frame.left()) + 0.5, std::round(chosen->Frame.top()) + 0.5),
                        QPointF(std::round(chosen->Frame.right()) + 0.5, std::round(chosen->Frame.bottom()) + 0.5));
    if (!roomy(plot.Frame, 80, 50))
        return false;

    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(plot.x(p.WindingLimit), plot.Frame.top()), plot.Frame.bottomRight()), BeyondFill);
    DrawGrid(painter, plot, heights, inner, leftRoom, decimalMark);
    const std::array<TLimitMark, 2> limits = LimitMarks(plot, p, metrics, area, decimalMark);
    DrawLimitLines(painter, plot, limits);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot.Frame);
    TPlotTexts texts(plot.Frame);
    DrawRises(painter, plot, p, lines, texts, decimalMark);
    DrawLimitTexts(painter, limits, decimalMark);
    if (chosen->Columns > 0)
        DrawLegend(painter, chosen->Legend, legend, chosen->Columns);
    painter.restore();
    return true;
}
