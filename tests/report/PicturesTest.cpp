#include <algorithm>
#include <cmath>
#include <limits>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "BetaSweepChart.h"
#include "CoreSketch.h"
#include "Design.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "LeakageFieldChart.h"
#include "LossShareChart.h"
#include "MainDimensionsSketch.h"
#include "NoLoadChart.h"
#include "ReferenceTables.h"
#include "ShortCircuitLimitsChart.h"
#include "TankSketch.h"
#include "PictureView.h"
#include "TemperatureChart.h"
#include "WindingRisesChart.h"
#include "WindingsSketch.h"

namespace {

const TDesign& ExampleDesign()
{
    static const TDesign design = [] {
        TDesign d = LoadDesign(VELKOR_EXAMPLE_DESIGN);
        ComputeAvailableStages(d, BuiltInReferenceTables());
        return d;
    }();
    return design;
}

const TMainDimensionsStage& ExampleStage()
{
    return *ExampleDesign().MainDimensions;
}

bool AllWhite(const QImage& image, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Every length of the core and its windings times factor: the same drawing, larger or smaller.
void ScaleCore(TDesign& d, double factor)
{
    TMagneticSystemStage& core = *d.MagneticSystem;
    for (TCorePack& pack : core.Result.Packs) {
        pack.Width *= factor;
        pack.Thickness *= factor;
        pack.HalfHeight *= factor;
    }
    for (double* length : {&core.Input.LimbDiameter, &core.Input.WindingHeight, &core.Input.WindingToYoke,
                           &core.Result.LimbPitch, &core.Result.LimbLength, &core.Result.YokeWidth,
                           &d.LvWinding->Result.InnerDiameter, &d.LvWinding->Result.OuterDiameter,
                           &d.HvWinding->Result.InnerDiameter, &d.HvWinding->Result.OuterDiameter})
        *length *= factor;
}

// The core computed again with so many steps.
void Steps(TDesign& d, int steps)
{
    d.Overrides.Set(TStage::MagneticSystem, "steps", steps);
    ComputeStage(d, TStage::MagneticSystem, BuiltInReferenceTables());
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Example D's tank computed again with the designer's value of that key.
void TankWith(TDesign& d, const char* key, double value)
{
    d.Overrides.Set(TStage::TankThermal, key, value);
    ComputeStage(d, TStage::TankThermal, BuiltInReferenceTables());
}

// Every length of the tank and of what it holds times factor.
void ScaleTank(TDesign& d, double factor)
{
    ScaleCore(d, factor);
    TTankThermalStage& tank = *d.TankThermal;
    TTubeData& tube = tank.Input.Tube;
    for (double* length : {&tank.Input.HvOuterDiameter, &tank.Input.LimbPitch, &tank.Input.LimbLength,
                           &tank.Input.YokeHeight, &tank.Input.BelowCore, &tank.Input.YokeToCover, &tube.Diameter,
                           &tube.PitchInRow, &tube.PitchBetweenRows, &tube.BendRadius, &tube.FirstStraight,
                           &tube.TopGap, &tube.BottomGap, &tank.Result.Width, &tank.Result.Length,
                           &tank.Result.Height})
        *length *= factor;
    for (TTubeRow& row : tank.Result.TubeRows)
        for (double* length : {&row.Straight, &row.EndDistance, &row.Length})
            *length *= factor;
}

int CountColour(const QImage& image, QRgb colour, int column = -1)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = column < 0 ? 0 : column; x < (column < 0 ? image.width() : column + 1); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// The columns of the image that colour runs down for a third of its height: the chart's
// vertical lines of that colour.
std::vector<int> VerticalLines(const QImage& image, QRgb colour)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (CountColour(image, colour, x) > image.height() / 3)
            columns.push_back(x);
    return columns;
}

}  // namespace

using TStageChange = void (*)(TMainDimensionsStage&);
Q_DECLARE_METATYPE(TStageChange)
using TDesignChange = void (*)(TDesign&);
Q_DECLARE_METATYPE(TDesignChange)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void SketchStaysInsideItsArea_data();
    void SketchStaysInsideItsArea();
    void WindingsSketchStaysInsideItsArea_data();
    void WindingsSketchStaysInsideItsArea();
    void ShortCircuitChartsStayInsideTheirAreas_data();
    void ShortCircuitChartsStayInsideTheirAreas();
    void CoreSketchStaysInsideItsArea_data();
    void CoreSketchStaysInsideItsArea();
    void NoLoadChartStaysInsideItsArea_data();
    void NoLoadChartStaysInsideItsArea();
    void ChartIsDrawnWhateverTheSweepHolds_data();
    void ChartIsDrawnWhateverTheSweepHolds();
    void TankPicturesStayInsideTheirAreas_data();
    void TankPicturesStayInsideTheirAreas();
    void TemperatureChartShowsTheLimitsWhereTheyAre();
    void WindingRisesChartStaysInsideItsArea_data();
    void WindingRisesChartStaysInsideItsArea();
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

// What one sketch drew into its area of an image, and whether it spilled out of it.
template <typename TDraw>
void CheckDrawnInside(const QRect& area, bool drawn, TDraw draw)
{
    QImage image(760, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QCOMPARE(draw(painter, QRectF(area)), drawn);
    painter.end();
    QImage outside = image.copy();
    QPainter(&outside).fillRect(area, Qt::white);
    QVERIFY(AllWhite(outside, outside.rect()));
    QCOMPARE(AllWhite(image, area), !drawn);
}

// Either picture of the core's stages from the test's row: nothing outside its place, and the
// place left empty where the stage cannot be drawn.
void CheckCoreStagePicture(bool chart)
{
    QFETCH(TDesignChange, change);
    QFETCH(QRect, area);
    QFETCH(bool, drawn);
    TDesign design = ExampleDesign();
    change(design);
    CheckDrawnInside(area, drawn, [&design, chart](QPainter& painter, const QRectF& place) {
        return chart ? DrawNoLoadChart(painter, place, *design.NoLoad, U',')
                     : DrawCoreSketch(painter, place, design, U',');
    });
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
    CheckDrawnInside(area, drawn, [&stage](QPainter& painter, const QRectF& place) {
        return DrawMainDimensionsSketch(painter, place, stage, U',');
    });
}

// The windings as a file may hold them: odd, out of date, or beyond any drawing.
void PicturesTest::WindingsSketchStaysInsideItsArea_data()
{
    QTest::addColumn<TDesignChange>("change");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("drawn");
    const QRect page(40, 30, 640, 520);
    const auto same = TDesignChange([](TDesign&) {});
    QTest::newRow("worked design") << same << page << true;
    QTest::newRow("worked design, a wide flat area") << same << QRect(40, 30, 700, 120) << true;
    QTest::newRow("worked design, a tall narrow area") << same << QRect(40, 30, 300, 560) << true;
    QTest::newRow("worked design, an area too small") << same << QRect(40, 30, 60, 40) << false;
    QTest::newRow("LV only: the HV winding estimated")
        << TDesignChange([](TDesign& d) { d.HvWinding.reset(); }) << page << true;
    QTest::newRow("LV out of date: stage 2's sketch")
        << TDesignChange([](TDesign& d) { MarkLaterStagesOutOfDate(d, TStage::MainDimensions); }) << page << true;
    QTest::newRow("no stage 2") << TDesignChange([](TDesign& d) { d.MainDimensions.reset(); }) << page << false;
    QTest::newRow("one LV layer, paper instead of a channel") << TDesignChange([](TDesign& d) {
        d.LvWinding->Input.Layers = 1;
        d.LvWinding->Input.LayerChannel = 0;
    }) << page << true;
    QTest::newRow("HV in one coil") << TDesignChange([](TDesign& d) {
        d.HvWinding->Result.InnerCoilLayers = d.HvWinding->Result.Layers;
        d.HvWinding->Result.CoilChannels = 0;
    }) << page << true;
    QTest::newRow("a million HV layers")
        << TDesignChange([](TDesign& d) { d.HvWinding->Result.Layers = 1'000'000; }) << page << false;
    QTest::newRow("inner coil beyond the layers")
        << TDesignChange([](TDesign& d) { d.HvWinding->Result.InnerCoilLayers = 50; }) << page << false;
    QTest::newRow("LV layers negative")
        << TDesignChange([](TDesign& d) { d.LvWinding->Input.Layers = -2; }) << page << false;
    QTest::newRow("D2″ not a number")
        << TDesignChange([](TDesign& d) { d.HvWinding->Result.OuterDiameter = NaN; }) << page << false;
    QTest::newRow("HV inside the LV winding")
        << TDesignChange([](TDesign& d) { d.HvWinding->Result.InnerDiameter = 0.2; }) << page << false;
    QTest::newRow("winding height infinite")
        << TDesignChange([](TDesign& d) { d.LvWinding->Result.Height = Infinity; }) << page << false;
    QTest::newRow("layers wider than the winding, cut at its edge")
        << TDesignChange([](TDesign& d) { d.HvWinding->Result.InsulatedDiameter = 0.02; }) << page << true;
}

void PicturesTest::WindingsSketchStaysInsideItsArea()
{
    QFETCH(TDesignChange, change);
    QFETCH(QRect, area);
    QFETCH(bool, drawn);
    TDesign design = ExampleDesign();
    change(design);
    CheckDrawnInside(area, drawn, [&design](QPainter& painter, const QRectF& place) {
        return DrawWindingsSketch(painter, place, design, U',');
    });
}

// Both short-circuit charts as a file may hold their stages: odd shares, a rating far off, no
// figures at all.
void PicturesTest::ShortCircuitChartsStayInsideTheirAreas_data()
{
    QTest::addColumn<TDesignChange>("change");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("lossesDrawn");
    QTest::addColumn<bool>("fieldDrawn");
    QTest::addColumn<bool>("limitsDrawn");
    const QRect page(40, 30, 640, 300);
    const auto same = TDesignChange([](TDesign&) {});
    QTest::newRow("worked design") << same << page << true << true << true;
    QTest::newRow("worked design, a narrow window") << same << QRect(40, 30, 240, 230) << true << true << true;
    QTest::newRow("worked design, a wide flat area") << same << QRect(40, 30, 700, 90) << true << true << true;
    QTest::newRow("worked design, an area too small") << same << QRect(40, 30, 30, 30) << false << false << false;
    QTest::newRow("Pк ten times the rating's") << TDesignChange([](TDesign& d) {
        d.ShortCircuitLosses->Input.RatedLoss = 365;
        d.ShortCircuitLosses->Result.LossDeviation = 9;
    }) << page << true << true << true;
    QTest::newRow("rating's Pк ten times the design's, tolerance 100 %") << TDesignChange([](TDesign& d) {
        d.ShortCircuitLosses->Input.RatedLoss = 36500;
        d.ShortCircuitLosses->Input.LossTolerance = 1;
    }) << page << true << true << true;
    QTest::newRow("all of Pк in the tank") << TDesignChange([](TDesign& d) {
        TShortCircuitLossesResult& r = d.ShortCircuitLosses->Result;
        r.Lv = r.Hv = {};
        r.Loss = r.TankLoss;
    }) << page << true << true << true;
    QTest::newRow("Pк not a number") << TDesignChange([](TDesign& d) { d.ShortCircuitLosses->Result.Loss = NaN; })
                                     << page << false << true << true;
    QTest::newRow("a loss negative")
        << TDesignChange([](TDesign& d) { d.ShortCircuitLosses->Result.TankLoss = -5; }) << page << false << true << true;
    QTest::newRow("rating's Pк zero")
        << TDesignChange([](TDesign& d) { d.ShortCircuitLosses->Input.RatedLoss = 0; }) << page << false << true << true;
    QTest::newRow("no LV–HV channel")
        << TDesignChange([](TDesign& d) { d.ShortCircuitVoltage->Input.LvHvGap = 0; }) << page << true << true << true;
    QTest::newRow("peak current infinite") << TDesignChange([](TDesign& d) {
        d.ShortCircuitVoltage->Result.Hv.PeakCurrent = Infinity;
    }) << page << true << false << true;
    QTest::newRow("windings of no width") << TDesignChange([](TDesign& d) {
        TShortCircuitVoltageInput& in = d.ShortCircuitVoltage->Input;
        in.LvRadialSize = in.HvRadialSize = in.LvHvGap = 0;
    }) << page << true << false << true;
    QTest::newRow("θк a thousand times its limit") << TDesignChange([](TDesign& d) {
        d.ShortCircuitVoltage->Result.Lv.Temperature = 250'000;
    }) << page << true << true << true;
    QTest::newRow("stress limit zero") << TDesignChange([](TDesign& d) {
        d.ShortCircuitVoltage->Input.Heating.MaxStress = 0;
    }) << page << true << true << false;
    QTest::newRow("uk not a number")
        << TDesignChange([](TDesign& d) { d.ShortCircuitVoltage->Result.Voltage = NaN; }) << page << true << true
        << false;
}

void PicturesTest::ShortCircuitChartsStayInsideTheirAreas()
{
    QFETCH(TDesignChange, change);
    QFETCH(QRect, area);
    QFETCH(bool, lossesDrawn);
    QFETCH(bool, fieldDrawn);
    QFETCH(bool, limitsDrawn);
    TDesign design = ExampleDesign();
    QVERIFY(design.ShortCircuitLosses && design.ShortCircuitVoltage);
    change(design);
    CheckDrawnInside(area, lossesDrawn, [&design](QPainter& painter, const QRectF& place) {
        return DrawLossShareChart(painter, place, *design.ShortCircuitLosses, U',');
    });
    CheckDrawnInside(area, fieldDrawn, [&design](QPainter& painter, const QRectF& place) {
        return DrawLeakageFieldChart(painter, place, *design.ShortCircuitVoltage, U',');
    });
    CheckDrawnInside(area, limitsDrawn, [&design](QPainter& painter, const QRectF& place) {
        return DrawShortCircuitLimitsChart(painter, place, *design.ShortCircuitVoltage, U',');
    });
}

// The core as stage 7 may give it, or a file may hold it: any number of steps, any size, odd
// figures.
void PicturesTest::CoreSketchStaysInsideItsArea_data()
{
    QTest::addColumn<TDesignChange>("change");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("drawn");
    const QRect page(40, 30, 640, 380);
    const auto same = TDesignChange([](TDesign&) {});
    QTest::newRow("worked design") << same << page << true;
    QTest::newRow("worked design, a wide flat area") << same << QRect(40, 30, 700, 130) << true;
    QTest::newRow("worked design, a tall narrow area") << same << QRect(40, 30, 240, 560) << true;
    QTest::newRow("worked design, an area too small") << same << QRect(40, 30, 100, 60) << false;
    QTest::newRow("1 step") << TDesignChange([](TDesign& d) { Steps(d, 1); }) << page << true;
    QTest::newRow("12 steps") << TDesignChange([](TDesign& d) { Steps(d, 12); }) << page << true;
    QTest::newRow("12 steps, a narrow area") << TDesignChange([](TDesign& d) { Steps(d, 12); })
                                             << QRect(40, 30, 300, 200) << true;
    QTest::newRow("a core a hundred times as large") << TDesignChange([](TDesign& d) { ScaleCore(d, 100); }) << page
                                                     << true;
    QTest::newRow("a core a thousandth as large") << TDesignChange([](TDesign& d) { ScaleCore(d, 1e-3); }) << page
                                                  << true;
    QTest::newRow("one limb") << TDesignChange([](TDesign& d) { d.MagneticSystem->Input.Limbs = 1; }) << page << true;
    QTest::newRow("no windings kept: the core alone")
        << TDesignChange([](TDesign& d) { d.HvWinding.reset(); }) << page << true;
    QTest::newRow("windings inside the limb: the core alone")
        << TDesignChange([](TDesign& d) { d.LvWinding->Result.InnerDiameter = 0.1; }) << page << true;
    QTest::newRow("stage 7 not computed") << TDesignChange([](TDesign& d) { d.MagneticSystem.reset(); }) << page
                                          << false;
    QTest::newRow("stage 7 out of date")
        << TDesignChange([](TDesign& d) { MarkLaterStagesOutOfDate(d, TStage::ShortCircuitVoltage); }) << page
        << false;
    QTest::newRow("no packs") << TDesignChange([](TDesign& d) { d.MagneticSystem->Result.Packs.clear(); }) << page
                              << false;
    QTest::newRow("a thousand packs")
        << TDesignChange([](TDesign& d) { d.MagneticSystem->Result.Packs.resize(1000); }) << page << false;
    QTest::newRow("packs widening") << TDesignChange([](TDesign& d) {
        std::swap(d.MagneticSystem->Result.Packs[0].Width, d.MagneticSystem->Result.Packs[1].Width);
    }) << page << false;
    QTest::newRow("a pack outside the circle")
        << TDesignChange([](TDesign& d) { d.MagneticSystem->Result.Packs.back().HalfHeight = 0.2; }) << page << false;
    QTest::newRow("pack width not a number")
        << TDesignChange([](TDesign& d) { d.MagneticSystem->Result.Packs[2].Width = NaN; }) << page << false;
    QTest::newRow("limb pitch infinite")
        << TDesignChange([](TDesign& d) { d.MagneticSystem->Result.LimbPitch = Infinity; }) << page << false;
    QTest::newRow("a hundred limbs") << TDesignChange([](TDesign& d) { d.MagneticSystem->Input.Limbs = 100; })
                                     << page << false;
    QTest::newRow("windings higher than the window")
        << TDesignChange([](TDesign& d) { d.MagneticSystem->Input.WindingHeight = 1; }) << page << false;
}

// The chart's points as a file may hold them; the rating's guarantees far off or missing.
void PicturesTest::NoLoadChartStaysInsideItsArea_data()
{
    QTest::addColumn<TDesignChange>("change");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("drawn");
    const QRect page(40, 30, 640, 340);
    const auto same = TDesignChange([](TDesign&) {});
    QTest::newRow("worked design") << same << page << true;
    QTest::newRow("worked design, a narrow window") << same << QRect(40, 30, 250, 200) << true;
    QTest::newRow("worked design, a wide flat area") << same << QRect(40, 30, 700, 130) << true;
    QTest::newRow("worked design, an area too small") << same << QRect(40, 30, 120, 60) << false;
    QTest::newRow("design's point beyond the range") << TDesignChange([](TDesign& d) {
        d.NoLoad->Chart.Design.LimbInduction = 1.9;
    }) << page << true;
    QTest::newRow("rating's Pх ten times the design's")
        << TDesignChange([](TDesign& d) { d.NoLoad->Input.RatedNoLoadLoss = 7400; }) << page << true;
    QTest::newRow("no guarantees given") << TDesignChange([](TDesign& d) {
        d.NoLoad->Input.RatedNoLoadLoss = 0;
        d.NoLoad->Input.RatedNoLoadCurrent = NaN;
    }) << page << true;
    QTest::newRow("range open") << TDesignChange([](TDesign& d) { d.NoLoad->Chart.Range = {}; }) << page << true;
    QTest::newRow("flat curves") << TDesignChange([](TDesign& d) {
        for (TNoLoadChartPoint& p : d.NoLoad->Chart.Points) {
            p.Loss = 700;
            p.Current = 1;
        }
    }) << page << true;
    QTest::newRow("one point") << TDesignChange([](TDesign& d) { d.NoLoad->Chart.Points.resize(1); }) << page
                               << false;
    QTest::newRow("points falling in Bс") << TDesignChange([](TDesign& d) {
        std::reverse(d.NoLoad->Chart.Points.begin(), d.NoLoad->Chart.Points.end());
    }) << page << false;
    QTest::newRow("a loss not a number")
        << TDesignChange([](TDesign& d) { d.NoLoad->Chart.Points[3].Loss = NaN; }) << page << false;
    QTest::newRow("a current infinite")
        << TDesignChange([](TDesign& d) { d.NoLoad->Chart.Points[3].Current = Infinity; }) << page << false;
    QTest::newRow("design's loss negative")
        << TDesignChange([](TDesign& d) { d.NoLoad->Chart.Design.Loss = -1; }) << page << false;
}

void PicturesTest::CoreSketchStaysInsideItsArea()
{
    CheckCoreStagePicture(false);
}

void PicturesTest::NoLoadChartStaysInsideItsArea()
{
    CheckCoreStagePicture(true);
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

// The tank as stage 10 may give it, or a file may hold it: every kind of cooling, any size,
// figures no tank can have.
void PicturesTest::TankPicturesStayInsideTheirAreas_data()
{
    QTest::addColumn<TDesignChange>("change");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("sketchDrawn");
    QTest::addColumn<bool>("chartDrawn");
    const QRect page(40, 30, 640, 520);
    const auto same = TDesignChange([](TDesign&) {});
    QTest::newRow("worked design") << same << page << true << true;
    QTest::newRow("worked design, a window's place") << same << QRect(40, 30, 420, 360) << true << true;
    QTest::newRow("worked design, a wide flat area") << same << QRect(40, 30, 700, 160) << true << true;
    QTest::newRow("worked design, a tall narrow area") << same << QRect(40, 30, 240, 560) << true << true;
    QTest::newRow("worked design, the smallest area") << same << QRect(40, 30, 200, 140) << true << true;
    QTest::newRow("worked design, an area too small") << same << QRect(40, 30, 150, 100) << false << false;
    QTest::newRow("a smooth tank, far too hot") << TDesignChange([](TDesign& d) { TankWith(d, "rows", 0); })
                                                << page << true << true;
    QTest::newRow("4 rows") << TDesignChange([](TDesign& d) { TankWith(d, "rows", 4); }) << page << true << true;
    QTest::newRow("4 rows, a wide flat area")
        << TDesignChange([](TDesign& d) { TankWith(d, "rows", 4); }) << QRect(40, 30, 700, 160) << true << true;
    QTest::newRow("one tube a row") << TDesignChange([](TDesign& d) { TankWith(d, "tubes", 1); }) << page << true
                                    << true;
    QTest::newRow("radiators") << TDesignChange([](TDesign& d) { TankWith(d, "cooling", 1); }) << page << true
                               << true;
    QTest::newRow("radiators, a tall narrow area") << TDesignChange([](TDesign& d) { TankWith(d, "cooling", 1); })
                                                   << QRect(40, 30, 240, 560) << true << true;
    QTest::newRow("9 radiators") << TDesignChange([](TDesign& d) {
        TankWith(d, "cooling", 1);
        TankWith(d, "radiators", 9);
    }) << page << true << true;
    QTest::newRow("top oil a hundred times its limit")
        << TDesignChange([](TDesign& d) { d.TankThermal->Result.TopOilRise = 6000; }) << page << true << true;
    QTest::newRow("a tank a hundred times as large") << TDesignChange([](TDesign& d) { ScaleTank(d, 100); }) << page
                                                     << true << true;
    QTest::newRow("a tank a thousandth as large") << TDesignChange([](TDesign& d) { ScaleTank(d, 1e-3); }) << page
                                                  << true << true;
    QTest::newRow("stage 10 not computed") << TDesignChange([](TDesign& d) { d.TankThermal.reset(); }) << page
                                           << false << false;
    QTest::newRow("stage 10 out of date")
        << TDesignChange([](TDesign& d) { MarkLaterStagesOutOfDate(d, TStage::WindingThermal); }) << page << false
        << false;
    QTest::newRow("tank height not a number")
        << TDesignChange([](TDesign& d) { d.TankThermal->Result.Height = NaN; }) << page << false << false;
    QTest::newRow("tank narrower than its windings")
        << TDesignChange([](TDesign& d) { d.TankThermal->Result.Width = 0.2; }) << page << false << true;
    QTest::newRow("tank lower than its core")
        << TDesignChange([](TDesign& d) { d.TankThermal->Result.Height = 0.5; }) << page << false << false;
    QTest::newRow("5 rows") << TDesignChange([](TDesign& d) {
        std::vector<TTubeRow>& rows = d.TankThermal->Result.TubeRows;
        rows.insert(rows.begin(), 3, rows.front());
    }) << page << false << true;
    QTest::newRow("a row's ends below the bottom")
        << TDesignChange([](TDesign& d) { d.TankThermal->Result.TubeRows[0].EndDistance = 2; }) << page << false
        << true;
    QTest::newRow("a million tubes a row")
        << TDesignChange([](TDesign& d) { d.TankThermal->Result.TubesPerRow = 1'000'000; }) << page << false << true;
    QTest::newRow("radiators negative") << TDesignChange([](TDesign& d) {
        d.TankThermal->Input.Cooling = TTankCooling::Radiators;
        d.TankThermal->Result.Radiators = -3;
    }) << page << false << true;
    QTest::newRow("wall rise infinite")
        << TDesignChange([](TDesign& d) { d.TankThermal->Result.WallRise = Infinity; }) << page << true << false;
    QTest::newRow("winding limit zero")
        << TDesignChange([](TDesign& d) { d.TankThermal->Input.WindingRiseLimit = 0; }) << page << true << false;
}

void PicturesTest::TankPicturesStayInsideTheirAreas()
{
    QFETCH(TDesignChange, change);
    QFETCH(QRect, area);
    QFETCH(bool, sketchDrawn);
    QFETCH(bool, chartDrawn);
    TDesign design = ExampleDesign();
    QCOMPARE(design.State(TStage::TankThermal), TStageState::Computed);
    change(design);
    CheckDrawnInside(area, sketchDrawn, [&design](QPainter& painter, const QRectF& place) {
        return DrawTankSketch(painter, place, design, U',');
    });
    CheckDrawnInside(area, chartDrawn, [&design](QPainter& painter, const QRectF& place) {
        return DrawTemperatureChart(painter, place, design, U',');
    });
}

// The limits stand at their rises, counted from the frame's edge at 0; a design within them shows
// no red, a smooth tank far beyond them does.
void PicturesTest::TemperatureChartShowsTheLimitsWhereTheyAre()
{
    const QRgb frame = qRgb(0, 0, 0), topOil = qRgb(140, 70, 20), windings = qRgb(110, 40, 140);
    const QRgb fails = qRgb(210, 0, 0);
    TDesign design = ExampleDesign();
    for (const QSize size : {QSize(640, 400), QSize(300, 520)}) {
        const QImage chart = RenderPicture(DrawTemperatureChart, design, size, 1, U',');
        // The rises start from the frame's left edge: zero over the air.
        const std::vector<int> zero = VerticalLines(chart, frame), oil = VerticalLines(chart, topOil),
                               winding = VerticalLines(chart, windings);
        QVERIFY(!zero.empty() && oil.size() == 1 && winding.size() == 1);
        const double fromZero = winding[0] - zero.front(), oilFromZero = oil[0] - zero.front();
        QVERIFY(oilFromZero > 100);
        QVERIFY(std::fabs(fromZero / oilFromZero - 65.0 / 60) < 3 / oilFromZero);
        QCOMPARE(CountColour(chart, fails), 0);
    }
    TankWith(design, "rows", 0);
    QVERIFY(CountColour(RenderPicture(DrawTemperatureChart, design, QSize(640, 400), 1, U','), fails) > 100);
}

// Stage 9's rises across the windings as a file may hold them; a mean rise whose check failed in red.
void PicturesTest::WindingRisesChartStaysInsideItsArea_data()
{
    QTest::addColumn<TDesignChange>("change");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("red");
    const QRect page(40, 30, 640, 300);
    const auto same = TDesignChange([](TDesign&) {});
    QTest::newRow("worked design") << same << page << true << false;
    QTest::newRow("worked design, a tall narrow area") << same << QRect(40, 30, 220, 520) << true << false;
    QTest::newRow("worked design, an area too small") << same << QRect(40, 30, 120, 60) << false << false;
    QTest::newRow("LV mean rise beyond its limit") << TDesignChange([](TDesign& d) {
        for (TCheck& check : d.WindingThermal->Result.Checks)
            if (check.Key == "theta1")
                check.Level = TCheckLevel::Failed;
    }) << page << true << true;
    QTest::newRow("stage 9 not computed")
        << TDesignChange([](TDesign& d) { d.WindingThermal.reset(); }) << page << false << false;
    QTest::newRow("HV inside the LV winding")
        << TDesignChange([](TDesign& d) { d.HvWinding->Result.OuterDiameter = 0.1; }) << page << false << false;
    QTest::newRow("rise not a number")
        << TDesignChange([](TDesign& d) { d.WindingThermal->Result.Hv.InternalDrop = NaN; }) << page << false << false;
    QTest::newRow("rise of a million degrees")
        << TDesignChange([](TDesign& d) { d.WindingThermal->Result.Lv.SurfaceDrop = 1e6; }) << page << false << false;
}

void PicturesTest::WindingRisesChartStaysInsideItsArea()
{
    QFETCH(TDesignChange, change);
    QFETCH(QRect, area);
    QFETCH(bool, drawn);
    QFETCH(bool, red);
    TDesign design = ExampleDesign();
    QCOMPARE(design.State(TStage::WindingThermal), TStageState::Computed);
    change(design);
    CheckDrawnInside(area, drawn, [&design](QPainter& painter, const QRectF& place) {
        return DrawWindingRisesChart(painter, place, design, U',');
    });
    const QImage chart = RenderPicture(DrawWindingRisesChart, design, area.size(), 1, U',');
    QCOMPARE(CountColour(chart, qRgb(210, 0, 0)) > 20, red);
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
