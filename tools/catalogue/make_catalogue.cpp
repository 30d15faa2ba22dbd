// Builds the shipped fan catalogue from the series texts of data/catalogue:
//   make_catalogue OUT.sqlite SERIES.txt...
//
// Each series text holds a dimensionless characteristic (flow, pressure and
// power coefficients) and a list of sizes. Every size gets its curve by the
// fan laws: flow ∝ n·D³, pressure ∝ n²·D², power ∝ n³·D⁵. The tool refuses a
// series whose data is not physically consistent, so a bad edit stops the
// build instead of shipping.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/fan_curve.h"
#include "fan_selection/selection_form.h"

namespace {

using loris::CatalogueRow;

// One point of the dimensionless characteristic; MakeRow scales it by tip speed and wheel area
// into flow, pressure and power.
struct Point {
  double phi = 0;     // Q / (u·A)
  double psi = 0;     // p / (ρ·u²)
  double lambda = 0;  // N / (ρ·u³·A)
};

// Check requires rpm to lie in [0.9·synchronous, synchronous); ReadSeries always sets phases from
// the line, overriding the default of 3.
struct Size {
  int d = 0;  // mm
  int poles = 0;
  int phases = 3;
  int rpm = 0;
  bool rated600 = false;
};

// Keys absent from the file keep these defaults. motor_efficiency is used only when electric_power
// is set, and a price_per_kg of 0 prices every size at 0.
struct Series {
  std::string name;
  bool total_pressure = false;
  bool electric_power = false;
  double motor_efficiency = 0.8;
  double mass_factor = 1;
  double price_per_kg = 0;
  std::vector<Point> points;
  std::vector<Size> sizes;
};

// Installed motor powers, kW.
constexpr double kMotorPowers[] = {0.12, 0.18, 0.25, 0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3,
                                   4,    5.5,  7.5,  11,   15,   18.5, 22,  30,  37,  45,
                                   55,   75,   90,   110,  132,  160,  200, 250};

// Every parse and consistency error goes through here, so main prints "where: what" and exits with
// 1.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// from_chars must consume the whole text, so "1.5x" or an empty field fails; it is
// locale-independent and always reads '.' as the decimal point.
double Number(const std::string& text, const std::string& where) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    Fail(where, "\"" + text + "\" is no number");
  }
  return value;
}

// Stripping '\r' lets files with CRLF line ends parse; an all-blank line gives an empty string.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Repeated keys overwrite earlier ones, while points and sizes are appended in file order, which
// Check's ordering rules depend on.
Series ReadSeries(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, "cannot be read");
  Series series;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = path + ":" + std::to_string(number);
    // Everything after the first '#' is dropped, so no value may contain '#'.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const auto equals = line.find('=');
    if (equals != std::string::npos) {
      const std::string key = Trim(line.substr(0, equals));
      const std::string value = Trim(line.substr(equals + 1));
      if (key == "series") {
        series.name = value;
      } else if (key == "pressure") {
        if (value != "static" && value != "total") Fail(where, "pressure is static or total");
        series.total_pressure = value == "total";
      } else if (key == "power") {
        if (value != "shaft" && value != "electric") Fail(where, "power is shaft or electric");
        series.electric_power = value == "electric";
      } else if (key == "motor_efficiency") {
        series.motor_efficiency = Number(value, where);
      } else if (key == "mass_factor") {
        series.mass_factor = Number(value, where);
      } else if (key == "price_per_kg") {
        series.price_per_kg = Number(value, where);
      } else {
        Fail(where, "unknown key \"" + key + "\"");
      }
      continue;
    }
    // "point 0.12 0.45 0.08" gives the kind "point" and three fields.
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    std::vector<std::string> fields;
    for (std::string word; words >> word;) fields.push_back(word);
    if (kind == "point" && fields.size() == 3) {
      series.points.push_back(
          {Number(fields[0], where), Number(fields[1], where), Number(fields[2], where)});
    } else if (kind == "size" && fields.size() == 5) {
      Size size;
      // The cast truncates, so "315.7" becomes 315.
      size.d = static_cast<int>(Number(fields[0], where));
      size.poles = static_cast<int>(Number(fields[1], where));
      size.phases = static_cast<int>(Number(fields[2], where));
      size.rpm = static_cast<int>(Number(fields[3], where));
      if (fields[4] != "yes" && fields[4] != "no") Fail(where, "600 °C rating is yes or no");
      size.rated600 = fields[4] == "yes";
      series.sizes.push_back(size);
    } else {
      Fail(where,
           "expected \"key = value\", \"point phi psi lambda\" or "
           "\"size D poles phases rpm yes|no\"");
    }
  }
  return series;
}

// Runs on the whole series before any row is made. φ=0.2, ψ=0.5, λ=0.1 gives an efficiency φ·ψ/λ
// of 1.0 and is refused.
void Check(const Series& series, const std::string& path) {
  if (series.name.empty()) Fail(path, "no series name");
  const std::size_t n = series.points.size();
  // Twenty points keep the flow columns 1…20 in MakeRow clear of the pressure columns 21…40.
  if (n < 8 || n > 20) Fail(path, "8 to 20 characteristic points");
  if (series.sizes.size() < 4 || series.sizes.size() > 34) Fail(path, "4 to 34 sizes");
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = series.points[i];
    if (p.lambda <= 0 || p.psi < 0) Fail(path, "coefficients must be positive");
    if (p.phi * p.psi / p.lambda > 0.9)
      Fail(path, "efficiency above 0.9 at point " + std::to_string(i + 1));
    if (i > 0 && !(p.phi > series.points[i - 1].phi)) Fail(path, "flows must ascend strictly");
    if (i > 0 && !(p.psi < series.points[i - 1].psi)) Fail(path, "pressures must fall strictly");
  }
  for (const Size& size : series.sizes) {
    const std::string what = path + " size " + std::to_string(size.d);
    if (size.d < 250 || size.d > 1250) Fail(what, "diameter outside 250 … 1250 mm");
    if (std::find(loris::kPoleChoices.begin(), loris::kPoleChoices.end(), size.poles) ==
        loris::kPoleChoices.end()) {
      Fail(what, "no such pole number");
    }
    // Two poles give 3000, so rpm must be 2700…2999.
    const double synchronous = 6000.0 / size.poles;
    if (size.rpm >= synchronous || size.rpm < 0.9 * synchronous) Fail(what, "speed off its motor");
    if (size.phases != 1 && size.phases != 3) Fail(what, "1 or 3 phases");
  }
}

// Returns the first standard power with a 10 % reserve: 2.0 kW needs 2.2 and gets 2.2; 2.1 kW
// needs 2.31 and gets 3. Above about 227 kW it throws.
double MotorPower(double shaft_kw) {
  for (double power : kMotorPowers) {
    if (power >= 1.1 * shaft_kw) return power;
  }
  throw std::runtime_error("no motor for " + std::to_string(shaft_kw) + " kW");
}

// With D = 500 mm at 1450 rpm, u ≈ 37.96 m/s and the area ≈ 0.196 m², so φ = 0.2 gives about 5370
// m³/h.
CatalogueRow MakeRow(const Series& series, const Size& size, const std::string& path) {
  constexpr double kRho = loris::kAirDensity20;
  const double d = size.d / 1000.0;
  const double u = std::numbers::pi * d * size.rpm / 60;  // tip speed, m/s
  const double area = std::numbers::pi * d * d / 4;       // m²

  CatalogueRow row;
  row.Name = series.name;
  row.D = size.d;
  row.N = size.rpm;
  row.Polus = size.poles;
  row.Fazkol = size.phases == 3;
  row.Davlen = series.total_pressure;
  row.Stoikost = size.rated600;
  // The motor is sized from shaft power even when the catalogue lists electric power.
  double shaft_max = 0;
  for (std::size_t i = 0; i < series.points.size(); ++i) {
    const Point& p = series.points[i];
    const int k = static_cast<int>(i) + 1;
    const double flow = p.phi * u * area * 3600;                     // m³/h
    const double pressure = p.psi * kRho * u * u;                    // Pa
    const double shaft = p.lambda * kRho * u * u * u * area / 1000;  // kW
    shaft_max = std::max(shaft_max, shaft);
    const double power = series.electric_power ? shaft / series.motor_efficiency : shaft;
    // Catalogue precision: flows to 1 m³/h, pressures to 0.1 Pa, power to 1 W.
    row.Column(k) = std::round(flow);
    row.Column(k + 20) = std::round(pressure * 10) / 10;
    row.Column(k + 40) = std::round(power * 1000) / 1000;
    // For small sizes neighbouring flows can coincide once rounded to whole m³/h; this comparison
    // uses the stored, rounded values.
    if (k > 1 && !(*row.Column(k) > *row.Column(k - 1))) {
      Fail(path + " size " + std::to_string(size.d), "flows too close after rounding");
    }
  }
  const double motor = MotorPower(shaft_max);
  if (size.phases == 1 && motor > 2.2) {
    Fail(path + " size " + std::to_string(size.d), "single-phase motor above 2.2 kW");
  }
  // Ny is stored as text with ',' as the decimal separator.
  row.Ny = loris::FormatShortest(motor, ',');
  // The body weighs 30 kg at D = 500 mm times mass_factor and grows as (D/0.5)^2.3. A 1.1 kW motor
  // adds 4 + 7·1.1^0.8 ≈ 11.6 kg, and the total is rounded to 0.5 kg.
  const double body = series.mass_factor * 30 * std::pow(d / 0.5, 2.3);
  const double motor_mass = 4 + 7 * std::pow(motor, 0.8);
  row.Massa = std::round((body + motor_mass) * 2) / 2;
  // Prices are rounded to 10; the 600 °C version costs 30 % more, and 0 means there is none.
  row.Money = std::round(series.price_per_kg * row.Massa / 10) * 10;
  row.Money600 = size.rated600 ? std::round(1.3 * row.Money / 10) * 10 : 0;
  return row;
}

}  // namespace

// Any read, check or row failure throws before WriteCatalogue is reached, so a bad series leaves
// no output written.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_catalogue OUT.sqlite SERIES.txt...\n");
    return 1;
  }
  try {
    std::vector<CatalogueRow> rows;
    for (int i = 2; i < argc; ++i) {
      const Series series = ReadSeries(argv[i]);
      Check(series, argv[i]);
      for (const Size& size : series.sizes) rows.push_back(MakeRow(series, size, argv[i]));
    }
    // A set result carries the error message.
    if (const auto error = loris::WriteCatalogue(argv[1], rows)) {
      std::fprintf(stderr, "make_catalogue: %s\n", error->c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_catalogue: %s\n", e.what());
    return 1;
  }
  return 0;
}
