#include "smoke_exhaust/smoke_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {
namespace {

const std::string kCorridorVariant =
    "Вариант: Удаление дыма из вестибюлей, холлов, коридоров, торговых моллов, атриумов и т.п., "
    "смежных с горящим помещением\n";

struct Walked {
  SmokeWizard wizard;
  SmokeWalkResult walk;
};

// The worked corridor network (three storeys) walked to the fan duty.
void WalkWorkedCorridor(Walked& w) {
  w.wizard.SetCalculation(CalculateSmokeExhaust);
  ASSERT_FALSE(w.wizard.LoadProjectFile(LORIS_TEST_DATA_DIR
                                        "/smoke_exhaust/corridor_worked_network.smkprj"));
  w.walk = WalkToCalculation(w.wizard);
  ASSERT_FALSE(w.walk.message) << w.walk.message->text;
}

// G cut after two decimals, L and T rounded, the fan duty as the selection
// window is filled: 393.81 K is 121 °C, 63.86 Pa is 64 Pa.
TEST(SmokeSummary, WorkedCorridorResultsAndFanDuty) {
  Walked w{SmokeWizard(','), {}};
  WalkWorkedCorridor(w);
  EXPECT_EQ(SmokeSummaryText(w.wizard, w.walk),
            "Наименование проекта: Пример расчета: коридор, три этажа\n" + kCorridorVariant +
                "Удаляемые продукты горения:\n"
                "  массовый расход G = 3,39 кг/с\n"
                "  объемный расход L = 13677 м³/ч\n"
                "  температура T = 395 °K\n"
                "Вентилятор:\n"
                "  группа: крышные и пристенные\n"
                "  расход: 13811 м³/ч\n"
                "  статическое давление: 64 Па\n"
                "  температура: 121 °C\n"
                "  класс 600 °C: нет\n");
}

TEST(SmokeSummary, PointSeparator) {
  Walked w{SmokeWizard('.'), {}};
  WalkWorkedCorridor(w);
  EXPECT_NE(SmokeSummaryText(w.wizard, w.walk).find("  массовый расход G = 3.39 кг/с\n"),
            std::string::npos);
}

// The summary gives this wizard's own duty, whatever another wizard
// calculated since.
TEST(SmokeSummary, TheFanDutyIsTheWizardsOwn) {
  Walked w{SmokeWizard(','), {}};
  WalkWorkedCorridor(w);
  Walked other{SmokeWizard(','), {}};
  other.wizard.SetCalculation(CalculateSmokeExhaust);
  other.wizard.SelectVariant(SmokeVariant::kRoom);
  other.wizard.Project().Sections = w.wizard.Project().Sections;
  other.walk = WalkToCalculation(other.wizard);
  ASSERT_FALSE(other.walk.message.has_value());
  ASSERT_NE(other.wizard.Results().FanFlow, w.wizard.Results().FanFlow);

  const std::string text = SmokeSummaryText(w.wizard, w.walk);
  EXPECT_NE(text.find("  расход: 13811 м³/ч\n"), std::string::npos) << text;
}

// Halves round to even as in the window; the group and the class as handed.
TEST(SmokeSummary, RadialHotFanAsTheSelectionWindowIsFilled) {
  const std::string text = SmokeFanSummaryText({false, true, 873.5, 12000.5, 600.5});
  EXPECT_EQ(text,
            "Вентилятор:\n"
            "  группа: радиальные и осевые\n"
            "  расход: 12000 м³/ч\n"
            "  полное давление: 600 Па\n"
            "  температура: 600 °C\n"
            "  класс 600 °C: да\n");
}

TEST(SmokeSummary, StoppedOnTheNetworkPage) {
  SmokeWizard wizard(',');
  wizard.SetCalculation(CalculateSmokeExhaust);
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  EXPECT_EQ(SmokeSummaryText(wizard, walk),
            "Наименование проекта: не задано\n" + kCorridorVariant +
                "Расчет остановлен на странице 4 «Параметры сети вытяжной противодымной "
                "вентиляции»:\n"
                "Необходимо задать хотя бы один участок сети.\n");
}

// A room whose smoke-free zone leaves too thin a layer stops on page 1; the
// message keeps its lines and the wizard's separator, and no result is shown.
TEST(SmokeSummary, StoppedOnTheFirstPageWithoutResults) {
  SmokeWizard wizard('.');
  wizard.SetCalculation(CalculateSmokeExhaust);
  wizard.SelectVariant(SmokeVariant::kRoom);
  wizard.SetProjectNameText("Зал");
  wizard.SetText(SmokeEdit::kNoSmkH, "3.2");
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  const std::string text = SmokeSummaryText(wizard, walk);
  EXPECT_EQ(text.rfind("Наименование проекта: Зал\n"
                       "Вариант: Удаление дыма из зальных помещений различного назначения и "
                       "атриумов\n"
                       "Расчет остановлен на странице 1 «Параметры горящего помещения»:\n"
                       "Предельная толщина дымового слоя (Разница между\n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("0.78 м  (20% от высоты помещения).\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Удаляемые"), std::string::npos);
  EXPECT_EQ(text.find("Вентилятор"), std::string::npos);
}

}  // namespace
}  // namespace loris
