#pragma once

#include "DesignJson.h"
#include "windings/WindingForms.h"

// How a winding's heat leaves it, in the design file: handed over by the winding stage and
// used again by the winding thermal stage.
namespace DesignJson {

json HeatToJson(const TWindingHeat& heat);
TWindingHeat HeatFrom(const TObject& o);

} // namespace DesignJson
