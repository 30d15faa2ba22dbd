#include "common/help_update.h"

#include <system_error>

#include "common/data_folders.h"
#include "common/file_errors.h"
#include "common/file_writer.h"
#include "common/ini_file.h"
#include "common/ini_file_error.h"

namespace loris {

std::string HelpServerUrl(std::string_view server, std::string_view path) {
  while (!server.empty() && server.back() == '/') server.remove_suffix(1);
  std::string url(server);
  url += path;
  return url;
}

int HelpVersionFromBytes(std::string_view bytes) {
  return IniFile::FromBytes(bytes).ReadInteger(kHelpVersionSection, kHelpVersionKey, 0);
}

int ReadHelpVersion(const std::filesystem::path& ini_path) {
  try {
    return IniFile::Load(ini_path.string()).ReadInteger(kHelpVersionSection, kHelpVersionKey, 0);
  } catch (const IniFileError&) {
    return 0;
  }
}

bool LooksLikeHelpFile(std::string_view bytes) { return bytes.starts_with("ITSF"); }

namespace {

// Writes [Help] Version into the local version file, keeping whatever else
// the file holds. A file that cannot be read is written anew.
std::optional<std::string> WriteLocalVersion(const std::filesystem::path& path, int version) {
  IniFile ini;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    try {
      ini = IniFile::Load(path.string());
    } catch (const IniFileError&) {
      // Only the version matters here; the rest of an unreadable file is lost.
    }
  }
  try {
    ini.WriteInteger(kHelpVersionSection, kHelpVersionKey, version);
    ini.Save(path.string());
  } catch (const IniFileError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

std::filesystem::path HelpFileToShow(const HelpFolders& folders) {
  const std::filesystem::path shipped = folders.shipped / kHelpFileName;
  const std::filesystem::path updated = folders.updates / kHelpFileName;
  if (folders.updates == folders.shipped || !FileExists(updated)) return shipped;
  if (!FileExists(shipped)) return updated;
  return ReadHelpVersion(folders.updates / kHelpVersionFileName) >
                 ReadHelpVersion(folders.shipped / kHelpVersionFileName)
             ? updated
             : shipped;
}

HelpFolders ProgramHelpFolders() { return {ProgramDataFolder(), ProgramWriteFolder()}; }

HelpUpdateResult CheckHelpUpdate(const std::filesystem::path& folder, std::string_view server,
                                 const HelpDownloader& download, const HelpVerifier& verify) {
  return CheckHelpUpdate(HelpFolders{folder, folder}, server, download, verify);
}

HelpUpdateResult CheckHelpUpdate(const HelpFolders& folders, std::string_view server,
                                 const HelpDownloader& download, const HelpVerifier& verify) {
  HelpUpdateResult result;
  std::string bytes;
  if (!download(HelpServerUrl(server, kServerVersionPath), bytes)) return result;

  const auto fail_write = [&result](std::string message) {
    result.outcome = HelpUpdateOutcome::kWriteFailed;
    result.error = std::move(message);
    return result;
  };
  const std::filesystem::path& folder = folders.updates;
  const std::filesystem::path server_copy = folder / kServerVersionCopyName;
  // The user's folder may not be there yet.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail_write(CannotWriteFileMessage(server_copy.string(), ec.value()));
  if (auto failure = WriteFileOrMessage(server_copy.string(), bytes)) {
    return fail_write(std::move(*failure));
  }
  result.server_version = HelpVersionFromBytes(bytes);
  const std::filesystem::path shown = HelpFileToShow(folders);
  result.local_version = ReadHelpVersion(shown.parent_path() / kHelpVersionFileName);
  const bool help_present = FileExists(shown);
  if (result.local_version >= result.server_version && help_present) {
    result.outcome = HelpUpdateOutcome::kUpToDate;
    return result;
  }

  if (!download(HelpServerUrl(server, kServerHelpPath), bytes)) {
    result.outcome = HelpUpdateOutcome::kHelpDownloadFailed;
    return result;
  }
  if (!LooksLikeHelpFile(bytes)) {
    result.outcome = HelpUpdateOutcome::kNotAHelpFile;
    return result;
  }
  // The new bytes are checked as the file they will be, in the folder they
  // stay in, so that the rename that installs them cannot fail for lack of
  // room.
  const std::filesystem::path help_path = folder / kHelpFileName;
  const std::filesystem::path new_path = folder / kNewHelpFileName;
  // A failed write is reported for the help file: that is the file the user
  // knows, and it keeps its content.
  if (const int error = WriteFileReplacing(new_path.string(), bytes); error != 0) {
    return fail_write(CannotWriteFileMessage(help_path.string(), error));
  }
  if (!verify(new_path)) {
    std::filesystem::remove(new_path, ec);
    result.outcome = HelpUpdateOutcome::kDamagedHelpFile;
    return result;
  }
  std::filesystem::rename(new_path, help_path, ec);
  if (ec) {
    const int error = ec.value();
    std::filesystem::remove(new_path, ec);
    return fail_write(CannotWriteFileMessage(help_path.string(), error));
  }
  if (auto failure = WriteLocalVersion(folder / kHelpVersionFileName, result.server_version)) {
    return fail_write(std::move(*failure));
  }
  result.outcome = HelpUpdateOutcome::kInstalled;
  return result;
}

}  // namespace loris
