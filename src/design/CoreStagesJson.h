#pragma once

#include "Design.h"
#include "DesignJson.h"

// The magnetic system and the no-load stages in the design file: what each used and gave.
namespace DesignJson {

json MagneticSystemToJson(const TMagneticSystemStage& stage);
TMagneticSystemStage MagneticSystemFrom(const TObject& o);

json NoLoadToJson(const TNoLoadStage& stage);
TNoLoadStage NoLoadFrom(const TObject& o);

} // namespace DesignJson
