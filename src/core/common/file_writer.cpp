#include "common/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

#include "common/file_errors.h"
#include "common/file_fault_injection.h"

namespace loris {
namespace {

// As many links as the kernel follows before it gives ELOOP.
constexpr int kMaxLinkHops = 40;

// The part of the target's name that goes into the temporary name, short
// enough that the temporary name fits where the target's name fits.
constexpr std::size_t kMaxNameInTemporary = 200;

// Names that stand for an open descriptor rather than a file of their own
// (`--json /dev/stdout > out.json`): the stream behind them is written.
bool IsDescriptorName(std::string_view path) {
  return path.starts_with("/proc/") || path.starts_with("/dev/fd/") || path == "/dev/stdout" ||
         path == "/dev/stderr";
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where the bytes of a write go.
struct Target {
  enum Kind { kFailed, kNewFile, kExistingFile, kDirect };
  Kind kind = kFailed;
  int error = 0;        // kFailed: why
  std::string path;     // kNewFile, kExistingFile: the file after all links
  struct stat info {};  // kExistingFile: its owner and mode
};

Target Failed(int error) { return {Target::kFailed, error, {}, {}}; }

// Follows links one by one (rather than asking for the canonical name), so a
// link to a file that does not exist yet still names where to create it.
Target ResolveTarget(const std::string& path) {
  std::string current = path;
  for (int hop = 0;; ++hop) {
    if (IsDescriptorName(current)) return {Target::kDirect, 0, path, {}};
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return {Target::kNewFile, 0, current, {}};
      return Failed(errno);
    }
    if (S_ISLNK(info.st_mode)) {
      if (hop == kMaxLinkHops) return Failed(ELOOP);
      char buffer[PATH_MAX];
      const ssize_t length = ::readlink(current.c_str(), buffer, sizeof buffer);
      if (length < 0) return Failed(errno);
      if (static_cast<std::size_t>(length) == sizeof buffer) return Failed(ENAMETOOLONG);
      std::string linked(buffer, static_cast<std::size_t>(length));
      if (!linked.starts_with('/')) {
        const std::string folder = FolderOf(current);
        if (folder != ".") linked = folder + "/" + linked;
      }
      current = std::move(linked);
      continue;
    }
    if (S_ISDIR(info.st_mode)) return Failed(EISDIR);
    if (!S_ISREG(info.st_mode)) return {Target::kDirect, 0, path, {}};
    return {Target::kExistingFile, 0, current, info};
  }
}

std::string RandomSuffix() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937_64 engine = [] {
    std::seed_seq seed{
        static_cast<std::uint64_t>(std::random_device{}()), static_cast<std::uint64_t>(::getpid()),
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
        static_cast<std::uint64_t>(counter.fetch_add(1))};
    return std::mt19937_64(seed);
  }();
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string suffix(6, ' ');
  for (char& c : suffix) c = kAlphabet[pick(engine)];
  return suffix;
}

// Writes every byte; 0 or the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    if (const int injected = InjectedFileFailure(FileStep::kWrite)) return injected;
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return ENOSPC;  // no progress: a full device
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int Sync(int fd) {
  if (const int injected = InjectedFileFailure(FileStep::kSync)) return injected;
  return ::fsync(fd) == 0 ? 0 : errno;
}

// close() whose failure counts: some file systems (NFS) report a full disk
// only here. After EINTR the descriptor is gone on Linux and the data were
// handed over.
int CloseChecked(int fd) {
  const int injected = InjectedFileFailure(FileStep::kClose);
  if (::close(fd) != 0 && errno != EINTR && injected == 0) return errno;
  return injected;
}

int OpenForWriting(const std::string& path, int flags, mode_t mode, int* fd) {
  if (const int injected = InjectedFileFailure(FileStep::kOpen)) return injected;
  do {
    *fd = ::open(path.c_str(), flags, mode);
  } while (*fd < 0 && errno == EINTR);
  return *fd < 0 ? errno : 0;
}

// A device, a pipe or an open descriptor: the bytes are handed over as they
// are. Appending keeps what a shell redirection with ">>" already holds.
int WriteDirectly(const std::string& path, std::string_view bytes) {
  int fd = -1;
  if (const int error = OpenForWriting(path, O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY, 0, &fd)) {
    return error;
  }
  int failure = WriteAll(fd, bytes);
  struct stat info {};
  if (failure == 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) failure = Sync(fd);
  const int close_failure = CloseChecked(fd);
  return failure != 0 ? failure : close_failure;
}

// The temporary file of a write: closed and removed unless it was renamed
// over the target.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty() && !kept_) ::unlink(path_.c_str());
  }

  // A new file beside `target` under a name nobody has; 0 or errno.
  int Create(const std::string& target, mode_t mode) {
    const std::string folder = FolderOf(target);
    std::string name = NameOf(target);
    if (name.size() > kMaxNameInTemporary) name.resize(kMaxNameInTemporary);
    const std::string prefix = (folder == "." ? std::string() : folder + "/") + "." + name + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string candidate = prefix + RandomSuffix();
      const int error = OpenForWriting(
          candidate, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode, &fd_);
      if (error == 0) {
        path_ = candidate;
        return 0;
      }
      if (error != EEXIST) return error;
    }
    return EEXIST;
  }

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  int Close() { return CloseChecked(std::exchange(fd_, -1)); }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

// Makes the rename itself durable. A folder that cannot be synced (some
// network file systems) does not fail the write: the data are on the disk.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void SyncFolderOf(const std::string& path) { SyncFolder(FolderOf(path)); }

int ReplaceAtomically(const Target& target, std::string_view bytes, DeferredFolderSyncs* later) {
  const bool replacing = target.kind == Target::kExistingFile;
  TemporaryFile temporary;
  // A replacement starts private and then takes the old file's permissions,
  // so it is never readable by more people than the old file was. A new file
  // is created with 0666 for the kernel to apply the umask to.
  if (const int error = temporary.Create(target.path, replacing ? 0600 : 0666)) return error;
  if (replacing) {
    // Best effort: a file system without Unix owners refuses these, and that
    // must not stop the file from being written. The owner first, since
    // fchown clears the set-user-ID bits that fchmod then restores.
    if (target.info.st_uid != ::geteuid() || target.info.st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored =
          ::fchown(temporary.fd(), target.info.st_uid, target.info.st_gid);
    }
    [[maybe_unused]] const int ignored = ::fchmod(temporary.fd(), target.info.st_mode & 07777);
  }
  if (const int error = WriteAll(temporary.fd(), bytes)) return error;
  if (const int error = Sync(temporary.fd())) return error;
  if (const int error = temporary.Close()) return error;
  if (const int injected = InjectedFileFailure(FileStep::kRename)) return injected;
  if (::rename(temporary.path().c_str(), target.path.c_str()) != 0) return errno;
  temporary.Keep();
  if (later != nullptr) {
    later->Note(FolderOf(target.path));
  } else {
    SyncFolderOf(target.path);
  }
  return 0;
}

}  // namespace

DeferredFolderSyncs::~DeferredFolderSyncs() {
  for (const std::string& folder : folders_) SyncFolder(folder);
}

void DeferredFolderSyncs::Note(const std::string& folder) {
  if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) {
    folders_.push_back(folder);
  }
}

int WriteFileReplacing(const std::string& path, std::string_view bytes,
                       DeferredFolderSyncs* later) {
  if (path.empty()) return ENOENT;
  const Target target = ResolveTarget(path);
  switch (target.kind) {
    case Target::kFailed:
      return target.error;
    case Target::kDirect:
      return WriteDirectly(target.path, bytes);
    case Target::kNewFile:
    case Target::kExistingFile:
      break;
  }
  return ReplaceAtomically(target, bytes, later);
}

std::optional<std::string> WriteFileOrMessage(const std::string& path, std::string_view bytes) {
  if (const int error = WriteFileReplacing(path, bytes)) return CannotWriteFileMessage(path, error);
  return std::nullopt;
}

}  // namespace loris
