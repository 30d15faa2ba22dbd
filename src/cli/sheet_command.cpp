/*
 * Implements the "sheet" command, which writes a series sheet or a size sheet to PDF. It parses
 * the options, checks the PDF path and opens the catalogue. It then confirms that the series
 * exists and builds a size sheet when --size is given, otherwise a series sheet from a work table
 * filled in memory. All catalogue reading and checking happen inside one try block that turns a
 * SqliteError into an error line. Only after that is an offscreen GUI started to paint the pages
 * and export them. Every failure prints one prefixed line to stderr and returns kExitUsageOrFile.
 */
#include "sheet_command.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_location.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/sqlite_database.h"
#include "fan_selection/work_database.h"
#include "fan_series/series_size_sheet.h"
#include "fan_series/series_view.h"
#include "fan_series/ventutil_table.h"
#include "offscreen_gui.h"
#include "report_command.h"
#include "reports/fan_sheets.h"
#include "reports/prepared_pages.h"

namespace loris::cli {
namespace {

// The separator of the power column, which neither sheet prints.
constexpr char kSeparator = ',';

// An unset member means the option never appeared; series and pdf are required and are checked
// only after the whole argument list has been parsed.
struct SheetOptions {
  std::optional<std::string> series;
  std::optional<std::string> size;
  std::optional<std::string> catalogue;
  std::optional<std::string> pdf;
};

void Error(const std::string& text) {
  std::fprintf(stderr, "loris-smoke-cli sheet: %s\n", text.c_str());
}

// Reads argv as name and value pairs: each argument must be one of the four option names followed
// by its value. A repeated option overwrites the earlier value, and the first bad argument stops
// parsing with a printed reason.
bool ParseOptions(int argc, char** argv, SheetOptions& options) {
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::optional<std::string>* target = nullptr;
    if (arg == "--series") {
      target = &options.series;
    } else if (arg == "--size") {
      target = &options.size;
    } else if (arg == "--catalogue") {
      target = &options.catalogue;
    } else if (arg == "--pdf") {
      target = &options.pdf;
    } else {
      // An argument of two or more characters starting with '-' is reported as an unknown option;
      // anything else, including a lone "-", is reported as an extra argument.
      const bool option = arg.size() > 1 && arg[0] == '-';
      Error(std::string(option ? "неизвестный параметр" : "лишний аргумент") + " \"" + argv[i] +
            "\" (см. --help)");
      return false;
    }
    // The option name was the last argument, so its value is missing; for example, argc 1 holding
    // only "--pdf" gives i + 1 = 1 >= 1.
    if (i + 1 >= argc) {
      Error("после " + std::string(arg) + " нужно значение");
      return false;
    }
    *target = argv[++i];
  }
  if (!options.series || !options.pdf) {
    std::fprintf(stderr, "Использование:\n");
    PrintSheetUsage(stderr);
    return false;
  }
  return true;
}

// A folder cannot take the sheet's name; said before the catalogue is read.
std::optional<std::string> PdfPathProblem(const std::string& path) {
  std::error_code error;
  if (path.empty()) return "--pdf: не задано имя файла";
  // A path ending in '/' is taken for a folder without asking the file system. Otherwise
  // is_directory decides, and a path that does not exist, or whose check fails with the error
  // discarded, is accepted.
  if (path.back() != '/' && !std::filesystem::is_directory(path, error)) return std::nullopt;
  // The hint appends the file name without doubling the slash: "out" that is a folder gives
  // "out/Серия.pdf", and "out/" gives the same.
  return "--pdf \"" + path + "\": это каталог, а не имя файла PDF; укажите, например, \"" + path +
         (path.back() == '/' ? "" : "/") + "Серия.pdf\"";
}

// Appended piece by piece: GCC 12 warns falsely about "\"" + std::string.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

std::string SeriesNames(const std::vector<SeriesEntry>& series) {
  std::string names;
  // Joins the names with ", " between them, e.g. A, B, C; an empty list gives an empty string.
  for (const SeriesEntry& entry : series) names += (names.empty() ? "" : ", ") + entry.name;
  return names;
}

std::string_view Trimmed(std::string_view text) {
  // Strips only spaces and tabs at both ends, e.g. "  X1 " gives first 2 and last 3, so substr(2,
  // 2) is "X1". A text made only of those characters gives an empty view.
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The series whose sizes include `designation`, when another one does.
std::optional<std::string> SeriesOfSize(const Catalogue& catalogue, std::string_view designation) {
  // Returns the series of the first row whose composed designation matches exactly, so when rows
  // share a designation the earliest one wins.
  for (const CatalogueRow& row : catalogue.Rows()) {
    if (FanDesignation(row.Name, row.D, row.Polus) == designation) return row.Name;
  }
  return std::nullopt;
}

// The text of a size the series does not have: the series it belongs to when
// there is one, else the sizes to choose from.
std::string UnknownSizeMessage(const Catalogue& catalogue, const std::string& series,
                               std::string_view designation) {
  const std::optional<std::string> owner = SeriesOfSize(catalogue, designation);
  // When the designation belongs to this same series, or to none, the message falls through and
  // lists the series' own sizes instead.
  if (owner && *owner != series) {
    return "типоразмер " + Quoted(designation) + " относится к серии " + Quoted(*owner) +
           ", а не к серии " + Quoted(series);
  }
  std::string sizes;
  for (const SeriesSize& size : BuildSeriesView(catalogue, series, kSeparator).sizes) {
    sizes += (sizes.empty() ? "" : ", ") + size.designation;
  }
  return "в серии " + Quoted(series) + " нет типоразмера " + Quoted(designation) +
         "; типоразмеры серии: " + sizes;
}

// The series sheet lists the work table's records, as the series window
// prints it; the table lives in a work database in memory.
SeriesSheetData SeriesSheet(const Catalogue& catalogue, const std::string& series) {
  const SeriesView view = BuildSeriesView(catalogue, series, kSeparator);
  // The work database exists only for this call; its records are read back into the sheet data
  // before it is destroyed.
  SelectionWorkDatabase work;
  // The table must be filled from the view before ReadVentutil reads it, since the sheet data is
  // made from what is read back.
  FillVentutil(work.Database(), view);
  return MakeSeriesSheetData(view, ReadVentutil(work.Database()));
}

}  // namespace

int RunSheetCommand(int argc, char** argv) {
  SheetOptions options;
  if (!ParseOptions(argc, argv, options)) return kExitUsageOrFile;
  // The PDF path is checked before the catalogue is opened, so a folder given as --pdf fails
  // without reading anything.
  if (const std::optional<std::string> problem = PdfPathProblem(*options.pdf)) {
    Error(*problem);
    return kExitUsageOrFile;
  }
  const std::filesystem::path path =
      options.catalogue ? std::filesystem::path(*options.catalogue) : DefaultCataloguePath();
  CatalogueOpenResult opened = Catalogue::Open(path);
  if (!opened.catalogue) {
    Error(opened.error);
    return kExitUsageOrFile;
  }
  const Catalogue& catalogue = *opened.catalogue;
  // Only the series name is trimmed; the catalogue and PDF paths are used exactly as given.
  const std::string series(Trimmed(*options.series));

  // Everything is read and checked before the pages are painted, so an error
  // never leaves a file behind.
  std::optional<SeriesSheetData> series_sheet;
  std::optional<SizeSheetData> size_sheet;
  try {
    const std::vector<SeriesEntry> list = catalogue.Series();
    bool known = false;
    // An exact, case-sensitive comparison against every series name in the catalogue.
    for (const SeriesEntry& entry : list) known = known || entry.name == series;
    if (!known) {
      Error("в каталоге нет серии " + Quoted(series) + "; серии каталога: " + SeriesNames(list));
      return kExitUsageOrFile;
    }
    if (options.size) {
      const std::string_view designation = Trimmed(*options.size);
      // An empty result means the series has no such size; the message then says whether the
      // designation belongs to another series.
      size_sheet = BuildSizeSheetData(catalogue, series, designation, kSeparator);
      if (!size_sheet) {
        Error(UnknownSizeMessage(catalogue, series, designation));
        return kExitUsageOrFile;
      }
    } else {
      series_sheet = SeriesSheet(catalogue, series);
    }
  } catch (const SqliteError& e) {
    Error(Quoted(path.string()) + ": " + e.what());
    return kExitUsageOrFile;
  }

  // The offscreen application starts only once every check has passed, and the unique_ptr keeps it
  // alive until the export below has finished.
  const std::unique_ptr<QGuiApplication> application = StartOffscreenGui();
  const QString data_folder = QString::fromStdString(ProgramDataFolder().string());
  // Exactly one of the two sheets was set above: size_sheet when --size was given, otherwise
  // series_sheet.
  const PreparedPages pages = size_sheet ? PrintSizeSheet(*size_sheet, data_folder)
                                         : PrintSeriesSheet(*series_sheet, data_folder);
  const ExportResult result = ExportPreparedPdf(pages, QString::fromStdString(*options.pdf));
  if (!result.ok()) {
    Error(result.error.toStdString());
    return kExitUsageOrFile;
  }
  return kExitSuccess;
}

}  // namespace loris::cli
