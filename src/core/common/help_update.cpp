#include "common/help_update.h"

#include <system_error>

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

}  // namespace

HelpUpdateResult CheckHelpUpdate(const std::filesystem::path& folder, std::string_view server,
                                 const HelpDownloader& download, const HelpVerifier& verify) {
  HelpUpdateResult result;
  std::string bytes;
  if (!download(HelpServerUrl(server, kServerVersionPath), bytes)) return result;

  const auto fail_write = [&result](std::string message) {
    result.outcome = HelpUpdateOutcome::kWriteFailed;
    result.error = std::move(message);
    return result;
  };
  if (auto failure = WriteFileOrMessage((folder / kServerVersionCopyName).string(), bytes)) {
    return fail_write(std::move(*failure));
  }
  result.server_version = HelpVersionFromBytes(bytes);
  result.local_version = ReadHelpVersion(folder / kHelpVersionFileName);

  const std::filesystem::path help_path = folder / kHelpFileName;
  std::error_code ec;
  const bool help_present = std::filesystem::exists(help_path, ec);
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
  // The new bytes are checked as the file they will be, beside the old one,
  // so that the rename that installs them cannot fail for lack of room.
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
