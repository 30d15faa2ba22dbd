/*
 * Holds the limits for a network section's numbers and checks one section against them. Each limit
 * pairs a hard range with a usual one, and the cross-sections and shaft length also carry a
 * ZeroMeaning. CheckSectionValues passes the valve ζ first, then the horizontal and vertical
 * cross-section, length and ζ, to CheckValue. Each finding is prefixed with the section's name and
 * added to the caller's InputCheckRun.
 */
#include "smoke_exhaust/section_input_limits.h"

#include <cstddef>
#include <string>

namespace loris {
namespace {

// Both parts share these ζ ranges, so the horizontal and shaft ζ are held to the same bounds:
// 0..1000 hard, 0..50 usual.
constexpr ValueRange kPartZetaHard = Closed(0, 1000);
constexpr ValueRange kPartZetaUsual = Closed(0, 50);

}  // namespace

const InputLimits kValveZetaLimits{"Коэффициент местного сопротивления, Zкл", "", Closed(0, 1000),
                                   Closed(0, 20)};

// A section without a horizontal part (cross-section or length 0) is legal.
const std::array<InputLimits, 3> kHorizontalLimits{{
    {"Проходное сечение, Fвв", "м²", Closed(0, 100), Closed(0.01, 10), ZeroMeaning::kGiven},
    {"Длина участка, Lвв", "м", Closed(0, 10000), Closed(0, 200)},
    {"Коэффициент местного сопротивления, Zвв", "", kPartZetaHard, kPartZetaUsual},
}};

// The shaft part's cross-section and length have a documented check of
// their own (both above 0): only what is no number stops here.
const std::array<InputLimits, 3> kVerticalLimits{{
    {"Проходное сечение, Fш", "м²", AnyValue(), Closed(0.01, 10), ZeroMeaning::kGiven},
    {"Длина участка, Lш", "м", AnyValue(), Closed(0.5, 200), ZeroMeaning::kGiven},
    {"Коэффициент местного сопротивления, Zш", "", kPartZetaHard, kPartZetaUsual},
}};

void CheckSectionValues(const Ychastok_record& section, int number, InputCheckRun& checks,
                        char separator) {
  // Section 3 with Storey "Этаж 2" gives the prefix "Участок 3 «Этаж 2»: ". An empty Storey gives
  // "Участок 3: ".
  const std::string name = "Участок " + std::to_string(number) +
                           (section.Storey.empty() ? "" : " «" + section.Storey + "»") + ": ";
  const auto check = [&](const InputLimits& limits, double value) {
    if (std::optional<Message> finding = CheckValue(limits, value, separator)) {
      finding->text = name + finding->text;
      checks.Add(*std::move(finding));
    }
  };
  check(kValveZetaLimits, section.ValveZ);
  // Both arrays follow the order of kHorizontalLimits and kVerticalLimits (cross-section, length,
  // ζ), so index k pairs each value with its own limits.
  const double horizontal[] = {section.HF, section.HL, section.HZ};
  const double vertical[] = {section.VF, section.VL, section.VZ};
  for (std::size_t k = 0; k < 3; ++k) check(kHorizontalLimits[k], horizontal[k]);
  for (std::size_t k = 0; k < 3; ++k) check(kVerticalLimits[k], vertical[k]);
}

}  // namespace loris
