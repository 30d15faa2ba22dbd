#pragma once
// "Отчет в файл": saving a report as numbered JPEG page pictures, as one PDF
// or as the RTF bytes themselves. The window asks for the file name (and the
// type); these functions do the writing and report what happened.
//
// Every function returns an ExportResult. Success means every file named in
// `files` was written completely. On failure `error` is a Russian message that
// names the file that could not be written, ready to be shown as it is
// (e.g. «Не удается записать файл "/home/ivanov/Отчет_2.jpg": Нет места на
// устройстве.»); the files written before the failure remain and are listed.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;
class QRect;
class QTextDocument;

namespace loris {

class ReportPaginator;

struct ExportResult {
  QStringList files;  // files written completely, in order
  QString error;      // empty on success
  // Page pictures of an earlier, longer export with the same base name that
  // this one did not overwrite (Base_N.jpg for N after the last page, as
  // long as they follow on from it): the window may point them out, since
  // they no longer belong to the report.
  QStringList leftover_files;

  bool ok() const { return error.isEmpty(); }
};

// The base name of the page files for the file name chosen in the save dialog:
// the name with its extension removed ("/tmp/Проект.jpg" gives "/tmp/Проект";
// only the last extension of the file name goes, folders are left alone).
QString PageFileBase(const QString& chosen_file_name);

// Base, "_", the page number (from 1) and ".jpg": "/tmp/Проект_2.jpg".
QString PageFileName(const QString& base, int page_number);

// Saves the whole document as JPEG pictures of its pages, 1125 x 1500 pixels
// at 150 dots per inch (letterhead, text, page number; libjpeg's default
// settings), named PageFileName(PageFileBase(chosen_file_name), N) for
// N = 1, 2, ... At least one page is written. A file of the same name is
// replaced in one step, like the PDF below. The export stops at the first
// page that cannot be written; that page's file is never half written, and
// an earlier picture of that name stays as it was.
ExportResult RTFExportPages(const QTextDocument& document, const QString& chosen_file_name);
// The same for a document that is laid out already.
ExportResult RTFExportPages(const ReportPaginator& pages, const QString& chosen_file_name);

// Saves the whole document as one PDF at `path`: pages of 7.5 x 10 inches with
// the same page breaks, letterhead and page numbers as the JPEG pages, the
// text as vector text with its fonts embedded. The PDF appears at `path` only
// when it was written completely; a failed export leaves no file there (and
// an earlier file of that name as it was).
//
// Each of `extra_pages` paints one more page after the report's own (with
// the letterhead and the next page number) into the text area it is handed,
// in page pixels: pictures that belong to the report but are no RTF.
using ExtraPagePainter = std::function<void(QPainter* painter, const QRect& text_area)>;
using ExtraPages = std::vector<ExtraPagePainter>;
ExportResult ExportPdf(const QTextDocument& document, const QString& path,
                       const ExtraPages& extra_pages = {});
ExportResult ExportPdf(const ReportPaginator& pages, const QString& path,
                       const ExtraPages& extra_pages = {});

// Saves the RTF bytes of the report at `path` exactly as they are, for Word
// or LibreOffice. Like ExportPdf, the file appears only when complete.
ExportResult SaveRtfBytes(QByteArrayView rtf, const QString& path);

}  // namespace loris
