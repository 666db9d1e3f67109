#pragma once

#include <filesystem>
#include <string>

struct TDesign;

// The entry points of the report module (velkor-design-report), which alone of velkor-design
// links the windows' toolkit: the design's computation and its file need none of it. Each
// returns false with the reason, in Russian, in error.
extern "C" {
bool VelkorCheckReportName(const std::filesystem::path& file, std::string& error);
bool VelkorWriteReport(const std::filesystem::path& file, const TDesign& design, std::string& error);
}
