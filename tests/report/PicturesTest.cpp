#include <cmath>
#include <limits>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "BetaSweepChart.h"
#include "Design.h"
#include "DesignFile.h"
#include "MainDimensionsSketch.h"
#include "ReferenceTables.h"

namespace {

const TMainDimensionsStage& ExampleStage()
{
    static const TMainDimensionsStage stage = [] {
        TDesign design = LoadDesign(VELKOR_EXAMPLE_DESIGN);
        ComputeAvailableStages(design, BuiltInReferenceTables());
        return *design.MainDimensions;
    }();
    return stage;
}

bool AllWhite(const QImage& image, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

}  // namespace

using TStageChange = void (*)(TMainDimensionsStage&);
Q_DECLARE_METATYPE(TStageChange)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void SketchStaysInsideItsArea_data();
    void SketchStaysInsideItsArea();
    void ChartIsDrawnWhateverTheSweepHolds_data();
    void ChartIsDrawnWhateverTheSweepHolds();
};

void PicturesTest::SketchStaysInsideItsArea_data()
{
    QTest::addColumn<TStageChange>("change");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("drawn");
    const QRect page(40, 30, 640, 520);
    QTest::newRow("worked design") << TStageChange([](TMainDimensionsStage&) {}) << page << true;
    QTest::newRow("worked design, a wide flat area") << TStageChange([](TMainDimensionsStage&) {})
                                                     << QRect(40, 30, 700, 120) << true;
    QTest::newRow("worked design, an area too small") << TStageChange([](TMainDimensionsStage&) {})
                                                      << QRect(40, 30, 60, 40) << false;
    QTest::newRow("stage not computed") << TStageChange([](TMainDimensionsStage& s) { s = {}; }) << page << false;
    QTest::newRow("diameter not a number")
        << TStageChange([](TMainDimensionsStage& s) { s.Result.NormalisedDiameter = NaN; }) << page << false;
    QTest::newRow("winding height infinite")
        << TStageChange([](TMainDimensionsStage& s) { s.Result.WindingHeight = Infinity; }) << page << false;
    QTest::newRow("negative channel")
        << TStageChange([](TMainDimensionsStage& s) { s.Input.LvHvGap = -0.009; }) << page << false;
    QTest::newRow("channel diameter a thousand times the limb's")
        << TStageChange([](TMainDimensionsStage& s) { s.Result.ChannelDiameter = 165; }) << page << false;
    QTest::newRow("gap to the yoke of a kilometre, drawn tiny")
        << TStageChange([](TMainDimensionsStage& s) { s.Input.WindingToYoke = 1000; }) << page << true;
}

// The window and the report give the sketch a place; nothing may spill out of it, and a stage
// it cannot draw leaves the place empty.
void PicturesTest::SketchStaysInsideItsArea()
{
    QFETCH(TStageChange, change);
    QFETCH(QRect, area);
    QFETCH(bool, drawn);
    TMainDimensionsStage stage = ExampleStage();
    change(stage);
    QImage image(760, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QCOMPARE(DrawMainDimensionsSketch(painter, area, stage, U','), drawn);
    painter.end();
    QImage outside = image.copy();
    QPainter(&outside).fillRect(area, Qt::white);
    QVERIFY(AllWhite(outside, outside.rect()));
    QCOMPARE(AllWhite(image, area), !drawn);
}

void PicturesTest::ChartIsDrawnWhateverTheSweepHolds_data()
{
    QTest::addColumn<TStageChange>("change");
    QTest::newRow("worked design") << TStageChange([](TMainDimensionsStage&) {});
    QTest::newRow("no points") << TStageChange([](TMainDimensionsStage& s) { s.Sweep.clear(); });
    QTest::newRow("one point, flat curves") << TStageChange([](TMainDimensionsStage& s) { s.Sweep.resize(1); });
    QTest::newRow("figures not numbers") << TStageChange([](TMainDimensionsStage& s) {
        s.Sweep[0].RelativeCost = NaN;
        s.Sweep[1].Beta = Infinity;
        s.Sweep[2].MeanCurrentDensity = -Infinity;
        s.Result.NormalisedBeta = NaN;
    });
}

void PicturesTest::ChartIsDrawnWhateverTheSweepHolds()
{
    QFETCH(TStageChange, change);
    TMainDimensionsStage stage = ExampleStage();
    change(stage);
    const QImage chart = RenderBetaSweepChart(stage.Sweep, stage.Result.NormalisedBeta, QSize(640, 400), 2, U',');
    QCOMPARE(chart.size(), QSize(1280, 800));
    QVERIFY(!AllWhite(chart, chart.rect()));
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
