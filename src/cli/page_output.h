#pragma once
// Report pages as JPEG pictures or PDF, through the render library. Only this
// part of the command-line program needs QtGui; it starts a QGuiApplication on
// the offscreen platform for the time of the export.
#include <optional>
#include <string>
#include <string_view>

#include "drawings/system_drawing.h"
#include "supply_ventilation/supply_pressure_chart.h"

namespace loris::cli {

struct PageOutputs {
  // Pages BASE_1.jpg, BASE_2.jpg, ...; a ".jpg" at the end of the base (in
  // any case) is the extension of the name chosen, as in the window's save
  // dialog, and does not repeat: "hall.jpg" gives hall_1.jpg.
  std::optional<std::string> jpeg_base;
  std::optional<std::string> pdf_path;
  // The pressure picture of a supply calculation, PNG or PDF by extension.
  std::optional<std::string> chart_path;
  // The schematic of the system, SVG, PDF or PNG by extension.
  std::optional<std::string> drawing_path;
};

// Why the page files cannot be named from the base given, before anything is
// written: a base that is a folder (existing, or ending in "/") would put
// the pages beside it or inside it under a name nobody chose.
std::optional<std::string> PageOutputsProblem(const PageOutputs& outputs);

// Lays out the RTF report and writes the pages asked for; a supply
// calculation's pressure picture (`chart`, none or empty for other reports)
// is the PDF's last page and the chart file. The error names the file that
// could not be written.
std::optional<std::string> WriteReportPages(std::string_view rtf, const PageOutputs& outputs,
                                            const PressureChart* chart = nullptr,
                                            const SystemDrawing* drawing = nullptr);

}  // namespace loris::cli
