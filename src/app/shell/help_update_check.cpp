/*
 * Reads the help-update server address and time-outs from the program settings and runs the shared
 * update check with them; an environment switch can turn the check off. RunHelpUpdateCheck refuses
 * a server that is not http(s), with a note on standard error. Otherwise it gives CheckHelpUpdate
 * a downloader built on DownloadToStream and a validator that accepts a file only when
 * CheckHelpFile reports no fault.
 */
#include "shell/help_update_check.h"

#include <QUrl>
#include <QVariant>
#include <cstdio>
#include <string>

#include "shell/help_file_check.h"
#include "shell/program_settings.h"
#include "shell/qt_text.h"

namespace loris {

namespace {

// Seconds from the settings as milliseconds; the default unless a positive
// number is given.
int TimeoutMs(const QSettings& settings, const char* key, int default_ms) {
  bool ok = false;
  const double seconds = settings.value(QLatin1String(key)).toDouble(&ok);
  // The test !(seconds > 0) also rejects NaN, and the one-day cap keeps the millisecond count
  // within int.
  if (!ok || !(seconds > 0) || seconds > 24 * 3600) return default_ms;
  // Rounded to the nearest millisecond: 2.5 s gives 2500 and 1.0004 s gives 1000.
  return static_cast<int>(seconds * 1000 + 0.5);
}

}  // namespace

HelpUpdateSettings ReadHelpUpdateSettings() {
  const QSettings settings = ProgramSettings();
  HelpUpdateSettings result;
  result.server =
      settings.value(QLatin1String(kHelpServerKey), QString::fromLatin1(kDefaultHelpServer))
          .toString()
          .trimmed();
  const DownloadLimits defaults;
  result.limits.idle_timeout_ms =
      TimeoutMs(settings, kHelpIdleTimeoutKey, defaults.idle_timeout_ms);
  result.limits.total_timeout_ms =
      TimeoutMs(settings, kHelpTotalTimeoutKey, defaults.total_timeout_ms);
  const QByteArray switch_value = qgetenv(kHelpUpdateEnvironment).trimmed().toLower();
  // The switch is trimmed and lowercased, so " OFF " also disables the check, as does an empty
  // server address.
  result.enabled = !result.server.isEmpty() && switch_value != "off" && switch_value != "0";
  return result;
}

std::optional<HelpUpdateResult> RunHelpUpdateCheck(const HelpFolders& folders) {
  const HelpUpdateSettings settings = ReadHelpUpdateSettings();
  if (!settings.enabled) return std::nullopt;
  if (!IsHttpUrl(QUrl(settings.server))) {
    std::fprintf(
        stderr,
        "Справка не обновляется: адрес сервера \"%s\" не начинается с http:// или https://\n",
        settings.server.toUtf8().constData());
    return std::nullopt;
  }
  // Captures settings by reference; the local outlives the CheckHelpUpdate call below. On failure
  // the stream comes back empty, so bytes is emptied as well.
  const HelpDownloader download = [&settings](const std::string& url, std::string& bytes) {
    QByteArray stream;
    const bool ok = DownloadToStream(QUrl(ToQt(url)), stream, settings.limits);
    bytes.assign(stream.constData(), static_cast<std::size_t>(stream.size()));
    return ok;
  };
  // CheckHelpFile returns a message only on a fault, so its negation accepts a downloaded file
  // that reads whole.
  return CheckHelpUpdate(folders, FromQt(settings.server), download,
                         [](const std::filesystem::path& file) { return !CheckHelpFile(file); });
}

}  // namespace loris
