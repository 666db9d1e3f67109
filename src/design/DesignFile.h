#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

struct TDesign;

// The design file: JSON, UTF-8, {"format": "velkor-design", "version": N, ...}; docs/design-file.md
// describes it. Keys this version does not know are kept in TDesign::Extras and written back.
nlohmann::json DesignToJson(const TDesign& design);

// Raises EDesignFileError naming the key at fault.
TDesign DesignFromJson(const nlohmann::json& document);

// Raises EDesignFileError naming the file and, where there is one, the key.
TDesign LoadDesign(const std::filesystem::path& file);

// Writes a temporary file beside the target and renames it over the target, so a crash leaves
// either the old file or the new one. Raises EDesignFileError.
void SaveDesign(const std::filesystem::path& file, const TDesign& design);

// Called by SaveDesign after the temporary file is complete and before the rename; empty but
// in tests, which throw from it to stand for a crash at that moment.
extern std::function<void()> BeforeDesignFileRename;
