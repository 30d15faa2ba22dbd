#pragma once
// The stairwell pages: the building above or below ground, the air and the
// stairwell, the exits, doors, windows and fan data.
#include "supply_ventilation/supply_page_common.h"

namespace loris {

SupplyPageWidget* CreateStairwellAbovePage(SupplyWizard& wizard, QWidget* parent);
SupplyPageWidget* CreateStairwellUnderPage(SupplyWizard& wizard, QWidget* parent);
SupplyPageWidget* CreateStairwellAirPage(SupplyWizard& wizard, QWidget* parent);
SupplyPageWidget* CreateStairwellOpeningsPage(SupplyWizard& wizard, QWidget* parent);

}  // namespace loris
