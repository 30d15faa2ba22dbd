#pragma once
// "render": any RTF file through the program's own reader and page export.
#include <cstdio>

namespace loris::cli {

int RunRenderCommand(int argc, char** argv);
void PrintRenderUsage(std::FILE* out);

}  // namespace loris::cli
