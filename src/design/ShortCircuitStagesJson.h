#pragma once

#include "Design.h"
#include "DesignJson.h"

// The short-circuit losses and the short-circuit voltage stages in the design file: what each
// used and gave.
namespace DesignJson {

json ShortCircuitLossesToJson(const TShortCircuitLossesStage& stage);
TShortCircuitLossesStage ShortCircuitLossesFrom(const TObject& o);

json ShortCircuitVoltageToJson(const TShortCircuitVoltageStage& stage);
TShortCircuitVoltageStage ShortCircuitVoltageFrom(const TObject& o);

} // namespace DesignJson
