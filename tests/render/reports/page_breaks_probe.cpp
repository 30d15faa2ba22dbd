// Prints the screen resolution Qt sees and the page breaks of an RTF file:
//
//   loris_page_breaks_probe REPORT.rtf
//   dpi 144 dpr 1
//   page 0 1234 0 1273
//   ...
//
// (one line per page: first character, end character, top and bottom of its
// slice). The page tests run it with QT_FONT_DPI set to other values and
// compare the breaks with their own.
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <cstdio>

#include "reports/page_render.h"
#include "reports/rtf_reader.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: loris_page_breaks_probe REPORT.rtf\n");
    return 1;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  QTextDocument document;
  QString error;
  if (!loris::ReadRtf(file.readAll(), &document, &error)) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  std::printf("dpi %g dpr %g\n", screen->logicalDotsPerInchY(), screen->devicePixelRatio());
  const loris::ReportPaginator pages(document);
  for (const loris::ReportPaginator::Page& page : pages.Pages()) {
    std::printf("page %d %d %d %d\n", page.first_char, page.end_char, page.top, page.bottom);
  }
  return 0;
}
