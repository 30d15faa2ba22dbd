#pragma once
// Writing finished output files (page pictures, PDF, RTF) with every error
// caught: a failed open, a short write (full disk, quota), a failed close.
// Errors come back as a Russian message that names the file, for the window
// to show as it is and for the command line to print.
#include <QByteArrayView>
#include <QString>

namespace loris {

// The system's reason for `errno_value` in Russian ("Нет места на
// устройстве"), for the reasons a file write meets; other values give the C
// library's own text.
QString FileErrorReason(int errno_value);

// «Не удается записать файл "PATH": REASON.»
QString CannotWriteFileMessage(const QString& path, int errno_value);
QString CannotWriteFileMessage(const QString& path, const QString& reason);

// Writes `bytes` to `path` itself, creating or truncating it. On failure a
// regular file that was begun is removed again, so no truncated file remains,
// and `error` (when given) receives CannotWriteFileMessage. For files that
// are outputs of their own, like the numbered page pictures.
bool WriteWholeFile(const QString& path, QByteArrayView bytes, QString* error = nullptr);

// Replaces `path` by a file holding `bytes` in one step: the bytes go into a
// new file in the same folder, which is flushed to the disk and then renamed
// over `path`. On failure `path` is untouched (an existing file keeps its old
// content, a new one does not appear) and no temporary file is left behind.
bool ReplaceFileAtomically(const QString& path, QByteArrayView bytes, QString* error = nullptr);

}  // namespace loris
