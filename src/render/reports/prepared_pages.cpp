/*
 * Stores, replays and exports the pages of a printed sheet, each one a QPicture painted at 96
 * pixels per inch from the paper's corner. PaintPreparedPage is the one place a page is replayed,
 * so the PDF export and a preview scale pages the same way. SavePreparedPages writes a head, a
 * format version, the title, the page layout in millimetres and each picture as a length-prefixed
 * byte array. LoadPreparedPages reads the same fields in the same order and checks each one before
 * it hands anything back, so a damaged file is refused as a whole.
 */
#include "reports/prepared_pages.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "common/file_reader.h"
#include "reports/file_output.h"

namespace loris {
namespace {

constexpr char kCreator[] = "ЛОРИС-Дым";
// The head of a prepared-pages file and its layout version.
constexpr char kMagic[] = "LORIS-QRP";
// Load refuses any other value, so changing the order or kind of the written fields calls for a
// new number here.
constexpr qint32 kFormatVersion = 1;
// A sheet is a handful of pages; anything near this is no file of ours.
constexpr qint32 kMaxPages = 10000;

// One message serves every kind of damage, so the caller cannot tell which check failed.
QString NotPreparedPagesMessage(const QString& path) {
  return QStringLiteral("Файл \"%1\" не является файлом подготовленных страниц или поврежден.")
      .arg(path);
}

// The paper of a file: a known size id (or a custom size) of at most a few
// metres, margins that leave some of it.
bool SanePaper(qint32 size_id, QSizeF size_mm, QMarginsF margins_mm) {
  constexpr double kLargestMillimetres = 10000;
  // Keeps the id inside the enum, so the cast to QPageSize::PageSizeId in LoadPreparedPages stays
  // in range.
  if (size_id < 0 || size_id > QPageSize::LastPageSize) return false;
  const double w = size_mm.width(), h = size_mm.height();
  if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0 || w > kLargestMillimetres ||
      h > kLargestMillimetres) {
    return false;
  }
  for (double m : {margins_mm.left(), margins_mm.top(), margins_mm.right(), margins_mm.bottom()}) {
    // Negative margins are refused here, because they could make the sums below smaller than the
    // paper.
    if (!std::isfinite(m) || m < 0) return false;
  }
  // The shorter side limits both pairs, so the test does not depend on orientation: A4 (210 x 297
  // mm) with 20 mm margins gives 40 < 210 and passes, while 120 + 100 mm left and right fails.
  const double shorter = std::min(w, h);
  return margins_mm.left() + margins_mm.right() < shorter &&
         margins_mm.top() + margins_mm.bottom() < shorter;
}

// A picture whose head, checksum or version is wrong refuses to play; this
// finds out on a tiny image, before the pages reach a preview or a printer.
bool PicturePlays(const QPicture& picture) {
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  // QPicture::play is not const, hence the copy; only its return value matters, and the 1 x 1
  // probe is thrown away.
  return QPicture(picture).play(&painter);
}

}  // namespace

QSizeF SheetPixelSize(const PreparedPages& pages) {
  // fullRect is the whole paper, margins included, which matches the origin the pages are painted
  // from: A4 is about 8.27 x 11.69 in, and times 96 that gives about 794 x 1123.
  const QSizeF inches = pages.layout.fullRect(QPageLayout::Inch).size();
  return inches * kSheetDpi;
}

void PaintPreparedPage(QPainter* painter, const PreparedPages& pages, int index) {
  // An index out of range draws nothing and reports nothing.
  if (index < 0 || index >= pages.pages.size()) return;
  const QPicture& page = pages.pages[index];
  // Replaying a picture scales it by the device's resolution over the
  // picture's own (the screen's), which need not be the 96 per inch the
  // page was painted in.
  painter->save();
  // For a picture recorded at 120 per inch the factors are 1.25, which cancels the replay's
  // division by 120 and leaves 96-per-inch page units at the device's own resolution.
  painter->scale(double(page.logicalDpiX()) / kSheetDpi, double(page.logicalDpiY()) / kSheetDpi);
  painter->drawPicture(0, 0, page);
  painter->restore();
}

ExportResult ExportPreparedPdf(const PreparedPages& pages, const QString& path) {
  ExportResult result;
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QString::fromUtf8(kCreator));
    if (!pages.title.isEmpty()) writer.setTitle(pages.title);
    writer.setResolution(600);
    QPageLayout paper = pages.layout;
    // The pictures start at the paper's corner, so the PDF page is the whole sheet; keeping the
    // form's margins would shift every page by them.
    paper.setMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageLayout(paper);
    QPainter painter;
    if (!painter.begin(&writer)) {
      result.error = CannotWriteFileMessage(path, QStringLiteral("ошибка создания PDF"));
      return result;
    }
    for (int index = 0; index < pages.pages.size(); ++index) {
      // The writer already holds a first page, so a new one is opened only between pages.
      if (index > 0) writer.newPage();
      PaintPreparedPage(&painter, pages, index);
    }
    // On failure the function returns before ReplaceFileAtomically, so no file is written.
    if (!painter.end()) {
      result.error = CannotWriteFileMessage(path, QStringLiteral("ошибка создания PDF"));
      return result;
    }
  }
  QString error;
  if (!ReplaceFileAtomically(path, bytes, &error)) {
    result.error = error;
    return result;
  }
  result.files << path;
  return result;
}

ExportResult SavePreparedPages(const PreparedPages& pages, const QString& path) {
  ExportResult result;
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Load sets the same stream version, because the encoding of QString, QSizeF and QMarginsF
    // depends on it.
    out.setVersion(QDataStream::Qt_6_4);
    // sizeof counts the terminating zero, so the zero byte is written too, and Load compares it
    // along with the letters.
    out.writeRawData(kMagic, int(sizeof kMagic));
    out << kFormatVersion << pages.title;
    const QPageLayout& layout = pages.layout;
    // Both the size id and the size in millimetres are written; Load builds a standard size from
    // its id and uses the millimetres only for a custom size.
    out << qint32(layout.pageSize().id()) << layout.pageSize().size(QPageSize::Millimeter)
        << qint32(layout.orientation()) << layout.margins(QPageLayout::Millimeter);
    out << qint32(pages.pages.size());
    for (const QPicture& page : pages.pages) {
      // Each page is written as a length-prefixed QByteArray of the picture's raw data, which Load
      // reads back into QPicture::setData.
      out << QByteArray(page.data(), page.size());
    }
  }
  QString error;
  if (!ReplaceFileAtomically(path, bytes, &error)) {
    result.error = error;
    return result;
  }
  result.files << path;
  return result;
}

bool LoadPreparedPages(const QString& path, PreparedPages* pages, QString* error) {
  const FileReadResult file = ReadInputFile(path.toStdString());
  if (!file.ok()) {
    if (error) *error = QString::fromStdString(file.error);
    return false;
  }
  // fromRawData does not copy: the stream reads straight from file.bytes, which lives until the
  // function returns.
  const QByteArray bytes = QByteArray::fromRawData(file.bytes.data(), qsizetype(file.bytes.size()));
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_4);
  char magic[sizeof kMagic] = {};
  qint32 version = 0;
  if (in.readRawData(magic, int(sizeof magic)) != int(sizeof magic) ||
      QByteArray(magic, sizeof magic) != QByteArray(kMagic, sizeof kMagic)) {
    if (error) *error = NotPreparedPagesMessage(path);
    return false;
  }
  in >> version;
  PreparedPages loaded;
  qint32 size_id = 0, orientation = 0, count = 0;
  QSizeF size_mm;
  QMarginsF margins_mm;
  in >> loaded.title >> size_id >> size_mm >> orientation >> margins_mm >> count;
  if (in.status() != QDataStream::Ok || version != kFormatVersion || count < 0 ||
      count > kMaxPages || !SanePaper(size_id, size_mm, margins_mm) ||
      (orientation != QPageLayout::Portrait && orientation != QPageLayout::Landscape)) {
    if (error) *error = NotPreparedPagesMessage(path);
    return false;
  }
  const QPageSize size = size_id != QPageSize::Custom ? QPageSize(QPageSize::PageSizeId(size_id))
                                                      : QPageSize(size_mm, QPageSize::Millimeter);
  loaded.layout =
      QPageLayout(size, QPageLayout::Orientation(orientation), margins_mm, QPageLayout::Millimeter);
  for (qint32 index = 0; index < count; ++index) {
    QByteArray data;
    in >> data;
    QPicture page;
    // A short read and an empty byte array both count as damage.
    if (in.status() != QDataStream::Ok || data.isEmpty()) {
      if (error) *error = NotPreparedPagesMessage(path);
      return false;
    }
    page.setData(data.constData(), uint(data.size()));
    if (!PicturePlays(page)) {
      if (error) *error = NotPreparedPagesMessage(path);
      return false;
    }
    loaded.pages << page;
  }
  // Bytes left over after the last page mean this is not what SavePreparedPages wrote.
  if (!in.atEnd()) {
    if (error) *error = NotPreparedPagesMessage(path);
    return false;
  }
  *pages = loaded;
  return true;
}

}  // namespace loris
