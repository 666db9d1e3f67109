#pragma once

#include <filesystem>

struct TDesign;

enum class TReportFormat { Html, Pdf };

// The format that a report file's name asks for: .pdf, or .html and .htm, in any case.
// Raises EReportError for any other name.
TReportFormat ReportFormatOf(const std::filesystem::path& file);

// Writes the design's report, replacing the file only once the whole report is written.
// Needs a QApplication (the pictures are drawn with the windows' toolkit). Raises EReportError.
void WriteReport(const std::filesystem::path& file, const TDesign& design);
