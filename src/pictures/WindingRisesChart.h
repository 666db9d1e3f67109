#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// Stage 9's heating across the windings: over the radius from the limb's axis, each winding's
// rise over the oil, the oil's at its cooled faces (θо.м), highest inside by θ0, and its mean
// θо.м.ср dashed across it with its figure, in red where its check fails. Gives false, and draws
// nothing, while stage 9 is not computed and up to date or its figures cannot be drawn.
bool DrawWindingRisesChart(QPainter& painter, const QRectF& area, const TDesign& design,
                           char32_t decimalMark = DecimalMark);
