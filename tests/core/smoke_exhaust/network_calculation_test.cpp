/*
 * Checks CalcNetwork. It takes the network sections of a project together with the smoke already
 * found by CalcCorridor. It fills the per-section pressures, leakages, temperatures and the fan
 * figures into SmokeResults, writes the report into an RtfDocument and passes the fan duty to a
 * SmokeFanDuty. Every test starts from WorkedNetworkProject, then changes one input and checks the
 * numbers, the report fragments and the NetworkOutcome returned. DuctWall's table of wall
 * materials is checked as well.
 */
#include "smoke_exhaust/network_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculation_fixtures.h"
#include "reports/rtf_document.h"
#include "smoke_exhaust/corridor_calculation.h"
#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/room_calculation.h"

namespace loris {
namespace {

using testing_calc::AcceptedProject;
using testing_calc::Contains;
using testing_calc::Raw;
using testing_calc::WorkedSections;

// The worked Corridor project with its smoke (G_ПГ = 3.3941 kg/s,
// ρ_ПГ = 0.8934 kg/m³, T_sm = 395.13 K) calculated, ready for the network.
testing_calc::AcceptedCase WorkedNetworkProject(int sections) {
  // AcceptedProject gives the worked corridor project, with the given number of sections, as its
  // project p and results r.
  testing_calc::AcceptedCase worked = AcceptedProject(SmokeVariant::kCorridor, sections);
  RtfDocument formula;
  // CalcCorridor has to run first, because CalcNetwork starts from GSmoke, RhoSmoke and TSmoke in
  // r. The EXPECT_NEAR lines below fail the test if that starting smoke drifts.
  CalcCorridor(worked.p, worked.r, formula, ',');
  EXPECT_NEAR(worked.r.GSmoke, 3.3941, 0.00005);
  EXPECT_NEAR(worked.r.RhoSmoke, 0.8934, 0.00005);
  EXPECT_NEAR(worked.r.TSmoke, 395.13, 0.005);
  return worked;
}

// The network of `p` with the smoke of `r`; the results go into `r`.
std::string RunNetwork(const SmokeProject& p, SmokeResults& r,
                       NetworkOutcome expected = NetworkOutcome::kHandedOver,
                       SmokeFanDuty* duty = nullptr) {
  RtfDocument formula;
  // When the caller passes no duty, the network writes into a local scratch duty that is then
  // thrown away.
  SmokeFanDuty scratch;
  // The returned outcome is checked against the expected one in every call, not only in the tests
  // that expect a failure.
  EXPECT_EQ(CalcNetwork(p, r, formula, ',', duty ? *duty : scratch), expected);
  return formula.Bytes();
}

TEST(DuctWall, MaterialTable) {
  struct Case {
    std::uint8_t code;
    double lambda, a, b;
  };
  // Codes 1 to 4 each have their own wall values. Code 0 and the out-of-range code 7 both get λ =
  // 0.02 with the leakage coefficients of codes 3 and 4. Exact equality means each constant must
  // match to the last bit.
  const Case cases[] = {
      {1, 0.02, 0.029718926844933, 0.690684363878944},
      {2, 0.05, 0.029718926844933, 0.690684363878944},
      {3, 0.1, 0.100370824277491, 0.675860505594696},
      {4, 0.1, 0.100370824277491, 0.675860505594696},
      {0, 0.02, 0.100370824277491, 0.675860505594696},
      {7, 0.02, 0.100370824277491, 0.675860505594696},
  };
  for (const Case& c : cases) {
    const DuctWallProperties wall = DuctWall(c.code);
    EXPECT_EQ(wall.lambda, c.lambda) << int(c.code);
    EXPECT_EQ(wall.leak_a, c.a) << int(c.code);
    EXPECT_EQ(wall.leak_b, c.b) << int(c.code);
  }
}

// t_Н = 26 °C, t_r = 20 °C, V_В = 4.9 m/s, h_1 = 0, three equal sections.
TEST(CalcNetwork, WorkedExample) {
  auto [p, pr] = WorkedNetworkProject(3);
  SmokeFanDuty fan;
  // RoofFan is set before the run so the test can see that the network does not change it.
  fan.RoofFan = true;
  RunNetwork(p, pr, NetworkOutcome::kHandedOver, &fan);
  EXPECT_NEAR(pr.RhoOut, 1.1806, 0.00005);
  EXPECT_NEAR(pr.RhoIn, 1.2048, 0.00005);
  EXPECT_EQ(pr.TSupply, 296);
  EXPECT_NEAR(pr.RhoSupply, 1.1926, 0.00005);

  // Only the first section carries the open-valve velocity and loss, and sections[1] has them at
  // 0. Leakage through a closed valve appears only in the middle section, never in the first or
  // last.
  const Ychastok_record& first = pr.Sections[0];
  EXPECT_NEAR(first.ValveVel, 8.387, 0.0005);
  EXPECT_NEAR(first.ValveDP, 56.55, 0.005);
  EXPECT_NEAR(first.HDP, 14.02, 0.005);
  EXPECT_NEAR(first.PShaft, -59.24, 0.005);
  EXPECT_NEAR(pr.Sections[1].ValveLeak, 0.0343, 0.00005);
  EXPECT_EQ(first.ValveLeak, 0);
  EXPECT_EQ(pr.Sections[2].ValveLeak, 0);
  // Levels rise by each section's 3 m shaft length, and the last section gets its own length on
  // top of that, so its Level of 9 equals EjectLevel.
  EXPECT_EQ(first.Level, 0);
  EXPECT_EQ(pr.Sections[1].Level, 3);
  EXPECT_EQ(pr.Sections[2].Level, 9);
  for (const Ychastok_record& r : pr.Sections) EXPECT_EQ(r.ValveS, 11000);
  EXPECT_EQ(pr.Sections[1].ValveVel, 0);
  EXPECT_EQ(pr.Sections[1].ValveDP, 0);

  // GTop is larger than the 3.3941 kg/s of smoke because the leakage of every section is added to
  // it.
  EXPECT_NEAR(pr.GTop, 3.4387, 0.00005);
  EXPECT_NEAR(pr.Sections[2].TShaft, 393.81, 0.005);
  EXPECT_NEAR(pr.RhoTop, 0.8964, 0.00005);
  EXPECT_NEAR(pr.PEject, -13.75, 0.005);
  EXPECT_NEAR(pr.FanPressure, 63.86, 0.005);
  EXPECT_NEAR(pr.FanFlow, 13811, 0.5);
  EXPECT_NEAR(pr.GCompensation, 2.645, 0.0005);
  EXPECT_NEAR(pr.LCompensation, 8066, 0.5);
  EXPECT_EQ(pr.EjectLevel, 9);

  EXPECT_TRUE(fan.RoofFan);  // the network leaves the group alone
  EXPECT_FALSE(fan.Hot600);
  // The duty receives the temperature of the last section's shaft together with the fan flow and
  // pressure found by the network.
  EXPECT_EQ(fan.FanTemp, pr.Sections[2].TShaft);
  EXPECT_EQ(fan.FanFlow, pr.FanFlow);
  EXPECT_EQ(fan.FanPressure, pr.FanPressure);

  // The top section has no shaft velocity and no vertical loss of its own, and this is also true
  // in the one-section case below.
  EXPECT_EQ(pr.Sections[2].VShaftVel, 0);
  EXPECT_EQ(pr.Sections[2].VDP, 0);
}

TEST(CalcNetwork, OneSectionIsFirstAndLast) {
  auto [p, pr] = WorkedNetworkProject(1);
  const std::string bytes = RunNetwork(p, pr);
  const Ychastok_record& r = pr.Sections[0];
  // A single section is both first and last. It has the valve velocity of a first section and the
  // level, valve leakage and zero vertical loss of a last one.
  EXPECT_EQ(r.Level, 3);  // the ejection level: 0 + its own shaft length
  EXPECT_GT(r.ValveVel, 0);
  EXPECT_EQ(r.ValveLeak, 0);
  EXPECT_EQ(r.VShaftVel, 0);
  EXPECT_EQ(r.VDP, 0);
  // Its shaft pressure is the outside pressure minus the valve loss and the horizontal loss. The
  // fan pressure is the gap to the ejection pressure plus that horizontal loss again.
  EXPECT_DOUBLE_EQ(r.PShaft, r.PWind - r.ValveDP - r.HDP);
  EXPECT_DOUBLE_EQ(pr.FanPressure, std::fabs(r.PShaft - pr.PEject) + r.HDP);
  for (const char* present : {
           "Скорость продуктов горения в клапане",
           "Потери давления в открытом клапане",
           "\\par     P\\sub НН.В\\nosupersub",
           "- 9,81 \\u8729? h\\sub выброс\\nosupersub ",
           "от шахты до вентилятора\\par     \\u0916?P\\sub сети\\nosupersub\\b0  = ",
           "\\par     P\\sub ШN\\nosupersub\\b0  = P\\sub НН\\nosupersub  - "
           "\\u0916?P\\sub кл\\nosupersub  - \\u0916?P\\sub ВВ\\nosupersub  = ",
           "\\par     \\u0961?\\sub N\\nosupersub\\b0  = 353 / T\\sub Ш",
       }) {
    EXPECT_TRUE(Contains(bytes, present)) << present;
  }
  // With one section, the report has no leeward or inside-pressure lines, no closed-valve or
  // vertical-section lines, and no h_1 term.
  for (const char* absent :
       {"заветренной", "Давление внутри здания", "закрытого клапана", "вертикальном участке",
        "трения вертикального", "h\\sub 1\\nosupersub"}) {
    EXPECT_FALSE(Contains(bytes, absent)) << absent;
  }
}

TEST(CalcNetwork, TwoSectionsHaveNoClosedValveLeakage) {
  auto [p, pr] = WorkedNetworkProject(2);
  const std::string bytes = RunNetwork(p, pr);
  // With two sections there is no middle section, so neither section has closed-valve leakage and
  // its report line is missing.
  EXPECT_EQ(pr.Sections[0].ValveLeak, 0);
  EXPECT_EQ(pr.Sections[1].ValveLeak, 0);
  EXPECT_FALSE(Contains(bytes, "Подсосы закрытого клапана"));
  EXPECT_EQ(pr.Sections[1].Level, 6);  // 3 + its own 3 m
  EXPECT_TRUE(Contains(bytes, "\\par\\b Участок 2 - 2 этаж:\\b0 \\par\\b     Наружное давление"));
  // From the second section on, the shaft pressure starts from the previous shaft pressure minus
  // the previous loss.
  EXPECT_TRUE(Contains(bytes,
                       "\\par     P\\sub ШN\\nosupersub\\b0  = P\\sub Ш(i-1)\\nosupersub  - "
                       "\\u0916?P\\sub Ш(i-1)\\nosupersub  = "));
}

TEST(CalcNetwork, SectionWithoutHorizontalPart) {
  // A horizontal part is missing when its cross-section is 0, when its length is 0, or when its
  // cross-section is negative. In each case its loss and leakage are 0 and the total leakage is
  // only the vertical and valve parts.
  for (const auto& [hf, hl] : {std::pair{0.0, 5.0}, std::pair{0.48, 0.0}, std::pair{-1.0, 5.0}}) {
    auto [p, pr] = WorkedNetworkProject(3);
    p.Sections[1].HF = hf;
    p.Sections[1].HL = hl;
    const std::string bytes = RunNetwork(p, pr);
    const Ychastok_record& r = pr.Sections[1];
    EXPECT_FALSE(HasHorizontalPart(r));
    EXPECT_EQ(r.HDP, 0);
    EXPECT_EQ(r.HLeak, 0);
    EXPECT_DOUBLE_EQ(r.Leak, r.VLeak + r.ValveLeak);
    // Horizontal leakage lines for sections 1 and 3 only; the loss line for all.
    std::size_t count = 0;
    // Raw turns the searched text into the same bytes as the report. Each search restarts one byte
    // after the last hit, so every occurrence is counted once.
    for (std::size_t at = bytes.find(Raw("Подсосы горизонтального участка"));
         at != std::string::npos; at = bytes.find(Raw("Подсосы горизонтального участка"), at + 1)) {
      ++count;
    }
    EXPECT_EQ(count, 2u);
    EXPECT_TRUE(Contains(bytes, "Потери давления трения горизонтального участка"));
  }
}

TEST(CalcNetwork, FirstLevelOfTheCorridorVariantOnly) {
  auto [corridor, corridor_r] = WorkedNetworkProject(2);
  // Floor1Lvl moves the first level only in the corridor variant: 12.5, then 12.5 + 3 + 3 = 18.5
  // for the last section and for the ejection level. The room variant still starts at 0.
  corridor.Floor1Lvl = 12.5;
  RunNetwork(corridor, corridor_r);
  EXPECT_EQ(corridor_r.Sections[0].Level, 12.5);
  EXPECT_EQ(corridor_r.Sections[1].Level, 18.5);
  EXPECT_EQ(corridor_r.EjectLevel, 18.5);

  auto [room, room_r] = WorkedNetworkProject(2);
  room.CalcVariant = SmokeVariant::kRoom;
  room.Floor1Lvl = 12.5;
  RunNetwork(room, room_r);
  EXPECT_EQ(room_r.Sections[0].Level, 0);
  EXPECT_EQ(room_r.Sections[1].Level, 6);
}

TEST(CalcNetwork, EqualOutsideAndInsideTemperaturesLeaveWindAlone) {
  auto [p, pr] = WorkedNetworkProject(3);
  // With equal temperatures all three densities are equal. The wind pressure is then 0.4·ρ·v² and
  // the leeward pressure −0.3·ρ·v², with v = 4.9 m/s, for every section.
  p.OutAirTemp = p.AirTemp;
  RunNetwork(p, pr);
  EXPECT_EQ(pr.RhoOut, pr.RhoIn);
  EXPECT_EQ(pr.RhoSupply, pr.RhoOut);
  const double wind = 0.4 * pr.RhoOut * 4.9 * 4.9;
  const double lee = -0.3 * pr.RhoOut * 4.9 * 4.9;
  for (const Ychastok_record& r : pr.Sections) {
    EXPECT_DOUBLE_EQ(r.PWind, wind);
    EXPECT_DOUBLE_EQ(r.PLee, lee);
  }
}

TEST(CalcNetwork, BuildingPushingIntoTheShaftLeaksThroughWallsNotValves) {
  // A tiny flow in a strong wind: the shaft stands above the inside
  // pressure, so P_В − P_Ш < 0.
  auto [p, pr] = WorkedNetworkProject(3);
  pr.GSmoke = 0.01;
  p.WindSpeed = 10;
  RunNetwork(p, pr);
  const Ychastok_record& middle = pr.Sections[1];
  ASSERT_LT(middle.PIn - middle.PShaft, 0);
  EXPECT_EQ(middle.ValveLeak, 0);
  // The difference is taken as shaft minus inside, which is positive here, so the power always has
  // a positive base. Leakage then enters through the walls, while the valve leakage stays 0.
  EXPECT_DOUBLE_EQ(middle.LeakSpec, pr.RhoIn / 3600 * middle.VLeakA *
                                        std::pow(middle.PShaft - middle.PIn, middle.VLeakB));
  EXPECT_GT(middle.VLeak, 0);
}

TEST(CalcNetwork, FallbacksForZeroDivisors) {
  // No valve area, no smoke density: V_кл = G_ПГ / 0.0001.
  {
    auto [p, pr] = WorkedNetworkProject(2);
    p.Sections[0].ValveA = 0;
    RunNetwork(p, pr);
    EXPECT_DOUBLE_EQ(pr.Sections[0].ValveVel, pr.GSmoke / 0.0001);
    {
      // The first run wrote its results into pr, so a fresh worked case is loaded before the
      // second check.
      testing_calc::AcceptedCase worked = WorkedNetworkProject(2);
      p = worked.p;
      pr = worked.r;
    }
    // A zero smoke density takes the same 0.0001 fallback for the velocity, and the valve loss
    // becomes 0.
    pr.RhoSmoke = 0;
    RunNetwork(p, pr);
    EXPECT_DOUBLE_EQ(pr.Sections[0].ValveVel, pr.GSmoke / 0.0001);
    EXPECT_EQ(pr.Sections[0].ValveDP, 0);
  }
  // No shaft cross-section: V_Ш = 1000 m/s and no friction term.
  {
    auto [p, pr] = WorkedNetworkProject(2);
    p.Sections[0].VF = 0;
    RunNetwork(p, pr);
    const Ychastok_record& r = pr.Sections[0];
    // With no cross-section the equivalent diameter is 0 and the velocity is held at 1000 m/s. The
    // vertical loss is then only the local term 0.5·ρ·v²·ζ.
    EXPECT_EQ(r.VDe, 0);
    EXPECT_EQ(r.VShaftVel, 1000);
    EXPECT_DOUBLE_EQ(r.VDP, 0.5 * r.RhoShaft * 1000 * 1000 * r.VZ);
  }
  // No flow at all and no leakage: T_Ш = 0 gives the density 10.
  {
    auto [p, pr] = WorkedNetworkProject(1);
    pr.GSmoke = 0;
    p.Sections[0].VL = 0;
    p.Sections[0].HL = 0;
    RunNetwork(p, pr);
    const Ychastok_record& r = pr.Sections[0];
    EXPECT_EQ(r.LeakSum, 0);
    EXPECT_EQ(r.TShaft, 0);
    EXPECT_EQ(r.RhoShaft, 10);
    EXPECT_EQ(pr.FanFlow, 0);
  }
}

// One section without any leakage: the smoke reaches the fan at T_sm.
bool FanTemperatureClassFor(double t_sm) {
  auto [p, pr] = WorkedNetworkProject(1);
  pr.TSmoke = t_sm;
  pr.GSmoke = 1;  // T_sm·G / G stays T_sm to the last bit
  p.Sections[0].VL = 0;
  p.Sections[0].HL = 0;
  SmokeFanDuty fan;
  RunNetwork(p, pr, NetworkOutcome::kHandedOver, &fan);
  // The check is exact, because the fan temperature must be the smoke temperature itself.
  EXPECT_EQ(fan.FanTemp, t_sm);
  return fan.Hot600;
}

TEST(CalcNetwork, SixHundredDegreeClassAbove400Celsius) {
  // The switch to the hot class lies between 673 K and 674 K, which is about 400 °C. The same
  // boundary holds when the temperature comes through a whole network run.
  EXPECT_FALSE(NeedsHot600(673));
  EXPECT_TRUE(NeedsHot600(674));
  EXPECT_FALSE(FanTemperatureClassFor(673));
  EXPECT_TRUE(FanTemperatureClassFor(674));
  // The worked smoke at 395.13 K stays in the ordinary class.
  EXPECT_FALSE(FanTemperatureClassFor(395.13));
}

TEST(CalcNetwork, NoFiniteDutyLeavesTheDutyAlone) {
  auto [p, pr] = WorkedNetworkProject(2);
  SmokeFanDuty fan;
  RunNetwork(p, pr, NetworkOutcome::kHandedOver, &fan);
  const SmokeFanDuty before = fan;
  // A NaN smoke temperature makes the fan results non-finite. The outcome is kNotFinite, and the
  // duty keeps the values from the run before.
  pr.TSmoke = std::nan("");
  const std::string bytes = RunNetwork(p, pr, NetworkOutcome::kNotFinite, &fan);
  EXPECT_TRUE(std::isnan(pr.FanFlow) || std::isnan(pr.FanPressure));
  EXPECT_EQ(fan.FanFlow, before.FanFlow);
  EXPECT_EQ(fan.FanTemp, before.FanTemp);
  EXPECT_TRUE(bytes.ends_with("\\par\\par }"));  // the report is complete all the same
}

TEST(CalcNetwork, WithoutSectionsNothingIsHandedOver) {
  auto [p, pr] = WorkedNetworkProject(1);
  // With no sections the outcome is kNoSections, and the report still closes after the count line
  // of 0.
  p.Sections.clear();
  const std::string bytes = RunNetwork(p, pr, NetworkOutcome::kNoSections);
  EXPECT_TRUE(bytes.ends_with(Raw("(всего 0)\\b0 \\par\\par }")));
}

TEST(CalcNetwork, SectionNamesAreTextNotRtf) {
  auto [p, pr] = WorkedNetworkProject(1);
  // Braces and backslashes in a storey name are escaped. An empty name drops the " - " and the
  // name after the section number.
  p.Sections[0].Storey = "Этаж {1}\\b";
  const std::string bytes = RunNetwork(p, pr);
  EXPECT_TRUE(Contains(bytes, "\\par\\b Участок 1 - Этаж \\{1\\}\\\\b:\\b0 "));
  p.Sections[0].Storey.clear();
  EXPECT_TRUE(Contains(RunNetwork(p, pr), "\\par\\b Участок 1:\\b0 "));
}

}  // namespace
}  // namespace loris
