#include "reports/jpeg_io.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <cmath>

namespace loris {
namespace {

// Pictures beyond this many pixels are refused before any memory is taken:
// far more than a page (1.7 million) and small enough for QImage.
constexpr long long kMaxPixels = 100'000'000LL;

// libjpeg's own default, which the page pictures have always been written
// with; stated, not left to the plugin.
constexpr int kQuality = 75;

// Qt's JPEG plugin reports what libjpeg steps over (a truncated file,
// damaged Huffman data) as a warning of this category and still hands back a
// picture; only a fatal error makes the read fail.
constexpr char kJpegCategory[] = "qt.gui.imageio.jpeg";

// Keeps the plugin's warnings on whatever the logging rules say, so that a
// damaged file is never read as a whole one; they reach no output while a
// picture is read here (JpegWarnings takes them).
QLoggingCategory::CategoryFilter previous_filter = nullptr;

void KeepJpegWarnings(QLoggingCategory* category) {
  if (previous_filter != nullptr) previous_filter(category);
  if (qstrcmp(category->categoryName(), kJpegCategory) == 0) {
    category->setEnabled(QtWarningMsg, true);
  }
}

void SetError(QString* error, const QString& text) {
  if (error != nullptr) *error = text;
}

// Collects the JPEG plugin's warnings while a picture is read, so that a
// damaged file counts as an error. The message handler is process-wide: one
// read at a time installs it, and every other message goes on to the handler
// that was there before.
class JpegWarnings {
 public:
  JpegWarnings() : lock_(&Mutex()) {
    static const bool filtered = [] {
      previous_filter = QLoggingCategory::installFilter(&KeepJpegWarnings);
      return true;
    }();
    (void)filtered;
    Current() = this;
    previous_ = qInstallMessageHandler(&JpegWarnings::Handle);
  }
  ~JpegWarnings() {
    qInstallMessageHandler(previous_);
    Current() = nullptr;
  }
  JpegWarnings(const JpegWarnings&) = delete;
  JpegWarnings& operator=(const JpegWarnings&) = delete;

  const QString& first() const { return first_; }

 private:
  static QMutex& Mutex() {
    static QMutex mutex;
    return mutex;
  }
  static JpegWarnings*& Current() {
    static JpegWarnings* current = nullptr;
    return current;
  }
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    JpegWarnings* self = Current();
    if (self != nullptr && context.category != nullptr &&
        qstrcmp(context.category, kJpegCategory) == 0) {
      if (self->first_.isEmpty()) self->first_ = text.isEmpty() ? QStringLiteral("?") : text;
      return;
    }
    if (self != nullptr && self->previous_ != nullptr) self->previous_(type, context, text);
  }

  QMutexLocker<QMutex> lock_;
  QtMessageHandler previous_ = nullptr;
  QString first_;
};

}  // namespace

bool EncodeJpeg(const QImage& image, QByteArray* out, int dots_per_inch, QString* error) {
  out->clear();
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
    SetError(error, QStringLiteral("нет изображения для записи в JPEG"));
    return false;
  }
  if (static_cast<long long>(image.width()) * image.height() > kMaxPixels) {
    SetError(error, QStringLiteral("изображение слишком велико для JPEG"));
    return false;
  }
  // Greyscale stays one component; everything else is written as RGB, the
  // plugin copying RGB888 rows as they are.
  QImage pixels = image.format() == QImage::Format_Grayscale8
                      ? image
                      : image.convertToFormat(QImage::Format_RGB888);
  if (pixels.isNull()) {
    SetError(error, QStringLiteral("недостаточно памяти для записи JPEG"));
    return false;
  }
  // The JFIF header records the picture's density in dots per inch.
  if (dots_per_inch > 0 && dots_per_inch <= 65535) {
    const int dots_per_meter = static_cast<int>(std::lround(dots_per_inch / 0.0254));
    pixels.setDotsPerMeterX(dots_per_meter);
    pixels.setDotsPerMeterY(dots_per_meter);
  }

  QBuffer buffer(out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(kQuality);
  if (!writer.write(pixels)) {
    buffer.close();
    out->clear();
    SetError(error, QStringLiteral("ошибка кодирования JPEG: %1").arg(writer.errorString()));
    return false;
  }
  return true;
}

QImage DecodeJpeg(QByteArrayView data, QString* error) {
  if (data.isEmpty()) {
    SetError(error, QStringLiteral("пустые данные JPEG"));
    return {};
  }
  QByteArray bytes = data.toByteArray();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "jpeg");
  reader.setAutoTransform(false);

  const QSize size = reader.size();
  if (size.isValid() &&
      (size.isEmpty() || static_cast<long long>(size.width()) * size.height() > kMaxPixels)) {
    SetError(error,
             QStringLiteral("ошибка чтения JPEG: JPEG picture of %1 x %2 pixels is too large")
                 .arg(size.width())
                 .arg(size.height()));
    return {};
  }

  QImage image;
  QString warning;
  {
    JpegWarnings warnings;
    image = reader.read();
    warning = warnings.first();
  }
  if (image.isNull()) {
    SetError(error, QStringLiteral("ошибка чтения JPEG: %1").arg(reader.errorString()));
    return {};
  }
  if (!warning.isEmpty()) {
    SetError(error, QStringLiteral("повреждённые данные JPEG: %1").arg(warning));
    return {};
  }
  if (image.format() != QImage::Format_Grayscale8) {
    image = image.convertToFormat(QImage::Format_RGB888);
  }
  return image;
}

}  // namespace loris
