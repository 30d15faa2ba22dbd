/*
 * Adapts the core file writer and its messages to Qt strings. Paths go into messages with native
 * separators and into the writer in the local file-name encoding. A nonzero result of the write
 * becomes the message.
 */
#include "reports/file_output.h"

#include <QDir>
#include <QFile>
#include <string_view>

#include "common/file_errors.h"
#include "common/file_writer.h"

namespace loris {

QString CannotWriteFileMessage(const QString& path, int errno_value) {
  return CannotWriteFileMessage(path, QString::fromStdString(FileErrorReason(errno_value)));
}

QString CannotWriteFileMessage(const QString& path, const QString& reason) {
  return QString::fromStdString(::loris::CannotWriteFileMessage(
      QDir::toNativeSeparators(path).toStdString(), reason.toStdString()));
}

bool ReplaceFileAtomically(const QString& path, QByteArrayView bytes, QString* error,
                           DeferredFolderSyncs* later) {
  // A nonzero result is an errno value, which the int overload turns into the reason text.
  const int failure = WriteFileReplacing(
      QFile::encodeName(path).toStdString(),
      std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())), later);
  if (failure == 0) return true;
  if (error != nullptr) *error = CannotWriteFileMessage(path, failure);
  return false;
}

}  // namespace loris
