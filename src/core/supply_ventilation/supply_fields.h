#pragma once
// The quantities of a supply ventilation project and its input boxes, each
// described once (see common/field_table.h). A quantity with several boxes
// has one box row per box, all pointing at the same member.
//
// The project file stores only the chosen variant's quantities, with keys
// and sections of that variant; each variant has its own field table.
#include <span>
#include <string_view>

#include "common/field_table.h"
#include "supply_ventilation/supply_pages.h"
#include "supply_ventilation/supply_project.h"

namespace loris {

using SupplyField = Field<SupplyProject>;
using SupplyBox = FieldBox<SupplyProject, SupplyEdit, SupplyChoices>;

// Every box; `view` is its SupplyPage.
std::span<const SupplyBox> SupplyBoxes();
const SupplyBox& SupplyBoxOf(SupplyEdit edit);
SupplyPage PageOfBox(SupplyEdit edit);

// The variant's fields in file order (also the order of the JSON inputs).
std::span<const SupplyField> SupplyFileFields(SupplyVariant variant);
// The variant's sections after [Project], in file order.
std::span<const std::string_view> SupplyFileLayout(SupplyVariant variant);
// What a load takes for a key it does not find. The stairwell file presumes
// an outside exit and single-door floor exits, unlike a new window.
SupplyProject SupplyFileDefaults(SupplyVariant variant);

// The box of the variant's pages that shows `member`'s quantity, if any.
const SupplyBox* VariantBoxOf(SupplyVariant variant, const BoxMember<SupplyProject>& member);

}  // namespace loris
