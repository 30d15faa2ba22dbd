#pragma once
// loris-smoke-cli catalogue import PARADOX.db [--catalogue CATALOGUE]
#include <cstdio>

namespace loris::cli {

// Runs "catalogue" with the arguments that follow the command word.
int RunCatalogueCommand(int argc, char** argv);

// The lines of --help that describe "catalogue".
void PrintCatalogueUsage(std::FILE* out);

}  // namespace loris::cli
