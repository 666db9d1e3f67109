#pragma once

#include "Design.h"
#include "DesignJson.h"

// The main dimensions stage in the design file: what it used and gave, and its β sweep.
namespace DesignJson {

json MainDimensionsToJson(const TMainDimensionsStage& stage);
TMainDimensionsStage MainDimensionsFrom(const TObject& o);

} // namespace DesignJson
