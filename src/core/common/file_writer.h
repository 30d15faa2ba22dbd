#pragma once
// The one way the program writes a file: project files, reports (RTF, PDF,
// page pictures) and the outputs of the command line all go through here.
//
// A regular file is never written in place. The bytes go into a new file in
// the same folder, are flushed to the disk (fsync) and the new file is then
// renamed over the target, and the folder is synced so that the rename lasts.
// Whatever fails, the previous file keeps its content and no temporary file
// is left behind.
//
// - A symbolic link is followed: the file it names is replaced and the link
//   stays a link. A link to a file that does not exist yet creates that file.
// - A replaced file keeps its permissions (and, where allowed, its owner). A
//   new file gets the permissions any new file of the user gets: the kernel
//   applies the umask (or a folder's default ACL) when it creates the file,
//   so the process umask is neither read nor changed and the writer is safe
//   to call from any thread.
// - A target that exists and is not a regular file (a device such as
//   /dev/null, a named pipe) and the names of open descriptors (/dev/stdout,
//   /dev/fd/N, /proc/...) are written directly, never replaced by a regular
//   file: writing there means handing the bytes to whatever is behind them.
// - A folder as the target is refused with EISDIR.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loris {

// Folders whose renames are made lasting together: a series of files written
// into one folder (the pages of a report) syncs the folder once, when the
// series ends, instead of after every file. Each file's data are synced as
// always before its rename.
class DeferredFolderSyncs {
 public:
  DeferredFolderSyncs() = default;
  ~DeferredFolderSyncs();  // syncs every folder noted, each once
  DeferredFolderSyncs(const DeferredFolderSyncs&) = delete;
  DeferredFolderSyncs& operator=(const DeferredFolderSyncs&) = delete;

  void Note(const std::string& folder);

 private:
  std::vector<std::string> folders_;
};

// Writes `bytes` as the whole content of `path`. Returns 0 on success,
// otherwise the errno of the step that failed. With `later`, the folder of a
// replaced file is synced when `later` ends rather than now.
[[nodiscard]] int WriteFileReplacing(const std::string& path, std::string_view bytes,
                                     DeferredFolderSyncs* later = nullptr);

// The same; on failure the Russian message «Не удается записать файл "PATH":
// REASON.» naming `path` as given.
[[nodiscard]] std::optional<std::string> WriteFileOrMessage(const std::string& path,
                                                            std::string_view bytes);

}  // namespace loris
