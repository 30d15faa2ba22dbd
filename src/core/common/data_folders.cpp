/*
 * Finds the folder that holds the program's own files and the folder it may write into.
 * ExecutableFolder locates the running executable through /proc/self/exe, and FindDataFolder
 * tries, in order, an installed share folder, a build tree above the executable, then a "data"
 * folder beside it. ProgramData repeats this search on every call, and ProgramWriteFolder and the
 * one-argument IsInInstalledDataFolder both rely on it.
 */
#include "common/data_folders.h"

#include <cstdlib>
#include <system_error>

namespace loris {
namespace {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the current folder is used instead; if that fails too, the result
  // is an empty path and every later search step finds nothing.
  if (error) return std::filesystem::current_path(error);
  return exe.parent_path();
}

bool IsDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

DataFolder FindDataFolder(const std::filesystem::path& executable_folder) {
  const std::filesystem::path installed = executable_folder.parent_path() / "share" / "loris-smoke";
  if (IsDirectory(installed)) return {installed, DataFolderKind::kInstalled};
  std::error_code error;
  // Errors from exists are ignored, so a folder that cannot be checked counts as having no
  // CMakeCache.txt.
  for (std::filesystem::path up = executable_folder; !up.empty(); up = up.parent_path()) {
    if (std::filesystem::exists(up / "CMakeCache.txt", error)) {
      // The "data" folder is returned without checking that it exists.
      return {up / "data", DataFolderKind::kBuildTree};
    }
    // The parent of a root is the root itself, so without this break the loop would never end on
    // an absolute path.
    if (up == up.root_path()) break;
  }
  if (IsDirectory(executable_folder / "data")) {
    return {executable_folder / "data", DataFolderKind::kBesideProgram};
  }
  return {installed, DataFolderKind::kInstalled};
}

DataFolder ProgramData() { return FindDataFolder(ExecutableFolder()); }

std::filesystem::path ProgramDataFolder() { return ProgramData().path; }

std::filesystem::path UserDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::filesystem::path folder;
  if (data_home != nullptr && *data_home != '\0') {
    folder = data_home;
  } else {
    const char* home = std::getenv("HOME");
    // With HOME unset this becomes the relative path ".local/share/loris-smoke".
    folder = std::filesystem::path(home != nullptr ? home : "") / ".local" / "share";
  }
  return folder / "loris-smoke";
}

std::filesystem::path ProgramWriteFolder() {
  const DataFolder data = ProgramData();
  return data.kind == DataFolderKind::kInstalled ? UserDataFolder() : data.path;
}

bool IsInInstalledDataFolder(const std::filesystem::path& path, const DataFolder& data) {
  if (data.kind != DataFolderKind::kInstalled) return false;
  std::error_code error;
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::current_path(error);
  // A failure in current_path or equivalent, such as a folder that does not exist, counts as not
  // inside.
  return std::filesystem::equivalent(folder, data.path, error) && !error;
}

bool IsInInstalledDataFolder(const std::filesystem::path& path) {
  return IsInInstalledDataFolder(path, ProgramData());
}

}  // namespace loris
