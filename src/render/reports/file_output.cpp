#include "reports/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace loris {
namespace {

// write() until every byte is out; returns 0 or the errno of the failure.
int WriteAll(int fd, QByteArrayView bytes) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return ENOSPC;  // no progress: treat as a full device
    data += written;
    left -= written;
  }
  return 0;
}

// close() whose failure counts (NFS reports a full disk only here). After
// EINTR the descriptor is gone on Linux, and the data was handed over.
int CloseChecked(int fd) {
  if (::close(fd) != 0 && errno != EINTR) return errno;
  return 0;
}

bool IsRegularFile(int fd) {
  struct stat info;
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool Fail(QString* error, const QString& path, int errno_value) {
  if (error != nullptr) *error = CannotWriteFileMessage(path, errno_value);
  return false;
}

}  // namespace

QString FileErrorReason(int errno_value) {
  switch (errno_value) {
    case ENOSPC:
      return QStringLiteral("Нет места на устройстве");
    case EDQUOT:
      return QStringLiteral("Превышена дисковая квота");
    case EACCES:
      return QStringLiteral("Отказано в доступе");
    case EPERM:
      return QStringLiteral("Операция не позволена");
    case EROFS:
      return QStringLiteral("Файловая система доступна только для чтения");
    case ENOENT:
      return QStringLiteral("Нет такого файла или каталога");
    case ENOTDIR:
      return QStringLiteral("Это не каталог");
    case EISDIR:
      return QStringLiteral("Это каталог");
    case ENAMETOOLONG:
      return QStringLiteral("Слишком длинное имя файла");
    case EFBIG:
      return QStringLiteral("Файл слишком велик");
    case EIO:
      return QStringLiteral("Ошибка ввода/вывода");
    case ELOOP:
      return QStringLiteral("Слишком много уровней символьных ссылок");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("Слишком много открытых файлов");
    case ETXTBSY:
      return QStringLiteral("Текстовый файл занят");
    case EBUSY:
      return QStringLiteral("Устройство или ресурс занято");
    default:
      return QString::fromLocal8Bit(std::strerror(errno_value));
  }
}

QString CannotWriteFileMessage(const QString& path, int errno_value) {
  return CannotWriteFileMessage(path, FileErrorReason(errno_value));
}

QString CannotWriteFileMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Не удается записать файл \"%1\": %2.")
      .arg(QDir::toNativeSeparators(path), reason);
}

bool WriteWholeFile(const QString& path, QByteArrayView bytes, QString* error) {
  const QByteArray native = QFile::encodeName(path);
  int fd;
  do {
    fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return Fail(error, path, errno);

  const bool regular = IsRegularFile(fd);
  int failure = WriteAll(fd, bytes);
  const int close_failure = CloseChecked(fd);
  if (failure == 0) failure = close_failure;
  if (failure != 0) {
    // A truncated picture must not pass for a page. (A device or a pipe that
    // the name points to is left alone.)
    if (regular) ::unlink(native.constData());
    return Fail(error, path, failure);
  }
  return true;
}

bool ReplaceFileAtomically(const QString& path, QByteArrayView bytes, QString* error) {
  const QFileInfo target(path);
  if (target.isDir()) return Fail(error, path, EISDIR);
  // ".NAME.XXXXXX" beside the target, so the rename stays on one file system.
  QByteArray temp_name = QFile::encodeName(target.absolutePath() + QLatin1Char('/') +
                                           QLatin1Char('.') + target.fileName()) +
                         ".XXXXXX";
  const int fd = ::mkostemp(temp_name.data(), O_CLOEXEC);
  if (fd < 0) return Fail(error, path, errno);

  // mkstemp makes the file private; give it the permissions a new file of
  // this user gets.
  ::fchmod(fd, 0666 & ~CurrentUmask());
  int failure = WriteAll(fd, bytes);
  if (failure == 0 && ::fsync(fd) != 0) failure = errno;
  const int close_failure = CloseChecked(fd);
  if (failure == 0) failure = close_failure;
  if (failure == 0 && ::rename(temp_name.constData(), QFile::encodeName(path).constData()) != 0) {
    failure = errno;
  }
  if (failure != 0) {
    ::unlink(temp_name.constData());
    return Fail(error, path, failure);
  }
  return true;
}

}  // namespace loris
