#pragma once
// Output files of the command-line program.
#include <optional>
#include <string>
#include <string_view>

namespace loris::cli {

// Writes `bytes` to `path` atomically: a temporary file beside it is written
// completely and then takes the name, so a failed write leaves an earlier
// file of that name as it was. "-" writes to standard output. The error says
// which file could not be written and why.
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes);

}  // namespace loris::cli
