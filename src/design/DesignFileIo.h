#pragma once

#include <filesystem>
#include <functional>

struct TDesign;

// The design file on disk: read whole, checked for size and depth, parsed; saved atomically.
// DesignFile.h turns the parsed document into a design and back.

// Raises EDesignFileError naming the file and, where there is one, the key.
TDesign LoadDesign(const std::filesystem::path& file);

// Writes a temporary file beside the target and renames it over the target, so a crash leaves
// either the old file or the new one. Raises EDesignFileError.
void SaveDesign(const std::filesystem::path& file, const TDesign& design);

// Called by SaveDesign after the temporary file is complete and before the rename; empty but
// in tests, which throw from it to stand for a crash at that moment.
extern std::function<void()> BeforeDesignFileRename;
