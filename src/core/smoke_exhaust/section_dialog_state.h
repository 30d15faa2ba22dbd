#pragma once
// State of the section dialog `TdgSMKCalkYchastok` ("Параметры участка сети").
//
// One dialog serves every calculation window in three modes: a new section
// (possibly several at once), one section changed, or a group of sections
// changed together. A command fills the working values (SectionDialogValues,
// see network_sections.h), calls Activate() and shows the dialog; the window
// forwards what the user types and picks; Ok() reads the edits through the
// numeric filters, checks them and, when the dialog may close, leaves the
// result in the working values for the command to copy into the list.
//
// Every text the window shows comes from here, formatted with the decimal
// separator given at construction.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/input_limits.h"
#include "common/message.h"
#include "smoke_exhaust/local_resistance.h"
#include "smoke_exhaust/network_sections.h"
#include "smoke_exhaust/resist_coef_dialog_state.h"

namespace loris {

inline constexpr std::string_view kNoSectionChosenHint =
    "Не выбран ни один участок: введите номера, например «2, 4-6».";

enum class DuctPart { kHorizontal, kVertical };

// Radio buttons of "Изменить участки" (group mode).
enum class StoreyChoice {
  kAll,      // "Все"
  kCurrent,  // "Текущий участок"
  kListed,   // "Участок" with the list edit
};

// The control that takes the focus after a refused "ОК" (a message's box).
enum class SectionDialogFocus {
  kNone,
  kVerticalLength,
  kValveZeta,
  kHorizontalSection,
  kHorizontalLength,
  kHorizontalZeta,
  kVerticalSection,
  kVerticalZeta,
};

struct SectionDialogOkResult {
  bool accepted = false;  // the dialog closes with "ОК"
  std::optional<Message> message;
  SectionDialogFocus focus = SectionDialogFocus::kNone;
};

// The "..." menu beside ζ_кл: typical valve coefficients.
struct ValveZetaMenuItem {
  std::string_view text;
  double value;  // –, set into the ζ_кл edit
};

inline constexpr std::array<ValveZetaMenuItem, 4> kValveZetaMenu = {{
    {"Боковой вход через клапан без декоративной решетки - 1,8", 1.8},
    {"Боковой вход через клапан с декоративной решеткой - 3,5", 3.5},
    {"Торцевой вход через клапан без декоративной решетки - 1,07", 1.07},
    {"Торцевой вход через клапан с декоративной решеткой - 2,7", 2.7},
}};

inline constexpr int kSectionDialogClientWidth = 770;   // pixels
inline constexpr int kSectionDialogClientHeight = 350;  // pixels

inline constexpr std::string_view kVerticalPartWarning =
    "Необходимо задать проходное сечение\nи длину для вертикального участка.";

inline constexpr int kMinNewSections = 1;
inline constexpr int kMaxNewSections = 100;

// The edits and the material group of one duct part.
struct DuctPartControls {
  std::string length_text;   // "Длина участка"
  std::string section_text;  // "Проходное сечение"
  std::string zeta_text;     // "Коэффициент местного сопротивления"
  int material_index = -1;   // into kDuctMaterials; -1 none selected
  bool material_enabled = true;
  bool change_checked = false;  // "Изменить" (group mode)
};

class SectionDialogState {
 public:
  // The dialog as created at program start: widths listed with 800 chosen,
  // heights with 600, the area of that valve shown, ζ_кл 1,8, new mode.
  explicit SectionDialogState(char separator);

  char separator() const { return separator_; }

  // The working values: set by a command before Activate(), holding the
  // result after an accepted Ok().
  SectionDialogValues& values() { return values_; }
  const SectionDialogValues& values() const { return values_; }

  // Shows the working values in the controls for the mode they name.
  void Activate();

  // ---- what the window shows
  const std::string& caption() const { return caption_; }
  const std::string& name_text() const { return name_text_; }
  bool name_enabled() const { return name_enabled_; }
  bool valve_panel_visible() const { return valve_panel_visible_; }
  bool storey_panel_visible() const { return storey_panel_visible_; }
  bool new_count_visible() const { return new_count_visible_; }
  bool change_boxes_visible() const { return change_boxes_visible_; }
  const std::vector<std::string>& width_items() const { return width_items_; }
  int width_index() const { return width_index_; }
  const std::vector<std::string>& height_items() const { return height_items_; }
  int height_index() const { return height_index_; }
  // The free area followed by a space; the m² sign is placed right after it.
  const std::string& area_text() const { return area_text_; }
  const std::string& valve_zeta_text() const { return valve_zeta_text_; }
  const DuctPartControls& part(DuctPart which) const;
  StoreyChoice storey_choice() const { return storey_choice_; }
  const std::string& storey_list_text() const { return storey_list_text_; }
  bool storey_list_enabled() const { return storey_list_enabled_; }
  // Under the list edit: a word when "Участок" is chosen and its text names
  // no section of the list, so that "ОК" would change nothing; else empty.
  std::string storey_list_hint() const;
  const std::string& new_count_text() const { return new_count_text_; }

  // ---- what the window forwards
  void SetNameText(std::string_view text);
  // A width or height chosen from its list: heights rebuilt (width only),
  // the valve area shown and both cross-sections set to W·H/10⁶, replacing
  // what they held. An index outside the list is ignored.
  void SelectWidth(int index);
  void SelectHeight(int index);
  void SetValveZetaText(std::string_view text);
  void ChooseValveZetaMenuItem(int item);
  void SetLengthText(DuctPart which, std::string_view text);
  void SetSectionText(DuctPart which, std::string_view text);
  void SetZetaText(DuctPart which, std::string_view text);
  // A material radio (0..3 into kDuctMaterials); ignored while the group is
  // disabled.
  void SelectMaterial(DuctPart which, int index);
  // "Изменить" in group mode: checked selects metal and enables the group,
  // cleared selects nothing and disables it. Ignored outside group mode.
  void SetChangeChecked(DuctPart which, bool checked);
  void SelectStoreyChoice(StoreyChoice choice);
  void SetStoreyListText(std::string_view text);
  void SetNewCountText(std::string_view text);

  // The coefficient picked in the table of local resistances is added to the
  // part's ζ edit. On a ζ text that cannot be read the edit stays as it is
  // and the error is returned.
  std::optional<Message> AddPickedCoefficient(DuctPart which, double coefficient);
  // The same after the coefficient table closed: only a pick ("ОК") adds;
  // "Отмена" and Escape leave the edit as it is.
  std::optional<Message> AddPickedCoefficient(DuctPart which, const ResistCoefDialogState& table);

  // "ОК". A question (a value outside its usual range) answered "Да" by
  // ConfirmQuestion lets the next "ОК" go on.
  SectionDialogOkResult Ok();
  void ConfirmQuestion() { confirmed_.ConfirmPending(); }

 private:
  DuctPartControls& part_controls(DuctPart which);
  int selected_width() const;
  int selected_height() const;
  void ShowAreaAndSections();

  char separator_;
  SectionDialogValues values_;

  std::string caption_;
  std::string name_text_;
  bool name_enabled_ = true;
  bool valve_panel_visible_ = true;
  bool storey_panel_visible_ = false;
  bool new_count_visible_ = true;
  bool change_boxes_visible_ = false;
  std::vector<std::string> width_items_;
  int width_index_ = -1;
  std::vector<std::string> height_items_;
  int height_index_ = -1;
  std::string area_text_;
  std::string valve_zeta_text_;
  DuctPartControls horizontal_;
  DuctPartControls vertical_;
  StoreyChoice storey_choice_ = StoreyChoice::kCurrent;
  std::string storey_list_text_;
  bool storey_list_enabled_ = false;
  std::string new_count_text_ = "1";
  ConfirmedQuestions confirmed_;
};

// The number of new sections as the spin edit holds it: a whole number held
// within 1..100; text that is not a number counts as 1.
int ReadNewSectionCount(std::string_view text);

}  // namespace loris
