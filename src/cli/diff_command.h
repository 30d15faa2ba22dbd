#pragma once
// "diff": the inputs and results in which two projects differ.
#include <cstdio>

namespace loris::cli {

void PrintDiffUsage(std::FILE* out);
int RunDiffCommand(int argc, char** argv);

}  // namespace loris::cli
