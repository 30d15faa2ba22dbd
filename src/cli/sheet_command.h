#pragma once
// loris-smoke-cli sheet --series NAME [--size DESIGNATION] [--catalogue FILE]
//     --pdf OUT.pdf
#include <cstdio>

namespace loris::cli {

// Runs "sheet" with the arguments that follow the command word.
int RunSheetCommand(int argc, char** argv);

// The lines of --help that describe "sheet".
void PrintSheetUsage(std::FILE* out);

}  // namespace loris::cli
