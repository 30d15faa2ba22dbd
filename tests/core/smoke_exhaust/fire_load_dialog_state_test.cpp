/*
 * Drives the state of the dialog that picks a material for one fire-load slot, without any window.
 * Each test opens it with the slot's index and calls what the user would trigger: page switches,
 * list choices, edit texts, Add, confirming a question. It then reads the outcome through View,
 * Selection and PressOk. The state keeps one position for the standard list and one for the user
 * list, and Selection follows the page that is shown. Typed values reach the catalogue only when
 * PressOk accepts them, while Add changes the catalogue at once. PressOk reports whether the
 * dialog closes, the chosen index, and any message with the edit it concerns.
 */
#include "smoke_exhaust/fire_load_dialog_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace loris {
namespace {

// This is the same 64-bit FNV-1a as in the catalogue test; unsigned char keeps UTF-8 bytes above
// 0x7F from being sign-extended.
std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

using Page = FireLoadDialogPage;

// A window's catalogue with two user materials and the dialog it owns.
class FireLoadDialogTest : public testing::Test {
 protected:
  // The two user materials get indices 1000 and 1001, which are positions 1 and 2 in the user
  // list.
  FireLoadDialogTest() {
    TFireLoad tyres;
    tyres.Name = "Склад шин";
    tyres.MinBurnEnergy = 33.5;
    tyres.FireSpeed = 0.0068;
    tyres.SpecBurnSpeed = 0.0233;
    catalogue.AppendUserMaterial(tyres);  // 1000
    TFireLoad paper;
    paper.Name = "Архив";
    paper.MinBurnEnergy = 14.5;
    paper.FireSpeed = 0.006;
    paper.SpecBurnSpeed = 0.011;
    catalogue.AppendUserMaterial(paper);  // 1001
  }

  FireLoadDialogView View(char separator = ',') const { return dialog.View(catalogue, separator); }

  FireLoadCatalogue catalogue;
  FireLoadDialogState dialog;
};

TEST(FireLoadDialogLists, StandardListItems) {
  const std::vector<std::string>& items = StandardFireLoadListItems();
  // The 82 items are "НЕ ЗАДАНО" at position 0 followed by the 81 rows, so list position =
  // catalogue index + 1.
  ASSERT_EQ(items.size(), 82u);
  EXPECT_EQ(items[0], "НЕ ЗАДАНО");
  // Each item is the 1-based row number, a point, two spaces, then the long name.
  EXPECT_EQ(items[1], "1.  Здание 1-2 степени огнестойкости; мебель + бытовые изделия");
  EXPECT_EQ(items[20], "20.  Мебель; дерево + облицовка");
  EXPECT_EQ(items[23], "23.  Толуол");
  EXPECT_EQ(items[81], "81.  Спортзалы");
  std::string all;
  for (const std::string& item : items) {
    if (!all.empty()) all += '\n';
    all += item;
  }
  // Worked out from the catalogue table on its own.
  EXPECT_EQ(all.size(), 5996u);
  // The hash catches any change in numbering, spacing or text across all items.
  EXPECT_EQ(Fnv1a(all), 0xee0328e5178483c2ull);
}

TEST_F(FireLoadDialogTest, AsCreated) {
  const FireLoadDialogState fresh;
  const FireLoadCatalogue empty;
  const FireLoadDialogView view = fresh.View(empty, ',');
  // A fresh dialog selects nothing and shows the standard page.
  EXPECT_EQ(fresh.Selection(), -1);
  EXPECT_EQ(view.Page, Page::Standard);
  EXPECT_EQ(view.StandardPosition, 0);
  EXPECT_EQ(view.EnergyLabel, "");
  EXPECT_FALSE(view.BurnRateUnitVisible);
  // The user list always starts with the "not set" entry, even when there are no user materials.
  EXPECT_EQ(view.UserItems, std::vector<std::string>{"НЕ ЗАДАНО"});
  EXPECT_EQ(view.UserPosition, 0);
  EXPECT_FALSE(view.EditsEnabled);
  EXPECT_EQ(UserFireLoadListItems(catalogue),
            (std::vector<std::string>{"НЕ ЗАДАНО", "1.  Склад шин", "2.  Архив"}));
}

TEST_F(FireLoadDialogTest, OpeningFollowsTheSlotIndex) {
  struct Case {
    int index;
    Page page;
    int standard_position;  // checked on the standard page
    int user_position;      // checked on the user page
  };
  // A standard index i opens the standard list at i + 1. A valid user index 1000 + k opens the
  // user page at k + 1. Indices 81, 999, 1002 and 5000 are invalid and land on the standard page
  // with position 0.
  const Case cases[] = {
      {-1, Page::Standard, 0, 0},   {0, Page::Standard, 1, 0},  {19, Page::Standard, 20, 0},
      {80, Page::Standard, 81, 0},  {81, Page::Standard, 0, 0}, {999, Page::Standard, 0, 0},
      {1000, Page::User, 0, 1},     {1001, Page::User, 0, 2},   {1002, Page::Standard, 0, 0},
      {5000, Page::Standard, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    FireLoadDialogState state;
    state.Open(c.index, catalogue, ',');
    const FireLoadDialogView view = state.View(catalogue, ',');
    EXPECT_EQ(view.Page, c.page);
    // Opening never changes the selection, even where the list cannot show it.
    EXPECT_EQ(state.Selection(), c.index);
    if (c.page == Page::Standard) {
      EXPECT_EQ(view.StandardPosition, c.standard_position);
      // The burn-rate unit is shown only while a row is chosen.
      EXPECT_EQ(view.BurnRateUnitVisible, c.standard_position != 0);
    } else {
      EXPECT_EQ(view.UserPosition, c.user_position);
      EXPECT_TRUE(view.EditsEnabled);
    }
  }
}

TEST_F(FireLoadDialogTest, StandardPageShowsTheChosenValues) {
  dialog.Open(19, catalogue, ',');
  FireLoadDialogView view = View(',');
  // Each value and its unit are separated by two spaces. The burn-rate label holds only the number
  // and the spaces, because its unit is shown separately.
  EXPECT_EQ(view.EnergyLabel, "14,4  МДж/кг");
  EXPECT_EQ(view.FlameSpeedLabel, "0,0154  м/с");
  EXPECT_EQ(view.BurnRateLabel, "0,0135  ");
  EXPECT_TRUE(view.BurnRateUnitVisible);
  EXPECT_EQ(View('.').EnergyLabel, "14.4  МДж/кг");

  // ChooseStandard takes a list position, so position 23 selects index 22.
  dialog.ChooseStandard(23);
  EXPECT_EQ(dialog.Selection(), 22);
  view = View(',');
  EXPECT_EQ(view.StandardPosition, 23);
  EXPECT_EQ(view.EnergyLabel, "40,9  МДж/кг");
  EXPECT_EQ(view.FlameSpeedLabel, "1,7  м/с");
  EXPECT_EQ(view.BurnRateLabel, "0,043  ");

  dialog.ChooseStandard(63);  // Индустриальное масло, v = 0
  // A zero value is shown as "0".
  EXPECT_EQ(View(',').FlameSpeedLabel, "0  м/с");

  // Position 0 ("not set"), 82 (past the end) and -3 all clear the selection to -1 and empty the
  // labels.
  for (int position : {0, 82, -3}) {
    SCOPED_TRACE(position);
    dialog.ChooseStandard(position);
    EXPECT_EQ(dialog.Selection(), -1);
    view = View(',');
    EXPECT_EQ(view.StandardPosition, 0);
    EXPECT_EQ(view.EnergyLabel, "");
    EXPECT_EQ(view.FlameSpeedLabel, "");
    EXPECT_EQ(view.BurnRateLabel, "");
    EXPECT_FALSE(view.BurnRateUnitVisible);
  }
}

TEST_F(FireLoadDialogTest, EmptySlotStaysEmptyOnOk) {
  dialog.Open(-1, catalogue, ',');
  const FireLoadDialogOk ok = dialog.PressOk(catalogue, ',');
  EXPECT_TRUE(ok.Closed);
  EXPECT_EQ(ok.Selection, -1);
  EXPECT_FALSE(ok.Message.has_value());
}

TEST_F(FireLoadDialogTest, OkOnStandardPageGivesTheChosenRow) {
  dialog.Open(-1, catalogue, ',');
  dialog.ChooseStandard(20);
  const FireLoadDialogOk ok = dialog.PressOk(catalogue, ',');
  EXPECT_TRUE(ok.Closed);
  // List position 20 gives catalogue index 19.
  EXPECT_EQ(ok.Selection, 19);
}

TEST_F(FireLoadDialogTest, UserPageOnNotSetGivesNoMaterial) {
  dialog.Open(19, catalogue, ',');
  dialog.ShowPage(Page::User, catalogue, ',');
  // The user page with "not set" selected gives 999, one below the first user index.
  EXPECT_EQ(dialog.Selection(), 999);
  const FireLoadDialogView view = View();
  EXPECT_FALSE(view.EditsEnabled);
  EXPECT_EQ(view.NameText, "");
  EXPECT_EQ(view.EnergyText, "");
  const FireLoadDialogOk ok = dialog.PressOk(catalogue, ',');
  EXPECT_TRUE(ok.Closed);
  EXPECT_EQ(ok.Selection, 999);
  // OK still closes and hands back 999, which no slot can show; nothing is added to the catalogue.
  EXPECT_FALSE(catalogue.IsValid(ok.Selection));
  EXPECT_EQ(catalogue.UserCount(), 2);
}

TEST_F(FireLoadDialogTest, SelectionFollowsTheVisiblePage) {
  dialog.Open(19, catalogue, ',');
  dialog.ShowPage(Page::User, catalogue, ',');
  dialog.ChooseUser(2, catalogue, ',');
  EXPECT_EQ(dialog.Selection(), 1001);
  dialog.ShowPage(Page::Standard, catalogue, ',');
  EXPECT_EQ(dialog.Selection(), 19);  // the standard list kept its row
  dialog.ShowPage(Page::User, catalogue, ',');
  EXPECT_EQ(dialog.Selection(), 1001);  // and the user list its material
  // Pressing the tab that is shown changes nothing.
  dialog.SetNameText("Архив 2");
  dialog.ShowPage(Page::User, catalogue, ',');
  // Showing the page that is already shown does not reload the edits from the catalogue.
  EXPECT_EQ(View().NameText, "Архив 2");
}

TEST_F(FireLoadDialogTest, ChoosingAUserMaterialFillsTheEdits) {
  dialog.ShowPage(Page::User, catalogue, ',');
  // Position 1 selects the first user material, index 1000.
  dialog.ChooseUser(1, catalogue, ',');
  EXPECT_EQ(dialog.Selection(), 1000);
  FireLoadDialogView view = View();
  EXPECT_EQ(view.UserPosition, 1);
  EXPECT_TRUE(view.EditsEnabled);
  EXPECT_EQ(view.NameText, "Склад шин");
  // The edits are filled from the stored values, formatted with the given separator.
  EXPECT_EQ(view.EnergyText, "33,5");
  EXPECT_EQ(view.FlameSpeedText, "0,0068");
  EXPECT_EQ(view.BurnRateText, "0,0233");

  dialog.ChooseUser(2, catalogue, '.');
  view = View('.');
  EXPECT_EQ(view.NameText, "Архив");
  EXPECT_EQ(view.EnergyText, "14.5");
  EXPECT_EQ(view.FlameSpeedText, "0.006");

  // Invalid positions select 999, then clear and disable the edits.
  for (int position : {0, 3, -1}) {
    SCOPED_TRACE(position);
    dialog.ChooseUser(position, catalogue, ',');
    EXPECT_EQ(dialog.Selection(), 999);
    view = View();
    EXPECT_EQ(view.UserPosition, 0);
    EXPECT_FALSE(view.EditsEnabled);
    EXPECT_EQ(view.NameText, "");
    EXPECT_EQ(view.EnergyText, "");
    EXPECT_EQ(view.FlameSpeedText, "");
    EXPECT_EQ(view.BurnRateText, "");
  }
}

TEST_F(FireLoadDialogTest, OkOnUserPageStoresNameAndFilteredValues) {
  for (char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    FireLoadCatalogue own = catalogue;
    FireLoadDialogState state;
    state.Open(1001, own, separator);
    state.SetNameText("Архив документов");
    // With the ',' separator, "15.5" still reads as 15.5, since either mark is accepted.
    state.SetEnergyText("15.5");
    state.SetFlameSpeedText("0,03 м/с");
    // The space and the letter are dropped, so "0,01 5x" reads as 0.015.
    state.SetBurnRateText("0,01 5x");
    const FireLoadDialogOk ok = state.PressOk(own, separator);
    EXPECT_TRUE(ok.Closed);
    EXPECT_EQ(ok.Selection, 1001);
    const TFireLoad stored = own.UserMaterial(1);
    EXPECT_EQ(stored.Name, "Архив документов");
    EXPECT_EQ(stored.MinBurnEnergy, 15.5);
    EXPECT_EQ(stored.FireSpeed, 0.03);
    EXPECT_EQ(stored.SpecBurnSpeed, 0.015);
    // The list item is rebuilt from the stored name.
    EXPECT_EQ(UserFireLoadListItems(own)[2], "2.  Архив документов");
    EXPECT_EQ(state.View(own, separator).UserPosition, 2);
    // The other material is untouched.
    EXPECT_EQ(own.UserMaterial(0).Name, "Склад шин");
    EXPECT_EQ(own.UserMaterial(0).MinBurnEnergy, 33.5);
  }
}

TEST_F(FireLoadDialogTest, RenamedMaterialReachesSlotAndReport) {
  FireLoadSlot slot;
  slot.Index = 1000;
  dialog.Open(slot.Index, catalogue, ',');
  dialog.SetNameText("Шины");
  const FireLoadDialogOk ok = dialog.PressOk(catalogue, ',');
  ASSERT_TRUE(ok.Closed);
  // The slot takes the selection only after a closing OK; doing this is up to the caller.
  slot.Index = ok.Selection;
  EXPECT_EQ(ShowFireLoadSlot(slot, catalogue, ',').Panel, " Шины");
  EXPECT_EQ(catalogue.GetReportName(slot.Index), "Шины (добавлено пользователем)");
}

TEST_F(FireLoadDialogTest, EditsAreStoredOnlyByOk) {
  dialog.Open(1000, catalogue, ',');
  dialog.SetNameText("Другое");
  dialog.SetEnergyText("99");
  // Leaving the page and coming back shows the stored material again.
  dialog.ShowPage(Page::Standard, catalogue, ',');
  dialog.ShowPage(Page::User, catalogue, ',');
  // Switching pages discards what was typed and reloads the stored material.
  EXPECT_EQ(View().NameText, "Склад шин");
  EXPECT_EQ(View().EnergyText, "33,5");

  // Typed, then OK on the standard page: nothing stored.
  dialog.SetEnergyText("99");
  dialog.ShowPage(Page::Standard, catalogue, ',');
  dialog.ChooseStandard(1);
  // Standard position 1 is index 0, and OK on the standard page stores none of the user edits.
  EXPECT_EQ(dialog.PressOk(catalogue, ',').Selection, 0);
  EXPECT_EQ(catalogue.UserMaterial(0).MinBurnEnergy, 33.5);

  // Typed, then cancelled: the next opening shows the stored values.
  dialog.Open(1000, catalogue, ',');
  dialog.SetNameText("Другое");
  dialog.SetBurnRateText("5");
  // Opening again reloads the edits from the catalogue, which is all a cancel needs.
  dialog.Open(1000, catalogue, ',');
  EXPECT_EQ(View().NameText, "Склад шин");
  EXPECT_EQ(View().BurnRateText, "0,0233");
  EXPECT_EQ(catalogue.UserMaterial(0).Name, "Склад шин");
}

TEST_F(FireLoadDialogTest, AddChoosesTheNewMaterial) {
  dialog.Open(19, catalogue, ',');
  // Add appends a default material at once, switches to the user page and selects the new
  // material.
  dialog.Add(catalogue, ',');
  EXPECT_EQ(catalogue.UserCount(), 3);
  EXPECT_EQ(dialog.Page(), Page::User);
  EXPECT_EQ(dialog.Selection(), 1002);
  const FireLoadDialogView view = View();
  // The new item is numbered by its position, 3.
  EXPECT_EQ(view.UserItems.back(), "3.  Пользовательская 3");
  EXPECT_EQ(view.UserPosition, 3);
  EXPECT_TRUE(view.EditsEnabled);
  EXPECT_EQ(view.NameText, "Пользовательская 3");
  EXPECT_EQ(view.EnergyText, "13,8");
  EXPECT_EQ(view.FlameSpeedText, "0,022");
  EXPECT_EQ(view.BurnRateText, "0,0145");
  const FireLoadDialogOk ok = dialog.PressOk(catalogue, ',');
  EXPECT_TRUE(ok.Closed);
  EXPECT_EQ(ok.Selection, 1002);
  // OK stores the defaults that Add filled into the edits.
  EXPECT_EQ(catalogue.UserMaterial(2).FireSpeed, 0.022);
}

TEST_F(FireLoadDialogTest, AddedMaterialStaysWhenCancelled) {
  FireLoadSlots slots = DefaultFireLoadSlots();
  dialog.Open(slots[0].Index, catalogue, ',');
  dialog.Add(catalogue, ',');
  dialog.SetNameText("Не сохранится");
  // "Отмена": the slot does not take the selection.
  EXPECT_EQ(slots[0].Index, 19);
  // The added material stays in the catalogue with its default name, because only OK would have
  // stored the typed name.
  EXPECT_EQ(catalogue.UserCount(), 3);
  EXPECT_EQ(catalogue.UserMaterial(2).Name, "Пользовательская 3");
  dialog.Open(slots[0].Index, catalogue, ',');
  // Reopening with the slot's unchanged index 19 shows the standard row at position 20.
  EXPECT_EQ(dialog.Page(), Page::Standard);
  EXPECT_EQ(View().StandardPosition, 20);
}

TEST_F(FireLoadDialogTest, UnreadableValueKeepsTheDialogOpen) {
  dialog.Open(1000, catalogue, ',');
  dialog.SetNameText("Шины");
  dialog.SetEnergyText("40");
  dialog.SetBurnRateText(std::string(400, '7'));
  const FireLoadDialogOk ok = dialog.PressOk(catalogue, ',');
  EXPECT_FALSE(ok.Closed);
  ASSERT_TRUE(ok.Message.has_value());
  EXPECT_EQ(ok.Message->severity, Severity::kError);
  // The message quotes the first 24 characters followed by an ellipsis, and states the allowed
  // range.
  EXPECT_EQ(ok.Message->text,
            "«Удельная скорость выгорания»: значение «777777777777777777777777…» недопустимо.\n"
            "Допустимо: больше 0 и не больше 1 кг/(м²·с).");
  // box is the numeric value of the edit the message concerns.
  EXPECT_EQ(ok.Message->box, static_cast<int>(FireLoadDialogBox::kBurnRate));
  // Nothing is stored, not even the readable name and energy.
  const TFireLoad kept = catalogue.UserMaterial(0);
  EXPECT_EQ(kept.Name, "Склад шин");
  EXPECT_EQ(kept.MinBurnEnergy, 33.5);
  EXPECT_EQ(kept.SpecBurnSpeed, 0.0233);
  // What was typed is still there to correct.
  EXPECT_EQ(View().NameText, "Шины");
  // Once the value is corrected, a second OK stores all the edits together.
  dialog.SetBurnRateText("0,02");
  EXPECT_TRUE(dialog.PressOk(catalogue, ',').Closed);
  EXPECT_EQ(catalogue.UserMaterial(0).Name, "Шины");
  EXPECT_EQ(catalogue.UserMaterial(0).SpecBurnSpeed, 0.02);
}

// The three values of a user material are checked against their limits: a
// stop names the edit, a value outside the usual range is asked about once.
TEST_F(FireLoadDialogTest, UserValuesAreCheckedAgainstTheirLimits) {
  struct Case {
    const char* energy;
    const char* flame;
    const char* burn;
    std::optional<Severity> severity;
    FireLoadDialogBox box;
    std::string text;
  };
  // Energy 0 fails its lower bound and "быстро" is not a number, so both stop with an error. A
  // burn rate of 0.5 lies within the hard limit of 1 but outside the usual 0.001..0.1, so it
  // raises a question. The last case passes and closes.
  const Case cases[] = {
      {"0", "0,02", "0,02", Severity::kError, FireLoadDialogBox::kEnergy,
       "«Низшая рабочая теплота сгорания»: значение 0 МДж/кг недопустимо.\n"
       "Допустимо: больше 0 и не больше 100 МДж/кг."},
      {"20", "быстро", "0,02", Severity::kError, FireLoadDialogBox::kFlameSpeed,
       "«Линейная скорость распространения пламени»: «быстро» - не число.\n"
       "Допустимо: больше 0 и не больше 1 м/с."},
      {"20", "0,02", "0,5", Severity::kQuestion, FireLoadDialogBox::kBurnRate,
       "«Удельная скорость выгорания»: значение 0,5 кг/(м²·с) вне обычных пределов (от 0,001 до "
       "0,1 кг/(м²·с)).\nПродолжить?"},
      {"20", "0,02", "0,02", std::nullopt, FireLoadDialogBox::kEnergy, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FireLoadCatalogue own = catalogue;
    FireLoadDialogState state;
    state.Open(1000, own, ',');
    state.SetEnergyText(c.energy);
    state.SetFlameSpeedText(c.flame);
    state.SetBurnRateText(c.burn);
    FireLoadDialogOk ok = state.PressOk(own, ',');
    if (!c.severity) {
      EXPECT_TRUE(ok.Closed);
      continue;
    }
    EXPECT_FALSE(ok.Closed);
    ASSERT_TRUE(ok.Message.has_value());
    EXPECT_EQ(ok.Message->severity, *c.severity);
    EXPECT_EQ(ok.Message->text, c.text);
    EXPECT_EQ(ok.Message->box, static_cast<int>(c.box));
    // Nothing is stored while either kind of message is pending.
    EXPECT_EQ(own.UserMaterial(0).MinBurnEnergy, 33.5);  // nothing stored
    if (c.severity == Severity::kQuestion) {
      // After ConfirmQuestion, the next PressOk accepts the out-of-range value and stores it.
      state.ConfirmQuestion();
      ok = state.PressOk(own, ',');
      EXPECT_TRUE(ok.Closed);
      EXPECT_EQ(own.UserMaterial(0).SpecBurnSpeed, 0.5);
    }
  }
}

TEST_F(FireLoadDialogTest, LoadedProjectWithFewerUserMaterials) {
  dialog.Open(1001, catalogue, ',');
  // A project with one user material is loaded into the window.
  catalogue.ClearUserMaterials();
  catalogue.AddNewUserMaterial();
  // ResetUserList drops the user position to 0, since the old position 2 is past the shorter list.
  dialog.ResetUserList();
  EXPECT_EQ(View().UserPosition, 0);
  EXPECT_EQ(View().UserItems.size(), 2u);

  // A slot that still points at the second material shows nothing and,
  // opened, lands on the standard page; OK leaves it as it was.
  FireLoadSlot slot;
  slot.Index = 1001;
  EXPECT_EQ(ShowFireLoadSlot(slot, catalogue, ',').Panel, " - - -");
  dialog.Open(slot.Index, catalogue, ',');
  EXPECT_EQ(dialog.Page(), Page::Standard);
  EXPECT_EQ(View().StandardPosition, 0);
  const FireLoadDialogOk ok = dialog.PressOk(catalogue, ',');
  EXPECT_TRUE(ok.Closed);
  // OK hands back the selection the dialog was opened with, so the slot keeps 1001 unchanged.
  EXPECT_EQ(ok.Selection, 1001);
}

}  // namespace
}  // namespace loris
