#pragma once
// Where the program's own files lie and where it may write its own files.
#include <filesystem>

namespace loris {

enum class DataFolderKind {
  kInstalled,      // <prefix>/share/loris-smoke beside <prefix>/bin: never written
  kBuildTree,      // "data" of the build tree that built the program
  kBesideProgram,  // a "data" folder beside the executable (a copied program)
};

struct DataFolder {
  std::filesystem::path path;
  DataFolderKind kind = DataFolderKind::kInstalled;
};

// The data folder of a program in `executable_folder`:
//  * the installed "../share/loris-smoke" whenever it exists, so an installed
//    program never takes the files of a build tree it happens to lie in;
//  * else, in a build tree (a folder with CMakeCache.txt above the
//    executable), that tree's "data" folder;
//  * else "data" beside the executable when there is one;
//  * else the installed path, missing as it is.
DataFolder FindDataFolder(const std::filesystem::path& executable_folder);

// FindDataFolder() for the running executable.
DataFolder ProgramData();
std::filesystem::path ProgramDataFolder();

// The user's own folder of the program: "loris-smoke" in $XDG_DATA_HOME,
// else in ~/.local/share.
std::filesystem::path UserDataFolder();

// The folder the program writes its own files into (the help update): the
// user's folder for an installed program, else the data folder.
std::filesystem::path ProgramWriteFolder();

// True when `path` lies directly in `data` and that is an installed data
// folder; the second form asks about the running program's.
bool IsInInstalledDataFolder(const std::filesystem::path& path, const DataFolder& data);
bool IsInInstalledDataFolder(const std::filesystem::path& path);

}  // namespace loris
