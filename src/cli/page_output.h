#pragma once
// Report pages as JPEG pictures or PDF, through the render library. Only this
// part of the command-line program needs QtGui; it starts a QGuiApplication on
// the offscreen platform for the time of the export.
#include <optional>
#include <string>
#include <string_view>

#include "drawings/system_drawing.h"
#include "page_outputs.h"
#include "supply_ventilation/supply_pressure_chart.h"

namespace loris::cli {

// Lays out the RTF report and writes the pages asked for; a supply
// calculation's pressure picture (`chart`, none or empty for other reports)
// is the PDF's last page and the chart file. The error names the file that
// could not be written.
std::optional<std::string> WriteReportPages(std::string_view rtf, const PageOutputs& outputs,
                                            const PressureChart* chart = nullptr,
                                            const SystemDrawing* drawing = nullptr);

}  // namespace loris::cli
