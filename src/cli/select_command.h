#pragma once
// loris-smoke-cli select [--catalogue FILE] [--separator , | .] --flow Q --pressure P
//     --temperature T [--group roof|radial] [--series NAME]... [--band D]
//     [--diameter D]... [--poles N]... [--fire-class 400|600] [--json -]
#include <cstdio>

namespace loris::cli {

// Runs "select" with the arguments that follow the command word.
int RunSelectCommand(int argc, char** argv);

// The lines of --help that describe "select".
void PrintSelectUsage(std::FILE* out);

}  // namespace loris::cli
