#include "fan_selection/catalogue_location.h"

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

std::filesystem::path CatalogueFolder() {
  const char* alias = std::getenv("LORISPODBOR");
  if (alias != nullptr && *alias != '\0') return alias;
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
