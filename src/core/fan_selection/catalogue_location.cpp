/*
 * Finds the catalogue file and decides whether it may be written. CatalogueFolder chooses between
 * the LORISPODBOR folder, the folder of the user copy from UserCataloguePath and the program data
 * folder. It uses IsWritableCatalogue to fall back to the copy when the variable's catalogue is
 * read-only. IsSafeDataFileName screens file names taken from catalogue data.
 */
#include "fan_selection/catalogue_location.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "fan_selection/catalogue.h"

namespace loris {

std::filesystem::path UserCataloguePath() { return UserDataFolder() / kCatalogueFileName; }

bool IsWritableCatalogue(const std::filesystem::path& path) {
  // An installed program never writes beside itself, whoever runs it.
  if (IsInInstalledDataFolder(path)) return false;
  // A bare file name has no parent, so its folder is the current directory.
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // A file that nobody may write counts as read-only for the superuser too,
  // who could write it all the same.
  std::error_code error;
  const auto perms = std::filesystem::status(path, error).permissions();
  // A status error, such as a missing file, also makes the catalogue count as read-only.
  if (error || (perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
    return false;
  }
  // access checks against the real user id; the folder must be writable too, because SQLite
  // creates its journal there.
  return access(path.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
}

std::filesystem::path CatalogueFolder() {
  std::error_code error;
  const std::filesystem::path copy = UserCataloguePath();
  const bool have_copy = std::filesystem::is_regular_file(copy, error);
  const char* alias = std::getenv("LORISPODBOR");
  if (alias != nullptr && *alias != '\0') {
    const std::filesystem::path folder = alias;
    // The copy wins only when a catalogue exists in the variable's folder and cannot be written;
    // if that folder has no catalogue, the folder itself is still returned.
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
  // ".." anywhere is refused, so "a..b" fails as well as "../x".
  if (name.empty()) return false;
  if (name.find('/') != std::string_view::npos) return false;
  if (name.find('\\') != std::string_view::npos) return false;
  return name.find("..") == std::string_view::npos;
}

}  // namespace loris
