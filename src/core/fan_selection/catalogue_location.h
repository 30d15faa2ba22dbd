#pragma once
// Where the program's own files and the catalogue lie.
#include <filesystem>
#include <string_view>

namespace loris {

// The program's data folder, found from the running executable: in a build
// tree (a folder with CMakeCache.txt above the executable) its "data" folder;
// else "data" beside the executable when there is one; else the installed
// "../share/loris-smoke" next to the executable's "bin".
std::filesystem::path ProgramDataFolder();

// The folder of the catalogue: the environment variable LORISPODBOR when set
// and not empty, else the program's data folder.
std::filesystem::path CatalogueFolder();

// CatalogueFolder() / "lorispodbor.sqlite".
std::filesystem::path DefaultCataloguePath();

// A file name made from catalogue data (a designation, a series name) is
// refused when it could leave the folder it is looked up in: a path separator
// ('/' or '\\'), "..", or an empty name.
bool IsSafeDataFileName(std::string_view name);

}  // namespace loris
