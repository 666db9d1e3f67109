#pragma once

#include <QString>

struct TDesign;

// The rating data of the design: what the first stage was given and what the later stages asked for.
QString RatingSection(const TDesign& design);

// The connections and the usual clock number of each pair, as a catalogue writes them: Y/Yн-0,
// Y/Д-11, Д/Yн-11, Y/Zн-11; a low-voltage star or zigzag with its neutral brought out.
QString VectorGroup(const TDesign& design);

// The voltage class of each winding, the designer's or the one its line voltage falls in.
QString VoltageClasses(const TDesign& design);

// The first stage's results, as handed over by the electrical quantities window.
QString ElectricalQuantitiesSection(const TDesign& design);
