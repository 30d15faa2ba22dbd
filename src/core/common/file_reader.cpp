/*
 * Opens the path without blocking and checks through fstat that it is a regular file of at most
 * kMaxInputFileBytes. It then reads the file in 64 KiB chunks into one string reserved to the
 * stated size. Every failure returns a result with empty bytes and a Russian message built by the
 * file_errors helpers. The Descriptor closes the file on each of these returns.
 */
#include "common/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "common/file_errors.h"
#include "common/file_fault_injection.h"

namespace loris {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// With kMaxInputFileBytes at 64 MiB the division gives 64, so the text names 64 МБ.
std::string TooLargeReason() {
  return "Файл больше " + std::to_string(kMaxInputFileBytes / (1024 * 1024)) +
         " МБ, такой файл программа не читает";
}

FileReadResult Refused(std::string message) { return {{}, std::move(message)}; }

}  // namespace

FileReadResult ReadInputFile(const std::string& path) {
  if (const int injected = InjectedFileFailure(FileStep::kOpen)) {
    return Refused(CannotOpenFileMessage(path, injected));
  }
  // Not blocking: opening a named pipe would otherwise wait for a writer
  // before the check below could refuse it.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return Refused(CannotOpenFileMessage(path, errno));
  const Descriptor file(fd);

  struct stat info {};
  if (::fstat(fd, &info) != 0) return Refused(CannotOpenFileMessage(path, errno));
  if (S_ISDIR(info.st_mode)) return Refused(CannotOpenFileMessage(path, EISDIR));
  if (!S_ISREG(info.st_mode)) {
    return Refused(CannotOpenFileMessage(path, "Это не обычный файл (устройство или канал)"));
  }
  // st_size is signed, so a negative size is refused before the cast to size_t, which would turn
  // it into a huge number.
  if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > kMaxInputFileBytes) {
    return Refused(CannotOpenFileMessage(path, TooLargeReason()));
  }

  FileReadResult result;
  try {
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    // Counted while reading too: a file that grows after the check above
    // is refused once it passes the limit.
    char buffer[65536];
    for (;;) {
      // Checked before each chunk, so arming occurrence N of kRead fails the Nth read of this
      // file.
      if (const int injected = InjectedFileFailure(FileStep::kRead)) {
        return Refused(CannotReadFileMessage(path, injected));
      }
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        return Refused(CannotReadFileMessage(path, errno));
      }
      result.bytes.append(buffer, static_cast<std::size_t>(got));
      if (result.bytes.size() > kMaxInputFileBytes) {
        return Refused(CannotOpenFileMessage(path, TooLargeReason()));
      }
    }
  } catch (const std::bad_alloc&) {
    // Reserve or append may throw when memory runs short; that is reported as a read failure with
    // ENOMEM instead of escaping to the caller.
    return Refused(CannotReadFileMessage(path, ENOMEM));
  }
  return result;
}

}  // namespace loris
