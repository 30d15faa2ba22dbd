/*
 * Tests how a report is exported. Its pages go to numbered JPEG files, to one PDF, or its raw RTF
 * bytes are saved. Reports are built from RTF, either a short fixed one or a synthetic one of a
 * given size; the written files are decoded and checked by counting dark pixels in fixed areas of
 * the page. File failures come from missing or occupied paths, a read-only folder, a link to
 * /dev/full, or ScopedFileFailure, which fails a given file step on its n-th occurrence with a
 * given errno. The tests expect exact error messages naming the failing file, and expect that a
 * failed write leaves earlier files and the folder listing unchanged.
 */
#include "reports/page_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cerrno>
#include <optional>

#include "common/file_fault_injection.h"
#include "reports/jpeg_io.h"
#include "reports/letterhead.h"
#include "reports/page_render.h"
#include "reports/rtf_document.h"
#include "reports/rtf_reader.h"
#include "synthetic_report.h"

namespace loris {
namespace {

std::unique_ptr<QTextDocument> FromRtf(const std::string& rtf) {
  // The view wraps the string's bytes directly; callers check the returned pointer for null before
  // using it.
  return RtfToDocument(QByteArrayView(rtf.data(), static_cast<qsizetype>(rtf.size())));
}

std::unique_ptr<QTextDocument> ShortReport() {
  // A title and one line with subscript and superscript, short enough to fit on one page.
  RtfDocument doc;
  RTFBegin(doc);
  RTFAddProgramNote(doc);
  RTFAddTitle(doc, "Расчет параметров системы вытяжной противодымной вентиляции");
  RTFAddText(doc,
             "\\par\\b Площадь пола, F\\sub f\\nosupersub :    \\b0 120,5 м\\super 2\\nosupersub ");
  RTFFinish(doc);
  return FromRtf(doc.Bytes());
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty array, so byte comparisons fail instead of stopping the
  // test.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage DecodeFile(const QString& path) {
  QString error;
  QImage image = DecodeJpeg(ReadAll(path), &error);
  // The failure is recorded but a null image is still returned; ExpectProperPage then stops at its
  // size assertion.
  EXPECT_FALSE(image.isNull()) << path.toStdString() << ": " << error.toStdString();
  return image;
}

// Pixels darker than `threshold` in `area`.
int DarkPixels(const QImage& image, const QRect& area, int threshold = 128) {
  int count = 0;
  // Bounds are inclusive, from QRect's top/left to bottom/right; the area must lie inside the
  // image.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < threshold) ++count;
    }
  }
  return count;
}

// What every exported page shows whatever the text: its size, the letterhead
// band (logo, the maker's name, the rule) and a page number at the bottom.
void ExpectProperPage(const QImage& page) {
  // ASSERT returns from this helper on a wrong size, so the fixed rectangles below are only read
  // on a full-size page.
  ASSERT_EQ(page.size(), QSize(kPageWidth, kPageHeight));
  EXPECT_GT(DarkPixels(page, QRect(20, 10, 130, 120)), 500) << "logo";
  EXPECT_GT(DarkPixels(page, QRect(150, 10, 600, 110)), 500) << "maker's name";
  EXPECT_GT(DarkPixels(page, QRect(0, 120, kPageWidth, 25)), 1000) << "rule";
  EXPECT_GT(DarkPixels(page, QRect(kPageWidth / 2 - 40, kPageHeight - 60, 80, 40)), 30)
      << "page number";
  // The bottom 20 rows must be blank, so the page number must not run off the page.
  EXPECT_EQ(DarkPixels(page, QRect(0, kPageHeight - 20, kPageWidth, 20)), 0)
      << "nothing below the page number";
}

// Root is not stopped by file permissions, so some refusals have to be injected for root.
bool IsRoot() { return ::geteuid() == 0; }

TEST(PageFileNames, BaseIsTheChosenNameWithoutItsExtension) {
  struct Case {
    const char* chosen;
    const char* first_page;
  };
  // Cases: a trailing .jpg is removed in any letter case and .jpg is always appended after _1.
  // Other dots, including those in folder names, stay part of the base.
  const Case cases[] = {
      {"/tmp/Проект.jpg", "/tmp/Проект_1.jpg"},
      {"/tmp/Проект", "/tmp/Проект_1.jpg"},
      {"/tmp/Корпус 1.v2.jpg", "/tmp/Корпус 1.v2_1.jpg"},
      {"/tmp/v1.2/Проект", "/tmp/v1.2/Проект_1.jpg"},
      {"Отчет.JPG", "Отчет_1.jpg"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageFileName(PageFileBase(QString::fromUtf8(c.chosen)), 1),
              QString::fromUtf8(c.first_page));
  }
}

TEST(JpegPageExport, ShortReportIsOneNumberedPage) {
  QTemporaryDir folder;
  auto document = ShortReport();
  ASSERT_NE(document, nullptr);
  const QString chosen = folder.filePath(QStringLiteral("Отчет.jpg"));
  const ExportResult result = RTFExportPages(*document, chosen);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  const QString page = folder.filePath(QStringLiteral("Отчет_1.jpg"));
  EXPECT_EQ(result.files, QStringList{page});
  // The folder must hold only the page file, so no temporary or extra files are left behind.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Отчет_1.jpg")});

  const QImage picture = DecodeFile(page);
  ExpectProperPage(picture);
  // The report text is on it, inside the text area.
  EXPECT_GT(DarkPixels(picture, PageTextRect()), 2000);
}

TEST(JpegPageExport, LongReportGivesEveryPageItsFile) {
  QTemporaryDir folder;
  auto document = FromRtf(test::MakeSyntheticReport(6));
  ASSERT_NE(document, nullptr);
  const ReportPaginator pages(*document);
  // The bounds make sure the synthetic report really spans several pages, so numbering and
  // per-page content are exercised.
  ASSERT_GE(pages.PageCount(), 5);
  ASSERT_LE(pages.PageCount(), 8);

  // An earlier file of the same name is overwritten.
  const QString base = folder.filePath(QStringLiteral("Проект"));
  {
    // A junk file already sits at the second page's name, to show it gets overwritten.
    QFile old(base + QStringLiteral("_2.jpg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
  }
  const ExportResult result = RTFExportPages(pages, base + QStringLiteral(".jpg"));
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  ASSERT_EQ(result.files.size(), pages.PageCount());
  const QImage letterhead = LoadLetterhead();
  QImage previous;
  for (int n = 1; n <= pages.PageCount(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(result.files[n - 1], PageFileName(base, n));
    const QImage picture = DecodeFile(PageFileName(base, n));
    ExpectProperPage(picture);
    // Each page must differ from the one before; on page 1 the comparison is with a null image.
    EXPECT_NE(picture, previous);
    previous = picture;
    // Pages are encoded while later ones are drawn; each file still holds
    // exactly its own page.
    QByteArray expected;
    // Each page is rendered again on its own, with the same letterhead and 1-based number, and
    // encoded at kPageDpi. Equal bytes show the export wrote exactly this rendering to this file.
    ASSERT_TRUE(EncodeJpeg(pages.RenderPage(n - 1, letterhead, n), &expected, kPageDpi));
    EXPECT_EQ(ReadAll(PageFileName(base, n)), expected);
  }
  // No file is written beyond the last page.
  EXPECT_FALSE(QFileInfo::exists(PageFileName(base, pages.PageCount() + 1)));
  EXPECT_TRUE(result.leftover_files.isEmpty());
}

TEST(JpegPageExport, PagesOfALongerEarlierExportAreReported) {
  QTemporaryDir folder;
  const QString base = folder.filePath(QStringLiteral("Проект"));
  // A three-part report first gives several pages; the short report then writes only page 1. Its
  // older files from page 2 on are reported as leftovers, starting with page 2.
  ASSERT_TRUE(RTFExportPages(*FromRtf(test::MakeSyntheticReport(3)), base).ok());
  const ExportResult result = RTFExportPages(*ShortReport(), base);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.files, QStringList{PageFileName(base, 1)});
  ASSERT_GE(result.leftover_files.size(), 2);
  EXPECT_EQ(result.leftover_files.front(), PageFileName(base, 2));
}

TEST(JpegPageExport, UnwritableTargetNamesTheFileAndWritesNothing) {
  QTemporaryDir folder;
  auto document = ShortReport();
  // A folder that does not exist, and a folder standing where the first page
  // should go (refused even to root).
  const QString missing = folder.filePath(QStringLiteral("нет такой папки/Отчет.jpg"));
  // A folder created at the first page's name makes the open fail even for root.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Занято_1.jpg")));
  const QString occupied = folder.filePath(QStringLiteral("Занято.jpg"));
  struct Case {
    QString chosen;
    QString failing;
    QString reason;
  };
  const Case cases[] = {
      {missing, folder.filePath(QStringLiteral("нет такой папки/Отчет_1.jpg")),
       QStringLiteral("Нет такого файла или каталога")},
      {occupied, folder.filePath(QStringLiteral("Занято_1.jpg")), QStringLiteral("Это каталог")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.toStdString());
    const ExportResult result = RTFExportPages(*document, c.chosen);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.files.isEmpty());
    // The message names the page file that failed, not the name the user chose, and ends with the
    // system's reason text.
    EXPECT_EQ(result.error,
              QStringLiteral("Не удается записать файл \"%1\": %2.").arg(c.failing, c.reason));
  }
}

TEST(JpegPageExport, FullDiskStopsTheExportKeepingEarlierPages) {
  // The second page's name leads to a device that is always full.
  QTemporaryDir folder;
  const QString base = folder.filePath(QStringLiteral("Отчет"));
  // Writes to /dev/full fail with ENOSPC, so the second page cannot be written while the first
  // can.
  ASSERT_EQ(::symlink("/dev/full", QFile::encodeName(PageFileName(base, 2)).constData()), 0);
  auto document = FromRtf(test::MakeSyntheticReport(4));
  const ExportResult result = RTFExportPages(*document, base + QStringLiteral(".jpg"));

  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.files, QStringList{PageFileName(base, 1)});
  EXPECT_EQ(result.error,
            QStringLiteral("Не удается записать файл \"%1\": Нет места на устройстве.")
                .arg(PageFileName(base, 2)));
  ExpectProperPage(DecodeFile(PageFileName(base, 1)));
  // No page 3 file exists, so the export stops at the first failing page instead of skipping it.
  EXPECT_FALSE(QFileInfo::exists(PageFileName(base, 3)));
}

TEST(JpegPageExport, ReadOnlyFolderIsReported) {
  QTemporaryDir folder;
  ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
  // Root writes into read-only folders: for root the refusal is injected.
  std::optional<ScopedFileFailure> refusal;
  // Fails the first open with EACCES, standing in for the permission refusal that root would not
  // get.
  if (IsRoot()) refusal.emplace(FileStep::kOpen, 1, EACCES);
  const ExportResult result =
      RTFExportPages(*ShortReport(), folder.filePath(QStringLiteral("О.jpg")));
  // The injection ends first, then write permission comes back, so the later checks and the
  // removal of the temporary folder run normally.
  refusal.reset();
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.files.isEmpty());
  EXPECT_EQ(result.error, QStringLiteral("Не удается записать файл \"%1\": Отказано в доступе.")
                              .arg(folder.filePath(QStringLiteral("О_1.jpg"))));
}

// Entries of a folder, hidden ones included.
QStringList AllEntries(const QString& folder) {
  // Hidden entries are included so that a leftover temporary file would show; names are sorted so
  // listings compare reliably.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A page that cannot be written (the disk full while its bytes go out, its
// sync or its rename failing) leaves the picture of the earlier export under
// its name as it was, and no temporary file.
TEST(JpegPageExport, FailedPageKeepsThePictureOfTheEarlierExport) {
  QTemporaryDir folder;
  const QString base = folder.filePath(QStringLiteral("Отчет"));
  auto document = FromRtf(test::MakeSyntheticReport(3));
  // An earlier three-part export supplies old pages whose bytes must survive the failed exports
  // below.
  ASSERT_TRUE(RTFExportPages(*document, base).ok());
  const QByteArray old_first = ReadAll(PageFileName(base, 1));
  const QByteArray old_second = ReadAll(PageFileName(base, 2));
  const QStringList entries = AllEntries(folder.path());
  ASSERT_FALSE(old_second.isEmpty());

  auto shorter = ShortReport();
  struct Case {
    FileStep step;
    int occurrence;
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {FileStep::kWrite, 1, ENOSPC, "Нет места на устройстве"},
      {FileStep::kWrite, 1, EDQUOT, "Превышена дисковая квота"},
      {FileStep::kSync, 1, EIO, "Ошибка ввода/вывода"},
      {FileStep::kRename, 1, EROFS, "Файловая система доступна только для чтения"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Fails the first write, sync or rename. Each time the old page 1 must be unchanged and the
    // folder listing identical, so the new bytes never replace the old file and no temporary file
    // is left.
    const ScopedFileFailure failure(c.step, c.occurrence, c.error);
    const ExportResult result = RTFExportPages(*shorter, base);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_EQ(result.error, QStringLiteral("Не удается записать файл \"%1\": %2.")
                                .arg(PageFileName(base, 1), QString::fromUtf8(c.reason)));
    EXPECT_EQ(ReadAll(PageFileName(base, 1)), old_first);
    EXPECT_EQ(AllEntries(folder.path()), entries);
  }
  // The second page of a longer report fails: the first is the new one, the
  // second still the old one.
  {
    QFile first(PageFileName(base, 1));
    ASSERT_TRUE(first.open(QIODevice::WriteOnly));
    // Junk goes into page 1 so that a successful rewrite of it can be told from the old file.
    first.write("not a picture");
  }
  // The second rename fails, which is page 2's rename, so page 1 is already replaced and page 2
  // must keep its old bytes.
  const ScopedFileFailure failure(FileStep::kRename, 2, ENOSPC);
  const ExportResult result = RTFExportPages(*FromRtf(test::MakeSyntheticReport(4)), base);
  EXPECT_EQ(result.files, QStringList{PageFileName(base, 1)});
  ExpectProperPage(DecodeFile(PageFileName(base, 1)));
  EXPECT_EQ(ReadAll(PageFileName(base, 2)), old_second);
  // The listing is unchanged: page 1 was replaced under its own name and page 2's temporary file
  // was removed.
  EXPECT_EQ(AllEntries(folder.path()), entries);
}

// Pages of a PDF: page objects, not the page tree ("/Type /Pages").
int PdfPageCount(const QByteArray& pdf) {
  int count = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
       at = pdf.indexOf("/Type /Page", at + 1)) {
    // The character right after the 11 characters of "/Type /Page" tells a page object from the
    // page tree: "/Type /Pages" has 's' there and is skipped. This relies on the writer putting
    // exactly one space after /Type.
    if (pdf.mid(at + 11, 1) != "s") ++count;
  }
  return count;
}

TEST(PdfExport, OnePdfWithThePagesOfTheJpegExport) {
  QTemporaryDir folder;
  auto document = FromRtf(test::MakeSyntheticReport(4));
  const ReportPaginator pages(*document);
  const QString path = folder.filePath(QStringLiteral("Отчет.pdf"));
  const ExportResult result = ExportPdf(pages, path);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  EXPECT_EQ(result.files, QStringList{path});

  const QByteArray pdf = ReadAll(path);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(PdfPageCount(pdf), pages.PageCount());
  // Text as text: an embedded font, not only pictures.
  EXPECT_TRUE(pdf.contains("/FontFile2") || pdf.contains("/FontFile3"));
  // A4 sheets (595 x 842 points), the 7.5 x 10 inch page at true scale on them.
  static const QRegularExpression media_box(
      QStringLiteral("/MediaBox \\[0 0 595(\\.0*)? 842(\\.0*)?\\]"));
  // One A4 media box per page, in points; the decimal part is optional because writers may print
  // it.
  EXPECT_EQ(QString::fromLatin1(pdf).count(media_box), pages.PageCount());
  // Nothing else was left in the folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Отчет.pdf")});
}

TEST(PdfExport, FailedExportLeavesNoFile) {
  QTemporaryDir folder;
  auto document = ShortReport();
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Папка.pdf")));
  struct Case {
    QString path;
    QString reason;
  };
  const Case cases[] = {
      {folder.filePath(QStringLiteral("нет/Отчет.pdf")),
       QStringLiteral("Нет такого файла или каталога")},
      {folder.filePath(QStringLiteral("Папка.pdf")), QStringLiteral("Это каталог")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const ExportResult result = ExportPdf(*document, c.path);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_EQ(result.error,
              QStringLiteral("Не удается записать файл \"%1\": %2.").arg(c.path, c.reason));
  }
  // The failing paths leave nothing behind: the folder holds only the directory that was there
  // before.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Папка.pdf")});
  // The directory standing at the target name is also left empty.
  EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("Папка.pdf"))).isEmpty());
}

TEST(PdfExport, FailedWriteKeepsTheEarlierPdf) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Отчет.pdf"));
  ASSERT_TRUE(ExportPdf(*ShortReport(), path).ok());
  const QByteArray old_pdf = ReadAll(path);
  // The first write fails with ENOSPC, so the new PDF never replaces the earlier file.
  const ScopedFileFailure failure(FileStep::kWrite, 1, ENOSPC);
  const ExportResult result = ExportPdf(*FromRtf(test::MakeSyntheticReport(2)), path);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error,
            QStringLiteral("Не удается записать файл \"%1\": Нет места на устройстве.").arg(path));
  EXPECT_EQ(ReadAll(path), old_pdf);
  // Only the earlier PDF remains, with no temporary file beside it.
  EXPECT_EQ(AllEntries(folder.path()), QStringList{QStringLiteral("Отчет.pdf")});
}

TEST(RtfSave, WritesTheBytesAsTheyAre) {
  QTemporaryDir folder;
  const std::string rtf = test::MakeSyntheticReport(1);
  const QByteArray bytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
  const QString path = folder.filePath(QStringLiteral("Отчет.rtf"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is longer than the new bytes, so any old tail left after the write would make
    // the comparison fail.
    old.write(QByteArray(100000, 'x'));  // longer than the new content
  }
  const ExportResult saved = SaveRtfBytes(bytes, path);
  ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
  EXPECT_EQ(ReadAll(path), bytes);

  const QString missing = folder.filePath(QStringLiteral("нет/Отчет.rtf"));
  const ExportResult failed = SaveRtfBytes(bytes, missing);
  EXPECT_FALSE(failed.ok());
  EXPECT_TRUE(failed.error.contains(missing));
  // A failed save in a missing folder names the path and creates nothing.
  EXPECT_FALSE(QFileInfo::exists(missing));
}

}  // namespace
}  // namespace loris
