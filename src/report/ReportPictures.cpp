#include "ReportPictures.h"

#include <future>
#include <iterator>
#include <type_traits>
#include <vector>

#include <QPainter>

#include "BetaSweepChart.h"
#include "CoreSketch.h"
#include "Design.h"
#include "LeakageFieldChart.h"
#include "LossShareChart.h"
#include "MainDimensionsSketch.h"
#include "NoLoadChart.h"
#include "OutlineDrawing.h"
#include "PictureView.h"
#include "ReportText.h"
#include "ShortCircuitLimitsChart.h"
#include "StageTable.h"
#include "TankSketch.h"
#include "TemperatureChart.h"
#include "WindingSectionSketch.h"
#include "WindingsSketch.h"

namespace {

constexpr double PrintScale = 3;  // device pixels per logical pixel: about 290 dpi on the page

// The picture of a record, drawn finer than the screen for print.
template <typename Record>
QImage Printed(TDrawRecord<Record> draw, const std::type_identity_t<Record>& record, int height)
{
    return RenderPicture(draw, record, QSize(ReportPictureWidth, height), PrintScale, ReportDecimalMark);
}

QImage WindingSection(const TDesign& design, TStage winding)
{
    return RenderWindingSection(design, winding, QSize(ReportPictureWidth, 240), PrintScale, ReportDecimalMark);
}

// Each picture: the stage it is drawn from, whether only while that stage is up to date (else it
// would show an earlier stage's state as this one's), its name in the laid-out report, and how it
// is drawn from a design that keeps the stage.
struct TPictureRow {
    TReportPicture Picture;
    TStage Stage;
    bool UpToDateOnly;
    const char* Name;
    QImage (*Draw)(const TDesign&);
};

constexpr TPictureRow PictureRows[] = {
    {TReportPicture::BetaChart, TStage::MainDimensions, false, "velkor-chart.png",
     [](const TDesign& d) {
         return RenderBetaSweepChart(d.MainDimensions->Sweep, d.MainDimensions->Result.NormalisedBeta,
                                     QSize(ReportPictureWidth, 400), PrintScale, ReportDecimalMark);
     }},
    {TReportPicture::LimbSketch, TStage::MainDimensions, false, "velkor-sketch.png",
     [](const TDesign& d) { return Printed(DrawMainDimensionsSketch, *d.MainDimensions, 520); }},
    {TReportPicture::WindingsSketch, TStage::LvWinding, true, "velkor-windings-sketch.png",
     [](const TDesign& d) { return Printed(DrawWindingsSketch, d, 520); }},
    {TReportPicture::LvSection, TStage::LvWinding, false, "velkor-lv-section.png",
     [](const TDesign& d) { return WindingSection(d, TStage::LvWinding); }},
    {TReportPicture::HvSection, TStage::HvWinding, false, "velkor-hv-section.png",
     [](const TDesign& d) { return WindingSection(d, TStage::HvWinding); }},
    {TReportPicture::LossShareChart, TStage::ShortCircuitLosses, false, "velkor-loss-share.png",
     [](const TDesign& d) { return Printed(DrawLossShareChart, *d.ShortCircuitLosses, 170); }},
    {TReportPicture::LeakageFieldChart, TStage::ShortCircuitVoltage, false, "velkor-leakage-field.png",
     [](const TDesign& d) { return Printed(DrawLeakageFieldChart, *d.ShortCircuitVoltage, 300); }},
    {TReportPicture::LimitsChart, TStage::ShortCircuitVoltage, false, "velkor-limits.png",
     [](const TDesign& d) { return Printed(DrawShortCircuitLimitsChart, *d.ShortCircuitVoltage, 170); }},
    {TReportPicture::CoreSketch, TStage::MagneticSystem, true, "velkor-core-sketch.png",
     [](const TDesign& d) { return Printed(DrawCoreSketch, d, 380); }},
    {TReportPicture::NoLoadChart, TStage::NoLoad, false, "velkor-no-load.png",
     [](const TDesign& d) { return Printed(DrawNoLoadChart, *d.NoLoad, 340); }},
    // These draw nothing, and give a null image, while stage 10 is out of date.
    {TReportPicture::TankSketch, TStage::TankThermal, false, "velkor-tank-sketch.png",
     [](const TDesign& d) { return Printed(DrawTankSketch, d, 520); }},
    {TReportPicture::TemperatureChart, TStage::TankThermal, false, "velkor-temperatures.png",
     [](const TDesign& d) { return Printed(DrawTemperatureChart, d, 380); }},
    {TReportPicture::OutlineDrawing, TStage::TankThermal, false, "velkor-outline.png",
     [](const TDesign& d) { return Printed(DrawOutlineDrawing, d, 215); }},
};

constexpr bool InPictureOrder()
{
    for (int i = 0; i < int(std::size(PictureRows)); ++i)
        if (int(PictureRows[i].Picture) != i)
            return false;
    return std::size(PictureRows) == ReportPictureCount;
}
static_assert(InPictureOrder(), "a row for each picture, in the order of TReportPicture");

const TPictureRow& RowOf(TReportPicture picture)
{
    return PictureRows[int(picture)];
}

}  // namespace

QString ReportPictureName(TReportPicture picture)
{
    return QString::fromLatin1(RowOf(picture).Name);
}

TReportPictures ReportPictures(const TDesign& design)
{
    TReportPictures pictures;
    // Every picture is of stage 2 or later.
    if (!design.MainDimensions)
        return pictures;
    // Each picture on a thread of its own, but the chart of the charts module, drawn here meanwhile.
    std::vector<std::future<void>> drawing;
    const TPictureRow* chart = nullptr;
    for (const TPictureRow& row : PictureRows) {
        if (!StageRow(row.Stage).Kept(design) ||
            (row.UpToDateOnly && design.State(row.Stage) != TStageState::Computed))
            continue;
        QImage& picture = pictures[row.Picture];
        if (row.Picture == TReportPicture::BetaChart)
            chart = &row;
        else
            drawing.push_back(std::async(std::launch::async, [&picture, &row, &design] { picture = row.Draw(design); }));
    }
    if (chart)
        pictures[chart->Picture] = chart->Draw(design);
    for (std::future<void>& picture : drawing)
        picture.get();
    return pictures;
}
