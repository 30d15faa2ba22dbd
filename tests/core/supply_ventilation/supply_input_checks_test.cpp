// The input checks of the supply pages: each stop names the box as its label
// reads, leaves the page, the project and the report as they were and carries
// the box for the focus; questions are asked once.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "supply_ventilation/supply_wizard.h"

namespace loris {
namespace {

using E = SupplyEdit;
using G = SupplyPage;

// "Далее" from the start until `page` is shown.
void WalkTo(SupplyWizard& wizard, SupplyVariant variant, G page) {
  // Selecting the variant first fixes which pages the walk passes through. On a message,
  // ASSERT_FALSE returns from this helper, so the loop ends instead of pressing Next forever on a
  // page that will not leave.
  wizard.SelectVariant(variant);
  while (wizard.Page() != page) {
    const std::optional<Message> message = wizard.Next();
    ASSERT_FALSE(message.has_value()) << message->text;
  }
}

// Each case types one value into one box of one page and expects Next to stop with the given
// severity and exact text. The message's box is compared as the int value of the edit enum.
TEST(SupplyInputChecks, EachPageStopsOnItsBoxNamingItAndItsRange) {
  struct Case {
    SupplyVariant variant;
    G page;
    E edit;
    std::string typed;
    Severity severity;
    std::string text;
  };
  const SupplyVariant og = SupplyVariant::kStairwellAbove;
  // The cases cover a non-number, an empty box and values outside the hard range, which are
  // errors, and values outside the usual range, which are questions, over several variants. A zero
  // projected area is a question, since its text says the calculation goes on with a taken speed.
  const Case cases[] = {
      {og, G::kOG1, E::kOGFloorQty, "abc", Severity::kError,
       "«Число этажей, Nнэ»: «abc» - не число.\nДопустимо: от 1 до 200."},
      {og, G::kOG1, E::kOGFloorQty, "", Severity::kError,
       "«Число этажей, Nнэ»: значение не задано.\nДопустимо: от 1 до 200."},
      {og, G::kOG1, E::kBuildingHeight, "-39,9", Severity::kError,
       "«Высота здания, Hзд»: значение -39,9 м недопустимо.\n"
       "Допустимо: больше 0 и не больше 1000 м."},
      {og, G::kOG1, E::kOGFloorHeight, "99999999", Severity::kError,
       "«Высота этажей (второго и выше), dhнэ»: значение 99999999 м недопустимо.\n"
       "Допустимо: больше 0 и не больше 100 м."},
      {og, G::kOG1, E::kOGFloorHeight, "25", Severity::kQuestion,
       "«Высота этажей (второго и выше), dhнэ»: значение 25 м вне обычных пределов (от 2 до "
       "20 м).\nПродолжить?"},
      {og, G::kStair2, E::kOutsideAirTemp, "-300", Severity::kError,
       "«Температура наружного воздуха, ta»: значение -300 °C недопустимо.\n"
       "Допустимо: больше -273,15 и не больше 1000 °C."},
      {og, G::kStair2, E::kOutsideAirTemp, "50", Severity::kQuestion,
       "«Температура наружного воздуха, ta»: значение 50 °C вне обычных пределов (от -60 до 45 "
       "°C).\nПродолжить?"},
      {og, G::kStair2, E::kSWProjArea, "0", Severity::kQuestion,
       "«Площадь горизонтальной проекции маршей и площадок л/к, Fs» = 0: скорость воздуха в "
       "лестничной клетке не вычисляется, в расчете принимается 0 или 1000 м/с.\nПродолжить?"},
      {og, G::kStair3, E::kDoorwayArea, "0", Severity::kError,
       "«Площадь каждого проёма, Fd»: значение 0 м² недопустимо.\n"
       "Допустимо: больше 0 и не больше 100 м²."},
      {SupplyVariant::kStairwellUnder, G::kUG1, E::kUGFloorQty, "0", Severity::kError,
       "«Число этажей, Nпэ»: значение 0 недопустимо.\nДопустимо: от 1 до 200."},
      {SupplyVariant::kLiftAbove, G::kLift2, E::kLiftCageQty, "0", Severity::kError,
       "«Количество кабин лифтов в шахте, n»: значение 0 недопустимо.\nДопустимо: от 1 до 100."},
      {SupplyVariant::kAirlock, G::kAirlock3, E::kTmbrUGPressFloor, "3", Severity::kError,
       "«подземной части под этажом»: значение 3 недопустимо.\nДопустимо: от -200 до 0."},
      {SupplyVariant::kSafetyZone, G::kZone1, E::kZoneDoorQty, "0", Severity::kError,
       "«Количество дверей, nd»: значение 0 недопустимо.\nДопустимо: от 1 до 100."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh wizard per case uses ',' as the decimal separator, so typed values like "-39,9" are
    // read and the expected texts print numbers with a comma.
    SupplyWizard wizard(',');
    WalkTo(wizard, c.variant, c.page);
    // The report bytes and project are captured before typing, so the test can show the stop
    // changed neither. Only OGFloorQty is compared from the project.
    const std::string report = wizard.Report().Bytes();
    const SupplyProject before = wizard.Project();
    wizard.SetText(c.edit, c.typed);
    const std::optional<Message> message = wizard.Next();
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->severity, c.severity);
    EXPECT_EQ(message->text, c.text);
    EXPECT_EQ(message->box, static_cast<int>(c.edit));
    // A stop leaves the wizard on the page it was pressed on.
    EXPECT_EQ(wizard.Page(), c.page);
    EXPECT_EQ(wizard.Report().Bytes(), report);
    EXPECT_EQ(wizard.Project().OGFloorQty, before.OGFloorQty);
  }
}

// A storey height of 25 lies inside the hard range of up to 100 m but outside the usual 2 to 20 m,
// so it raises a question rather than an error.
TEST(SupplyInputChecks, AQuestionConfirmedGoesOnAndIsNotAskedAgainForTheSameValue) {
  SupplyWizard wizard(',');
  WalkTo(wizard, SupplyVariant::kStairwellAbove, G::kOG1);
  wizard.SetText(E::kOGFloorHeight, "25");
  ASSERT_EQ(wizard.Next()->severity, Severity::kQuestion);
  EXPECT_EQ(wizard.Page(), G::kOG1);
  // "Нет" is no answer: the next press asks again.
  ASSERT_EQ(wizard.Next()->severity, Severity::kQuestion);
  // Confirming the pending question lets the next Next pass, so the page advances to kStair2 and
  // 25 is stored in the project.
  wizard.ConfirmQuestion();
  ASSERT_FALSE(wizard.Next().has_value());
  EXPECT_EQ(wizard.Page(), G::kStair2);
  EXPECT_EQ(wizard.Project().OGFloorHeight, 25);
  // Back and on again with the same value: no question; another value asks.
  wizard.Back();
  ASSERT_FALSE(wizard.Next().has_value());
  wizard.Back();
  wizard.SetText(E::kOGFloorHeight, "30");
  ASSERT_TRUE(wizard.Next().has_value());
}

// One box raises a question and another an error. The error is reported, and its box is
// kOGFloorHeight rather than the first box on the page.
TEST(SupplyInputChecks, AStopComesBeforeTheQuestionsOfThePress) {
  SupplyWizard wizard(',');
  WalkTo(wizard, SupplyVariant::kStairwellAbove, G::kOG1);
  wizard.SetText(E::kOGFloorQty, "150");    // unusual: a question
  wizard.SetText(E::kOGFloorHeight, "-1");  // no storey height: a stop
  const std::optional<Message> message = wizard.Next();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->severity, Severity::kError);
  EXPECT_EQ(message->box, static_cast<int>(E::kOGFloorHeight));
}

TEST(SupplyInputChecks, DisabledBoxesAndZerosWithAMeaningPassUnasked) {
  SupplyWizard wizard(',');
  // Floor exits through airlocks: the stairwell count is disabled and empty.
  wizard.SelectVariant(SupplyVariant::kStairwellAbove);
  // The first Next leaves the start page. The stairwell-count box is then disabled and empty, and
  // the next two presses must still pass, so a disabled empty box is not checked.
  ASSERT_FALSE(wizard.Next().has_value());
  ASSERT_FALSE(wizard.Enabled(E::kOGStairWellQty));
  EXPECT_EQ(wizard.Text(E::kOGStairWellQty), "");
  ASSERT_FALSE(wizard.Next().has_value());
  ASSERT_FALSE(wizard.Next().has_value());
  // An empty resistance is derived; "Расчет" runs.
  EXPECT_EQ(wizard.Text(E::kClosedDoorSpecResist), "");
  // This Next runs the calculation and returns no message, so the empty resistance box is
  // accepted.
  EXPECT_FALSE(wizard.Next().has_value());

  // Without underground floors the lift's underground storey height is unused.
  SupplyWizard lift(',');
  // After the start page the lift has zero underground floors and a zero underground storey
  // height. Next still passes, because without such floors the height is not checked.
  lift.SelectVariant(SupplyVariant::kLiftAbove);
  ASSERT_FALSE(lift.Next().has_value());
  lift.SetText(E::kLiftUGFloorQty, "0");
  lift.SetText(E::kLiftUGFloorHeight, "0");
  EXPECT_FALSE(lift.Next().has_value());
}

// WalkToCalculation presses through every page from the start. By default it confirms each
// question and keeps it as a kWarning. The walk therefore ends without a message and with exactly
// one warning, for the zero projected area.
TEST(SupplyInputChecks, TheWalkConfirmsQuestionsAsWarningsUnlessStrict) {
  SupplyWizard wizard(',');
  wizard.SetText(E::kSWProjArea, "0");
  const WalkResult walk = WalkToCalculation(wizard);
  EXPECT_FALSE(walk.message.has_value());
  ASSERT_EQ(walk.warnings.size(), 1u);
  EXPECT_EQ(walk.warnings[0].severity, Severity::kWarning);
  EXPECT_TRUE(walk.warnings[0].text.ends_with("принимается 0 или 1000 м/с."))
      << walk.warnings[0].text;

  SupplyWizard strict(',');
  strict.SetText(E::kSWProjArea, "0");
  // With the second argument true, the walk stops on the question instead. Its message carries the
  // same text as the warning, stopped_page is 3 and no warnings are collected.
  const WalkResult stopped = WalkToCalculation(strict, true);
  ASSERT_TRUE(stopped.message.has_value());
  EXPECT_EQ(stopped.message->text, walk.warnings[0].text);
  EXPECT_EQ(stopped.stopped_page, 3);
  EXPECT_TRUE(stopped.warnings.empty());
}

TEST(SupplyInputChecks, ANegativeWindowPressureNamesDeltaP) {
  SupplyWizard wizard(',');
  // An outside temperature of 40 °C is inside the usual -60 to 45 °C, so no question or warning is
  // raised. Yet the calculation stops with an error giving the negative window pressure difference
  // Δp.
  wizard.SetText(E::kOutsideAirTemp, "40");
  const WalkResult walk = WalkToCalculation(wizard);
  ASSERT_TRUE(walk.message.has_value());
  EXPECT_EQ(walk.message->severity, Severity::kError);
  EXPECT_TRUE(walk.message->text.starts_with(
      "Расчет остановлен: разность давлений на окнах лестничной клетки\nΔp = -"))
      << walk.message->text;
  EXPECT_TRUE(walk.warnings.empty());
}

}  // namespace
}  // namespace loris
