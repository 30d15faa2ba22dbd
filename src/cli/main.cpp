// loris-smoke-cli: the program without Qt and pxlib; what needs them goes to
// loris-smoke-cli-full.
#include "cli_main.h"

int main(int argc, char** argv) { return loris::cli::RunCli(argc, argv, nullptr); }
