#include "catalogue_command.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fan_selection/catalogue_location.h"
#include "fan_selection/paradox_import.h"
#include "report_command.h"

namespace loris::cli {

void PrintCatalogueUsage(std::FILE* out) {
  std::fprintf(out,
               "  catalogue import PARADOX.db [--catalogue CATALOGUE]\n"
               "      Adds the rows of an original Paradox catalogue table to the fan\n"
               "      catalogue (default: lorispodbor.sqlite in the folder named by\n"
               "      LORISPODBOR, else the program's data folder; created when missing).\n"
               "      Every row needs 4 to 20 characteristic points with ascending flows;\n"
               "      when any row is rejected, each is named and nothing is imported.\n");
}

int RunCatalogueCommand(int argc, char** argv) {
  if (argc < 1 || std::string_view(argv[0]) != "import") {
    std::fprintf(stderr, "loris-smoke-cli catalogue: expected \"import\" (see --help)\n");
    return kExitUsageOrFile;
  }
  std::optional<std::string> table, target;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--catalogue") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "loris-smoke-cli catalogue: --catalogue needs a value\n");
        return kExitUsageOrFile;
      }
      target = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "loris-smoke-cli catalogue: unknown option \"%s\"\n", argv[i]);
      return kExitUsageOrFile;
    } else if (table) {
      std::fprintf(stderr, "loris-smoke-cli catalogue: more than one table given\n");
      return kExitUsageOrFile;
    } else {
      table = argv[i];
    }
  }
  if (!table) {
    std::fprintf(stderr, "loris-smoke-cli catalogue: no Paradox table given\n");
    return kExitUsageOrFile;
  }
  const std::filesystem::path out =
      target ? std::filesystem::path(*target) : DefaultCataloguePath();
  const ParadoxImportResult result = ImportParadoxCatalogue(*table, out);
  for (const std::string& line : result.rejected) std::fprintf(stderr, "%s\n", line.c_str());
  if (!result.error.empty())
    std::fprintf(stderr, "loris-smoke-cli catalogue: %s\n", result.error.c_str());
  if (!result.Ok()) {
    if (result.error.empty()) {
      std::fprintf(stderr, "loris-smoke-cli catalogue: nothing imported into \"%s\"\n",
                   out.string().c_str());
    }
    return kExitUsageOrFile;
  }
  std::printf("%d rows imported into \"%s\"\n", result.imported, out.string().c_str());
  return kExitSuccess;
}

}  // namespace loris::cli
