/*
 * Turns a smoke exhaust wizard's project and last results into a SystemDrawing. When a calculation
 * and a fan duty are both present, each section of the results becomes a storey with its valve,
 * flows, shaft temperature and losses, and a fan block is added. Otherwise the typed sections are
 * listed by index with a note. The first section is always taken as the storey on fire.
 * DrawingNumber, which the supply drawing shares, formats the decimal values.
 */
#include <cmath>

#include "common/number_format.h"
#include "drawings/system_drawing.h"
#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/smoke_summary.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {

// Rounds to one decimal, half away from zero, before formatting: 6.94 gives 69.4, rounded to 69,
// so 6.9; 61.96 gives 62.
std::string DrawingNumber(double value) {
  double rounded = std::round(value * 10) / 10;
  // std::round keeps the sign, so -0.04 becomes -0.0; that compares equal to 0, and assigning 0
  // replaces it with +0.0.
  if (rounded == 0) rounded = 0;  // no "-0"
  return FormatShortest(rounded, ',');
}

namespace {

constexpr double kKelvin = 273.15;

// Sections without a storey name get a 1-based number: the third unnamed section reads "Участок
// 3".
std::string NameOf(const Ychastok_record& s, std::size_t index) {
  return s.Storey.empty() ? "Участок " + std::to_string(index + 1) : s.Storey;
}

std::string Valve(const Ychastok_record& s) {
  return "клапан " + std::to_string(s.ValveW) + "×" + std::to_string(s.ValveH) + " мм";
}

}  // namespace

SystemDrawing SmokeSystemDrawing(const SmokeWizard& wizard) {
  const SmokeProject& p = wizard.Project();
  SystemDrawing d;
  d.title = p.ProjectName.empty() ? "Система дымоудаления" : p.ProjectName;
  d.subtitle = std::string(SmokeVariantText(p.CalcVariant));
  d.shaft = "Шахта дымоудаления";
  const SmokeResults& r = wizard.Results();
  // Both the calculation flag and a fan duty are needed; with either missing the drawing shows the
  // typed sections and no fan.
  const bool calculated = r.computed.Calculation && wizard.FanDuty().has_value();
  const SectionList& sections = calculated ? r.Sections : p.Sections;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const Ychastok_record& s = sections[i];
    DrawingStorey storey;
    storey.name = NameOf(s, i);
    // Without results the section's index is used as its level, so storeys keep their order 0, 1,
    // 2 …
    storey.level = calculated ? s.Level : static_cast<double>(i);
    // The network starts at the storey on fire: its valve is the open one.
    storey.open = i == 0;
    storey.mark = i == 0 ? StoreyMark::kBurning : StoreyMark::kPlain;
    storey.left.push_back(Valve(s) + (i == 0 ? ", открыт" : ""));
    if (calculated) {
      // The open valve takes the smoke, a closed one leaks.
      if (i == 0) {
        // Only the open valve shows the exhaust flow LSmoke of the results, with its valve loss.
        storey.left.push_back("L = " + FormatRoundedInteger(r.LSmoke) +
                              " м³/ч, ΔP кл = " + DrawingNumber(s.ValveDP) + " Па");
      } else {
        // Leakage is rounded to three decimals: 0.01234 kg/s shows as 0,012.
        storey.left.push_back("утечка " +
                              FormatShortest(std::round(s.ValveLeak * 1000) / 1000, ',') + " кг/с");
      }
      // Shaft temperatures are held in kelvin; subtracting kKelvin gives °C, so 573.15 K shows as
      // 300.
      storey.right.push_back("L = " + FormatRoundedInteger(s.LShaft) +
                             " м³/ч, t = " + DrawingNumber(s.TShaft - kKelvin) + " °C");
      std::string losses = "ΔP ш = " + DrawingNumber(s.VDP) + " Па";
      // Only the fire storey adds ΔP вв, the HDP of its section.
      if (i == 0) losses += ", ΔP вв = " + DrawingNumber(s.HDP) + " Па";
      storey.right.push_back(losses);
    }
    d.storeys.push_back(std::move(storey));
  }
  if (calculated) {
    const SmokeFanDuty& duty = *wizard.FanDuty();
    DrawingFan fan;
    fan.title =
        duty.RoofFan ? "Крышный вентилятор дымоудаления" : "Радиальный вентилятор дымоудаления";
    fan.lines.push_back("L = " + FormatRoundedInteger(duty.FanFlow) + " м³/ч");
    // A roof fan is labelled with static pressure Pст, a radial one with Pп; the number is
    // FanPressure either way.
    fan.lines.push_back(std::string(duty.RoofFan ? "Pст = " : "Pп = ") +
                        FormatRoundedInteger(duty.FanPressure) + " Па");
    fan.lines.push_back("t = " + DrawingNumber(duty.FanTemp - kKelvin) + " °C" +
                        (duty.Hot600 ? ", класс 600 °C" : ""));
    // The accepted designation is added when there is one, marked when AcceptedFanIsStale reports
    // it out of date.
    if (const std::optional<AcceptedFan>& accepted = wizard.Accepted()) {
      fan.lines.push_back("принят " + accepted->designation +
                          (wizard.AcceptedFanIsStale() ? " (выбор устарел)" : ""));
    }
    d.fan = std::move(fan);
  } else if (!d.storeys.empty()) {
    d.notes.push_back("Расчет не выполнен: показаны участки сети, как они заданы.");
  }
  return d;
}

}  // namespace loris
