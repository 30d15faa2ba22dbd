#include "fan_selection/fan_curve.h"

#include <algorithm>

namespace loris {
namespace {

// The Lagrange polynomial through points first … last (at most four) at x,
// in extended precision.
double Lagrange(const CurveValues& X, const CurveValues& Y, int first, int last, double x) {
  const long double lx = x;
  long double sum = 0;
  for (int a = first; a <= last; ++a) {
    long double numerator = 1;
    long double denominator = 1;
    for (int b = first; b <= last; ++b) {
      if (b == a) continue;
      numerator *= lx - static_cast<long double>(X[b]);
      denominator *= static_cast<long double>(X[a]) - static_cast<long double>(X[b]);
    }
    sum += static_cast<long double>(Y[a]) * numerator / denominator;
  }
  return static_cast<double>(sum);
}

// The four points around interval j (X[j−1] … X[j]): the interval's ends and
// the two points before it. A characteristic of fewer than four points, which
// the catalogue should never hold, gets the polynomial through all its points
// rather than reaching points it does not have.
double WindowValue(const CurveValues& X, const CurveValues& Y, int n, int j, double x) {
  if (n < 4) return Lagrange(X, Y, 1, n, x);
  const int last = std::max(j, 4);
  return Lagrange(X, Y, last - 3, last, x);
}

}  // namespace

FanCurve ReadCurve(const CatalogueRow& row) {
  FanCurve curve;
  for (int i = 1; i <= kMaxCurvePoints; ++i) {
    const std::optional<double>& flow = row.Column(i);
    if (!flow) break;
    curve.X[i] = *flow;
    curve.P[i] = row.Column(i + 20).value_or(0);
    curve.W[i] = row.Column(i + 40).value_or(0);
    curve.E[i] = row.Column(i + 60).value_or(0);
    curve.n = i;
  }
  return curve;
}

std::optional<double> CurveValueAt(const CurveValues& X, const CurveValues& Y, int n, double x) {
  for (int j = 2; j <= n; ++j) {
    if (X[j - 1] <= x && x < X[j]) return WindowValue(X, Y, n, j, x);
  }
  return std::nullopt;
}

std::optional<double> CurveValueAtEnd(const CurveValues& X, const CurveValues& Y, int n, double x) {
  for (int j = 2; j <= n; ++j) {
    bool inside = false;
    if (j == 2) {
      inside = X[1] <= x && x < X[2];
    } else if (j == 3) {
      inside = X[2] <= x && x <= X[3];
    } else {
      inside = X[j - 1] < x && x <= X[j];
    }
    if (inside) return WindowValue(X, Y, n, j, x);
  }
  return std::nullopt;
}

std::vector<CurvePoint> SmoothCurve(const CurveValues& X, const CurveValues& Y, int n, int steps) {
  std::vector<CurvePoint> points;
  if (n < 2 || steps < 1) return points;
  points.reserve(static_cast<std::size_t>((n - 1) * steps));
  for (int j = 2; j <= n; ++j) {
    const double step = (X[j] - X[j - 1]) / steps;
    for (int m = 1; m <= steps; ++m) {
      // The last step lands on the table point itself, so it is hit exactly.
      const double x = m == steps ? X[j] : X[j - 1] + m * step;
      points.push_back({x, WindowValue(X, Y, n, j, x)});
    }
  }
  return points;
}

double SmokeDensity(double t) { return kAirDensity20 / ((t + 273) / 293); }

void CorrectForSmoke(CatalogueRow& row, double t) {
  const double factor = SmokeDensity(t) / kAirDensity20;
  for (int k = 21; k <= kCurveColumns; ++k) {
    if (std::optional<double>& value = row.Column(k)) *value *= factor;
  }
}

}  // namespace loris
