#pragma once
// "loris-smoke-cli report" for a supply ventilation project (.isrprj): load,
// walk the wizard as the window does ("Далее" on every page, then "Расчет"),
// write the outputs asked for.
#include <optional>
#include <string>

#include "page_output.h"

namespace loris::cli {

struct ReportOutputs {
  std::optional<std::string> rtf;
  std::optional<std::string> json;
  PageOutputs pages;

  // Without any output file a person at a terminal gets a summary.
  bool None() const { return !rtf && !json && !pages.jpeg_base && !pages.pdf_path; }
};

// The exit status: 0, 1 for a file that cannot be read or written, 3 when a
// page stopped the walk (its message on stderr).
int RunSupplyReport(const std::string& project, char separator, const ReportOutputs& outputs);

}  // namespace loris::cli
