#pragma once
// loris-smoke-cli report PROJECT [--separator , | .] [--rtf OUT.rtf] [--jpeg BASE]
//                                 [--pdf OUT.pdf] [--json OUT.json | --json -]
#include <cstdio>

namespace loris::cli {

// Exit status of the command-line program.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUsageOrFile = 1;
inline constexpr int kExitValidation = 3;

// Runs "report" with the arguments that follow the command word.
int RunReportCommand(int argc, char** argv);

// The lines of --help that describe "report".
void PrintReportUsage(std::FILE* out);

}  // namespace loris::cli
