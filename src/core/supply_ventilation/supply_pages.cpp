/*
 * Maps each variant to a fixed array of the pages after the start page and walks that array.
 * "Далее" takes the next entry of the variant's array, while "Назад" is chosen page by page in a
 * switch. The stair variants share their second and third pages and differ only in the first, and
 * the lift variants do the same, so stepping back from a shared second page needs the variant to
 * pick the first page.
 */
#include "supply_ventilation/supply_pages.h"

#include <algorithm>
#include <array>

namespace loris {
namespace {

using P = SupplyPage;

constexpr std::array<P, 3> kStairAbove{P::kOG1, P::kStair2, P::kStair3};
constexpr std::array<P, 3> kStairUnder{P::kUG1, P::kStair2, P::kStair3};
constexpr std::array<P, 3> kLiftAbove{P::kLiftOG1, P::kLift2, P::kLift3};
constexpr std::array<P, 3> kLiftUnder{P::kLiftUG1, P::kLift2, P::kLift3};
constexpr std::array<P, 3> kAirlock{P::kAirlock1, P::kAirlock2, P::kAirlock3};
constexpr std::array<P, 1> kZone{P::kZone1};

}  // namespace

// A value outside the listed variants also falls through to the zone sequence after the switch.
std::span<const SupplyPage> SupplyPageSequence(SupplyVariant variant) {
  switch (variant) {
    case SupplyVariant::kStairwellAbove:
      return kStairAbove;
    case SupplyVariant::kStairwellUnder:
      return kStairUnder;
    case SupplyVariant::kLiftAbove:
      return kLiftAbove;
    case SupplyVariant::kLiftUnder:
      return kLiftUnder;
    case SupplyVariant::kAirlock:
      return kAirlock;
    case SupplyVariant::kSafetyZone:
      break;
  }
  return kZone;
}

// kZone1 is both the first and the last page of its one-page sequence.
bool IsLastSupplyPage(SupplyPage page) {
  return page == P::kStair3 || page == P::kLift3 || page == P::kAirlock3 || page == P::kZone1;
}

bool PageBelongsTo(SupplyPage page, SupplyVariant variant) {
  const std::span<const SupplyPage> pages = SupplyPageSequence(variant);
  return std::find(pages.begin(), pages.end(), page) != pages.end();
}

SupplyPage NextSupplyPage(SupplyPage page, SupplyVariant variant) {
  // From the start page every variant goes to the first entry of its array.
  if (page == P::kStart) return SupplyPageSequence(variant).front();
  if (IsLastSupplyPage(page)) return page;
  const std::span<const SupplyPage> pages = SupplyPageSequence(variant);
  const auto at = std::find(pages.begin(), pages.end(), page);
  // A page outside the variant's array, such as kOG1 with kLiftAbove, stays where it is.
  if (at == pages.end() || at + 1 == pages.end()) return page;
  return *(at + 1);
}

// Example: kStair2 goes back to kUG1 for kStairwellUnder and to kOG1 for any other variant. Each
// first page falls to the default and goes back to kStart.
SupplyPage PreviousSupplyPage(SupplyPage page, SupplyVariant variant) {
  switch (page) {
    case P::kStart:
      return P::kStart;
    case P::kStair2:
      return variant == SupplyVariant::kStairwellUnder ? P::kUG1 : P::kOG1;
    case P::kStair3:
      return P::kStair2;
    case P::kLift2:
      return variant == SupplyVariant::kLiftUnder ? P::kLiftUG1 : P::kLiftOG1;
    case P::kLift3:
      return P::kLift2;
    case P::kAirlock2:
      return P::kAirlock1;
    case P::kAirlock3:
      return P::kAirlock2;
    default:
      break;
  }
  return P::kStart;
}

}  // namespace loris
