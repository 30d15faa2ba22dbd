#pragma once
// The fixed colours of the curves in the selection and series charts.
#include <cstdint>

namespace loris {

inline constexpr int kCurveColourCount = 36;

// Entry k = 1 … 36 as a TColor value ($BBGGRR); k outside wraps round, so a
// 37th curve takes the first colour again.
std::uint32_t CurveColours(int k);

// The plot area of the charts that draw these curves (0xRRGGBB).
inline constexpr std::uint32_t kCurvePlotBackground = 0xE4E2DC;

// A $BBGGRR colour as 0xRRGGBB, the order toolkits take.
std::uint32_t ColourToRgb(std::uint32_t bgr);

}  // namespace loris
