#pragma once

// The designer's values in the design file: since version 2 each stage's under its section key
// ("overrides": {"lvWinding": {"k1": 0.8}}); version 1 kept one flat set of keys for all stages.

#include <nlohmann/json.hpp>

#include "DesignJson.h"
#include "Overrides.h"

nlohmann::json OverridesToJson(const TOverrides& overrides);

// Each section's object of numbers; a key of no section is left for the file's unknown keys.
TOverrides OverridesFrom(const DesignJson::TObject& overrides);

// Each flat key of a version-1 file given to every stage whose values had that key when
// version 1 was written, so that it acts where it acted then; a key of no stage acted on
// nothing, and is dropped.
TOverrides Version1OverridesFrom(const DesignJson::TObject& overrides);

// Every stage key, for the file's list of known keys: what lies beneath is the designer's.
nlohmann::json KnownOverrideKeys();
