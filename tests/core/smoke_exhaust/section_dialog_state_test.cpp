/*
 * Tests for SectionDialogState that drive it the way a dialog's controls would, through setters,
 * Activate and Ok, then check the control texts and the values handed over. Each test fills
 * values() first, either directly, through PrepareEdit or PrepareGroup, or through
 * PrepareAddDialog. Activate then copies those values into the controls for the chosen mode, and
 * edits and Ok follow. When Ok refuses, the tests expect values() to be left as it was. Most cases
 * run once for each decimal separator, and the expected texts are written with a comma and
 * rewritten by WithSeparator.
 */
#include "smoke_exhaust/section_dialog_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numeric_input.h"
#include "smoke_exhaust/local_resistance.h"

namespace loris {
namespace {

// The two decimal separators every looped test is run with.
constexpr char kSeparators[] = {',', '.'};

// Replaces every comma, so only purely numeric expected texts may pass through it: "0,453 "
// becomes "0.453 " for '.'.
std::string WithSeparator(std::string text, char separator) {
  std::replace(text.begin(), text.end(), ',', separator);
  return text;
}

// Empty when no width is selected (negative index); otherwise the text of the selected list entry.
std::string SelectedWidth(const SectionDialogState& d) {
  return d.width_index() < 0 ? "" : d.width_items()[static_cast<std::size_t>(d.width_index())];
}

std::string SelectedHeight(const SectionDialogState& d) {
  return d.height_index() < 0 ? "" : d.height_items()[static_cast<std::size_t>(d.height_index())];
}

// Returns -1 when the text is not offered, so a missing entry shows up as an out-of-range
// selection rather than a crash here.
int IndexOf(const std::vector<std::string>& items, const char* text) {
  const auto found = std::find(items.begin(), items.end(), text);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// A dialog prepared the way "Изменить" prepares it for a typical section.
void PrepareEdit(SectionDialogState& d, int index) {
  // Fills values() as an edit of record index would, ready for Activate; nothing in the controls
  // changes until then.
  SectionDialogValues& v = d.values();
  v.mode = SectionDialogMode::kEdit;
  v.current_index = index;
  // Kept at zero so the edit tests also cover activation with no section count.
  v.section_count = 0;  // not set by "Изменить"
  v.name = "5 этаж";
  v.valve_w = 1000;
  v.valve_h = 500;
  v.valve_zeta = 3.5;
  // Fields in the order length, section, zeta, material name, material coefficient, as the
  // activation test reads them back (12,5 / 0,35 / 0,3 / index 1).
  v.horizontal = {12.5, 0.35, 0.3, "Бетон", 1.7};
  v.vertical = {3, 0.5, 0, "Штукатурка", 2.7};
}

// Sets only mode, name, count and current index; every other value keeps what an earlier use of
// the same dialog left.
void PrepareGroup(SectionDialogState& d, int count, int current) {
  SectionDialogValues& v = d.values();
  v.mode = SectionDialogMode::kGroup;
  v.name = "1 этаж";
  v.section_count = count;
  v.current_index = current;
}

// ---------------------------------------------------------------- creation

TEST(SectionDialogCreation, ValveListsAreaAndCoefficient) {
  // A fresh dialog is in new mode with width 800 and height 600 selected; the free-area text
  // differs from the plain W·H of 0,48 and carries three decimals and a trailing space.
  for (char separator : kSeparators) {
    const SectionDialogState d(separator);
    EXPECT_EQ(d.caption(), "Параметры участка сети");
    ASSERT_EQ(d.width_items().size(), 29u);
    EXPECT_EQ(d.width_items().front(), "100");
    EXPECT_EQ(d.width_items().back(), "1500");
    EXPECT_EQ(SelectedWidth(d), "800");
    // The height list stops at the selected width: with 800 selected it ends at 800.
    ASSERT_EQ(d.height_items().size(), 15u);
    EXPECT_EQ(d.height_items().back(), "800");
    EXPECT_EQ(SelectedHeight(d), "600");
    EXPECT_EQ(d.area_text(), WithSeparator("0,453 ", separator));
    EXPECT_EQ(d.valve_zeta_text(), WithSeparator("1,8", separator));
    EXPECT_EQ(d.values().mode, SectionDialogMode::kNew);
  }
}

// ---------------------------------------------------------------- valve

TEST(SectionDialogValve, NarrowerWidthFallsBackToTheFirstHeight) {
  for (char separator : kSeparators) {
    SectionDialogState d(separator);
    // Sections are typed first so the test can show that a width change overwrites them.
    d.SetSectionText(DuctPart::kHorizontal, "0,9");
    d.SetSectionText(DuctPart::kVertical, "1,2");
    d.SelectWidth(IndexOf(d.width_items(), "300"));
    EXPECT_EQ(SelectedWidth(d), "300");
    EXPECT_EQ(d.height_items(), (std::vector<std::string>{"100", "150", "200", "250", "300"}));
    // 600 is no longer offered for width 300, so the first height, 100, is selected.
    EXPECT_EQ(SelectedHeight(d), "100");
    EXPECT_EQ(d.area_text(), WithSeparator("0,019 ", separator));
    // Both cross-sections become the opening W·H, whatever they held.
    EXPECT_EQ(d.part(DuctPart::kHorizontal).section_text, WithSeparator("0,03", separator));
    EXPECT_EQ(d.part(DuctPart::kVertical).section_text, WithSeparator("0,03", separator));
  }
}

// A wider width keeps the selected height when it is still offered; the vertical section becomes
// 1,0 × 0,6 = 0,6.
TEST(SectionDialogValve, WiderWidthKeepsTheHeightAndHeightChangesTheArea) {
  SectionDialogState d(',');
  d.SelectWidth(IndexOf(d.width_items(), "1000"));
  EXPECT_EQ(SelectedHeight(d), "600");
  EXPECT_EQ(d.area_text(), "0,559 ");
  EXPECT_EQ(d.part(DuctPart::kVertical).section_text, "0,6");
  d.SelectWidth(IndexOf(d.width_items(), "1500"));
  // Height 1500 is only offered once width 1500 has extended the height list; the section is then
  // 1,5 × 1,5 = 2,25.
  d.SelectHeight(IndexOf(d.height_items(), "1500"));
  EXPECT_EQ(d.area_text(), "2,184 ");
  EXPECT_EQ(d.part(DuctPart::kHorizontal).section_text, "2,25");
  // An index outside the list leaves the selection as it was.
  d.SelectHeight(99);  // not in the list: ignored
  EXPECT_EQ(SelectedHeight(d), "1500");
}

// Each menu text ends in its coefficient, and choosing an item replaces whatever was typed ("9")
// with that coefficient in the dialog's separator.
TEST(SectionDialogValve, MenuSetsTheValveCoefficient) {
  EXPECT_EQ(kValveZetaMenu[0].text, "Боковой вход через клапан без декоративной решетки - 1,8");
  EXPECT_EQ(kValveZetaMenu[1].text, "Боковой вход через клапан с декоративной решеткой - 3,5");
  EXPECT_EQ(kValveZetaMenu[2].text, "Торцевой вход через клапан без декоративной решетки - 1,07");
  EXPECT_EQ(kValveZetaMenu[3].text, "Торцевой вход через клапан с декоративной решеткой - 2,7");
  const char* expected[] = {"1,8", "3,5", "1,07", "2,7"};
  for (char separator : kSeparators) {
    SectionDialogState d(separator);
    for (int item = 0; item < 4; ++item) {
      d.SetValveZetaText("9");
      d.ChooseValveZetaMenuItem(item);
      EXPECT_EQ(d.valve_zeta_text(), WithSeparator(expected[item], separator));
    }
  }
}

// ---------------------------------------------------------------- activation

TEST(SectionDialogActivation, NewModeShowsTheValveAndTheNewCount) {
  SectionDialogState d(',');
  PrepareGroup(d, 5, 1);
  // A group activation first, so the new-mode activation has to restore the panels, edits and
  // enabled states that group mode hides or empties.
  d.Activate();  // a group use first, so every control has to be put back
  d.SetNewCountText("7");
  SectionList none;
  // PrepareAddDialog with an empty list sets new mode; the count typed before ("7") must be reset
  // to "1" by the activation.
  PrepareAddDialog(none, d.values());
  d.Activate();
  EXPECT_EQ(d.caption(), "Параметры участка сети - Новый");
  EXPECT_TRUE(d.valve_panel_visible());
  EXPECT_FALSE(d.storey_panel_visible());
  EXPECT_TRUE(d.new_count_visible());
  EXPECT_EQ(d.new_count_text(), "1");
  EXPECT_FALSE(d.change_boxes_visible());
  EXPECT_TRUE(d.name_enabled());
  EXPECT_EQ(d.name_text(), "");
  EXPECT_EQ(SelectedWidth(d), "800");
  EXPECT_EQ(SelectedHeight(d), "600");
  const DuctPartControls& h = d.part(DuctPart::kHorizontal);
  EXPECT_EQ(h.length_text, "0");
  // 800 × 600 mm gives 0,48 m², the opening W·H used for a new section.
  EXPECT_EQ(h.section_text, "0,48");
  EXPECT_EQ(h.zeta_text, "0");
  EXPECT_EQ(h.material_index, 0);
  EXPECT_TRUE(h.material_enabled);
  EXPECT_EQ(d.part(DuctPart::kVertical).length_text, "3");
}

TEST(SectionDialogActivation, EditModeShowsTheStoredValues) {
  for (char separator : kSeparators) {
    SectionDialogState d(separator);
    PrepareGroup(d, 5, 1);
    d.Activate();
    PrepareEdit(d, 2);
    d.Activate();
    // The caption number is current_index + 1: index 2 shows 3.
    EXPECT_EQ(d.caption(), "Параметры участка сети 3");
    EXPECT_TRUE(d.valve_panel_visible());
    EXPECT_FALSE(d.storey_panel_visible());
    EXPECT_FALSE(d.new_count_visible());
    EXPECT_FALSE(d.change_boxes_visible());  // a group use before does not leave them
    EXPECT_TRUE(d.name_enabled());
    EXPECT_EQ(d.name_text(), "5 этаж");
    EXPECT_EQ(SelectedWidth(d), "1000");
    EXPECT_EQ(SelectedHeight(d), "500");
    EXPECT_EQ(d.area_text(), WithSeparator("0,46 ", separator));
    EXPECT_EQ(d.valve_zeta_text(), WithSeparator("3,5", separator));
    const DuctPartControls& h = d.part(DuctPart::kHorizontal);
    EXPECT_EQ(h.length_text, WithSeparator("12,5", separator));
    // In edit mode the stored section is shown as is, not recomputed from the valve size.
    EXPECT_EQ(h.section_text, WithSeparator("0,35", separator));  // stored, not W·H
    EXPECT_EQ(h.zeta_text, WithSeparator("0,3", separator));
    // Material indices follow the combo order: 1 is "Бетон", 2 "Кирпич", 3 "Штукатурка".
    EXPECT_EQ(h.material_index, 1);
    EXPECT_TRUE(h.material_enabled);
    EXPECT_EQ(d.part(DuctPart::kVertical).material_index, 3);
  }
}

// A valve width that is not offered (820) selects the first width, 100, which in turn limits the
// heights to 100; the area follows from 100 × 100.
TEST(SectionDialogActivation, SizeNotOfferedFallsBackToTheFirstEntries) {
  SectionDialogState d(',');
  PrepareEdit(d, 0);
  d.values().valve_w = 820;
  d.values().valve_h = 600;
  d.Activate();
  EXPECT_EQ(SelectedWidth(d), "100");
  EXPECT_EQ(SelectedHeight(d), "100");
  EXPECT_EQ(d.area_text(), "0,006 ");
}

// A material name that matches no combo entry selects -1, and Ok then keeps the record's own
// material instead of the index left by the earlier use.
TEST(SectionDialogActivation, UnknownMaterialSelectsNothingAndKeepsTheSectionsOwn) {
  SectionDialogState d(',');
  PrepareEdit(d, 0);  // concrete selected in this use
  d.Activate();
  ASSERT_EQ(d.part(DuctPart::kHorizontal).material_index, 1);
  PrepareEdit(d, 1);
  d.values().horizontal.material = "";
  d.Activate();
  EXPECT_EQ(d.part(DuctPart::kHorizontal).material_index, -1);
  ASSERT_TRUE(d.Ok().accepted);
  EXPECT_EQ(d.values().horizontal.material, "");  // the copy leaves the record's material
}

// Group mode after an edit: every edit is emptied, the materials are deselected and disabled, and
// the change boxes are unchecked, so nothing from the edited record is carried into the group.
TEST(SectionDialogActivation, GroupModeEmptiesTheEditsAndShowsTheStoreys) {
  SectionDialogState d(',');
  PrepareEdit(d, 0);
  d.Activate();
  PrepareGroup(d, 12, 4);
  d.Activate();
  EXPECT_EQ(d.caption(), "Параметры участка сети - Группа");
  EXPECT_FALSE(d.valve_panel_visible());
  EXPECT_TRUE(d.storey_panel_visible());
  EXPECT_FALSE(d.new_count_visible());
  EXPECT_TRUE(d.change_boxes_visible());
  EXPECT_FALSE(d.name_enabled());
  EXPECT_EQ(d.name_text(), "1 этаж");
  for (DuctPart part : {DuctPart::kHorizontal, DuctPart::kVertical}) {
    const DuctPartControls& c = d.part(part);
    EXPECT_EQ(c.length_text, "");
    EXPECT_EQ(c.section_text, "");
    EXPECT_EQ(c.zeta_text, "");
    EXPECT_EQ(c.material_index, -1);
    EXPECT_FALSE(c.material_enabled);
    EXPECT_FALSE(c.change_checked);
  }
  EXPECT_EQ(d.storey_choice(), StoreyChoice::kCurrent);
  // The list shows the current section one-based: index 4 shows "5".
  EXPECT_EQ(d.storey_list_text(), "5");
  EXPECT_FALSE(d.storey_list_enabled());
}

// An index outside 0..count-1 becomes 0 and a negative count becomes 0; the list text is "1" even
// for a count of zero.
TEST(SectionDialogActivation, GroupCountAndIndexAreClamped) {
  struct Case {
    int count, current;
    int clamped_count, clamped_current;
    const char* list_text;
  };
  const Case cases[] = {
      {5, 7, 5, 0, "1"},
      {5, -2, 5, 0, "1"},
      {5, 4, 5, 4, "5"},
      {-3, 0, 0, 0, "1"},
  };
  for (const Case& c : cases) {
    SectionDialogState d(',');
    PrepareGroup(d, c.count, c.current);
    d.Activate();
    EXPECT_EQ(d.values().section_count, c.clamped_count);
    EXPECT_EQ(d.values().current_index, c.clamped_current);
    EXPECT_EQ(d.storey_list_text(), c.list_text);
  }
}

// ---------------------------------------------------------------- storey panel

TEST(SectionDialogStoreys, RadiosFillOrFreeTheListEdit) {
  // With kAll the list text is the whole range: none for 0, single numbers for 1 and 2, and "1 -
  // n" from 3 on.
  const struct {
    int count;
    const char* all_text;
  } cases[] = {{0, ""}, {1, "1"}, {2, "1, 2"}, {3, "1 - 3"}, {12, "1 - 12"}};
  for (const auto& c : cases) {
    SectionDialogState d(',');
    PrepareGroup(d, c.count, 0);
    d.Activate();
    d.SelectStoreyChoice(StoreyChoice::kAll);
    EXPECT_EQ(d.storey_list_text(), c.all_text);
    EXPECT_FALSE(d.storey_list_enabled());
    d.SelectStoreyChoice(StoreyChoice::kListed);
    EXPECT_TRUE(d.storey_list_enabled());
    // Switching to kListed only enables the edit and keeps the text, so the user starts from the
    // full list.
    EXPECT_EQ(d.storey_list_text(), c.all_text);  // kept for editing
    ASSERT_TRUE(d.Ok().accepted);
    // The accepted choice holds one entry per section of the group.
    EXPECT_EQ(d.values().chosen.size(), static_cast<std::size_t>(c.count));
  }
}

TEST(SectionDialogStoreys, ChangeBoxesSelectMetalOrNothing) {
  SectionDialogState d(',');
  PrepareGroup(d, 3, 0);
  d.Activate();
  // The material combo is disabled in group mode, so a selection is dropped.
  d.SelectMaterial(DuctPart::kVertical, 2);  // the group is disabled: ignored
  EXPECT_EQ(d.part(DuctPart::kVertical).material_index, -1);
  // Checking a change box enables its combo and selects index 0; unchecking deselects it and
  // disables the combo again.
  d.SetChangeChecked(DuctPart::kVertical, true);
  EXPECT_EQ(d.part(DuctPart::kVertical).material_index, 0);
  EXPECT_TRUE(d.part(DuctPart::kVertical).material_enabled);
  EXPECT_EQ(d.part(DuctPart::kHorizontal).material_index, -1);
  d.SelectMaterial(DuctPart::kVertical, 3);
  d.SetChangeChecked(DuctPart::kHorizontal, true);
  d.SetChangeChecked(DuctPart::kHorizontal, false);
  EXPECT_EQ(d.part(DuctPart::kHorizontal).material_index, -1);
  EXPECT_FALSE(d.part(DuctPart::kHorizontal).material_enabled);
  ASSERT_TRUE(d.Ok().accepted);
  // Vertical index 3 hands over "Штукатурка" with its coefficient 2,7; the unchecked horizontal
  // part hands over no material.
  EXPECT_EQ(d.values().vertical.material, "Штукатурка");
  EXPECT_DOUBLE_EQ(d.values().vertical.material_k, 2.7);
  EXPECT_EQ(d.values().horizontal.material, "");

  // Outside group mode there are no such boxes.
  PrepareEdit(d, 0);
  d.Activate();
  d.SetChangeChecked(DuctPart::kHorizontal, false);
  EXPECT_EQ(d.part(DuctPart::kHorizontal).material_index, 1);
  EXPECT_TRUE(d.part(DuctPart::kHorizontal).material_enabled);
}

// Values above 100 become 100; zero, negative, empty, non-numeric and out-of-range input become 1;
// surrounding spaces are allowed.
TEST(SectionDialogStoreys, NewCountIsAWholeNumberFromOneToHundred) {
  const struct {
    const char* text;
    int count;
  } cases[] = {{"1", 1},  {"3", 3}, {"100", 100}, {"101", 100}, {"0", 1},
               {"-5", 1}, {"", 1},  {"abc", 1},   {" 12 ", 12}, {"99999999999", 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNewSectionCount(c.text), c.count) << "«" << c.text << "»";
  }
}

// ---------------------------------------------------------------- "+"

TEST(SectionDialogCoefficients, PicksAddUpWithoutBinaryNoise) {
  for (char separator : kSeparators) {
    SectionDialogState d(separator);
    PrepareEdit(d, 0);
    d.values().horizontal.zeta = 0;
    d.Activate();
    ResistCoefDialogState table;
    table.Show();
    ASSERT_TRUE(table.Click(0, 1, 4));  // bend of 90°: 0,21
    EXPECT_FALSE(d.AddPickedCoefficient(DuctPart::kHorizontal, table));
    EXPECT_EQ(d.part(DuctPart::kHorizontal).zeta_text, WithSeparator("0,21", separator));
    table.Show();
    ASSERT_TRUE(table.Click(1, 1, 1));  // elbow H/W 0,25 at 30°: 0,09
    EXPECT_FALSE(d.AddPickedCoefficient(DuctPart::kHorizontal, table));
    // 0,21 + 0,09 is shown as 0,3, not as a long binary remainder.
    EXPECT_EQ(d.part(DuctPart::kHorizontal).zeta_text, WithSeparator("0,3", separator));

    // 0,1 + 0,2 is 0.30000000000000004 in binary; the edit must say 0,3.
    d.SetZetaText(DuctPart::kVertical, "0,1");
    table.Show();
    ASSERT_TRUE(table.Click(2, 2, 7));  // narrowing at 0,6: 0,2
    d.AddPickedCoefficient(DuctPart::kVertical, table);
    EXPECT_EQ(d.part(DuctPart::kVertical).zeta_text, WithSeparator("0,3", separator));
    ASSERT_TRUE(d.Ok().accepted);
    EXPECT_DOUBLE_EQ(d.values().horizontal.zeta, 0.3);
    // Exact equality: the handed-over value is the decimal 0,3 itself.
    EXPECT_EQ(d.values().vertical.zeta, 0.3);
  }
}

// A cancelled table adds nothing, and an edit that cannot be read is left as typed together with
// an error message.
TEST(SectionDialogCoefficients, CancelledTableAndUnreadableEditChangeNothing) {
  SectionDialogState d(',');
  d.SetZetaText(DuctPart::kHorizontal, "1,5");
  ResistCoefDialogState table;
  table.Show();
  table.Hover(0, 1, 1);
  table.Cancel();  // Escape
  EXPECT_FALSE(d.AddPickedCoefficient(DuctPart::kHorizontal, table));
  EXPECT_EQ(d.part(DuctPart::kHorizontal).zeta_text, "1,5");

  // An empty edit counts as 0, so adding 0,13 gives 0,13.
  d.SetZetaText(DuctPart::kHorizontal, "");  // empty reads as 0
  EXPECT_FALSE(d.AddPickedCoefficient(DuctPart::kHorizontal, 0.13));
  EXPECT_EQ(d.part(DuctPart::kHorizontal).zeta_text, "0,13");

  const std::string huge = "1" + std::string(400, '0');
  d.SetZetaText(DuctPart::kHorizontal, huge);
  const auto message = d.AddPickedCoefficient(DuctPart::kHorizontal, 0.13);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->severity, Severity::kError);
  // The message quotes only the first 24 characters of the text, followed by an ellipsis.
  EXPECT_EQ(message->text, "«" + huge.substr(0, 24) + "…» - не число: в нем слишком много цифр.");
  EXPECT_EQ(d.part(DuctPart::kHorizontal).zeta_text, huge);
}

// ---------------------------------------------------------------- "ОК"

class SectionDialogOk : public ::testing::TestWithParam<SectionDialogMode> {
 protected:
  // The parameter chooses the preparation: an empty list through PrepareAddDialog for new mode,
  // PrepareEdit otherwise; both are activated before each test.
  void SetUp() override {
    SectionList none;
    if (GetParam() == SectionDialogMode::kNew) {
      PrepareAddDialog(none, d_.values());
    } else {
      PrepareEdit(d_, 0);
    }
    d_.Activate();
  }
  SectionDialogState d_{','};
};

// The vertical part needs a positive section and length: zero, empty or negative input gives one
// warning, focused on the vertical length.
TEST_P(SectionDialogOk, VerticalPartNeedsSectionAndLength) {
  const struct {
    const char* section;
    const char* length;
  } refused[] = {{"0", "3"},   {"0,48", "0"},  {"", "3"},
                 {"0,48", ""}, {"-0,48", "3"}, {"0,48", "-3"}};
  for (const auto& c : refused) {
    d_.SetNameText("новое имя");
    d_.SetSectionText(DuctPart::kVertical, c.section);
    d_.SetLengthText(DuctPart::kVertical, c.length);
    // Kept so the test can show that a refused Ok hands nothing over.
    const SectionDialogValues before = d_.values();
    const SectionDialogOkResult result = d_.Ok();
    EXPECT_FALSE(result.accepted) << c.section << " / " << c.length;
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->severity, Severity::kWarning);
    EXPECT_EQ(result.message->text,
              "Необходимо задать проходное сечение\nи длину для вертикального участка.");
    EXPECT_EQ(result.focus, SectionDialogFocus::kVerticalLength);
    EXPECT_EQ(d_.values().name, before.name);  // nothing handed over
  }
  // What is no number at all is named as such, in its own edit.
  d_.SetSectionText(DuctPart::kVertical, "abc");
  d_.SetLengthText(DuctPart::kVertical, "3");
  const SectionDialogOkResult no_number = d_.Ok();
  EXPECT_FALSE(no_number.accepted);
  ASSERT_TRUE(no_number.message);
  EXPECT_EQ(no_number.message->text,
            "«Проходное сечение, Fш»: «abc» - не число.\nДопустимо: любое число.");
  EXPECT_EQ(no_number.focus, SectionDialogFocus::kVerticalSection);

  d_.SetSectionText(DuctPart::kVertical, "0,01");
  // A point is accepted with a comma separator too, so "0.5" reads as 0,5.
  d_.SetLengthText(DuctPart::kVertical, "0.5");
  const SectionDialogOkResult result = d_.Ok();
  EXPECT_TRUE(result.accepted);
  EXPECT_FALSE(result.message);
  EXPECT_EQ(d_.values().name, "новое имя");
  EXPECT_DOUBLE_EQ(d_.values().vertical.length, 0.5);
}

INSTANTIATE_TEST_SUITE_P(NewAndEdit, SectionDialogOk,
                         ::testing::Values(SectionDialogMode::kNew, SectionDialogMode::kEdit));

// Text passes through the decimal filter before it is read: spaces and unit letters are dropped
// ("1 20,5 м" gives 120,5), and a second separator is dropped as well ("0.4.8" gives 0,48).
TEST(SectionDialogRead, EditsGoThroughTheDecimalFilter) {
  for (char separator : kSeparators) {
    SectionDialogState d(separator);
    PrepareEdit(d, 0);
    d.Activate();
    d.SetLengthText(DuctPart::kHorizontal, "1 20,5 м");
    d.SetSectionText(DuctPart::kHorizontal, "0.4.8");
    d.SetZetaText(DuctPart::kHorizontal, "0");
    d.SetValveZetaText("2,7 (решетка)");
    d.SetLengthText(DuctPart::kVertical, "3.5");
    d.SetNewCountText("4");
    d.SelectMaterial(DuctPart::kHorizontal, 2);
    ASSERT_TRUE(d.Ok().accepted);
    const SectionDialogValues& v = d.values();
    EXPECT_EQ(v.name, "5 этаж");
    EXPECT_EQ(v.new_count, 4);
    EXPECT_EQ(v.valve_w, 1000);
    EXPECT_EQ(v.valve_h, 500);
    EXPECT_DOUBLE_EQ(v.valve_area, 0.46);
    EXPECT_DOUBLE_EQ(v.valve_zeta, 2.7);
    EXPECT_DOUBLE_EQ(v.horizontal.length, 120.5);
    EXPECT_DOUBLE_EQ(v.horizontal.section, 0.48);
    EXPECT_EQ(v.horizontal.zeta, 0.0);
    // A typed "0" must hand over positive zero.
    EXPECT_FALSE(std::signbit(v.horizontal.zeta));
    EXPECT_EQ(v.horizontal.material, "Кирпич");
    EXPECT_DOUBLE_EQ(v.horizontal.material_k, 2.1);
    EXPECT_DOUBLE_EQ(v.vertical.length, 3.5);
    EXPECT_EQ(v.vertical.material, "Штукатурка");
  }
}

// A negative number or a text without digits in a horizontal part used to
// pass silently (the record kept its value): now "ОК" names the edit.
TEST(SectionDialogRead, TheNumbersOfThePartsAreCheckedAgainstTheirLimits) {
  // field selects the edit the typed text goes into. kError marks values outside the allowed
  // limits and kQuestion values only outside the usual range; after ConfirmQuestion the same Ok is
  // accepted.
  struct Case {
    DuctPart part;
    int field;  // 0 section, 1 length, 2 ζ
    const char* typed;
    Severity severity;
    SectionDialogFocus focus;
    std::string text;
  };
  const Case cases[] = {
      {DuctPart::kHorizontal, 1, "-4", Severity::kError, SectionDialogFocus::kHorizontalLength,
       "«Длина участка, Lвв»: значение -4 м недопустимо.\nДопустимо: от 0 до 10000 м."},
      {DuctPart::kHorizontal, 2, "-", Severity::kError, SectionDialogFocus::kHorizontalZeta,
       "«Коэффициент местного сопротивления, Zвв»: «-» - не число.\nДопустимо: от 0 до 1000."},
      {DuctPart::kHorizontal, 0, "12", Severity::kQuestion, SectionDialogFocus::kHorizontalSection,
       "«Проходное сечение, Fвв»: значение 12 м² вне обычных пределов (от 0,01 до 10 м²).\n"
       "Продолжить?"},
      {DuctPart::kVertical, 2, "2000", Severity::kError, SectionDialogFocus::kVerticalZeta,
       "«Коэффициент местного сопротивления, Zш»: значение 2000 недопустимо.\nДопустимо: от 0 до "
       "1000."},
      {DuctPart::kVertical, 1, "300", Severity::kQuestion, SectionDialogFocus::kVerticalLength,
       "«Длина участка, Lш»: значение 300 м вне обычных пределов (от 0,5 до 200 м).\n"
       "Продолжить?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SectionDialogState d(',');
    PrepareEdit(d, 0);
    d.Activate();
    if (c.field == 0) d.SetSectionText(c.part, c.typed);
    if (c.field == 1) d.SetLengthText(c.part, c.typed);
    if (c.field == 2) d.SetZetaText(c.part, c.typed);
    const SectionDialogOkResult result = d.Ok();
    EXPECT_FALSE(result.accepted);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->severity, c.severity);
    EXPECT_EQ(result.message->text, c.text);
    EXPECT_EQ(result.focus, c.focus);
    EXPECT_EQ(d.values().name, "5 этаж");  // nothing handed over
    if (c.severity == Severity::kQuestion) {
      d.ConfirmQuestion();
      EXPECT_TRUE(d.Ok().accepted);
    }
  }
  // A valve coefficient of 25 also raises a message, focused on the valve edit.
  SectionDialogState valve(',');
  PrepareEdit(valve, 0);
  valve.Activate();
  valve.SetValveZetaText("25");
  const SectionDialogOkResult asked = valve.Ok();
  ASSERT_TRUE(asked.message);
  EXPECT_EQ(asked.focus, SectionDialogFocus::kValveZeta);
}

// In group mode an empty or blank edit hands over -1, while a typed 0 stays 0; the name handed
// over is "@#$%^&", not the shown name.
TEST(SectionDialogRead, GroupModeEmptyEditsMeanUnchanged) {
  SectionDialogState d(',');
  PrepareGroup(d, 12, 0);
  d.Activate();
  d.SetLengthText(DuctPart::kHorizontal, "0");
  d.SetSectionText(DuctPart::kHorizontal, "  ");  // looks empty: treated as empty
  d.SetZetaText(DuctPart::kVertical, "0,5");
  d.SelectStoreyChoice(StoreyChoice::kListed);
  // Spaces and commas separate numbers and a hyphen gives a range; the one-based "2 4-6, 9"
  // becomes the zero-based {1, 3, 4, 5, 8}.
  d.SetStoreyListText("2 4-6, 9");
  const SectionDialogOkResult result = d.Ok();
  ASSERT_TRUE(result.accepted);  // no vertical check for a group
  const SectionDialogValues& v = d.values();
  EXPECT_EQ(v.name, "@#$%^&");
  EXPECT_DOUBLE_EQ(v.horizontal.length, 0);
  EXPECT_DOUBLE_EQ(v.horizontal.section, -1);
  EXPECT_DOUBLE_EQ(v.horizontal.zeta, -1);
  EXPECT_DOUBLE_EQ(v.vertical.length, -1);
  EXPECT_DOUBLE_EQ(v.vertical.section, -1);
  EXPECT_DOUBLE_EQ(v.vertical.zeta, 0.5);
  EXPECT_EQ(v.horizontal.material, "");
  EXPECT_EQ(v.vertical.material, "");
  EXPECT_EQ(v.chosen, (std::vector<int>{1, 3, 4, 5, 8}));
}

// More than 400 digits overflow a double: the error quotes the first 24 digits, and the refused Ok
// keeps the record's length of 3.
TEST(SectionDialogRead, NumberTooLargeForADoubleIsAConversionError) {
  SectionDialogState d(',');
  PrepareEdit(d, 0);
  d.Activate();
  const std::string huge = "9" + std::string(400, '9');
  d.SetLengthText(DuctPart::kVertical, huge + " м");
  const SectionDialogOkResult result = d.Ok();
  EXPECT_FALSE(result.accepted);
  ASSERT_TRUE(result.message);
  EXPECT_EQ(result.message->severity, Severity::kError);
  EXPECT_EQ(result.message->text, "«Длина участка, Lш»: значение «" + std::string(24, '9') +
                                      "…» недопустимо.\n"
                                      "Допустимо: любое число.");
  EXPECT_EQ(result.focus, SectionDialogFocus::kVerticalLength);
  EXPECT_EQ(d.values().name, "5 этаж");
  EXPECT_DOUBLE_EQ(d.values().vertical.length, 3);  // the working values are untouched
}

}  // namespace
}  // namespace loris

namespace loris {
namespace {

// An edit filled from a value must read back as that value: a tiny length in
// scientific notation ("1E-6") would come back through the filter as 16.
TEST(SectionDialogActivation, TinyAndHugeValuesShowInFixedNotation) {
  SectionDialogState d(',');
  SectionList none;
  PrepareAddDialog(none, d.values());
  d.values().horizontal.length = 0.000001;
  d.values().vertical.section = 1e16;
  d.Activate();
  EXPECT_EQ(d.part(DuctPart::kHorizontal).length_text, "0,000001");
  EXPECT_EQ(d.part(DuctPart::kVertical).section_text, "10000000000000000");
  EXPECT_EQ(ReadDecimal(d.part(DuctPart::kHorizontal).length_text, ','), 0.000001);
}

}  // namespace
}  // namespace loris

namespace loris {
namespace {

// The list edit says when its text names no section of the list.
TEST(SectionDialogStoreyHint, OnlyWhenTheListedTextChoosesNothing) {
  // The hint is kNoSectionChosenHint only under kListed when the text names none of sections 1 to
  // 5: "9-12" and "0" lie outside, "7-3, 5" still names 5.
  SectionDialogState d(',');
  PrepareGroup(d, 5, 0);
  d.Activate();
  EXPECT_EQ(d.storey_list_hint(), "");  // the current section is chosen
  d.SelectStoreyChoice(StoreyChoice::kListed);
  struct Case {
    const char* text;
    bool names_none;
  };
  for (const Case& c : {Case{"2, 4", false}, Case{"", true}, Case{"9-12", true}, Case{"0", true},
                        Case{"5", false}, Case{" , -", true}, Case{"7-3, 5", false}}) {
    d.SetStoreyListText(c.text);
    EXPECT_EQ(d.storey_list_hint(), c.names_none ? std::string(kNoSectionChosenHint) : "")
        << c.text;
  }
  d.SelectStoreyChoice(StoreyChoice::kAll);
  EXPECT_EQ(d.storey_list_hint(), "");
}

}  // namespace
}  // namespace loris
