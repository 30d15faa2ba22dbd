/*
 * Chooses the outline for a series from its catalogue data. An empty series, or one whose first
 * row lacks Davlen, is drawn as a roof fan. Otherwise the largest flow coefficient over all rows
 * decides between axial and radial.
 */
#include "fan_kind.h"

#include <algorithm>
#include <numbers>

namespace fan_pictures {

namespace {
// Radial impellers stay below about 0.25, axial ones reach 0.3 and more.
constexpr double kAxialFlowCoefficient = 0.28;
}  // namespace

double MaxFlowCoefficient(const loris::CatalogueRow& row) {
  if (row.D <= 0 || row.N <= 0) return 0;
  const double d = row.D / 1000.0;
  // For example, D = 500 and N = 1450 give u ≈ 37.96 m/s and an area of about 0.196 m². A curve
  // reaching 10000 m³/h then gives 2.78 / 7.45 ≈ 0.37, which is at least 0.28, so the series is
  // axial.
  const double u = std::numbers::pi * d * row.N / 60;
  const double area = std::numbers::pi * d * d / 4;
  double flow = 0;  // m³/h
  for (int k = 1; k <= 20; ++k) {
    if (row.Column(k)) flow = std::max(flow, *row.Column(k));
  }
  return flow / 3600 / (u * area);
}

FanKind KindOfSeries(const std::vector<loris::CatalogueRow>& rows) {
  if (rows.empty() || !rows.front().Davlen) return FanKind::kRoof;
  double phi = 0;
  for (const loris::CatalogueRow& row : rows) phi = std::max(phi, MaxFlowCoefficient(row));
  return phi >= kAxialFlowCoefficient ? FanKind::kAxial : FanKind::kRadial;
}

}  // namespace fan_pictures
