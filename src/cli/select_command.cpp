/*
 * Runs "select". Every option takes exactly one value, and --flow, --pressure and --temperature
 * are required. The catalogue is opened and loaded into a selection form, the options are set on
 * it in the window's order, and the selection runs; an SQLite error during that work ends with
 * status 1 and names the catalogue file. Sizes go to stdout as an aligned table, or as JSON with
 * --json. Messages go to stderr and give status 3.
 */
#include "select_command.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_location.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/selection_run.h"
#include "fan_selection/sqlite_database.h"
#include "fan_selection/work_database.h"
#include "output_file.h"
#include "report_command.h"

namespace loris::cli {
namespace {

// Empty series, diameters and poles mean all of them; an unset fire600 leaves the class to the
// temperature rule.
struct SelectOptions {
  std::optional<std::string> catalogue;
  char separator = ',';
  std::optional<std::string> flow, pressure, temperature;
  bool roof = true;
  std::vector<std::string> series;
  int band = kDefaultBand;
  std::vector<std::string> diameters;
  std::vector<int> poles;
  std::optional<bool> fire600;
  std::optional<std::string> json;
};

// Prints one error line, filling at most one %s from `value`, and returns false so that parsers
// can return its result directly.
bool Usage(const char* format, const char* value = "") {
  std::fprintf(stderr, "loris-smoke-cli select: ");
  std::fprintf(stderr, format, value);
  std::fprintf(stderr, "\n");
  return false;
}

// Accepts only ASCII digits, without a sign or blanks. A digit is refused once the value is
// already above 100000, which keeps value * 10 inside int. For example, "1000000" is read, while
// "10000000" is refused at its last digit. Range checks are left to the callers.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9' || value > 100000) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool ParseOptions(int argc, char** argv, SelectOptions& options) {
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Each option's value is consumed before the option is identified, so an unknown option also
    // swallows the word after it; argv[i - 1] then names the option.
    if (arg.size() < 2 || arg[0] != '-')
      return Usage("лишний аргумент \"%s\" (см. --help)", argv[i]);
    if (i + 1 >= argc) return Usage("после %s нужно значение", argv[i]);
    const std::string value = argv[++i];
    if (arg == "--catalogue") {
      options.catalogue = value;
    } else if (arg == "--separator") {
      if (value != "," && value != ".") return Usage("--separator принимает \",\" или \".\"");
      options.separator = value[0];
    } else if (arg == "--flow") {
      options.flow = value;
    } else if (arg == "--pressure") {
      options.pressure = value;
    } else if (arg == "--temperature") {
      options.temperature = value;
    } else if (arg == "--group") {
      if (value != "roof" && value != "radial") return Usage("--group принимает roof или radial");
      options.roof = value == "roof";
    } else if (arg == "--series") {
      options.series.push_back(value);
    } else if (arg == "--band") {
      const std::optional<int> band = WholeNumber(value);
      if (!band || *band < kMinBand || *band > kMaxBand) {
        return Usage("--band принимает целое число от 5 до 30");
      }
      options.band = *band;
    } else if (arg == "--diameter") {
      options.diameters.push_back(value);
    } else if (arg == "--poles") {
      const std::optional<int> poles = WholeNumber(value);
      if (!poles ||
          std::find(kPoleChoices.begin(), kPoleChoices.end(), *poles) == kPoleChoices.end()) {
        return Usage("--poles принимает 2, 4, 6, 8, 12 или 16");
      }
      options.poles.push_back(*poles);
    } else if (arg == "--fire-class") {
      if (value != "400" && value != "600") return Usage("--fire-class принимает 400 или 600");
      options.fire600 = value == "600";
    } else if (arg == "--json") {
      options.json = value;
    } else {
      return Usage("неизвестный параметр \"%s\" (см. --help)", argv[i - 1]);
    }
  }
  // Required options are checked only after every word has been read, so their order on the line
  // does not matter.
  if (!options.flow) return Usage("не задан обязательный параметр --flow");
  if (!options.pressure) return Usage("не задан обязательный параметр --pressure");
  if (!options.temperature) return Usage("не задан обязательный параметр --temperature");
  return true;
}

// Sets the window's controls in its own order: group, series, diameters,
// poles, band, then the temperature (whose rule rewrites the fire class and
// the pressure field) and only after it the fire class, flow and pressure.
bool FillForm(const SelectOptions& options, FanSelectionForm& form) {
  form.SelectRoofGroup(options.roof);
  if (options.series.empty()) {
    form.TickAllSeries(options.roof);
  } else {
    for (const std::string& name : options.series) {
      // The first series missing from the catalogue stops the filling; the caller then exits with
      // status 1.
      if (!form.TickSeries(name, true)) {
        return Usage("в каталоге нет серии \"%s\"", name.c_str());
      }
    }
  }
  if (!options.diameters.empty()) {
    // Both the all-diameters switch and every item are cleared, so only the diameters given end up
    // ticked.
    form.SetAllDiameters(false);
    for (CheckItem& item : form.Diameters()) item.ticked = false;
    for (const std::string& text : options.diameters) {
      if (!form.TickDiameter(text, true)) {
        return Usage("в каталоге нет диаметра %s", text.c_str());
      }
    }
  }
  if (!options.poles.empty()) {
    // Every pole choice is unticked by index, then each given count is ticked by value.
    for (int i = 0; i < static_cast<int>(kPoleChoices.size()); ++i) form.TickPole(i, false);
    for (int poles : options.poles) form.TickPoles(poles, true);
  }
  form.SetBand(options.band);
  form.SetTemperatureText(*options.temperature);
  if (options.fire600) form.SetFireClass600(*options.fire600);
  form.SetFlowText(*options.flow);
  form.SetPressureText(*options.pressure);
  return true;
}

// Characters of a UTF-8 text, for lining up columns.
std::size_t Width(std::string_view text) {
  std::size_t chars = 0;
  for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return chars;
}

// The results table for a person at a terminal. The window right-aligns the
// fire mark with blanks; here the columns align themselves, and its empty
// column is left out.
std::string TextTable(const SelectionOutcome& outcome) {
  // Widths take their size from this 16-cell header, and cells 9 and 10 are addressed by index, so
  // ResultTableCells has to return rows of the same shape.
  std::vector<std::vector<std::string>> rows = {
      {"Вентилятор", "Q, м3/ч", "P, Па", "D, мм", "n, об/мин", "N, кВт", "Полюсов", "Фаз",
       "Nmax, кВт", "600 °C", "", "Nу, кВт", "Масса, кг", "dQ, %", "dP, %", "КПД, %"}};
  for (const ListedSize& size : outcome.listed) rows.push_back(ResultTableCells(size));
  std::vector<std::size_t> widths(rows[0].size(), 0);
  for (auto& row : rows) {
    // Strips the leading blanks of the fire-mark cell: "   +" becomes "+", while an all-blank cell
    // stays as it is, because erase(0, 0) removes nothing.
    row[9].erase(
        0, row[9].find_first_not_of(' ') == std::string::npos ? 0 : row[9].find_first_not_of(' '));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // The empty column 10 still gets a width, but it is never printed.
      if (c == 10) continue;
      if (!line.empty()) line += "  ";
      line += row[c];
      line.append(widths[c] - Width(row[c]), ' ');
    }
    // Trailing padding is trimmed. A line of blanks only becomes empty, because npos + 1 wraps to
    // 0.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

}  // namespace

void PrintSelectUsage(std::FILE* out) {
  std::fprintf(
      out,
      "  select [--catalogue FILE] [--separator , | .] --flow Q --pressure P --temperature T\n"
      "         [--group roof|radial] [--series NAME]... [--band D] [--diameter D]...\n"
      "         [--poles N]... [--fire-class 400|600] [--json -]\n"
      "      Подбирает вентиляторы дымоудаления из каталога на рабочую точку, как окно\n"
      "      подбора, и перечисляет типоразмеры с их рабочими точками.\n"
      "      --catalogue    база каталога (по умолчанию lorispodbor.sqlite в папке из\n"
      "                     LORISPODBOR, иначе в папке данных программы)\n"
      "      --separator    десятичный разделитель чисел и мощностей (по умолчанию \",\")\n"
      "      --flow         требуемый расход дыма, м3/ч\n"
      "      --pressure     статическое (крышные) или полное (радиальные) давление, Па\n"
      "      --temperature  температура дыма, °C; задает класс (выше 400: 600 °C)\n"
      "      --group        roof: крышные и пристенные (по умолчанию);\n"
      "                     radial: радиальные и осевые\n"
      "      --series       серия для поиска (можно повторять; по умолчанию все серии\n"
      "                     группы)\n"
      "      --band         полуширина полосы в процентах расхода, от 5 до 30\n"
      "                     (по умолчанию 15)\n"
      "      --diameter     диаметр рабочего колеса, мм (можно повторять; по умолчанию\n"
      "                     все)\n"
      "      --poles        число полюсов двигателя: 2, 4, 6, 8, 12, 16 (можно\n"
      "                     повторять; по умолчанию все)\n"
      "      --fire-class   400 или 600 вместо класса по температуре\n"
      "      --json         типоразмеры и сообщения в формате JSON (\"-\" - в стандартный\n"
      "                     вывод)\n"
      "      Если подбор заканчивается сообщением, оно выводится в стандартный поток\n"
      "      ошибок, и код завершения 3.\n");
}

int RunSelectCommand(int argc, char** argv) {
  SelectOptions options;
  if (!ParseOptions(argc, argv, options)) return kExitUsageOrFile;
  const std::filesystem::path path =
      options.catalogue ? std::filesystem::path(*options.catalogue) : DefaultCataloguePath();
  CatalogueOpenResult opened = Catalogue::Open(path);
  // The opener's own error text is printed, with status 1.
  if (!opened.catalogue) {
    std::fprintf(stderr, "loris-smoke-cli select: %s\n", opened.error.c_str());
    return kExitUsageOrFile;
  }
  SelectionOutcome outcome;
  // Loading the form, filling it and running the selection can all throw SqliteError; each case
  // ends with status 1.
  try {
    const Catalogue& catalogue = *opened.catalogue;
    FanSelectionForm form(options.separator);
    form.Load(catalogue.Series(), catalogue.DiameterTexts());
    if (!FillForm(options, form)) return kExitUsageOrFile;
    SelectionWorkDatabase work;
    outcome = RunFanSelection(form, catalogue, work);
  } catch (const SqliteError& e) {
    std::fprintf(stderr, "loris-smoke-cli select: \"%s\": %s\n", path.string().c_str(), e.what());
    return kExitUsageOrFile;
  }

  bool written = true;
  // With --json no table is printed, even when the JSON goes to a file. Without it, an empty
  // result prints nothing to stdout.
  if (options.json) {
    if (const auto failure = WriteOutputFile(*options.json, SelectionJson(outcome))) {
      std::fprintf(stderr, "loris-smoke-cli select: %s\n", failure->c_str());
      written = false;
    }
  } else if (!outcome.listed.empty()) {
    std::fputs(TextTable(outcome).c_str(), stdout);
  }
  // Messages are printed even after a failed JSON write; the failed write then decides the status.
  for (const Message& message : outcome.messages)
    std::fprintf(stderr, "%s\n", message.text.c_str());
  if (!written) return kExitUsageOrFile;
  // Any message gives status 3, whether or not sizes were listed.
  return outcome.messages.empty() ? kExitSuccess : kExitValidation;
}

}  // namespace loris::cli
