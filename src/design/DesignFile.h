#pragma once

#include <nlohmann/json.hpp>

struct TDesign;

// The design file: JSON, UTF-8, {"format": "velkor-design", "version": N, ...}; docs/design-file.md
// describes it. Keys this version does not know are kept in TDesign::Extras and written back.
nlohmann::json DesignToJson(const TDesign& design);

// Raises EDesignFileError naming the key at fault.
TDesign DesignFromJson(const nlohmann::json& document);
