#pragma once

#include "Design.h"
#include "DesignJson.h"

// The winding and the tank thermal stages in the design file: what each used and gave.
namespace DesignJson {

json WindingThermalToJson(const TWindingThermalStage& stage);
TWindingThermalStage WindingThermalFrom(const TObject& o);

json TankThermalToJson(const TTankThermalStage& stage);
TTankThermalStage TankThermalFrom(const TObject& o);

} // namespace DesignJson
