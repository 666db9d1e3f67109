#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include "DecimalMark.h"
#include "Design.h"

// The section of one winding through its radial build, to scale, as its type builds it
// (WindingSectionOf), its figures in a table beside it; round turns drawn where they are large
// enough to tell apart. Gives false, and draws nothing, while the winding is not computed and up
// to date.
bool DrawWindingSection(QPainter& painter, const QRectF& area, const TDesign& design, TStage winding,
                        char32_t decimalMark = DecimalMark);

// For the report; a null image where there is nothing to draw.
QImage RenderWindingSection(const TDesign& design, TStage winding, QSize size, double scale, char32_t decimalMark);
