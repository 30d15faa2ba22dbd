// Feeds any bytes to the reader of prepared pages, as the print preview's
// "load" does, and paints whatever it accepts: a damaged file must be refused
// with the Russian message or give pages that paint, never crash.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "reports/prepared_pages.h"

namespace {

QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "prepared_pages_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  return *application;
}

}  // namespace

// Qt keeps the fontconfig pattern of every font family the pages ask for,
// which the leak checker reports as lost; it is not the reader's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Application();
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("input.qrp"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  loris::PreparedPages pages;
  QString error;
  if (!loris::LoadPreparedPages(path, &pages, &error)) {
    if (error.isEmpty()) {
      std::fprintf(stderr, "prepared_pages_fuzz: refused without a message\n");
      std::abort();
    }
    return 0;
  }
  // Small pages: the replay is what is tested, not the pixels.
  QImage image(96, 128, QImage::Format_RGB32);
  for (int index = 0; index < pages.pages.size() && index < 4; ++index) {
    QPainter painter(&image);
    painter.scale(0.1, 0.1);
    loris::PaintPreparedPage(&painter, pages, index);
  }
  return 0;
}
