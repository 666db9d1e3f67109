#pragma once

#include <QPainter>
#include <QRectF>

#include "DecimalMark.h"
#include "Design.h"

// The tank of stage 10, to scale: the front view, cut along the tank's length, with the plan
// under it as a drawing places them (beside it in a flat area). The oval tank (straight length
// A − B, semicircular ends of diameter B, height H) holds the active part: in front the core's
// yokes and limbs of stage 7 and the windings cut from D1′ to D2″, in plan the windings' circles
// D2″ at the pitch C under the upper yoke. The cooling: the rows of bent tubes around the walls
// at their pitch in plan and in profile at the tank's ends in front (the straight parts aᵢ, the
// bends R, the ends bᵢ apart on the wall), or the hung radiators on the long walls in plan, as
// blocks of no size of their own (the stage gives their surface only), or a smooth tank. A, B,
// H and Hяк are written on it in mm where there is room, and again in a table beside it with
// the cooling's figures. Fits itself into area; gives false, and draws nothing, while stage 10
// is not computed and up to date or its figures cannot be drawn.
bool DrawTankSketch(QPainter& painter, const QRectF& area, const TDesign& design,
                    char32_t decimalMark = DecimalMark);
