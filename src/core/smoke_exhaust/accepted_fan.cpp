/*
 * Records the fan a selection accepted: its size, working point and the duty it was chosen for.
 * AcceptedFanOf takes it from a data sheet. WriteAcceptedFan and ReadAcceptedFan keep it in the
 * project file. WriteAcceptedFanLines prints it in the report, and when the current calculation's
 * duty has moved away from the recorded one it adds a warning to choose again.
 */
#include "smoke_exhaust/accepted_fan.h"

#include <cmath>

#include "common/number_format.h"
#include "common/numeric_input.h"
#include "fan_selection/chosen_fan.h"

namespace loris {
namespace {

// Relative comparison against the current value; when the current value is zero, any chosen value
// other than zero counts as different.
bool Differs(double chosen, double now) {
  const double base = std::fabs(now);
  return base == 0 ? chosen != 0 : std::fabs(chosen - now) > kAcceptedFanTolerance * base;
}

std::string ClassText(bool hot600) { return hot600 ? "600 °C" : "400 °C"; }

std::string PressureName(bool roof_group) { return roof_group ? "Pст" : "Pп"; }

std::string DutyText(double flow, double pressure, bool hot600, bool roof_group) {
  return "L = " + FormatRoundedInteger(flow) + " м³/ч, " + PressureName(roof_group) + " = " +
         FormatRoundedInteger(pressure) + " Па, " + ClassText(hot600);
}

}  // namespace

AcceptedFan AcceptedFanOf(const DataSheet& sheet) {
  const ChosenFan& f = sheet.fan;
  return {f.designation, f.D, f.N, f.Qw, f.Pw, f.Q, f.P, sheet.fire_index == 1, sheet.roof_group};
}

// Without a calculated duty nothing can be compared, so the choice is not stale; the roof group is
// not compared.
bool AcceptedFanStale(const AcceptedFan& fan, const std::optional<SmokeFanDuty>& duty) {
  if (!duty) return false;
  return Differs(fan.Q, duty->FanFlow) || Differs(fan.P, duty->FanPressure) ||
         fan.Hot600 != duty->Hot600;
}

std::string AcceptedFanText(const AcceptedFan& fan) {
  return fan.designation + " (D = " + std::to_string(fan.D) + " мм, n = " + std::to_string(fan.N) +
         " об/мин), рабочая точка L = " + FormatRoundedInteger(fan.Qw) + " м³/ч, " +
         PressureName(fan.RoofGroup) + " = " + std::to_string(fan.Pw) + " Па";
}

// Each half takes its pressure name from its own side: the fan's RoofGroup and the duty's RoofFan.
std::string AcceptedFanStaleText(const AcceptedFan& fan, const SmokeFanDuty& duty) {
  return "вентилятор подобран для " + DutyText(fan.Q, fan.P, fan.Hot600, fan.RoofGroup) +
         ", а расчет дает " + DutyText(duty.FanFlow, duty.FanPressure, duty.Hot600, duty.RoofFan) +
         ": подберите вентилятор заново";
}

void WriteAcceptedFanLines(RtfDocument& doc, const AcceptedFan& fan,
                           const std::optional<SmokeFanDuty>& duty) {
  // The catalogue's designation is escaped as any outside text; the cubic
  // metre is written as the report's units write it.
  const auto rtf = [](const std::string& text) {
    std::string escaped = RtfEscapeUserText(text);
    const std::string cube = "м³/ч";
    const std::string unit = "м\\super 3\\nosupersub /ч";
    for (std::size_t at = escaped.find(cube); at != std::string::npos;
         at = escaped.find(cube, at + unit.size())) {
      escaped.replace(at, cube.size(), unit);
    }
    return escaped;
  };
  RTFAddText(doc, "\\par\\b Принят вентилятор:\\b0  " + rtf(AcceptedFanText(fan)) + "\\par ");
  if (AcceptedFanStale(fan, duty)) {
    RTFAddText(doc,
               "\\b Выбор устарел:\\b0  " + rtf(AcceptedFanStaleText(fan, *duty) + ".") + "\\par ");
  }
}

void WriteAcceptedFan(const AcceptedFan& fan, IniFile& ini, char separator) {
  const std::string_view s = kAcceptedFanSection;
  ini.WriteString(s, "Designation", fan.designation);
  ini.WriteInteger(s, "D", fan.D);
  ini.WriteInteger(s, "N", fan.N);
  ini.WriteFloat(s, "Qw", fan.Qw, separator);
  // Pw is written as an integer text, without the decimal separator.
  ini.WriteString(s, "Pw", std::to_string(fan.Pw));
  ini.WriteFloat(s, "Q", fan.Q, separator);
  ini.WriteFloat(s, "P", fan.P, separator);
  ini.WriteBool(s, "Hot600", fan.Hot600);
  ini.WriteBool(s, "RoofGroup", fan.RoofGroup);
}

std::optional<AcceptedFan> ReadAcceptedFan(const IniFile& ini, LoadNotes& notes) {
  const std::string_view s = kAcceptedFanSection;
  // A project without the section has no accepted fan, and nothing is noted.
  if (!ini.HasSection(s)) return std::nullopt;
  AcceptedFan fan;
  fan.designation = ini.ReadString(s, "Designation", "");
  // Any empty designation or unparsable number clears this flag; the two booleans fall back to
  // defaults and never do.
  bool readable = !fan.designation.empty();
  const auto integer = [&](std::string_view key) -> std::int64_t {
    const std::optional<std::int32_t> v = ParseInteger(ini.ReadString(s, key, ""));
    readable &= v.has_value();
    return v.value_or(0);
  };
  const auto real = [&](std::string_view key) {
    const std::optional<double> v = ParseDecimal(ini.ReadString(s, key, ""));
    readable &= v.has_value();
    return v.value_or(0);
  };
  fan.D = static_cast<int>(integer("D"));
  fan.N = static_cast<int>(integer("N"));
  fan.Qw = real("Qw");
  fan.Pw = integer("Pw");
  fan.Q = real("Q");
  fan.P = real("P");
  fan.Hot600 = ini.ReadBool(s, "Hot600", false);
  fan.RoofGroup = ini.ReadBool(s, "RoofGroup", true);
  // An unreadable record is dropped whole, with a note asking for a new selection.
  if (!readable) {
    notes.NoteUnreadable(s, "Designation", fan.designation,
                         "ничего: принятый вентилятор не прочитан, подберите его заново");
    return std::nullopt;
  }
  return fan;
}

}  // namespace loris
