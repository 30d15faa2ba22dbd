/*
 * Runs RunFanSelection end to end against catalogues built in temporary folders from SizeRow rows.
 * The fixture loads each catalogue's series and diameters into a comma-separator FanSelectionForm,
 * selects and ticks a group, and types a duty on the network curve. The tests then change form
 * inputs and rerun on the same work database. They check the working point, band limits, series,
 * diameter and pole filters, input messages in their order, the stop at thirty sizes, temperature
 * scaling, work-table contents and the JSON output.
 */
#include "fan_selection/selection_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalogue_fixture.h"
#include "common/json_writer.h"
#include "fan_selection/curve_colours.h"
#include "fan_selection/work_database.h"

namespace loris {
namespace {

using testing::kFlows;
using testing::MakeCatalogue;
using testing::Parabola;
using testing::SizeRow;
using testing::TempFolder;

// Rows built with the group flag false, like this series, are listed when the roof group is
// selected; the radial series is built with true.
constexpr char kRoof[] = "КРОВ-ДУ крышный";
constexpr char kRadial[] = "ВИХРЬ-ДУ";

// The required point (4000 m³/h, 673 Pa) lies on the parabola: the working
// flow of a parabola size is 4000 m³/h.
const double kOnCurvePressure = Parabola(4000);

// Each test gets a fresh folder, catalogue and form from Open, while work_ persists across every
// Run within one test.
class SelectionRun : public ::testing::Test {
 protected:
  // Loads the catalogue into a fresh form, ticks the series of the group
  // and types the duty in the window's order.
  void Open(const std::vector<CatalogueRow>& rows, bool roof = true) {
    // The catalogue must exist before Load, which reads its series and diameter texts.
    catalogue_ = MakeCatalogue(folder_, rows);
    form_ = FanSelectionForm(',');
    form_.Load(catalogue_->Series(), catalogue_->DiameterTexts());
    form_.SelectRoofGroup(roof);
    form_.TickAllSeries(roof);
    // The temperature goes first because setting it rewrites the static pressure with zero, so the
    // pressure must be typed after it.
    Duty("20", "4000", JsonNumber(kOnCurvePressure));
  }
  void Duty(const std::string& t, const std::string& q, const std::string& p) {
    form_.SetTemperatureText(t);
    form_.SetFlowText(q);
    form_.SetPressureText(p);
  }
  // Each call reads the form as it stands, so tests change one input and rerun.
  SelectionOutcome Run() { return RunFanSelection(form_, *catalogue_, work_); }

  std::vector<std::string> MessageTexts(const SelectionOutcome& o) {
    std::vector<std::string> texts;
    for (const Message& m : o.messages) texts.push_back(m.text);
    return texts;
  }

  TempFolder folder_;
  std::unique_ptr<Catalogue> catalogue_;
  FanSelectionForm form_;
  SelectionWorkDatabase work_;
};

TEST_F(SelectionRun, WorkingPointOnTheNetworkCurve) {
  Open({SizeRow(kRoof, 500, 4, false, kFlows, Parabola, 1.23456)});
  const SelectionOutcome o = Run();
  ASSERT_TRUE(o.messages.empty()) << o.messages[0].text;
  ASSERT_TRUE(o.shown);
  ASSERT_EQ(o.listed.size(), 1u);
  const ListedSize& size = o.listed[0];
  EXPECT_EQ(size.designation, "КРОВ-ДУ 5ДУ-4");
  EXPECT_NEAR(size.Qw, 4000, 0.5);
  EXPECT_EQ(size.Pw, 673);
  // The default 15 % band around 4000 m³/h gives 4000·0.85 = 3400 and 4000·1.15 = 4600.
  EXPECT_DOUBLE_EQ(o.Qmin, 3400);
  EXPECT_DOUBLE_EQ(o.Qmax, 4600);
  // Pmax is the network curve P·(Q/Q0)² evaluated at Qmax.
  EXPECT_DOUBLE_EQ(o.Pmax, kOnCurvePressure * 4600 * 4600 / (4000.0 * 4000));
  // Power at the working point to 4 digits, the largest power of the curve.
  EXPECT_EQ(size.power_text, "1,265 (на валу)");
  EXPECT_EQ(size.pmax_text, "1,285 (на валу)");
  EXPECT_EQ(size.fire, "          +");
  EXPECT_EQ(size.phases, "3");
  EXPECT_EQ(size.mass, 52);
  EXPECT_EQ(ResultTableCells(size),
            (std::vector<std::string>{"КРОВ-ДУ 5ДУ-4", "4000", "673", "500", "1460",
                                      "1,265 (на валу)", "4", "3", "1,285 (на валу)", "          +",
                                      "", "1,5", "52", "+0,0", "+0,0", "59,2 (стат.)"}));
  // On the duty itself: no deviation; η = Q·P / (3600·1000·N) at the working
  // point, 4000·673.47 / (3.6e6·1.265) ≈ 0.5915 with the power 1.265 kW.
  EXPECT_DOUBLE_EQ(size.dQ, (size.Qw - 4000) / 4000 * 100);
  // k is the network coefficient P/Q², so k·Qw² is the network pressure at the found flow.
  EXPECT_DOUBLE_EQ(size.dP, (o.k * size.Qw * size.Qw - o.P) / o.P * 100);
  EXPECT_NEAR(size.dQ, 0, 0.05);  // within the working point's tolerance
  ASSERT_TRUE(size.eff.has_value());
  // The numerator is Qw times the network pressure k·Qw², divided by 3.6e6 times the shaft power.
  EXPECT_NEAR(*size.eff, size.Qw * size.Qw * o.k * size.Qw / (3.6e6 * size.power), 1e-12);
  EXPECT_NEAR(*size.eff, 0.5915, 0.0005);
  EXPECT_EQ(size.eff_kind, EfficiencyKind::kStatic);
  // The chart: 31 network points across the band, the required point, the
  // curve below Pmax in the first colour with its label at the last sample.
  EXPECT_EQ(o.axis_title, "Статическое давление при заданной т-ре дыма, Па");
  // 31 points span 3400 to 4600 in steps of 40 m³/h.
  ASSERT_EQ(o.network.size(), 31u);
  EXPECT_DOUBLE_EQ(o.network.back().x, 4600);
  EXPECT_EQ(*o.required, (CurvePoint{4000, 673}));
  EXPECT_EQ(size.colour, CurveColours(1));
  EXPECT_EQ(size.chart_points.size(), 101u);
  EXPECT_DOUBLE_EQ(size.label->x, 4600);
  EXPECT_NEAR(size.label->y, Parabola(4600), 1e-9);
}

// A point-separator form both accepts a pressure typed with a point and writes the power text with
// one.
TEST_F(SelectionRun, PointSeparatorInThePowerTexts) {
  Open({SizeRow(kRoof, 500, 4, false, kFlows, Parabola, 1.23456)});
  FanSelectionForm point(',');
  form_ = FanSelectionForm('.');
  form_.Load(catalogue_->Series(), catalogue_->DiameterTexts());
  form_.TickAllSeries(true);
  Duty("20", "4000", "673.4693877551");
  const SelectionOutcome o = Run();
  ASSERT_EQ(o.listed.size(), 1u);
  EXPECT_EQ(o.listed[0].power_text, "1.265 (на валу)");
}

TEST_F(SelectionRun, WorkingPointExactlyOnACataloguePoint) {
  // P = 1000 Pa at 5000 m³/h: the network curve meets the fan curve at
  // the fifth point.
  Open({SizeRow(kRoof, 500, 4, false, kFlows, Parabola)});
  Duty("20", "5000", JsonNumber(Parabola(5000)));
  const SelectionOutcome o = Run();
  ASSERT_EQ(o.listed.size(), 1u);
  EXPECT_NEAR(o.listed[0].Qw, 5000, 0.5);
}

TEST_F(SelectionRun, CurveEndingAboveTheNetworkCurveIsNeverListed) {
  // k is the network coefficient through the required point, 673 Pa at 4000 m³/h.
  const double k = kOnCurvePressure / (4000.0 * 4000);
  // Both run 10 Pa and more above the network curve until 4500 m³/h, inside
  // the band; one ends 10 Pa above it, its twin 1 Pa below it.
  const auto above = [k](double x) { return k * x * x + 10 + (4500 - x) * 0.05; };
  // Only the final sample differs: above ends 10 Pa over the network curve, crossing ends 1 Pa
  // under it, so only the 450 size is expected.
  const auto crossing = [&](double x) { return x == 4500 ? k * x * x - 1 : above(x); };
  const std::vector<double> flows = {1000, 2000, 3000, 4000, 4500};
  Open({SizeRow(kRoof, 400, 4, false, flows, above),
        SizeRow(kRoof, 450, 4, false, flows, crossing)});
  const SelectionOutcome o = Run();
  ASSERT_EQ(o.listed.size(), 1u);
  EXPECT_EQ(o.listed[0].designation, "КРОВ-ДУ 4,5ДУ-4");
}

TEST_F(SelectionRun, CurvesAboveTheTopOfTheBandAreNotListed) {
  const auto strong = [](double x) { return 3 * Parabola(x); };
  // Ends below the network curve, but at Qmax it is still above Pmax.
  Open({SizeRow(kRoof, 630, 4, false, kFlows, strong)});
  const SelectionOutcome o = Run();
  EXPECT_TRUE(o.listed.empty());
  // No size in the band gives two messages and no chart.
  EXPECT_EQ(MessageTexts(o),
            (std::vector<std::string>{
                "В область заданной рабочей точки с выбранным диапазоном не попала ни одна "
                "характеристика ?!",
                "Измените (увеличьте) диапазон / выделите больше серий вентиляторов / обратите "
                "внимание на положение рабочей точки (Расход/Давление)?!"}));
  EXPECT_FALSE(o.shown);
}

TEST_F(SelectionRun, BandDecidesWhetherAShortCurveReachesIt) {
  // A curve ending at 3500 m³/h: inside the 15 % band (from 3400), outside
  // the 5 % band (from 3800).
  const std::vector<double> flows = {1000, 1500, 2000, 2500, 3000, 3500};
  // It crosses the network curve P = 2.5e-5·Q² near 3450 m³/h.
  const auto low = [](double x) { return 3630 * (1 - (x / 3600) * (x / 3600)); };
  // With a 400 Pa duty the network curve here is P = 400/4000²·Q² = 2.5e-5·Q².
  Open({SizeRow(kRoof, 355, 2, false, flows, low)});
  Duty("20", "4000", "400");
  form_.SetBand(15);
  EXPECT_EQ(Run().listed.size(), 1u);
  form_.SetBand(5);
  EXPECT_TRUE(Run().listed.empty());
  // SetBand clamps to the range 5 to 30.
  form_.SetBand(2);  // the track bar stops at 5
  EXPECT_EQ(form_.Band(), 5);
  form_.SetBand(40);
  EXPECT_EQ(form_.Band(), 30);
}

TEST_F(SelectionRun, TwentyNineListedAndTheThirtiethStopsTheRun) {
  std::vector<CatalogueRow> rows;
  for (int i = 0; i < 30; ++i) rows.push_back(SizeRow(kRoof, 500 + i, 4, false, kFlows, Parabola));
  // 29 sizes fit; each listed size takes the next curve colour, so the last one has colour 29.
  Open(std::vector<CatalogueRow>(rows.begin(), rows.end() - 1));
  SelectionOutcome o = Run();
  EXPECT_TRUE(o.shown);
  EXPECT_EQ(o.listed.size(), 29u);
  EXPECT_EQ(o.listed.back().colour, CurveColours(29));

  TempFolder other;
  // The form loaded for 29 rows is reused against a catalogue with all 30; the run stops with 29
  // sizes listed but 30 names collected.
  catalogue_ = MakeCatalogue(other, rows);
  o = Run();
  EXPECT_FALSE(o.shown);
  EXPECT_EQ(o.listed.size(), 29u);
  EXPECT_EQ(o.names.size(), 30u);
  EXPECT_EQ(MessageTexts(o), (std::vector<std::string>{
                                 "Отобрано свыше 30 вариантов !!! Уменьшите диапазон подбора или "
                                 "количество отмеченных серий вентиляторов!"}));
}

TEST_F(SelectionRun, FiltersBySeriesGroupDiameterAndPoles) {
  Open({SizeRow(kRoof, 500, 4, false, kFlows, Parabola),
        SizeRow(kRoof, 500, 6, false, kFlows, Parabola),
        SizeRow(kRoof, 560, 4, false, kFlows, Parabola),
        SizeRow(kRoof, 500, 10, false, kFlows, Parabola),  // no box for 10 poles
        SizeRow(kRadial, 500, 4, true, kFlows, Parabola)});
  const auto designations = [this] {
    std::vector<std::string> names;
    for (const ListedSize& size : Run().listed) names.push_back(size.designation);
    return names;
  };
  // With the all-diameters switch off, the single boxes decide: 560 and the six-pole box are
  // unticked, which leaves the 4-pole size and the 10-pole size.
  form_.SetAllDiameters(false);
  form_.TickDiameter("560", false);
  form_.TickPoles(6, false);
  EXPECT_EQ(designations(), (std::vector<std::string>{"КРОВ-ДУ 5ДУ-4", "КРОВ-ДУ 5ДУ-10"}));
  // Ticks in the other group's list are ignored.
  form_.TickAllSeries(false);
  form_.TickSeries(kRoof, false);
  EXPECT_EQ(MessageTexts(Run()),
            (std::vector<std::string>{
                "Отметьте галочкой, из каких серий вентиляторов необходимо произвести подбор?!"}));
  form_.SelectRoofGroup(false);
  // The radial group reads the total-pressure field, which its axis title names.
  form_.SetTotalPressureText(JsonNumber(kOnCurvePressure));
  const SelectionOutcome radial = Run();
  ASSERT_EQ(radial.listed.size(), 1u);
  EXPECT_EQ(radial.listed[0].designation, "ВИХРЬ-ДУ 5ДУ-4");
  EXPECT_EQ(radial.axis_title, "Полное давление при заданной т-ре дыма, Па");
}

TEST_F(SelectionRun, InputMessagesInTheirOrder) {
  Open({SizeRow(kRoof, 500, 4, false, kFlows, Parabola)});
  struct Case {
    std::string t, q, p;
    std::string first_message;
    SelectionField focus;
  };
  for (const Case& c : {
           Case{"2x", "4000", "600", "Ошибочная запись числа: 2x", SelectionField::kTemperature},
           Case{"20", "", "600", "Ошибочная запись числа: ", SelectionField::kFlow},
           Case{"20", "0", "600", "Количество подаваемого воздуха должено быть больше нуля!!!",
                SelectionField::kFlow},
           Case{"20", "4000", " 6 0", "Ошибочная запись числа: 6 0",
                SelectionField::kStaticPressure},
           Case{"20", "4000", "-1",
                "Статическое давление преодолеваемое вентилятором должно быть больше нуля!!!",
                SelectionField::kStaticPressure},
       }) {
    Duty(c.t, c.q, c.p);
    const SelectionOutcome o = Run();
    ASSERT_FALSE(o.messages.empty()) << c.first_message;
    EXPECT_EQ(o.messages[0].text, c.first_message);
    EXPECT_EQ(o.focus, c.focus) << c.first_message;
    // A malformed number yields three messages and any other input error yields one; the pressure
    // error focuses the static field because the roof group is selected.
    EXPECT_EQ(o.messages.size(), c.first_message.rfind("Ошибочная", 0) == 0 ? 3u : 1u);
  }
  // A separator typed into a spin box is accepted.
  Duty("20,0", "4000.0", JsonNumber(kOnCurvePressure));
  EXPECT_TRUE(Run().shown);

  form_.SelectRoofGroup(false);
  form_.SetTotalPressureText("0");
  EXPECT_EQ(MessageTexts(Run())[0],
            "Полное давление преодолеваемое вентилятором должно быть больше нуля!!!");
  form_.SelectRoofGroup(true);

  form_.SetAllDiameters(false);
  // The catalogue has the single diameter 500, so unticking it leaves none.
  form_.TickDiameter("500", false);
  EXPECT_EQ(MessageTexts(Run())[0],
            "Отметьте галочкой хотя бы один! диаметр колеса, чтобы произвести подбор?!");
  form_.SetAllDiameters(true);
  // Indices 0 to 5 cover all six pole boxes.
  for (int i = 0; i < 6; ++i) form_.TickPole(i, false);
  EXPECT_EQ(MessageTexts(Run())[0],
            "Отметьте галочкой хотя бы одну! позицию Диапазопа подбора по частоте вращения "
            "рабочих колес (по полюсности электродвигателя рабочих колес)");
}

TEST_F(SelectionRun, SmokeTemperatureScalesPressuresNotFlows) {
  // At 313 °C the smoke is half as dense: the same size meets half the
  // pressure at the same flow.
  Open({SizeRow(kRoof, 500, 4, false, kFlows, Parabola, 2.0)});
  // 313 °C is 586 K, twice 293 K, so the smoke is at half the density and the required pressure is
  // halved to 336.7, shown as 337.
  Duty("313", "4000", JsonNumber(kOnCurvePressure / 2));
  const SelectionOutcome o = Run();
  ASSERT_EQ(o.listed.size(), 1u);
  EXPECT_NEAR(o.listed[0].Qw, 4000, 0.5);
  EXPECT_EQ(o.listed[0].Pw, 337);
  EXPECT_EQ(o.temperature_text, "313");
  EXPECT_EQ(o.fire_index, 0);  // typed after the temperature

  // The candidate table keeps catalogue flows and stores pressures already scaled to the smoke
  // temperature.
  const std::vector<CatalogueRow> candidates = work_.Records(WorkTable::kRazmchek);
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0].Name, "КРОВ-ДУ");
  EXPECT_EQ(candidates[0].Column(1), 1000.0);
  EXPECT_DOUBLE_EQ(*candidates[0].Column(21), Parabola(1000) / 2);
  EXPECT_DOUBLE_EQ(*candidates[0].Column(41), 1.0);
  // The matched size is found by its designation, whatever the case.
  const std::optional<CatalogueRow> match = work_.Find(WorkTable::kRAZMDIAP, "кров-ду 5ду-4");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->Name, "КРОВ-ДУ 5ДУ-4");
  EXPECT_FALSE(match->Column(7));
}

TEST_F(SelectionRun, FireResistanceColumnFor600Degrees) {
  CatalogueRow rated = SizeRow(kRoof, 500, 4, false, kFlows, Parabola);
  rated.Stoikost = true;
  Open({rated, SizeRow(kRoof, 500, 6, false, kFlows, Parabola)});
  form_.SetFireClass600(true);
  const SelectionOutcome o = Run();
  ASSERT_EQ(o.listed.size(), 2u);
  // The fire column reads "+" for a size rated by Stoikost and "-" for one that is not, and
  // fire_index becomes 1 once the 600 °C class is set.
  EXPECT_EQ(o.listed[0].fire, "          +");
  EXPECT_EQ(o.listed[1].fire, "          -");
  EXPECT_EQ(o.fire_index, 1);
}

TEST_F(SelectionRun, SeriesNameWithAQuote) {
  const std::string name = "О'Хара-ДУ";
  Open({SizeRow(name, 500, 4, false, kFlows, Parabola)});
  // The quote stays in the series name, and the series is listed once with the group flag false.
  ASSERT_EQ(catalogue_->Series(), (std::vector<SeriesEntry>{{name, false}}));
  const SelectionOutcome o = Run();
  ASSERT_EQ(o.listed.size(), 1u);
  EXPECT_EQ(o.listed[0].designation, "О'Хара-ДУ 5ДУ-4");
}

TEST_F(SelectionRun, WorkTablesAreRecreatedOnEveryRun) {
  Open({SizeRow(kRoof, 500, 4, false, kFlows, Parabola)});
  Run();
  Run();
  // After two runs each table holds one record, so a run replaces the previous contents rather
  // than appending to them.
  EXPECT_EQ(work_.Records(WorkTable::kRazmchek).size(), 1u);
  EXPECT_EQ(work_.Records(WorkTable::kRAZMDIAP).size(), 1u);
}

TEST(SelectionJson, MessagesAndListedRows) {
  SelectionOutcome o;
  // An empty outcome gives a null message and an empty listed array.
  EXPECT_EQ(SelectionJson(o), "{\n  \"message\": null,\n  \"listed\": []\n}\n");
  o.messages = {{Severity::kWarning, "первый"}, {Severity::kWarning, "второй"}};
  ListedSize size;
  size.designation = "ГАРТ 3,15ДУ-4";
  size.Qw = 13811.203125;
  size.Pw = 64;
  size.D = 315;
  size.N = 1420;
  size.Polus = 4;
  size.mass = 52;
  o.listed.push_back(size);
  const std::string json = SelectionJson(o);
  EXPECT_NE(json.find("\"message\": [\n    \"первый\",\n    \"второй\"\n  ]"), std::string::npos);
  EXPECT_NE(json.find("\"Qw\": 13811.203125,"), std::string::npos);
  // N is written as a string, while D and Qw are numbers, with Qw at full precision.
  EXPECT_NE(json.find("\"N\": \"1420\","), std::string::npos);
  EXPECT_NE(json.find("\"D\": 315,"), std::string::npos);
}

}  // namespace
}  // namespace loris
