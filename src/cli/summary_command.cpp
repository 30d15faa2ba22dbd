/*
 * Implements the "summary" command, which calculates every project file found under the given
 * paths. It writes one CSV row per project and, on request, a JSON list of report documents.
 * ReadFileArguments handles the arguments, FindProjectFiles expands them into files, and each file
 * is summarized in turn. The outputs are written only after all projects are done. The exit status
 * is kExitUsageOrFile for bad arguments or a failed write, otherwise whatever SummaryStatus
 * derives from the rows.
 */
#include "summary_command.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "file_arguments.h"
#include "output_file.h"
#include "report_command.h"
#include "summary/building_summary.h"

namespace loris::cli {

void PrintSummaryUsage(std::FILE* out) {
  std::fprintf(out,
               "  summary PATH... [--separator , | .] [--csv OUT.csv | --csv -]\n"
               "                  [--json OUT.json | --json -]\n"
               "      Рассчитывает все проекты (.smkprj и .isrprj, каталоги - со всеми\n"
               "      вложенными) и выводит таблицу CSV: строка на проект, поля через \";\",\n"
               "      UTF-8; столбцы file, kind, variant, name, message, fan_flow (м³/ч),\n"
               "      fan_pressure (Па), fan_temperature (°C), chosen_fan, failed_checks,\n"
               "      затем основные результаты вида расчета: smoke_mass_flow (кг/с),\n"
               "      smoke_volume_flow (м³/ч), smoke_temperature (°C), supply_mass_flow\n"
               "      (кг/с). Без --csv и --json - в стандартный вывод.\n"
               "      --json       список документов \"report --json\" с полем \"file\"\n"
               "                   (у непрочитанного файла - \"kind\": null и \"message\")\n"
               "      Код завершения 1, если какой-то файл не прочитан (остальные\n"
               "      строки все равно выводятся), 3 - если расчет какого-то проекта\n"
               "      остановлен сообщением.\n");
}

int RunSummaryCommand(int argc, char** argv) {
  const std::optional<FileArguments> arguments =
      ReadFileArguments("summary", argc, argv, {"--csv", "--json"});
  if (!arguments) return kExitUsageOrFile;
  const char separator = arguments->separator;
  // The file arguments are copied into paths so that FindProjectFiles can expand folders into the
  // projects they contain.
  const std::vector<std::filesystem::path> paths(arguments->files.begin(), arguments->files.end());
  const std::optional<std::string> csv_path = arguments->Value("--csv");
  const std::optional<std::string> json_path = arguments->Value("--json");
  if (paths.empty()) {
    std::fprintf(stderr, "loris-smoke-cli summary: не задан ни один файл или каталог\n");
    return kExitUsageOrFile;
  }
  // Both tables sent to "-" would mix two formats on standard output, so that is refused; one
  // table to "-" and the other to a file is allowed.
  if (csv_path && json_path && *csv_path == "-" && *json_path == "-") {
    std::fprintf(stderr, "loris-smoke-cli summary: в стандартный вывод - только одна таблица\n");
    return kExitUsageOrFile;
  }
  std::vector<SummaryRow> rows;
  std::vector<std::string> documents;
  for (const std::filesystem::path& file : FindProjectFiles(paths)) {
    rows.push_back(
        SummarizeProject(file, separator, json_path ? &documents.emplace_back() : nullptr));
  }
  bool written = true;
  // A failed write is reported but does not prevent the other write; written records that at least
  // one write failed.
  const auto write = [&written](const std::optional<std::string>& path, const std::string& text) {
    // An unset path becomes "-", which is standard output.
    if (const std::optional<std::string> failure = WriteOutputFile(path.value_or("-"), text)) {
      std::fprintf(stderr, "loris-smoke-cli summary: %s\n", failure->c_str());
      written = false;
    }
  };
  // CSV is written when --csv was given or when neither option was, so with only --json no CSV is
  // produced.
  if (csv_path || !json_path) write(csv_path, SummaryCsv(rows));
  if (json_path) write(json_path, SummaryJson(documents));
  // A write failure takes precedence over the status derived from the projects.
  if (!written) return kExitUsageOrFile;
  return SummaryStatus(rows);
}

}  // namespace loris::cli
