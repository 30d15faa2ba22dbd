#include "shell/help_file_check.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <map>
#include <system_error>

#include "common/chm_archive.h"
#include "shell/qt_text.h"

namespace loris {
namespace {

QString& CheckProgram() {
  static QString program;
  return program;
}

// What identifies a file that passed: it is not read again while it stays.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  std::error_code ec;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  stamp.modified = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  return stamp;
}

std::map<std::filesystem::path, FileStamp>& PassedFiles() {
  static std::map<std::filesystem::path, FileStamp> passed;
  return passed;
}

// The child's reason is one line of our own program; a longer answer is
// no reason of ours.
constexpr qint64 kMaxReasonBytes = 4096;

}  // namespace

int VerifyHelpFileHere(const std::filesystem::path& file) {
  // A crash here is an expected answer, not worth a core dump.
  const rlimit no_core{0, 0};
  ::setrlimit(RLIMIT_CORE, &no_core);
  const ChmOpenResult opened = ChmArchive::Open(file);
  if (!opened.ok()) {
    std::fputs(opened.error.c_str(), stdout);
    return 1;
  }
  if (!opened.archive->ReadsEveryEntry()) {
    std::fputs(ChmDamagedMessage(file).c_str(), stdout);
    return 1;
  }
  return 0;
}

void SetHelpCheckProgram(const QString& program) { CheckProgram() = program; }

std::optional<std::string> CheckHelpFile(const std::filesystem::path& file, int timeout_ms) {
  std::error_code ec;
  const std::filesystem::path key = std::filesystem::absolute(file, ec).lexically_normal();
  const std::optional<FileStamp> stamp = StampOf(file);
  auto& passed = PassedFiles();
  if (stamp) {
    const auto known = passed.find(key);
    if (known != passed.end() && known->second == *stamp) return std::nullopt;
  }
  passed.erase(key);

  const QString program =
      CheckProgram().isEmpty() ? QCoreApplication::applicationFilePath() : CheckProgram();
  QProcess child;
  child.setProgram(program);
  child.setArguments({QString::fromLatin1(kVerifyHelpOption), ToQt(file.string())});
  // What a crashing reader prints (heap checks of the C library) is of no use.
  child.setStandardErrorFile(QProcess::nullDevice());
  child.start(QIODevice::ReadOnly);
  if (!child.waitForStarted(timeout_ms)) {
    return "Не удается проверить файл справки \"" + file.string() +
           "\": " + FromQt(child.errorString()) + ".";
  }
  if (!child.waitForFinished(timeout_ms)) {
    child.kill();
    child.waitForFinished(-1);
    return ChmDamagedMessage(file);
  }
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    const QString reason = QString::fromUtf8(child.read(kMaxReasonBytes)).trimmed();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 1 && !reason.isEmpty()) {
      return FromQt(reason);
    }
    return ChmDamagedMessage(file);
  }
  // Stamped as it was before the check: a file changed meanwhile is read again.
  if (stamp && StampOf(file) == stamp) passed[key] = *stamp;
  return std::nullopt;
}

}  // namespace loris
