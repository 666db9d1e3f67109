#pragma once

#include <optional>
#include <vector>

#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"
#include "DrawingMarks.h"

// One winding cut through its radial build, in m, radially from its inner face and axially from
// its bottom, as its type builds it: the discs of a disc winding with the radial channels between
// them, the wider one at the tap break and the reinforced discs at the line end; the passes of a
// helical one with its radial channels; the foil's blocks of turns between the axial ducts, the
// strip short of both ends; the layers of a round-wire winding with their turns, the paper between
// them and the channel between its coils; the layers of rectangular conductors of a cylindrical
// one. Its figures as the lines of a table.
struct TWindingSection {
    struct TPart {
        double X1, Y1, X2, Y2;
        bool Reinforced = false;
    };
    double Width = 0, Height = 0;   // a and the winding's height
    std::vector<TPart> Blocks;      // discs, passes, blocks of foil or whole layers
    std::vector<QRectF> Turns;      // round turns (x, y, d′, d′)
    bool Rising = false;            // the hatching: the LV falls, the HV rises
    std::vector<TValueLine> Table;
};

// None while the winding is not computed and up to date, or where it has more parts than a
// drawing can tell apart or sizes that are not finite and positive.
std::optional<TWindingSection> WindingSectionOf(const TDesign& design, TStage winding,
                                                char32_t decimalMark = DecimalMark);
