#pragma once
// The picture of a supply system's pressures: the pressure difference across
// the doors of the protected space against the floor's level (floors upwards,
// as a building reads), the closed-door band of the code shaded, each floor
// marked met or not. Data only: the window draws it with Qt Charts, the
// exports paint it.
#include <optional>
#include <string>
#include <vector>

#include "supply_ventilation/supply_compliance.h"

namespace loris {

struct PressureChartPoint {
  int floor = 0;
  double level = 0;  // m
  double value = 0;  // Pa
  bool pass = true;  // meets the requirements of its state
};

struct PressureChartSeries {
  std::string name;
  bool door_open = false;
  std::vector<PressureChartPoint> points;  // by level, lowest first
};

struct PressureChart {
  std::string title;
  std::string value_title;  // the pressure axis
  std::string level_title;  // the level axis
  // The closed-door limits as the project applies them (the shaded band).
  std::optional<double> band_min;
  std::optional<double> band_max;
  std::vector<PressureChartSeries> series;  // only those with floors

  bool Empty() const { return series.empty(); }
};

PressureChart SupplyPressureChart(const SupplyCompliance& compliance);

}  // namespace loris
