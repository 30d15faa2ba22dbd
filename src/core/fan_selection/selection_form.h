#pragma once
// What the fan selection window holds: its series lists, diameter and pole
// ticks, band, fire class and the four number fields as typed, with the rules
// that tie them together. The window shows this state; the command line
// fills it in the window's order.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "fan_selection/catalogue.h"
#include "smoke_exhaust/fan_duty.h"

namespace loris {

// The six pole check boxes, in the window's order.
inline constexpr std::array<int, 6> kPoleChoices = {2, 4, 6, 8, 12, 16};

inline constexpr int kMinBand = 5;   // %
inline constexpr int kMaxBand = 30;  // %
inline constexpr int kDefaultBand = 15;

struct CheckItem {
  std::string caption;
  bool ticked = false;
};

class FanSelectionForm {
 public:
  explicit FanSelectionForm(char separator = ',') : separator_(separator) {}

  // Window creation: series into the roof (static pressure) or radial (total
  // pressure) list by their group, none ticked; every diameter, all ticked.
  void Load(const std::vector<SeriesEntry>& series, const std::vector<std::string>& diameters);

  char Separator() const { return separator_; }

  // "Крышные и пристенные" (true) or "Радиальные и осевые".
  void SelectRoofGroup(bool roof) { roof_group_ = roof; }
  bool RoofGroup() const { return roof_group_; }

  std::vector<CheckItem>& RoofSeries() { return roof_series_; }
  std::vector<CheckItem>& RadialSeries() { return radial_series_; }
  const std::vector<CheckItem>& RoofSeries() const { return roof_series_; }
  const std::vector<CheckItem>& RadialSeries() const { return radial_series_; }
  // The list of the selected group; ticks in the other are kept but ignored.
  const std::vector<CheckItem>& ActiveSeries() const;

  void TickAllSeries(bool roof);
  // Ticks the series of that caption in whichever list holds it; false when
  // neither does.
  bool TickSeries(std::string_view caption, bool ticked);

  // "Всем" ticks every diameter; "Отмеченным" leaves the ticks to the user.
  void SetAllDiameters(bool all);
  bool AllDiameters() const { return all_diameters_; }
  std::vector<CheckItem>& Diameters() { return diameters_; }
  const std::vector<CheckItem>& Diameters() const { return diameters_; }
  bool TickDiameter(std::string_view text, bool ticked);

  // Index into kPoleChoices.
  void TickPole(int index, bool ticked) { poles_[static_cast<std::size_t>(index)] = ticked; }
  bool PoleTicked(int index) const { return poles_[static_cast<std::size_t>(index)]; }
  // Ticks the box of `poles`; false when there is no such box.
  bool TickPoles(int poles, bool ticked);

  // The band half-width in percent, kept within 5 … 30 as the track bar is.
  void SetBand(int percent);
  int Band() const { return band_; }

  void SetFireClass600(bool hot) { fire_class_600_ = hot; }
  bool FireClass600() const { return fire_class_600_; }

  // Setting the temperature applies its rule: the fire class follows
  // T > 400 °C, and the pressure field of the selected group is rewritten
  // from the handed-over pressure scaled to the new temperature.
  void SetTemperatureText(std::string text);
  void SetFlowText(std::string text) { flow_ = std::move(text); }
  void SetStaticPressureText(std::string text) { static_pressure_ = std::move(text); }
  void SetTotalPressureText(std::string text) { total_pressure_ = std::move(text); }
  // The pressure field of the selected group.
  void SetPressureText(std::string text);

  const std::string& TemperatureText() const { return temperature_; }
  const std::string& FlowText() const { return flow_; }
  const std::string& StaticPressureText() const { return static_pressure_; }
  const std::string& TotalPressureText() const { return total_pressure_; }

  // Fills the window from a smoke exhaust duty, in the order the window
  // requires: group and its series, temperature, flow, pressure; the fire
  // class stays the duty's until the temperature is changed.
  void Prefill(const FanSelectionPrefill& prefill);

  double HandedTemperature() const { return handed_temperature_; }  // K
  double HandedPressure() const { return handed_pressure_; }        // Pa

 private:
  char separator_;
  bool roof_group_ = true;
  std::vector<CheckItem> roof_series_;
  std::vector<CheckItem> radial_series_;
  bool all_diameters_ = true;
  std::vector<CheckItem> diameters_;
  std::array<bool, 6> poles_ = {true, true, true, true, true, true};
  int band_ = kDefaultBand;
  bool fire_class_600_ = false;
  std::string temperature_ = "20";
  std::string flow_ = "0";
  std::string static_pressure_ = "0";
  std::string total_pressure_ = "0";
  double handed_temperature_ = 0;
  double handed_pressure_ = 0;
};

}  // namespace loris
