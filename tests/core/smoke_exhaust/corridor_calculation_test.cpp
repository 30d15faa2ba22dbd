/*
 * Tests the corridor step of the smoke-exhaust calculation: CalcCorridor fills the corridor values
 * of SmokeResults and writes their formula lines into an RtfDocument. Every test starts from
 * AcceptedProject, which walks a wizard past page 4 so that derived values such as the fire-load
 * totals and the room volume are already in place. The test then edits the project or the results
 * and runs the step again. Report bytes are matched in code page 1251 through Raw and Contains,
 * and a long fragment is compared through ParLines so that a difference shows as one "\par" line.
 */
#include "smoke_exhaust/corridor_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculation_fixtures.h"
#include "reports/rtf_document.h"
#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/network_calculation.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_report.h"

namespace loris {
namespace {

using testing_calc::AcceptedProject;
using testing_calc::Contains;
using testing_calc::ParLines;
using testing_calc::Raw;

// Runs only the corridor step into a fresh document and returns its bytes. p and r are changed in
// place, so a test that runs it again sees its own edits together with what the last run wrote.
// separator is the decimal sign of the printed numbers.
std::string RunCorridor(SmokeProject& p, SmokeResults& r, char separator = ',') {
  RtfDocument formula;
  CalcCorridor(p, r, formula, separator);
  return formula.Bytes();
}

// The worked example: V = 78 m³ (5 x 4 x 3.9 m), F_f = 20 m², one opening
// 1 x 2.1 m, 500 kg of furniture (Q_н = 7200 MJ), t_r = 20 °C, l_c = 30 m,
// A_c = 90 m², A_d = 2 m², H_d = 2 m, h_sm = 2.5 m, public building.
TEST(CalcCorridor, WorkedExample) {
  auto [p, r] = AcceptedProject(SmokeVariant::kCorridor);
  RunCorridor(p, r);
  // F_w = 6·V^(2/3) = 6·78^(2/3) ≈ 109.53.
  EXPECT_NEAR(r.EnclArea, 109.53, 0.005);
  // A_0 is width times height summed over the openings: 1 · 2.1 = 2.1.
  EXPECT_DOUBLE_EQ(r.OpenArea, 2.1);
  EXPECT_NEAR(r.Openness, 0.1667, 0.00005);
  // V_0 = 0.263 · 14.4 = 3.7872; the test expects it to the last bit, not within a tolerance.
  EXPECT_DOUBLE_EQ(r.AirNeed, 3.7872);
  // g_0 = 7200 / (13.8 · 20) ≈ 26.087, with 13.8 as the heat of combustion in the divisor.
  EXPECT_NEAR(r.FloorLoad, 26.087, 0.0005);
  // g_k = 7200 / (13.8 · (109.53 − 2.1)) ≈ 4.856, which is below g_kкр ≈ 6.474, so the
  // load-controlled formula for T_0max applies.
  EXPECT_NEAR(r.EnclLoad, 4.856, 0.0005);
  EXPECT_NEAR(r.CritLoad, 6.474, 0.0005);
  // T_0max = 293 + 224 · 4.856^0.528 ≈ 808.97; T_0 = 0.8 · T_0max, and the layer density is 353 /
  // T_sm.
  EXPECT_NEAR(r.TMax, 808.97, 0.005);
  EXPECT_NEAR(r.TOut, 647.17, 0.005);
  EXPECT_NEAR(r.TSmoke, 395.13, 0.005);
  EXPECT_NEAR(r.GSmoke, 3.3941, 0.00005);
  EXPECT_NEAR(r.RhoSmoke, 0.8934, 0.00005);
  // L = G / ρ · 3600 = 3.3941 / 0.8934 · 3600 ≈ 13677 m³/h.
  EXPECT_NEAR(r.LSmoke, 13677, 0.5);
  // G = k_sm · A_d · √H_d with k_sm = 1.2 for a public building, A_d = 2 and H_d = 2.
  EXPECT_DOUBLE_EQ(r.GSmoke, 1.2 * 2 * std::sqrt(2.0));
}

// ---- the whole report of the worked Corridor project, line by line

// The corridor part, with the values as the worked example prints them.
std::string ExpectedCorridorPart() {
  // The printed values have two decimals and are not rounded up: 26.087 shows as 26,08, 4.856 as
  // 4,85 and 0.1667 as 0,16.
  return Raw("\\par\\par\\b Площадь ограждающих конструкций"
             "\\par F\\sub w\\nosupersub\\b0  = 6 \\u8729? V\\super 2/3\\nosupersub  = "
             "6 \\u8729? 78\\super 2/3\\nosupersub  = \\b 109,53 м\\super 2\\nosupersub "
             "\\par\\par\\b ") +
         // The two words of this line have every character escaped.
         "\\'d1\\'f3\\'ec\\'ec\\'e0\\'f0\\'ed\\'e0\\'ff\\'20\\'ef\\'eb\\'ee\\'f9\\'e0\\'e4\\'fc"
         "\\'20\\'ef\\'f0\\'ee\\'e5\\'ec\\'ee\\'e2" +
         Raw("\\par A\\sub 0\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
             "(A\\sub i\\nosupersub\\ \\u8729? H\\sub i\\nosupersub\\) = \\b 2,1") +
         "\\'20\\'ec" +
         Raw("\\super 2\\nosupersub "
             "\\par\\par\\b Проемность помещения (объем < 1000 м\\super 3\\nosupersub )"
             "\\par П\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
             "(A\\sub i\\nosupersub\\ \\u8729? H\\sub i\\nosupersub\\super 3/2\\nosupersub ) / "
             "V\\super 2/3\\nosupersub\\ = \\b 0,16 м\\super 1/2\\nosupersub "
             "\\par\\par\\b Суммарная масса горючих веществ"
             "\\par m\\sub 0\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
             "m\\sub i\\nosupersub\\ = \\b 500 кг"
             "\\par\\par\\b Суммарная низшая теплота сгорания"
             "\\par Q\\sub н\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
             "(m\\sub i\\nosupersub\\ \\u8729? Q\\sub нi\\nosupersub ) = \\b 7200 МДж"
             "\\par\\par\\b Средняя низшая теплота сгорания"
             "\\par Q\\sub нср\\nosupersub\\b0  = Q\\sub н\\nosupersub  / "
             "\\f1\\fs24\\u8721?\\f0\\fs20 m\\sub i\\nosupersub  = 7200 / 500 = \\b 14,4 МДж/кг"
             "\\par\\par\\b Необходимое удельное количество воздуха"
             "\\par V\\sub 0\\nosupersub\\b0  = 0,263 \\u8729? Q\\sub нср\\nosupersub  = "
             "0,263 \\u8729? 14,4 = \\b 3,78 м\\super 3\\nosupersub /кг"
             "\\par\\par\\b Температура воздуха в помещении"
             "\\par T\\sub r\\nosupersub\\b0  = t\\sub a\\nosupersub  + 273 = 20 + 273 = \\b 293 °K"
             "\\par\\par\\b Удельная пожарная нагрузка в помещении, приведенная к площади пола"
             "\\par g\\sub 0\\nosupersub\\b0  = Q\\sub н\\nosupersub  / (Q\\sub нд\\nosupersub  "
             "\\u8729? F\\sub f\\nosupersub ) = 7200 / (13,8 \\u8729? 20) = "
             "\\b 26,08 кг/м\\super 2\\nosupersub "
             "\\par\\par\\b Удельная пожарная нагрузка в помещении, приведенная к площади "
             "ограждений"
             "\\par g\\sub k\\nosupersub\\b0  = Q\\sub н\\nosupersub  / (Q\\sub нд\\nosupersub  "
             "\\u8729? (F\\sub w\\nosupersub  - A\\sub 0\\nosupersub )) = "
             "7200 / (13,8 \\u8729? (109,53 - 2,1)) = \\b 4,85 кг/м\\super 2\\nosupersub "
             "\\par\\par\\b Критическая пожарная нагрузка в помещении"
             "\\par g\\sub kкр\\nosupersub\\b0  = 4500 \\u8729? П\\super 3\\nosupersub  / "
             "(1 + 500 \\u8729? П\\super 3\\nosupersub ) + "
             "V\\super 1/3\\nosupersub  / (6 \\u8729? V\\sub 0\\nosupersub ) =\\par\\tab "
             "4500 \\u8729? 0,16\\super 3\\nosupersub  / (1 + 500 \\u8729? 0,16\\super "
             "3\\nosupersub ) + "
             "78\\super 1/3\\nosupersub  / (6 \\u8729? 3,78) = \\b 6,47 кг/м\\super 2\\nosupersub "
             "\\par\\par\\b Пожарная нагрузка, приведенная к площади ограждений, ниже критической"
             "\\par\\tab =>  пожар, регулируемый нагрузкой"
             "\\par\\par\\b Максимальная среднеобъёмная температура"
             "\\par T\\sub 0max\\nosupersub\\b0  = T\\sub r\\nosupersub  + "
             "224 \\u8729? g\\sub k\\nosupersub\\super 0.528\\nosupersub  =\\par\\tab "
             "293 + 224 \\u8729? 4,85\\super 0.528\\nosupersub  = \\b 809 °K"
             "\\par\\par\\b Температура в потоке газов, поступающих из горящего помещения"
             "\\par T\\sub 0\\nosupersub\\b0  = 0,8 \\u8729? T\\sub 0max\\nosupersub  = "
             "0,8 \\u8729? 809 = \\b 647 °K"
             "\\par\\par\\b Средняя температура дымового слоя в коридоре"
             "\\par T\\sub sm\\nosupersub\\b0  = T\\sub r\\nosupersub  + 1,22 \\u8729? "
             "(T\\sub 0\\nosupersub  - T\\sub r\\nosupersub ) \\u8729? "
             "(2 \\u8729? h\\sub sm\\nosupersub  + A\\sub c\\nosupersub  / l\\sub c\\nosupersub ) "
             "/ "
             "l\\sub c\\nosupersub  \\u8729? "
             "\\par\\tab (1 - exp(-0.58 \\u8729? l\\sub c\\nosupersub  / "
             "(2 \\u8729? h\\sub sm\\nosupersub  + A\\sub c\\nosupersub  / l\\sub c\\nosupersub "
             "))) "
             "=\\par\\tab "
             "293 + 1,22 \\u8729? (647 - 293) \\u8729? (2 \\u8729? 2,5 + 90 / 30) / 30 \\u8729?"
             "\\par\\tab (1 - exp(-0.58 \\u8729? 30 / (2 \\u8729? 2,5 + 90 / 30))) = \\b 395 °K"
             "\\par\\par\\b Массовый расход продуктов горения, удаляемых из коридора"
             "\\par G\\sub ПГ\\nosupersub\\b0  = k\\sub sm\\nosupersub  \\u8729? "
             "A\\sub d\\nosupersub  \\u8729? H\\sub d\\nosupersub\\super 1/2\\nosupersub  = "
             "1,2 \\u8729? 2 \\u8729? 2\\super 1/2\\nosupersub  = \\b 3,39 кг/с"
             "\\par\\par\\b Средняя плотность продуктов горения, удаляемых из коридора"
             "\\par \\u0961?\\sub ПГ\\nosupersub\\b0  = 353 / T\\sub sm\\nosupersub  = "
             "353 / 395 = \\b 0,89 кг/м\\super 3\\nosupersub "
             "\\par\\par\\b Объемный расход продуктов горения, удаляемых из коридора"
             "\\par L\\sub ПГ\\nosupersub\\b0  = G\\sub ПГ\\nosupersub  / "
             "\\u0961?\\sub ПГ\\nosupersub  \\u8729? 3600 = 3,39 / 0,89 \\u8729? 3600 = "
             "\\b 13677 м\\super 3\\nosupersub /час");
}

TEST(CalcCorridor, WorkedReportLineByLine) {
  auto [p, r] = AcceptedProject(SmokeVariant::kCorridor);
  SmokeReport report;
  // Runs the whole calculation, so the corridor part is checked as it stands inside the full
  // report rather than as CalcCorridor alone writes it.
  const SmokeCalculationOutcome outcome = CalculateSmokeExhaust(p, r, report, ',');
  ASSERT_TRUE(outcome.succeeded);
  ASSERT_FALSE(outcome.message.has_value());

  // The corridor part whole, up to the network's first line; the network
  // part of every example is in the golden reports.
  RtfDocument start;
  // Builds the opening of the report the same way the report does, so the expected bytes start
  // exactly where the formula buffer starts.
  RTFBegin(start);
  RTFAddSection(start, "РАСЧЕТНЫЕ ВЕЛИЧИНЫ", RtfSectionText::kHex);
  AddRoomGeometryBlock(start, p, r.RoomV, ',');
  const std::string expected = start.Bytes() + ExpectedCorridorPart();
  const std::string& bytes = report.FormulaBuffer().Bytes();
  // Only the first expected.size() bytes are compared; whatever follows belongs to the network
  // part.
  EXPECT_EQ(ParLines(bytes.substr(0, expected.size())), ParLines(expected));
  // Position 0 means the network part's first heading follows the corridor part directly, with
  // nothing between them.
  EXPECT_EQ(bytes.substr(expected.size()).find(Raw("\\par\\par\\b Температура наружного воздуха")),
            0u);

  // The network values the worked example prints, where they stand.
  for (const char* line : {
           "\\par     V\\sub кл\\nosupersub\\b0  = G\\sub ПГ\\nosupersub  / (F\\sub кл\\nosupersub "
           " "
           "\\u8729? \\u0961?\\sub ПГ\\nosupersub ) = 3,39 / (0,45 \\u8729? 0,89) = \\b 8,38 м/с",
           "1 / 2 \\u8729? 1,8 \\u8729? 8,38\\super 2\\nosupersub  \\u8729? 0,89 = \\b 56,55 Па",
           "= 11,33 - 56,55 - 14,02 = \\b -59,24 Па",
           "\\par\\b Участок 2 - 2 этаж:\\b0 ",
           "F\\sub КЛ\\nosupersub  \\u8729? \\u8730?((P\\sub В\\nosupersub  - P\\sub Ш\\nosupersub "
           ") / "
           "S\\sub КЛ\\nosupersub ) = 0,45 \\u8729? \\u8730?((",
           "- 9,81 \\u8729? 3 \\u8729? (1,18 - 1,19) = \\b ",
           "\\par     P\\sub НН.В\\nosupersub\\b0  = 0,4 \\u8729? \\u0961?\\sub Н\\nosupersub  "
           "\\u8729? "
           "V\\sub В\\nosupersub\\super 2\\nosupersub  - 9,81 \\u8729? h\\sub выброс\\nosupersub  ",
           "- 9,81 \\u8729? 9 \\u8729? (1,18 - 1,19) = \\b ",
           "= \\b -14 Па",
           "= \\b 64 Па",
           "3,438720 / 0,89 \\u8729? 3600 = \\b 13811 м\\super 3\\nosupersub /час",
           "3,438720 / (1 + 0,3) = \\b 2,645170 кг/с",
           "2,645170 / 1,18 \\u8729? 3600 = \\b 8066 м\\super 3\\nosupersub /час",
       }) {
    // Contains passes each fragment through Raw, so the fragments stay readable source text rather
    // than code page 1251 bytes.
    EXPECT_TRUE(Contains(bytes, line)) << line;
  }
}

TEST(CalcCorridor, OpennessByRoomVolume) {
  struct Case {
    double volume;
    bool by_floor;
  };
  // 1000 m³ is the boundary and belongs to the floor-area branch; 999.99 still takes the V^(2/3)
  // branch.
  for (const Case& c : {Case{1000, true}, Case{999.99, false}, Case{2500, true}}) {
    auto [p, r] = AcceptedProject(SmokeVariant::kCorridor, 1);
    // The room volume is set in the results, not in the project, because CalcCorridor reads the
    // derived value.
    r.RoomV = c.volume;
    // A floor area of 250 gives a divisor that differs clearly from V^(2/3).
    p.FloorA = 250;
    const std::string bytes = RunCorridor(p, r);
    // S = width · height^(3/2) for the one opening of 1 × 2.1 m ≈ 3.043; divided by 250 this gives
    // about 0.0122, which prints as 0,01.
    const double s = 1 * std::pow(2.1, 1.5);
    if (c.by_floor) {
      EXPECT_DOUBLE_EQ(r.Openness, s / 250) << c.volume;
      EXPECT_TRUE(Contains(bytes,
                           "\\par\\par\\b Проемность помещения (объем \\u8805? 1000 "
                           "м\\super 3\\nosupersub )"));
      EXPECT_TRUE(Contains(bytes, ") / F\\sub f\\nosupersub\\ = \\b 0,01 м\\super 1/2"));
    } else {
      EXPECT_DOUBLE_EQ(r.Openness, s / std::pow(c.volume, 2.0 / 3)) << c.volume;
      EXPECT_TRUE(Contains(bytes, "(объем < 1000 м\\super 3\\nosupersub )"));
      EXPECT_TRUE(Contains(bytes, ") / V\\super 2/3\\nosupersub\\ = \\b "));
    }
  }
}

TEST(CalcCorridor, FireLoadAtTheCriticalOneIsVentilationControlled) {
  auto [p, r] = AcceptedProject(SmokeVariant::kCorridor, 1);
  RunCorridor(p, r);
  const double critical = r.CritLoad;  // independent of the heat of the load
  // Find the load whose g_k equals g_kкр to the last bit.
  r.SumMQ = critical * kWoodHeatOfCombustion * (r.EnclArea - r.OpenArea);
  for (int step = 0; step < 64; ++step) {
    RunCorridor(p, r);
    if (r.EnclLoad == critical) break;
    // Each step moves ΣmQ by one representable double, up while g_k is below the critical load and
    // down while it is above. The 64-step cap keeps the search from running for ever.
    r.SumMQ = std::nextafter(r.SumMQ, r.EnclLoad < critical ? 1e9 : 0.0);
  }
  // At equality the fire counts as ventilation-controlled, so the 940 · exp(…) branch is taken.
  ASSERT_EQ(r.EnclLoad, critical);
  std::string bytes = RunCorridor(p, r);
  EXPECT_DOUBLE_EQ(r.TMax, p.AirTemp + 940 * std::exp(0.0047 * r.FloorLoad - 0.141));
  EXPECT_TRUE(Contains(bytes,
                       "\\par\\par\\b Пожарная нагрузка, приведенная к площади ограждений, "
                       "выше критической\\par\\tab =>  пожар, регулируемый вентиляцией"));
  EXPECT_TRUE(Contains(bytes,
                       "\\par T\\sub 0max\\nosupersub\\b0  = T\\sub r\\nosupersub  + "
                       "940 \\u8729? exp(0.0047 \\u8729? g\\sub 0\\nosupersub  - 0.141) ="
                       "\\par\\tab 293 + 940 \\u8729? exp(0.0047 \\u8729? "));
  EXPECT_FALSE(Contains(bytes, "регулируемый нагрузкой"));

  // The loop tests the EnclLoad of the previous run, which still equals the critical load, so ΣmQ
  // drops at least two steps before the first rerun. That is enough to move g_k just below the
  // boundary.
  r.SumMQ = std::nextafter(r.SumMQ, 0.0);
  while (r.EnclLoad >= critical) {
    r.SumMQ = std::nextafter(r.SumMQ, 0.0);
    RunCorridor(p, r);
  }
  bytes = RunCorridor(p, r);
  // One step below the boundary already switches back to the load-controlled 224 · g_k^0.528
  // formula.
  EXPECT_DOUBLE_EQ(r.TMax, p.AirTemp + 224 * std::pow(r.EnclLoad, 0.528));
  EXPECT_TRUE(Contains(bytes, "ниже критической\\par\\tab =>  пожар, регулируемый нагрузкой"));
}

TEST(CalcCorridor, ZeroDivisors) {
  // No openings: A_0 = 0 and П = 0, so g_kкр = V^(1/3) / (6·V_0).
  auto [p, r] = AcceptedProject(SmokeVariant::kCorridor, 1);
  // With every opening cleared, A_0 = 0 and П = 0, so only the V^(1/3) / (6·V_0) term of g_kкр is
  // left: 78^(1/3) / (6 · 3.7872).
  p.OpeningW.fill(0);
  p.OpeningH.fill(0);
  RunCorridor(p, r);
  EXPECT_EQ(r.OpenArea, 0);
  EXPECT_EQ(r.Openness, 0);
  EXPECT_DOUBLE_EQ(r.CritLoad, std::cbrt(78.0) / (6 * 0.263 * 14.4));

  // A row with only one size is no opening.
  p.OpeningW[3] = 2;
  RunCorridor(p, r);
  EXPECT_EQ(r.OpenArea, 0);

  struct Case {
    const char* name;
    std::function<void(SmokeProject&, SmokeResults&)> set;
    std::function<void(const SmokeProject&, const SmokeResults&)> check;
  };
  const Case cases[] = {
      {"no floor area: g_0 = Q_н / 13.8, П = S",
       [](SmokeProject& q, SmokeResults& q_r) {
         // A floor area of 0 leaves g_0 = Q_н / 13.8. A volume of 1200, being at least 1000,
         // selects the floor-area branch, where П comes out as S itself.
         q.FloorA = 0;
         q_r.RoomV = 1200;
       },
       [](const SmokeProject&, const SmokeResults& q_r) {
         EXPECT_DOUBLE_EQ(q_r.FloorLoad, 7200 / 13.8);
         EXPECT_DOUBLE_EQ(q_r.Openness, std::pow(2.1, 1.5));
       }},
      {"no volume: П = S", [](SmokeProject&, SmokeResults& q_r) { q_r.RoomV = 0; },
       [](const SmokeProject&, const SmokeResults& q_r) {
         EXPECT_DOUBLE_EQ(q_r.Openness, std::pow(2.1, 1.5));
       }},
      {"enclosure equal to the openings: g_k = Q_н / 13.8",
       [](SmokeProject& q, SmokeResults& q_r) {
         // V = 1 gives F_w = 6·1 = 6, and a 2 × 3 opening gives A_0 = 6, so F_w − A_0 = 0 and g_k
         // falls back to Q_н / 13.8.
         q_r.RoomV = 1;  // F_w = 6
         q.OpeningW[0] = 2;
         q.OpeningH[0] = 3;
       },
       [](const SmokeProject&, const SmokeResults& q_r) {
         EXPECT_DOUBLE_EQ(q_r.EnclLoad, 7200 / 13.8);
       }},
      {"no heat of combustion: g_kкр ends in V^(1/3) / 6",
       [](SmokeProject& q, SmokeResults& q_r) {
         // MeanQ = 0 makes V_0 = 0. With the openings removed as well, g_kкр ends as V^(1/3) / 6.
         q_r.MeanQ = 0;
         q.OpeningW.fill(0);
         q.OpeningH.fill(0);
       },
       [](const SmokeProject&, const SmokeResults& q_r) {
         EXPECT_DOUBLE_EQ(q_r.CritLoad, std::cbrt(78.0) / 6);
       }},
      {"no corridor length: the layer stays at the air temperature",
       [](SmokeProject& q, SmokeResults&) { q.CrdrL = 0; },
       [](const SmokeProject& q, const SmokeResults& q_r) {
         EXPECT_EQ(q_r.TSmoke, q.AirTemp);
         EXPECT_DOUBLE_EQ(q_r.RhoSmoke, 353.0 / 293);
       }},
      {"layer at 0 K: density 0.5",
       [](SmokeProject& q, SmokeResults&) {
         // T_r = 0 with l_c = 0 makes T_sm = 0; the density is then 0.5, and the volume flow is G
         // / 0.5 · 3600.
         q.CrdrL = 0;
         q.AirTemp = 0;
       },
       [](const SmokeProject&, const SmokeResults& q_r) {
         EXPECT_EQ(q_r.RhoSmoke, 0.5);
         EXPECT_DOUBLE_EQ(q_r.LSmoke, q_r.GSmoke / 0.5 * 3600);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh project, so the edits of one case never reach the next.
    auto [q, q_r] = AcceptedProject(SmokeVariant::kCorridor, 1);
    c.set(q, q_r);
    RunCorridor(q, q_r);
    c.check(q, q_r);
  }
}

TEST(CalcCorridor, BuildingTypeScalesTheFlow) {
  auto [pub, pub_r] = AcceptedProject(SmokeVariant::kCorridor, 1);
  auto [res, res_r] =
      AcceptedProject(SmokeVariant::kCorridor, 1, [](SmokeWizard& w) { w.SelectLiving(true); });
  RunCorridor(pub, pub_r);
  const std::string bytes = RunCorridor(res, res_r);
  // Only the flow changes with the building type: k_sm is 1 for a residential building and 1.2 for
  // a public one, so G and L differ by exactly that factor while T_sm stays the same.
  EXPECT_DOUBLE_EQ(res_r.GSmoke * 1.2, pub_r.GSmoke);
  EXPECT_DOUBLE_EQ(res_r.LSmoke * 1.2, pub_r.LSmoke);
  EXPECT_EQ(res_r.TSmoke, pub_r.TSmoke);
  // 1 · 2 · √2 ≈ 2.828, printed as 2,82.
  EXPECT_TRUE(Contains(bytes, "= 1 \\u8729? 2 \\u8729? 2\\super 1/2\\nosupersub  = \\b 2,82 кг/с"));
}

TEST(CalcCorridor, PointSeparatorInNumbersOnly) {
  auto [p, r] = AcceptedProject(SmokeVariant::kCorridor, 1);
  // With '.' only the computed numbers change their decimal sign; the fixed coefficients of the
  // formula text, such as 0,263 and 0,8, keep the comma.
  const std::string bytes = RunCorridor(p, r, '.');
  EXPECT_TRUE(Contains(bytes, "= 6 \\u8729? 78\\super 2/3\\nosupersub  = \\b 109.53 м"));
  EXPECT_TRUE(Contains(bytes, "0,263 \\u8729? 14.4 = \\b 3.78 м"));
  EXPECT_TRUE(Contains(bytes, "0,8 \\u8729? 809 = \\b 647 °K"));
}

}  // namespace
}  // namespace loris
