#include "fan_selection/catalogue_location.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "fan_selection/catalogue.h"

namespace loris {
namespace {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error);
  return exe.parent_path();
}

bool IsDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path ProgramDataFolder() {
  const std::filesystem::path folder = ExecutableFolder();
  std::error_code error;
  for (std::filesystem::path up = folder; !up.empty(); up = up.parent_path()) {
    if (std::filesystem::exists(up / "CMakeCache.txt", error)) return up / "data";
    if (up == up.root_path()) break;
  }
  if (IsDirectory(folder / "data")) return folder / "data";
  return folder.parent_path() / "share" / "loris-smoke";
}

std::filesystem::path UserCataloguePath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::filesystem::path folder;
  if (data_home != nullptr && *data_home != '\0') {
    folder = data_home;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::filesystem::path(home != nullptr ? home : "") / ".local" / "share";
  }
  return folder / "loris-smoke" / kCatalogueFileName;
}

bool IsWritableCatalogue(const std::filesystem::path& path) {
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // A file that nobody may write counts as read-only for the superuser too,
  // who could write it all the same.
  std::error_code error;
  const auto perms = std::filesystem::status(path, error).permissions();
  if (error || (perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
    return false;
  }
  return access(path.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
}

std::filesystem::path CatalogueFolder() {
  std::error_code error;
  const std::filesystem::path copy = UserCataloguePath();
  const bool have_copy = std::filesystem::is_regular_file(copy, error);
  const char* alias = std::getenv("LORISPODBOR");
  if (alias != nullptr && *alias != '\0') {
    const std::filesystem::path folder = alias;
    if (have_copy && std::filesystem::exists(folder / kCatalogueFileName, error) &&
        !IsWritableCatalogue(folder / kCatalogueFileName)) {
      return copy.parent_path();
    }
    return folder;
  }
  if (have_copy) return copy.parent_path();
  return ProgramDataFolder();
}

std::filesystem::path DefaultCataloguePath() { return CatalogueFolder() / kCatalogueFileName; }

bool IsSafeDataFileName(std::string_view name) {
  if (name.empty()) return false;
  if (name.find('/') != std::string_view::npos) return false;
  if (name.find('\\') != std::string_view::npos) return false;
  return name.find("..") == std::string_view::npos;
}

}  // namespace loris
