#include "fan_selection/curve_colours.h"

#include <array>

namespace loris {
namespace {

// Entries 1 and 19 (yellow) and 6 and 24 (white) of the original table all
// but vanish on the grey plot area; they are dark goldenrod, dark orange,
// dim grey and saddle brown instead. Every other entry is as it always was.
constexpr std::array<std::uint32_t, kCurveColourCount> kColours = {
    0x00648C, 0x000000, 0xFF0000, 0x0000FF, 0x008000, 0x5A5A5A, 0x800080, 0xF0AA0F, 0xFF00FF,
    0xFFFF00, 0x00FF00, 0x0A8044, 0x000080, 0x800000, 0x008080, 0x800080, 0x5620A0, 0x73F623,
    0x0058C0, 0x000000, 0xFF0000, 0x0000FF, 0x008000, 0x13458B, 0x008080, 0x4F5A60, 0xFF00FF,
    0xFFFF00, 0x00FF00, 0x288256, 0x000080, 0x800000, 0x008080, 0x800080, 0x3712A0, 0x772156,
};

}  // namespace

std::uint32_t CurveColours(int k) {
  const int index = ((k - 1) % kCurveColourCount + kCurveColourCount) % kCurveColourCount;
  return kColours[static_cast<std::size_t>(index)];
}

std::uint32_t ColourToRgb(std::uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

}  // namespace loris
