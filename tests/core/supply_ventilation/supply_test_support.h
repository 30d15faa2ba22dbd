#pragma once
// Shared by the supply ventilation tests: a wizard walked to "Расчет" and
// values compared as the report prints them.
#include <gtest/gtest.h>

#include <string>

#include "common/numeric_input.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris::supply_test {

// The value at the two decimals the report prints, with ".".
inline std::string Printed(double value) { return FormatFixed2(value, '.'); }

// A fresh wizard with `variant` chosen, walked to the calculation.
inline void WalkDefaults(SupplyWizard& wizard, SupplyVariant variant) {
  wizard.SelectVariant(variant);
  const SupplyWalkResult walk = WalkToCalculation(wizard);
  ASSERT_FALSE(walk.message.has_value()) << walk.message->text;
}

template <class R>
const R& ResultsOf(const SupplyWizard& wizard) {
  const R* r = std::get_if<R>(&wizard.Results());
  if (r == nullptr) throw std::logic_error("no results of that kind");
  return *r;
}

// An example project of data/examples loaded and walked to its calculation.
inline SupplyWizard WalkedExample(const std::string& example) {
  SupplyWizard wizard(',');
  EXPECT_FALSE(wizard.LoadProjectFile(std::string(LORIS_EXAMPLES_DIR) + "/" + example));
  const WalkResult walk = WalkToCalculation(wizard);
  EXPECT_FALSE(walk.message.has_value()) << walk.message->text;
  return wizard;
}

// The report as code page 1251 bytes contains the UTF-8 `text` (written
// through RTFAddText).
bool ReportHas(const SupplyWizard& wizard, std::string_view utf8_line);

}  // namespace loris::supply_test
