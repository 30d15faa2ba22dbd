#include "fan_selection/selection_form.h"

#include <gtest/gtest.h>

namespace loris {
namespace {

TEST(SelectionForm, DefaultsOfTheWindow) {
  FanSelectionForm form;
  form.Load({{"Б-ДУ", false}, {"А-ДУ", true}, {"В-ДУ", false}}, {"1000", "250", "315", "250"});
  EXPECT_TRUE(form.RoofGroup());
  ASSERT_EQ(form.RoofSeries().size(), 2u);
  EXPECT_EQ(form.RoofSeries()[1].caption, "В-ДУ");
  EXPECT_FALSE(form.RoofSeries()[0].ticked);
  ASSERT_EQ(form.RadialSeries().size(), 1u);
  ASSERT_EQ(form.Diameters().size(), 3u);  // a repeated text is skipped
  EXPECT_TRUE(form.Diameters()[2].ticked);
  EXPECT_EQ(form.Band(), 15);
  EXPECT_EQ(form.TemperatureText(), "20");
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(form.PoleTicked(i));
  EXPECT_FALSE(form.FireClass600());
}

TEST(SelectionForm, TemperatureDecidesTheFireClass) {
  FanSelectionForm form;
  form.SetTemperatureText("400");
  EXPECT_FALSE(form.FireClass600());
  form.SetTemperatureText("401");
  EXPECT_TRUE(form.FireClass600());
  form.SetTemperatureText("400,5");
  EXPECT_TRUE(form.FireClass600());
  form.SetTemperatureText("4 00");  // filtered as the window reads it
  EXPECT_FALSE(form.FireClass600());
}

TEST(SelectionForm, PrefillInTheWindowsOrderAndPressureScaling) {
  SmokeFanDuty duty;
  duty.RoofFan = false;
  duty.Hot600 = false;
  duty.FanTemp = 573;  // 300 °C
  duty.FanFlow = 13810.5;
  duty.FanPressure = 1000.4;
  FanSelectionForm form;
  form.Load({{"КРОВ-ДУ", false}, {"ВИХРЬ-ДУ", true}}, {"500"});
  form.Prefill(PrefillFanSelection(duty));
  EXPECT_FALSE(form.RoofGroup());
  EXPECT_TRUE(form.RadialSeries()[0].ticked);
  EXPECT_FALSE(form.RoofSeries()[0].ticked);
  EXPECT_EQ(form.TemperatureText(), "300");
  EXPECT_EQ(form.FlowText(), "13810");  // halves to even
  EXPECT_EQ(form.TotalPressureText(), "1000");
  EXPECT_EQ(form.StaticPressureText(), "0");

  // Relative to the handed-over pressure at its own temperature:
  // 1000.4 · 573 / 673 = 851.8.
  form.SetTemperatureText("400");
  EXPECT_EQ(form.TotalPressureText(), "852");
  form.SetTemperatureText("300");
  EXPECT_EQ(form.TotalPressureText(), "1000");
  EXPECT_FALSE(form.FireClass600());
}

// Smoke at 673.2 … 673.5 K is above 400 °C, but shows as 400 once rounded:
// the class decided on the unrounded temperature stays with the pre-filled
// form, until the user types another temperature.
TEST(SelectionForm, PrefillKeepsTheClassDecidedOnTheUnroundedTemperature) {
  for (const double kelvin : {673.2, 673.4, 673.5}) {
    SmokeFanDuty duty;
    duty.RoofFan = true;
    duty.Hot600 = NeedsHot600(kelvin);
    duty.FanTemp = kelvin;
    duty.FanFlow = 12000;
    duty.FanPressure = 250;
    ASSERT_TRUE(duty.Hot600) << kelvin;
    FanSelectionForm form;
    form.Prefill(PrefillFanSelection(duty));
    EXPECT_EQ(form.TemperatureText(), "400") << kelvin;
    EXPECT_TRUE(form.FireClass600()) << kelvin;

    form.SetTemperatureText("399");
    EXPECT_FALSE(form.FireClass600());
    form.SetTemperatureText("400");
    EXPECT_FALSE(form.FireClass600());
  }
  // At exactly 673 K both sides say 400 °C.
  SmokeFanDuty at_limit;
  at_limit.FanTemp = 673;
  at_limit.Hot600 = NeedsHot600(at_limit.FanTemp);
  FanSelectionForm form;
  form.Prefill(PrefillFanSelection(at_limit));
  EXPECT_FALSE(form.FireClass600());
}

TEST(SelectionForm, WindowFromTheMenuRewritesThePressureWithZero) {
  FanSelectionForm form;
  form.SetStaticPressureText("250");
  form.SetTemperatureText("300");
  EXPECT_EQ(form.StaticPressureText(), "0");
  // Typed after the temperature, the pressure stays.
  form.SetStaticPressureText("250");
  EXPECT_EQ(form.StaticPressureText(), "250");
}

}  // namespace
}  // namespace loris
