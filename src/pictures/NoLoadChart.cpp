#include "NoLoadChart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>

#include "DrawingMarks.h"
#include "PictureText.h"
#include "PictureView.h"

namespace {

const QColor LossColour(30, 80, 170);
const QColor CurrentColour(190, 90, 20);
const QColor RangeFill(226, 242, 226);

bool Positive(double v)
{
    return std::isfinite(v) && v > 0;
}

bool Drawable(const TNoLoadStage& stage)
{
    const TNoLoadChart& chart = stage.Chart;
    if (chart.Points.size() < 2)
        return false;
    const auto good = [](const TNoLoadChartPoint& p) {
        return Positive(p.LimbInduction) && Positive(p.Loss) && Positive(p.Current);
    };
    if (!std::all_of(chart.Points.begin(), chart.Points.end(), good) || !good(chart.Design))
        return false;
    return chart.Points.back().LimbInduction > chart.Points.front().LimbInduction;
}

// A scale from lo to hi in steps of 1, 2 or 5 times a power of ten, about `ticks` of them.
struct TAxis {
    double Low = 0, High = 1, Step = 1;

    TAxis(double lo, double hi, int ticks)
    {
        if (!(hi > lo)) {
            const double pad = lo > 0 ? 0.1 * lo : 1;
            lo -= pad;
            hi += pad;
        }
        const double rough = (hi - lo) / ticks;
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        Step = power * (rough <= power ? 1 : rough <= 2 * power ? 2 : rough <= 5 * power ? 5 : 10);
        Low = std::floor(lo / Step) * Step;
        High = std::ceil(hi / Step) * Step;
    }

    std::vector<double> Ticks() const
    {
        std::vector<double> ticks;
        for (double v = Low; v <= High + Step / 1000; v += Step)
            ticks.push_back(std::fabs(v) < Step / 1000 ? 0 : v);
        return ticks;
    }
};

// The value range of the curve and its reference lines, padded a little so that no line lies
// on the frame.
TAxis AxisOver(std::vector<double> values, int ticks)
{
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const double pad = 0.05 * (*hi - *lo);
    return TAxis(std::max(0.0, *lo - pad), *hi + pad, ticks);
}

struct TPlot {
    QRectF Frame;
    TAxis X, Loss, Current;

    double x(double b) const { return Frame.left() + Frame.width() * (b - X.Low) / (X.High - X.Low); }
    double yLoss(double v) const { return Frame.bottom() - Frame.height() * (v - Loss.Low) / (Loss.High - Loss.Low); }
    double yCurrent(double v) const
    {
        return Frame.bottom() - Frame.height() * (v - Current.Low) / (Current.High - Current.Low);
    }
};

void DrawCurve(QPainter& painter, const TPlot& plot, const std::vector<TNoLoadChartPoint>& points, bool loss,
               QColor colour)
{
    QPolygonF curve;
    for (const TNoLoadChartPoint& p : points)
        curve << QPointF(plot.x(p.LimbInduction), loss ? plot.yLoss(p.Loss) : plot.yCurrent(p.Current));
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(curve);
}

// A rating's value or its limit across the plot, named at its right end inside the frame.
void ReferenceLine(QPainter& painter, const TPlot& plot, double y, QColor colour, Qt::PenStyle style,
                   const QString& name, bool left)
{
    if (y < plot.Frame.top() || y > plot.Frame.bottom())
        return;
    painter.setPen(QPen(colour, 1, style));
    painter.drawLine(QPointF(plot.Frame.left(), y), QPointF(plot.Frame.right(), y));
    painter.setPen(colour);
    const QFontMetricsF metrics(painter.font());
    const QRectF box = left ? QRectF(plot.Frame.left() + 4, y - metrics.height(), plot.Frame.width() / 2, metrics.height())
                            : QRectF(plot.Frame.center().x(), y - metrics.height(), plot.Frame.width() / 2 - 4,
                                     metrics.height());
    FittedText(painter, box, name, left ? Qt::AlignLeft : Qt::AlignRight);
}

}  // namespace

bool DrawNoLoadChart(QPainter& painter, const QRectF& area, const TNoLoadStage& stage, char32_t decimalMark)
{
    if (!Drawable(stage) || area.width() < 200 || area.height() < 120)
        return false;
    const TNoLoadChart& chart = stage.Chart;
    const TNoLoadInput& in = stage.Input;
    const auto number = [decimalMark](double v) { return PictureNumber(v, decimalMark); };
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();

    std::vector<double> losses{chart.Design.Loss}, currents{chart.Design.Current};
    for (const TNoLoadChartPoint& p : chart.Points) {
        losses.push_back(p.Loss);
        currents.push_back(p.Current);
    }
    const bool lossGiven = Positive(in.RatedNoLoadLoss);
    const bool currentGiven = Positive(in.RatedNoLoadCurrent);
    if (lossGiven)
        losses.insert(losses.end(), {in.RatedNoLoadLoss, in.RatedNoLoadLoss * (1 + in.LossTolerance)});
    if (currentGiven)
        currents.insert(currents.end(), {in.RatedNoLoadCurrent, in.RatedNoLoadCurrent * (1 + in.CurrentTolerance)});
    // A limit far off the curves would squeeze them flat: it is drawn only where the curves lie.
    const auto curveSpan = [](const std::vector<double>& v, std::size_t curve) {
        const auto [lo, hi] = std::minmax_element(v.begin(), v.begin() + std::ptrdiff_t(curve));
        return std::vector<double>{*lo, *hi};
    };
    const std::size_t curve = chart.Points.size() + 1;
    std::vector<double> lossSpan = curveSpan(losses, curve), currentSpan = curveSpan(currents, curve);
    for (std::size_t i = curve; i < losses.size(); ++i)
        if (losses[i] < 3 * lossSpan[1] && losses[i] > lossSpan[0] / 3)
            lossSpan.push_back(losses[i]);
    for (std::size_t i = curve; i < currents.size(); ++i)
        if (currents[i] < 3 * currentSpan[1] && currents[i] > currentSpan[0] / 3)
            currentSpan.push_back(currents[i]);

    const double lowB = std::min(chart.Points.front().LimbInduction, chart.Design.LimbInduction);
    const double highB = std::max(chart.Points.back().LimbInduction, chart.Design.LimbInduction);
    const int yTicks = std::clamp(int(area.height() / 60), 2, 6);
    TPlot plot{{}, TAxis(lowB, highB, std::clamp(int(area.width() / 90), 2, 8)), AxisOver(lossSpan, yTicks),
               AxisOver(currentSpan, yTicks)};
    const double leftRoom = metrics.horizontalAdvance(number(plot.Loss.High) + "0") + 6;
    const double rightRoom = metrics.horizontalAdvance(number(plot.Current.High) + "0") + 6;
    plot.Frame = QRectF(area.left() + leftRoom + 4, area.top() + 2.6 * line, area.width() - leftRoom - rightRoom - 8,
                        area.height() - 4.8 * line);
    if (plot.Frame.width() < 60 || plot.Frame.height() < 30) {
        painter.restore();
        return false;
    }
    const QRectF& frame = plot.Frame;

    // The recommended range of Bс, shaded.
    if (std::isfinite(chart.Range.Min) && std::isfinite(chart.Range.Max) && chart.Range.Max > chart.Range.Min) {
        const double left = std::clamp(plot.x(chart.Range.Min), frame.left(), frame.right());
        const double right = std::clamp(plot.x(chart.Range.Max), frame.left(), frame.right());
        painter.fillRect(QRectF(QPointF(left, frame.top()), QPointF(right, frame.bottom())), RangeFill);
    }

    // Scales: Px left, i0 right, Bс below.
    painter.setPen(QPen(QColor(215, 215, 215), 0.6));
    for (double v : plot.Loss.Ticks())
        painter.drawLine(QPointF(frame.left(), plot.yLoss(v)), QPointF(frame.right(), plot.yLoss(v)));
    for (double b : plot.X.Ticks())
        painter.drawLine(QPointF(plot.x(b), frame.top()), QPointF(plot.x(b), frame.bottom()));
    for (double v : plot.Loss.Ticks()) {
        painter.setPen(LossColour);
        painter.drawText(QRectF(area.left(), plot.yLoss(v) - line / 2, leftRoom, line), Qt::AlignRight | Qt::AlignVCenter,
                         number(v));
    }
    for (double v : plot.Current.Ticks()) {
        painter.setPen(CurrentColour);
        painter.drawText(QRectF(frame.right() + 4, plot.yCurrent(v) - line / 2, rightRoom, line),
                         Qt::AlignLeft | Qt::AlignVCenter, number(v));
    }
    painter.setPen(Qt::black);
    for (double b : plot.X.Ticks())
        painter.drawText(QRectF(plot.x(b) - 40, frame.bottom() + 2, 80, line), Qt::AlignCenter, number(b));
    FittedText(painter, QRectF(frame.left(), frame.bottom() + line + 2, frame.width(), line),
               "Индукция в стержне Bс, Тл (заливка — рекомендуемый диапазон)", Qt::AlignHCenter);

    if (lossGiven) {
        ReferenceLine(painter, plot, plot.yLoss(in.RatedNoLoadLoss), LossColour, Qt::DashLine,
                      "Px,зад = " + number(in.RatedNoLoadLoss) + " Вт", true);
        ReferenceLine(painter, plot, plot.yLoss(in.RatedNoLoadLoss * (1 + in.LossTolerance)), LossColour, Qt::DotLine,
                      "+" + number(100 * in.LossTolerance) + " %", true);
    }
    if (currentGiven) {
        ReferenceLine(painter, plot, plot.yCurrent(in.RatedNoLoadCurrent), CurrentColour, Qt::DashLine,
                      "i0,зад = " + number(in.RatedNoLoadCurrent) + " %", false);
        ReferenceLine(painter, plot, plot.yCurrent(in.RatedNoLoadCurrent * (1 + in.CurrentTolerance)), CurrentColour,
                      Qt::DotLine, "+" + number(100 * in.CurrentTolerance) + " %", false);
    }
    DrawCurve(painter, plot, chart.Points, true, LossColour);
    DrawCurve(painter, plot, chart.Points, false, CurrentColour);

    // The design's point on both curves, joined by its induction.
    const double x = plot.x(chart.Design.LimbInduction);
    ThinLine(painter, QPointF(x, frame.top()), QPointF(x, frame.bottom()), Qt::DashDotLine);
    painter.setPen(QPen(Qt::black, 1));
    for (const auto& [y, colour] : {std::pair{plot.yLoss(chart.Design.Loss), LossColour},
                                    std::pair{plot.yCurrent(chart.Design.Current), CurrentColour}}) {
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x, y), 4.5, 4.5);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);

    // Above the plot: what the curves are, and the design's figures.
    const QRectF heading(area.left() + 4, area.top() + 2, area.width() - 8, line);
    painter.setPen(Qt::black);
    FittedText(painter, heading,
               "● Расчет: Bс = " + number(chart.Design.LimbInduction) + " Тл; Px = " + number(chart.Design.Loss) +
                   " Вт; i0 = " + number(chart.Design.Current) + " %",
               Qt::AlignLeft);
    const QRectF legend = heading.translated(0, line + 2);
    painter.setPen(LossColour);
    FittedText(painter, QRectF(legend.left(), legend.top(), legend.width() / 2, line), "— Px, Вт (шкала слева)",
               Qt::AlignLeft);
    painter.setPen(CurrentColour);
    FittedText(painter, QRectF(legend.center().x(), legend.top(), legend.width() / 2, line), "— i0, % (шкала справа)",
               Qt::AlignRight);
    painter.restore();
    return true;
}

QWidget* MakeNoLoadChartView(const TNoLoadStage& stage, QWidget* parent)
{
    return MakePictureView(
        [stage](QPainter& painter, const QRectF& area) { return DrawNoLoadChart(painter, area, stage); },
        QSize(360, 240), parent);
}

QImage RenderNoLoadChart(const TNoLoadStage& stage, QSize size, double scale, char32_t decimalMark)
{
    return RenderPicture(
        [&stage, decimalMark](QPainter& painter, const QRectF& area) {
            return DrawNoLoadChart(painter, area, stage, decimalMark);
        },
        size, scale);
}
