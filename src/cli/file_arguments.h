#pragma once
// The arguments of a command that takes files (or folders) and a few options
// with a value: "summary", "diff".
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loris::cli {

struct FileArguments {
  std::vector<std::string> files;                          // in the order given
  char separator = ',';                                    // --separator , | .
  std::map<std::string, std::string, std::less<>> values;  // the other options given

  // The value of an option, none when it was not given.
  std::optional<std::string> Value(std::string_view option) const {
    const auto found = values.find(option);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
};

// The arguments after the command word; `valued` names the options besides
// --separator that take a value. An unknown option or a separator other than
// "," and "." is refused on standard error, naming `command`; none then.
std::optional<FileArguments> ReadFileArguments(std::string_view command, int argc, char** argv,
                                               std::initializer_list<std::string_view> valued);

}  // namespace loris::cli
