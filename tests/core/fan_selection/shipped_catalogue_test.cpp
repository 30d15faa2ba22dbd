// The catalogue the build writes from data/catalogue: what it must cover and
// that its curves follow the fan laws. Read only; it lives in the build tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "common/json_writer.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/fan_curve.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/selection_run.h"
#include "fan_selection/work_database.h"

namespace loris {
namespace {

// Opens the catalogue at the build-time path LORIS_SHIPPED_CATALOGUE. A failed open is recorded as
// a non-fatal failure carrying the open error and returns an empty pointer, so every caller
// asserts on the result before using it.
std::unique_ptr<Catalogue> Shipped() {
  CatalogueOpenResult opened = Catalogue::Open(LORIS_SHIPPED_CATALOGUE);
  EXPECT_TRUE(opened.catalogue) << opened.error;
  return std::move(opened.catalogue);
}

// Checks what the whole catalogue must cover: at least 8 series, both pressure groups, a series
// whose first word is ГАРТ, diameters from 250 to 1250, poles from 2 to 12, and both values of the
// phase and 600° flags.
TEST(ShippedCatalogue, CoversBothGroupsSizesAndMotors) {
  const auto catalogue = Shipped();
  ASSERT_TRUE(catalogue);
  const std::vector<SeriesEntry> series = catalogue->Series();
  EXPECT_GE(series.size(), 8u);
  EXPECT_TRUE(std::any_of(series.begin(), series.end(), [](auto& s) { return s.Davlen; }));
  EXPECT_TRUE(std::any_of(series.begin(), series.end(), [](auto& s) { return !s.Davlen; }));
  EXPECT_TRUE(std::any_of(series.begin(), series.end(),
                          [](auto& s) { return FirstWord(s.name) == "ГАРТ"; }));
  // The sets gather every distinct value seen in any row. Because std::set is ordered, begin and
  // rbegin give the smallest and largest values, and size 2 for a bool set means both values
  // occur.
  std::set<int> diameters, poles;
  std::set<bool> phases, rated600;
  for (const SeriesEntry& entry : series) {
    const std::vector<CatalogueRow> rows = catalogue->RowsOfSeries(entry.name);
    EXPECT_GE(rows.size(), 4u) << entry.name;
    EXPECT_LE(rows.size(), 34u) << entry.name;
    for (const CatalogueRow& row : rows) {
      EXPECT_EQ(row.Davlen, entry.Davlen) << entry.name;
      diameters.insert(row.D);
      poles.insert(row.Polus);
      phases.insert(row.Fazkol);
      rated600.insert(row.Stoikost);
      const FanCurve c = ReadCurve(row);
      // Curves are indexed from 1, so the loop starts at 2 to compare each point with the one
      // before it. Flow must rise strictly and pressure must fall strictly from point to point.
      EXPECT_GE(c.n, 8) << entry.name << ' ' << row.D;
      for (int i = 2; i <= c.n; ++i) {
        EXPECT_GT(c.X[i], c.X[i - 1]) << entry.name << ' ' << row.D;
        EXPECT_LT(c.P[i], c.P[i - 1]) << entry.name << ' ' << row.D;
      }
      // The search for the largest shaft power starts at begin()+1 for the same reason, so it
      // covers points 1..n.
      const double shaft_max = *std::max_element(c.W.begin() + 1, c.W.begin() + c.n + 1);
      EXPECT_GT(row.Massa, 0);
      EXPECT_FALSE(row.Ny.empty());
      // Installed power covers the curve (electric series carry more than
      // the shaft power, so only shaft series are held to it exactly).
      if (FirstWord(entry.name) != "ГАРТ") {
        // Ny is written with a decimal comma, as in "1,5". Only the whole kilowatts before the
        // comma are parsed, and 1 is added to cover the dropped fraction, so "1,5" is compared as
        // 2 against the curve's largest shaft power.
        EXPECT_GE(std::stod(row.Ny.substr(0, row.Ny.find(','))) + 1, shaft_max) << row.Ny;
      }
    }
  }
  EXPECT_EQ(*diameters.begin(), 250);
  EXPECT_EQ(*diameters.rbegin(), 1250);
  EXPECT_EQ(*poles.begin(), 2);
  EXPECT_EQ(*poles.rbegin(), 12);
  EXPECT_EQ(phases.size(), 2u);
  EXPECT_EQ(rated600.size(), 2u);
}

// Compares every size of a series with its first size, using n and d as the speed and diameter
// ratios. Flow scales as n·d³, pressure as n²·d² and shaft power as n³·d⁵. For example, doubling D
// at the same speed gives flow ×8, pressure ×4 and power ×32. The tolerances are relative: 0.2 %
// for flow and pressure, 2 % for power.
TEST(ShippedCatalogue, SizesOfASeriesFollowTheFanLaws) {
  const auto catalogue = Shipped();
  ASSERT_TRUE(catalogue);
  for (const SeriesEntry& entry : catalogue->Series()) {
    const std::vector<CatalogueRow> rows = catalogue->RowsOfSeries(entry.name);
    const CatalogueRow& a = rows.front();
    const FanCurve ca = ReadCurve(a);
    for (const CatalogueRow& b : rows) {
      const FanCurve cb = ReadCurve(b);
      // Equal point counts let the index i name the same point on both curves.
      ASSERT_EQ(ca.n, cb.n) << entry.name;
      const double n = static_cast<double>(b.N) / a.N;
      const double d = static_cast<double>(b.D) / a.D;
      // Integer division: with n = 8 or n = 9 this picks point 4.
      const int i = ca.n / 2;  // a point away from rounded near-zero ends
      EXPECT_NEAR(cb.X[i] / ca.X[i], n * d * d * d, 2e-3 * n * d * d * d) << entry.name << b.D;
      EXPECT_NEAR(cb.P[i] / ca.P[i], n * n * d * d, 2e-3 * n * n * d * d) << entry.name << b.D;
      EXPECT_NEAR(cb.W[i] / ca.W[i], n * n * n * std::pow(d, 5), 2e-2 * n * n * n * std::pow(d, 5))
          << entry.name << b.D;
    }
  }
}

// Runs a full selection for each group at 12000 flow and temperature 300: the roof group at 250 Pa
// and the other group at 600 Pa, with every series of the group ticked.
TEST(ShippedCatalogue, SelectionFindsWorkingPoints) {
  const auto catalogue = Shipped();
  ASSERT_TRUE(catalogue);
  SelectionWorkDatabase work;
  for (const bool roof : {true, false}) {
    FanSelectionForm form;
    // The form is filled from the catalogue first. Only then is the group chosen and its series
    // ticked.
    form.Load(catalogue->Series(), catalogue->DiameterTexts());
    form.SelectRoofGroup(roof);
    form.TickAllSeries(roof);
    form.SetTemperatureText("300");
    form.SetFlowText("12000");
    form.SetPressureText(roof ? "250" : "600");
    const SelectionOutcome o = RunFanSelection(form, *catalogue, work);
    // When nothing is shown, the first message, if there is one, names the reason.
    ASSERT_TRUE(o.shown) << (o.messages.empty() ? "" : o.messages[0].text);
    EXPECT_GE(o.listed.size(), 2u);
    for (const ListedSize& size : o.listed) {
      EXPECT_GE(size.Qw, o.Qmin);
      EXPECT_LE(size.Qw, o.Qmax);
      // On the network curve and, within the search tolerance, on the fan's.
      const double fan = *CurveValueAt(size.curve.X, size.curve.P, size.curve.n, size.Qw);
      EXPECT_NEAR(fan, o.k * size.Qw * size.Qw, 2 * o.k * size.Qw + 1) << size.designation;
    }
  }
}

}  // namespace
}  // namespace loris
