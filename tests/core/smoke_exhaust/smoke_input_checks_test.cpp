// The input checks of the smoke exhaust pages: a box outside its limits stops
// its page before the page's own checks and lines, naming the box as its
// label reads and carrying it for the focus.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "calculation_fixtures.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_input_limits.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {
namespace {

using testing_calc::RtfEncoded;
using testing_calc::WorkedSections;

// Presses Next until the wizard reaches the page. Any message on the way fails the test, so every
// page before the checked one must pass with the values it already holds.
void WalkTo(SmokeWizard& wizard, int page) {
  while (wizard.Page() < page) {
    const std::optional<Message> message = wizard.Next();
    ASSERT_FALSE(message.has_value()) << message->text;
  }
}

TEST(SmokeInputChecks, EachPageStopsOnItsBoxNamingItAndItsRange) {
  // One row per check: the variant and page to reach, what to change there, the box the message
  // must carry (-1 for a section value, which has no box), and the exact severity and text.
  struct Case {
    SmokeVariant variant;
    int page;
    std::function<void(SmokeWizard&)> type;
    int box;
    Severity severity;
    std::string text;
  };
  // Builds a step that sets one edit's text. The text is captured by value, so the step stays
  // valid after this lambda returns.
  const auto typed = [](SmokeEdit edit, std::string text) {
    return [edit, text](SmokeWizard& w) { w.SetText(edit, text); };
  };
  const int room_l = static_cast<int>(SmokeEdit::kRoomL);
  const Case cases[] = {
      {SmokeVariant::kCorridor, 1, typed(SmokeEdit::kRoomL, "abc"), room_l, Severity::kError,
       "«a»: «abc» - не число.\nДопустимо: больше 0 и не больше 10000 м."},
      {SmokeVariant::kCorridor, 1, typed(SmokeEdit::kRoomL, "-5"), room_l, Severity::kError,
       "«a»: значение -5 м недопустимо.\nДопустимо: больше 0 и не больше 10000 м."},
      {SmokeVariant::kCorridor, 1, typed(SmokeEdit::kRoomH, "0"),
       static_cast<int>(SmokeEdit::kRoomH), Severity::kError,
       "«Высота, h»: значение 0 м недопустимо.\nДопустимо: больше 0 и не больше 1000 м."},
      {SmokeVariant::kCorridor, 1,
       [](SmokeWizard& w) { w.SetOpeningText(1, kOpeningHeightColumn, "-2"); },
       OpeningBox(1, kOpeningHeightColumn), Severity::kError,
       "«Высота H2»: значение -2 м недопустимо.\nДопустимо: от 0 до 100 м."},
      {SmokeVariant::kRoom, 1, typed(SmokeEdit::kNoSmkH, "-1"),
       static_cast<int>(SmokeEdit::kNoSmkH), Severity::kError,
       "«Высота незадымляемой зоны, Hнз»: значение -1 м недопустимо.\nДопустимо: от 0 до 1000 м."},
      {SmokeVariant::kCorridor, 2, typed(SmokeEdit::kAirTemp, "-300"),
       static_cast<int>(SmokeEdit::kAirTemp), Severity::kError,
       "«Температура воздуха в помещении, tr»: значение -300 °C недопустимо.\n"
       "Допустимо: больше -273,15 и не больше 1000 °C."},
      {SmokeVariant::kCorridor, 2, [](SmokeWizard& w) { w.SetMassText(0, "-500"); }, MassBox(0),
       Severity::kError,
       "«Масса горючего вещества 1»: значение -500 кг недопустимо.\n"
       "Допустимо: от 0 до 1000000000 кг."},
      {SmokeVariant::kCorridor, 3, typed(SmokeEdit::kCrdrL, "0"),
       static_cast<int>(SmokeEdit::kCrdrL), Severity::kQuestion,
       "«Длина коридора, lc» = 0: дымовой слой принимается при температуре воздуха в "
       "помещении.\nПродолжить?"},
      {SmokeVariant::kCorridor, 3, typed(SmokeEdit::kDoorH, "-2"),
       static_cast<int>(SmokeEdit::kDoorH), Severity::kError,
       "«Высота двери»: значение -2 м недопустимо.\nДопустимо: больше 0 и не больше 20 м."},
      // η has a documented range check: its text is the message.
      {SmokeVariant::kRoom, 3, typed(SmokeEdit::kBurnK, "1,5"), static_cast<int>(SmokeEdit::kBurnK),
       Severity::kError, "Полнота сгорания должна быть в диапазоне от 0 до 1."},
      {SmokeVariant::kRoom, 3, typed(SmokeEdit::kBurnK, "полная"),
       static_cast<int>(SmokeEdit::kBurnK), Severity::kError,
       "«Полнота сгорания»: «полная» - не число.\nДопустимо: любое число."},
      {SmokeVariant::kCorridor, 4, typed(SmokeEdit::kOutAirTemp, "50"),
       static_cast<int>(SmokeEdit::kOutAirTemp), Severity::kQuestion,
       "«Температура наружного воздуха, tн»: значение 50 °C вне обычных пределов (от -60 до 45 "
       "°C).\nПродолжить?"},
      // Sections read from a file did not pass the section dialog.
      {SmokeVariant::kCorridor, 4, [](SmokeWizard& w) { w.Project().Sections[1].HL = -4; }, -1,
       Severity::kError,
       "Участок 2 «2 этаж»: «Длина участка, Lвв»: значение -4 м недопустимо.\n"
       "Допустимо: от 0 до 10000 м."},
      {SmokeVariant::kCorridor, 4, [](SmokeWizard& w) { w.Project().Sections[0].VL = 300; }, -1,
       Severity::kQuestion,
       "Участок 1 «1 этаж»: «Длина участка, Lш»: значение 300 м вне обычных пределов (от 0,5 до "
       "200 м).\nПродолжить?"},
      {SmokeVariant::kCorridor, 4, typed(SmokeEdit::kWindSpeed, "-1"),
       static_cast<int>(SmokeEdit::kWindSpeed), Severity::kError,
       "«Скорость ветра»: значение -1 м/с недопустимо.\nДопустимо: от 0 до 100 м/с."},
  };
  // Each case starts from a fresh wizard with two worked sections, so page 4 has sections to check
  // and nothing typed in one case carries over to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SmokeWizard wizard(',');
    wizard.Project().Sections = WorkedSections(2);
    wizard.SelectVariant(c.variant);
    WalkTo(wizard, c.page);
    c.type(wizard);
    const std::optional<Message> message = wizard.Next();
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->severity, c.severity);
    EXPECT_EQ(message->text, c.text);
    EXPECT_EQ(message->box, c.box);
    // Whether the message is an error or a question, the wizard stays on the page being left.
    EXPECT_EQ(wizard.Page(), c.page);
  }
}

TEST(SmokeInputChecks, TheStopComesBeforeThePageLinesAndItsDocumentedChecks) {
  SmokeWizard wizard(',');
  wizard.SelectVariant(SmokeVariant::kRoom);
  // Both the height and the minimum layer are wrong: the height is named.
  wizard.SetText(SmokeEdit::kRoomH, "abc");
  wizard.SetText(SmokeEdit::kNoSmkH, "100");
  const std::optional<Message> message = wizard.Next();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->box, static_cast<int>(SmokeEdit::kRoomH));
  // The report is RTF, so the label is searched in its encoded form. It must be absent, because
  // the page's lines are not written while a box fails its limits.
  const std::string& lines = wizard.Report().TextBuffer().Bytes();
  EXPECT_EQ(lines.find(RtfEncoded("Высота незадымляемой")), std::string::npos);
  // With the height put right, the documented layer check speaks, on H_НЗ.
  wizard.SetText(SmokeEdit::kRoomH, "4");
  const std::optional<Message> layer = wizard.Next();
  ASSERT_TRUE(layer.has_value());
  // The layer check is a warning, not an error, and it carries the minimum layer box rather than
  // the height.
  EXPECT_EQ(layer->severity, Severity::kWarning);
  EXPECT_EQ(layer->box, static_cast<int>(SmokeEdit::kNoSmkH));
  // This time the page got past the box checks, so its lines, including the layer line, are now in
  // the report.
  EXPECT_NE(wizard.Report().TextBuffer().Bytes().find(RtfEncoded("Высота незадымляемой")),
            std::string::npos);
}

TEST(SmokeInputChecks, HiddenBoxesAndEmptyOpeningRowsAreNotChecked) {
  SmokeWizard wizard(',');
  // The floor area box is hidden while the room is given by its lengths.
  wizard.SetText(SmokeEdit::kFloorA, "abc");
  // Row 5, left empty in both columns, is skipped rather than read as zero or as not a number.
  wizard.SetOpeningText(5, kOpeningWidthColumn, "");
  wizard.SetOpeningText(5, kOpeningHeightColumn, "");
  // With nothing to stop it, Next moves from page 1 to page 2.
  EXPECT_FALSE(wizard.Next().has_value());
  EXPECT_EQ(wizard.Page(), 2);
}

TEST(SmokeInputChecks, TheExamplesWalkWithoutAWord) {
  for (const char* name : {"office_corridor.smkprj", "shopping_hall.smkprj",
                           "atrium_gallery.smkprj", "underground_car_park.smkprj"}) {
    SCOPED_TRACE(name);
    SmokeWizard wizard(',');
    // With a calculation set, the walk can pass the last page and leave a fan duty to check.
    wizard.SetCalculation(CalculateSmokeExhaust);
    // LORIS_EXAMPLES_DIR is a macro naming the folder that holds the example projects.
    // LoadProjectFile returns a message only on failure.
    ASSERT_FALSE(wizard.LoadProjectFile(std::string(LORIS_EXAMPLES_DIR) + "/" + name));
    // Each example must walk every page to a fan duty with no stop message and no collected
    // warning.
    const WalkResult walk = WalkToCalculation(wizard, true);
    EXPECT_FALSE(walk.message.has_value()) << walk.message->text;
    EXPECT_TRUE(walk.warnings.empty());
    EXPECT_TRUE(wizard.FanDuty().has_value());
  }
}

}  // namespace
}  // namespace loris
