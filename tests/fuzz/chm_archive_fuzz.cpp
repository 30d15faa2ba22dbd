// The help file reader on arbitrary bytes: it must open the archive or
// refuse it, and read the contents and every entry of what it opens, never
// crash. chmlib opens files by name, so the bytes go to a temporary file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/chm_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char name[] = "/tmp/loris-chm-fuzz-XXXXXX";
  const int fd = ::mkstemp(name);
  if (fd < 0) return 0;
  std::size_t written = 0;
  while (written < size) {
    const ssize_t got = ::write(fd, data + written, size - written);
    if (got <= 0) break;
    written += static_cast<std::size_t>(got);
  }
  ::close(fd);
  std::size_t total = 0;
  if (written == size) {
    const loris::ChmOpenResult opened = loris::ChmArchive::Open(name);
    if (opened.ok()) {
      total += opened.archive->Contents().size();
      for (const std::string& entry : opened.archive->Entries()) {
        if (const auto bytes = opened.archive->Read(entry, 1 << 20)) total += bytes->size();
      }
    }
  }
  ::unlink(name);
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
