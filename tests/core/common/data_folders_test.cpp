#include "common/data_folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../../support/temp_folder.h"

namespace loris {
namespace {

namespace fs = std::filesystem;

std::string KindName(DataFolderKind kind) {
  switch (kind) {
    case DataFolderKind::kInstalled:
      return "installed";
    case DataFolderKind::kBuildTree:
      return "build tree";
    case DataFolderKind::kBesideProgram:
      return "beside the program";
  }
  return "?";
}

// A layout of folders and files (a name ending in "/" is a folder), the
// executable's folder in it, and the data folder that must be found.
struct LayoutCase {
  const char* name;
  std::vector<std::string> entries;
  const char* executable_folder;
  const char* data_folder;
  DataFolderKind kind;
};

TEST(DataFolderTest, FoundFromTheExecutablesFolder) {
  const LayoutCase cases[] = {
      {"installed",
       {"usr/bin/", "usr/share/loris-smoke/"},
       "usr/bin",
       "usr/share/loris-smoke",
       DataFolderKind::kInstalled},
      {"build tree",
       {"build/CMakeCache.txt", "build/data/", "build/src/app/"},
       "build/src/app",
       "build/data",
       DataFolderKind::kBuildTree},
      // Installed into a folder of a build tree (cmake --install with a
      // prefix or DESTDIR there): the installed files win.
      {"installed inside a build tree",
       {"build/CMakeCache.txt", "build/data/", "build/stage/usr/bin/",
        "build/stage/usr/share/loris-smoke/"},
       "build/stage/usr/bin",
       "build/stage/usr/share/loris-smoke",
       DataFolderKind::kInstalled},
      // A build tree without its data yet is still the build tree: its data
      // folder is where the build writes.
      {"build tree before its data",
       {"build/CMakeCache.txt", "build/src/cli/"},
       "build/src/cli",
       "build/data",
       DataFolderKind::kBuildTree},
      {"copied with its data",
       {"LORIS/data/"},
       "LORIS",
       "LORIS/data",
       DataFolderKind::kBesideProgram},
      // A share folder of another program does not count.
      {"nothing found",
       {"opt/bin/", "opt/share/other/"},
       "opt/bin",
       "opt/share/loris-smoke",
       DataFolderKind::kInstalled},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder temp;
    ASSERT_FALSE(temp.Path().empty());
    for (const std::string& entry : c.entries) {
      const fs::path path = temp.Path() / entry;
      if (entry.back() == '/') {
        fs::create_directories(path);
      } else {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "\n";
      }
    }
    const DataFolder found = FindDataFolder(temp.Path() / c.executable_folder);
    EXPECT_EQ(found.path, temp.Path() / c.data_folder);
    EXPECT_EQ(KindName(found.kind), KindName(c.kind));
  }
}

TEST(DataFolderTest, OnlyTheFilesOfAnInstalledDataFolderAreItsOwn) {
  testing::TempFolder temp;
  const fs::path data = temp.Path() / "share" / "loris-smoke";
  fs::create_directories(data / "pictures");
  const fs::path catalogue = data / "lorispodbor.sqlite";
  EXPECT_TRUE(IsInInstalledDataFolder(catalogue, {data, DataFolderKind::kInstalled}));
  // Named another way, the folder is the same.
  EXPECT_TRUE(IsInInstalledDataFolder(data / "pictures" / ".." / "lorispodbor.sqlite",
                                      {data, DataFolderKind::kInstalled}));
  EXPECT_FALSE(
      IsInInstalledDataFolder(data / "pictures" / "a.jpg", {data, DataFolderKind::kInstalled}));
  EXPECT_FALSE(IsInInstalledDataFolder(temp.Path() / "lorispodbor.sqlite",
                                       {data, DataFolderKind::kInstalled}));
  EXPECT_FALSE(IsInInstalledDataFolder(catalogue, {data, DataFolderKind::kBuildTree}));
  EXPECT_FALSE(IsInInstalledDataFolder(catalogue, {data, DataFolderKind::kBesideProgram}));
}

// The environment variable for the length of a test.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(DataFolderTest, UserFolderFollowsXdgDataHome) {
  {
    ScopedEnvironment data_home("XDG_DATA_HOME", "/tmp/someone/data");
    EXPECT_EQ(UserDataFolder(), fs::path("/tmp/someone/data/loris-smoke"));
  }
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    ScopedEnvironment data_home("XDG_DATA_HOME", unset);
    ScopedEnvironment home("HOME", "/home/someone");
    EXPECT_EQ(UserDataFolder(), fs::path("/home/someone/.local/share/loris-smoke"));
  }
}

// The tests run from the build tree: the program writes into its data folder.
TEST(DataFolderTest, BuildTreeProgramWritesIntoItsDataFolder) {
  const DataFolder data = ProgramData();
  EXPECT_EQ(KindName(data.kind), KindName(DataFolderKind::kBuildTree));
  EXPECT_EQ(data.path, fs::path(LORIS_SHIPPED_CATALOGUE).parent_path());
  EXPECT_EQ(ProgramWriteFolder(), data.path);
}

}  // namespace
}  // namespace loris
