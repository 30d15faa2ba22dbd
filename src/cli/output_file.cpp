/*
 * "-" sends the bytes to standard output. errno is cleared first so that a short write or a failed
 * flush reports its own cause, or EIO when nothing set errno. Every other path goes through the
 * file writer.
 */
#include "output_file.h"

#include <cerrno>
#include <cstdio>

#include "common/file_errors.h"
#include "common/file_writer.h"

namespace loris::cli {

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
  if (path == "-") {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
      return CannotWriteStandardOutputMessage(errno != 0 ? errno : EIO);
    }
    return std::nullopt;
  }
  return WriteFileOrMessage(path, bytes);
}

}  // namespace loris::cli
