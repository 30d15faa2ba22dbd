/*
 * Checks report text by encoding a UTF-8 line through RTFAddText and searching the report's bytes
 * for it.
 */
#include "supply_test_support.h"

#include "reports/rtf_document.h"

namespace loris::supply_test {

bool ReportHas(const SupplyWizard& wizard, std::string_view utf8_line) {
  RtfDocument probe;
  RTFAddText(probe, utf8_line);
  return wizard.Report().Bytes().find(probe.Bytes()) != std::string::npos;
}

}  // namespace loris::supply_test
