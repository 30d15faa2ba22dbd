// Feeds any bytes to the RTF reader: it must neither crash nor hang, and the
// document it builds must lay out.
#include <cstddef>
#include <cstdint>

#include <QAbstractTextDocumentLayout>
#include <QByteArrayView>
#include <QGuiApplication>
#include <QTextDocument>

#include "reports/rtf_reader.h"

namespace {

QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "rtf_reader_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  return *application;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Application();
  QTextDocument document;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (loris::ReadRtf(bytes, &document)) {
    // Laying the document out walks every block, table and format it holds.
    document.setTextWidth(720);
    (void)document.documentLayout()->documentSize();
  }
  return 0;
}
