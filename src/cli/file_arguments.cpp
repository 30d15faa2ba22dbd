/*
 * Scans the words after a command once, from left to right. --separator and each option named in
 * `valued` take the next word as their value, any other word starting with '-' stops the scan with
 * an error, and every remaining word is kept as a file.
 */
#include "file_arguments.h"

#include <algorithm>
#include <cstdio>

namespace loris::cli {

std::optional<FileArguments> ReadFileArguments(std::string_view command, int argc, char** argv,
                                               std::initializer_list<std::string_view> valued) {
  const std::string name(command);
  FileArguments arguments;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option given as the last word has no value and falls through to the unknown-option
    // branch, while a lone "-" is kept as a file.
    const bool has_value = i + 1 < argc;
    if (arg == "--separator" && has_value) {
      const std::string_view value = argv[++i];
      if (value != "," && value != ".") {
        std::fprintf(stderr, "loris-smoke-cli %s: --separator принимает \",\" или \".\"\n",
                     name.c_str());
        return std::nullopt;
      }
      arguments.separator = value[0];
    } else if (has_value && std::find(valued.begin(), valued.end(), arg) != valued.end()) {
      // A repeated option overwrites its earlier value, so the last one wins.
      arguments.values[std::string(arg)] = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "loris-smoke-cli %s: неизвестный параметр \"%s\" (см. --help)\n",
                   name.c_str(), argv[i]);
      return std::nullopt;
    } else {
      arguments.files.emplace_back(arg);
    }
  }
  return arguments;
}

}  // namespace loris::cli
