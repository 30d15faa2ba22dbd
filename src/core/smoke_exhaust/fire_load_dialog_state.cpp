/*
 * Keeps the material dialog's state without widgets. Open and the list and tab handlers move the
 * list positions, and ApplyStandardPosition or ApplyUserPosition then derives the selection index
 * from them. The user edits are refilled from the catalogue whenever the chosen user material
 * changes. PressOk checks all three typed numbers through InputCheckRun, using the questions
 * already confirmed, and writes them into the catalogue only when all pass. View assembles
 * everything the window draws from this state and the catalogue.
 */
#include "smoke_exhaust/fire_load_dialog_state.h"

#include <array>
#include <cstddef>

#include "common/edit_number.h"
#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {
namespace {

// The three values of a user material, named as the page's labels read. A
// material without heat, flame or burning has no meaning in the formulas.
const std::array<InputLimits, 3> kUserMaterialLimits{{
    {"Низшая рабочая теплота сгорания", "МДж/кг", AboveUpTo(0, 100), Closed(1, 60)},
    {"Линейная скорость распространения пламени", "м/с", AboveUpTo(0, 1), Closed(0.001, 0.1)},
    {"Удельная скорость выгорания", "кг/(м²·с)", AboveUpTo(0, 1), Closed(0.001, 0.1)},
}};

// List position of a user material k (0-based) and back: "НЕ ЗАДАНО" is 0.
constexpr int kUserListOffset = kUserFireLoadIndexBase - 1;  // 999

// Gives "7.  text", with two spaces after the dot.
std::string ListItem(int number, const std::string& text) {
  return std::to_string(number) + ".  " + text;
}

// Item 0 is "НЕ ЗАДАНО", so list position p shows standard material p - 1.
std::vector<std::string> BuildStandardItems() {
  std::vector<std::string> items;
  items.reserve(kStandardFireLoadCount + 1);
  items.emplace_back(kFireLoadNotSetItem);
  const auto& materials = StandardFireLoads();
  for (std::size_t i = 0; i < materials.size(); ++i) {
    items.push_back(ListItem(static_cast<int>(i) + 1, LongName(materials[i])));
  }
  return items;
}

}  // namespace

// Built on the first call and shared afterwards, because the standard catalogue never changes.
const std::vector<std::string>& StandardFireLoadListItems() {
  static const std::vector<std::string> items = BuildStandardItems();
  return items;
}

// Rebuilt on every call because the user list can grow or be replaced. Position k + 1 shows user
// material k, so position + 999 equals its index 1000 + k.
std::vector<std::string> UserFireLoadListItems(const FireLoadCatalogue& catalogue) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(catalogue.UserCount()) + 1);
  items.emplace_back(kFireLoadNotSetItem);
  const std::vector<TFireLoad>& materials = catalogue.UserMaterials();
  for (std::size_t i = 0; i < materials.size(); ++i) {
    items.push_back(ListItem(static_cast<int>(i) + 1, materials[i].Name));
  }
  return items;
}

void FireLoadDialogState::Open(int selection, const FireLoadCatalogue& catalogue, char separator) {
  selection_ = selection;
  // The index must be above 999 before IsUser confirms that the material exists. Example:
  // selection 1002 with three user materials gives position 3, and 3 + 999 reproduces 1002.
  if (selection > kUserListOffset && catalogue.IsUser(selection)) {
    page_ = FireLoadDialogPage::User;
    user_position_ = selection - kUserListOffset;
    ApplyUserPosition(catalogue, separator);  // selection stays: position + 999 is it
    return;
  }
  // The standard page; the selection is left as the slot had it, even when
  // the list cannot show it (a user material past the end of the list).
  page_ = FireLoadDialogPage::Standard;
  // Standard index 18 shows row 19. Index 999, -1 or a user index past the list end shows row 0,
  // while selection_ keeps the slot's value.
  standard_position_ = FireLoadCatalogue::IsStandard(selection) ? selection + 1 : 0;
}

void FireLoadDialogState::ShowPage(FireLoadDialogPage page, const FireLoadCatalogue& catalogue,
                                   char separator) {
  // Returning early keeps the edits typed on the user page from being refilled from the catalogue.
  if (page == page_) return;
  page_ = page;
  if (page_ == FireLoadDialogPage::Standard) {
    ApplyStandardPosition();
  } else {
    ApplyUserPosition(catalogue, separator);
  }
}

void FireLoadDialogState::ChooseStandard(int position) {
  // An out-of-range position becomes 0, so the selection becomes -1.
  standard_position_ = (position >= 0 && position <= kStandardFireLoadCount) ? position : 0;
  ApplyStandardPosition();
}

void FireLoadDialogState::ChooseUser(int position, const FireLoadCatalogue& catalogue,
                                     char separator) {
  // Position 0 or one beyond the list gives selection 999, and the edits are cleared and disabled.
  user_position_ = (position >= 0 && position <= catalogue.UserCount()) ? position : 0;
  ApplyUserPosition(catalogue, separator);
}

void FireLoadDialogState::Add(FireLoadCatalogue& catalogue, char separator) {
  // The new material is appended, so its list position equals the new count. With two materials
  // already present, the position is 3 and the selection 1002.
  catalogue.AddNewUserMaterial();
  page_ = FireLoadDialogPage::User;
  user_position_ = catalogue.UserCount();
  ApplyUserPosition(catalogue, separator);
}

FireLoadDialogOk FireLoadDialogState::PressOk(FireLoadCatalogue& catalogue, char separator) {
  FireLoadDialogOk result;
  // The standard page and the user page on "НЕ ЗАДАНО" both give -1 and skip straight to closing.
  const int material = page_ == FireLoadDialogPage::User ? ChosenUserMaterial(catalogue) : -1;
  if (material >= 0) {
    // Check and read all three first: a value refused stores nothing.
    const std::array<const std::string*, 3> texts = {&energy_text_, &flame_speed_text_,
                                                     &burn_rate_text_};
    // The loop index is passed as the box number, matching the order kEnergy, kFlameSpeed,
    // kBurnRate.
    InputCheckRun checks(confirmed_, separator);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      checks.Check(kUserMaterialLimits[i], *texts[i], BoxFilter::kDecimal, FieldUnit::kPlain,
                   static_cast<int>(i));
    }
    // On refusal the dialog stays open with the current selection, and the catalogue is left
    // untouched.
    if (std::optional<Message> refused = checks.Outcome()) {
      result.Selection = selection_;
      result.Message = std::move(refused);
      return result;
    }
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Reached only after all three texts passed their checks.
      values[i] = ReadDecimal(*texts[i], separator).value_or(0);
    }
    // Renames only when the name edit differs from the stored name.
    if (name_text_ != catalogue.UserMaterials()[static_cast<std::size_t>(material)].Name) {
      catalogue.RenameUserMaterial(material, name_text_);
    }
    catalogue.SetUserMaterialValues(material, values[0], values[1], values[2]);
  }
  result.Closed = true;
  result.Selection = selection_;
  return result;
}

void FireLoadDialogState::ResetUserList() {
  user_position_ = 0;
  // On the user page the selection falls back to 999, meaning no material. On the standard page
  // the selection stays as it was.
  if (page_ == FireLoadDialogPage::User) selection_ = kUserListOffset;
  name_text_.clear();
  energy_text_.clear();
  flame_speed_text_.clear();
  burn_rate_text_.clear();
  edits_enabled_ = false;
}

FireLoadDialogView FireLoadDialogState::View(const FireLoadCatalogue& catalogue,
                                             char separator) const {
  FireLoadDialogView view;
  view.Page = page_;
  view.StandardPosition = standard_position_;
  // Labels are filled only for rows 1..81. The burn-rate label ends in two spaces because its unit
  // is shown as a separate picture.
  if (standard_position_ >= 1 && standard_position_ <= kStandardFireLoadCount) {
    const TFireLoad& material =
        StandardFireLoads()[static_cast<std::size_t>(standard_position_ - 1)];
    view.EnergyLabel = FormatShortest(material.MinBurnEnergy, separator) + "  МДж/кг";
    view.FlameSpeedLabel = FormatShortest(material.FireSpeed, separator) + "  м/с";
    view.BurnRateLabel = FormatShortest(material.SpecBurnSpeed, separator) + "  ";
    view.BurnRateUnitVisible = true;
  }
  view.UserItems = UserFireLoadListItems(catalogue);
  // Shows the position only while it still names an existing material; otherwise the list shows 0.
  view.UserPosition = ChosenUserMaterial(catalogue) >= 0 ? user_position_ : 0;
  view.NameText = name_text_;
  view.EnergyText = energy_text_;
  view.FlameSpeedText = flame_speed_text_;
  view.BurnRateText = burn_rate_text_;
  view.EditsEnabled = edits_enabled_;
  return view;
}

// Position 0 gives -1 and row 19 gives 18.
void FireLoadDialogState::ApplyStandardPosition() { selection_ = standard_position_ - 1; }

void FireLoadDialogState::ApplyUserPosition(const FireLoadCatalogue& catalogue, char separator) {
  // Set before the check, so "НЕ ЗАДАНО" still yields 999.
  selection_ = user_position_ + kUserListOffset;
  const int material = ChosenUserMaterial(catalogue);
  if (material < 0) {
    name_text_.clear();
    energy_text_.clear();
    flame_speed_text_.clear();
    burn_rate_text_.clear();
    edits_enabled_ = false;
    return;
  }
  const TFireLoad& chosen = catalogue.UserMaterials()[static_cast<std::size_t>(material)];
  name_text_ = chosen.Name;
  energy_text_ = FormatEditNumber(chosen.MinBurnEnergy, separator);
  flame_speed_text_ = FormatEditNumber(chosen.FireSpeed, separator);
  burn_rate_text_ = FormatEditNumber(chosen.SpecBurnSpeed, separator);
  edits_enabled_ = true;
}

int FireLoadDialogState::ChosenUserMaterial(const FireLoadCatalogue& catalogue) const {
  // Converts the 1-based list position to a 0-based list index.
  if (user_position_ < 1 || user_position_ > catalogue.UserCount()) return -1;
  return user_position_ - 1;
}

}  // namespace loris
