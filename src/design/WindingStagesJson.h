#pragma once

#include "Design.h"
#include "DesignJson.h"

// The LV and HV winding stages in the design file: what each used and gave, and its candidates.
namespace DesignJson {

json LvWindingToJson(const TLvWindingStage& stage);
TLvWindingStage LvWindingFrom(const TObject& o);

json HvWindingToJson(const THvWindingStage& stage);
THvWindingStage HvWindingFrom(const TObject& o);

} // namespace DesignJson
