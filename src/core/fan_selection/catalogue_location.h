#pragma once
// Where the program's own files and the catalogue lie.
#include <filesystem>
#include <string_view>

#include "common/data_folders.h"

namespace loris {

// The user's own copy of the catalogue: "lorispodbor.sqlite" in
// UserDataFolder(). The series window writes label positions into the
// catalogue; when the catalogue it was given cannot be written (an installed
// program), the catalogue is first copied here and the copy is the one that
// changes and is read from then on.
std::filesystem::path UserCataloguePath();

// The folder of the catalogue:
//  * the environment variable LORISPODBOR when set and not empty, unless the
//    catalogue there cannot be written and a user copy exists: then the
//    copy's folder;
//  * else the folder of the user copy when there is one;
//  * else the program's data folder.
std::filesystem::path CatalogueFolder();

// CatalogueFolder() / "lorispodbor.sqlite".
std::filesystem::path DefaultCataloguePath();

// True when `path` and its folder can be written (SQLite writes its journal
// beside the database) and the file's owner may write it; never for the
// catalogue of an installed program.
bool IsWritableCatalogue(const std::filesystem::path& path);

// A file name made from catalogue data (a designation, a series name) is
// refused when it could leave the folder it is looked up in: a path separator
// ('/' or '\\'), "..", or an empty name.
bool IsSafeDataFileName(std::string_view name);

}  // namespace loris
