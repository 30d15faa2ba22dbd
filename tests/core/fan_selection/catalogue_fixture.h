#pragma once
// Hand-made catalogues for the fan selection tests, written into a temporary
// folder of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../support/temp_folder.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_row.h"

namespace loris::testing {

// A size with points (x, p(x)) and a constant power.
inline CatalogueRow SizeRow(const std::string& name, int d, int poles, bool davlen,
                            const std::vector<double>& flows,
                            const std::function<double(double)>& pressure, double power = 1.5) {
  CatalogueRow row;
  row.Name = name;
  row.D = d;
  row.N = poles == 2 ? 2900 : 3000 / (poles / 2) - 40;
  row.Polus = poles;
  row.Davlen = davlen;
  row.Massa = 52.4;
  row.Ny = "1,5";
  for (std::size_t i = 0; i < flows.size(); ++i) {
    const int point = static_cast<int>(i) + 1;
    row.Column(point) = flows[i];
    row.Column(point + 20) = pressure(flows[i]);
    row.Column(point + 40) = power + 0.01 * static_cast<double>(i);
    row.Column(point + 60) = 0.5;
  }
  return row;
}

// 1000 … 6000 m³/h on P = 1000·(1 − (x/7000)²): the four-point window
// reproduces a parabola exactly, so values between points are known.
inline double Parabola(double x) { return 1000 * (1 - (x / 7000) * (x / 7000)); }
inline const std::vector<double> kFlows = {1000, 2000, 3000, 4000, 5000, 6000};

// Writes the rows as a catalogue and opens it.
inline std::unique_ptr<Catalogue> MakeCatalogue(const TempFolder& folder,
                                                const std::vector<CatalogueRow>& rows,
                                                const std::string& file = "test.sqlite") {
  const std::filesystem::path path = folder.Path() / file;
  const std::optional<std::string> error = WriteCatalogue(path, rows);
  EXPECT_FALSE(error) << *error;
  CatalogueOpenResult opened = Catalogue::Open(path);
  EXPECT_TRUE(opened.catalogue) << opened.error;
  return std::move(opened.catalogue);
}

}  // namespace loris::testing
