#include "LossShareChart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "PictureText.h"
#include "fields/ShortCircuitFields.h"

namespace {

struct TPart {
    const char* Name;
    double Loss;  // W
    QColor Colour;
};

std::array<TPart, 6> Parts(const TShortCircuitLossesResult& r)
{
    return {{{"Основные НН", r.Lv.BasicLoss, QColor(40, 90, 170)},
             {"Основные ВН", r.Hv.BasicLoss, QColor(190, 60, 50)},
             {"Добавочные НН", r.Lv.BasicLoss * (r.Lv.EddyFactor - 1), QColor(120, 160, 220)},
             {"Добавочные ВН", r.Hv.BasicLoss * (r.Hv.EddyFactor - 1), QColor(235, 140, 120)},
             {"Отводы", r.Lv.LeadLoss + r.Hv.LeadLoss, QColor(90, 150, 80)},
             {"Бак и конструкции", r.TankLoss, QColor(150, 150, 150)}}};
}

bool Drawable(const TShortCircuitLossesStage& stage)
{
    const TShortCircuitLossesResult& r = stage.Result;
    if (!std::isfinite(r.Loss) || !(r.Loss > 0))
        return false;
    for (const TPart& part : Parts(r))
        if (!std::isfinite(part.Loss) || part.Loss < 0)
            return false;
    const double given = stage.Input.RatedLoss;
    return std::isfinite(given) && given > 0 && std::isfinite(stage.Input.LossTolerance) &&
           stage.Input.LossTolerance >= 0 && given < 1e6 * r.Loss && r.Loss < 1e6 * given;
}

// The chart's rows, in lines of text: the heading, the room above the bar for the mark of the given
// Pk, the bar, and the legend in two columns.
constexpr double LinesAboveBar = 2.9;
constexpr double BarLines = 1.6;
constexpr int LegendColumns = 2;
constexpr double TwoColumnLegendWidth = 520;  // px for two columns of the legend
constexpr double Padding = 4;        // px above and below
constexpr double LegendGap = 12;     // px between the bar and the legend

double LineOf(const QFontMetricsF& metrics)
{
    return metrics.height() + 4;
}

}  // namespace

QSize LossShareChartSize(const QFont& font)
{
    const double line = LineOf(QFontMetricsF(font));
    const int legendRows = (int(std::tuple_size_v<decltype(Parts({}))>) + LegendColumns - 1) / LegendColumns;
    return QSize(int(std::ceil(TwoColumnLegendWidth + 16)),
                 int(std::ceil(2 * Padding + (LinesAboveBar + BarLines + legendRows) * line + LegendGap)));
}

bool DrawLossShareChart(QPainter& painter, const QRectF& area, const TShortCircuitLossesStage& stage,
                        char32_t decimalMark)
{
    if (!Drawable(stage) || area.width() < 40 || area.height() < 40)
        return false;
    const TShortCircuitLossesResult& r = stage.Result;
    const double given = stage.Input.RatedLoss;
    const double tolerance = stage.Input.LossTolerance;
    const auto watts = [decimalMark](double w) { return PictureNumber(w, decimalMark) + " Вт"; };
    // Shares to two decimals, which is all they say.
    const auto percent = [decimalMark](double share) {
        return QString::number(100 * share, 'f', 2).replace(u'.', QChar(char16_t(decimalMark))) + " %";
    };

    painter.save();
    // A flatter area than the chart needs cuts it short rather than let it spill.
    painter.setClipRect(area, Qt::IntersectClip);
    const double line = LineOf(QFontMetricsF(painter.font()));
    const QRectF inner = area.adjusted(8, Padding, -8, -Padding);
    painter.setPen(Qt::black);
    // A narrow area takes the heading on two lines rather than cut it short.
    const QString heading = "Pк = " + watts(r.Loss) + "; задано " + watts(given) + ", отклонение " +
                            QString::fromStdString(ShownWithUnit(QuantityOf(LossesResultFields, "LossDeviation"),
                                                                 r.LossDeviation, decimalMark));
    const int headingLines = painter.fontMetrics().horizontalAdvance(heading) > inner.width() ? 2 : 1;
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), headingLines * line),
                     int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), heading);

    // One scale for the bar and the given Pk with its band, so that the bar's end reads against it.
    const double top = std::max(r.Loss, given * (1 + tolerance)) * 1.04;
    const double barTop = inner.top() + (headingLines + LinesAboveBar - 1) * line;
    const double barHeight = BarLines * line;
    const auto x = [&](double w) { return inner.left() + inner.width() * w / top; };

    const QRectF band(QPointF(x(given * (1 - tolerance)), barTop - 0.8 * line),
                      QPointF(x(given * (1 + tolerance)), barTop + barHeight + 6));
    painter.fillRect(band, QColor(255, 236, 160));
    double at = 0;
    for (const TPart& part : Parts(r)) {
        const QRectF segment(QPointF(x(at), barTop), QPointF(x(at + part.Loss), barTop + barHeight));
        painter.fillRect(segment, part.Colour);
        const QString share = percent(part.Loss / r.Loss);
        if (painter.fontMetrics().horizontalAdvance(share) + 4 < segment.width()) {
            painter.setPen(Qt::white);
            painter.drawText(segment, Qt::AlignCenter, share);
        }
        at += part.Loss;
    }
    painter.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(x(given), barTop - 0.8 * line), QPointF(x(given), barTop + barHeight + 6));
    painter.setPen(Qt::black);
    const QString mark = "задано ±" + PictureNumber(100 * tolerance, decimalMark) + " %";
    const double markWidth = painter.fontMetrics().horizontalAdvance(mark) + 4;
    const double markLeft = std::clamp(x(given) - markWidth / 2, inner.left(), inner.right() - markWidth);
    FittedText(painter, QRectF(markLeft, barTop - 1.85 * line, markWidth, line), mark, Qt::AlignHCenter);

    // The legend in one or two columns, as many rows as the height holds.
    const double legendTop = barTop + barHeight + LegendGap;
    const int columns = inner.width() >= TwoColumnLegendWidth ? LegendColumns : 1;
    const double columnWidth = inner.width() / columns;
    int index = 0;
    for (const TPart& part : Parts(r)) {
        const double rowTop = legendTop + (index / columns) * line;
        if (rowTop + line > inner.bottom())
            break;
        const double left = inner.left() + (index % columns) * columnWidth;
        painter.fillRect(QRectF(left, rowTop + line / 2 - 5, 10, 10), part.Colour);
        FittedText(painter, QRectF(left + 16, rowTop, columnWidth - 20, line),
             QString(part.Name) + ": " + watts(part.Loss) + ", " + percent(part.Loss / r.Loss), Qt::AlignLeft);
        ++index;
    }
    painter.restore();
    return true;
}
