// Feeds any bytes to the RTF reader and on to the pages, as the report window
// and the command line do: it must neither crash nor hang, the document it
// builds must lay out, and its pages must follow on from each other.
#include <QAbstractTextDocumentLayout>
#include <QByteArrayView>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "reports/page_render.h"
#include "reports/rtf_reader.h"

namespace {

// Pages drawn per input: drawing is the slow part, and the first pages walk
// the same code as the rest.
constexpr int kPagesDrawn = 2;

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

[[noreturn]] void Fail(const char* what, int page) {
  std::fprintf(stderr, "rtf_reader_fuzz: page %d: %s\n", page + 1, what);
  std::abort();
}

bool SamePage(const loris::ReportPaginator::Page& a, const loris::ReportPaginator::Page& b) {
  return a.first_char == b.first_char && a.end_char == b.end_char && a.top == b.top &&
         a.bottom == b.bottom;
}

void CheckPages(const loris::ReportPaginator& pages) {
  if (pages.PageCount() < 1) Fail("no page at all", 0);
  // The first page starts with the first line, after whatever is hidden
  // before it (the empty paragraph ahead of a leading table).
  int expected_start = pages.PageAt(0).first_char;
  for (int p = 0; p < pages.PageCount(); ++p) {
    const loris::ReportPaginator::Page& page = pages.PageAt(p);
    if (page.first_char != expected_start) Fail("does not start where the last one ended", p);
    if (page.end_char < page.first_char) Fail("ends before it starts", p);
    if (page.bottom < page.top || page.bottom - page.top > loris::PageTextRect().height()) {
      Fail("slice taller than the text area", p);
    }
    // Showing a page from its first position gives that page again.
    if (p > 0 && !SamePage(pages.PageStartingAt(page.first_char), page)) {
      Fail("differs when drawn from its first position", p);
    }
    expected_start = page.end_char;
  }
  if (expected_start != pages.CharacterCount()) Fail("the last page ends before the text", 0);
}

}  // namespace

// Qt keeps the fontconfig patterns of every font family a document asks for,
// which the leak checker reports as lost; they are not the reader's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Application();
  QTextDocument document;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (!loris::ReadRtf(bytes, &document)) return 0;
  // Laying the document out walks every block, table and format it holds.
  document.setTextWidth(720);
  (void)document.documentLayout()->documentSize();

  const loris::ReportPaginator pages(document);
  CheckPages(pages);
  static QImage picture = loris::BlankPagePicture();
  for (int p = 0; p < pages.PageCount() && p < kPagesDrawn; ++p) {
    QPainter painter(&picture);
    pages.PaintSlice(&painter, pages.PageAt(p));
  }
  return 0;
}
