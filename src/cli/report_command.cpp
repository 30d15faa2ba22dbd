#include "report_command.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "output_file.h"
#include "page_output.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_json.h"
#include "smoke_exhaust/smoke_wizard.h"
#include "supply_report.h"

namespace loris::cli {
namespace {

struct ReportOptions {
  std::string project;
  char separator = ',';
  std::optional<std::string> rtf;
  std::optional<std::string> json;
  PageOutputs pages;
};

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The options, or nullopt after saying on stderr what is wrong.
std::optional<ReportOptions> ParseOptions(int argc, char** argv) {
  ReportOptions options;
  bool have_project = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&](std::optional<std::string>& target) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "loris-smoke-cli report: %s needs a value\n", argv[i]);
        return false;
      }
      target = argv[++i];
      return true;
    };
    if (arg == "--separator") {
      std::optional<std::string> separator;
      if (!value(separator)) return std::nullopt;
      if (*separator != "," && *separator != ".") {
        std::fprintf(stderr, "loris-smoke-cli report: --separator takes \",\" or \".\"\n");
        return std::nullopt;
      }
      options.separator = (*separator)[0];
    } else if (arg == "--rtf") {
      if (!value(options.rtf)) return std::nullopt;
    } else if (arg == "--json") {
      if (!value(options.json)) return std::nullopt;
    } else if (arg == "--jpeg") {
      if (!value(options.pages.jpeg_base)) return std::nullopt;
    } else if (arg == "--pdf") {
      if (!value(options.pages.pdf_path)) return std::nullopt;
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "loris-smoke-cli report: unknown option \"%s\" (see --help)\n", argv[i]);
      return std::nullopt;
    } else if (have_project) {
      std::fprintf(stderr, "loris-smoke-cli report: more than one project given\n");
      return std::nullopt;
    } else {
      options.project = arg;
      have_project = true;
    }
  }
  if (!have_project) {
    std::fprintf(stderr, "loris-smoke-cli report: no project file given (see --help)\n");
    return std::nullopt;
  }
  return options;
}

}  // namespace

void PrintReportUsage(std::FILE* out) {
  std::fprintf(out,
               "  report PROJECT [--separator , | .] [--rtf OUT.rtf] [--jpeg BASE]\n"
               "                 [--pdf OUT.pdf] [--json OUT.json | --json -]\n"
               "      Loads a smoke exhaust project (.smkprj) or a supply ventilation project\n"
               "      (.isrprj) and walks its wizard as the window does: \"Далее\" on every\n"
               "      page, then \"Расчет\" on the last one.\n"
               "      --separator  decimal separator of the edits and the report (default \",\")\n"
               "      --rtf        the report as RTF (code page 1251)\n"
               "      --jpeg       the report as page pictures BASE_1.jpg, BASE_2.jpg, ...\n"
               "      --pdf        the report as one PDF\n"
               "      --json       inputs, derived values, results, message and page as JSON\n"
               "                   (\"-\" for standard output)\n"
               "      When a page stops with a message, the message goes to standard error,\n"
               "      the outputs asked for are still written as they stand, and the exit\n"
               "      status is 3.\n");
}

int RunReportCommand(int argc, char** argv) {
  const std::optional<ReportOptions> options = ParseOptions(argc, argv);
  if (!options) return kExitUsageOrFile;
  if (EndsWith(options->project, ".isrprj")) {
    return RunSupplyReport(options->project, options->separator,
                           ReportOutputs{options->rtf, options->json, options->pages});
  }

  SmokeWizard wizard(options->separator);
  wizard.SetCalculation(CalculateSmokeExhaust);
  if (const std::optional<Message> error = wizard.LoadProjectFile(options->project)) {
    std::fprintf(stderr, "loris-smoke-cli report: %s\n", error->text.c_str());
    return kExitUsageOrFile;
  }
  if (const std::optional<Message>& warning = wizard.LoadWarning()) {
    std::fprintf(stderr, "loris-smoke-cli report: %s\n", warning->text.c_str());
  }
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  const std::string& rtf = wizard.Report().Document().Bytes();

  bool written = true;
  const auto report_failure = [&written](const std::optional<std::string>& failure) {
    if (!failure) return;
    std::fprintf(stderr, "loris-smoke-cli report: %s\n", failure->c_str());
    written = false;
  };
  if (options->rtf) report_failure(WriteOutputFile(*options->rtf, rtf));
  if (options->json) {
    report_failure(
        WriteOutputFile(*options->json, SmokeReportJson(wizard, walk.message, walk.stopped_page)));
  }
  report_failure(WriteReportPages(rtf, options->pages));

  if (walk.message) std::fprintf(stderr, "%s\n", walk.message->text.c_str());
  if (!written) return kExitUsageOrFile;
  return walk.message ? kExitValidation : kExitSuccess;
}

}  // namespace loris::cli
