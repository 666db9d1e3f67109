#pragma once

#include <array>

#include <QImage>
#include <QString>

struct TDesign;

// The pictures stand this many logical pixels wide in the report: the text width of an A4 page.
inline constexpr int ReportPictureWidth = 640;

// The report's pictures, each drawn by its row of ReportPictures.cpp.
enum class TReportPicture : int {
    BetaChart,           // stage 2's; null when the chart module cannot be loaded
    LimbSketch,          // stage 2's; null when the stage has no dimensions to draw
    WindingsSketch,      // the limb with the windings as computed, while stage 3 is up to date
    LvSection,           // the LV winding's section, while stage 3 is up to date
    HvSection,           // the HV winding's, while stage 4 is
    LossShareChart,      // stage 5's
    LeakageFieldChart,   // stage 6's
    LimitsChart,         // stage 6's
    CoreSketch,          // stage 7's, while it is up to date
    NoLoadChart,         // stage 8's
    TankSketch,          // stage 10's, while it is up to date
    TemperatureChart,    // stage 10's, while it is up to date
    OutlineDrawing,      // the data sheet's, while stage 10 is up to date
};
inline constexpr int ReportPictureCount = int(TReportPicture::OutlineDrawing) + 1;

// Something for each of the report's pictures.
template <class T>
struct TByPicture {
    std::array<T, ReportPictureCount> Items{};

    T& operator[](TReportPicture picture) { return Items[int(picture)]; }
    const T& operator[](TReportPicture picture) const { return Items[int(picture)]; }
};

struct TReportPictures : TByPicture<QImage> {};  // null where a picture could not be made
struct TReportImages : TByPicture<QString> {};   // the src of each in the report; empty where none

// The picture's name as a resource of the laid-out report: "velkor-chart.png".
QString ReportPictureName(TReportPicture picture);

// The pictures of the stages the design has computed, drawn finer than the screen for print; a
// picture of a stage the design has not computed is null. Needs a QApplication.
TReportPictures ReportPictures(const TDesign& design);
