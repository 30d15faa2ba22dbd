#pragma once
// Output files of the command-line program.
#include <optional>
#include <string>
#include <string_view>

namespace loris::cli {

// Writes `bytes` to `path` through the program's file writer
// (common/file_writer.h): atomically, links followed, permissions kept, an
// earlier file intact on failure, a device or pipe written directly. "-"
// writes to standard output. The error is the program's Russian text naming
// the file and the cause.
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes);

}  // namespace loris::cli
