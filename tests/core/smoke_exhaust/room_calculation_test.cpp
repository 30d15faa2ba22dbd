/*
 * Tests the smoke-exhaust room calculation: the smoke property functions, the temperature
 * bisection, the column and layer heat balances, and the CalcHall and CalcParking drivers, which
 * fill SmokeResults from a SmokeProject and write formula steps into an RTF document. Each driver
 * test builds an accepted project from the fixtures, runs a driver through a wrapper that returns
 * the document bytes, and then checks result fields by number and the report text by exact bytes,
 * by substring, or by order of appearance. Several tests change fields of p or r and run the
 * driver again on the same pair, so values left by one run are inputs to the next.
 */
#include "smoke_exhaust/room_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "calculation_fixtures.h"
#include "reports/rtf_document.h"
#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/smoke_report.h"

namespace loris {
namespace {

using testing_calc::AcceptedProject;
using testing_calc::Contains;
using testing_calc::Find;
using testing_calc::ParLines;
using testing_calc::Raw;

// Used with std::nextafter to step to the next representable double above a value, the smallest
// possible move across a threshold.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each call uses a fresh document, so the returned bytes hold only this run's output. The
// separator is the decimal mark for printed values; PointSeparator shows that it leaves formula
// constants as written.
std::string RunHall(SmokeProject& p, SmokeResults& r, char separator = ',') {
  RtfDocument formula;
  CalcHall(p, r, formula, separator);
  return formula.Bytes();
}

// Same as RunHall for the parking driver, which takes the fire power and smoke perimeter as
// inputs.
std::string RunParking(SmokeProject& p, SmokeResults& r, char separator = ',') {
  RtfDocument formula;
  CalcParking(p, r, formula, separator);
  return formula.Bytes();
}

// Header, heading and room geometry: what every calculated-values part
// starts with.
std::string ExpectedStart(const SmokeProject& p, const SmokeResults& r, char separator) {
  // Builds the prefix with the same library calls the driver is expected to make, so a
  // whole-output byte comparison checks the header without spelling out its RTF.
  RtfDocument doc;
  RTFBegin(doc);
  RTFAddSection(doc, "РАСЧЕТНЫЕ ВЕЛИЧИНЫ", RtfSectionText::kHex);
  AddRoomGeometryBlock(doc, p, r.RoomV, separator);
  return doc.Bytes();
}

TEST(SmokeProperties, ValuesOfTheMethod) {
  struct Case {
    double t;
    double cp;     // to four decimals
    double alpha;  // to six decimals
  };
  for (const Case& c : {Case{293, 1.0469, 0.012177}, Case{573, 1.1237, 0.023187}}) {
    EXPECT_NEAR(SmokeHeatCapacity(c.t), c.cp, 0.00005) << c.t;
    EXPECT_NEAR(WallHeatTransfer(c.t), c.alpha, 0.0000005) << c.t;
  }
  EXPECT_NEAR(SmokeHeatCapacity(873), 1.2091, 0.00005);
  // α is 0.01163 at 273 K exactly and grows with the temperature.
  EXPECT_DOUBLE_EQ(WallHeatTransfer(273), 0.01163);
}

// F(T) = g(T) − T changes sign within 0.1 K either side of t.
void ExpectRootWithinTolerance(const std::function<double(double)>& g, double t) {
  // For a continuous g, a product of the two residuals that is zero or below means a root of g(T)
  // − T lies in [t − 0.1, t + 0.1]. A zero product counts, which covers an exact hit at either
  // end.
  const double below = g(t - 0.1) - (t - 0.1);
  const double above = g(t + 0.1) - (t + 0.1);
  EXPECT_LE(below * above, 0) << "no root within 0.1 K of " << t;
}

TEST(TempBisection, FindsTheRootWithinATenthOfAKelvin) {
  // Constant, rising, falling and real balances. The last one's root is 0.03 K above the
  // interval's lower end of −100, so the search must work right up to the edge.
  const std::vector<std::function<double(double)>> balances = {
      [](double) { return 350.37; },
      [](double t) { return 0.5 * t + 210.3; },  // root 420.6
      [](double t) { return 1000 - 2 * t; },     // falling, root 333.33
      [](double t) { return ColumnHeatBalance(t, 293, 2478.6, 8.7019); },
      [](double t) { return LayerHeatBalance(t, 293, 2478.6, 8.7019, 1.1167, 45.2); },
      [](double t) { return -99.97 + 0 * t; },  // just inside the lower end
  };
  for (const auto& g : balances) {
    const TempBisectionResult result = TempBisection(g);
    ExpectRootWithinTolerance(g, result.T);
    // The residual must be recomputed exactly at the reported T, so it belongs to the returned
    // temperature and not to an earlier iterate.
    EXPECT_DOUBLE_EQ(result.Residual, g(result.T) - result.T);
  }
  // 0.5·t + 210.3 = t gives t = 420.6.
  EXPECT_NEAR(TempBisection([](double t) { return 0.5 * t + 210.3; }).T, 420.6, 0.1);
}

TEST(TempBisection, StopsAtAnExactZeroAndHugsTheNearerEndWithoutARoot) {
  int calls = 0;
  const TempBisectionResult exact = TempBisection([&](double) {
    ++calls;
    return 700.0;  // the first midpoint of [-100, 1500]
  });
  EXPECT_EQ(exact.T, 700);
  EXPECT_EQ(exact.Residual, 0);
  // The residual at −100 is 800, positive, and the midpoint's residual is exactly zero. The search
  // therefore returns without ever evaluating the upper end.
  EXPECT_EQ(calls, 2);  // the lower end, then the midpoint

  const double hot = TempBisection([](double) { return 5000.0; }).T;
  EXPECT_GT(hot, 1500 - 0.1);
  EXPECT_LT(hot, 1500);
  // 1600/16384 is the 1600 K interval halved 14 times, the first width below 0.1 K. With the
  // residual always positive, the result ends that far below the upper end.
  EXPECT_EQ(hot, 1500 - 1600.0 / 16384);
  // Below the interval: next to the lower end, not wherever halving drifts.
  const TempBisectionResult cold = TempBisection([](double) { return -500.0; });
  // The mirror case: a residual that is always negative drives the result to one final step above
  // the lower end, and its residual is taken there.
  EXPECT_EQ(cold.T, -100 + 1600.0 / 16384);
  EXPECT_EQ(cold.Residual, -500 - cold.T);
  // Here g(−100) − (−100) = −150, and the residual stays negative across the interval, so the
  // result hugs the lower end.
  const double falling = TempBisection([](double t) { return -300 - 0.5 * t; }).T;  // root -200
  EXPECT_LT(falling, -100 + 0.1);
  // A balance that is no number keeps halving downwards and ends.
  EXPECT_LT(TempBisection([](double) { return std::nan(""); }).T, -99.9);
}

TEST(HeatBalances, ReducedFormsForZeroDivisors) {
  const double t = 500;
  const double cp = SmokeHeatCapacity(t);
  const double x = WallHeatTransfer(t) * 40;
  // The column balance is T_r + rQ/(cp·G). With G = 0 the divisor reduces to cp alone instead of
  // dividing by zero.
  EXPECT_DOUBLE_EQ(ColumnHeatBalance(t, 293, 1000, 5), 293 + 1000 / (cp * 5));
  EXPECT_DOUBLE_EQ(ColumnHeatBalance(t, 293, 1000, 0), 293 + 1000 / cp);
  // The arguments are (T, T_r, rQ, G, C_pk, area), and x = α·area. The full form is T_r + (1 −
  // exp(−x/(cp·G)))·cp·rQ/(C_pk·x).
  EXPECT_DOUBLE_EQ(LayerHeatBalance(t, 293, 1000, 5, 1.1, 40),
                   293 + (1 - std::exp(-x / (cp * 5))) * cp * 1000 / (1.1 * x));
  // A zero G or a zero C_pk both drop the exponential factor and leave T_r + cp·rQ/x.
  EXPECT_DOUBLE_EQ(LayerHeatBalance(t, 293, 1000, 0, 1.1, 40), 293 + cp * 1000 / x);
  EXPECT_DOUBLE_EQ(LayerHeatBalance(t, 293, 1000, 5, 0, 40), 293 + cp * 1000 / x);
  // Without exchange area the layer keeps the column's heat: the limit of
  // the balance, not 0/0.
  EXPECT_DOUBLE_EQ(LayerHeatBalance(t, 293, 1000, 5, 1.1, 0), 293 + 1000 / (1.1 * 5));
  // As x tends to 0, the full form tends to rQ/(C_pk·G) = 1000/5.5 ≈ 181.8 K above T_r. A tiny
  // area lands within 1e-3 K of the zero-area branch, so the two branches join continuously.
  EXPECT_NEAR(LayerHeatBalance(t, 293, 1000, 5, 1.1, 1e-6), 293 + 1000 / (1.1 * 5), 1e-3);
  // Zero heat with zero area returns exactly T_r and no NaN.
  EXPECT_EQ(LayerHeatBalance(t, 293, 0, 5, 1.1, 0), 293);
}

// The worked example: a = 5 m, b = 4 m, h = 3.9 m, H_НЗ = 2.5 m, furniture
// (U = 0.0154 m/s, Q = 14.4 MJ/kg, ψ = 0.0135), in town, η = 0.85, r = 0.75,
// t_r = 20 °C.
TEST(CalcHall, WorkedRoomExample) {
  auto [p, r] = AcceptedProject(SmokeVariant::kRoom);
  RunHall(p, r);
  // d_o = U·τ·2 = 0.0154·600·2 = 18.48 m.
  EXPECT_NEAR(r.FireDiam, 18.48, 1e-12);
  // 18.48 m exceeds both 5 m and 4 m, so the fire area becomes the 20 m² floor.
  EXPECT_EQ(r.FireArea, 20);  // reaches the walls
  // Q_f = η·Q·1000·ψ·F = 0.85·14.4·1000·0.0135·20 = 3304.8 kW.
  EXPECT_NEAR(r.FirePower, 3304.8, 1e-9);
  // Z = 0.166·(0.75·3304.8)^0.4 = 0.166·2478.6^0.4 ≈ 3.78 m. This is above H_НЗ = 2.5 m, so the
  // 0.032 plume formula applies.
  EXPECT_NEAR(r.FlameH, 3.783, 0.0005);
  // G = 0.032·2478.6^0.6·2.5 ≈ 8.70 kg/s.
  EXPECT_NEAR(r.GSmoke, 8.702, 0.0005);
  // T_k ≈ 293 + 2478.6/(1.1167·8.702) ≈ 548 K.
  EXPECT_NEAR(r.TPlume, 548, 0.5);
  EXPECT_NEAR(r.CpPlume, 1.1167, 0.00005);
  EXPECT_NEAR(r.TSmoke, 536, 0.5);
  EXPECT_NEAR(r.RhoSmoke, 0.659, 0.0005);
  EXPECT_NEAR(r.LSmoke, 47550, 5);
  EXPECT_EQ(r.SmokePerimeter, 18);
  EXPECT_EQ(r.SmokeArea, 20);
  // The stored cp, α and density are recomputed from the final layer temperature, not from the
  // column temperature.
  EXPECT_DOUBLE_EQ(r.CpSmoke, SmokeHeatCapacity(r.TSmoke));
  EXPECT_DOUBLE_EQ(r.HeatTransfer, WallHeatTransfer(r.TSmoke));
  EXPECT_DOUBLE_EQ(r.RhoSmoke, 353 / r.TSmoke);
  EXPECT_DOUBLE_EQ(r.LSmoke, r.GSmoke / r.RhoSmoke * 3600);
}

TEST(CalcHall, WorkedRoomReportLineByLine) {
  auto [p, r] = AcceptedProject(SmokeVariant::kRoom);
  const std::string bytes = RunHall(p, r);
  const std::string expected =
      ExpectedStart(p, r, ',') +
      Raw("\\par\\par\\b Суммарная масса горючих веществ"
          "\\par m\\sub 0\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
          "m\\sub i\\nosupersub\\ = \\b 500 кг"
          "\\par\\par\\b Суммарная низшая теплота сгорания"
          "\\par Q\\sub н\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
          "(m\\sub i\\nosupersub\\ \\u8729? Q\\sub нi\\nosupersub ) = \\b 7200 МДж"
          "\\par\\par\\b Средняя низшая теплота сгорания"
          "\\par Q\\sub нср\\nosupersub\\b0  = Q\\sub н\\nosupersub  / "
          "\\f1\\fs24\\u8721?\\f0\\fs20 m\\sub i\\nosupersub  = \\b 14,4 МДж/кг"
          "\\par\\par\\b Средняя удельная скорость выгорания"
          "\\par \\u0936?\\sub ср\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
          "(m\\sub i\\nosupersub\\ \\u8729? \\u0936?\\sub i\\nosupersub ) / "
          "\\f1\\fs24\\u8721?\\f0\\fs20 m\\sub i\\nosupersub  = \\b 0,0135 кг/м\\super "
          "2\\nosupersub /с"
          "\\par\\par\\b Макс. периметр горизонтального сечения дымового слоя"
          "\\par l\\sub sm\\nosupersub\\b0  = 2 \\u8729? (a + b) = \\b 18 м"
          "\\par\\par\\b Эквивалентная площадь горизонтального сечения дымового слоя"
          "\\par A\\sub sm\\nosupersub\\b0  = F\\sub f\\nosupersub  = \\b 20 м\\super "
          "2\\nosupersub "
          "\\par\\par\\b Макс. скорость распространения пламени"
          "\\par U\\sub лmax\\nosupersub\\b0  = \\b 0,0154 м/с"
          "\\par\\par\\b Время развития очага пожара"
          "\\par \\u0964?\\sub o\\nosupersub\\b0  = \\b 600 с"
          "\\par\\par\\b Диаметр очага пожара"
          "\\par d\\sub o\\nosupersub\\b0  = U\\sub лmax\\nosupersub  \\u8729? "
          "\\u0964?\\sub o\\nosupersub  \\u8729? 2 = \\b 18,48 м"
          "\\par\\par\\b Очаг пожара достигнет стен помещения,"
          "\\par площадь очага принята равной площади помещения"
          "\\par F\\sub o\\nosupersub\\b0  = F\\sub f\\nosupersub  = \\b 20 м\\super 2\\nosupersub "
          "\\par\\par\\b Мощность тепловыделения очага пожара"
          "\\par Q\\sub f\\nosupersub\\b0  = \\u0951? \\u8729? "
          "Q\\sub нср\\nosupersub  \\u8729? 1000 \\u8729? \\u0936?\\sub ср\\nosupersub  \\u8729? "
          "F\\sub o\\nosupersub  = \\b 3305 кВт"
          "\\par\\par\\b Высота пламени"
          "\\par Z\\b0  = 0,166 \\u8729? (r \\u8729? Q\\sub f\\nosupersub )"
          "\\super 2/5\\nosupersub  = \\b 3,78 м"
          "\\par\\par\\b Конвективный массовый расход дыма"
          "\\par G\\sub k\\nosupersub\\b0  = 0.032 \\u8729? "
          "(r \\u8729? Q\\sub f\\nosupersub )\\super 3/5\\nosupersub  \\u8729? "
          "(h - H\\sub sm\\nosupersub ) = \\b 8,70 кг/с"
          "\\par\\par\\b Температура воздуха в помещении"
          "\\par T\\sub r\\nosupersub\\b0  = t\\sub r\\nosupersub  + 273 = \\b 293 °K"
          "\\par\\par\\b Удельная теплоемкость конвективной колонки"
          "\\par C\\sub pk\\nosupersub\\b0  = 1.3615803 / (1 + exp(7.0065648 - "
          "0.0053034712 \\u8729? T\\sub k\\nosupersub ))\\super 1/20.761095\\nosupersub  = "
          "\\b 1,1167 кДж/кг/°K"
          "\\par\\par\\b Температура в конвективной колонке"
          "\\par T\\sub k\\nosupersub\\b0  = T\\sub r\\nosupersub  + r \\u8729? Q\\sub "
          "f\\nosupersub  / "
          "(C\\sub pk\\nosupersub  \\u8729? G\\sub k\\nosupersub ) = \\b 548 °K"
          "\\par\\par\\b Удельная теплоемкость дымового слоя"
          "\\par C\\sub psm\\nosupersub\\b0  = 1.3615803 / (1 + exp(7.0065648 - "
          "0.0053034712 \\u8729? T\\sub sm\\nosupersub ))\\super 1/20.761095\\nosupersub  = "
          "\\b 1,1132 кДж/кг/°K"
          "\\par\\par\\b Коэффициент теплоотдачи дымового слоя в ограждающие конструкции"
          "\\par \\u0945?\\b0  = 0.01163 \\u8729? exp(0.0023 \\u8729? (T\\sub sm\\nosupersub  - "
          "273)) = "
          "\\b 0,0212 кВт/м\\super 2\\nosupersub /°K"
          "\\par\\par\\b Средняя температура дымового слоя в помещении"
          "\\par T\\sub sm\\nosupersub\\b0  = T\\sub r\\nosupersub  + C\\sub psm\\nosupersub  "
          "\\u8729? r "
          "\\u8729? Q\\sub f\\nosupersub  / (C\\sub pk\\nosupersub  \\u8729? \\u0945? \\u8729? "
          "(H\\sub sm\\nosupersub  \\u8729? l\\sub sm\\nosupersub  + A\\sub sm\\nosupersub )) "
          "\\u8729? "
          "(1 - exp(-\\u0945? \\u8729? (H\\sub sm\\nosupersub  \\u8729? l\\sub sm\\nosupersub  + "
          "A\\sub sm\\nosupersub ) / (C\\sub psm\\nosupersub  \\u8729? G\\sub k\\nosupersub ))) = "
          "\\b 536 °K"
          "\\par\\par\\b Средняя плотность продуктов горения, удаляемых из помещения"
          "\\par \\u0961?\\sub ПГ\\nosupersub\\b0  = 353 / T\\sub sm\\nosupersub  = "
          "\\b 0,65 кг/м\\super 3\\nosupersub "
          "\\par\\par\\b Объемный расход продуктов горения, удаляемых из помещения"
          "\\par L\\sub ПГ\\nosupersub\\b0  = G\\sub ПГ\\nosupersub  / "
          "\\u0961?\\sub ПГ\\nosupersub  \\u8729? 3600 = \\b 47553 м\\super 3\\nosupersub /час");
  // The ParLines forms are compared first, so a failure points at the differing step. The exact
  // comparison below it also checks what that view may not show. The printed flow is 47553 because
  // it comes from unrounded intermediate values.
  EXPECT_EQ(ParLines(bytes), ParLines(expected));
  // The formula part stays open: the network calculation closes it.
  EXPECT_EQ(bytes, expected);
}

TEST(CalcHall, SprinklersFixTheFireArea) {
  struct Case {
    int aupt;
    double area;
    const char* line;
  };
  // The two sprinkler layouts fix the area at 9 and 16 m² regardless of the spread parameters.
  for (const Case& c : {Case{kAuptSprinklers3x3, 9, "= \\b 9 м\\super 2\\nosupersub "},
                        Case{kAuptSprinklers4x4, 16, "= \\b 16 м\\super 2\\nosupersub "}}) {
    auto [p, r] =
        AcceptedProject(SmokeVariant::kRoom, 1, [&](SmokeWizard& w) { w.SelectAupt(c.aupt); });
    const std::string bytes = RunHall(p, r);
    EXPECT_EQ(r.FireArea, c.area);
    // With a fixed area the diameter is not computed and stays 0.
    EXPECT_EQ(r.FireDiam, 0);
    // The power formula is unchanged; only F_o differs.
    EXPECT_DOUBLE_EQ(r.FirePower, 0.85 * 14.4 * 1000 * 0.0135 * c.area);
    EXPECT_TRUE(Contains(bytes, std::string("\\par\\par\\b Площадь очага пожара принята по "
                                            "параметрам АУПТ\\par F\\sub o\\nosupersub\\b0  ") +
                                    c.line));
    // All the spread-based steps drop out of the report.
    for (const char* absent : {"Макс. скорость распространения пламени", "Время развития",
                               "Диаметр очага", "стен помещения"}) {
      EXPECT_FALSE(Contains(bytes, absent)) << absent;
    }
  }
}

TEST(CalcHall, FireReachesTheWallsFromTheGoverningWidthOn) {
  struct Case {
    const char* name;
    int size_variant;
    double length_minus_d;  // a − d_o
    double width_minus_d;   // b − d_o
    bool reaches;
  };
  // With lengths, the fire reaches the walls when the narrower side is at most d_o. With a floor
  // area, only b is compared, so an a below d_o alone does not count.
  const Case cases[] = {
      {"b equal to d_o", kRoomSizeLengths, 10, 0, true},
      {"a equal to d_o, b wider", kRoomSizeLengths, 0, 10, true},
      {"the narrower a governs", kRoomSizeLengths, -1, 10, true},
      {"both wider", kRoomSizeLengths, 1, 1, false},
      {"floor area: b governs", kRoomSizeFloorArea, -10, 1, false},
      {"floor area: b equal to d_o", kRoomSizeFloorArea, 10, 0, true},
  };
  for (const Case& c : cases) {
    auto [p, r] = AcceptedProject(SmokeVariant::kRoom, 1);
    // In this fixture d_o comes out at 18.48 m, which matches the printed circle area π·18.48²/4 =
    // 268.22 m².
    const double d_o = r.MaxFlameSpeed * r.FireDevTime * 120;
    p.RoomSizeVariant = c.size_variant;
    p.RoomL = d_o + c.length_minus_d;
    p.RoomW = d_o + c.width_minus_d;
    // FloorA is set to 700 only so that the reached-walls area is distinct. The expectation shows
    // FireArea takes FloorA even in the lengths variant.
    p.FloorA = 700;
    const std::string bytes = RunHall(p, r);
    EXPECT_EQ(r.FireDiam, d_o) << c.name;
    if (c.reaches) {
      EXPECT_EQ(r.FireArea, 700) << c.name;
      EXPECT_TRUE(Contains(bytes, "\\par\\par\\b Очаг пожара достигнет стен помещения,")) << c.name;
    } else {
      EXPECT_DOUBLE_EQ(r.FireArea, std::numbers::pi * d_o * d_o / 4) << c.name;
      EXPECT_TRUE(Contains(bytes,
                           "\\par\\par\\b Очаг пожара не достигнет стен помещения,"
                           "\\par площадь очага принята равной площади круга диаметром "
                           "d\\sub o\\nosupersub\\par F\\sub o\\nosupersub\\b0  = \\u0960? "
                           "\\u8729? d\\sub o\\nosupersub\\super 2\\nosupersub  / 4 = \\b 268,22 "
                           "м\\super 2\\nosupersub "))
          << c.name;
    }
  }
}

TEST(CalcHall, FlameHeightAgainstTheSmokeFreeZone) {
  auto [p, r] = AcceptedProject(SmokeVariant::kRoom, 1);
  RunHall(p, r);
  const double z = r.FlameH;
  const double rq = p.HeatK * r.FirePower;

  // Z exactly at H_НЗ: the flame reaches the layer, the 0.032 formula.
  p.NoSmkH = z;
  // The driver reads the layer depth from r, so it is reset to h − H_НЗ to keep the clear height
  // equal to the new H_НЗ.
  r.SmokeLayerMax = p.RoomH - z;
  std::string bytes = RunHall(p, r);
  // The fire power is unchanged, so Z repeats exactly and the comparison Z ≥ H_НЗ holds with
  // equality.
  EXPECT_EQ(r.FlameH, z);
  EXPECT_DOUBLE_EQ(r.GSmoke, 0.032 * std::pow(rq, 0.6) * (p.RoomH - r.SmokeLayerMax));
  EXPECT_TRUE(Contains(bytes, "\\par G\\sub k\\nosupersub\\b0  = 0.032 \\u8729? "));
  EXPECT_FALSE(Contains(bytes, "0.071"));

  // Just above: the flame stays below, the 0.071 formula.
  p.NoSmkH = std::nextafter(z, kInf);
  // H_НЗ is now one representable step above Z, so Z < H_НЗ selects the 0.071 form.
  r.SmokeLayerMax = p.RoomH - p.NoSmkH;
  bytes = RunHall(p, r);
  const double zone = p.RoomH - r.SmokeLayerMax;
  EXPECT_DOUBLE_EQ(r.GSmoke, 0.071 * std::pow(rq, 1.0 / 3) * std::pow(zone, 5.0 / 3) + 0.0018 * rq);
  EXPECT_TRUE(Contains(bytes,
                       "\\par\\par\\b Конвективный массовый расход дыма"
                       "\\par G\\sub k\\nosupersub\\b0  = 0.071 \\u8729? "
                       "(r \\u8729? Q\\sub f\\nosupersub )\\super 1/3\\nosupersub  \\u8729? "
                       "(h - H\\sub sm\\nosupersub )\\super 5/3\\nosupersub  + 0.0018 \\u8729? "
                       "r \\u8729? Q\\sub f\\nosupersub  = \\b "));
  EXPECT_FALSE(Contains(bytes, "0.032"));
}

TEST(CalcHall, GalleryPlume) {
  // W = 2 m, Z_b = 9 m, H_g = 3 m by default.
  auto [p, r] = AcceptedProject(SmokeVariant::kGallery, 1);
  const std::string bytes = RunHall(p, r);
  const double rq = 0.75 * r.FirePower;
  // G = 0.36·(rQ·W²)^(1/3)·(Z_b + 0.25·H_g), with W² = 4 and 9 + 0.75 = 9.75.
  EXPECT_DOUBLE_EQ(r.GSmoke, 0.36 * std::pow(rq * 4, 1.0 / 3) * (9 + 0.25 * 3));
  // FirePower is 3304.8 here as well, so rQ = 2478.6, and 0.36·∛9914.4·9.75 ≈ 75.40 kg/s, as
  // printed.
  EXPECT_NEAR(r.GSmoke, 0.36 * std::cbrt(2478.6 * 4) * 9.75, 1e-9);
  EXPECT_TRUE(Contains(bytes,
                       "\\par\\par\\b Конвективный массовый расход дыма"
                       "\\par G\\sub k\\nosupersub\\b0  = 0.36 \\u8729? "
                       "(r \\u8729? Q\\sub f\\nosupersub  \\u8729? W\\super 2\\nosupersub )"
                       "\\super 1/3\\nosupersub  \\u8729? (Z\\sub b\\nosupersub  + 0.25 "
                       "\\u8729? H\\sub g\\nosupersub ) = \\b 75,40 кг/с"));
  EXPECT_DOUBLE_EQ(r.RhoSmoke, 353 / r.TSmoke);
}

TEST(CalcHall, PerimeterOfARoomGivenByItsFloorArea) {
  struct Case {
    int size_variant;
    double a, b, f;
    double perimeter;
    const char* printed;
  };
  // With a floor area and a nonzero b, a is taken as F/b. With b = 0 the room is taken as a 4:3
  // rectangle: 1200 m² gives 40 × 30 and a perimeter of 140.
  const Case cases[] = {
      {kRoomSizeLengths, 5, 4, 20, 18, "18"},
      {kRoomSizeFloorArea, 1, 4, 20, 18, "18"},       // the stored a plays no part
      {kRoomSizeFloorArea, 99, 3, 30, 26, "26"},      // 2·(10 + 3)
      {kRoomSizeFloorArea, 5, 0, 1200, 140, "140"},   // 4:3 rectangle, 40 x 30
      {kRoomSizeFloorArea, 5, 0, -1200, 140, "140"},  // |F_f|
  };
  for (const Case& c : cases) {
    auto [p, r] = AcceptedProject(SmokeVariant::kRoom, 1);
    p.RoomSizeVariant = c.size_variant;
    p.RoomL = c.a;
    p.RoomW = c.b;
    p.FloorA = c.f;
    EXPECT_DOUBLE_EQ(HallSmokePerimeter(p), c.perimeter) << c.f << " " << c.b;
    const std::string bytes = RunHall(p, r);
    EXPECT_DOUBLE_EQ(r.SmokePerimeter, c.perimeter);
    // SmokeArea is F as given, sign included, even where the perimeter uses |F|.
    EXPECT_EQ(r.SmokeArea, c.f);
    EXPECT_TRUE(Contains(
        bytes, std::string("\\par l\\sub sm\\nosupersub\\b0  = 2 \\u8729? (a + b) = \\b ") +
                   c.printed + " м"));
  }
}

TEST(CalcParking, EnteredFirePowerAndLayer) {
  // Q_f = 5000 kW, r = 0.75, l_sm = 18 m and A_sm = 20 m² from the 5 x 4 m room.
  auto [p, r] = AcceptedProject(SmokeVariant::kParking, 1);
  ASSERT_EQ(p.FirePower, 5000);
  ASSERT_EQ(p.SmokePerimeter, 18);
  const std::string bytes = RunParking(p, r);
  // rQ = 0.75·5000.
  const double rq = 3750;
  // 0.166·3750^0.4 ≈ 4.46 m, above the 2.5 m zone, so the 0.032 form with h − H_sm = 2.5 follows.
  EXPECT_DOUBLE_EQ(r.FlameH, 0.166 * std::pow(rq, 0.4));
  EXPECT_NEAR(r.FlameH, 4.464, 0.0005);
  EXPECT_DOUBLE_EQ(r.GSmoke, 0.032 * std::pow(rq, 0.6) * 2.5);
  EXPECT_EQ(p.FirePower, 5000);  // an input here, kept
  EXPECT_EQ(p.SmokePerimeter, 18);

  // The steps in their order, and nothing of the fire load.
  const char* const order[] = {
      "\\par\\par\\b Высота факела пламени\\par z\\sub l\\nosupersub\\b0  = 0,166 \\u8729? "
      "(r \\u8729? Q\\sub f\\nosupersub )\\super 2/5\\nosupersub  = \\b 4,46 м",
      "\\par\\par\\b Конвективный массовый расход дыма\\par G\\sub k\\nosupersub\\b0  = 0.032 ",
      "\\par\\par\\b Температура воздуха в помещении",
      "\\par\\par\\b Удельная теплоемкость конвективной колонки",
      "\\par\\par\\b Температура в конвективной колонке",
      "\\par\\par\\b Удельная теплоемкость дымового слоя",
      "\\par\\par\\b Коэффициент теплоотдачи дымового слоя",
      "\\par\\par\\b Средняя температура дымового слоя в помещении",
      "\\par\\par\\b Средняя плотность продуктов горения, удаляемых из помещения",
      "\\par\\par\\b Объемный расход продуктов горения, удаляемых из помещения"
      "\\par L\\sub ПГ\\nosupersub\\b0  = G\\sub k\\nosupersub  / \\u0961?\\sub ПГ\\nosupersub  "
      "\\u8729? 3600 = \\b ",
  };
  // Each step must be found strictly after the previous one. The first therefore cannot sit at
  // offset 0, which the header prevents.
  std::size_t last = 0;
  for (const char* step : order) {
    const std::size_t at = Find(bytes, step);
    ASSERT_NE(at, std::string::npos) << step;
    EXPECT_GT(at, last) << step;
    last = at;
  }
  // The report ends on the volume flow line, with nothing written after it.
  EXPECT_TRUE(bytes.ends_with(Raw(" м\\super 3\\nosupersub /час")));
  for (const char* absent : {"Суммарная масса", "Макс. периметр", "Эквивалентная площадь"}) {
    EXPECT_FALSE(Contains(bytes, absent)) << absent;
  }

  // A small fire stays below the smoke-free zone.
  p.FirePower = 100;
  // rQ = 75 gives Z = 0.166·75^0.4 ≈ 0.93 m, below 2.5 m, which selects the 0.071 form.
  RunParking(p, r);
  EXPECT_LT(r.FlameH, p.NoSmkH);
  EXPECT_DOUBLE_EQ(r.GSmoke,
                   0.071 * std::pow(75.0, 1.0 / 3) * std::pow(2.5, 5.0 / 3) + 0.0018 * 75);
}

TEST(CalcParking, NoFireAndNoHeatGiveTheFallbackDensity) {
  // No heat release and air at 0 K: both balances are 0, the bisection meets
  // 0 K at a midpoint, and the density falls back to 0.5 kg/m³.
  auto [p, r] = AcceptedProject(SmokeVariant::kParking, 1);
  p.FirePower = 0;
  p.AirTemp = 0;
  const std::string bytes = RunParking(p, r);
  EXPECT_EQ(r.GSmoke, 0);
  EXPECT_EQ(r.TPlume, 0);
  EXPECT_EQ(r.TSmoke, 0);
  // The density would otherwise be 353/0. The flow stays 0 because G is 0.
  EXPECT_EQ(r.RhoSmoke, 0.5);
  EXPECT_EQ(r.LSmoke, 0);
  EXPECT_TRUE(Contains(bytes, "353 / T\\sub sm\\nosupersub  = \\b 0,5 кг/м"));
}

TEST(CalcHall, TemperaturesWithinATenthOfTheirBalances) {
  for (SmokeVariant variant : {SmokeVariant::kRoom, SmokeVariant::kGallery}) {
    auto [p, r] = AcceptedProject(variant, 1);
    RunHall(p, r);
    const double rq = p.HeatK * r.FirePower;
    ExpectRootWithinTolerance(
        [&](double t) { return ColumnHeatBalance(t, p.AirTemp, rq, r.GSmoke); }, r.TPlume);
    // This is the exchange area of the layer formula: depth times perimeter plus the ceiling area,
    // H_sm·l_sm + A_sm.
    const double area = r.SmokeLayerMax * r.SmokePerimeter + r.SmokeArea;
    ExpectRootWithinTolerance(
        [&](double t) { return LayerHeatBalance(t, p.AirTemp, rq, r.GSmoke, r.CpPlume, area); },
        r.TSmoke);
    EXPECT_GE(r.TPlume, r.TSmoke);  // the layer loses heat to the enclosure
  }
}

TEST(CalcHall, PointSeparator) {
  auto [p, r] = AcceptedProject(SmokeVariant::kRoom, 1);
  const std::string bytes = RunHall(p, r, '.');
  // Computed values use the chosen separator, so 18,48 is printed as 18.48.
  EXPECT_TRUE(Contains(bytes, "\\u0964?\\sub o\\nosupersub  \\u8729? 2 = \\b 18.48 м"));
  // Constants of the formulas keep their own writing.
  EXPECT_TRUE(Contains(bytes, "\\par Z\\b0  = 0,166 \\u8729? "));
  // The value 1.1167 is computed, unlike the 0,166 constant above, so it follows the point
  // separator.
  EXPECT_TRUE(Contains(bytes, "= \\b 1.1167 кДж/кг/°K"));
}

}  // namespace
}  // namespace loris
