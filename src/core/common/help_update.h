#pragma once
// Bringing the help file up to date from the help-update server: the file
// names, the version files and the check that compares them. The download
// itself is handed in, so the check runs the same with the network, with a
// local test server or with a function that serves canned bytes.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace loris {

// Files in the program's data folder.
inline constexpr char kHelpFileName[] = "LORIS_Smoke.chm";
inline constexpr char kHelpVersionFileName[] = "LORIS_Smoke.ini";
// The server's version file as last downloaded; left in place after a check.
inline constexpr char kServerVersionCopyName[] = "LORIS_Smoke$.ini";
// A downloaded help file while it is checked; gone after the check.
inline constexpr char kNewHelpFileName[] = "LORIS_Smoke$.chm";
inline constexpr char kHelpVersionSection[] = "Help";
inline constexpr char kHelpVersionKey[] = "Version";

// Resources on the server, appended to its address.
inline constexpr char kServerVersionPath[] = "/softhelp/LORIS_Smoke.ini";
inline constexpr char kServerHelpPath[] = "/softhelp/LORIS_Smoke.chm";

inline constexpr char kDefaultHelpServer[] = "https://www.lorisprom.ru";
// The status-bar text after a new help file has been installed.
inline constexpr char kHelpInstalledStatus[] = "Загружен файл справки";

// Fetches `url` into `bytes` (emptied first); false when the resource could
// not be fetched whole.
using HelpDownloader = std::function<bool(const std::string& url, std::string& bytes)>;

// True when the help file at the path reads whole and safely. The program
// reads it in a process of its own (chmlib may crash on a damaged file).
using HelpVerifier = std::function<bool(const std::filesystem::path& help_file)>;

// The address of a server resource: the server's address without trailing
// slashes, then `path` ("/softhelp/...").
std::string HelpServerUrl(std::string_view server, std::string_view path);

// [Help] Version of a version file's bytes; 0 when the key is absent or no
// integer (an error page, say).
int HelpVersionFromBytes(std::string_view bytes);
// The same for a file; 0 as well when the file is missing or unreadable.
int ReadHelpVersion(const std::filesystem::path& ini_path);

// True when the bytes start like a compiled HTML Help file. Whatever else a
// server answers (an error page sent as a success, a login page of a proxy)
// never replaces a help file.
bool LooksLikeHelpFile(std::string_view bytes);

enum class HelpUpdateOutcome {
  kServerUnreachable,   // the version file could not be downloaded
  kUpToDate,            // the local version is current and the help file is there
  kHelpDownloadFailed,  // the help file could not be downloaded
  kNotAHelpFile,        // what came for the help file is no help file
  kDamagedHelpFile,     // it starts like one but does not read whole
  kWriteFailed,         // a file in the folder could not be written
  kInstalled,           // a new help file and its version are in place
};

struct HelpUpdateResult {
  HelpUpdateOutcome outcome = HelpUpdateOutcome::kServerUnreachable;
  int server_version = 0;  // S, once the version file came
  int local_version = 0;   // L before the check, once the version file came
  // With kWriteFailed: the Russian text naming the file and the cause.
  std::optional<std::string> error;

  bool installed() const { return outcome == HelpUpdateOutcome::kInstalled; }
};

// Where the help lies. The shipped help is in the data folder; the update
// writes into `updates`, which is the data folder itself in a build tree and
// the user's folder for an installed program, which never writes beside
// itself.
struct HelpFolders {
  std::filesystem::path shipped;
  std::filesystem::path updates;
};

// The help file the program shows: the one in `updates` when it is there and
// its version is higher than the shipped one's (or the shipped file is
// missing), else the shipped one.
std::filesystem::path HelpFileToShow(const HelpFolders& folders);

// The running program's: its data folder and ProgramWriteFolder().
HelpFolders ProgramHelpFolders();

// The check, run once per process. Downloads the server's version file,
// keeps a copy of it as kServerVersionCopyName in `updates`, and downloads
// the help file when the server's version is higher than that of the help
// shown (HelpFileToShow) or no help file is there. The new help file is
// written into `updates` under kNewHelpFileName and handed to `verify`; only
// a file it accepts is renamed to kHelpFileName there, then the version file
// there is written. A failed write or check keeps the old file. The check
// stops at the first failure; files already written remain.
HelpUpdateResult CheckHelpUpdate(const HelpFolders& folders, std::string_view server,
                                 const HelpDownloader& download, const HelpVerifier& verify);
// The same with one folder for both.
HelpUpdateResult CheckHelpUpdate(const std::filesystem::path& folder, std::string_view server,
                                 const HelpDownloader& download, const HelpVerifier& verify);

}  // namespace loris
