// Speed of "Отчет в файл" on a 30-page synthetic report: reading the RTF,
// laying the document out for pages, drawing the pages, and writing them as
// JPEG pictures or one PDF. Counters: pages per second, and the peak resident
// memory of the process so far (getrusage ru_maxrss). Times are wall-clock
// times: writing the files is part of the work.
//
//   build/tests/bench/loris_render_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

#include "reports/letterhead.h"
#include "reports/page_export.h"
#include "reports/page_render.h"
#include "reports/rtf_reader.h"
#include "synthetic_report.h"

namespace {

constexpr int kReportPages = 30;

const std::string& Report() {
  static const std::string rtf = loris::test::MakeSyntheticReport(kReportPages);
  return rtf;
}

QByteArrayView ReportBytes() {
  return QByteArrayView(Report().data(), static_cast<qsizetype>(Report().size()));
}

void SetCounters(benchmark::State& state, int pages) {
  state.counters["pages"] = pages;
  state.counters["pages_per_second"] =
      benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Reading the RTF into a document.
void BM_ReadRtf(benchmark::State& state) {
  for (auto _ : state) {
    auto document = loris::RtfToDocument(ReportBytes());
    benchmark::DoNotOptimize(document.get());
  }
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Laying the document out at 150 dpi and finding the page breaks.
void BM_Paginate(benchmark::State& state) {
  const auto document = loris::RtfToDocument(ReportBytes());
  int pages = 0;
  for (auto _ : state) {
    const loris::ReportPaginator paginator(*document);
    pages = paginator.PageCount();
    benchmark::DoNotOptimize(pages);
  }
  SetCounters(state, pages);
}
BENCHMARK(BM_Paginate)->Unit(benchmark::kMillisecond)->UseRealTime();

// Drawing every page picture (letterhead, text, number, AND) once laid out.
void BM_RenderPages(benchmark::State& state) {
  const auto document = loris::RtfToDocument(ReportBytes());
  const loris::ReportPaginator paginator(*document);
  const QImage letterhead = loris::LoadLetterhead();
  for (auto _ : state) {
    for (int i = 0; i < paginator.PageCount(); ++i) {
      QImage page = paginator.RenderPage(i, letterhead, i + 1);
      benchmark::DoNotOptimize(page.constBits());
    }
  }
  SetCounters(state, paginator.PageCount());
}
BENCHMARK(BM_RenderPages)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole JPEG export from the RTF bytes as the command line makes it:
// read, lay out (the document read, not a copy), draw, encode, write.
void BM_ExportJpegPages(benchmark::State& state) {
  QTemporaryDir folder;
  int pages = 0;
  for (auto _ : state) {
    const loris::ReportPaginator paginator(loris::RtfToDocument(ReportBytes()));
    const loris::ExportResult result =
        loris::RTFExportPages(paginator, folder.filePath(QStringLiteral("Отчет.jpg")));
    if (!result.ok()) state.SkipWithError(result.error.toStdString().c_str());
    pages = static_cast<int>(result.files.size());
  }
  SetCounters(state, pages);
}
BENCHMARK(BM_ExportJpegPages)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole PDF export from the RTF bytes, as the command line makes it.
void BM_ExportPdf(benchmark::State& state) {
  QTemporaryDir folder;
  int pages = 0;
  for (auto _ : state) {
    const loris::ReportPaginator paginator(loris::RtfToDocument(ReportBytes()));
    const loris::ExportResult result =
        loris::ExportPdf(paginator, folder.filePath(QStringLiteral("Отчет.pdf")));
    if (!result.ok()) state.SkipWithError(result.error.toStdString().c_str());
    pages = paginator.PageCount();
  }
  SetCounters(state, pages);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
