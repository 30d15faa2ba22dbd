#pragma once
// "summary": a building's projects in one CSV table.
#include <cstdio>

namespace loris::cli {

void PrintSummaryUsage(std::FILE* out);
int RunSummaryCommand(int argc, char** argv);

}  // namespace loris::cli
