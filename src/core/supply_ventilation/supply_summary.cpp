/*
 * Builds the plain-text summary of a supply project. It starts with the project name (or "не
 * задано") and the variant. If the walk stopped, it adds the stopping page and message and ends
 * there. Otherwise a visitor over the results writes the variant's mass flow and fan duty, and one
 * line follows for each failed compliance check.
 */
#include "supply_ventilation/supply_summary.h"

#include <type_traits>

#include "common/number_format.h"
#include "common/numeric_input.h"
#include "supply_ventilation/supply_compliance.h"

namespace loris {
namespace {

// Mass flows with two decimals as the report prints them; the fan's flow and
// pressure in whole m³/h and Pa, as a fan is chosen.
struct SummaryWriter {
  // Writes into the caller's string, which must outlive the writer.
  std::string& text;
  char separator;

  void MassFlow(const char* name, double value) const {
    text += std::string("  массовый расход ") + name + " = " + FormatFixed2(value, separator) +
            " кг/с\n";
  }
  void Fan(const char* flow_name, double flow, const char* pressure_name, double pressure) const {
    text += std::string("  расход ") + flow_name + " = " + FormatRoundedInteger(flow) + " м³/ч\n";
    text += std::string("  давление ") + pressure_name + " = " + FormatRoundedInteger(pressure) +
            " Па\n";
  }
  // Before any calculation the results are empty, and nothing is written.
  void operator()(const std::monostate&) const {}
  void operator()(const StairwellResults& r) const {
    text += "Подача воздуха:\n";
    MassFlow("ΣGs", r.SumGs);
    text += "Вентилятор:\n";
    Fan("Lv", r.Lv, "Psv", r.Psv);
  }
  void operator()(const LiftResults& r) const {
    text += "Подача воздуха:\n";
    MassFlow("ΣGl", r.SumGl);
    text += "Вентилятор:\n";
    Fan("Lv", r.Lv, "Psv", r.Psv);
  }
  void operator()(const AirlockResults& r) const {
    text += "Подача воздуха:\n";
    MassFlow("Gr", r.Gr);
    text += "Вентилятор:\n";
    Fan("Lv", r.Lv, "Psv", r.Psv);
  }
  // Safety zones have no fan pressure, so Fan is not used; the evacuation and the stay each get
  // their mass flow and flow.
  void operator()(const ZoneResults& r) const {
    text += "Подача воздуха при эвакуации:\n";
    MassFlow("Gsf", r.GsfE);
    text += "  расход Lv = " + FormatRoundedInteger(r.LvE) + " м³/ч\n";
    text += "Подача воздуха при пребывании:\n";
    MassFlow("Gsf", r.GsfP);
    text += "  расход Lv = " + FormatRoundedInteger(r.LvP) + " м³/ч\n";
  }
};

}  // namespace

std::string SupplySummaryText(const SupplyWizard& wizard, const SupplyWalkResult& walk) {
  const SupplyProject& p = wizard.Project();
  std::string text = "Наименование проекта: " +
                     (p.ProjectName.empty() ? std::string("не задано") : p.ProjectName) + "\n";
  text += "Вариант: " + std::string(SupplyVariantText(p.Choices.variant)) + "\n";
  // A message means the walk did not reach a calculation, so no results or checks are written.
  if (walk.message) {
    text += "Расчет остановлен";
    if (walk.stopped_page) text += " на странице " + std::to_string(*walk.stopped_page);
    text += ":\n" + walk.message->text + "\n";
    return text;
  }
  // The separator is used only for the two-decimal mass flows; the whole-number flows and
  // pressures are formatted without it.
  std::visit(SummaryWriter{text, wizard.Separator()}, wizard.Results());
  // A failed requirement is a result: one line each, the status stays 0.
  for (const SupplyCheck& check : CheckSupplyCompliance(p, wizard.Results()).checks) {
    if (check.pass) continue;
    text += "Не выполнено (" + std::string(check.requirement.clause) +
            "): " + std::string(check.requirement.text) + ": " +
            CheckLine(check, wizard.Separator()) + "\n";
  }
  return text;
}

}  // namespace loris
