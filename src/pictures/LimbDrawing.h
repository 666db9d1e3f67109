#pragma once

#include <vector>

#include <QPainter>
#include <QRectF>
#include <QString>

#include "DrawingMarks.h"

// One limb of the core with what is wound on it, to scale, in the designer's manner, as the
// sketches of the stages describe it: radii from the limb's axis and heights from the lower
// yoke, in m. The drawing stands left, its dimensions written on it; every dimension again in a
// table to the right, where none is too small to read.
struct TLimbDrawing {
    // A winding, or one of its layers, coils, discs or passes: a hatched band around the limb.
    struct TBand {
        double Inner = 0, Outer = 0;
        bool Rising = false;  // the hatching's slope: the LV winding falls, the HV rises
        double Bottom = 0, Top = 0;
    };

    // A diameter written across the limb at a share of the windings' height.
    struct TDiameter {
        double Value = 0;
        double At = 0;  // 0 at the windings' bottom, 1 at their top
        QString Text;
    };

    // A radial dimension in the room between the windings and a yoke, from one radius to
    // another on the signed x of the drawing; named by its symbol, as it may be too narrow for
    // its value.
    struct TRadialMark {
        double From = 0, To = 0;
        bool Upper = true;  // above the windings, or below them
        double At = 0.5;    // the share of that room, from the windings to the yoke
        QString Name;
    };

    // The name of a part, written on it where it is wide enough and clear of the names before it.
    struct TName {
        double Inner = 0, Outer = 0;
        QString Text;
    };

    double Limb = 0, PhaseLine = 0;                             // radii
    double WindingBottom = 0, WindingTop = 0, Window = 0, Yoke = 0;  // heights
    std::vector<TBand> Bands;
    std::vector<double> CentreLines;  // radii of the dash-dot lines up the windings
    std::vector<TDiameter> Diameters;
    QString HeightText, GapText;      // "l = …" and "l0 = …", right of the drawing
    std::vector<TRadialMark> Marks;
    std::vector<TName> Names;
    std::vector<TValueLine> Table;
};

// Fits the drawing into area; texts keep their size and are cut off at its edge. A dimension or
// name drawn too small for its text is left to the table. Gives false, and draws nothing, when
// the area has no room for it.
bool DrawLimb(QPainter& painter, const QRectF& area, const TLimbDrawing& drawing);

// A length in m as the sketches write it: mm at 5 digits, or a dash.
QString SketchMillimetres(double metres, char32_t decimalMark);
