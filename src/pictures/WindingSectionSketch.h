#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include "DecimalMark.h"
#include "Design.h"

// The section of one winding through its radial build, to scale, as its type builds it: the
// discs of a disc winding with the radial channels between them, the wider one at the tap break
// and the reinforced discs at the line end; the layers of a round-wire winding with their turns,
// the paper between them and the axial channel between its coils; the layers of rectangular
// conductors of a cylindrical one. Its figures in a table beside it. Gives false, and draws
// nothing, while the winding is not computed and up to date.
bool DrawWindingSection(QPainter& painter, const QRectF& area, const TDesign& design, TStage winding,
                        char32_t decimalMark = DecimalMark);

// For the report; a null image where there is nothing to draw.
QImage RenderWindingSection(const TDesign& design, TStage winding, QSize size, double scale, char32_t decimalMark);
