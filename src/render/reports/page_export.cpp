#include "reports/page_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <future>
#include <optional>
#include <system_error>

#include "reports/file_output.h"
#include "reports/jpeg_io.h"
#include "reports/letterhead.h"
#include "reports/page_render.h"
#include "reports/rtf_page_setup.h"

namespace loris {
namespace {

// The program that wrote the PDF, for its document information.
constexpr char kCreator[] = "ЛОРИС-Дым";

// How many leftover pages of an earlier export are looked for at most.
constexpr int kMaxLeftoverPages = 10000;

// The letterhead every page is drawn on. When it cannot be read the image is
// null and the result's error says why.
QImage LetterheadFor(ExportResult& result) {
  QString reason;
  QImage letterhead = LoadLetterhead(&reason);
  if (letterhead.isNull()) {
    result.error = QStringLiteral("Не удается подготовить страницы отчета: %1.").arg(reason);
  }
  return letterhead;
}

}  // namespace

QString PageFileBase(const QString& chosen_file_name) {
  const qsizetype slash = chosen_file_name.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = chosen_file_name.lastIndexOf(QLatin1Char('.'));
  // A dot that starts the file name (".jpg") names a hidden file, not an
  // extension.
  if (dot > slash + 1) return chosen_file_name.left(dot);
  return chosen_file_name;
}

QString PageFileName(const QString& base, int page_number) {
  return QStringLiteral("%1_%2.jpg").arg(base).arg(page_number);
}

ExportResult RTFExportPages(const QTextDocument& document, const QString& chosen_file_name) {
  const ReportPaginator pages(document);
  return RTFExportPages(pages, chosen_file_name);
}

namespace {

// Encodes a page picture and puts it in place of `path` in one step: a page
// that fails leaves the picture an earlier export wrote under its name as it
// was. Returns the error, empty on success.
QString WritePagePicture(const QString& path, const QImage& picture,
                         DeferredFolderSyncs* folder_syncs) {
  QByteArray jpeg;
  QString reason;
  if (!EncodeJpeg(picture, &jpeg, kPageDpi, &reason)) return CannotWriteFileMessage(path, reason);
  QString error;
  if (!ReplaceFileAtomically(path, jpeg, &error, folder_syncs)) return error;
  return {};
}

// WritePagePicture on a thread of its own; the future gives its result.
std::future<QString> StartWritingPagePicture(const QString& path, const QImage& picture,
                                             DeferredFolderSyncs* folder_syncs) {
  try {
    // The picture is shared, not copied; the thread holds it until written.
    return std::async(std::launch::async, [path, picture, folder_syncs] {
      return WritePagePicture(path, picture, folder_syncs);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the page is written here and now.
    std::promise<QString> written;
    written.set_value(WritePagePicture(path, picture, folder_syncs));
    return written.get_future();
  }
}

}  // namespace

ExportResult RTFExportPages(const ReportPaginator& pages, const QString& chosen_file_name) {
  ExportResult result;
  const QImage letterhead = LetterheadFor(result);
  if (letterhead.isNull()) return result;

  const QString base = PageFileBase(chosen_file_name);
  // The folder is synced once for all the pages, failure or not; it outlives
  // every write below.
  DeferredFolderSyncs folder_syncs;
  // A page is encoded and written on a thread of its own while the next one
  // is drawn: the document can only be drawn from one thread, the encoder
  // needs nothing of it. One page at a time is in writing, in page order, so
  // the files appear as before and nothing after a failed page is written.
  struct Writing {
    QString path;
    std::future<QString> error;
  };
  std::optional<Writing> writing;
  // Waits for the page in writing; false when it failed (result.error says why).
  auto finish_writing = [&]() {
    if (!writing) return true;
    const QString error = writing->error.get();
    const QString path = writing->path;
    writing.reset();
    if (!error.isEmpty()) {
      result.error = error;
      return false;
    }
    result.files << path;
    return true;
  };
  for (int index = 0; index < pages.PageCount(); ++index) {
    const QImage picture = pages.RenderPage(index, letterhead, index + 1);
    if (!finish_writing()) return result;
    const QString path = PageFileName(base, index + 1);
    writing = Writing{path, StartWritingPagePicture(path, picture, &folder_syncs)};
  }
  if (!finish_writing()) return result;

  for (int number = pages.PageCount() + 1; number <= kMaxLeftoverPages; ++number) {
    const QString path = PageFileName(base, number);
    if (!QFileInfo(path).isFile()) break;
    result.leftover_files << path;
  }
  return result;
}

ExportResult ExportPdf(const QTextDocument& document, const QString& path,
                       const ExtraPages& extra_pages) {
  const ReportPaginator pages(document);
  return ExportPdf(pages, path, extra_pages);
}

ExportResult ExportPdf(const ReportPaginator& pages, const QString& path,
                       const ExtraPages& extra_pages) {
  ExportResult result;
  const QImage letterhead = LetterheadFor(result);
  if (letterhead.isNull()) return result;

  // The PDF is made in memory and reaches the disk in one step, so a failure
  // never leaves a partial file behind.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QString::fromUtf8(kCreator));
    const QString title = pages.LaidOutDocument().metaInformation(QTextDocument::DocumentTitle);
    if (!title.isEmpty()) writer.setTitle(title);
    writer.setResolution(kPageDpi);
    // A4 sheets with the report page at true scale in their middle: printed
    // as it is, the page comes out the size it was laid out for.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

    QPainter painter;
    if (!painter.begin(&writer)) {
      result.error = CannotWriteFileMessage(path, QStringLiteral("ошибка создания PDF"));
      return result;
    }
    painter.translate(PageOffsetOnA4());
    for (int index = 0; index < pages.PageCount(); ++index) {
      if (index > 0) writer.newPage();
      // Drawn in order instead of combined: the text lies over the letterhead
      // and the page number, which are all that is under it.
      PaintPageDecoration(&painter, letterhead, index + 1);
      pages.PaintSlice(&painter, pages.PageAt(index));
    }
    int number = pages.PageCount();
    for (const ExtraPagePainter& extra_page : extra_pages) {
      if (!extra_page) continue;
      writer.newPage();
      PaintPageDecoration(&painter, letterhead, ++number);
      extra_page(&painter, PageTextRect());
    }
    if (!painter.end()) {
      result.error = CannotWriteFileMessage(path, QStringLiteral("ошибка создания PDF"));
      return result;
    }
  }

  if (!ReplaceFileAtomically(path, bytes, &result.error)) return result;
  result.files << path;
  return result;
}

ExportResult SaveRtfBytes(QByteArrayView rtf, const QString& path) {
  ExportResult result;
  if (!ReplaceFileAtomically(path, rtf, &result.error)) return result;
  result.files << path;
  return result;
}

}  // namespace loris
