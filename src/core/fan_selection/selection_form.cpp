#include "fan_selection/selection_form.h"

#include <algorithm>
#include <optional>

#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {

void FanSelectionForm::Load(const std::vector<SeriesEntry>& series,
                            const std::vector<std::string>& diameters) {
  roof_series_.clear();
  radial_series_.clear();
  for (const SeriesEntry& entry : series) {
    (entry.Davlen ? radial_series_ : roof_series_).push_back({entry.name, false});
  }
  diameters_.clear();
  for (const std::string& text : diameters) {
    // The list skips a text it already holds.
    const bool known = std::any_of(diameters_.begin(), diameters_.end(),
                                   [&](const CheckItem& item) { return item.caption == text; });
    if (!known) diameters_.push_back({text, true});
  }
  all_diameters_ = true;
}

const std::vector<CheckItem>& FanSelectionForm::ActiveSeries() const {
  return roof_group_ ? roof_series_ : radial_series_;
}

void FanSelectionForm::TickAllSeries(bool roof) {
  for (CheckItem& item : roof ? roof_series_ : radial_series_) item.ticked = true;
}

bool FanSelectionForm::TickSeries(std::string_view caption, bool ticked) {
  bool found = false;
  for (std::vector<CheckItem>* list : {&roof_series_, &radial_series_}) {
    for (CheckItem& item : *list) {
      if (item.caption == caption) {
        item.ticked = ticked;
        found = true;
      }
    }
  }
  return found;
}

void FanSelectionForm::SetAllDiameters(bool all) {
  all_diameters_ = all;
  if (all) {
    for (CheckItem& item : diameters_) item.ticked = true;
  }
}

bool FanSelectionForm::TickDiameter(std::string_view text, bool ticked) {
  for (CheckItem& item : diameters_) {
    if (item.caption == text) {
      item.ticked = ticked;
      return true;
    }
  }
  return false;
}

bool FanSelectionForm::TickPoles(int poles, bool ticked) {
  for (std::size_t i = 0; i < kPoleChoices.size(); ++i) {
    if (kPoleChoices[i] == poles) {
      poles_[i] = ticked;
      return true;
    }
  }
  return false;
}

void FanSelectionForm::SetBand(int percent) { band_ = std::clamp(percent, kMinBand, kMaxBand); }

void FanSelectionForm::SetPressureText(std::string text) {
  (roof_group_ ? static_pressure_ : total_pressure_) = std::move(text);
}

void FanSelectionForm::SetTemperatureText(std::string text) {
  temperature_ = std::move(text);
  const std::optional<double> t = ReadDecimal(temperature_, separator_);
  if (!t) return;
  fire_class_600_ = *t > 400;
  // Relative to the pressure handed over at its own temperature, not to the
  // value shown, so repeated changes do not accumulate rounding.
  const double absolute = *t + 273;
  const double pressure =
      absolute > 0 ? handed_pressure_ * handed_temperature_ / absolute : handed_pressure_;
  SetPressureText(FormatRoundedInteger(pressure));
}

void FanSelectionForm::Prefill(const FanSelectionPrefill& prefill) {
  SelectRoofGroup(prefill.RoofGroup);
  TickAllSeries(prefill.RoofGroup);
  handed_temperature_ = prefill.HandedTemperature;
  SetTemperatureText(std::to_string(prefill.Temperature));
  // The class was decided on the unrounded temperature (673.4 K is above
  // 400 °C although it shows as 400): the rounded text must not undo it.
  // Typing another temperature applies the rule again.
  fire_class_600_ = prefill.FireClass600;
  flow_ = std::to_string(prefill.Flow);
  handed_pressure_ = prefill.HandedPressure;
  SetPressureText(std::to_string(prefill.Pressure));
}

}  // namespace loris
