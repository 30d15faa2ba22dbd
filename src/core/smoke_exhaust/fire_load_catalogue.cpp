/*
 * Builds the fixed table of standard fire-load materials once and keeps user materials in a
 * catalogue. Both live in one index space: standard materials from 0, user materials from
 * kUserFireLoadIndexBase. The file also handles the fire-load page slots: showing them, reading
 * their mass texts, summing them and checking the totals. Find is the single lookup behind every
 * getter, the slot view and the sums, so an index in neither range yields empty names, zeros, " -
 * - -" or a skipped slot rather than an error. AcceptFireLoadSlots runs the page steps in their
 * needed order: read, sum, check.
 */
#include "smoke_exhaust/fire_load_catalogue.h"

#include <cstddef>
#include <utility>

#include "common/box_reader.h"
#include "common/edit_number.h"
#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {
namespace {

// Holds string literals and numbers only, so the whole table can be a constexpr array.
struct StandardRow {
  const char* name;
  const char* composition;
  double min_burn_energy;  // MJ/kg
  double fire_speed;       // m/s
  double spec_burn_speed;  // kg/(m²·s)
};

// Name, composition, Q_н, v, ψ; the comment is the row number.
constexpr StandardRow kStandardRows[kStandardFireLoadCount] = {
    {"Здание 1-2 степени огнестойкости", "мебель + бытовые изделия", 13.8, 0.0108, 0.0145},  // 1
    {"Здание 1-2 степени огнестойкости", "мебель + ткани", 14.7, 0.0108, 0.0145},            // 2
    {"Здание 3-4 степени огнестойкости", "мебель + бытовые изделия", 13.8, 0.0465, 0.0344},  // 3
    {"Здание 3-4 степени огнестойкости", "мебель + ткани", 14.7, 0.0465, 0.0344},            // 4
    {"Здание 1 степени огнестойкости", "мебель + ткани (0.75+0.25)", 14.9, 0.0125, 0.0162},  // 5
    {"Здание 3 степени огнестойкости", "мебель + ткани (0.75+0.25)", 14.9, 0.04, 0.0162},    // 6
    {"Кабинет", "мебель + бумага (0.75+0.25)", 14.002, 0.042, 0.0129},                       // 7
    {"Помещение, облицованное панелями ДВП", "", 18.1, 0.0405, 0.0143},                      // 8
    {"Административное помещение", "мебель + бумага (0.75+0.25)", 14.002, 0.022, 0.021},     // 9
    {"Лекарственный препарат", "этиловый спирт + глицерин (0.95+0.05)", 26.6, 0.5, 0.033},   // 10
    {"Общественные здания", "мебель + линолеум ПВХ (0.9+0.1)", 14, 0.015, 0.0137},           // 11
    {"Библиотеки, архивы", "книги, журналы на стеллажах", 14.5, 0.0103, 0.011},              // 12
    {"Сценическая часть зрительного зала", "древесина", 13.8, 0.0368, 0.0145},               // 13
    {"Верхняя одежда", "ворс, ткани (шерсть+нейлон)", 23.3, 0.0835, 0.013},                  // 14
    {"Резинотехнические изделия", "резина, изделия из нее", 36, 0.0184, 0.0112},             // 15
    {"Окрашенные полы, стены", "дерево + краска РХО (0.9+0.1)", 14.1, 0.0151, 0.0145},       // 16
    {"Выставочный зал, мастерская", "дерево + ткани + краска (0.9+0.09+0.01)", 14, 0.0163,
     0.0152},                                                                                 // 17
    {"Издательство, типографии", "", 15.4, 0.004, 0.0061},                                    // 18
    {"Каюта с синтетической отделкой", "дерево + ткани + отделка", 15.8, 0.0177, 0.015},      // 19
    {"Мебель", "дерево + облицовка", 14.4, 0.0154, 0.0135},                                   // 20
    {"Промтовары", "текстильные изделия", 16.7, 0.0071, 0.0244},                              // 21
    {"Кабельный подвал/лоток", "кабели ЛВВГ+АПВГ", 30.7, 0.0071, 0.0244},                     // 22
    {"Толуол", "", 40.9, 1.7, 0.043},                                                         // 23
    {"Ксилол", "", 41.2, 0.5, 0.09},                                                          // 24
    {"Бензин А76", "", 43.2, 0.5, 0.0585},                                                    // 25
    {"Керосин", "", 43.3, 0.5, 0.0415},                                                       // 26
    {"Дизельное топливо", "соляр", 45.4, 0.5, 0.0425},                                        // 27
    {"Радиоматериалы", "полиэтилен, стирол, пропил, гетинакс", 34.8, 0.0137, 0.0177},         // 28
    {"Электротехнические материалы", "текстолит, карболит", 20.9, 0.0125, 0.0076},            // 29
    {"Теплоноситель", "турбинное масло ТП-22", 41.9, 0.5, 0.03},                              // 30
    {"Электрокабель АВВГ", "ПВХ оболочка + изоляция", 25, 0.0071, 0.0244},                    // 31
    {"Электрокабель АПВГ", "ПВХ оболочка + полиэтилен", 36.4, 0.0071, 0.0244},                // 32
    {"Телефонный кабель ТПВ", "ПВХ + полиэтилен", 34.6, 0.0022, 0.0085},                      // 33
    {"Сырье для нефтехимии", "нефть", 44.2, 0.5, 0.0241},                                     // 34
    {"Ацетон", "", 29, 0.5, 0.044},                                                           // 35
    {"Этиловый спирт", "", 27.5, 0.5, 0.031},                                                 // 36
    {"Лесопильный цех 1-3 степени огнестойкости", "древесина", 13.8, 0.0396, 0.0145},         // 37
    {"Лесопильный цех 4-5 степени огнестойкости", "древесина", 13.8, 0.0583, 0.0145},         // 38
    {"Цех деревообработки", "древесина", 13.8, 0.022, 0.0145},                                // 39
    {"Цех сушки древесины", "древесина", 13.8, 0.0375, 0.0145},                               // 40
    {"Производство фанеры", "древесина + фанера (0.5+0.5)", 16.1, 0.0191, 0.0117},            // 41
    {"Штабель древесины", "хвойный + лиственный лес", 13.8, 0.0585, 0.0145},                  // 42
    {"Хвойные древесные стройматериалы", "штабель", 13.8, 0.0585, 0.063},                     // 43
    {"Лиственные древесные стройматериалы", "штабель", 13.8, 0.0585, 0.014},                  // 44
    {"Клееные стройматериалы", "фанера", 18.4, 0.0167, 0.0089},                               // 45
    {"Сырье для легкой промышленности", "хлопок разрыхленный", 16.4, 0.0445, 0.0213},         // 46
    {"Сырье для легкой промышленности", "лен разрыхленный", 15.7, 0.05, 0.0213},              // 47
    {"Сырье для легкой промышленности", "хлопок + капрон (0.75+0.25)", 15.7, 0.028, 0.0125},  // 48
    {"Сырье для легкой промышленности", "шерсть", 21.8, 0.028, 0.02},                         // 49
    {"Пищевая промышленность", "пшеница, рис, гречиха и мука из них", 17, 0.005, 0.008},      // 50
    {"Сырье и изделия из синтетического каучука", "", 43, 0.0143, 0.011},                     // 51
    {"Склад льноволокна", "", 15.7, 0.071, 0.0213},                                           // 52
    {"Склад хлопка в тюках", "", 16.7, 0.0042, 0.0167},                                       // 53
    {"Склад бумаги в рулонах", "", 15.1, 0.005, 0.008},                                       // 54
    {"Провода в резиновой изоляции типа КПРТ, ПТ, ВПРС", "", 37.8, 0.005, 0.1917},            // 55
    {"Склад оргстекла (ПММА)", "", 26.4, 0.008, 0.0041},                                      // 56
    {"Кабель + провода", "0.75 (АВВГ, АПВГ, ТПВ) + 0.25 (КПРТ, ПР, ШРПС)", 33.5, 0.0054,
     0.0622},                                                                               // 57
    {"Дерево + лаковое покрытие", "0.95 древесина + 0.05 (ФЛ+РХО)", 13.9, 0.0151, 0.0225},  // 58
    {"Автомобиль", "0.3 (резина, бензин) + 0.15 (ППУ, иск. кожа ПВХ) + 0.1 эмаль", 31.7, 0.0068,
     0.0233},  // 59
    {"Зал", "0.5 ДВП + 0.1 (ткань, иск. кожа, ПВХ, ППУ) + 0.2 (дерево с покрытием)", 16.2, 0.0293,
     0.0123},                                                                         // 60
    {"Тара", "древесина + картон + полистирол (0.5+0.25+0.15)", 20.71, 0.01, 0.018},  // 61
    {"Упаковка", "бумага + картон + поли (этилен+стирол) (0.4+0.3+0.15+0.15)", 23.54, 0.004,
     0.0132},                                                                                 // 62
    {"Индустриальное масло", "", 42.7, 0, 0.043},                                             // 63
    {"Вешалка текстильных изделий", "", 16.72, 0.0078, 0.0245},                               // 64
    {"Отделка", "ковролин", 15.397, 0.021, 0.013},                                            // 65
    {"Мебель+бумага (0.8) + ковровое покрытие (0.2)", "", 14.28, 0.034, 0.0129},              // 66
    {"Занавес зрительного зала кинотеатра", "", 13.8, 0.05, 0.0115},                          // 67
    {"Жилые помещения гостиниц, общежитий", "", 13.8, 0.0045, 0.0145},                        // 68
    {"Столовая, зал ресторана", "", 13.8, 0.0045, 0.0145},                                    // 69
    {"Зал театра, кинотеатра, клуба, цирка", "", 13.8, 0.0055, 0.0145},                       // 70
    {"Гардеробы", "", 16.7, 0.007, 0.009},                                                    // 71
    {"Хранилища библиотек, архивы", "", 14.5, 0.006, 0.011},                                  // 72
    {"Музеи, выставки", "", 13.8, 0.0055, 0.0145},                                            // 73
    {"Подсобные и бытовые помещения", "", 14, 0.0042, 0.0129},                                // 74
    {"Администр. помещения, уч. кл. школ, ВУЗов, каб. поликлиники", "", 14, 0.0045, 0.0137},  // 75
    {"Магазины", "", 15.8, 0.0055, 0.015},                                                    // 76
    {"Зал вокзала", "", 13.8, 0.0055, 0.0145},                                                // 77
    {"Стоянки легковых автомобилей", "", 13.7, 0.0068, 0.023},                                // 78
    {"Стоянки легковых автомобилей с двухуровневым хранением", "", 31.7, 0.0136, 0.023},      // 79
    {"Стадионы", "", 26.4, 0.004, 0.014},                                                     // 80
    {"Спортзалы", "", 16.7, 0.0045, 0.014},                                                   // 81
};

// Rows map to materials one to one by position. ShortName is not set here, so ShortName() falls
// back to the long name for every standard material.
std::array<TFireLoad, kStandardFireLoadCount> BuildStandardFireLoads() {
  std::array<TFireLoad, kStandardFireLoadCount> materials;
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const StandardRow& row = kStandardRows[i];
    materials[i].Name = row.name;
    materials[i].Composition = row.composition;
    materials[i].MinBurnEnergy = row.min_burn_energy;
    materials[i].FireSpeed = row.fire_speed;
    materials[i].SpecBurnSpeed = row.spec_burn_speed;
  }
  return materials;
}

}  // namespace

// Row 20 gives "Мебель; дерево + облицовка". A row with an empty composition, such as "Толуол",
// gives the name alone with no trailing separator.
std::string LongName(const TFireLoad& material) {
  if (material.Composition.empty()) return material.Name;
  return material.Name + "; " + material.Composition;
}

// A material's own short name wins when it is non-empty; otherwise the long name is shown.
std::string ShortName(const TFireLoad& material) {
  if (!material.ShortName.empty()) return material.ShortName;
  return LongName(material);
}

// Built on the first call; C++ makes that initialisation happen once even across threads. Pointers
// returned by Find into this array stay valid for the whole run.
const std::array<TFireLoad, kStandardFireLoadCount>& StandardFireLoads() {
  static const std::array<TFireLoad, kStandardFireLoadCount> materials = BuildStandardFireLoads();
  return materials;
}

// ---- FireLoadCatalogue -------------------------------------------------------

int FireLoadCatalogue::UserCount() const { return static_cast<int>(user_.size()); }

// Takes a 0-based position in the user list, not a catalogue index. An out-of-range position
// returns a default material by value.
TFireLoad FireLoadCatalogue::UserMaterial(int position) const {
  if (position < 0 || position >= UserCount()) return TFireLoad{};
  return user_[static_cast<std::size_t>(position)];
}

// Compares by position, so the same materials in another order count as different. Composition and
// ShortName are not compared, and the numbers must be exactly equal as doubles.
bool SameUserMaterials(const FireLoadCatalogue& a, const FireLoadCatalogue& b) {
  if (a.UserCount() != b.UserCount()) return false;
  for (int i = 0; i < a.UserCount(); ++i) {
    const TFireLoad x = a.UserMaterial(i);
    const TFireLoad y = b.UserMaterial(i);
    if (x.Name != y.Name || x.MinBurnEnergy != y.MinBurnEnergy || x.FireSpeed != y.FireSpeed ||
        x.SpecBurnSpeed != y.SpecBurnSpeed) {
      return false;
    }
  }
  return true;
}

// Copies only the name and the three numbers; composition and short name are dropped. The result
// is a catalogue index: the first user material gets kUserFireLoadIndexBase + 0. push_back may
// move the stored materials, so pointers taken earlier from Find into the user list must not be
// kept across this call.
int FireLoadCatalogue::AppendUserMaterial(const TFireLoad& material) {
  TFireLoad user;
  user.Name = material.Name;
  user.MinBurnEnergy = material.MinBurnEnergy;
  user.FireSpeed = material.FireSpeed;
  user.SpecBurnSpeed = material.SpecBurnSpeed;
  user_.push_back(std::move(user));
  return kUserFireLoadIndexBase + UserCount() - 1;
}

int FireLoadCatalogue::AddNewUserMaterial() {
  TFireLoad material;
  // The number is the count plus one. With two user materials the new one gets the prefix followed
  // by "3", and numbering restarts at 1 after ClearUserMaterials.
  material.Name = std::string(kNewUserFireLoadNamePrefix) + std::to_string(UserCount() + 1);
  material.MinBurnEnergy = kNewUserMinBurnEnergy;
  material.FireSpeed = kNewUserFireSpeed;
  material.SpecBurnSpeed = kNewUserSpecBurnSpeed;
  return AppendUserMaterial(material);
}

// An out-of-range position is ignored without any signal to the caller.
void FireLoadCatalogue::RenameUserMaterial(int position, std::string name) {
  if (position < 0 || position >= UserCount()) return;
  user_[static_cast<std::size_t>(position)].Name = std::move(name);
}

// Same position rules as RenameUserMaterial. The name is left untouched.
void FireLoadCatalogue::SetUserMaterialValues(int position, double min_burn_energy,
                                              double fire_speed, double spec_burn_speed) {
  if (position < 0 || position >= UserCount()) return;
  TFireLoad& material = user_[static_cast<std::size_t>(position)];
  material.MinBurnEnergy = min_burn_energy;
  material.FireSpeed = fire_speed;
  material.SpecBurnSpeed = spec_burn_speed;
}

// Afterwards every user index that slots still hold fails IsUser, so those slots show " - - -" and
// drop out of the sums.
void FireLoadCatalogue::ClearUserMaterials() { user_.clear(); }

bool FireLoadCatalogue::IsStandard(int index) {
  return index >= 0 && index < kStandardFireLoadCount;
}

bool FireLoadCatalogue::IsUser(int index) const {
  // index > 999 keeps index - 1000 free of overflow.
  return index >= kUserFireLoadIndexBase && index - kUserFireLoadIndexBase < UserCount();
}

// Standard indices are checked first; the two ranges must not overlap for an index to have one
// meaning.
bool FireLoadCatalogue::IsValid(int index) const { return IsStandard(index) || IsUser(index); }

// Returns a pointer into the static table or into the user list. A pointer into the user list
// becomes invalid after an append or a clear.
const TFireLoad* FireLoadCatalogue::Find(int index) const {
  if (IsStandard(index)) return &StandardFireLoads()[static_cast<std::size_t>(index)];
  if (IsUser(index)) return &user_[static_cast<std::size_t>(index - kUserFireLoadIndexBase)];
  return nullptr;
}

// Like the other getters below, an unknown index yields an empty string instead of failing.
std::string FireLoadCatalogue::GetLongName(int index) const {
  const TFireLoad* material = Find(index);
  return material ? LongName(*material) : std::string();
}

std::string FireLoadCatalogue::GetShortName(int index) const {
  const TFireLoad* material = Find(index);
  return material ? ShortName(*material) : std::string();
}

// An unknown index yields 0.0, which SumFireLoads never reaches because it skips such slots
// itself.
double FireLoadCatalogue::GetMinBurnEnergy(int index) const {
  const TFireLoad* material = Find(index);
  return material ? material->MinBurnEnergy : 0.0;
}

double FireLoadCatalogue::GetFireSpeed(int index) const {
  const TFireLoad* material = Find(index);
  return material ? material->FireSpeed : 0.0;
}

double FireLoadCatalogue::GetSpecBurnSpeed(int index) const {
  const TFireLoad* material = Find(index);
  return material ? material->SpecBurnSpeed : 0.0;
}

// Only user materials get kUserFireLoadReportSuffix, so a user material copied from a standard one
// can still be told apart in the report.
std::string FireLoadCatalogue::GetReportName(int index) const {
  if (!IsValid(index)) return std::string();
  std::string name = GetLongName(index);
  if (IsUser(index)) name += kUserFireLoadReportSuffix;
  return name;
}

// ---- Slots ------------------------------------------------------------------

FireLoadSlots DefaultFireLoadSlots() {
  FireLoadSlots slots;
  // Index 19 is row 20 of the table, because indices count from 0. The mass and its text are set
  // together, so a first read gives back 500. The other slots keep FireLoadSlot's defaults.
  slots[0].Index = 19;  // "Мебель; дерево + облицовка"
  slots[0].Mass = 500;
  slots[0].MassText = "500";
  return slots;
}

FireLoadSlotView ShowFireLoadSlot(const FireLoadSlot& slot, const FireLoadCatalogue& catalogue,
                                  char separator) {
  FireLoadSlotView view;
  const TFireLoad* material = catalogue.Find(slot.Index);
  // An unknown index leaves both labels at their defaults and shows only the placeholder.
  if (material == nullptr) {
    view.Panel = " - - -";
    return view;
  }
  view.Panel = catalogue.GetShortName(slot.Index);
  // The leading space matches the placeholder's own leading blank.
  view.Panel.insert(view.Panel.begin(), ' ');
  view.EnergyLabel = FormatShortest(material->MinBurnEnergy, separator) + " МДж/кг";
  view.BurnRateLabel = FormatShortest(material->SpecBurnSpeed, separator) + " кг/м2/с";
  return view;
}

void ShowFireLoadMasses(FireLoadSlots& slots, char separator) {
  // Rewrites every text from its stored mass, which replaces any typed text not yet read.
  for (FireLoadSlot& slot : slots) slot.MassText = FormatEditNumber(slot.Mass, separator);
}

// All texts are read into a local array first. If any of them fails, no slot's mass changes, and
// the first failure the reader keeps is returned.
std::optional<Message> ReadFireLoadMasses(FireLoadSlots& slots, char separator) {
  BoxReader reader(separator);
  std::array<double, kFireLoadSlotCount> masses{};
  for (std::size_t i = 0; i < slots.size(); ++i) masses[i] = reader.Read(slots[i].MassText);
  if (reader.Failed()) return reader.Failure();
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i].Mass = masses[i];
  return std::nullopt;
}

// Take 500 kg of row 20 (14.4 MJ/kg, ψ 0.0135, v 0.0154) and 100 kg of row 23 (40.9, 0.043, 1.7).
// TotalMass = 600 and SumMQ = 11290, so MeanQ ≈ 18.82 MJ/kg. SumMPsi = 11.05, so MeanPsi ≈ 0.0184,
// and MaxFlameSpeed = 1.7.
FireLoadTotals SumFireLoads(const FireLoadSlots& slots, const FireLoadCatalogue& catalogue) {
  FireLoadTotals totals;
  for (const FireLoadSlot& slot : slots) {
    const TFireLoad* material = catalogue.Find(slot.Index);
    // A slot with an unknown index is skipped whole, even if a mass was typed for it.
    if (material == nullptr) continue;
    ++totals.CountedSlots;
    totals.TotalMass += slot.Mass;
    totals.SumMQ += slot.Mass * material->MinBurnEnergy;
    totals.SumMPsi += slot.Mass * material->SpecBurnSpeed;
    if (material->FireSpeed > totals.MaxFlameSpeed) totals.MaxFlameSpeed = material->FireSpeed;
  }
  // The page refuses a total mass not above 0, so the means exist only then.
  if (totals.CountedSlots > 0 && totals.TotalMass > 0) {
    // Otherwise MeanQ and MeanPsi keep their defaults from FireLoadTotals.
    totals.MeanQ = totals.SumMQ / totals.TotalMass;
    totals.MeanPsi = totals.SumMPsi / totals.TotalMass;
  }
  return totals;
}

std::optional<Message> CheckFireLoadTotals(const FireLoadTotals& totals) {
  // Having no counted slot is reported before a zero mass. A NaN total also fails the !(> 0) test.
  if (totals.CountedSlots == 0) {
    return Message{Severity::kError, std::string(kNoFireLoadMessage)};
  }
  if (!(totals.TotalMass > 0)) {
    return Message{Severity::kError, std::string(kZeroFireLoadMassMessage)};
  }
  return std::nullopt;
}

FireLoadPageResult AcceptFireLoadSlots(FireLoadSlots& slots, const FireLoadCatalogue& catalogue,
                                       char separator) {
  FireLoadPageResult result;
  // On a read failure Totals stays default and no check runs. Read masses are stored before the
  // check, so a total-mass error still leaves them in the slots.
  if (std::optional<Message> error = ReadFireLoadMasses(slots, separator)) {
    result.Message = std::move(error);
    return result;
  }
  result.Totals = SumFireLoads(slots, catalogue);
  result.Message = CheckFireLoadTotals(result.Totals);
  return result;
}

}  // namespace loris
