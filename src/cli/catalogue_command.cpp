/*
 * Runs "catalogue import". It reads the arguments, imports one Paradox table into the fan
 * catalogue at the given or default path, and reports what happened. Rejected rows and any failure
 * go to standard error, and the imported count goes to standard output. Every misuse and every
 * failed import ends with kExitUsageOrFile.
 */
#include "catalogue_command.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fan_selection/catalogue_location.h"
#include "fan_selection/paradox_import.h"
#include "report_command.h"

namespace loris::cli {
namespace {

// "в 1 строке", "в 3 строках", "в 11 строках", "в 21 строке".
std::string InRows(int count) {
  // The singular is used for counts ending in 1, except those ending in 11. For example, 21 gives
  // "строке", but 111 gives "строках".
  const bool one = count % 10 == 1 && count % 100 != 11;
  return "в " + std::to_string(count) + (one ? " строке" : " строках");
}

}  // namespace

int RunCatalogueCommand(int argc, char** argv) {
  // argv starts after the word "catalogue", so argv[0] must be "import", and option parsing starts
  // at index 1.
  if (argc < 1 || std::string_view(argv[0]) != "import") {
    std::fprintf(stderr, "loris-smoke-cli catalogue: ожидается \"import\" (см. --help)\n");
    return kExitUsageOrFile;
  }
  std::optional<std::string> table, target;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--catalogue") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "loris-smoke-cli catalogue: после --catalogue нужно значение\n");
        return kExitUsageOrFile;
      }
      target = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "loris-smoke-cli catalogue: неизвестный параметр \"%s\" (см. --help)\n",
                   argv[i]);
      return kExitUsageOrFile;
    } else if (table) {
      std::fprintf(stderr, "loris-smoke-cli catalogue: задано больше одной таблицы\n");
      return kExitUsageOrFile;
    } else {
      table = argv[i];
    }
  }
  if (!table) {
    std::fprintf(stderr, "loris-smoke-cli catalogue: не задана таблица Paradox (см. --help)\n");
    return kExitUsageOrFile;
  }
  const std::filesystem::path out =
      target ? std::filesystem::path(*target) : DefaultCataloguePath();
  const ParadoxImportResult result = ImportParadoxCatalogue(*table, out);
  // Rejected rows are printed whether or not the import succeeds as a whole.
  for (const std::string& line : result.rejected) std::fprintf(stderr, "%s\n", line.c_str());
  if (!result.error.empty())
    std::fprintf(stderr, "loris-smoke-cli catalogue: %s\n", result.error.c_str());
  if (!result.Ok()) {
    // A failure without an error text still gets a line, which names the catalogue path.
    if (result.error.empty()) {
      std::fprintf(stderr, "loris-smoke-cli catalogue: в \"%s\" ничего не импортировано\n",
                   out.string().c_str());
    }
    return kExitUsageOrFile;
  }
  std::printf("Импортировано строк: %d (в \"%s\")\n", result.imported, out.string().c_str());
  // The zero-tail note is printed only when at least one row had it, with the count worded by
  // InRows.
  if (result.zero_tail_rows > 0) {
    const std::string rows = InRows(result.zero_tail_rows);
    std::printf("Нулевые точки в конце характеристики прочитаны как незаполненные: %s\n",
                rows.c_str());
  }
  return kExitSuccess;
}

}  // namespace loris::cli
