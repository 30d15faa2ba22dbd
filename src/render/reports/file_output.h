#pragma once
// Report files (page pictures, PDF, RTF) reach the disk through the core file
// writer (common/file_writer.h): atomically, links followed, permissions
// kept, the old file intact on failure. These are its QString faces; the
// texts are core's, so a window, the command line and a project save say the
// same thing for the same cause.
#include <QByteArrayView>
#include <QString>

#include "common/file_writer.h"

namespace loris {

// «Не удается записать файл "PATH": REASON.», the reason for `errno_value`
// from core's table (FileErrorReason).
QString CannotWriteFileMessage(const QString& path, int errno_value);
QString CannotWriteFileMessage(const QString& path, const QString& reason);

// Replaces `path` by a file holding `bytes` in one step (WriteFileReplacing).
// On failure `path` is untouched (an existing file keeps its old content, a
// new one does not appear), no temporary file is left behind and `error`
// (when given) receives CannotWriteFileMessage.
// With `later`, the folder is synced when `later` ends (a series of pages).
bool ReplaceFileAtomically(const QString& path, QByteArrayView bytes, QString* error = nullptr,
                           DeferredFolderSyncs* later = nullptr);

}  // namespace loris
