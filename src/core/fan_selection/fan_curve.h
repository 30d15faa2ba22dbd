#pragma once
// The aerodynamic characteristic of one fan size and its evaluation.
//
// A characteristic holds up to 20 points of flow X (m³/h), pressure P (Pa),
// power W (kW) and a fourth value E, indexed from 1 as the catalogue numbers
// its columns. Between the points it is a cubic through four points: the two
// ends of the interval and the two before it.
#include <array>
#include <optional>
#include <vector>

#include "fan_selection/catalogue_row.h"

namespace loris {

inline constexpr int kMaxCurvePoints = 20;

// Values of one group, index 1 … 20 (index 0 unused).
using CurveValues = std::array<double, kMaxCurvePoints + 1>;

struct FanCurve {
  CurveValues X{};  // m³/h
  CurveValues P{};  // Pa
  CurveValues W{};  // kW
  CurveValues E{};
  int n = 0;  // number of points
};

// Points are read while column i (flow) holds a value, at most 20; the other
// three groups of a point read 0 when their column is empty.
FanCurve ReadCurve(const CatalogueRow& row);

// Y at flow x for X[j−1] ≤ x < X[j]; none below X[1] and from X[n] on.
std::optional<double> CurveValueAt(const CurveValues& X, const CurveValues& Y, int n, double x);

// The same with the end point included: intervals [X1, X2), [X2, X3] and
// (X[j−1], X[j]] from j = 4 on, so X[n] has a value.
std::optional<double> CurveValueAtEnd(const CurveValues& X, const CurveValues& Y, int n, double x);

struct CurvePoint {
  double x = 0;
  double y = 0;
  bool operator==(const CurvePoint&) const = default;
};

// The characteristic as a smooth line with `steps` points per interval,
// starting one step into the first interval and ending on (X[n], Y[n]).
std::vector<CurvePoint> SmoothCurve(const CurveValues& X, const CurveValues& Y, int n, int steps);

// Air density at 20 °C as the catalogue's characteristics assume it, kg/m³.
inline constexpr double kAirDensity20 = 1.19682;

// Smoke density at t °C, kg/m³.
double SmokeDensity(double t);

// Scales pressures, powers and fourth values (columns 21 … 80) of a row by
// SmokeDensity(t) / kAirDensity20; flows stay, empty columns stay empty.
void CorrectForSmoke(CatalogueRow& row, double t);

}  // namespace loris
