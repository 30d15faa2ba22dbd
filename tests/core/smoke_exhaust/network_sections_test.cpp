/*
 * Checks the network page's list of sections. This covers the duct materials with their codes,
 * coefficients and one-letter forms, copying dialog values into an Ychastok_record, and adding,
 * editing, group-editing and removing sections through the shared SectionDialogState. It also
 * covers the parser for lists of chosen storeys and the grid, which shows two rows per section
 * under two header rows. The NetworkPage fixture drives the list, the dialog and the grid in the
 * window's order. It prepares the dialog values from the list, calls Activate, applies the test's
 * edits, calls Ok, and only on acceptance changes the list and rebuilds the grid around the
 * section to select.
 */
#include "smoke_exhaust/network_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "smoke_exhaust/section_dialog_state.h"

namespace loris {
namespace {

// Both decimal separators are run through the grid test.
constexpr char kSeparators[] = {',', '.'};

// The expected texts are written with commas, and this swaps every comma for the separator under
// test so the same texts serve for '.'.
std::string WithSeparator(std::string text, char separator) {
  std::replace(text.begin(), text.end(), ',', separator);
  return text;
}

// ---------------------------------------------------------------- materials

TEST(NetworkMaterials, CodeAndCoefficientFollowTheName) {
  struct Case {
    const char* name;
    int code;
    double k;
  };
  // Only the exact Cyrillic names are recognised. Any other name is still stored as given, but
  // with code 0 and coefficient 1.0.
  const Case cases[] = {
      {"Металл", 1, 1.0}, {"Бетон", 2, 1.7},  {"Кирпич", 3, 2.1}, {"Штукатурка", 4, 2.7},
      {"", 0, 1.0},       {"Дерево", 0, 1.0}, {"металл", 0, 1.0},  // lower case is not a name
      {"Mеталл", 0, 1.0},  // Latin M: not the Cyrillic letter
  };
  for (const Case& c : cases) {
    Ychastok_record record;
    SetHorizontalMaterial(record, c.name);
    SetVerticalMaterial(record, c.name);
    EXPECT_EQ(record.HMtrl, c.name);
    EXPECT_EQ(record.HMtrlCode, c.code) << c.name;
    EXPECT_DOUBLE_EQ(record.HMtrlK, c.k) << c.name;
    EXPECT_EQ(record.VMtrl, c.name);
    EXPECT_EQ(record.VMtrlCode, c.code) << c.name;
    EXPECT_DOUBLE_EQ(record.VMtrlK, c.k) << c.name;
  }
}

TEST(NetworkMaterials, LettersWrittenAndReadBack) {
  // Codes outside 1 to 4 are written as "-".
  EXPECT_EQ(DuctMaterialLetter(1), "М");
  EXPECT_EQ(DuctMaterialLetter(2), "Б");
  EXPECT_EQ(DuctMaterialLetter(3), "К");
  EXPECT_EQ(DuctMaterialLetter(4), "Ш");
  EXPECT_EQ(DuctMaterialLetter(0), "-");
  EXPECT_EQ(DuctMaterialLetter(5), "-");

  struct Case {
    const char* letter;
    const char* name;
  };
  // Reading back looks only at the first character, in either case. Anything else, including an
  // empty text, "-", "X" or a leading space, reads as metal.
  const Case cases[] = {
      {"Б", "Бетон"},      {"б", "Бетон"},
      {"бетон", "Бетон"},  {"К", "Кирпич"},
      {"к", "Кирпич"},     {"Ш", "Штукатурка"},
      {"ш", "Штукатурка"}, {"М", "Металл"},
      {"", "Металл"},      {"-", "Металл"},
      {"X", "Металл"},     {" Б", "Металл"},  // only the very first character counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DuctMaterialNameFromLetter(c.letter), c.name) << c.letter;
  }
  // A material written and read again is the same material.
  for (const DuctMaterial& material : kDuctMaterials) {
    EXPECT_EQ(DuctMaterialNameFromLetter(DuctMaterialLetter(material.code)), material.name);
    EXPECT_EQ(DuctMaterialCode(material.name), material.code);
  }
}

// ---------------------------------------------------------------- copying

TEST(NetworkCopyDialog, NegativeValuesAndEmptyTextsLeaveTheRecordAlone) {
  Ychastok_record record;
  record.Storey = "3 этаж";
  record.ValveW = 500;
  record.ValveH = 400;
  record.ValveA = 0.182;
  record.ValveZ = 3.5;
  record.HL = 5;
  record.HF = 0.2;
  record.HZ = 0.5;
  SetHorizontalMaterial(record, "Бетон");
  record.VL = 3;
  record.VF = 0.2;
  record.VZ = 0.1;
  SetVerticalMaterial(record, "Кирпич");
  // The result field lets the test see that copying never touches calculation results.
  record.PShaft = -59.24;  // a result from an earlier calculation

  SectionDialogValues values;
  // Group mode uses GroupMarker as the name, and the valve values are filled in only to show they
  // are ignored in that mode.
  values.mode = SectionDialogMode::kGroup;
  values.name = std::string(GroupMarker);
  values.valve_w = 800;
  values.valve_h = 600;
  values.valve_area = 0.453;
  values.valve_zeta = 1.8;
  // Each part is given as length, cross-section, ζ, material and coefficient, and −1 or an empty
  // material keeps the record's value. The horizontal part sets only ζ to 0. The vertical part
  // sets the length to 7 and the material to plaster.
  values.horizontal = {-1, -1, 0, "", 1.0};  // only ζ given: 0
  values.vertical = {7, -1, -1, "Штукатурка", 2.7};

  CopyDialogIntoRecord(values, record);
  // In group mode the storey name stays as it was.
  EXPECT_EQ(record.Storey, "3 этаж");
  EXPECT_EQ(record.ValveW, 500);  // group edits never touch the valve
  EXPECT_EQ(record.ValveH, 400);
  EXPECT_DOUBLE_EQ(record.ValveA, 0.182);
  EXPECT_DOUBLE_EQ(record.ValveZ, 3.5);
  EXPECT_DOUBLE_EQ(record.HL, 5);
  EXPECT_DOUBLE_EQ(record.HF, 0.2);
  EXPECT_DOUBLE_EQ(record.HZ, 0);
  EXPECT_EQ(record.HMtrl, "Бетон");
  EXPECT_EQ(record.HMtrlCode, 2);
  EXPECT_DOUBLE_EQ(record.VL, 7);
  EXPECT_DOUBLE_EQ(record.VF, 0.2);
  EXPECT_DOUBLE_EQ(record.VZ, 0.1);
  EXPECT_EQ(record.VMtrl, "Штукатурка");
  EXPECT_EQ(record.VMtrlCode, 4);
  EXPECT_DOUBLE_EQ(record.VMtrlK, 2.7);
  EXPECT_DOUBLE_EQ(record.PShaft, -59.24);

  // In edit mode the valve and the name are copied, even when the name is empty.
  values.mode = SectionDialogMode::kEdit;
  values.name = "";
  CopyDialogIntoRecord(values, record);
  EXPECT_EQ(record.Storey, "");  // an empty name is a name like any other
  EXPECT_EQ(record.ValveW, 800);
  EXPECT_DOUBLE_EQ(record.ValveA, 0.453);
  EXPECT_DOUBLE_EQ(record.ValveZ, 1.8);
}

// ---------------------------------------------------------------- the page

// Page 4 of the calculation window: the list, the shared dialog and the
// selected grid row, driven the way the window drives them.
class NetworkPage : public ::testing::Test {
 protected:
  using Edits = std::function<void(SectionDialogState&)>;

  // PrepareAddDialog fills the values from the current list, and Activate loads them into the
  // dialog texts before the test's edits. AppendSections returns the index of the section to
  // select, which Refresh uses to rebuild the grid.
  SectionDialogOkResult Add(int count, const Edits& edits = {}) {
    PrepareAddDialog(sections_, dialog_.values());
    dialog_.Activate();
    dialog_.SetNewCountText(std::to_string(count));
    if (edits) edits(dialog_);
    const SectionDialogOkResult result = dialog_.Ok();
    if (result.accepted) Refresh(AppendSections(sections_, dialog_.values()));
    return result;
  }

  // A grid row that maps to no section, or a failed preparation, returns a default result that
  // counts as not accepted, and the dialog is never opened.
  SectionDialogOkResult Edit(int row, const Edits& edits) {
    const std::optional<int> index = SectionOfGridRow(row, static_cast<int>(sections_.size()));
    if (!index || !PrepareEditDialog(sections_, *index, dialog_.values())) return {};
    dialog_.Activate();
    edits(dialog_);
    const SectionDialogOkResult result = dialog_.Ok();
    if (result.accepted) {
      ApplyEditDialog(sections_, *index, dialog_.values());
      Refresh(*index);
    }
    return result;
  }

  SectionDialogOkResult Group(int row, const Edits& edits) {
    // Unlike Edit, a row without a section falls back to section 0.
    const int index = SectionOfGridRow(row, static_cast<int>(sections_.size())).value_or(0);
    PrepareGroupDialog(sections_, index, dialog_.values());
    dialog_.Activate();
    edits(dialog_);
    const SectionDialogOkResult result = dialog_.Ok();
    if (result.accepted) Refresh(ApplyGroupDialog(sections_, dialog_.values()));
    return result;
  }

  void Remove(int row) {
    const std::optional<int> index = SectionOfGridRow(row, static_cast<int>(sections_.size()));
    // The grid is rebuilt with the removed index, so the selection stays at that position when a
    // section still exists there.
    if (index && RemoveSection(sections_, *index)) Refresh(*index);
  }

  void Refresh(int wanted) { grid_ = BuildSectionGrid(sections_, wanted, ','); }

  // Gives the position of the width text in the dialog's list, or the list size if the text is
  // missing.
  static int WidthIndex(const SectionDialogState& dialog, const char* width) {
    const auto& items = dialog.width_items();
    return static_cast<int>(std::find(items.begin(), items.end(), width) - items.begin());
  }

  SectionList sections_;
  SectionDialogState dialog_{','};
  // The grid starts as the grid of an empty list, with the headers and one blank row.
  SectionGrid grid_ = BuildSectionGrid({}, 0, ',');
};

TEST_F(NetworkPage, AddingThreeStoreysAtOnceAppendsThreeEqualSections) {
  ASSERT_TRUE(Add(3).accepted);
  ASSERT_EQ(sections_.size(), 3u);
  for (const Ychastok_record& record : sections_) {
    EXPECT_EQ(record.Storey, "");
    EXPECT_EQ(record.ValveW, 800);
    EXPECT_EQ(record.ValveH, 600);
    EXPECT_DOUBLE_EQ(record.ValveA, 0.453);
    EXPECT_DOUBLE_EQ(record.ValveZ, 1.8);
    EXPECT_DOUBLE_EQ(record.HL, 0);
    EXPECT_DOUBLE_EQ(record.HF, 0.48);
    EXPECT_DOUBLE_EQ(record.HZ, 0);
    EXPECT_EQ(record.HMtrl, "Металл");
    EXPECT_EQ(record.HMtrlCode, 1);
    EXPECT_DOUBLE_EQ(record.HMtrlK, 1.0);
    EXPECT_DOUBLE_EQ(record.VL, 3);
    EXPECT_DOUBLE_EQ(record.VF, 0.48);
    EXPECT_DOUBLE_EQ(record.VZ, 0);
    EXPECT_EQ(record.VMtrl, "Металл");
    EXPECT_EQ(record.VMtrlCode, 1);
    EXPECT_DOUBLE_EQ(record.ValveVel, 0);  // results wait for the calculation
    EXPECT_DOUBLE_EQ(record.GShaft, 0);
  }
  // Two header rows plus two rows for each of the three sections make 8. The last section's first
  // row is 2 + 2·2 = 6.
  EXPECT_EQ(grid_.rows.size(), 8u);
  EXPECT_EQ(grid_.selected_row, 6);  // the last appended section
  EXPECT_TRUE(SectionEditButtonsEnabled(sections_));
}

TEST_F(NetworkPage, NewCountIsHeldWithinOneToHundred) {
  // A count of 0 is raised to 1 and 250 is cut to 100, making 101 sections. The last, index 100,
  // starts at row 2 + 2·100.
  ASSERT_TRUE(Add(0).accepted);
  EXPECT_EQ(sections_.size(), 1u);
  ASSERT_TRUE(Add(250).accepted);
  EXPECT_EQ(sections_.size(), 101u);
  EXPECT_EQ(grid_.selected_row, 2 + 2 * 100);
}

TEST_F(NetworkPage, NewSectionTakesTheValveOfTheLastOne) {
  ASSERT_TRUE(Add(1, [](SectionDialogState& d) {
                d.SelectWidth(WidthIndex(d, "300"));  // 600 high is not made: 300 x 100
                d.SetNameText("1 этаж");
              }).accepted);
  ASSERT_EQ(sections_.size(), 1u);
  // Choosing the 300 width gives a 300 × 100 valve of area 0.019, and both duct cross-sections
  // follow at 0.03.
  EXPECT_EQ(sections_[0].ValveW, 300);
  EXPECT_EQ(sections_[0].ValveH, 100);
  EXPECT_DOUBLE_EQ(sections_[0].ValveA, 0.019);
  EXPECT_DOUBLE_EQ(sections_[0].HF, 0.03);
  EXPECT_DOUBLE_EQ(sections_[0].VF, 0.03);

  // The next add dialog copies the last section's valve and cross-sections, while the name starts
  // empty and the vertical length is the default 3.
  PrepareAddDialog(sections_, dialog_.values());
  dialog_.Activate();
  EXPECT_EQ(dialog_.width_items()[static_cast<std::size_t>(dialog_.width_index())], "300");
  EXPECT_EQ(dialog_.height_items()[static_cast<std::size_t>(dialog_.height_index())], "100");
  EXPECT_EQ(dialog_.area_text(), "0,019 ");
  EXPECT_EQ(dialog_.part(DuctPart::kVertical).section_text, "0,03");
  EXPECT_EQ(dialog_.part(DuctPart::kVertical).length_text, "3");
  EXPECT_EQ(dialog_.name_text(), "");
}

TEST_F(NetworkPage, EditChangesOnlyItsSection) {
  ASSERT_TRUE(Add(3).accepted);
  const Ychastok_record before_first = sections_[0];
  // Row 5 is 2 + 2·1 + 1, the second row of section index 1, which the caption shows as 2. The
  // inputs accept both "12,5" and "0.5", and material index 1 is concrete.
  ASSERT_TRUE(Edit(5,
                   [](SectionDialogState& d) {  // second row of section 2
                     EXPECT_EQ(d.caption(), "Параметры участка сети 2");
                     d.SetNameText("2 этаж");
                     d.SetLengthText(DuctPart::kHorizontal, "12,5");
                     d.SetZetaText(DuctPart::kHorizontal, "0.5");
                     d.SelectMaterial(DuctPart::kVertical, 1);
                   })
                  .accepted);
  EXPECT_EQ(sections_[1].Storey, "2 этаж");
  EXPECT_DOUBLE_EQ(sections_[1].HL, 12.5);
  EXPECT_DOUBLE_EQ(sections_[1].HZ, 0.5);
  EXPECT_EQ(sections_[1].VMtrl, "Бетон");
  EXPECT_EQ(sections_[1].VMtrlCode, 2);
  EXPECT_DOUBLE_EQ(sections_[1].VMtrlK, 1.7);
  EXPECT_EQ(sections_[0].Storey, before_first.Storey);
  EXPECT_DOUBLE_EQ(sections_[0].HL, before_first.HL);
  EXPECT_EQ(sections_[2].VMtrl, "Металл");
  // After the edit, the grid selects the first row of the edited section, 2 + 2·1 = 4. Its second
  // row shows the storey name.
  EXPECT_EQ(grid_.selected_row, 4);
  EXPECT_EQ(grid_.rows[5][0], "2 этаж");
}

TEST_F(NetworkPage, EditRefusedByTheVerticalCheckChangesNothing) {
  ASSERT_TRUE(Add(1).accepted);
  // A vertical length of 0 is refused with a message. Nothing is copied, not even the horizontal
  // length typed in the same dialog.
  const SectionDialogOkResult result = Edit(2, [](SectionDialogState& d) {
    d.SetLengthText(DuctPart::kHorizontal, "99");
    d.SetLengthText(DuctPart::kVertical, "0");
  });
  EXPECT_FALSE(result.accepted);
  ASSERT_TRUE(result.message);
  EXPECT_DOUBLE_EQ(sections_[0].HL, 0);
  EXPECT_DOUBLE_EQ(sections_[0].VL, 3);
}

// Twelve storeys, then a group edit: an empty edit keeps every chosen
// section's value, "0" sets it to 0, a material changes only where the
// "Изменить" box was ticked.
class NetworkPageTwelve : public NetworkPage {
 protected:
  // Section k gets the name "k этаж" and a horizontal length of k, while every section gets a
  // vertical ζ of 0.25.
  void SetUp() override {
    for (int k = 1; k <= 12; ++k) {
      ASSERT_TRUE(Add(1, [k](SectionDialogState& d) {
                    d.SetNameText(std::to_string(k) + " этаж");
                    d.SetLengthText(DuctPart::kHorizontal, std::to_string(k));
                    d.SetZetaText(DuctPart::kVertical, "0,25");
                  }).accepted);
    }
  }
};

TEST_F(NetworkPageTwelve, GroupAllWithEmptyEditsChangesOnlyWhatWasTyped) {
  // Row 7 is the second row of section index 2, so the list starts as "3". Choosing all sections
  // writes "1 - 12" and locks the list.
  ASSERT_TRUE(Group(7,
                    [](SectionDialogState& d) {  // current section 3
                      EXPECT_EQ(d.storey_list_text(), "3");
                      d.SelectStoreyChoice(StoreyChoice::kAll);
                      EXPECT_EQ(d.storey_list_text(), "1 - 12");
                      EXPECT_FALSE(d.storey_list_enabled());
                      d.SetLengthText(DuctPart::kVertical, "4,2");
                      d.SetZetaText(DuctPart::kVertical, "0");
                    })
                  .accepted);
  for (int k = 0; k < 12; ++k) {
    const Ychastok_record& record = sections_[static_cast<std::size_t>(k)];
    EXPECT_EQ(record.Storey, std::to_string(k + 1) + " этаж");
    EXPECT_DOUBLE_EQ(record.HL, k + 1);  // empty edit: kept
    EXPECT_DOUBLE_EQ(record.HF, 0.48);
    EXPECT_DOUBLE_EQ(record.VL, 4.2);
    EXPECT_DOUBLE_EQ(record.VZ, 0);  // "0": set to 0
    EXPECT_DOUBLE_EQ(record.VF, 0.48);
    EXPECT_EQ(record.ValveW, 800);
    EXPECT_EQ(record.HMtrl, "Металл");
  }
  // The selection returns to the first row of the current section, 2 + 2·2 = 6.
  EXPECT_EQ(grid_.selected_row, 6);
}

TEST_F(NetworkPageTwelve, GroupListedSectionsWithAMaterial) {
  // "2 4-6, 9" chooses indices 1, 3, 4, 5 and 8. With the change box ticked, material index 2
  // (brick) and a horizontal length of 0 are applied only to those sections.
  ASSERT_TRUE(Group(2, [](SectionDialogState& d) {
                d.SelectStoreyChoice(StoreyChoice::kListed);
                d.SetStoreyListText("2 4-6, 9");
                d.SetChangeChecked(DuctPart::kHorizontal, true);
                d.SelectMaterial(DuctPart::kHorizontal, 2);
                d.SetLengthText(DuctPart::kHorizontal, "0");
              }).accepted);
  const std::vector<int> chosen = {1, 3, 4, 5, 8};
  for (int k = 0; k < 12; ++k) {
    const Ychastok_record& record = sections_[static_cast<std::size_t>(k)];
    const bool is_chosen = std::find(chosen.begin(), chosen.end(), k) != chosen.end();
    EXPECT_EQ(record.HMtrl, is_chosen ? "Кирпич" : "Металл") << k;
    EXPECT_EQ(record.HMtrlCode, is_chosen ? 3 : 1) << k;
    EXPECT_DOUBLE_EQ(record.HL, is_chosen ? 0 : k + 1) << k;
    EXPECT_DOUBLE_EQ(record.VZ, 0.25) << k;
    EXPECT_EQ(record.VMtrl, "Металл") << k;  // box not ticked
  }
  // A section without a horizontal part shows dashes.
  EXPECT_EQ(grid_.rows[4][1], "-");
  EXPECT_EQ(grid_.rows[4][5], "-");
  EXPECT_EQ(grid_.rows[2][1], "Гориз.");
}

TEST_F(NetworkPageTwelve, GroupBackwardsRangeAndNumbersPastTheList) {
  // The backwards range "7-3" chooses only storey 7. Numbers 13 and 40-50 lie past the twelve
  // sections and are dropped, so only index 6 gets the cross-section of 1.
  ASSERT_TRUE(Group(2, [](SectionDialogState& d) {
                d.SelectStoreyChoice(StoreyChoice::kListed);
                d.SetStoreyListText("7-3, 13, 40-50");
                d.SetSectionText(DuctPart::kVertical, "1");
              }).accepted);
  for (int k = 0; k < 12; ++k) {
    EXPECT_DOUBLE_EQ(sections_[static_cast<std::size_t>(k)].VF, k == 6 ? 1.0 : 0.48) << k;
  }
}

TEST_F(NetworkPageTwelve, RemovingKeepsTheIndexOrFallsBackToTheFirst) {
  // The question takes a 0-based index and shows it 1-based. Row 2 + 2·4 removes index 4, and the
  // selection stays at that row, now showing the old sixth storey.
  EXPECT_EQ(RemoveSectionQuestion(4), "Удалить участок 5 сети?");
  Remove(2 + 2 * 4);
  ASSERT_EQ(sections_.size(), 11u);
  EXPECT_EQ(sections_[4].Storey, "6 этаж");  // the following ones moved down
  EXPECT_EQ(sections_[3].Storey, "4 этаж");
  EXPECT_EQ(grid_.selected_row, 2 + 2 * 4);

  // Index 10 no longer exists after the last section is removed, so the selection falls back to
  // row 2.
  Remove(2 + 2 * 10 + 1);  // the last section, from its second row
  ASSERT_EQ(sections_.size(), 10u);
  EXPECT_EQ(sections_.back().Storey, "11 этаж");
  EXPECT_EQ(grid_.selected_row, 2);
}

TEST(NetworkRemove, EmptyListAndRowsWithoutASection) {
  SectionList sections;
  // An empty list, an index equal to the size and a negative index are all refused and remove
  // nothing. An empty list also disables the edit buttons.
  EXPECT_FALSE(RemoveSection(sections, 0));
  EXPECT_FALSE(SectionEditButtonsEnabled(sections));
  sections.resize(2);
  EXPECT_FALSE(RemoveSection(sections, 2));
  EXPECT_FALSE(RemoveSection(sections, -1));
  EXPECT_EQ(sections.size(), 2u);
  ASSERT_TRUE(RemoveSection(sections, 0));
  ASSERT_TRUE(RemoveSection(sections, 0));
  EXPECT_FALSE(SectionEditButtonsEnabled(sections));
  // With no sections the grid is still two header rows and one blank row.
  EXPECT_EQ(BuildSectionGrid(sections, 0, ',').rows.size(), 3u);
}

TEST(NetworkGroupPrepare, RowWithoutSectionTakesTheFirst) {
  SectionList sections(3);
  sections[0].Storey = "подвал";
  sections[2].Storey = "кровля";
  SectionDialogValues values;
  // The group dialog takes the name, count and index of the current section. An index past the
  // list, such as 7, falls back to section 0.
  PrepareGroupDialog(sections, 2, values);
  EXPECT_EQ(values.name, "кровля");
  EXPECT_EQ(values.mode, SectionDialogMode::kGroup);
  EXPECT_EQ(values.section_count, 3);
  EXPECT_EQ(values.current_index, 2);
  PrepareGroupDialog(sections, 7, values);
  EXPECT_EQ(values.name, "подвал");
  EXPECT_EQ(values.current_index, 0);
  // The edit preparation refuses an index past the list and leaves the values as they were, so the
  // mode is still kGroup.
  EXPECT_FALSE(PrepareEditDialog(sections, 3, values));
  EXPECT_EQ(values.mode, SectionDialogMode::kGroup);  // nothing prepared
}

// ---------------------------------------------------------------- chosen sections

TEST(NetworkChosenSections, ParsesNumbersAndRanges) {
  struct Case {
    const char* text;
    int count;
    std::vector<int> chosen;  // 0-based
  };
  // Numbers are 1-based, and any non-digit other than '-' separates them. Ranges are inclusive and
  // clipped to the count. A backwards range gives only its first number, and 0, numbers past the
  // count and numbers too large to read give nothing. Duplicates are kept, "5-" gives 5 alone, and
  // "4-6-8" gives 4 to 6 and then 8.
  const Case cases[] = {
      {"2 4-6, 9", 12, {1, 3, 4, 5, 8}},
      {"7-3", 12, {6}},
      {"1 - 12", 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"1, 2", 2, {0, 1}},
      {"3", 12, {2}},
      {"10-15", 12, {9, 10, 11}},
      {"13, 20-30, 0", 12, {}},
      {"2, 2", 12, {1, 1}},
      {"", 12, {}},
      {"abc", 12, {}},
      {"5-", 12, {4}},
      {"3 -5", 12, {2, 3, 4}},
      {"1,,3", 12, {0, 2}},
      {",x7", 12, {6}},
      {"4-6-8", 12, {3, 4, 5, 7}},
      {"2 4", 0, {}},
      {"99999999999999999999999", 12, {}},
      {"1-99999999999", 3, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseChosenSections(c.text, c.count), c.chosen) << "«" << c.text << "»";
  }
}

TEST(NetworkChosenSections, AllSectionsTextReadsBackAsEverySection) {
  // Up to two sections are listed one by one, and more are written as a range. Every form must
  // parse back to all the sections in order.
  EXPECT_EQ(AllSectionsText(0), "");
  EXPECT_EQ(AllSectionsText(1), "1");
  EXPECT_EQ(AllSectionsText(2), "1, 2");
  EXPECT_EQ(AllSectionsText(12), "1 - 12");
  for (int count : {0, 1, 2, 3, 12}) {
    const std::vector<int> chosen = ParseChosenSections(AllSectionsText(count), count);
    ASSERT_EQ(chosen.size(), static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) EXPECT_EQ(chosen[static_cast<std::size_t>(k)], k);
  }
}

TEST(NetworkChosenSections, ListEditKeys) {
  // The list field accepts digits, space, comma, minus and backspace. It refuses letters, other
  // punctuation, tab and digits from other scripts.
  for (char32_t key : {U'0', U'5', U'9', U' ', U',', U'-', U'\b'}) {
    EXPECT_TRUE(StoreyListKeyAccepted(key)) << static_cast<unsigned>(key);
  }
  for (char32_t key : {U'a', U'.', U';', U'+', U'\t', U'Б', U'٣'}) {
    EXPECT_FALSE(StoreyListKeyAccepted(key)) << static_cast<unsigned>(key);
  }
}

// ---------------------------------------------------------------- grid

TEST(NetworkGrid, HeaderAndEmptyList) {
  // An empty list gives two header rows and one empty row, and the selection falls to row 2 even
  // when row 5 is asked for.
  const SectionGrid grid = BuildSectionGrid({}, 5, ',');
  ASSERT_EQ(grid.rows.size(), 3u);
  // The grid has nine columns, and the last three of both header rows are empty.
  const SectionGridRow top = {"№", "Ориен-", "Проходное", "Длина", "Коэф-т местн.", "", "", "", ""};
  const SectionGridRow bottom = {
      "Название", "тация", "сеч-е F, м2", " L, м", "сопр-ния Z", "Материал", "", "", ""};
  EXPECT_EQ(grid.rows[0], top);
  EXPECT_EQ(grid.rows[1], bottom);
  EXPECT_EQ(grid.rows[2], SectionGridRow{});
  EXPECT_EQ(grid.selected_row, 2);
}

TEST(NetworkGrid, TwoRowsPerSectionWithCutFormats) {
  SectionList sections(2);
  sections[0].Storey = "1 этаж";
  // The cross-section and length are cut to two decimals, 0.4856 to 0,48 and 12.345 to 12,34.
  sections[0].HF = 0.4856;
  sections[0].HL = 12.345;
  sections[0].HZ = 0.12345;  // rounded, not cut: 0,1235
  SetHorizontalMaterial(sections[0], "Бетон");
  sections[0].VF = 1.999999;  // 6 significant digits first: 2
  sections[0].VL = 3;
  sections[0].VZ = 0.1 + 0.2;
  SetVerticalMaterial(sections[0], "Металл");
  sections[1].Storey = "";
  // The second section has no horizontal length and a negative vertical one, so both of its rows
  // show dashes.
  sections[1].HF = 0.48;  // no length: no horizontal part
  sections[1].VF = 0.48;
  sections[1].VL = -3;  // a negative length is no part either
  for (char separator : kSeparators) {
    const SectionGrid grid = BuildSectionGrid(sections, 1, separator);
    ASSERT_EQ(grid.rows.size(), 6u);
    // The first row of a section shows its 1-based number and the second row its storey name.
    const SectionGridRow row2 = {"1",
                                 "Гориз.",
                                 WithSeparator("0,48", separator),
                                 WithSeparator("12,34", separator),
                                 WithSeparator("0,1235", separator),
                                 "Бетон",
                                 "",
                                 "",
                                 ""};
    const SectionGridRow row3 = {"1 этаж", "Верт.", "2", "3", WithSeparator("0,3", separator),
                                 "Металл", "",      "",  ""};
    const SectionGridRow row4 = {"2", "-", "-", "-", "-", "-", "", "", ""};
    const SectionGridRow row5 = {"", "-", "-", "-", "-", "-", "", "", ""};
    EXPECT_EQ(grid.rows[2], row2);
    EXPECT_EQ(grid.rows[3], row3);
    EXPECT_EQ(grid.rows[4], row4);
    EXPECT_EQ(grid.rows[5], row5);
    // Asking for section index 1 selects its first row, 2 + 2·1.
    EXPECT_EQ(grid.selected_row, 4);
  }
}

TEST(NetworkGrid, RowsMapToTheirSection) {
  // Rows 2 and 3 belong to section 0, and each later section takes the next two rows. Header rows,
  // rows past the last section and an empty list map to no section.
  EXPECT_EQ(SectionOfGridRow(2, 3), 0);
  EXPECT_EQ(SectionOfGridRow(3, 3), 0);
  EXPECT_EQ(SectionOfGridRow(4, 3), 1);
  EXPECT_EQ(SectionOfGridRow(7, 3), 2);
  EXPECT_EQ(SectionOfGridRow(8, 3), std::nullopt);
  EXPECT_EQ(SectionOfGridRow(1, 3), std::nullopt);
  EXPECT_EQ(SectionOfGridRow(0, 3), std::nullopt);
  EXPECT_EQ(SectionOfGridRow(2, 0), std::nullopt);
  // A selection index below 0 or past the list falls back to the first section's row.
  EXPECT_EQ(BuildSectionGrid(SectionList(3), -1, ',').selected_row, 2);
  EXPECT_EQ(BuildSectionGrid(SectionList(3), 3, ',').selected_row, 2);
}

}  // namespace
}  // namespace loris
