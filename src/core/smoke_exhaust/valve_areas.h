#pragma once
// Sizes and free flow areas of the smoke valve "ЛОРИС-П".
//
// The valve is made in widths and heights from 100 to 1500 mm by steps of
// 50 mm, never higher than wide. Its free flow area is not the geometric
// opening (the blades and the frame take part of it): it is the maker's
// measured value, kept here row by row.
#include <array>
#include <cstddef>
#include <vector>

namespace loris {

// One valve size and its free flow area.
struct ValveAreaRow {
  int W = 0;        // mm, width A
  int H = 0;        // mm, height B, at most W
  double Area = 0;  // m², free flow area F_кл
};

inline constexpr std::size_t kValveAreaRowCount = 435;

// Every size of the valve, ordered by width, then height.
extern const std::array<ValveAreaRow, kValveAreaRowCount> ValveAreaTable;

// Free flow area of the valve W x H (mm), m²; 0 for a size that is not made
// (both sizes must match a row exactly).
double LookupValveArea(int width, int height);

// The geometric area W·H of an opening given in millimetres, m².
double ValveGeometricArea(int width, int height);

// The widths offered for the valve: 100, 150, …, 1500 mm (29 values).
std::vector<int> ValveWidths();

// The heights offered for a width: 100 mm up to the width rounded down to a
// multiple of 50 and at most 1500, by 50. A width below 100 offers none.
std::vector<int> ValveHeights(int width);

// The height list after the width changed: the previous height stays chosen
// while it is still offered, else the first entry (100) is chosen.
struct ValveHeightChoice {
  std::vector<int> heights;  // mm
  int index = -1;            // position of the chosen height; -1 for an empty list
};
ValveHeightChoice RebuildValveHeights(int width, int previous_height);

}  // namespace loris
