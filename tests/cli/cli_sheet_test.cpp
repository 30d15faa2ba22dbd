// "loris-smoke-cli sheet": the printed series and size sheets as PDF, read
// back as text with pdftotext, and the runs that must end without a file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_run.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_fixture.h"
#include "fan_selection/fan_designation.h"

namespace {

using loris::testing::TempFolder;

using loris::testing::CliRun;

// Converts UTF-8 text from the standard library, such as the Cyrillic series names, into a QString
// for program arguments and comparisons.
QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Runs the program with no LORISPODBOR and an empty data home, so the default
// catalogue is the one the build put into its data folder.
CliRun RunCli(const QStringList& arguments, const TempFolder& home) {
  // Starts from the test's own environment so that PATH and everything else the program needs stay
  // as they are.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("LORISPODBOR"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), Q(home.Path()));
  // The shared runner waits up to two minutes and leaves status at -1 when the program crashes or
  // hangs.
  return loris::testing::RunCli(arguments, environment);
}

// The text layer of a PDF laid out as on the page; pages end with a form feed.
QString PdfText(const std::filesystem::path& pdf) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // A missing tool records a non-fatal failure and returns an empty string, so the caller's text
  // checks fail instead of the test stopping here.
  if (tool.isEmpty()) {
    ADD_FAILURE() << "pdftotext is needed to read the PDF back (Debian package poppler-utils)";
    return {};
  }
  QProcess process;
  // "-layout" keeps the columns in their page positions, which SheetLines relies on to split
  // fields at runs of two or more blanks. "-" sends the text to standard output.
  process.start(tool, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                       Q(pdf), QStringLiteral("-")});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The paper of every page, as pdfinfo names it ("A4", "letter", ...).
QStringList PdfPaper(const std::filesystem::path& pdf) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  if (tool.isEmpty()) {
    ADD_FAILURE() << "pdfinfo is needed to read the paper back (Debian package poppler-utils)";
    return {};
  }
  QProcess process;
  // The page range 1 to 999 makes pdfinfo print one "Page N size" line per page, not only the size
  // of the first page.
  process.start(tool, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                       QStringLiteral("999"), Q(pdf)});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << "pdfinfo failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  QStringList papers;
  // Captures the paper name in parentheses after each page size. A page whose size line has no
  // parenthesised name adds nothing, so the list can be shorter than the page count.
  const QRegularExpression size(QStringLiteral(R"(Page +\d+ size: [^(\n]*\(([^)]*)\))"));
  for (const QRegularExpressionMatch& match :
       size.globalMatch(QString::fromUtf8(process.readAllStandardOutput()))) {
    papers << match.captured(1);
  }
  return papers;
}

// A detail line of the series sheet: number, designation, speed and the two
// fire ratings.
struct SheetLine {
  int num = 0;
  std::string designation;
  int N = 0;
  // The defaulted comparison lets EXPECT_EQ compare whole vectors of lines field by field.
  bool operator==(const SheetLine&) const = default;
};

// googletest calls this to print SheetLine values in failure messages.
void PrintTo(const SheetLine& line, std::ostream* out) {
  *out << line.num << " " << line.designation << " " << line.N;
}

std::vector<SheetLine> SheetLines(const QString& text) {
  // A match is a number, a designation that starts and ends with a non-blank, at least two blanks,
  // the speed, a "+", then "+" or "-". With the lazy designation, "  3 КРОВ-ДУ 8ДУ-6    970   +
  // -" yields {3, "КРОВ-ДУ 8ДУ-6", 970}. The pattern is static, so it is compiled once.
  static const QRegularExpression line(
      QStringLiteral(R"(^ *(\d+) +(\S.*?\S) {2,}(\d+) +\+ +[+-] *$)"),
      QRegularExpression::MultilineOption);
  std::vector<SheetLine> lines;
  for (const QRegularExpressionMatch& m : line.globalMatch(text)) {
    lines.push_back({m.captured(1).toInt(), m.captured(2).toStdString(), m.captured(3).toInt()});
  }
  return lines;
}

// What the sheet must list: the series' catalogue rows in their order, as
// many as the series window shows.
std::vector<SheetLine> ExpectedLines(const std::filesystem::path& catalogue_path,
                                     const std::string& series) {
  std::vector<SheetLine> lines;
  loris::CatalogueOpenResult opened = loris::Catalogue::Open(catalogue_path);
  // A catalogue that fails to open records its error and yields no expected lines, and the test
  // then fails on comparison.
  if (!opened.catalogue) {
    ADD_FAILURE() << opened.error;
    return lines;
  }
  for (const loris::CatalogueRow& row : opened.catalogue->RowsOfSeries(series)) {
    // Stops at 34 rows, because the sheet lists only as many sizes as the series window shows.
    if (lines.size() == 34) break;
    // Numbers lines from 1 and builds each designation from the row's name, diameter and poles, as
    // the sheet prints it.
    lines.push_back({static_cast<int>(lines.size()) + 1,
                     loris::FanDesignation(row.Name, row.D, row.Polus), row.N});
  }
  return lines;
}

const std::filesystem::path kShipped = LORIS_SHIPPED_CATALOGUE;

// A series of `count` sizes, name with a blank, D 200, 210, ... mm, 4 poles:
// n = 1460 rpm.
std::vector<loris::CatalogueRow> TestSeries(const std::string& name, int count) {
  std::vector<loris::CatalogueRow> rows;
  for (int i = 0; i < count; ++i) {
    // The diameter grows by 10 mm per size: i = 0 gives 200 mm, and i = 25 gives 450 mm, the "ТЕСТ
    // 4,5ДУ-4" used below.
    rows.push_back(loris::testing::SizeRow(name, 200 + 10 * i, 4, false, loris::testing::kFlows,
                                           loris::testing::Parabola));
    // Fire resistance alternates: sizes with even i have it, sizes with odd i do not.
    rows.back().Stoikost = i % 2 == 0;
  }
  return rows;
}

class CliSheet : public ::testing::Test {
 protected:
  TempFolder home_;  // the data home, left empty
  // The output folder for PDFs and catalogues written by a test. It is separate from the empty
  // data home.
  TempFolder out_;
  std::filesystem::path Out(const char* name) const { return out_.Path() / name; }
};

TEST_F(CliSheet, SeriesSheetsOfTheShippedCatalogueListEverySize) {
  // The default catalogue; a name with a blank goes through as one argument.
  for (const std::string series : {"КРОВ-ДУ", "ГАРТ крышный", "ВИХРЬ-ДУ"}) {
    SCOPED_TRACE(series);
    // Each series writes to the same file name, so each run replaces the previous PDF.
    const std::filesystem::path pdf = Out("series.pdf");
    const CliRun run = RunCli({"sheet", "--series", Q(series), "--pdf", Q(pdf)}, home_);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // A successful run writes nothing at all to standard error.
    EXPECT_EQ(run.err, QString());
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(Q("Характеристики вентиляторов: " + series)));
    const std::vector<SheetLine> expected = ExpectedLines(kShipped, series);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(SheetLines(text), expected);
    // Printed on A4, the paper of Russian offices.
    const QStringList papers = PdfPaper(pdf);
    EXPECT_FALSE(papers.isEmpty());
    // Every page is A4 only when the count of "A4" entries equals the number of pages found.
    EXPECT_EQ(papers.count(QStringLiteral("A4")), papers.size()) << papers.join(' ').toStdString();
  }
}

TEST_F(CliSheet, SizeSheetsHoldTheSizesData) {
  // From the catalogue sources: КРОВ-ДУ "size 800 6 3 970 yes", ГАРТ крышный
  // "size 315 4 1 1370 no".
  struct SizeCase {
    const char* series;
    const char* designation;
    std::vector<const char*> lines;
  };
  const SizeCase cases[] = {
      {"КРОВ-ДУ",
       "КРОВ-ДУ 8ДУ-6",
       {R"(Диаметр рабочего колеса вент-ра, D: +800 +мм)",
        R"(Частота вращения колеса вент-ра, n: +970 +об/мин)",
        R"(Полюсность электродвигателя: +6\n)", R"(Количество фаз электродвигателя: +3\n)",
        R"(Огнестойкость / 600°C - 2часа: +\+\n)"}},
      {"ГАРТ крышный",
       "ГАРТ 3,15ДУ-4",
       {R"(Диаметр рабочего колеса вент-ра, D: +315 +мм)",
        R"(Частота вращения колеса вент-ра, n: +1370 +об/мин)",
        R"(Количество фаз электродвигателя: +1\n)", R"(Огнестойкость / 600°C - 2часа: +-\n)"}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.designation);
    const std::filesystem::path pdf = Out("size.pdf");
    const CliRun run = RunCli({"sheet", "--series", QString::fromUtf8(c.series), "--size",
                               QString::fromUtf8(c.designation), "--pdf", Q(pdf)},
                              home_);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Характеристики вентилятора дымоудаления")));
    // The designation must stand alone on its own line, with only blanks around it.
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("\n *") + QRegularExpression::escape(QString::fromUtf8(c.designation)) +
        QStringLiteral(" *\n"))))
        << text.toStdString();
    for (const char* line : c.lines) {
      // Each expected line is a regular expression. " +" absorbs the layout spacing between a
      // label and its value, and "\n" pins the value to the end of the line.
      EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(line)))) << line;
    }
    // The size sheet is no series sheet.
    EXPECT_TRUE(SheetLines(text).empty());
    EXPECT_EQ(PdfPaper(pdf), QStringList{QStringLiteral("A4")});
  }
}

TEST_F(CliSheet, OtherCatalogueLongSeriesRunsOverPages) {
  // 36 sizes: the series window shows 34, more than one A4 page holds;
  // each page repeats the heading.
  const std::string series = "ТЕСТ дым 2";
  const std::filesystem::path catalogue = out_.Path() / "small.sqlite";
  // Adds a size from another series, so the sheet must pick out only the rows of the requested
  // series.
  std::vector<loris::CatalogueRow> rows = TestSeries(series, 36);
  rows.push_back(loris::testing::SizeRow("ДРУГАЯ", 500, 4, true, loris::testing::kFlows,
                                         loris::testing::Parabola));
  // WriteCatalogue reports an error as an optional value, and no value means the file was written.
  ASSERT_EQ(loris::WriteCatalogue(catalogue, rows), std::nullopt);

  const std::filesystem::path pdf = Out("long.pdf");
  const CliRun run =
      RunCli({"sheet", "--catalogue", Q(catalogue), "--series", Q(series), "--pdf", Q(pdf)}, home_);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QString text = PdfText(pdf);
  const std::vector<SheetLine> expected = ExpectedLines(catalogue, series);
  // 36 sizes are cut to the 34 the series window shows.
  ASSERT_EQ(expected.size(), 34u);
  // The first size, 200 mm with 4 poles, runs at 1460 rpm.
  EXPECT_EQ(expected.front(), (SheetLine{1, "ТЕСТ 2ДУ-4", 1460}));
  EXPECT_EQ(SheetLines(text), expected);
  // pdftotext ends each page with a form feed, so splitting on it and dropping the empty tail
  // gives one piece per page.
  const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GT(pages.size(), 1);
  // Every page found in the text must be A4, with as many papers as pages.
  EXPECT_EQ(PdfPaper(pdf), QStringList(pages.size(), QStringLiteral("A4")));
  for (const QString& page : pages) {
    EXPECT_TRUE(page.contains(Q("Характеристики вентиляторов: " + series)));
  }

  const std::filesystem::path size_pdf = Out("size.pdf");
  // Selects the 26th size (i = 25, D = 450 mm), which lies past the 34-line cut only in number,
  // not in the catalogue.
  const CliRun size = RunCli({"sheet", "--catalogue", Q(catalogue), "--series", Q(series), "--size",
                              "ТЕСТ 4,5ДУ-4", "--pdf", Q(size_pdf)},
                             home_);
  ASSERT_EQ(size.status, 0) << size.err.toStdString();
  const QString size_text = PdfText(size_pdf);
  EXPECT_TRUE(size_text.contains(QRegularExpression(QStringLiteral("D: +450 +мм"))));
  EXPECT_TRUE(size_text.contains(QRegularExpression(QStringLiteral("n: +1460 +об/мин"))));
}

// Runs that must end with status 1, their reason on standard error and no
// file written.
struct RefusedCase {
  const char* name;
  QStringList arguments;  // "@OUT@" is the test's output folder
  const char* message;    // a regular expression on standard error
};

class CliSheetRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CliSheetRefused, EndsWithStatusOneAndNoFile) {
  const RefusedCase& c = GetParam();
  TempFolder home, out;
  // Prepares a folder for the "--pdf is a folder" case and 4096 bytes of 'x' posing as a catalogue
  // for the unreadable-catalogue case.
  std::filesystem::create_directory(out.Path() / "folder");
  {
    QFile broken(Q(out.Path() / "broken.sqlite"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(4096, 'x'));
  }
  QStringList arguments = c.arguments;
  // Puts this run's output folder in place of the "@OUT@" placeholder in every argument.
  arguments.replaceInStrings(QStringLiteral("@OUT@"), Q(out.Path()));
  const CliRun run = RunCli(arguments, home);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains(QRegularExpression(QString::fromUtf8(c.message))))
      << run.err.toStdString();
  QStringList left;
  // Walks the whole output folder, so a PDF written anywhere below it, such as in "new/", would
  // show up.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(out.Path())) {
    left << Q(entry.path().lexically_relative(out.Path()));
  }
  // Sorting makes the comparison independent of directory iteration order, which the standard
  // leaves unspecified.
  left.sort();
  // Only the two prepared entries may remain, so no refused run has created a file or folder.
  EXPECT_EQ(left, (QStringList{"broken.sqlite", "folder"}));
}

// googletest uses each case's name as its parameter name, so names contain only letters, digits
// and underscores.
std::string CaseName(const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; }

// Messages are matched against all of standard error without multiline mode, so a leading "^"
// means the message must open the output.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliSheetRefused,
    ::testing::Values(
        RefusedCase{"unknown_series",
                    {"sheet", "--series", "НЕТ-ДУ", "--pdf", "@OUT@/s.pdf"},
                    "^loris-smoke-cli sheet: в каталоге нет серии \"НЕТ-ДУ\"; серии каталога: "
                    "[^\n]*ГАРТ крышный, КРОВ-ДУ,"},
        RefusedCase{
            "unknown_size",
            {"sheet", "--series", "КРОВ-ДУ", "--size", "КРОВ-ДУ 99ДУ-4", "--pdf", "@OUT@/s.pdf"},
            "в серии \"КРОВ-ДУ\" нет типоразмера \"КРОВ-ДУ 99ДУ-4\"; типоразмеры "
            "серии: КРОВ-ДУ 3,15ДУ-4, "},
        RefusedCase{
            "size_of_another_series",
            {"sheet", "--series", "КРОВ-ДУ", "--size", "ОСЬ-ДУ 5ДУ-4", "--pdf", "@OUT@/s.pdf"},
            "типоразмер \"ОСЬ-ДУ 5ДУ-4\" относится к серии \"ОСЬ-ДУ\", а не к серии "
            "\"КРОВ-ДУ\""},
        RefusedCase{"missing_catalogue",
                    {"sheet", "--catalogue", "@OUT@/absent.sqlite", "--series", "КРОВ-ДУ", "--pdf",
                     "@OUT@/s.pdf"},
                    "Не удается открыть каталог вентиляторов \"[^\"]*/absent\\.sqlite\": файл не "
                    "найден"},
        RefusedCase{"broken_catalogue",
                    {"sheet", "--catalogue", "@OUT@/broken.sqlite", "--series", "КРОВ-ДУ", "--pdf",
                     "@OUT@/s.pdf"},
                    "Не удается открыть каталог вентиляторов \"[^\"]*/broken\\.sqlite\": [^\n]+"},
        RefusedCase{"pdf_missing",
                    {"sheet", "--series", "КРОВ-ДУ"},
                    "^Использование:\n  sheet --series NAME"},
        RefusedCase{"series_missing",
                    {"sheet", "--pdf", "@OUT@/s.pdf"},
                    "^Использование:\n  sheet --series NAME"},
        RefusedCase{"option_without_value",
                    {"sheet", "--pdf", "@OUT@/s.pdf", "--series"},
                    "после --series нужно значение"},
        RefusedCase{"unknown_option",
                    {"sheet", "--series", "КРОВ-ДУ", "--pdf", "@OUT@/s.pdf", "--jpeg", "x"},
                    "неизвестный параметр \"--jpeg\""},
        RefusedCase{"pdf_is_a_folder",
                    {"sheet", "--series", "КРОВ-ДУ", "--pdf", "@OUT@/folder"},
                    "--pdf \"[^\"]*/folder\": это каталог, а не имя файла PDF"},
        RefusedCase{"pdf_ends_with_slash",
                    {"sheet", "--series", "КРОВ-ДУ", "--pdf", "@OUT@/new/"},
                    "--pdf \"[^\"]*/new/\": это каталог"},
        RefusedCase{"pdf_in_missing_folder",
                    {"sheet", "--series", "КРОВ-ДУ", "--pdf", "@OUT@/absent/s.pdf"},
                    "Не удается записать файл \"[^\"]*/absent/s\\.pdf\""}),
    CaseName);

}  // namespace
