/*
 * Checks the tables that tie the smoke exhaust edit boxes to project file keys. Each SmokeEdit
 * must have exactly one SmokeBox. Each field with a section must write into a section the file
 * layout lists, under a section/key pair that no other field uses. Each saved box, given a
 * distinct value, must come back in the same box after a write and a read of the file, in all four
 * variants.
 */
#include "smoke_exhaust/smoke_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "common/number_format.h"
#include "smoke_exhaust/smoke_project_file.h"

namespace loris {
namespace {

TEST(SmokeBoxes, EveryEditHasExactlyOneBox) {
  // The set catches a second box for the same edit: insert returns false, and the failure prints
  // the edit's number.
  std::set<SmokeEdit> seen;
  for (const SmokeBox& box : SmokeBoxes()) {
    EXPECT_TRUE(seen.insert(box.edit).second) << static_cast<int>(box.edit);
  }
  // Counting every value below kSmokeEditCount assumes the edits are numbered from 0 without gaps.
  // SmokeBoxOf must return the box that names the edit.
  for (int i = 0; i < kSmokeEditCount; ++i) {
    const auto edit = static_cast<SmokeEdit>(i);
    EXPECT_EQ(seen.count(edit), 1u) << i;
    EXPECT_EQ(SmokeBoxOf(edit).edit, edit);
  }
}

TEST(SmokeFields, EveryFileKeyIsWrittenOnceAndInALaidOutSection) {
  std::set<std::string> keys;
  const auto layout = SmokeFileLayout();
  for (const SmokeField& field : SmokeFields()) {
    // A field without a section is not checked. A field with a section but no key is checked only
    // for its section.
    if (field.section.empty()) continue;
    EXPECT_NE(std::find(layout.begin(), layout.end(), field.section), layout.end())
        << field.section;
    if (field.key.empty()) continue;
    // Keys are joined as section/key, so a key may appear in two sections, but a repeat within one
    // section fails.
    EXPECT_TRUE(keys.insert(std::string(field.section) + "/" + std::string(field.key)).second)
        << field.key;
  }
}

// Each saved box, typed with a value of its own, comes back in its box after
// a save and a load: the box, the field and the key belong together.
TEST(SmokeFields, EachSavedBoxSurvivesASaveAndALoad) {
  for (SmokeVariant variant : {SmokeVariant::kCorridor, SmokeVariant::kRoom, SmokeVariant::kGallery,
                               SmokeVariant::kParking}) {
    SmokeProject p = DefaultSmokeProject(',');
    p.Choices.Variant = variant;
    // Each box gets its own value (1.25, 2.25, 3.25 and on), so a value read back into another
    // box's place shows as a mismatch.
    double value = 1.25;
    for (const SmokeBox& box : SmokeBoxes()) {
      p.Edits[box.edit] = FormatShortest(value, ',');
      value += 1;
    }
    SmokeProject saved = p;
    // TakeEditsForSave returns a message when an edit cannot be taken. None is expected, because
    // every text is a formatted number.
    ASSERT_FALSE(TakeEditsForSave(saved, ',').has_value());
    const SmokeProject loaded =
        ReadSmokeProject(IniFile::FromBytes(WriteSmokeProject(saved, ',', "now").ToBytes()), ',');
    for (const SmokeBox& box : SmokeBoxes()) {
      // Boxes that are not saved, or whose saved_when rejects the current choices, are not
      // expected to come back.
      if (!box.saved || (box.saved_when != nullptr && !box.saved_when(p.Choices))) continue;
      EXPECT_EQ(loaded.Edits[box.edit], p.Edits[box.edit])
          << "variant " << static_cast<int>(variant) << " edit " << static_cast<int>(box.edit);
    }
  }
}

}  // namespace
}  // namespace loris
