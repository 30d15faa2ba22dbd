#pragma once
// "--help" and "-h" after a command: that command's usage on standard output.
#include <cstdio>

namespace loris::cli {

// Whether any argument after the command word asks for help. Checked before
// the options are read, so a request for help never ends in an error about
// the other arguments.
bool AsksForHelp(int argc, char** argv);

// "Использование:" and the lines that `print_usage` writes, on standard
// output; the exit status of a help request.
int PrintCommandHelp(void (*print_usage)(std::FILE*));

}  // namespace loris::cli
