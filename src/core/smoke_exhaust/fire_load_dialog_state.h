#pragma once
// The dialog "Горючая нагрузка" that chooses the material of one fire-load
// slot and edits the user materials, as state without widgets: the window
// forwards the tab, list and button clicks and the edit texts, and shows the
// view this class gives.
//
// Pages: "Стандартная" with the list of the 81 standard materials and their
// values; "Пользовательская" with the list of user materials and edits for the
// chosen one. Both lists start with "НЕ ЗАДАНО". The selection is a material
// index (fire_load_catalogue.h) and always follows the list of the page shown:
// standard list position - 1 (so "НЕ ЗАДАНО" is -1), user list position + 999
// (so "НЕ ЗАДАНО" is 999, no material).
//
// The user materials belong to the calculation window (its project); every
// operation that reads or changes them takes that catalogue.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/input_limits.h"
#include "smoke_exhaust/fire_load_catalogue.h"

namespace loris {

enum class FireLoadDialogPage { Standard, User };

inline constexpr std::string_view kFireLoadDialogTitle = "Горючая нагрузка";
inline constexpr std::string_view kFireLoadNotSetItem = "НЕ ЗАДАНО";

// "НЕ ЗАДАНО", then "1.  Здание 1-2 степени огнестойкости; мебель + бытовые
// изделия" ... "81.  Спортзалы".
const std::vector<std::string>& StandardFireLoadListItems();
// "НЕ ЗАДАНО", then "1.  Пользовательская 1" ... (position and Name).
std::vector<std::string> UserFireLoadListItems(const FireLoadCatalogue& catalogue);

struct FireLoadDialogView {
  FireLoadDialogPage Page = FireLoadDialogPage::Standard;

  // "Стандартная": list position (0 = "НЕ ЗАДАНО") and the three value
  // labels, empty when no material is chosen.
  int StandardPosition = 0;
  std::string EnergyLabel;      // "14,4  МДж/кг"
  std::string FlameSpeedLabel;  // "0,0154  м/с"
  std::string BurnRateLabel;    // "0,0135  ", the kg/(m²·s) picture right after it
  bool BurnRateUnitVisible = false;

  // "Пользовательская": list items and position, the four edits.
  std::vector<std::string> UserItems;
  int UserPosition = 0;
  std::string NameText;
  std::string EnergyText;      // Q_н, MJ/kg
  std::string FlameSpeedText;  // v, m/s
  std::string BurnRateText;    // ψ, kg/(m²·s)
  bool EditsEnabled = false;   // enabled on white ground, else disabled and grey
};

// What "OK" did.
struct FireLoadDialogOk {
  bool Closed = false;  // the dialog closed with OK: the slot takes Selection
  int Selection = kNoFireLoadIndex;
  // Why it stayed open; its box (a FireLoadDialogBox) takes the focus. A
  // question answered "Да" (ConfirmQuestion) lets the next OK go on.
  std::optional<loris::Message> Message;
};

// The edits of the user page, as a message's box numbers them.
enum class FireLoadDialogBox { kEnergy, kFlameSpeed, kBurnRate };

class FireLoadDialogState {
 public:
  // As created with its window: standard page, both lists on "НЕ ЗАДАНО",
  // selection -1.
  FireLoadDialogState() = default;

  // Opens the dialog for a slot: the selection becomes the slot's index and
  // the page follows it. A valid user material shows the user page with it
  // chosen and its values in the edits; a user index past the end of the list
  // shows the standard page on "НЕ ЗАДАНО"; a standard index shows the
  // standard page on its row; anything else the standard page on
  // "НЕ ЗАДАНО". The selection itself stays the slot's index until the user
  // chooses.
  void Open(int selection, const FireLoadCatalogue& catalogue, char separator);

  // Tab buttons: the selection follows the list of the page now shown (the
  // user edits are filled anew from the chosen material). Showing the page
  // already shown changes nothing.
  void ShowPage(FireLoadDialogPage page, const FireLoadCatalogue& catalogue, char separator);

  // Choosing in the lists; a position outside the list counts as
  // "НЕ ЗАДАНО".
  void ChooseStandard(int position);
  void ChooseUser(int position, const FireLoadCatalogue& catalogue, char separator);

  // The edits of the user page, as typed.
  void SetNameText(std::string text) { name_text_ = std::move(text); }
  void SetEnergyText(std::string text) { energy_text_ = std::move(text); }
  void SetFlameSpeedText(std::string text) { flame_speed_text_ = std::move(text); }
  void SetBurnRateText(std::string text) { burn_rate_text_ = std::move(text); }

  // The question of the last OK was answered "Да".
  void ConfirmQuestion() { confirmed_.ConfirmPending(); }

  // "Добавить": appends a new user material, shows the user page with it
  // chosen. The material stays even when the dialog is then cancelled.
  void Add(FireLoadCatalogue& catalogue, char separator);

  // "OK". On the user page with a user material chosen, a changed name is
  // stored, then the three edits read through FilterDecimal are stored as
  // Q_н, v and ψ; the dialog closes with the selection. When an edit cannot
  // be read (a number too large for a double) nothing is stored and the
  // dialog stays open with the error. On the standard page, or on the user
  // page on "НЕ ЗАДАНО" (selection 999), it just closes.
  FireLoadDialogOk PressOk(FireLoadCatalogue& catalogue, char separator);

  // "Отмена" (Esc) needs nothing: the slot stays as it was, edits typed on
  // the user page are not stored, materials added stay.

  // Loading a project replaced the user materials: the user list shows
  // "НЕ ЗАДАНО" again.
  void ResetUserList();

  int Selection() const { return selection_; }
  FireLoadDialogPage Page() const { return page_; }
  FireLoadDialogView View(const FireLoadCatalogue& catalogue, char separator) const;

 private:
  ConfirmedQuestions confirmed_;
  void ApplyStandardPosition();
  void ApplyUserPosition(const FireLoadCatalogue& catalogue, char separator);
  // The user material chosen in the list, 0-based, or -1.
  int ChosenUserMaterial(const FireLoadCatalogue& catalogue) const;

  FireLoadDialogPage page_ = FireLoadDialogPage::Standard;
  int selection_ = kNoFireLoadIndex;
  int standard_position_ = 0;  // 0 = "НЕ ЗАДАНО", 1..81 the rows
  int user_position_ = 0;      // 0 = "НЕ ЗАДАНО", 1..N the user materials
  std::string name_text_;
  std::string energy_text_;
  std::string flame_speed_text_;
  std::string burn_rate_text_;
  bool edits_enabled_ = false;
};

}  // namespace loris
