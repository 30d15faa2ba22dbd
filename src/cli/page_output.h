#pragma once
// Report pages as JPEG pictures or PDF, through the render library. Only this
// part of the command-line program needs QtGui; it starts a QGuiApplication on
// the offscreen platform for the time of the export.
#include <optional>
#include <string>
#include <string_view>

namespace loris::cli {

struct PageOutputs {
  std::optional<std::string> jpeg_base;  // pages BASE_1.jpg, BASE_2.jpg, ...
  std::optional<std::string> pdf_path;
};

// Lays out the RTF report and writes the pages asked for. The error names the
// file that could not be written.
std::optional<std::string> WriteReportPages(std::string_view rtf, const PageOutputs& outputs);

}  // namespace loris::cli
