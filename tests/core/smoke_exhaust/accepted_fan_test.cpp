// The accepted fan: when the duty computed now no longer fits it, how the
// project file keeps it, and the report's, summary's and JSON's word on it.
#include "smoke_exhaust/accepted_fan.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp1251.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_project_file.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {
namespace {

AcceptedFan Fan(double q, double p, bool hot600 = false) {
  return {"КРОВ-ДУ 11,2ДУ-12", 1120, 950, 30870.4, 620, q, p, hot600, true};
}

TEST(AcceptedFan, ItIsStaleBeyondHalfAPercentOrInAnotherFireClass) {
  const SmokeFanDuty duty{true, false, 573, 10000, 500};
  struct Case {
    const char* what;
    AcceptedFan fan;
    bool stale;
  };
  const Case cases[] = {
      {"the same duty", Fan(10000, 500), false},
      {"flow 0,4 % less", Fan(9960, 500), false},
      {"flow exactly 0,5 % more", Fan(10050, 500), false},
      {"flow 0,6 % more", Fan(10060, 500), true},
      {"pressure 0,48 % more", Fan(10000, 502.4), false},
      {"pressure 0,6 % less", Fan(10000, 497), true},
      {"chosen for 600 °C", Fan(10000, 500, true), true},
  };
  for (const Case& c : cases) EXPECT_EQ(AcceptedFanStale(c.fan, duty), c.stale) << c.what;
  // Without a calculation there is nothing to compare with.
  EXPECT_FALSE(AcceptedFanStale(Fan(1, 1), std::nullopt));
}

TEST(AcceptedFan, TheProjectFileKeepsItInASectionOfItsOwn) {
  SmokeProject project = DefaultSmokeProject(',');
  const std::string without = WriteSmokeProject(project, ',', "13.12.2026").ToBytes();
  EXPECT_EQ(without.find("[AcceptedFan]"), std::string::npos);
  EXPECT_FALSE(ReadSmokeProject(IniFile::FromBytes(without), ',').Accepted.has_value());

  project.Accepted = Fan(30000.5, 612.25);
  const std::string with = WriteSmokeProject(project, ',', "13.12.2026").ToBytes();
  // Everything before it is what a project without a fan writes.
  EXPECT_EQ(with.substr(0, without.size()), without);
  EXPECT_NE(Cp1251ToUtf8(with).find("[AcceptedFan]\r\nDesignation=КРОВ-ДУ 11,2ДУ-12\r\nD=1120\r\n"
                                    "N=950\r\nQw=30870,4\r\nPw=620\r\nQ=30000,5\r\nP=612,25\r\n"),
            std::string::npos)
      << Cp1251ToUtf8(with);
  LoadNotes notes;
  const SmokeProject read = ReadSmokeProject(IniFile::FromBytes(with), ',', &notes);
  ASSERT_TRUE(read.Accepted.has_value());
  EXPECT_EQ(read.Accepted->designation, "КРОВ-ДУ 11,2ДУ-12");
  EXPECT_EQ(read.Accepted->Qw, 30870.4);
  EXPECT_EQ(read.Accepted->Pw, 620);
  EXPECT_EQ(read.Accepted->P, 612.25);
  EXPECT_TRUE(read.Accepted->RoofGroup);
  EXPECT_TRUE(notes.unreadable.empty());

  // A number that cannot be read drops the choice, and says so.
  std::string broken = with;
  broken.replace(broken.find("N=950"), 5, "N=xyz");
  LoadNotes broken_notes;
  EXPECT_FALSE(ReadSmokeProject(IniFile::FromBytes(broken), ',', &broken_notes).Accepted);
  ASSERT_EQ(broken_notes.unreadable.size(), 1u);
  EXPECT_EQ(broken_notes.unreadable[0].section, "AcceptedFan");
}

// The worked corridor of the examples, calculated; its duty is the one a
// selection would have run with.
SmokeWizard Calculated() {
  SmokeWizard wizard(',');
  wizard.SetCalculation(CalculateSmokeExhaust);
  EXPECT_FALSE(wizard.LoadProjectFile(std::string(LORIS_EXAMPLES_DIR) + "/office_corridor.smkprj"));
  const WalkResult walk = WalkToCalculation(wizard);
  EXPECT_FALSE(walk.message.has_value());
  return wizard;
}

// The report holds `line` (report RTF in UTF-8) as the report writes it.
bool ReportHas(const SmokeWizard& wizard, std::string_view line) {
  RtfDocument probe;
  RTFAddText(probe, line);
  return wizard.Report().Document().Bytes().find(probe.Bytes()) != std::string::npos;
}

TEST(AcceptedFan, TheReportEndsWithItAndSaysWhenItNoLongerFits) {
  SmokeWizard wizard = Calculated();
  ASSERT_TRUE(wizard.FanDuty().has_value());
  const SmokeFanDuty duty = *wizard.FanDuty();
  const std::string before = wizard.Report().Document().Bytes();
  const WalkResult done{};
  EXPECT_EQ(wizard.ReportJson(done).find("chosen_fan"), std::string::npos);

  wizard.SetAcceptedFan(Fan(duty.FanFlow, duty.FanPressure, duty.Hot600));
  const std::string after = wizard.Report().Document().Bytes();
  // The calculation's lines stay; the choice comes after them.
  EXPECT_EQ(after.substr(0, before.size() - 1), before.substr(0, before.size() - 1));
  EXPECT_TRUE(ReportHas(wizard,
                        "\\par\\b Принят вентилятор:\\b0  КРОВ-ДУ 11,2ДУ-12 (D = 1120 мм, "
                        "n = 950 об/мин), рабочая точка L = 30870 м\\super 3\\nosupersub /ч, "
                        "Pст = 620 Па\\par "));
  EXPECT_FALSE(ReportHas(wizard, "Выбор устарел"));
  EXPECT_NE(wizard.ReportJson(done).find("\"chosen_fan\": {\n    \"designation\": \"КРОВ-ДУ "
                                         "11,2ДУ-12\",\n    \"Qw\": 30870.4,\n    \"Pw\": 620,\n"
                                         "    \"stale\": false\n  }"),
            std::string::npos)
      << wizard.ReportJson(done);
  EXPECT_NE(wizard.SummaryText(done).find("Принят вентилятор: КРОВ-ДУ 11,2ДУ-12"),
            std::string::npos);

  // Chosen for another duty: stale in the report, the JSON and the summary.
  wizard.SetAcceptedFan(Fan(duty.FanFlow * 1.01, duty.FanPressure, duty.Hot600));
  EXPECT_TRUE(wizard.AcceptedFanIsStale());
  EXPECT_TRUE(ReportHas(wizard, "\\b Выбор устарел:\\b0  вентилятор подобран для L = "));
  EXPECT_NE(wizard.ReportJson(done).find("\"stale\": true"), std::string::npos);
  EXPECT_NE(wizard.SummaryText(done).find("  Выбор устарел: вентилятор подобран для L = "),
            std::string::npos);

  // Taken back: the report is the calculation's again, byte for byte.
  wizard.SetAcceptedFan(std::nullopt);
  EXPECT_EQ(wizard.Report().Document().Bytes(), before);
}

}  // namespace
}  // namespace loris
