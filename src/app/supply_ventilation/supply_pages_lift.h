#pragma once
// The lift shaft pages: the building above or below ground, the shaft and
// its doors, the air and the fan data.
#include "supply_ventilation/supply_page_common.h"

namespace loris {

SupplyPageWidget* CreateLiftAbovePage(SupplyWizard& wizard, QWidget* parent);
SupplyPageWidget* CreateLiftUnderPage(SupplyWizard& wizard, QWidget* parent);
SupplyPageWidget* CreateLiftShaftPage(SupplyWizard& wizard, QWidget* parent);
SupplyPageWidget* CreateLiftAirPage(SupplyWizard& wizard, QWidget* parent);

}  // namespace loris
