// Moving a curve label and keeping its position in the catalogue, also when
// the catalogue given cannot be written.
#include "fan_series/label_move.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "../fan_selection/catalogue_fixture.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_location.h"
#include "fan_series/series_view.h"

namespace loris {
namespace {

using testing::kFlows;
using testing::Parabola;
using testing::SizeRow;

// A 4-pole size with D 300, built on the fixture's flows and parabola. The move cases below show
// that its curve runs from flow 1000 to 6000.
FanCurve TestCurve() { return ReadCurve(SizeRow("S", 300, 4, false, kFlows, Parabola)); }

// The step text may carry spaces and a decimal comma or point. It is rounded half to even and then
// given the direction's sign: "2,5" to the right gives 2, and "3.5" to the left gives -4.
TEST(LabelStep, RoundedWithTheDirectionsSign) {
  struct Case {
    const char* text;
    LabelDirection direction;
    int step;
  };
  for (const Case& c :
       {Case{"50", LabelDirection::kRight, 50}, Case{"50", LabelDirection::kLeft, -50},
        Case{" 120 ", LabelDirection::kRight, 120},
        Case{"2,5", LabelDirection::kRight, 2},  // halves to even
        Case{"3.5", LabelDirection::kLeft, -4}, Case{"0", LabelDirection::kLeft, 0}}) {
    SCOPED_TRACE(c.text);
    const LabelStep step = ReadLabelStep(c.text, c.direction);
    EXPECT_FALSE(step.message);
    EXPECT_EQ(step.step, c.step);
  }
}

// Empty text and text with trailing letters ("5o") are both rejected. The message has error
// severity and splices the offending text between its two sentences.
TEST(LabelStep, NotANumberIsAnError) {
  for (const char* text : {"abc", "", "5o"}) {
    const LabelStep step = ReadLabelStep(text, LabelDirection::kRight);
    ASSERT_TRUE(step.message) << text;
    EXPECT_EQ(step.message->severity, Severity::kError);
    EXPECT_EQ(step.message->text, "Ошибочная запись числа: " + std::string(text) +
                                      "Задайте необходимое число едениц смещения (целое число).");
  }
}

// A move walks from x by the step along the curve and clamps at the first and last flow: 5980 + 50
// stops at 6000, and 1000 − 500 stays at 1000. The new y is taken from the curve at the new x. A
// curve with no points gives no position.
TEST(LabelMove, StopsAtBothEndsOfTheCharacteristic) {
  const FanCurve curve = TestCurve();
  struct Case {
    double x;
    int step;
    double moved;
  };
  for (const Case& c :
       {Case{3000, 50, 3050}, Case{3000, -50, 2950}, Case{5980, 50, 6000}, Case{6000, 500, 6000},
        Case{1020, -50, 1000}, Case{1000, -500, 1000}, Case{3660, 0, 3660}}) {
    // The trace shows the unclamped target x + step.
    SCOPED_TRACE(c.x + c.step);
    const std::optional<CurvePoint> p = MoveLabel(curve, c.x, c.step);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x, c.moved);
    EXPECT_NEAR(p->y, Parabola(c.moved), 1e-9);
  }
  EXPECT_FALSE(MoveLabel(FanCurve{}, 3000, 50));
}

// Points XDG_DATA_HOME at the temporary folder's "user" subfolder and writes a catalogue into
// "shipped". The catalogue holds КРОВ-ДУ sizes 250, 300 and 350, followed by one ОСЬ-ДУ size.
// TearDown puts the variable back exactly as it was, set or unset, and clears LORISPODBOR, because
// the environment is shared by the whole process and would otherwise reach later tests.
class LabelStore : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_DATA_HOME");
    if (old) saved_ = old;
    // had_ tells an unset variable apart from one that was set to an empty value.
    had_ = old != nullptr;
    setenv("XDG_DATA_HOME", (folder_.Path() / "user").c_str(), 1);
    std::filesystem::create_directories(folder_.Path() / "shipped");
    catalogue_ = folder_.Path() / "shipped" / kCatalogueFileName;
    std::vector<CatalogueRow> rows;
    for (int d : {250, 300, 350}) rows.push_back(SizeRow("КРОВ-ДУ", d, 4, false, kFlows, Parabola));
    rows.push_back(SizeRow("ОСЬ-ДУ", 300, 4, true, kFlows, Parabola));
    // An empty result from WriteCatalogue means the write succeeded.
    ASSERT_FALSE(WriteCatalogue(catalogue_, rows));
  }
  void TearDown() override {
    if (had_) {
      setenv("XDG_DATA_HOME", saved_.c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    unsetenv("LORISPODBOR");
  }

  // Reopens the file on every call, so each read sees what was last written. The decimal separator
  // is a comma.
  SeriesView Read(const std::filesystem::path& path, const std::string& series) {
    CatalogueOpenResult opened = Catalogue::Open(path);
    EXPECT_TRUE(opened.catalogue) << opened.error;
    return BuildSeriesView(*opened.catalogue, series, ',');
  }

  testing::TempFolder folder_;
  std::filesystem::path catalogue_;
  std::string saved_;
  bool had_ = false;
};

// Storing a position for the D 300 size marks only that row with LogMarks. A writable catalogue is
// written in place and returned, and no user copy is made.
TEST_F(LabelStore, WrittenPositionIsReadBack) {
  // Nothing moved: "ОК" at once keeps the label where it stands.
  const SeriesView before = Read(catalogue_, "КРОВ-ДУ");
  // sizes[1] is D 300, because the rows were written in the order 250, 300, 350.
  const double current = before.sizes[1].label->x;
  const LabelStoreResult stored = StoreLabelPosition(catalogue_, "КРОВ-ДУ", 300, 1460, current);
  ASSERT_FALSE(stored.error) << *stored.error;
  EXPECT_EQ(stored.catalogue, catalogue_);
  const SeriesView after = Read(catalogue_, "КРОВ-ДУ");
  EXPECT_TRUE(after.sizes[1].row.LogMarks);
  EXPECT_DOUBLE_EQ(after.sizes[1].label->x, current);
  // Only that row changed.
  EXPECT_FALSE(after.sizes[0].row.LogMarks);
  EXPECT_FALSE(after.sizes[2].row.LogMarks);
  EXPECT_FALSE(Read(catalogue_, "ОСЬ-ДУ").sizes[0].row.LogMarks);

  // A second store replaces the first position.
  ASSERT_FALSE(StoreLabelPosition(catalogue_, "КРОВ-ДУ", 300, 1460, 4321).error);
  EXPECT_DOUBLE_EQ(Read(catalogue_, "КРОВ-ДУ").sizes[1].label->x, 4321);
  EXPECT_FALSE(std::filesystem::exists(UserCataloguePath()));
}

// With the catalogue readable by everyone but writable by no one, the first store copies it into
// the user data folder under "loris-smoke" and writes the position there. The original stays
// unmarked, and UserCataloguePath names the copy from then on.
TEST_F(LabelStore, ReadOnlyCatalogueIsCopiedToTheUserFolderAndPreferred) {
  std::filesystem::permissions(catalogue_, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
  EXPECT_FALSE(IsWritableCatalogue(catalogue_));
  const LabelStoreResult stored = StoreLabelPosition(catalogue_, "КРОВ-ДУ", 350, 1460, 2000);
  ASSERT_FALSE(stored.error) << *stored.error;
  const std::filesystem::path copy = folder_.Path() / "user" / "loris-smoke" / kCatalogueFileName;
  EXPECT_EQ(stored.catalogue, copy);
  EXPECT_EQ(UserCataloguePath(), copy);
  EXPECT_FALSE(Read(catalogue_, "КРОВ-ДУ").sizes[2].row.LogMarks);
  EXPECT_DOUBLE_EQ(Read(copy, "КРОВ-ДУ").sizes[2].label->x, 2000);
  // No temporary file is left beside the copy.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(copy.parent_path()),
                          std::filesystem::directory_iterator()),
            1);

  // The next position goes into the same copy, which keeps the first one.
  ASSERT_FALSE(StoreLabelPosition(catalogue_, "КРОВ-ДУ", 250, 1460, 1500).error);
  // The second store reuses the copy, so both stored positions are present.
  const SeriesView again = Read(copy, "КРОВ-ДУ");
  EXPECT_DOUBLE_EQ(again.sizes[0].label->x, 1500);
  EXPECT_DOUBLE_EQ(again.sizes[2].label->x, 2000);

  // From now on the copy is the catalogue, with the alias naming the
  // read-only one or without an alias.
  setenv("LORISPODBOR", catalogue_.parent_path().c_str(), 1);
  // An alias naming the read-only folder does not win over the user copy.
  EXPECT_EQ(DefaultCataloguePath(), copy);
  unsetenv("LORISPODBOR");
  EXPECT_EQ(DefaultCataloguePath(), copy);
}

// A writable catalogue named by LORISPODBOR wins over an existing user copy. The user copy is
// chosen only when there is no alias.
TEST_F(LabelStore, WritableAliasIsUsedEvenWithAUserCopy) {
  // Puts a user copy in place by hand, so DefaultCataloguePath has one to choose between.
  std::filesystem::create_directories(UserCataloguePath().parent_path());
  std::filesystem::copy_file(catalogue_, UserCataloguePath());
  setenv("LORISPODBOR", catalogue_.parent_path().c_str(), 1);
  EXPECT_EQ(DefaultCataloguePath(), catalogue_);
  // An alias without a catalogue stays the alias: opening it reports it.
  setenv("LORISPODBOR", (folder_.Path() / "none").c_str(), 1);
  EXPECT_EQ(DefaultCataloguePath(), folder_.Path() / "none" / kCatalogueFileName);
  unsetenv("LORISPODBOR");
  EXPECT_EQ(DefaultCataloguePath(), UserCataloguePath());
}

// With XDG_DATA_HOME pointing at a regular file, the user folder cannot be created. The store then
// returns an error that starts with the fixed prefix and the user path, and neither the read-only
// catalogue nor the user path changes.
TEST_F(LabelStore, UserFolderThatCannotBeMadeLeavesEverythingAsItWas) {
  std::filesystem::permissions(catalogue_, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
  // A file where the user's data folder should be: no copy can go there.
  const std::filesystem::path blocker = folder_.Path() / "not_a_folder";
  { std::ofstream(blocker) << "x"; }
  setenv("XDG_DATA_HOME", blocker.c_str(), 1);
  const LabelStoreResult stored = StoreLabelPosition(catalogue_, "КРОВ-ДУ", 350, 1460, 2000);
  ASSERT_TRUE(stored.error);
  // rfind with position 0 only looks for a match at the start, so this is a starts-with test.
  EXPECT_EQ(stored.error->rfind("Не удается записать положение ярлычка в каталог \"" +
                                    UserCataloguePath().string() + "\": ",
                                0),
            0u)
      << *stored.error;
  EXPECT_FALSE(Read(catalogue_, "КРОВ-ДУ").sizes[2].row.LogMarks);
  EXPECT_FALSE(std::filesystem::exists(UserCataloguePath()));
}

// With XDG_DATA_HOME unset, the user catalogue lives under HOME/.local/share/loris-smoke.
TEST_F(LabelStore, UserFolderFallsBackToHome) {
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(UserCataloguePath(),
            std::filesystem::path(home) / ".local/share/loris-smoke" / kCatalogueFileName);
}

}  // namespace
}  // namespace loris
