#pragma once
// The one way the program reads a file that comes from outside (a project
// file, an RTF report): whole, and only when it is a regular file of a sane
// size. A device (/dev/zero), a named pipe or a folder is refused at once
// instead of being read forever or blocking, and so is a file larger than any
// file of the program can be.
#include <cstddef>
#include <string>

namespace loris {

// The largest input file read: many times the largest real project or report
// (a project with 60 000 network sections is about 12 MB), small enough to
// hold in memory.
inline constexpr std::size_t kMaxInputFileBytes = std::size_t{64} * 1024 * 1024;

struct FileReadResult {
  std::string bytes;  // the whole file when `error` is empty
  std::string error;  // a Russian message naming the file, or empty

  bool ok() const { return error.empty(); }
};

// Reads the whole of the regular file `path` (links followed) when it holds
// at most kMaxInputFileBytes bytes. Otherwise `error` says, naming `path`,
// why it was not read: «Не удается открыть файл "PATH": REASON.» for a file
// that cannot be opened, is no regular file or is too large, «Не удается
// прочитать файл "PATH": REASON.» for a failed read.
FileReadResult ReadInputFile(const std::string& path);

}  // namespace loris
