#pragma once
// The pages of the supply ventilation wizard and the order in which "Далее"
// and "Назад" walk them for each variant.
#include <span>

#include "supply_ventilation/supply_project.h"

namespace loris {

enum class SupplyPage : int {
  kStart,     // tshStart
  kOG1,       // tsh1_OG
  kUG1,       // tsh1_UG
  kStair2,    // tsh2_OGUG
  kStair3,    // tsh3_OGUG
  kLiftOG1,   // tsh1_OGLift
  kLiftUG1,   // tsh1_UGLift
  kLift2,     // tsh2_OGUGLift
  kLift3,     // tsh3_OGUGLift
  kAirlock1,  // tsh1_Tmbr
  kAirlock2,  // tsh2_Tmbr
  kAirlock3,  // tsh3_Tmbr
  kZone1,     // tsh1_Zone
};

// The pages after the start page, in the order of "Далее".
std::span<const SupplyPage> SupplyPageSequence(SupplyVariant variant);

// "Расчет" runs on these pages.
bool IsLastSupplyPage(SupplyPage page);

// The page "Далее" shows after `page` for `variant` (the page itself on a last page).
SupplyPage NextSupplyPage(SupplyPage page, SupplyVariant variant);

// The page "Назад" shows.
SupplyPage PreviousSupplyPage(SupplyPage page, SupplyVariant variant);

// Which variants read the page.
bool PageBelongsTo(SupplyPage page, SupplyVariant variant);

}  // namespace loris
