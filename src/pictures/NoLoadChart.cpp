#include "NoLoadChart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>

#include "ChartAxis.h"
#include "ChartColours.h"
#include "DrawingMarks.h"
#include "FinitePositive.h"
#include "PictureText.h"

namespace {

const QColor LossColour(30, 80, 170);
const QColor CurrentColour(190, 90, 20);
const QColor RangeFill(226, 242, 226);

bool Drawable(const TNoLoadChart& chart)
{
    const auto good = [](const TNoLoadChartPoint& p) {
        return FinitePositive(p.LimbInduction) && FinitePositive(p.Loss) && FinitePositive(p.Current);
    };
    if (chart.Points.size() < 2 || !good(chart.Design) || !std::all_of(chart.Points.begin(), chart.Points.end(), good))
        return false;
    return std::is_sorted(chart.Points.begin(), chart.Points.end(),
                          [](const TNoLoadChartPoint& a, const TNoLoadChartPoint& b) {
                              return a.LimbInduction < b.LimbInduction;
                          }) &&
           chart.Points.back().LimbInduction > chart.Points.front().LimbInduction;
}

// A scale over the curve and the design's point, padded so that no line lies on the frame. A
// guarantee joins it where it lies near them: one far off would squeeze the curve flat.
TAxis ScaleOver(const std::vector<double>& curve, std::initializer_list<double> guarantees, int ticks)
{
    const auto [lo, hi] = std::minmax_element(curve.begin(), curve.end());
    double low = *lo, high = *hi;
    for (double g : guarantees)
        if (FinitePositive(g) && g < 3 * *hi && g > *lo / 3) {
            low = std::min(low, g);
            high = std::max(high, g);
        }
    const double pad = 0.05 * (high - low);
    return TAxis(std::max(0.0, low - pad), high + pad, ticks);
}

struct TPlot {
    QRectF Frame;
    TAxis X, Loss, Current;

    double x(double b) const { return Frame.left() + Frame.width() * X.Share(b); }
    double y(const TAxis& axis, double v) const { return Frame.bottom() - Frame.height() * axis.Share(v); }
};

void DrawCurve(QPainter& painter, const TPlot& plot, const std::vector<TNoLoadChartPoint>& points, bool loss)
{
    QPolygonF curve;
    for (const TNoLoadChartPoint& p : points)
        curve << QPointF(plot.x(p.LimbInduction), loss ? plot.y(plot.Loss, p.Loss) : plot.y(plot.Current, p.Current));
    painter.setPen(QPen(loss ? LossColour : CurrentColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(curve);
}

// The rating's guarantees and their margins across the plot, each named above its line: Px's
// at the left, i0's at the right. A name that would run into one already written is left out;
// its line stays.
class TReferenceLines {
public:
    explicit TReferenceLines(const TPlot& plot) : plot_(plot) {}

    void Add(QPainter& painter, const TAxis& axis, double value, bool loss, Qt::PenStyle style, const QString& name)
    {
        const double y = plot_.y(axis, value);
        if (!FinitePositive(value) || y < plot_.Frame.top() || y > plot_.Frame.bottom())
            return;
        const QColor colour = loss ? LossColour : CurrentColour;
        painter.setPen(QPen(colour, 1, style));
        painter.drawLine(QPointF(plot_.Frame.left(), y), QPointF(plot_.Frame.right(), y));
        const QFontMetricsF metrics(painter.font());
        const double width = std::min(metrics.horizontalAdvance(name) + 4, plot_.Frame.width() / 2 - 4);
        const double left = loss ? plot_.Frame.left() + 4 : plot_.Frame.right() - 4 - width;
        const QRectF box(left, y - metrics.height(), width, metrics.height());
        for (const QRectF& named : named_)
            if (named.intersects(box))
                return;
        named_.push_back(box);
        painter.setPen(colour);
        FittedText(painter, box, name, loss ? Qt::AlignLeft : Qt::AlignRight);
    }

private:
    const TPlot& plot_;
    std::vector<QRectF> named_;
};

void DrawScales(QPainter& painter, const TPlot& plot, const QRectF& area, double leftRoom, char32_t decimalMark)
{
    const QRectF& frame = plot.Frame;
    const double line = painter.fontMetrics().height();
    painter.setPen(QPen(GridColour, 0.6));
    for (double v : plot.Loss.Ticks())
        painter.drawLine(QPointF(frame.left(), plot.y(plot.Loss, v)), QPointF(frame.right(), plot.y(plot.Loss, v)));
    for (double b : plot.X.Ticks())
        painter.drawLine(QPointF(plot.x(b), frame.top()), QPointF(plot.x(b), frame.bottom()));
    painter.setPen(LossColour);
    for (double v : plot.Loss.Ticks())
        painter.drawText(QRectF(area.left(), plot.y(plot.Loss, v) - line / 2, leftRoom, line),
                         Qt::AlignRight | Qt::AlignVCenter, PictureNumber(v, decimalMark));
    painter.setPen(CurrentColour);
    for (double v : plot.Current.Ticks())
        painter.drawText(QRectF(frame.right() + 4, plot.y(plot.Current, v) - line / 2, area.right() - frame.right() - 4,
                                line),
                         Qt::AlignLeft | Qt::AlignVCenter, PictureNumber(v, decimalMark));
    painter.setPen(Qt::black);
    for (double b : plot.X.Ticks())
        painter.drawText(QRectF(plot.x(b) - 40, frame.bottom() + 2, 80, line), Qt::AlignCenter,
                         PictureNumber(b, decimalMark));
    FittedText(painter, QRectF(frame.left(), frame.bottom() + line + 2, frame.width(), line),
               "Индукция в стержне Bс, Тл (заливка — рекомендуемый диапазон)", Qt::AlignHCenter);
}

}  // namespace

bool DrawNoLoadChart(QPainter& painter, const QRectF& area, const TNoLoadStage& stage, char32_t decimalMark)
{
    const TNoLoadChart& chart = stage.Chart;
    if (!Drawable(chart) || area.width() < 200 || area.height() < 120)
        return false;
    const TNoLoadInput& in = stage.Input;
    const auto number = [decimalMark](double v) { return PictureNumber(v, decimalMark); };
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();

    std::vector<double> losses{chart.Design.Loss}, currents{chart.Design.Current};
    for (const TNoLoadChartPoint& p : chart.Points) {
        losses.push_back(p.Loss);
        currents.push_back(p.Current);
    }
    const double lossMargin = in.RatedNoLoadLoss * (1 + in.LossTolerance);
    const double currentMargin = in.RatedNoLoadCurrent * (1 + in.CurrentTolerance);
    const int yTicks = std::clamp(int(area.height() / 60), 2, 6);
    TPlot plot{{},
               TAxis(std::min(chart.Points.front().LimbInduction, chart.Design.LimbInduction),
                     std::max(chart.Points.back().LimbInduction, chart.Design.LimbInduction),
                     std::clamp(int(area.width() / 90), 2, 8)),
               ScaleOver(losses, {in.RatedNoLoadLoss, lossMargin}, yTicks),
               ScaleOver(currents, {in.RatedNoLoadCurrent, currentMargin}, yTicks)};
    const double leftRoom = metrics.horizontalAdvance(number(plot.Loss.High) + "0") + 6;
    const double rightRoom = metrics.horizontalAdvance(number(plot.Current.High) + "0") + 6;
    plot.Frame = QRectF(area.left() + leftRoom + 4, area.top() + 2.6 * line, area.width() - leftRoom - rightRoom - 8,
                        area.height() - 4.8 * line);
    if (plot.Frame.width() < 60 || plot.Frame.height() < 30)
        return false;
    const QRectF& frame = plot.Frame;

    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    if (std::isfinite(chart.Range.Min) && std::isfinite(chart.Range.Max) && chart.Range.Max > chart.Range.Min) {
        const double left = std::clamp(plot.x(chart.Range.Min), frame.left(), frame.right());
        const double right = std::clamp(plot.x(chart.Range.Max), frame.left(), frame.right());
        painter.fillRect(QRectF(QPointF(left, frame.top()), QPointF(right, frame.bottom())), RangeFill);
    }
    DrawScales(painter, plot, area, leftRoom, decimalMark);

    TReferenceLines references(plot);
    references.Add(painter, plot.Loss, in.RatedNoLoadLoss, true, Qt::DashLine,
                   "Pх,зад = " + number(in.RatedNoLoadLoss) + " Вт");
    references.Add(painter, plot.Loss, lossMargin, true, Qt::DotLine,
                   "Pх,зад +" + number(100 * in.LossTolerance) + " %");
    references.Add(painter, plot.Current, in.RatedNoLoadCurrent, false, Qt::DashLine,
                   "i0,зад = " + number(in.RatedNoLoadCurrent) + " %");
    references.Add(painter, plot.Current, currentMargin, false, Qt::DotLine,
                   "i0,зад +" + number(100 * in.CurrentTolerance) + " %");
    DrawCurve(painter, plot, chart.Points, true);
    DrawCurve(painter, plot, chart.Points, false);

    // The design's point on both curves, joined by its induction.
    const double x = plot.x(chart.Design.LimbInduction);
    ThinLine(painter, QPointF(x, frame.top()), QPointF(x, frame.bottom()), Qt::DashDotLine);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(LossColour);
    painter.drawEllipse(QPointF(x, plot.y(plot.Loss, chart.Design.Loss)), 4.5, 4.5);
    painter.setBrush(CurrentColour);
    painter.drawEllipse(QPointF(x, plot.y(plot.Current, chart.Design.Current)), 4.5, 4.5);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    // Above the plot: the design's figures, and which curve reads on which scale.
    const QRectF heading(area.left() + 4, area.top() + 2, area.width() - 8, line);
    FittedText(painter, heading,
               "● Расчет: Bс = " + number(chart.Design.LimbInduction) + " Тл; Pх = " + number(chart.Design.Loss) +
                   " Вт; i0 = " + number(chart.Design.Current) + " %",
               Qt::AlignLeft);
    const QRectF legend = heading.translated(0, line + 2);
    painter.setPen(LossColour);
    FittedText(painter, QRectF(legend.left(), legend.top(), legend.width() / 2, line), "— Pх, Вт (шкала слева)",
               Qt::AlignLeft);
    painter.setPen(CurrentColour);
    FittedText(painter, QRectF(legend.center().x(), legend.top(), legend.width() / 2, line), "— i0, % (шкала справа)",
               Qt::AlignRight);
    painter.restore();
    return true;
}
