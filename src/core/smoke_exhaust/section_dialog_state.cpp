/*
 * Keeps the state of the network section dialog apart from any window: the edit texts, list
 * indices, enabled and visible flags, and the section values they mirror in values_. Activate
 * fills every control from values_ according to the mode: new, edit or group. The Set and Select
 * methods only store what the user types or picks, and they refuse out-of-range indices. Ok checks
 * the limits, reads the texts into a copy of values_, and stores that copy only when nothing was
 * refused; otherwise it returns a message and the control to focus. The width and height lists
 * depend on each other, and every valve change rewrites the area text and both section edits.
 */
#include "smoke_exhaust/section_dialog_state.h"

#include <algorithm>
#include <cstdint>

#include "common/edit_number.h"
#include "common/number_format.h"
#include "common/numeric_input.h"
#include "smoke_exhaust/section_input_limits.h"
#include "smoke_exhaust/valve_areas.h"

namespace loris {

namespace {

constexpr std::string_view kCaption = "Параметры участка сети";

// An edit holding nothing but blanks looks empty to the user, so in group
// mode it must not overwrite every chosen section with 0.
bool IsBlank(std::string_view text) {
  // Matches space, tab and the line and page breaks; an empty text counts as blank too.
  return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

// The platform's conversion error for a number that does not fit a double.
Message InvalidNumber(std::string_view filtered) {
  return {Severity::kError, ConversionErrorText(filtered)};
}

// Reads an edit through FilterDecimal. A lone minus reads as 0, not as a
// negative zero that would later be shown as "-0".
std::optional<double> ReadEdit(std::string_view text, char separator) {
  const std::optional<double> value = ReadDecimal(text, separator);
  if (!value) return std::nullopt;
  return *value + 0.0;
}

// Gives -1 for a text not in the list; callers either fall back to the first item or leave nothing
// selected.
int IndexOf(const std::vector<std::string>& items, const std::string& text) {
  const auto found = std::find(items.begin(), items.end(), text);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Exact comparison of names; an empty or unknown name gives -1.
int MaterialIndex(std::string_view name) {
  for (std::size_t i = 0; i < kDuctMaterials.size(); ++i) {
    if (kDuctMaterials[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The order section, length, zeta matches the texts array in Ok, so the same k picks the limit,
// the text and the control to focus.
constexpr std::array<SectionDialogFocus, 3> kHorizontalFocus{SectionDialogFocus::kHorizontalSection,
                                                             SectionDialogFocus::kHorizontalLength,
                                                             SectionDialogFocus::kHorizontalZeta};
constexpr std::array<SectionDialogFocus, 3> kVerticalFocus{SectionDialogFocus::kVerticalSection,
                                                           SectionDialogFocus::kVerticalLength,
                                                           SectionDialogFocus::kVerticalZeta};

// The box number of the message is read back as the focus, because Ok hands each Check the focus
// value cast to int.
SectionDialogOkResult Refused(Message message) {
  SectionDialogOkResult result;
  result.focus = static_cast<SectionDialogFocus>(message.box);
  result.message = std::move(message);
  return result;
}

}  // namespace

// Unreadable text gives kMinNewSections; any other number is clamped, so a count above
// kMaxNewSections becomes kMaxNewSections.
int ReadNewSectionCount(std::string_view text) {
  const std::optional<std::int32_t> value = ParseInteger(text);
  if (!value) return kMinNewSections;
  return std::clamp<std::int32_t>(*value, kMinNewSections, kMaxNewSections);
}

// Fills the width list, the heights of the default width, the area text and the default valve ζ,
// then sets mode kNew. The duct part texts stay empty until Activate.
SectionDialogState::SectionDialogState(char separator) : separator_(separator) {
  caption_ = std::string(kCaption);
  for (int width : ValveWidths()) width_items_.push_back(std::to_string(width));
  // If the default is not in the list the index stays -1, and selected_width then returns 0.
  width_index_ = IndexOf(width_items_, std::to_string(kDefaultValveWidth));
  for (int height : ValveHeights(kDefaultValveWidth)) {
    height_items_.push_back(std::to_string(height));
  }
  height_index_ = IndexOf(height_items_, std::to_string(kDefaultValveHeight));
  // The area text always ends with a blank after the number.
  area_text_ =
      FormatShortest(LookupValveArea(kDefaultValveWidth, kDefaultValveHeight), separator_) + " ";
  values_.valve_zeta = kDefaultValveZeta;
  valve_zeta_text_ = FormatEditNumber(values_.valve_zeta, separator_);
  values_.mode = SectionDialogMode::kNew;
}

const DuctPartControls& SectionDialogState::part(DuctPart which) const {
  return which == DuctPart::kHorizontal ? horizontal_ : vertical_;
}

DuctPartControls& SectionDialogState::part_controls(DuctPart which) {
  return which == DuctPart::kHorizontal ? horizontal_ : vertical_;
}

// No selection reads as width 0. The items were made by std::to_string, so std::stoi reads them
// back unchanged.
int SectionDialogState::selected_width() const {
  if (width_index_ < 0) return 0;
  return std::stoi(width_items_[static_cast<std::size_t>(width_index_)]);
}

int SectionDialogState::selected_height() const {
  if (height_index_ < 0) return 0;
  return std::stoi(height_items_[static_cast<std::size_t>(height_index_)]);
}

// Both duct parts' section edits take the valve's geometric area and lose whatever was typed
// there; this runs after every width or height change.
void SectionDialogState::ShowAreaAndSections() {
  const int width = selected_width();
  const int height = selected_height();
  area_text_ = FormatShortest(LookupValveArea(width, height), separator_) + " ";
  const std::string geometric = FormatEditNumber(ValveGeometricArea(width, height), separator_);
  horizontal_.section_text = geometric;
  vertical_.section_text = geometric;
}

void SectionDialogState::Activate() {
  const SectionDialogMode mode = values_.mode;
  const bool group = mode == SectionDialogMode::kGroup;

  // 1. Name.
  name_text_ = values_.name;
  // In group mode the name cannot be edited, and Ok writes GroupMarker instead.
  name_enabled_ = !group;

  // 2. Caption and panels.
  switch (mode) {
    case SectionDialogMode::kNew:
      caption_ = std::string(kCaption) + " - Новый";
      // Each activation in new mode resets the count of new sections to "1".
      new_count_text_.assign(1, '1');
      break;
    case SectionDialogMode::kEdit:
      caption_ = std::string(kCaption);
      // The caption shows the section number counted from 1: current_index 4 gives "… 5".
      caption_.append(" ").append(std::to_string(values_.current_index + 1));
      break;
    case SectionDialogMode::kGroup:
      caption_ = std::string(kCaption) + " - Группа";
      break;
  }
  valve_panel_visible_ = !group;
  storey_panel_visible_ = group;
  new_count_visible_ = mode == SectionDialogMode::kNew;
  change_boxes_visible_ = group;

  // 3. Section count and current index.
  values_.section_count = std::max(values_.section_count, 0);
  if (values_.current_index < 0 || values_.current_index >= values_.section_count) {
    values_.current_index = 0;
  }
  if (group) SelectStoreyChoice(StoreyChoice::kCurrent);

  // 4. Valve.
  width_index_ = std::max(IndexOf(width_items_, std::to_string(values_.valve_w)), 0);
  height_items_.clear();
  for (int height : ValveHeights(selected_width())) height_items_.push_back(std::to_string(height));
  height_index_ = IndexOf(height_items_, std::to_string(values_.valve_h));
  if (height_index_ < 0 && !height_items_.empty()) height_index_ = 0;
  // The section texts written here are overwritten by step 5, with the stored sections or, in
  // group mode, with blanks.
  ShowAreaAndSections();
  valve_zeta_text_ = FormatEditNumber(values_.valve_zeta, separator_);

  // 5. Duct parts.
  const auto show_part = [&](DuctPartControls& controls, const DuctPartDialogValues& part) {
    // In group mode every edit starts blank, which Ok reads as unchanged. The material list stays
    // empty and disabled until the part's change box is checked.
    if (group) {
      controls.length_text.clear();
      controls.section_text.clear();
      controls.zeta_text.clear();
      controls.material_index = -1;
      controls.material_enabled = false;
      controls.change_checked = false;
    } else {
      controls.length_text = FormatEditNumber(part.length, separator_);
      controls.section_text = FormatEditNumber(part.section, separator_);
      controls.zeta_text = FormatEditNumber(part.zeta, separator_);
      // A name that is none of the materials selects nothing, so "ОК" keeps
      // the section's own material instead of one left from an earlier use.
      controls.material_index = MaterialIndex(part.material);
      controls.material_enabled = true;
      controls.change_checked = false;
    }
  };
  show_part(horizontal_, values_.horizontal);
  show_part(vertical_, values_.vertical);
}

void SectionDialogState::SetNameText(std::string_view text) { name_text_ = std::string(text); }

// The old height is passed to RebuildValveHeights before the width changes, and the list and index
// it returns replace the current ones.
void SectionDialogState::SelectWidth(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= width_items_.size()) return;
  const int previous_height = selected_height();
  width_index_ = index;
  const ValveHeightChoice choice = RebuildValveHeights(selected_width(), previous_height);
  height_items_.clear();
  for (int height : choice.heights) height_items_.push_back(std::to_string(height));
  height_index_ = choice.index;
  ShowAreaAndSections();
}

void SectionDialogState::SelectHeight(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= height_items_.size()) return;
  height_index_ = index;
  ShowAreaAndSections();
}

void SectionDialogState::SetValveZetaText(std::string_view text) {
  valve_zeta_text_ = std::string(text);
}

void SectionDialogState::ChooseValveZetaMenuItem(int item) {
  if (item < 0 || static_cast<std::size_t>(item) >= kValveZetaMenu.size()) return;
  valve_zeta_text_ =
      FormatEditNumber(kValveZetaMenu[static_cast<std::size_t>(item)].value, separator_);
}

void SectionDialogState::SetLengthText(DuctPart which, std::string_view text) {
  part_controls(which).length_text = std::string(text);
}

void SectionDialogState::SetSectionText(DuctPart which, std::string_view text) {
  part_controls(which).section_text = std::string(text);
}

void SectionDialogState::SetZetaText(DuctPart which, std::string_view text) {
  part_controls(which).zeta_text = std::string(text);
}

void SectionDialogState::SelectMaterial(DuctPart which, int index) {
  DuctPartControls& controls = part_controls(which);
  // A disabled list ignores picks, so in group mode a material changes only after its change box
  // is checked.
  if (!controls.material_enabled) return;
  if (index < 0 || static_cast<std::size_t>(index) >= kDuctMaterials.size()) return;
  controls.material_index = index;
}

void SectionDialogState::SetChangeChecked(DuctPart which, bool checked) {
  // Outside group mode the change boxes are hidden and this does nothing.
  if (values_.mode != SectionDialogMode::kGroup) return;
  DuctPartControls& controls = part_controls(which);
  controls.change_checked = checked;
  // Checking selects the first material; unchecking clears the selection, and Ok then writes an
  // empty material.
  controls.material_index = checked ? 0 : -1;
  controls.material_enabled = checked;
}

void SectionDialogState::SelectStoreyChoice(StoreyChoice choice) {
  storey_choice_ = choice;
  switch (choice) {
    // All and Current fill the list text themselves and lock it; Listed leaves the text as it is
    // and unlocks it for typing.
    case StoreyChoice::kAll:
      storey_list_text_ = AllSectionsText(values_.section_count);
      storey_list_enabled_ = false;
      break;
    case StoreyChoice::kCurrent:
      storey_list_text_ = std::to_string(values_.current_index + 1);
      storey_list_enabled_ = false;
      break;
    case StoreyChoice::kListed:
      storey_list_enabled_ = true;
      break;
  }
}

void SectionDialogState::SetStoreyListText(std::string_view text) {
  storey_list_text_ = std::string(text);
}

void SectionDialogState::SetNewCountText(std::string_view text) {
  new_count_text_ = std::string(text);
}

std::optional<Message> SectionDialogState::AddPickedCoefficient(DuctPart which,
                                                                double coefficient) {
  DuctPartControls& controls = part_controls(which);
  // If the ζ edit does not read as a number, the sum is not written and the edit keeps its text.
  const std::optional<double> current = ReadEdit(controls.zeta_text, separator_);
  if (!current) return InvalidNumber(FilterDecimal(controls.zeta_text, separator_));
  // The shortest text with 15 significant digits drops the binary noise of
  // the sum: 0,1 + 0,2 shows as 0,3.
  controls.zeta_text = FormatEditNumber(*current + coefficient, separator_);
  return std::nullopt;
}

std::optional<Message> SectionDialogState::AddPickedCoefficient(
    DuctPart which, const ResistCoefDialogState& table) {
  // A table closed without OK adds nothing and reports nothing.
  if (table.result() != ResistCoefDialogState::Result::kOk) return std::nullopt;
  return AddPickedCoefficient(which, table.picked());
}

SectionDialogOkResult SectionDialogState::Ok() {
  SectionDialogOkResult result;
  const bool group = values_.mode == SectionDialogMode::kGroup;
  // Works on a copy: values_ is replaced only at the end, so any refusal leaves the stored section
  // as it was.
  SectionDialogValues read = values_;

  // A number outside its limits stops before anything reads it; a blank
  // edit of a group leaves its value unchanged and is not checked.
  InputCheckRun checks(confirmed_, separator_);
  checks.Check(kValveZetaLimits, valve_zeta_text_, BoxFilter::kDecimal, FieldUnit::kPlain,
               static_cast<int>(SectionDialogFocus::kValveZeta));
  for (const DuctPart which : {DuctPart::kHorizontal, DuctPart::kVertical}) {
    const DuctPartControls& controls = part(which);
    const bool horizontal = which == DuctPart::kHorizontal;
    const std::array<const std::string*, 3> texts{&controls.section_text, &controls.length_text,
                                                  &controls.zeta_text};
    for (std::size_t k = 0; k < texts.size(); ++k) {
      if (group && IsBlank(*texts[k])) continue;
      checks.Check((horizontal ? kHorizontalLimits : kVerticalLimits)[k], *texts[k],
                   BoxFilter::kDecimal, FieldUnit::kPlain,
                   static_cast<int>((horizontal ? kHorizontalFocus : kVerticalFocus)[k]));
    }
  }
  // A hard limit stops here; a value only outside its usual range stays in the outcome and is
  // asked about later.
  if (checks.Stopped()) return Refused(*checks.Outcome());

  // 1. Name.
  read.name = group ? std::string(GroupMarker) : name_text_;

  // 2. New sections, valve and ζ_кл.
  read.new_count = ReadNewSectionCount(new_count_text_);
  read.valve_w = selected_width();
  read.valve_h = selected_height();
  read.valve_area = LookupValveArea(read.valve_w, read.valve_h);
  // Parsing can still fail after the checks; in that case the conversion error is returned without
  // a focus.
  const std::optional<double> valve_zeta = ReadEdit(valve_zeta_text_, separator_);
  if (!valve_zeta) {
    result.message = InvalidNumber(FilterDecimal(valve_zeta_text_, separator_));
    return result;
  }
  read.valve_zeta = *valve_zeta;

  // 3. and 4. Materials and the six numbers of the parts.
  const auto read_part = [&](const DuctPartControls& controls,
                             DuctPartDialogValues& part) -> std::optional<Message> {
    // No selected material gives an empty name and the coefficient DuctMaterialK(0).
    if (controls.material_index >= 0) {
      const DuctMaterial& material =
          kDuctMaterials[static_cast<std::size_t>(controls.material_index)];
      part.material = std::string(material.name);
      part.material_k = material.k;
    } else {
      part.material.clear();
      part.material_k = DuctMaterialK(0);
    }
    const std::string* texts[] = {&controls.length_text, &controls.section_text,
                                  &controls.zeta_text};
    double* fields[] = {&part.length, &part.section, &part.zeta};
    // The fields are read in the order length, section, zeta, which differs from the check order;
    // each field still gets its own text.
    for (int k = 0; k < 3; ++k) {
      const std::string& text = *texts[k];
      if (group && IsBlank(text)) {
        *fields[k] = -1;  // unchanged
        continue;
      }
      const std::optional<double> value = ReadEdit(text, separator_);
      if (!value) return InvalidNumber(FilterDecimal(text, separator_));
      *fields[k] = *value;
    }
    return std::nullopt;
  };
  if (auto message = read_part(horizontal_, read.horizontal)) {
    result.message = std::move(message);
    return result;
  }
  if (auto message = read_part(vertical_, read.vertical)) {
    result.message = std::move(message);
    return result;
  }

  // 5. A section always has a shaft part.
  if (!group && !(read.vertical.section > 0 && read.vertical.length > 0)) {
    result.message = Message{Severity::kWarning, std::string(kVerticalPartWarning)};
    result.focus = SectionDialogFocus::kVerticalLength;
    return result;
  }

  // Values outside their usual ranges are asked about last.
  if (std::optional<Message> question = checks.Outcome()) return Refused(*std::move(question));

  // 6. The chosen sections.
  if (group) {
    // The chosen sections are parsed only in group mode; in the other modes they keep the copied
    // values.
    read.chosen = ParseChosenSections(storey_list_text_, read.section_count);
  }

  values_ = std::move(read);
  result.accepted = true;
  return result;
}

// A hint appears only when the listed-sections choice is showing and its text selects no section.
std::string SectionDialogState::storey_list_hint() const {
  if (!storey_panel_visible_ || storey_choice_ != StoreyChoice::kListed) return {};
  if (!ParseChosenSections(storey_list_text_, values_.section_count).empty()) return {};
  return std::string(kNoSectionChosenHint);
}

}  // namespace loris
