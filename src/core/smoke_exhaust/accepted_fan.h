#pragma once
// The fan an engineer accepted for a smoke exhaust system: the size and its
// working point from a selection run, with the duty that run was made for,
// so that a later calculation can tell whether the choice still fits.
#include <cstdint>
#include <optional>
#include <string>

#include "common/ini_file.h"
#include "common/load_notes.h"
#include "reports/rtf_document.h"
#include "smoke_exhaust/fan_duty.h"

namespace loris {

struct DataSheet;

struct AcceptedFan {
  std::string designation;
  int D = 0;              // mm
  int N = 0;              // rpm
  double Qw = 0;          // m³/h, working flow
  std::int64_t Pw = 0;    // Pa, working pressure
  double Q = 0;           // m³/h, the flow the run asked for
  double P = 0;           // Pa, the pressure the run asked for
  bool Hot600 = false;    // the run's fire class: 600 °C, else 400 °C
  bool RoofGroup = true;  // static pressure (roof group), else total
};

// The size of a data sheet, accepted.
AcceptedFan AcceptedFanOf(const DataSheet& sheet);

// The duty computed now no longer is what the fan was chosen for: flow or
// pressure differ by more than 0,5 %, or the fire class differs. A duty of
// none (no calculation) says nothing: not stale.
inline constexpr double kAcceptedFanTolerance = 0.005;
bool AcceptedFanStale(const AcceptedFan& fan, const std::optional<SmokeFanDuty>& duty);

// "КРОВ-ДУ 11,2ДУ-12 (D = 1120 мм, n = 950 об/мин), рабочая точка
// L = 30870 м³/ч, Pст = 620 Па"
std::string AcceptedFanText(const AcceptedFan& fan);
// Why a choice is stale, naming both duties.
std::string AcceptedFanStaleText(const AcceptedFan& fan, const SmokeFanDuty& duty);

// The report's last lines: «Принят вентилятор: …», and the warning when the
// choice no longer fits the duty.
void WriteAcceptedFanLines(RtfDocument& doc, const AcceptedFan& fan,
                           const std::optional<SmokeFanDuty>& duty);

// The project file keeps it in a section of its own; a file without the
// section has none. A section whose numbers cannot be read is noted and
// dropped whole: half a fan is no choice.
inline constexpr std::string_view kAcceptedFanSection = "AcceptedFan";
void WriteAcceptedFan(const AcceptedFan& fan, IniFile& ini, char separator);
std::optional<AcceptedFan> ReadAcceptedFan(const IniFile& ini, LoadNotes& notes);

}  // namespace loris
