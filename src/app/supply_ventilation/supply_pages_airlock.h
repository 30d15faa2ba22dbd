#pragma once
// The airlock pages (the kind of airlock, the building and air, the airlock
// or air curtain with the floor of the fan data) and the safety zone page.
#include "supply_ventilation/supply_page_common.h"

namespace loris {

SupplyPageWidget* CreateAirlockKindPage(SupplyWizard& wizard, QWidget* parent);
SupplyPageWidget* CreateAirlockBuildingPage(SupplyWizard& wizard, QWidget* parent);
SupplyPageWidget* CreateAirlockDoorsPage(SupplyWizard& wizard, QWidget* parent);
SupplyPageWidget* CreateSafetyZonePage(SupplyWizard& wizard, QWidget* parent);

// A group collapsed as the airlock page collapses it: 2 pixels high.
bool IsCollapsedGroup(const QWidget* group);

}  // namespace loris
