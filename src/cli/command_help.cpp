/*
 * Implements the per-command help check and the help printout.
 */
#include "command_help.h"

#include <string_view>

#include "report_command.h"

namespace loris::cli {

bool AsksForHelp(int argc, char** argv) {
  // Every argument is scanned, so "--help" counts even where it would be an option's value.
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

int PrintCommandHelp(void (*print_usage)(std::FILE*)) {
  std::printf("Использование:\n");
  print_usage(stdout);
  return kExitSuccess;
}

}  // namespace loris::cli
