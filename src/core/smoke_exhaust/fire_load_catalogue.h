#pragma once
// The fire load of the burning room: the 81 standard combustible materials,
// the user materials of one calculation window, the material index that slots,
// dialog and project file share, the ten fire-load slots of page 2 and the
// totals the room, plume and corridor calculations take from them.
//
// Material index:
//   0 .. 80      standard material (catalogue row number - 1)
//   1000 + k     user material k (0-based) of the window's list
//   anything else no material (-1 is the usual one, 999 comes from the dialog)
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message.h"

namespace loris {

// One combustible material.
struct TFireLoad {
  std::string Name;          // material or room kind
  std::string Composition;   // what it consists of; may be empty
  std::string ShortName;     // name for the slot panels; may be empty
  double MinBurnEnergy = 0;  // MJ/kg, lower working heat of combustion Q_н
  double FireSpeed = 0;      // m/s, linear flame spread speed v
  double SpecBurnSpeed = 0;  // kg/(m²·s), specific burning rate ψ
};

// Name, then "; " and the composition when there is one.
std::string LongName(const TFireLoad& material);
// ShortName when set, else the long name.
std::string ShortName(const TFireLoad& material);

inline constexpr int kStandardFireLoadCount = 81;
inline constexpr int kNoFireLoadIndex = -1;
inline constexpr int kUserFireLoadIndexBase = 1000;
inline constexpr int kFireLoadSlotCount = 10;

// The standard materials in catalogue order (index 0 is row 1).
const std::array<TFireLoad, kStandardFireLoadCount>& StandardFireLoads();

// Defaults of a new user material: its name is this prefix followed by its
// 1-based position in the list.
inline constexpr std::string_view kNewUserFireLoadNamePrefix = "Пользовательская ";
inline constexpr double kNewUserMinBurnEnergy = 13.8;    // MJ/kg
inline constexpr double kNewUserFireSpeed = 0.022;       // m/s
inline constexpr double kNewUserSpecBurnSpeed = 0.0145;  // kg/(m²·s)

// Appended to the long name of a user material in the input report.
inline constexpr std::string_view kUserFireLoadReportSuffix = " (добавлено пользователем)";

// The materials one calculation window can choose from: the standard
// catalogue and the window's own user materials (saved with the project).
// User materials are only ever appended, renamed or changed, never removed
// one by one; loading a project clears the list and appends the file's.
class FireLoadCatalogue {
 public:
  int UserCount() const;
  const std::vector<TFireLoad>& UserMaterials() const { return user_; }
  // A copy of user material `position` (0-based); an empty record with zero
  // numbers outside the list.
  TFireLoad UserMaterial(int position) const;

  // Appends a user material. Only the name and the three numbers belong to a
  // user material: composition and short name are dropped. Returns its index.
  int AppendUserMaterial(const TFireLoad& material);
  // Appends "Пользовательская N" (N its 1-based position) with
  // Q_н = 13.8 MJ/kg, v = 0.022 m/s, ψ = 0.0145 kg/(m²·s). Returns its index.
  int AddNewUserMaterial();
  // Changes user material `position`; nothing happens outside the list.
  void RenameUserMaterial(int position, std::string name);
  void SetUserMaterialValues(int position, double min_burn_energy, double fire_speed,
                             double spec_burn_speed);
  void ClearUserMaterials();

  static bool IsStandard(int index);
  // A user index whose material exists in the list.
  bool IsUser(int index) const;
  bool IsValid(int index) const;
  // The material of a valid index, else nullptr. The pointer to a user
  // material lasts until the list changes.
  const TFireLoad* Find(int index) const;

  // Queries for the window, report and project file; an invalid index gives
  // an empty text or 0.
  std::string GetLongName(int index) const;
  // Short name; for a user material its Name.
  std::string GetShortName(int index) const;
  double GetMinBurnEnergy(int index) const;  // MJ/kg
  double GetFireSpeed(int index) const;      // m/s
  double GetSpecBurnSpeed(int index) const;  // kg/(m²·s)
  // The long name as the input report lists it: a user material gets
  // " (добавлено пользователем)". Empty for an invalid index.
  std::string GetReportName(int index) const;

 private:
  std::vector<TFireLoad> user_;
};

// Whether two lists hold the same user materials, in the same order, with the
// same names and numbers: the fire-load page marks the project changed when
// the dialog added, renamed or changed one (even when it was cancelled).
bool SameUserMaterials(const FireLoadCatalogue& a, const FireLoadCatalogue& b);

// One fire-load slot of page 2.
struct FireLoadSlot {
  int Index = kNoFireLoadIndex;  // material index
  double Mass = 0;               // kg, as last read from MassText
  std::string MassText = "0";    // the mass edit as the user typed it
};

using FireLoadSlots = std::array<FireLoadSlot, kFireLoadSlotCount>;

// Slot 1: "Мебель; дерево + облицовка" (index 19) with 500 kg; the other nine
// empty with 0 kg. The mass edits show the masses.
FireLoadSlots DefaultFireLoadSlots();

// What page 2 shows for a slot besides its mass edit.
struct FireLoadSlotView {
  std::string Panel;          // " " + short name, or " - - -" without material
  std::string EnergyLabel;    // "14,4 МДж/кг", empty without material
  std::string BurnRateLabel;  // "0,0135 кг/м2/с", empty without material
};
FireLoadSlotView ShowFireLoadSlot(const FireLoadSlot& slot, const FireLoadCatalogue& catalogue,
                                  char separator);

// Fills every mass edit from the slot's mass (shortest decimal text): after
// creation and after loading a project. When the dialog closes with OK only
// the slot's panel and labels are shown again; its mass edit keeps what the
// user typed, which is read when the page is accepted or the project saved.
void ShowFireLoadMasses(FireLoadSlots& slots, char separator);

inline constexpr std::string_view kNoFireLoadMessage = "Не заданы горючие вещества.";
inline constexpr std::string_view kZeroFireLoadMassMessage =
    "Общая масса горючих веществ должна быть больше 0 кг.";

// Reads the ten mass edits through FilterDecimal into the masses. Nothing is
// stored when one of them cannot be read; the error says which text.
std::optional<Message> ReadFireLoadMasses(FireLoadSlots& slots, char separator);

// Totals of the slots whose material is valid, in slot order.
struct FireLoadTotals {
  int CountedSlots = 0;      // slots with a valid material, mass 0 included
  double TotalMass = 0;      // kg, M = Σ m
  double SumMQ = 0;          // MJ, Σ m·Q_н
  double SumMPsi = 0;        // kg²/(m²·s), Σ m·ψ
  double MeanQ = 0;          // MJ/kg, Σ m·Q_н / M; 0 unless M > 0
  double MeanPsi = 0;        // kg/(m²·s), Σ m·ψ / M; 0 unless M > 0
  double MaxFlameSpeed = 0;  // m/s, largest v above 0 (0 when none)
};
FireLoadTotals SumFireLoads(const FireLoadSlots& slots, const FireLoadCatalogue& catalogue);

// "Не заданы горючие вещества." when no slot counted, else
// "Общая масса горючих веществ должна быть больше 0 кг." when M is not above
// 0; both are error boxes that keep page 2.
std::optional<Message> CheckFireLoadTotals(const FireLoadTotals& totals);

// The fire-load part of accepting page 2 (not Parking): read the masses,
// total the slots, check. Totals are those of the masses read; on a
// conversion error the masses stay as they were and the totals are empty.
struct FireLoadPageResult {
  FireLoadTotals Totals;
  std::optional<loris::Message> Message;  // the page stays when set
};
FireLoadPageResult AcceptFireLoadSlots(FireLoadSlots& slots, const FireLoadCatalogue& catalogue,
                                       char separator);

}  // namespace loris
