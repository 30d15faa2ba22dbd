/*
 * Tests that drive a SmokeWizard through its four pages with Next and Back, checking the page
 * shown, the flags its view reads, the messages each page's checks return and the report buffers
 * they fill. Helpers build a default network section through the section dialog functions and
 * encode RTF text so report bytes can be searched. A calculation set with SetCalculation runs only
 * when page 4 passes, and its outcome decides whether fan selection is enabled until the next
 * "Далее". Each test builds its own wizard with a decimal separator, which shows up in hints and
 * messages. The last test checks that calculated results stay apart from the project's inputs.
 */
#include "smoke_exhaust/smoke_wizard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "reports/rtf_document.h"
#include "smoke_exhaust/network_sections.h"
#include "smoke_exhaust/smoke_calculation.h"

namespace loris {
namespace {

// The bytes RTFAddText makes of a line, to look for it in a buffer.
std::string Encoded(std::string_view line) {
  // A fresh document per call, so the returned bytes hold no text from any earlier line.
  RtfDocument doc;
  RTFAddText(doc, line);
  return doc.Bytes();
}

bool EndsWith(const std::string& text, const std::string& tail) {
  // The size check comes first: with a longer tail the start position would wrap around and
  // compare would throw std::out_of_range.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

Ychastok_record DefaultSection() {
  // Goes through the add dialog's prepare-then-append path, so the section carries the dialog's
  // defaults rather than a value-initialised record; appended to an empty list it is the front
  // one.
  SectionList sections;
  SectionDialogValues values;
  PrepareAddDialog(sections, values);
  AppendSections(sections, values);
  return sections.front();
}

// Presses "Далее" until `page` is shown; every press must pass.
void WalkTo(SmokeWizard& wizard, int page) {
  // Stops on the first page at or past `page`; a failed ASSERT inside this void helper returns
  // only from the helper, so the calling test carries on.
  while (wizard.Page() < page) {
    const std::optional<Message> message = wizard.Next();
    // message->text is read only when the assertion fails, that is when message holds a value.
    ASSERT_FALSE(message.has_value()) << message->text;
  }
}

TEST(SmokeWizard, StartsOnPageOneWithBackDisabled) {
  const SmokeWizard wizard(',');
  const SmokeWizardState state = wizard.State();
  EXPECT_EQ(state.page, 1);
  EXPECT_EQ(state.view, SmokePageView::kBurningRoom);
  EXPECT_FALSE(state.back_enabled);
  EXPECT_EQ(state.forward_caption, "Далее");
  EXPECT_FALSE(state.fan_selection_enabled);
  EXPECT_TRUE(state.building_type_enabled);
  EXPECT_TRUE(state.openings_visible);
  EXPECT_FALSE(state.no_smoke_zone_visible);
  EXPECT_EQ(state.corridor_hint, "(от 2 до 2,5 м)");
  EXPECT_FALSE(state.section_buttons_enabled);
  // The report shows its preamble from the start.
  EXPECT_EQ(wizard.Report().Document().Bytes().substr(0, 6), "{\\rtf1");
  EXPECT_GT(wizard.Report().TextBuffer().Size(), 0u);
}

TEST(SmokeWizard, DefaultCorridorWalksToPageFourAndAsksForASection) {
  // Both separators take the defaults to page 4, where the forward caption becomes "Расчет" and
  // the network check refuses an empty section list.
  for (const char separator : {',', '.'}) {
    SmokeWizard wizard(separator);
    WalkTo(wizard, 4);
    SmokeWizardState state = wizard.State();
    EXPECT_EQ(state.view, SmokePageView::kNetwork);
    EXPECT_TRUE(state.back_enabled);
    EXPECT_EQ(state.forward_caption, "Расчет");

    const std::optional<Message> message = wizard.Next();
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message,
              (Message{Severity::kWarning, "Необходимо задать хотя бы один участок сети."}));
    // A refused press leaves the wizard on page 4.
    EXPECT_EQ(wizard.Page(), 4);

    wizard.Project().Sections.push_back(DefaultSection());
    // With one section the press passes, but page 4 is the last one, so the page stays 4.
    EXPECT_FALSE(wizard.Next().has_value());
    EXPECT_EQ(wizard.Page(), 4);
    // Nothing calculated without a calculation: no fan selection.
    EXPECT_FALSE(wizard.FanSelectionEnabled());
  }
}

TEST(SmokeWizard, DerivedValuesOfTheDefaultCorridor) {
  SmokeWizard wizard(',');
  WalkTo(wizard, 4);
  const SmokeProject& p = wizard.Project();
  const SmokeResults& r = wizard.Results();
  EXPECT_DOUBLE_EQ(r.RoomV, 78);
  EXPECT_EQ(p.FloorA, 20);
  EXPECT_EQ(r.SmokeK, 1.2);
  // The defaults give MeanQ = SumMQ / TotalMass = 7200 / 500 = 14.4.
  EXPECT_EQ(r.SmokeLayerMax, 2.5);  // h_к 5 - H_НЗ 2.5
  EXPECT_EQ(r.FireDevTime, 0);
  EXPECT_EQ(r.TotalMass, 500);
  EXPECT_EQ(r.SumMQ, 7200);
  EXPECT_DOUBLE_EQ(r.MeanQ, 14.4);
  EXPECT_DOUBLE_EQ(r.MeanPsi, 0.0135);
  EXPECT_EQ(r.MaxFlameSpeed, 0.0154);
  EXPECT_TRUE(wizard.ComputedValues().SmokeK);
  // The corridor variant marks SmokeK as computed but not the minimum layer, which only the room
  // check on page 1 uses.
  EXPECT_FALSE(wizard.ComputedValues().MinSmokeLayer);
}

TEST(SmokeWizard, NavigationBackAndForthKeepsTheReport) {
  SmokeWizard wizard(',');
  WalkTo(wizard, 3);
  // The report is copied on page 3; after three Back presses, the last of them a no-op on page 1,
  // the bytes must be unchanged.
  const std::string report = wizard.Report().Document().Bytes();
  wizard.Back();
  EXPECT_EQ(wizard.Page(), 2);
  EXPECT_TRUE(wizard.State().back_enabled);
  wizard.Back();
  EXPECT_EQ(wizard.Page(), 1);
  EXPECT_FALSE(wizard.State().back_enabled);
  wizard.Back();
  EXPECT_EQ(wizard.Page(), 1);
  EXPECT_EQ(wizard.Report().Document().Bytes(), report);
}

TEST(SmokeWizard, PageThreeFollowsTheVariant) {
  struct Case {
    SmokeVariant variant;
    SmokePageView view;
    bool gallery;
  };
  // Room and gallery share the fire-place view on page 3; only the gallery also shows the gallery
  // inputs.
  const Case cases[] = {
      {SmokeVariant::kCorridor, SmokePageView::kCorridor, false},
      {SmokeVariant::kRoom, SmokePageView::kFirePlace, false},
      {SmokeVariant::kGallery, SmokePageView::kFirePlace, true},
      {SmokeVariant::kParking, SmokePageView::kParking, false},
  };
  for (const Case& c : cases) {
    SmokeWizard wizard(',');
    wizard.SelectVariant(c.variant);
    const SmokeWizardState page1 = wizard.State();
    EXPECT_EQ(page1.building_type_enabled, c.variant == SmokeVariant::kCorridor);
    EXPECT_EQ(page1.openings_visible, c.variant == SmokeVariant::kCorridor);
    EXPECT_EQ(page1.no_smoke_zone_visible, c.variant != SmokeVariant::kCorridor);
    WalkTo(wizard, 2);
    EXPECT_EQ(wizard.State().fire_power_visible, c.variant == SmokeVariant::kParking);
    EXPECT_EQ(wizard.State().fire_load_slots_visible, c.variant != SmokeVariant::kParking);
    WalkTo(wizard, 3);
    EXPECT_EQ(wizard.State().view, c.view);
    EXPECT_EQ(wizard.State().gallery_inputs_visible, c.gallery);
    // The title follows the view alone, so every view but the corridor gets the fire-place title.
    EXPECT_EQ(SmokePageTitle(c.view), c.variant == SmokeVariant::kCorridor
                                          ? "  Параметры смежного коридора"
                                          : "  Параметры очага пожара");
  }
}

TEST(SmokeWizard, MinimumSmokeLayerOfARoom) {
  struct Case {
    const char* h;
    const char* h_nz;
    const char* minimum;  // shown in the warning; nullptr: the page passes
  };
  // The minimum is 20% of the room height rounded up to hundredths: 3.9 gives 0.78, and 3.91 gives
  // 0.782, which becomes 0.79.
  const Case cases[] = {
      {"3,9", "3,2", "0,78"},    // H_sm 0.7 < 0.78
      {"3,9", "3,12", nullptr},  // H_sm 0.78 (0.7799999999999998 in binary) passes
      {"3,9", "3,13", "0,78"},  {"3", "2,4", nullptr},      // H_sm 0.6 = minimum 0.6
      {"3", "2,41", "0,6"},     {"3,91", "3,12", nullptr},  // H_sm 0.79 = 0.782 rounded up
      {"3,91", "3,13", "0,79"},
  };
  // Every case runs with both separators; the expected minimum is written with a comma and changed
  // to a point below.
  for (const char separator : {',', '.'}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.h) + " " + c.h_nz + " " + separator);
      SmokeWizard wizard(separator);
      wizard.SelectVariant(SmokeVariant::kRoom);
      wizard.SetText(SmokeEdit::kRoomH, c.h);
      wizard.SetText(SmokeEdit::kNoSmkH, c.h_nz);
      const std::optional<Message> message = wizard.Next();
      if (c.minimum == nullptr) {
        EXPECT_FALSE(message.has_value());
        EXPECT_EQ(wizard.Page(), 2);
        continue;
      }
      std::string minimum = c.minimum;
      // Only the first comma is replaced, and every minimum has exactly one.
      if (separator == '.') minimum.replace(minimum.find(','), 1, ".");
      ASSERT_TRUE(message.has_value());
      EXPECT_EQ(message->severity, Severity::kWarning);
      EXPECT_EQ(message->text,
                "Предельная толщина дымового слоя (Разница между\n"
                "Высотой помещения и Высотой незадымляемой зоны)\n"
                "должна быть не менее\n" +
                    minimum + " м  (20% от высоты помещения).");
      EXPECT_EQ(wizard.Page(), 1);
    }
  }
}

TEST(SmokeWizard, CorridorNoSmokeZoneRangeAcceptsBothBoundsAsShown) {
  struct Case {
    const char* h_k;
    const char* h_nz;
    bool passes;
  };
  // The zone must lie from 0.4·h_к to 0.5·h_к, bounds included: h_к 3 allows 1.2 to 1.5, so 1.19
  // and 1.51 fail.
  const Case cases[] = {
      {"3", "1,2", true},  // 0.4·3 is 1.2000000000000002 in binary
      {"3", "1,5", true},    {"3", "1,19", false},  {"3", "1,51", false},  {"5", "2", true},
      {"5", "2,5", true},    {"5", "1,9", false},   {"5", "2,6", false},   {"3,3", "1,32", true},
      {"3,3", "1,65", true}, {"0,7", "0,28", true}, {"0,7", "0,35", true},
  };
  for (const char separator : {',', '.'}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.h_k) + " " + c.h_nz + " " + separator);
      SmokeWizard wizard(separator);
      WalkTo(wizard, 3);
      wizard.SetText(SmokeEdit::kCrdrH, c.h_k);
      wizard.SetText(SmokeEdit::kCrdrNoSmkH, c.h_nz);
      std::optional<Message> message = wizard.Next();
      // A question stops the page until ConfirmQuestion is called, after which the next press
      // checks the zone itself.
      if (message && message->severity == Severity::kQuestion) {
        // A corridor 0,7 m high is asked about before the zone is checked.
        EXPECT_EQ(message->box, static_cast<int>(SmokeEdit::kCrdrH));
        wizard.ConfirmQuestion();
        message = wizard.Next();
      }
      // A case passes exactly when no message comes back, and only then does the wizard move on to
      // page 4.
      EXPECT_EQ(!message.has_value(), c.passes);
      EXPECT_EQ(wizard.Page(), c.passes ? 4 : 3);
    }
  }
}

TEST(SmokeWizard, CorridorRangeMessageAndHintShowTheBounds) {
  SmokeWizard wizard(',');
  WalkTo(wizard, 3);
  wizard.SetText(SmokeEdit::kCrdrH, "3");
  // The hint is rebuilt as h_к is typed: 3 gives 0.4·3 = 1,2 and 0.5·3 = 1,5.
  EXPECT_EQ(wizard.State().corridor_hint, "(от 1,2 до 1,5 м)");
  wizard.SetText(SmokeEdit::kCrdrNoSmkH, "1");
  const std::optional<Message> message = wizard.Next();
  ASSERT_TRUE(message.has_value());
  // The third Message field is the edit box that gets the focus, here the H_НЗ box.
  EXPECT_EQ(*message, (Message{Severity::kWarning,
                               "Высота незадымляемой зоны Hнз должна быть в диапазоне\n"
                               "от 1,2 до 1,5 м  (0,4*hк - 0,5*hк).",
                               static_cast<int>(SmokeEdit::kCrdrNoSmkH)}));
  // The report ends with the H_НЗ line: H_sm and h_1 come after the check.
  EXPECT_TRUE(EndsWith(wizard.Report().TextBuffer().Bytes(),
                       Encoded("\\par\\b Высота незадымляемой зоны, H\\sub НЗ\\nosupersub :    "
                               "1 м\\b0\\par ")));

  SmokeWizard point('.');
  point.SetText(SmokeEdit::kCrdrH, "5.5");
  // With the point separator 5.5 gives 2.2 and 2.75.
  EXPECT_EQ(point.CorridorHint(), "(от 2.2 до 2.75 м)");
  // A text that is no number leaves the hint as it was.
  point.SetText(SmokeEdit::kCrdrH, "1" + std::string(400, '0'));
  EXPECT_EQ(point.CorridorHint(), "(от 2.2 до 2.75 м)");
}

TEST(SmokeWizard, FireLoadChecks) {
  {
    SmokeWizard wizard(',');
    WalkTo(wizard, 2);
    // A slot set to kNoFireLoadIndex leaves no material at all, which is an error rather than a
    // warning.
    wizard.Project().FireLoads[0].Index = kNoFireLoadIndex;
    EXPECT_EQ(wizard.Next(), (Message{Severity::kError, "Не заданы горючие вещества."}));
    EXPECT_EQ(wizard.Page(), 2);
  }
  {
    SmokeWizard wizard(',');
    WalkTo(wizard, 2);
    wizard.SetMassText(0, "0");
    EXPECT_EQ(wizard.Next(),
              (Message{Severity::kError, "Общая масса горючих веществ должна быть больше 0 кг."}));
    EXPECT_EQ(wizard.Page(), 2);
  }
  {
    // A user material index past the end of the list does not count.
    SmokeWizard wizard(',');
    WalkTo(wizard, 2);
    // The first user material index counts only once a user material exists; after
    // AddNewUserMaterial the same slot passes.
    wizard.Project().FireLoads[0].Index = kUserFireLoadIndexBase;
    EXPECT_EQ(wizard.Next(), (Message{Severity::kError, "Не заданы горючие вещества."}));
    wizard.Project().FireLoadMaterials.AddNewUserMaterial();
    EXPECT_FALSE(wizard.Next().has_value());
    EXPECT_EQ(wizard.Results().TotalMass, 500);
    EXPECT_DOUBLE_EQ(wizard.Results().MeanQ, 13.8);
  }
}

TEST(SmokeWizard, FireDevelopmentTimeOfRoomAndGallery) {
  struct Case {
    SmokeVariant variant;
    bool in_town;
    double minutes;
  };
  // Room and gallery take 10 minutes in town and 20 otherwise; parking and corridor stay at 0
  // whatever the town choice.
  const Case cases[] = {
      {SmokeVariant::kRoom, true, 10},     {SmokeVariant::kRoom, false, 20},
      {SmokeVariant::kGallery, false, 20}, {SmokeVariant::kParking, false, 0},
      {SmokeVariant::kCorridor, true, 0},
  };
  for (const Case& c : cases) {
    SmokeWizard wizard(',');
    wizard.SelectVariant(c.variant);
    wizard.SelectInTown(c.in_town);
    ASSERT_FALSE(wizard.Next().has_value());
    EXPECT_EQ(wizard.Results().FireDevTime, c.minutes);
  }
}

TEST(SmokeWizard, ParkingRefillOnTheWayToPageThree) {
  SmokeWizard wizard(',');
  wizard.SelectVariant(SmokeVariant::kParking);
  wizard.SelectRoomSizeVariant(kRoomSizeFloorArea);
  wizard.SetText(SmokeEdit::kFloorA, "1200");
  // Text typed into the perimeter box is overwritten on the way to page 3 by the value derived
  // from the floor area.
  wizard.SetText(SmokeEdit::kSmokePerimeter, "typed before");
  WalkTo(wizard, 3);
  const SmokeProject& p = wizard.Project();
  EXPECT_EQ(p.SmokePerimeter, 140);
  EXPECT_EQ(p.SmokeArea, 1200);
  EXPECT_EQ(wizard.Text(SmokeEdit::kSmokePerimeter), "140");
  EXPECT_EQ(wizard.Text(SmokeEdit::kSmokeArea), "1200");
  EXPECT_EQ(wizard.Text(SmokeEdit::kParkingHeatK), "0,75");

  // By lengths: 2·(a + b), area a·b.
  SmokeWizard lengths(',');
  lengths.SelectVariant(SmokeVariant::kParking);
  lengths.SetText(SmokeEdit::kRoomL, "40");
  lengths.SetText(SmokeEdit::kRoomW, "25,5");
  WalkTo(lengths, 3);
  // By lengths 40 and 25,5: perimeter 2·(40 + 25.5) = 131, area 40·25.5 = 1020.
  EXPECT_EQ(lengths.Text(SmokeEdit::kSmokePerimeter), "131");
  EXPECT_EQ(lengths.Text(SmokeEdit::kSmokeArea), "1020");

  // r typed on the parking page is what page 3 reads.
  lengths.SetText(SmokeEdit::kParkingHeatK, "0,6");
  WalkTo(lengths, 4);
  EXPECT_EQ(lengths.Project().HeatK, 0.6);
}

TEST(SmokeWizard, FirePlaceCoefficientChecks) {
  struct Case {
    const char* eta;
    const char* r;
    std::optional<std::string> message;
  };
  // Both bounds, 0 and 1, are accepted for η and r; values just outside either bound are errors.
  const Case cases[] = {
      {"0", "0", std::nullopt},
      {"1", "1", std::nullopt},
      {"1,01", "0,5", "Полнота сгорания должна быть в диапазоне от 0 до 1."},
      {"-0,1", "0,5", "Полнота сгорания должна быть в диапазоне от 0 до 1."},
      {"0,9", "1,5", "Коэффициент теплопотерь на излучение\nдолжен быть в диапазоне от 0 до 1."},
      {"0,9", "-1", "Коэффициент теплопотерь на излучение\nдолжен быть в диапазоне от 0 до 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.eta) + " " + c.r);
    SmokeWizard wizard(',');
    wizard.SelectVariant(SmokeVariant::kGallery);
    WalkTo(wizard, 3);
    wizard.SetText(SmokeEdit::kBurnK, c.eta);
    wizard.SetText(SmokeEdit::kHeatK, c.r);
    const std::optional<Message> message = wizard.Next();
    if (!c.message) {
      EXPECT_FALSE(message.has_value());
      continue;
    }
    ASSERT_TRUE(message.has_value());
    // The focus goes to the box the documented range is about.
    const SmokeEdit box = c.message->starts_with("Полнота") ? SmokeEdit::kBurnK : SmokeEdit::kHeatK;
    EXPECT_EQ(*message, (Message{Severity::kError, *c.message, static_cast<int>(box)}));
    EXPECT_EQ(wizard.Page(), 3);
    // The gallery lines come after the checks and are missing.
    EXPECT_EQ(wizard.Report().TextBuffer().Bytes().find(Encoded("Начальная ширина")),
              std::string::npos);
  }
}

TEST(SmokeWizard, TextThatIsNoNumberStopsThePage) {
  SmokeWizard wizard(',');
  // A 9 followed by 400 more nines overflows a double; the message names the box, quotes the value
  // cut to 24 characters plus an ellipsis, and focuses the box.
  wizard.SetText(SmokeEdit::kRoomW, "9" + std::string(400, '9'));
  const std::optional<Message> message = wizard.Next();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->severity, Severity::kError);
  EXPECT_TRUE(message->text.starts_with("«b»: значение «999999999999999999999999…» недопустимо."))
      << message->text;
  EXPECT_EQ(message->box, static_cast<int>(SmokeEdit::kRoomW));
  EXPECT_EQ(wizard.Page(), 1);
  EXPECT_EQ(wizard.Project().RoomW, 4);  // nothing of the page was stored
}

TEST(SmokeWizard, FiltersTypedTextAndEmptyEditsReadAsZero) {
  SmokeWizard wizard(',');
  // The space and the unit are dropped and the point is read as the decimal mark even though the
  // wizard's separator is a comma, giving 120.5.
  wizard.SetText(SmokeEdit::kRoomL, "1 20.5 м");
  // Only the first size of opening row 0 is emptied, yet both sizes of the row are stored as 0.
  wizard.SetOpeningText(0, 0, "");
  ASSERT_FALSE(wizard.Next().has_value());
  EXPECT_EQ(wizard.Project().RoomL, 120.5);
  // An opening row without both sizes is stored as 0 by 0.
  EXPECT_EQ(wizard.Project().OpeningW[0], 0);
  EXPECT_EQ(wizard.Project().OpeningH[0], 0);
}

TEST(SmokeWizard, CalculationRunsOnlyAfterPageFourPassedAndEnablesFanSelection) {
  SmokeWizard wizard(',');
  int runs = 0;
  bool succeed = true;
  // The calculation gets the project, the results accepted so far, the report and the separator,
  // and returns an outcome whose success and Duty decide the fan selection.
  wizard.SetCalculation([&](const SmokeProject& project, const SmokeResults& accepted,
                            SmokeReport& report, char separator) {
    ++runs;
    EXPECT_EQ(separator, ',');
    EXPECT_EQ(project.Sections.size(), 1u);
    RTFBegin(report.FormulaBuffer());
    RTFAddText(report.FormulaBuffer(), "calculated}");
    SmokeCalculationOutcome outcome;
    outcome.results = accepted;
    outcome.succeeded = succeed;
    if (succeed) outcome.results.Duty = SmokeFanDuty{};
    if (!succeed) outcome.message = Message{Severity::kError, "failed"};
    return outcome;
  });
  WalkTo(wizard, 4);
  // Walking through pages 1 to 3 never runs the calculation, and neither does a page 4 press
  // refused for having no section.
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(wizard.Next().has_value());  // no section yet
  EXPECT_EQ(runs, 0);

  wizard.Project().Sections.push_back(DefaultSection());
  EXPECT_FALSE(wizard.Next().has_value());
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(wizard.FanSelectionEnabled());
  EXPECT_TRUE(wizard.State().fan_selection_enabled);
  const std::string& shown = wizard.Report().Document().Bytes();
  // The shown document ends with the formula buffer's text and then one more closing brace.
  EXPECT_TRUE(EndsWith(shown, "calculated}}"));

  succeed = false;
  // A failed outcome's message is returned as it is and turns fan selection off.
  EXPECT_EQ(wizard.Next(), (Message{Severity::kError, "failed"}));
  EXPECT_FALSE(wizard.FanSelectionEnabled());

  // Any later "Далее" disables the fan selection until the next calculation.
  succeed = true;
  ASSERT_FALSE(wizard.Next().has_value());
  EXPECT_TRUE(wizard.FanSelectionEnabled());
  // Three Back presses from page 4 reach page 1; changing the variant and passing page 1 disables
  // fan selection even though the calculation would succeed.
  wizard.Back();
  wizard.Back();
  wizard.Back();
  wizard.SelectVariant(SmokeVariant::kRoom);
  ASSERT_FALSE(wizard.Next().has_value());
  EXPECT_FALSE(wizard.FanSelectionEnabled());
}

TEST(SmokeWizard, LoadingShowsPageOneKeepsTheReportAndDisablesFanSelection) {
  SmokeWizard wizard(',');
  wizard.SetCalculation([](const SmokeProject&, const SmokeResults& accepted, SmokeReport&, char) {
    SmokeCalculationOutcome outcome{true, std::nullopt, accepted};
    outcome.results.Duty = SmokeFanDuty{};
    return outcome;
  });
  // The section is added before the walk so that the calculation runs on page 4.
  wizard.Project().Sections.push_back(DefaultSection());
  WalkTo(wizard, 4);
  ASSERT_FALSE(wizard.Next().has_value());
  ASSERT_TRUE(wizard.FanSelectionEnabled());
  const std::string report = wizard.Report().Document().Bytes();

  SmokeProject loaded = DefaultSmokeProject(',');
  loaded.ProjectName = loaded.Edits.ProjectName = "Другой";
  // Loading goes back to page 1 and replaces the project, so the added section is gone, while the
  // report keeps what it showed.
  wizard.LoadProject(loaded);
  EXPECT_EQ(wizard.Page(), 1);
  EXPECT_FALSE(wizard.FanSelectionEnabled());
  EXPECT_EQ(wizard.Report().Document().Bytes(), report);
  EXPECT_TRUE(wizard.Project().Sections.empty());
}

TEST(SmokeWizard, MissingFileIsAnErrorAndKeepsTheProject) {
  SmokeWizard wizard(',');
  wizard.SetText(SmokeEdit::kRoomL, "7");
  // The folder does not exist, so loading fails with an error and the typed text stays in its box.
  const std::optional<Message> message =
      wizard.LoadProjectFile("/nonexistent/folder/project.smkprj");
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->severity, Severity::kError);
  EXPECT_EQ(wizard.Text(SmokeEdit::kRoomL), "7");
}

TEST(LessBeyondTolerance, RelativeToleranceOfOneBillionth) {
  // 0.4·3 is 1.2000000000000002, which the tolerance treats as equal to 1.2.
  EXPECT_FALSE(LessBeyondTolerance(1.2, 0.4 * 3));
  EXPECT_FALSE(LessBeyondTolerance(2.5, 2.5));
  EXPECT_FALSE(LessBeyondTolerance(3, 2));
  EXPECT_TRUE(LessBeyondTolerance(1.19, 1.2));
  // 1e-8 below 1.2 is a relative difference of about 8.3e-9, beyond one billionth; 1e-10 below is
  // about 8.3e-11 and is not.
  EXPECT_TRUE(LessBeyondTolerance(1.2 - 1e-8, 1.2));
  EXPECT_FALSE(LessBeyondTolerance(1.2 - 1e-10, 1.2));
  // Against zero, even -1e-12 counts as less.
  EXPECT_TRUE(LessBeyondTolerance(-1e-12, 0));
}

}  // namespace
}  // namespace loris

namespace loris {
namespace {

// The results are a value of their own; the hall calculation still hands a
// car park what it computed (its fire power and the layer's extent go into
// those fields of the project, as the inputs a Parking variant then shows).
TEST(SmokeWizardResults, HallResultsReachTheCarParkFields) {
  SmokeWizard wizard(',');
  wizard.SetCalculation(CalculateSmokeExhaust);
  wizard.SelectVariant(SmokeVariant::kRoom);
  wizard.Project().Sections.push_back(DefaultSection());
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  ASSERT_FALSE(walk.message.has_value()) << walk.message->text;
  const SmokeResults& r = wizard.Results();
  ASSERT_TRUE(r.computed.Calculation);
  EXPECT_GT(r.FirePower, 0);
  // FirePower differs from the default project's value, so the project's field was filled from the
  // results.
  EXPECT_NE(r.FirePower, DefaultSmokeProject(',').FirePower);
  EXPECT_EQ(wizard.Project().FirePower, r.FirePower);
  EXPECT_EQ(wizard.Project().SmokePerimeter, r.SmokePerimeter);
  EXPECT_EQ(wizard.Project().SmokeArea, r.SmokeArea);
  // The sections calculated are the results'; the project keeps its inputs.
  ASSERT_EQ(r.Sections.size(), 1u);
  // ValveVel is filled only in the results' copy of the section; the project's section keeps 0.
  EXPECT_GT(r.Sections[0].ValveVel, 0);
  EXPECT_EQ(wizard.Project().Sections[0].ValveVel, 0);

  // The next "Далее" starts the values afresh.
  wizard.Back();
  ASSERT_FALSE(wizard.Next().has_value());
  EXPECT_FALSE(wizard.Results().computed.Calculation);
  EXPECT_EQ(wizard.Results().GSmoke, 0);
  EXPECT_TRUE(wizard.Results().Sections.empty());
}

}  // namespace
}  // namespace loris
