/*
 * Tests CheckHelpUpdate. It fetches the server's version file and stores it as LORIS_Smoke$.ini.
 * It compares that file's Version with the local one. When the server's version is newer, or when
 * the help file is missing, it downloads the help, has it verified, installs it and writes the new
 * number into the local version file. FakeServer answers from a map and records each requested
 * address, and a verifier callback accepts or refuses the downloaded file. Suites cover one
 * folder, an installed layout whose shipped folder the check only reads, failures at each rename,
 * version parsing, address joining and the help signature.
 */
#include "common/help_update.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../support/temp_folder.h"
#include "common/file_fault_injection.h"

namespace loris {
namespace {

namespace fs = std::filesystem;

// No network is used: FakeServer looks these exact strings up in its map, so CheckHelpUpdate must
// build the same addresses from kServer.
const std::string kServer = "https://help.example";
const std::string kVersionUrl = kServer + "/softhelp/LORIS_Smoke.ini";
const std::string kHelpUrl = kServer + "/softhelp/LORIS_Smoke.chm";

std::string VersionFile(int version) {
  return "[Help]\r\nVersion=" + std::to_string(version) + "\r\n";
}
// The explicit lengths keep the embedded NUL bytes. Both texts start with the four bytes that
// LooksLikeHelpFile wants, and the error page does not.
const std::string kOldHelp = std::string("ITSF\x03\0\0\0old help", 16);
const std::string kNewHelp = std::string("ITSF\x03\0\0\0new help, longer", 24);
// Served where a help or version file is expected. Without the signature it is refused as help,
// and without a Version key it reads as version 0.
const std::string kErrorPage = "<html><body>404 Not Found</body></html>";

// Gives nullopt when the file cannot be opened, so an absent file and an empty one compare
// differently in the expectations.
std::optional<std::string> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

// Serves canned bytes by address; an address without bytes fails. Records
// what was asked for.
struct FakeServer {
  // Keyed by full address; an address that is not here makes the download fail.
  std::map<std::string, std::string> files;
  std::vector<std::string> requested;

  // The lambda captures this, so the FakeServer must outlive every call made through the returned
  // downloader. Each address is recorded before the lookup, so failed requests count too.
  HelpDownloader Downloader() {
    return [this](const std::string& url, std::string& bytes) {
      requested.push_back(url);
      // Cleared first, so a miss hands back no bytes left from an earlier call.
      bytes.clear();
      const auto found = files.find(url);
      if (found == files.end()) return false;
      bytes = found->second;
      return true;
    };
  }
};

// The canned help files are no real ones; the check of what was downloaded
// has tests of its own below.
bool AcceptAny(const fs::path&) { return true; }

class HelpUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.empty()); }
  void TearDown() override { ClearFileFailures(); }

  // The three names the check uses in one folder: the help, the local version file, and the stored
  // copy of the server's version file.
  fs::path Help() const { return folder_ / "LORIS_Smoke.chm"; }
  fs::path LocalIni() const { return folder_ / "LORIS_Smoke.ini"; }
  fs::path ServerCopy() const { return folder_ / "LORIS_Smoke$.ini"; }

  loris::testing::TempFolder temp_;
  const fs::path& folder_ = temp_.Path();
};

// One situation on the machine and on the server, and what the check leaves.
struct CheckCase {
  const char* name;
  std::optional<std::string> local_ini;  // absent: no local version file
  bool help_present;                     // kOldHelp in place
  std::optional<std::string> server_ini;
  std::optional<std::string> server_help;
  HelpUpdateOutcome outcome;
  // Whether the help address must follow the version address in the requests; the version file is
  // always asked for first.
  bool help_requested;
  // nullopt when no help file may exist afterwards.
  std::optional<std::string> help_after;
  // As ReadHelpVersion reads it, so 0 also when no local version file exists.
  int local_version_after;
};

// Cases show by their name in test listings, not as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class HelpUpdateCheckTest : public HelpUpdateTest,
                            public ::testing::WithParamInterface<CheckCase> {};

TEST_P(HelpUpdateCheckTest, LeavesTheFolderAsExpected) {
  const CheckCase& c = GetParam();
  if (c.local_ini) WriteBytes(LocalIni(), *c.local_ini);
  if (c.help_present) WriteBytes(Help(), kOldHelp);
  FakeServer server;
  if (c.server_ini) server.files[kVersionUrl] = *c.server_ini;
  if (c.server_help) server.files[kHelpUrl] = *c.server_help;

  // The one-folder form of the check: folder_ serves both to read and to write.
  const HelpUpdateResult result = CheckHelpUpdate(folder_, kServer, server.Downloader(), AcceptAny);

  EXPECT_EQ(result.outcome, c.outcome);
  EXPECT_EQ(result.installed(), c.outcome == HelpUpdateOutcome::kInstalled);
  EXPECT_FALSE(result.error);
  // A help request is expected only in the cases where a download was due.
  std::vector<std::string> expected_requests{kVersionUrl};
  if (c.help_requested) expected_requests.push_back(kHelpUrl);
  EXPECT_EQ(server.requested, expected_requests);
  EXPECT_EQ(ReadBytes(Help()), c.help_after);
  EXPECT_EQ(ReadHelpVersion(LocalIni()), c.local_version_after);
  // The server's version file is kept as it came, whatever it holds.
  EXPECT_EQ(ReadBytes(ServerCopy()), c.server_ini);
  // Without a local version file at the start, only an installation may create one; a check that
  // installs nothing leaves none.
  if (!c.local_ini && c.outcome != HelpUpdateOutcome::kInstalled) {
    EXPECT_FALSE(fs::exists(LocalIni()));
  }
}

// Traces: in NewerOnServer, local 3 < server 4, so the help is fetched and the local file then
// says 4. In HelpDeletedSameVersion, 3 = 3 but the help is absent, so it is fetched anyway and the
// version stays 3. In LocalNewerThanServer, 5 > 4, so nothing is requested after the version file.
INSTANTIATE_TEST_SUITE_P(
    Situations, HelpUpdateCheckTest,
    ::testing::Values(
        CheckCase{"SameVersionHelpPresent", VersionFile(3), true, VersionFile(3), kNewHelp,
                  HelpUpdateOutcome::kUpToDate, false, kOldHelp, 3},
        CheckCase{"NewerOnServer", VersionFile(3), true, VersionFile(4), kNewHelp,
                  HelpUpdateOutcome::kInstalled, true, kNewHelp, 4},
        CheckCase{"HelpDeletedSameVersion", VersionFile(3), false, VersionFile(3), kNewHelp,
                  HelpUpdateOutcome::kInstalled, true, kNewHelp, 3},
        CheckCase{"NoLocalVersionFile", std::nullopt, true, VersionFile(2), kNewHelp,
                  HelpUpdateOutcome::kInstalled, true, kNewHelp, 2},
        CheckCase{"LocalNewerThanServer", VersionFile(5), true, VersionFile(4), kNewHelp,
                  HelpUpdateOutcome::kUpToDate, false, kOldHelp, 5},
        CheckCase{"ServerUnreachable", VersionFile(3), true, std::nullopt, kNewHelp,
                  HelpUpdateOutcome::kServerUnreachable, false, kOldHelp, 3},
        CheckCase{"HelpDownloadFails", VersionFile(3), true, VersionFile(4), std::nullopt,
                  HelpUpdateOutcome::kHelpDownloadFailed, true, kOldHelp, 3},
        CheckCase{"ErrorPageForHelp", VersionFile(3), true, VersionFile(4), kErrorPage,
                  HelpUpdateOutcome::kNotAHelpFile, true, kOldHelp, 3},
        CheckCase{"ErrorPageForHelpNoneBefore", std::nullopt, false, VersionFile(1), kErrorPage,
                  HelpUpdateOutcome::kNotAHelpFile, true, std::nullopt, 0},
        // An error page for the version file reads as version 0: nothing to
        // fetch while the help file is there ...
        CheckCase{"ErrorPageForVersionHelpPresent", std::nullopt, true, kErrorPage, kNewHelp,
                  HelpUpdateOutcome::kUpToDate, false, kOldHelp, 0},
        // ... and a missing help file is fetched, its version written as 0.
        CheckCase{"VersionWithoutKeyHelpMissing", std::nullopt, false, "[Help]\r\nBuild=9\r\n",
                  kNewHelp, HelpUpdateOutcome::kInstalled, true, kNewHelp, 0}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// An installed program: the shipped help in a data folder the update never
// writes, the update's files in the user's folder.
class InstalledHelpTest : public ::testing::Test {
 protected:
  // Only the shipped folder is made here; the user's folder is made by Updated, or by the check
  // itself.
  void SetUp() override {
    ASSERT_FALSE(temp_.Path().empty());
    fs::create_directories(folders_.shipped);
  }

  // The shipped help of `version` (none when absent), as a package lays it.
  void Ship(std::optional<int> version) {
    // An absent version ships nothing, not even a version file.
    if (!version) return;
    WriteBytes(folders_.shipped / "LORIS_Smoke.chm", kOldHelp);
    WriteBytes(folders_.shipped / "LORIS_Smoke.ini", VersionFile(*version));
  }
  // What an earlier update left: its version file and, when `help`, its help.
  void Updated(std::optional<int> version, bool help) {
    // With neither a version nor a help, the user's folder is not made at all, as before the first
    // update.
    if (!version && !help) return;
    fs::create_directories(folders_.updates);
    if (version) WriteBytes(folders_.updates / "LORIS_Smoke.ini", VersionFile(*version));
    if (help) WriteBytes(folders_.updates / "LORIS_Smoke.chm", kUserHelp);
  }
  // Every file of the shipped folder with its bytes.
  std::map<std::string, std::string> ShippedFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folders_.shipped)) {
      // A file that cannot be read counts as empty, so the maps still compare by name.
      files[entry.path().filename().string()] = ReadBytes(entry.path()).value_or("");
    }
    return files;
  }

  // Bytes unlike both kOldHelp and kNewHelp, so the test can tell which help was found; the length
  // keeps the NUL bytes.
  const std::string kUserHelp = std::string("ITSF\x03\0\0\0user's help", 19);
  loris::testing::TempFolder temp_;
  const HelpFolders folders_{temp_.Path() / "share" / "loris-smoke",
                             temp_.Path() / "home" / "loris-smoke"};
};

// The user's help is shown only when it exists and its version is strictly greater than the
// shipped one. With nothing shipped, any user help is shown, with or without a version.
TEST_F(InstalledHelpTest, TheUsersHelpIsShownOnlyWhenNewer) {
  const struct {
    const char* name;
    std::optional<int> shipped;
    std::optional<int> user_version;
    bool user_help;
    bool user_shown;
  } cases[] = {
      {"no update yet", 3, std::nullopt, false, false},
      {"update newer", 3, 4, true, true},
      {"update of the same version", 3, 3, true, false},
      {"package newer than the update", 5, 4, true, false},
      {"update without a version", 3, std::nullopt, true, false},
      {"update's help deleted", 3, 9, false, false},
      {"nothing shipped", std::nullopt, 1, true, true},
      {"nothing shipped, update without a version", std::nullopt, std::nullopt, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both folders are cleared and the shipped one is made again for each case, so no file of the
    // previous case decides this one.
    fs::remove_all(folders_.shipped);
    fs::remove_all(folders_.updates);
    fs::create_directories(folders_.shipped);
    Ship(c.shipped);
    Updated(c.user_version, c.user_help);
    EXPECT_EQ(HelpFileToShow(folders_),
              (c.user_shown ? folders_.updates : folders_.shipped) / "LORIS_Smoke.chm");
  }
  // One folder for both: always the file there.
  EXPECT_EQ(HelpFileToShow({folders_.shipped, folders_.shipped}),
            folders_.shipped / "LORIS_Smoke.chm");
}

struct InstalledCheckCase {
  const char* name;
  std::optional<int> shipped;
  std::optional<int> user_version;
  bool user_help;
  int server;
  HelpUpdateOutcome outcome;
  int local_version;  // as the check found it
  bool user_shown_after;
};

void PrintTo(const InstalledCheckCase& c, std::ostream* out) { *out << c.name; }

class InstalledHelpCheckTest : public InstalledHelpTest,
                               public ::testing::WithParamInterface<InstalledCheckCase> {};

TEST_P(InstalledHelpCheckTest, WritesOnlyIntoTheUsersFolder) {
  const InstalledCheckCase& c = GetParam();
  Ship(c.shipped);
  Updated(c.user_version, c.user_help);
  // Snapshot taken before the check, so the test can show that the check wrote nothing into the
  // shipped folder.
  const std::map<std::string, std::string> shipped_before = ShippedFiles();
  FakeServer server;
  server.files[kVersionUrl] = VersionFile(c.server);
  server.files[kHelpUrl] = kNewHelp;

  const HelpUpdateResult result =
      CheckHelpUpdate(folders_, kServer, server.Downloader(), AcceptAny);

  EXPECT_EQ(result.outcome, c.outcome);
  EXPECT_EQ(result.local_version, c.local_version);
  EXPECT_EQ(ShippedFiles(), shipped_before);
  // The server's copy is expected in the user's folder even in ShippedCurrent, where nothing is
  // installed, so storing it makes that folder when it is missing.
  EXPECT_EQ(ReadBytes(folders_.updates / "LORIS_Smoke$.ini"), VersionFile(c.server));
  const fs::path shown = HelpFileToShow(folders_);
  // The help shown afterwards comes from the user's folder exactly when user_shown_after says so.
  EXPECT_EQ(shown.parent_path(), c.user_shown_after ? folders_.updates : folders_.shipped);
  if (result.installed()) {
    EXPECT_EQ(ReadBytes(shown), kNewHelp);
    EXPECT_EQ(ReadHelpVersion(folders_.updates / "LORIS_Smoke.ini"), c.server);
  }
}

// local_version follows the help that would be shown. In UpdateOutdatedByThePackage, shipped 5
// beats the update's 4, so 5 counts and server 4 is not newer. In UpdatesHelpDeleted, version 9
// has no help, so shipped 3 counts and server 4 is installed. In NothingShipped, 0 counts, so
// server 1 is newer.
INSTANTIATE_TEST_SUITE_P(Situations, InstalledHelpCheckTest,
                         ::testing::Values(
                             // The user's folder is made when the first update comes.
                             InstalledCheckCase{"ShippedCurrent", 3, std::nullopt, false, 3,
                                                HelpUpdateOutcome::kUpToDate, 3, false},
                             InstalledCheckCase{"NewerOnServer", 3, std::nullopt, false, 4,
                                                HelpUpdateOutcome::kInstalled, 3, true},
                             InstalledCheckCase{"UpdateCurrent", 3, 4, true, 4,
                                                HelpUpdateOutcome::kUpToDate, 4, true},
                             InstalledCheckCase{"UpdateOutdatedByThePackage", 5, 4, true, 4,
                                                HelpUpdateOutcome::kUpToDate, 5, false},
                             InstalledCheckCase{"NewerThanPackageAndUpdate", 5, 4, true, 6,
                                                HelpUpdateOutcome::kInstalled, 5, true},
                             InstalledCheckCase{"UpdatesHelpDeleted", 3, 9, false, 4,
                                                HelpUpdateOutcome::kInstalled, 3, true},
                             InstalledCheckCase{"NothingShipped", std::nullopt, std::nullopt, false,
                                                1, HelpUpdateOutcome::kInstalled, 0, true}),
                         [](const ::testing::TestParamInfo<InstalledCheckCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(InstalledHelpTest, UsersFolderThatCannotBeMadeIsAWriteFailure) {
  Ship(3);
  fs::create_directories(folders_.updates.parent_path());
  // A plain file takes the user folder's name, so the first write, the server copy, fails before
  // the help is ever requested.
  WriteBytes(folders_.updates, "a file where the folder should be");
  FakeServer server;
  server.files[kVersionUrl] = VersionFile(4);
  server.files[kHelpUrl] = kNewHelp;
  const std::map<std::string, std::string> shipped_before = ShippedFiles();

  const HelpUpdateResult result =
      CheckHelpUpdate(folders_, kServer, server.Downloader(), AcceptAny);

  EXPECT_EQ(result.outcome, HelpUpdateOutcome::kWriteFailed);
  ASSERT_TRUE(result.error);
  // The error names the file that could not be written, the server's copy.
  EXPECT_NE(result.error->find("LORIS_Smoke$.ini"), std::string::npos) << *result.error;
  EXPECT_EQ(ShippedFiles(), shipped_before);
  // Only the version file was requested: the failure stops the check before the help download.
  EXPECT_EQ(server.requested, std::vector<std::string>{kVersionUrl});
}

TEST_F(HelpUpdateTest, ReportsBothVersions) {
  WriteBytes(LocalIni(), VersionFile(3));
  WriteBytes(Help(), kOldHelp);
  FakeServer server;
  server.files[kVersionUrl] = VersionFile(7);
  server.files[kHelpUrl] = kNewHelp;
  const HelpUpdateResult result =
      CheckHelpUpdate(folder_, kServer + "/", server.Downloader(), AcceptAny);
  EXPECT_EQ(result.local_version, 3);
  EXPECT_EQ(result.server_version, 7);
  EXPECT_EQ(server.requested, (std::vector<std::string>{kVersionUrl, kHelpUrl}));
}

TEST_F(HelpUpdateTest, NewVersionKeepsTheRestOfTheLocalVersionFile) {
  // A comment line, another section and a key after Version must all survive; only the number
  // changes, CRLF endings included.
  WriteBytes(LocalIni(),
             "; installed by setup\r\n[Setup]\r\nPath=C:\\LORIS\r\n\r\n"
             "[Help]\r\nVersion=3\r\nLanguage=ru\r\n");
  WriteBytes(Help(), kOldHelp);
  FakeServer server;
  server.files[kVersionUrl] = VersionFile(4);
  server.files[kHelpUrl] = kNewHelp;
  ASSERT_TRUE(CheckHelpUpdate(folder_, kServer, server.Downloader(), AcceptAny).installed());
  EXPECT_EQ(ReadBytes(LocalIni()),
            "; installed by setup\r\n[Setup]\r\nPath=C:\\LORIS\r\n\r\n"
            "[Help]\r\nVersion=4\r\nLanguage=ru\r\n");
}

// The downloaded help file is checked as a file beside the old one before it
// replaces it; one the check refuses changes nothing.
TEST_F(HelpUpdateTest, DownloadedHelpIsInstalledOnlyWhenItsCheckPasses) {
  for (const bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound" : "damaged");
    WriteBytes(LocalIni(), VersionFile(3));
    WriteBytes(Help(), kOldHelp);
    FakeServer server;
    server.files[kVersionUrl] = VersionFile(4);
    server.files[kHelpUrl] = kNewHelp;
    std::vector<fs::path> checked;
    std::optional<std::string> bytes_checked;
    std::optional<std::string> help_while_checked;
    // Records what the verifier sees: the path it gets, that file's bytes, and the installed help
    // at that moment. This shows the download is checked before it replaces anything.
    const HelpVerifier verify = [&](const fs::path& file) {
      checked.push_back(file);
      bytes_checked = ReadBytes(file);
      help_while_checked = ReadBytes(Help());
      return sound;
    };

    const HelpUpdateResult result = CheckHelpUpdate(folder_, kServer, server.Downloader(), verify);

    EXPECT_EQ(result.outcome,
              sound ? HelpUpdateOutcome::kInstalled : HelpUpdateOutcome::kDamagedHelpFile);
    EXPECT_FALSE(result.error);
    ASSERT_EQ(checked.size(), 1u);
    // The file checked lies in the help's own folder but under another name.
    EXPECT_EQ(checked[0].parent_path(), folder_);
    EXPECT_NE(checked[0], Help());
    EXPECT_EQ(bytes_checked, kNewHelp);
    EXPECT_EQ(help_while_checked, kOldHelp);
    EXPECT_EQ(ReadBytes(Help()), sound ? kNewHelp : kOldHelp);
    // A refused download also leaves the local version at 3, so the next check tries again.
    EXPECT_EQ(ReadHelpVersion(LocalIni()), sound ? 4 : 3);
    EXPECT_FALSE(fs::exists(checked[0])) << "the file checked was left behind";
  }
}

TEST_F(HelpUpdateTest, NothingIsCheckedWhenNothingIsInstalled) {
  WriteBytes(LocalIni(), VersionFile(3));
  WriteBytes(Help(), kOldHelp);
  // An error page fails the signature test. The empty body comes with an equal server version and
  // a present help, so no download is due. Neither case reaches the verifier.
  for (const std::string& help : {kErrorPage, std::string()}) {
    FakeServer server;
    server.files[kVersionUrl] = VersionFile(help.empty() ? 3 : 4);
    server.files[kHelpUrl] = help;
    int checks = 0;
    CheckHelpUpdate(folder_, kServer, server.Downloader(), [&checks](const fs::path&) {
      ++checks;
      return true;
    });
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(ReadBytes(Help()), kOldHelp);
  }
}

// Each file goes through one rename; the n-th refused rename is the n-th
// file of the check. What was written before stays, the refused file and
// everything after it keep their old content.
struct WriteFailureCase {
  const char* name;
  int rename;
  const char* file_named;
  bool server_copy_written;
  bool help_replaced;
};

void PrintTo(const WriteFailureCase& c, std::ostream* out) { *out << c.name; }

class HelpUpdateWriteFailureTest : public HelpUpdateTest,
                                   public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(HelpUpdateWriteFailureTest, StopsAndKeepsTheOldFile) {
  const WriteFailureCase& c = GetParam();
  WriteBytes(LocalIni(), VersionFile(3));
  WriteBytes(Help(), kOldHelp);
  WriteBytes(ServerCopy(), VersionFile(2));
  FakeServer server;
  server.files[kVersionUrl] = VersionFile(4);
  server.files[kHelpUrl] = kNewHelp;

  // Declared outside the block so the result outlives the ScopedFileFailure, whose end disarms the
  // failure before the checks below.
  HelpUpdateResult result;
  {
    // The c.rename-th rename fails with EACCES. Counting from 1: the server copy, then the help,
    // then the local version file.
    ScopedFileFailure failure(FileStep::kRename, c.rename, EACCES);
    result = CheckHelpUpdate(folder_, kServer, server.Downloader(), AcceptAny);
  }

  EXPECT_EQ(result.outcome, HelpUpdateOutcome::kWriteFailed);
  ASSERT_TRUE(result.error);
  EXPECT_NE(result.error->find(c.file_named), std::string::npos) << *result.error;
  // Whatever the file, the error carries the write-failure prefix.
  EXPECT_NE(result.error->find("Не удается записать файл"), std::string::npos) << *result.error;
  EXPECT_EQ(ReadBytes(ServerCopy()), c.server_copy_written ? VersionFile(4) : VersionFile(2));
  EXPECT_EQ(ReadBytes(Help()), c.help_replaced ? kNewHelp : kOldHelp);
  // The local version is renamed last, so every failure here leaves it at 3.
  EXPECT_EQ(ReadHelpVersion(LocalIni()), 3);
  // A failure at the first rename stops before the help download; the later ones come after it.
  EXPECT_EQ(server.requested.size(), c.rename == 1 ? 1u : 2u);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    names.push_back(entry.path().filename().string());
  }
  // The help, the local version file and the server copy are the only entries, so no temporary
  // file was left.
  EXPECT_EQ(names.size(), 3u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Files, HelpUpdateWriteFailureTest,
    ::testing::Values(WriteFailureCase{"ServerCopy", 1, "LORIS_Smoke$.ini", false, false},
                      WriteFailureCase{"HelpFile", 2, "LORIS_Smoke.chm", true, false},
                      WriteFailureCase{"LocalVersion", 3, "LORIS_Smoke.ini", true, true}),
    [](const ::testing::TestParamInfo<WriteFailureCase>& info) {
      return std::string(info.param.name);
    });

// Section and key match in any letter case, and spaces around the = and after the number are
// allowed. A later [Help] section is found. A decimal, empty or non-numeric value, a missing Help
// section or an HTML page gives 0.
TEST(HelpVersionTest, ReadsTheIntegerOrZero) {
  const struct {
    std::string bytes;
    int version;
  } cases[] = {
      {"[Help]\r\nVersion=7\r\n", 7},
      {"[help]\nVERSION = 12 \n", 12},
      {"[Other]\nVersion=5\n[Help]\nVersion=6\n", 6},
      {"[Other]\nVersion=5\n", 0},
      {"[Help]\nVersion=4.5\n", 0},
      {"[Help]\nVersion=\n", 0},
      {"[Help]\nVersion=new\n", 0},
      {"", 0},
      {"<html><head><title>502 Bad Gateway</title></head></html>", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HelpVersionFromBytes(c.bytes), c.version) << c.bytes;
}

TEST_F(HelpUpdateTest, VersionOfAMissingOrUnreadableFileIsZero) {
  EXPECT_EQ(ReadHelpVersion(LocalIni()), 0);
  // A folder under the version file's name cannot be read as a file and still gives 0.
  fs::create_directory(LocalIni());
  EXPECT_EQ(ReadHelpVersion(LocalIni()), 0);
  WriteBytes(folder_ / "other.ini", VersionFile(9));
  EXPECT_EQ(ReadHelpVersion(folder_ / "other.ini"), 9);
}

// Trailing slashes of the server address are dropped before the path is added, and a path part of
// the server address is kept.
TEST(HelpServerUrlTest, JoinsServerAndPath) {
  const struct {
    const char* server;
    const char* url;
  } cases[] = {
      {"https://www.lorisprom.ru", "https://www.lorisprom.ru/softhelp/LORIS_Smoke.chm"},
      {"https://www.lorisprom.ru/", "https://www.lorisprom.ru/softhelp/LORIS_Smoke.chm"},
      {"http://127.0.0.1:8080//", "http://127.0.0.1:8080/softhelp/LORIS_Smoke.chm"},
      {"https://mirror.example/loris", "https://mirror.example/loris/softhelp/LORIS_Smoke.chm"},
  };
  for (const auto& c : cases) EXPECT_EQ(HelpServerUrl(c.server, kServerHelpPath), c.url);
}

// The build writes the version of the help it compiled beside the help file,
// so that only a newer help on the server replaces it.
TEST(ShippedHelpVersionTest, BuiltVersionFileNamesTheVersionOfTheSources) {
  // LORIS_HELP_SOURCES and LORIS_SHIPPED_HELP come from the build. The sources' version file holds
  // the number as text, read with std::stoi.
  const std::optional<std::string> source = ReadBytes(fs::path(LORIS_HELP_SOURCES) / "version");
  ASSERT_TRUE(source);
  const int version = std::stoi(*source);
  ASSERT_GT(version, 0) << "a version of 0 would let any server version replace the help";
  // The built version file lies beside the shipped help and must hold exactly the CRLF form that
  // VersionFile makes.
  const fs::path built = fs::path(LORIS_SHIPPED_HELP).parent_path() / kHelpVersionFileName;
  EXPECT_EQ(ReadBytes(built), "[Help]\r\nVersion=" + std::to_string(version) + "\r\n");
  EXPECT_EQ(ReadHelpVersion(built), version);
}

// Only the exact upper-case four bytes at offset 0 count. "ITSF" alone passes, and a shorter
// prefix, a leading space or lower case is refused.
TEST(LooksLikeHelpFileTest, WantsTheSignatureAtTheStart) {
  EXPECT_TRUE(LooksLikeHelpFile(kNewHelp));
  EXPECT_TRUE(LooksLikeHelpFile("ITSF"));
  EXPECT_FALSE(LooksLikeHelpFile(""));
  EXPECT_FALSE(LooksLikeHelpFile("ITS"));
  EXPECT_FALSE(LooksLikeHelpFile(" ITSF"));
  EXPECT_FALSE(LooksLikeHelpFile("itsf"));
  EXPECT_FALSE(LooksLikeHelpFile(kErrorPage));
}

}  // namespace
}  // namespace loris
