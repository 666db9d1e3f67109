#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "ReportPages.h"

class QPageLayout;
class QTextDocument;
struct TDesign;
struct TReportPictures;

enum class TReportFormat { Html, Pdf };

// The format that a report file's name asks for: .pdf, or .html and .htm, in any case.
// Raises EReportError for any other name.
TReportFormat ReportFormatOf(const std::filesystem::path& file);

// Writes the design's report, replacing the file only once the whole report is written.
// Needs a QApplication (the pictures are drawn with the windows' toolkit). Raises EReportError.
void WriteReport(const std::filesystem::path& file, const TDesign& design);

// The PDF's pages: A4 with its margins.
QPageLayout ReportPageLayout();

// The report laid out on the PDF's pages, at the screen's 96 pixels to the inch, as the PDF
// prints it.
// Gives the contents' page numbers, which the pages draw.
std::vector<TContentsNumber> LayOutPdfReport(QTextDocument& document, const TDesign& design,
                                             const TReportPictures& pictures,
                                             const std::optional<QString>& designChoice = std::nullopt);
