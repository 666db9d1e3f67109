#pragma once

#include <QString>

#include "Design.h"

// The report's part of a winding that depends on its type: the type named, and the figures of
// a round-wire or a disc winding (its layers and coils, or its discs and channels) in a table.
QString LvWindingTypeTable(const TLvWindingStage& stage);
QString HvWindingTypeTable(const THvWindingStage& stage);
