#pragma once
// loris-smoke-cli report PROJECT [--separator , | .] [--rtf OUT.rtf] [--jpeg BASE]
//                                 [--pdf OUT.pdf] [--json OUT.json | --json -]
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "drawings/system_drawing.h"
#include "page_outputs.h"
#include "supply_ventilation/supply_pressure_chart.h"

namespace loris::cli {

// Exit status of the command-line program.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUsageOrFile = 1;
inline constexpr int kExitValidation = 3;

// Not an exit status: the command asks for what only the full program does
// (pages, pictures), and the program without Qt hands it over.
inline constexpr int kHandToFullProgram = -1;

// How the full program writes a report's pages (WriteReportPages).
using ReportPagesWriter = std::optional<std::string> (*)(std::string_view rtf,
                                                         const PageOutputs& outputs,
                                                         const PressureChart* chart,
                                                         const SystemDrawing* drawing);

// Runs "report" with the arguments that follow the command word. Without
// `write_pages` a report that asks for page files returns kHandToFullProgram
// before it reads the project.
int RunReportCommand(int argc, char** argv, ReportPagesWriter write_pages);

// The lines of --help that describe "report".
void PrintReportUsage(std::FILE* out);

}  // namespace loris::cli
