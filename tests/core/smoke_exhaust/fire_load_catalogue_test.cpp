/*
 * Checks the fire-load catalogue and the slot arithmetic through their public functions, with no
 * window involved. The standard table holds indices 0..80. User materials are numbered 1000 plus
 * their position in the user list. Fire-load slots pair such an index with a mass and the mass's
 * text. SumFireLoads turns the slots into mass-weighted means and the fastest flame speed, and
 * CheckFireLoadTotals refuses those totals when nothing is counted or the total mass is not above
 * zero. AcceptFireLoadSlots first parses every MassText: one unreadable text stores no mass at all
 * and gives no totals.
 */
#include "smoke_exhaust/fire_load_catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace loris {
namespace {

// 64-bit FNV-1a: a checksum of the catalogue texts that does not depend on
// how the catalogue is built.
std::uint64_t Fnv1a(const std::string& text) {
  // These are the well-known FNV-1a 64-bit offset basis and prime.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  // Each byte is taken as unsigned char, so UTF-8 bytes above 0x7F are xored as 128..255 rather
  // than sign-extended, which would change every hash.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// ---- The standard catalogue --------------------------------------------------

struct RowCase {
  // Row 20 (Мебель) is therefore catalogue index 19, the index the slot and dialog tests use.
  int row;  // 1-based, as the catalogue table numbers it
  const char* name;
  const char* composition;
  // These are the table's columns in the order MinBurnEnergy, FireSpeed, SpecBurnSpeed.
  double q, v, psi;
};

TEST(FireLoadCatalogue, StandardRowsAsTabled) {
  // The sample covers the first and last rows, empty compositions, multi-part mixture texts and
  // row 63, whose flame speed is 0.
  const RowCase cases[] = {
      {1, "Здание 1-2 степени огнестойкости", "мебель + бытовые изделия", 13.8, 0.0108, 0.0145},
      {7, "Кабинет", "мебель + бумага (0.75+0.25)", 14.002, 0.042, 0.0129},
      {8, "Помещение, облицованное панелями ДВП", "", 18.1, 0.0405, 0.0143},
      {20, "Мебель", "дерево + облицовка", 14.4, 0.0154, 0.0135},
      {23, "Толуол", "", 40.9, 1.7, 0.043},
      {25, "Бензин А76", "", 43.2, 0.5, 0.0585},
      {55, "Провода в резиновой изоляции типа КПРТ, ПТ, ВПРС", "", 37.8, 0.005, 0.1917},
      {59, "Автомобиль", "0.3 (резина, бензин) + 0.15 (ППУ, иск. кожа ПВХ) + 0.1 эмаль", 31.7,
       0.0068, 0.0233},
      {62, "Упаковка", "бумага + картон + поли (этилен+стирол) (0.4+0.3+0.15+0.15)", 23.54, 0.004,
       0.0132},
      {63, "Индустриальное масло", "", 42.7, 0, 0.043},
      {65, "Отделка", "ковролин", 15.397, 0.021, 0.013},
      {75, "Администр. помещения, уч. кл. школ, ВУЗов, каб. поликлиники", "", 14, 0.0045, 0.0137},
      {81, "Спортзалы", "", 16.7, 0.0045, 0.014},
  };
  const auto& materials = StandardFireLoads();
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.row);
    // The rows are 1-based, so row 1 is materials[0].
    const TFireLoad& m = materials[c.row - 1];
    EXPECT_EQ(m.Name, c.name);
    EXPECT_EQ(m.Composition, c.composition);
    // No standard row carries its own short name.
    EXPECT_EQ(m.ShortName, "");
    // The doubles are compared exactly, so each catalogue value must be the same literal as the
    // table's, for example 14.002 and not a mixture computed at run time.
    EXPECT_EQ(m.MinBurnEnergy, c.q);
    EXPECT_EQ(m.FireSpeed, c.v);
    EXPECT_EQ(m.SpecBurnSpeed, c.psi);
  }
}

// Sums and text checksums worked out from the catalogue table on its own.
TEST(FireLoadCatalogue, ColumnChecksums) {
  double sum_q = 0, sum_v = 0, sum_psi = 0;
  int with_composition = 0;
  std::string long_names;
  for (const TFireLoad& m : StandardFireLoads()) {
    sum_q += m.MinBurnEnergy;
    sum_v += m.FireSpeed;
    sum_psi += m.SpecBurnSpeed;
    if (!m.Composition.empty()) ++with_composition;
    EXPECT_TRUE(m.ShortName.empty()) << m.Name;
    if (!long_names.empty()) long_names += '\n';
    long_names += LongName(m);
  }
  // The tolerances are tight enough that changing any single value of the 81 rows in its last
  // tabled digit breaks the sum.
  EXPECT_NEAR(sum_q, 1737.851, 1e-9);
  EXPECT_NEAR(sum_v, 7.6576, 1e-12);
  EXPECT_NEAR(sum_psi, 1.8456, 1e-12);
  EXPECT_EQ(with_composition, 49);
  // size() counts bytes of the 81 long names joined by 80 newlines.
  EXPECT_EQ(long_names.size(), 5582u);
  // The hash catches any change in a name, in a composition, or in the way LongName joins the two.
  EXPECT_EQ(Fnv1a(long_names), 0x4e67ec5b6c6f926full);
}

TEST(FireLoadCatalogue, LongAndShortNames) {
  TFireLoad m;
  m.Name = "Мебель";
  // With no composition, LongName is the bare name, with no trailing "; ".
  EXPECT_EQ(LongName(m), "Мебель");
  EXPECT_EQ(ShortName(m), "Мебель");
  m.Composition = "дерево + облицовка";
  // A non-empty composition is appended after "; ".
  EXPECT_EQ(LongName(m), "Мебель; дерево + облицовка");
  EXPECT_EQ(ShortName(m), "Мебель; дерево + облицовка");
  m.ShortName = "Мебель (кор.)";
  // ShortName prefers the material's own ShortName field once it is set, while LongName ignores
  // that field.
  EXPECT_EQ(ShortName(m), "Мебель (кор.)");
  EXPECT_EQ(LongName(m), "Мебель; дерево + облицовка");
}

// ---- Material index ---------------------------------------------------------

TEST(FireLoadCatalogue, IndexRulesAtTheEdges) {
  struct Case {
    int index;
    int users;
    bool standard, user;
  };
  // Standard indices are 0..80 whatever the user count. User indices run from 1000 to 1000 + users
  // - 1. The gap 81..999, negatives and INT_MAX/INT_MIN are never valid; 1001 becomes valid only
  // once there are two users.
  const Case cases[] = {
      {-1, 0, false, false},      {0, 0, true, false},        {80, 0, true, false},
      {81, 0, false, false},      {500, 2, false, false},     {999, 0, false, false},
      {999, 2, false, false},     {1000, 0, false, false},    {1000, 1, false, true},
      {1001, 1, false, false},    {1001, 2, false, true},     {1002, 2, false, false},
      {INT_MAX, 2, false, false}, {INT_MIN, 2, false, false}, {-1000, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "index " << c.index << ", users " << c.users);
    // Each case gets a fresh catalogue, so it holds exactly c.users user materials.
    FireLoadCatalogue catalogue;
    for (int i = 0; i < c.users; ++i) catalogue.AddNewUserMaterial();
    // IsStandard is static and so cannot depend on the user count.
    EXPECT_EQ(FireLoadCatalogue::IsStandard(c.index), c.standard);
    EXPECT_EQ(catalogue.IsUser(c.index), c.user);
    EXPECT_EQ(catalogue.IsValid(c.index), c.standard || c.user);
    // Find returns non-null exactly for the indices IsValid accepts.
    EXPECT_EQ(catalogue.Find(c.index) != nullptr, c.standard || c.user);
  }
}

TEST(FireLoadCatalogue, QueriesForValidAndInvalidIndices) {
  FireLoadCatalogue catalogue;
  TFireLoad own;
  own.Name = "Склад шин";
  own.MinBurnEnergy = 33.5;
  own.FireSpeed = 0.03;
  own.SpecBurnSpeed = 0.02;
  // AppendUserMaterial returns the new material's catalogue index; the first one is 1000.
  EXPECT_EQ(catalogue.AppendUserMaterial(own), 1000);

  EXPECT_EQ(catalogue.GetLongName(19), "Мебель; дерево + облицовка");
  EXPECT_EQ(catalogue.GetShortName(19), "Мебель; дерево + облицовка");
  EXPECT_EQ(catalogue.GetMinBurnEnergy(19), 14.4);
  EXPECT_EQ(catalogue.GetFireSpeed(19), 0.0154);
  EXPECT_EQ(catalogue.GetSpecBurnSpeed(19), 0.0135);
  // A standard row's report name equals its long name, while a user material's report name gets
  // the suffix checked below.
  EXPECT_EQ(catalogue.GetReportName(19), "Мебель; дерево + облицовка");

  EXPECT_EQ(catalogue.GetLongName(1000), "Склад шин");
  EXPECT_EQ(catalogue.GetShortName(1000), "Склад шин");
  EXPECT_EQ(catalogue.GetMinBurnEnergy(1000), 33.5);
  EXPECT_EQ(catalogue.GetFireSpeed(1000), 0.03);
  EXPECT_EQ(catalogue.GetSpecBurnSpeed(1000), 0.02);
  EXPECT_EQ(catalogue.GetReportName(1000), "Склад шин (добавлено пользователем)");

  // Invalid indices on both sides of each range give empty texts and zero values rather than
  // failing.
  for (int index : {-1, 81, 999, 1001}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(catalogue.GetLongName(index), "");
    EXPECT_EQ(catalogue.GetShortName(index), "");
    EXPECT_EQ(catalogue.GetReportName(index), "");
    EXPECT_EQ(catalogue.GetMinBurnEnergy(index), 0.0);
    EXPECT_EQ(catalogue.GetFireSpeed(index), 0.0);
    EXPECT_EQ(catalogue.GetSpecBurnSpeed(index), 0.0);
  }
}

// ---- User materials ---------------------------------------------------------

TEST(FireLoadCatalogue, NewUserMaterialsAreNumberedByTheirPosition) {
  FireLoadCatalogue catalogue;
  // The returned index is 1000 plus the new position.
  EXPECT_EQ(catalogue.AddNewUserMaterial(), 1000);
  EXPECT_EQ(catalogue.AddNewUserMaterial(), 1001);
  const TFireLoad second = catalogue.UserMaterial(1);
  // A new material is named by its 1-based position and takes the defaults 13.8, 0.022 and 0.0145.
  EXPECT_EQ(second.Name, "Пользовательская 2");
  EXPECT_EQ(second.MinBurnEnergy, 13.8);
  EXPECT_EQ(second.FireSpeed, 0.022);
  EXPECT_EQ(second.SpecBurnSpeed, 0.0145);

  // The number is the position, not a running counter: a renamed material
  // does not shift it, a replaced list starts again.
  catalogue.RenameUserMaterial(0, "Склад");
  EXPECT_EQ(catalogue.AddNewUserMaterial(), 1002);
  EXPECT_EQ(catalogue.UserMaterial(2).Name, "Пользовательская 3");
  catalogue.ClearUserMaterials();
  TFireLoad loaded;
  loaded.Name = "Из файла";
  catalogue.AppendUserMaterial(loaded);
  catalogue.AddNewUserMaterial();
  // After the clear, the loaded material sits at position 0, so the added one is the second and is
  // named "2".
  EXPECT_EQ(catalogue.UserMaterial(1).Name, "Пользовательская 2");
  EXPECT_EQ(catalogue.UserCount(), 2);
}

TEST(FireLoadCatalogue, UserMaterialsKeepOnlyNameAndNumbers) {
  FireLoadCatalogue catalogue;
  TFireLoad material = StandardFireLoads()[0];
  material.ShortName = "Здание";
  catalogue.AppendUserMaterial(material);
  const TFireLoad user = catalogue.UserMaterial(0);
  EXPECT_EQ(user.Name, "Здание 1-2 степени огнестойкости");
  // Appending keeps only the name and the three numbers: the composition and short name are
  // dropped.
  EXPECT_EQ(user.Composition, "");
  EXPECT_EQ(user.ShortName, "");
  EXPECT_EQ(user.FireSpeed, 0.0108);
  // The long name therefore has no "; composition" part.
  EXPECT_EQ(catalogue.GetLongName(1000), "Здание 1-2 степени огнестойкости");
}

TEST(FireLoadCatalogue, SameUserMaterialsComparesNamesAndNumbersInOrder) {
  FireLoadCatalogue before;
  before.AddNewUserMaterial();
  before.RenameUserMaterial(0, "Склад");
  EXPECT_TRUE(SameUserMaterials(before, before));
  // Two empty user lists compare equal.
  EXPECT_TRUE(SameUserMaterials(FireLoadCatalogue{}, FireLoadCatalogue{}));

  FireLoadCatalogue after = before;
  EXPECT_TRUE(SameUserMaterials(before, after));
  after.AddNewUserMaterial();  // "Добавить", even when the dialog is cancelled
  EXPECT_FALSE(SameUserMaterials(before, after));
  // The comparison gives the same answer in both argument orders.
  EXPECT_FALSE(SameUserMaterials(after, before));

  after = before;
  after.RenameUserMaterial(0, "Склад 2");
  EXPECT_FALSE(SameUserMaterials(before, after));

  const TFireLoad m = before.UserMaterial(0);
  // Each case raises exactly one of the three values by 1, so each value is shown to take part in
  // the comparison.
  const struct {
    double energy, speed, rate;
  } changed[] = {{m.MinBurnEnergy + 1, m.FireSpeed, m.SpecBurnSpeed},
                 {m.MinBurnEnergy, m.FireSpeed + 1, m.SpecBurnSpeed},
                 {m.MinBurnEnergy, m.FireSpeed, m.SpecBurnSpeed + 1}};
  for (const auto& c : changed) {
    after = before;
    after.SetUserMaterialValues(0, c.energy, c.speed, c.rate);
    EXPECT_FALSE(SameUserMaterials(before, after));
  }
  // Set again to the same values: nothing changed.
  after = before;
  after.SetUserMaterialValues(0, m.MinBurnEnergy, m.FireSpeed, m.SpecBurnSpeed);
  after.RenameUserMaterial(0, "Склад");
  EXPECT_TRUE(SameUserMaterials(before, after));

  // The same materials in another order are another list.
  FireLoadCatalogue two;
  two.AddNewUserMaterial();
  two.AddNewUserMaterial();
  FireLoadCatalogue swapped;
  swapped.AppendUserMaterial(two.UserMaterial(1));
  swapped.AppendUserMaterial(two.UserMaterial(0));
  // The same two materials in reverse order compare unequal, because materials are compared
  // position by position.
  EXPECT_FALSE(SameUserMaterials(two, swapped));
}

TEST(FireLoadCatalogue, UserMaterialOutsideTheListIsEmpty) {
  FireLoadCatalogue catalogue;
  catalogue.AddNewUserMaterial();
  // UserMaterial takes a list position, not a catalogue index. With one material, -1, 1 and 1000
  // are all outside the list.
  for (int position : {-1, 1, 1000}) {
    SCOPED_TRACE(position);
    const TFireLoad m = catalogue.UserMaterial(position);
    EXPECT_EQ(m.Name, "");
    EXPECT_EQ(m.MinBurnEnergy, 0.0);
    EXPECT_EQ(m.FireSpeed, 0.0);
    EXPECT_EQ(m.SpecBurnSpeed, 0.0);
  }
  // Changing a material that is not there changes nothing.
  catalogue.RenameUserMaterial(1, "x");
  // Position -1 is also ignored by SetUserMaterialValues.
  catalogue.SetUserMaterialValues(-1, 1, 2, 3);
  EXPECT_EQ(catalogue.UserCount(), 1);
  EXPECT_EQ(catalogue.UserMaterial(0).Name, "Пользовательская 1");
  EXPECT_EQ(catalogue.UserMaterial(0).MinBurnEnergy, 13.8);
}

// ---- Slots ------------------------------------------------------------------

TEST(FireLoadSlots, DefaultsAndTheirDisplay) {
  const FireLoadSlots slots = DefaultFireLoadSlots();
  const FireLoadCatalogue catalogue;
  // Only slot 0 starts filled: index 19 (Мебель) with 500 kg.
  EXPECT_EQ(slots[0].Index, 19);
  EXPECT_EQ(slots[0].Mass, 500.0);
  EXPECT_EQ(slots[0].MassText, "500");
  for (int i = 1; i < kFireLoadSlotCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slots[i].Index, -1);
    EXPECT_EQ(slots[i].Mass, 0.0);
    EXPECT_EQ(slots[i].MassText, "0");
    // An empty slot's panel keeps the same leading space as a filled one.
    const FireLoadSlotView empty = ShowFireLoadSlot(slots[i], catalogue, ',');
    EXPECT_EQ(empty.Panel, " - - -");
    EXPECT_EQ(empty.EnergyLabel, "");
    EXPECT_EQ(empty.BurnRateLabel, "");
  }
  const FireLoadSlotView comma = ShowFireLoadSlot(slots[0], catalogue, ',');
  EXPECT_EQ(comma.Panel, " Мебель; дерево + облицовка");
  // The given separator replaces the decimal point, so 14.4 is shown as "14,4".
  EXPECT_EQ(comma.EnergyLabel, "14,4 МДж/кг");
  EXPECT_EQ(comma.BurnRateLabel, "0,0135 кг/м2/с");
  const FireLoadSlotView point = ShowFireLoadSlot(slots[0], catalogue, '.');
  EXPECT_EQ(point.EnergyLabel, "14.4 МДж/кг");
  EXPECT_EQ(point.BurnRateLabel, "0.0135 кг/м2/с");
}

TEST(FireLoadSlots, UserMaterialSlotShowsItsNameOrNothingPastTheList) {
  FireLoadCatalogue catalogue;
  catalogue.AddNewUserMaterial();
  FireLoadSlot slot;
  slot.Index = 1000;
  FireLoadSlotView view = ShowFireLoadSlot(slot, catalogue, ',');
  EXPECT_EQ(view.Panel, " Пользовательская 1");
  EXPECT_EQ(view.EnergyLabel, "13,8 МДж/кг");
  EXPECT_EQ(view.BurnRateLabel, "0,0145 кг/м2/с");
  // A project loaded with fewer user materials than the slot points past.
  slot.Index = 1001;
  view = ShowFireLoadSlot(slot, catalogue, ',');
  EXPECT_EQ(view.Panel, " - - -");
  EXPECT_EQ(view.EnergyLabel, "");
}

TEST(FireLoadSlots, MassEditsShowTheShortestText) {
  FireLoadSlots slots = DefaultFireLoadSlots();
  // 0.4 * 3 is not exactly 1.2 as a double, yet its text below is "1,2", so the formatting does
  // not print the binary remainder.
  slots[1].Mass = 0.4 * 3;
  slots[2].Mass = 1234.5;
  // ShowFireLoadMasses rewrites every slot's MassText from its Mass.
  ShowFireLoadMasses(slots, ',');
  EXPECT_EQ(slots[0].MassText, "500");
  EXPECT_EQ(slots[1].MassText, "1,2");
  EXPECT_EQ(slots[2].MassText, "1234,5");
  EXPECT_EQ(slots[3].MassText, "0");
  ShowFireLoadMasses(slots, '.');
  EXPECT_EQ(slots[1].MassText, "1.2");
}

// ---- Totals -----------------------------------------------------------------

class FireLoadTotalsTest : public testing::Test {
 protected:
  FireLoadTotalsTest() {
    TFireLoad tyres;
    tyres.Name = "Шины";
    tyres.MinBurnEnergy = 33.5;
    tyres.FireSpeed = -0.5;  // typed by the user; never a maximum
    tyres.SpecBurnSpeed = 0.02;
    catalogue.AppendUserMaterial(tyres);  // 1000
    // Every slot is reset, so only the slots given by Set take part; a default slot is never
    // counted.
    for (FireLoadSlot& slot : slots) slot = FireLoadSlot{};
  }

  // Set leaves MassText as it was, since SumFireLoads reads only Mass.
  void Set(int slot, int index, double mass) {
    slots[slot].Index = index;
    slots[slot].Mass = mass;
  }

  FireLoadCatalogue catalogue;
  FireLoadSlots slots;
};

TEST_F(FireLoadTotalsTest, DefaultProject) {
  slots = DefaultFireLoadSlots();
  // Traced: SumMQ = 500 * 14.4 = 7200, and MeanQ = 7200 / 500 = 14.4.
  const FireLoadTotals t = SumFireLoads(slots, catalogue);
  EXPECT_EQ(t.CountedSlots, 1);
  EXPECT_EQ(t.TotalMass, 500.0);
  EXPECT_NEAR(t.SumMQ, 7200.0, 1e-9);
  EXPECT_NEAR(t.MeanQ, 14.4, 1e-12);
  EXPECT_NEAR(t.MeanPsi, 0.0135, 1e-15);
  // With one counted slot, the fastest flame is that slot's own speed.
  EXPECT_EQ(t.MaxFlameSpeed, 0.0154);
  EXPECT_FALSE(CheckFireLoadTotals(t).has_value());
}

TEST_F(FireLoadTotalsTest, MassWeightedMeansAndFastestFlame) {
  Set(0, 19, 500);    // Мебель: 14.4, 0.0154, 0.0135
  Set(4, 22, 100);    // Толуол: 40.9, 1.7, 0.043
  Set(7, 62, 0);      // Индустриальное масло: counts with no mass, v = 0
  Set(9, 1000, 0);    // user material, v < 0
  Set(2, 999, 300);   // no material: its mass is left out
  Set(3, 1001, 300);  // past the user list: left out
  const FireLoadTotals t = SumFireLoads(slots, catalogue);
  // The four counted slots are 19, 22, 62 and 1000. A valid index counts even with zero mass.
  EXPECT_EQ(t.CountedSlots, 4);
  // Total mass = 500 + 100 + 0 + 0; the 300 kg in each slot with an invalid index is left out.
  EXPECT_EQ(t.TotalMass, 600.0);
  EXPECT_NEAR(t.SumMQ, 11290.0, 1e-9);                  // 7200 + 4090
  EXPECT_NEAR(t.SumMPsi, 11.05, 1e-12);                 // 6.75 + 4.3
  EXPECT_NEAR(t.MeanQ, 18.816666666666666, 1e-12);      // 11290 / 600
  EXPECT_NEAR(t.MeanPsi, 0.018416666666666668, 1e-15);  // 11.05 / 600
  // This is the maximum of 0.0154, 1.7, 0 and -0.5.
  EXPECT_EQ(t.MaxFlameSpeed, 1.7);
  EXPECT_FALSE(CheckFireLoadTotals(t).has_value());
}

TEST_F(FireLoadTotalsTest, NoValidSlotIsRefused) {
  Set(0, -1, 500);
  Set(1, 81, 500);
  Set(2, 999, 500);
  Set(3, 1001, 500);
  const FireLoadTotals t = SumFireLoads(slots, catalogue);
  // With nothing counted, every total stays at zero.
  EXPECT_EQ(t.CountedSlots, 0);
  EXPECT_EQ(t.TotalMass, 0.0);
  EXPECT_EQ(t.MeanQ, 0.0);
  EXPECT_EQ(t.MeanPsi, 0.0);
  EXPECT_EQ(t.MaxFlameSpeed, 0.0);
  const auto message = CheckFireLoadTotals(t);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->severity, Severity::kError);
  EXPECT_EQ(message->text, "Не заданы горючие вещества.");
}

TEST_F(FireLoadTotalsTest, MassNotAboveZeroIsRefusedWithoutDividing) {
  for (double mass : {0.0, -5.0}) {
    SCOPED_TRACE(mass);
    Set(0, 19, mass);
    const FireLoadTotals t = SumFireLoads(slots, catalogue);
    EXPECT_EQ(t.CountedSlots, 1);
    // When the total mass is not above zero the means are left at 0, while MaxFlameSpeed is still
    // taken from the counted slot.
    EXPECT_EQ(t.MeanQ, 0.0);  // no 0/0
    EXPECT_EQ(t.MeanPsi, 0.0);
    EXPECT_FALSE(std::isnan(t.MeanQ));
    EXPECT_EQ(t.MaxFlameSpeed, 0.0154);
    const auto message = CheckFireLoadTotals(t);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->severity, Severity::kError);
    EXPECT_EQ(message->text, "Общая масса горючих веществ должна быть больше 0 кг.");
  }
  // A negative mass beside a larger positive one passes as entered.
  Set(1, 20, 10);
  const FireLoadTotals t = SumFireLoads(slots, catalogue);
  EXPECT_EQ(t.TotalMass, 5.0);
  EXPECT_FALSE(CheckFireLoadTotals(t).has_value());
}

TEST_F(FireLoadTotalsTest, AcceptReadsEveryMassEditThroughTheFilter) {
  Set(0, 19, 0);
  Set(5, -1, 0);
  for (char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    // "1 20,5 кг" reads as 120.5 with either separator: the space and the unit are dropped, and
    // both ',' and '.' act as the decimal mark.
    slots[0].MassText = "1 20,5 кг";
    slots[5].MassText = "7.5";  // empty slot: read and kept, not counted
    // A text with no digits reads as 0 without any message.
    slots[6].MassText = "abc";
    const FireLoadPageResult result = AcceptFireLoadSlots(slots, catalogue, separator);
    EXPECT_FALSE(result.Message.has_value());
    EXPECT_EQ(slots[0].Mass, 120.5);
    EXPECT_EQ(slots[5].Mass, 7.5);
    EXPECT_EQ(slots[6].Mass, 0.0);
    EXPECT_EQ(result.Totals.TotalMass, 120.5);
    EXPECT_EQ(result.Totals.CountedSlots, 1);
  }
  // An empty text reads as 0, so the total becomes 0 and the totals check refuses it.
  slots[0].MassText = "";
  const FireLoadPageResult zero = AcceptFireLoadSlots(slots, catalogue, ',');
  ASSERT_TRUE(zero.Message.has_value());
  EXPECT_EQ(zero.Message->text, "Общая масса горючих веществ должна быть больше 0 кг.");
}

TEST_F(FireLoadTotalsTest, UnreadableMassStoresNothing) {
  Set(0, 19, 500);
  Set(1, 20, 40);
  slots[0].MassText = "600";
  slots[1].MassText = std::string(400, '9');  // too large for a double
  const FireLoadPageResult result = AcceptFireLoadSlots(slots, catalogue, ',');
  ASSERT_TRUE(result.Message.has_value());
  EXPECT_EQ(result.Message->severity, Severity::kError);
  // The message quotes only the first 24 characters followed by an ellipsis.
  EXPECT_EQ(result.Message->text,
            "«" + std::string(24, '9') + "…» - не число: в нем слишком много цифр.");
  // Nothing is stored, not even slot 0's readable "600", so the slots stay as they were before
  // Accept.
  EXPECT_EQ(slots[0].Mass, 500.0);
  EXPECT_EQ(slots[1].Mass, 40.0);
  // No totals are computed when a text cannot be read.
  EXPECT_EQ(result.Totals.CountedSlots, 0);
}

}  // namespace
}  // namespace loris
