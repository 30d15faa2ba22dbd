/*
 * Reads the PRNHDR picture from the Qt resources and decodes it with the strict JPEG reader. A
 * resource that cannot be opened, or a failed decode, becomes a reason in `error`.
 */
#include "reports/letterhead.h"

#include <QFile>

#include "reports/jpeg_io.h"

namespace loris {

QString LetterheadResourcePath() { return QStringLiteral(":/reports/PRNHDR"); }

QImage LoadLetterhead(QString* error) {
  QFile file(LetterheadResourcePath());
  if (!file.open(QIODevice::ReadOnly)) {
    if (error != nullptr) *error = QStringLiteral("нет бланка страницы PRNHDR в программе");
    return {};
  }
  QString decode_error;
  QImage image = DecodeJpeg(file.readAll(), &decode_error);
  if (image.isNull()) {
    if (error != nullptr) *error = QStringLiteral("бланк страницы PRNHDR: %1").arg(decode_error);
    return {};
  }
  // Colour data is folded to greyscale, so callers always get Format_Grayscale8.
  if (image.format() != QImage::Format_Grayscale8) {
    image = image.convertToFormat(QImage::Format_Grayscale8);
  }
  return image;
}

}  // namespace loris
