/*
 * Runs "report" for one supply ventilation project: it loads the file into a SupplyWizard, walks
 * it to the calculation, then writes the requested outputs. A failed load returns at once, while a
 * load warning is only printed. Output failures are collected without stopping the remaining
 * outputs.
 */
#include "supply_report.h"

#include <cstdio>

#include "output_file.h"
#include "report_command.h"
#include "reports/rtf_paper.h"
#include "supply_ventilation/supply_json.h"
#include "supply_ventilation/supply_summary.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris::cli {

int RunSupplyReport(const std::string& project, char separator, const ReportOutputs& outputs) {
  SupplyWizard wizard(separator);
  if (const std::optional<Message> error = wizard.LoadProjectFile(project)) {
    std::fprintf(stderr, "loris-smoke-cli report: %s\n", error->text.c_str());
    return kExitUsageOrFile;
  }
  if (const std::optional<Message>& warning = wizard.LoadWarning()) {
    std::fprintf(stderr, "loris-smoke-cli report: %s\n", warning->text.c_str());
  }
  const SupplyWalkResult walk = WalkSupplyToCalculation(wizard);
  const std::string& rtf = wizard.Report().Bytes();

  bool written = true;
  const auto report_failure = [&written](const std::optional<std::string>& failure) {
    if (!failure) return;
    std::fprintf(stderr, "loris-smoke-cli report: %s\n", failure->c_str());
    written = false;
  };
  // The RTF file is what the window's "Отчет в файл" writes: on A4.
  if (outputs.rtf) report_failure(WriteOutputFile(*outputs.rtf, WithA4Page(rtf)));
  if (outputs.json) {
    report_failure(
        WriteOutputFile(*outputs.json, SupplyReportJson(wizard, walk.message, walk.stopped_page)));
  }
  report_failure(WriteReportPages(rtf, outputs.pages));
  // The terminal summary is printed only when no output of any kind was requested.
  if (outputs.None()) {
    std::fputs(SupplySummaryText(wizard, walk).c_str(), stdout);
    std::fflush(stdout);
  }

  if (walk.message) std::fprintf(stderr, "%s\n", walk.message->text.c_str());
  if (!written) return kExitUsageOrFile;
  // A write failure returns 1 even when the walk also stopped with a message.
  return walk.message ? kExitValidation : kExitSuccess;
}

}  // namespace loris::cli
