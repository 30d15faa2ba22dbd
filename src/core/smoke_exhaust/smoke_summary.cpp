/*
 * Builds the plain-text summary of a smoke exhaust walk from the wizard's state. The summary
 * always starts with the project name and variant. It then gives either the page and message that
 * stopped the walk, or, after a completed calculation, the smoke to be removed, the fan duty and
 * the accepted fan. Lines end in "\n", and sub-lines are indented by two spaces.
 */
#include "smoke_exhaust/smoke_summary.h"

#include <string_view>

#include "common/number_format.h"
#include "smoke_exhaust/fan_duty.h"

namespace loris {
namespace {

// Only spaces are trimmed. An empty or all-space title yields an empty view, which the caller then
// prints as empty quotes.
std::string_view TrimLeft(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// Expects walk.message to be set, since it is dereferenced unconditionally. The page title is
// added only when the wizard still shows the stopped page, because the view is read from the
// wizard's current state.
void AddStop(std::string& text, const SmokeWizard& wizard, const SmokeWalkResult& walk) {
  text += "Расчет остановлен";
  if (walk.stopped_page) {
    text += " на странице " + std::to_string(*walk.stopped_page);
    // The wizard stays on the page whose check failed, so its view names it.
    if (wizard.Page() == *walk.stopped_page) {
      text += " «" + std::string(TrimLeft(SmokePageTitle(wizard.State().view))) + "»";
    }
  }
  text += ":\n" + walk.message->text + "\n";
}

// As the report's formulas print them: G cut after two decimals, L and T
// rounded to whole numbers.
void AddSmoke(std::string& text, const SmokeResults& p, char separator) {
  text += "Удаляемые продукты горения:\n";
  text += "  массовый расход G = " + Cut2(p.GSmoke, separator) + " кг/с\n";
  text += "  объемный расход L = " + FormatRoundedInteger(p.LSmoke) + " м³/ч\n";
  text += "  температура T = " + FormatRoundedInteger(p.TSmoke) + " °K\n";
}

}  // namespace

// Same wording as the report's Variant line, joined into one line without RTF breaks. An unknown
// value gives an empty text.
std::string_view SmokeVariantText(SmokeVariant variant) {
  switch (variant) {
    case SmokeVariant::kCorridor:
      return "Удаление дыма из вестибюлей, холлов, коридоров, торговых моллов, "
             "атриумов и т.п., смежных с горящим помещением";
    case SmokeVariant::kRoom:
      return "Удаление дыма из зальных помещений различного назначения и атриумов";
    case SmokeVariant::kGallery:
      return "Удаление дыма из залов атриумов, при пожаре непосредственно "
             "под галереей на уровне основания атриума";
    case SmokeVariant::kParking:
      return "Удаление дыма из закрытых надземных и подземных автостоянок";
  }
  return {};
}

// A stop message takes precedence over any results. Without a completed calculation, the summary
// is just the name and variant lines.
std::string SmokeSummaryText(const SmokeWizard& wizard, const SmokeWalkResult& walk) {
  const SmokeProject& p = wizard.Project();
  std::string text = "Наименование проекта: " +
                     (p.ProjectName.empty() ? std::string("не задано") : p.ProjectName) + "\n";
  text += "Вариант: " + std::string(SmokeVariantText(p.CalcVariant)) + "\n";
  if (walk.message) {
    AddStop(text, wizard, walk);
    return text;
  }
  if (!wizard.ComputedValues().Calculation) return text;
  AddSmoke(text, wizard.Results(), wizard.Separator());
  if (wizard.FanDuty()) text += SmokeFanSummaryText(*wizard.FanDuty());
  if (const std::optional<AcceptedFan>& fan = wizard.Accepted()) {
    text += "Принят вентилятор: " + AcceptedFanText(*fan) + "\n";
    if (wizard.AcceptedFanIsStale()) {
      text += "  Выбор устарел: " + AcceptedFanStaleText(*fan, *wizard.FanDuty()) + "\n";
    }
  }
  return text;
}

// The flow, pressure and temperature come from PrefillFanSelection, not straight from the duty.
// The pressure label follows the group: static for roof and wall fans, total otherwise.
std::string SmokeFanSummaryText(const SmokeFanDuty& duty) {
  const FanSelectionPrefill fan = PrefillFanSelection(duty);
  std::string text = "Вентилятор:\n";
  text += std::string("  группа: ") +
          (fan.RoofGroup ? "крышные и пристенные" : "радиальные и осевые") + "\n";
  text += "  расход: " + std::to_string(fan.Flow) + " м³/ч\n";
  text += std::string(fan.RoofGroup ? "  статическое давление: " : "  полное давление: ") +
          std::to_string(fan.Pressure) + " Па\n";
  text += "  температура: " + std::to_string(fan.Temperature) + " °C\n";
  text += std::string("  класс 600 °C: ") + (fan.FireClass600 ? "да" : "нет") + "\n";
  return text;
}

}  // namespace loris
