// The JSON documents of the command-line program, read with a JSON reader:
// each case runs the program and checks chosen members by their path.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using loris::testing::CliRun;
using loris::testing::RunCli;

// The member at "a/b/3/c" (numbers index arrays); undefined when absent.
QJsonValue At(const QJsonValue& root, const QString& path) {
  QJsonValue value = root;
  for (const QString& step : path.split(QLatin1Char('/'))) {
    bool index = false;
    const int i = step.toInt(&index);
    if (index && value.isArray()) {
      value = value.toArray().at(i);
    } else if (value.isObject()) {
      value = value.toObject().value(step);
    } else {
      return QJsonValue(QJsonValue::Undefined);
    }
  }
  return value;
}

struct Check {
  const char* path;
  QJsonValue expected;  // Undefined: the member must be absent
};

struct JsonCase {
  const char* name;
  QStringList arguments;
  int status;
  std::vector<Check> checks;
  const char* stderr_part = "";  // must appear in standard error
};

QString Smk(const char* file) {
  return QStringLiteral(LORIS_TEST_DATA_DIR "/smoke_exhaust/") + QString::fromUtf8(file);
}

QString Example(const char* file) {
  return QStringLiteral(LORIS_EXAMPLES_DIR "/") + QString::fromUtf8(file);
}

QJsonValue Text(const char* utf8) { return QJsonValue(QString::fromUtf8(utf8)); }
const QJsonValue kNull(QJsonValue::Null);
const QJsonValue kAbsent(QJsonValue::Undefined);

class CliJson : public ::testing::TestWithParam<JsonCase> {};

TEST_P(CliJson, MembersHoldTheirValues) {
  const JsonCase& c = GetParam();
  const CliRun run = RunCli(c.arguments);
  EXPECT_EQ(run.status, c.status) << run.err.toStdString();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                   << run.out.toStdString();
  const QJsonValue root = document.isObject() ? QJsonValue(document.object()) : QJsonValue();
  for (const Check& check : c.checks) {
    const QJsonValue value = At(root, QString::fromUtf8(check.path));
    if (check.expected.isDouble()) {
      // Shortest round-trip numbers read back as the very same double.
      ASSERT_TRUE(value.isDouble()) << check.path;
      EXPECT_EQ(value.toDouble(), check.expected.toDouble()) << check.path;
    } else {
      EXPECT_EQ(value, check.expected) << check.path;
    }
  }
  EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.stderr_part))) << run.err.toStdString();
}

std::string CaseName(const ::testing::TestParamInfo<JsonCase>& info) { return info.param.name; }

const char kNeedsSection[] = "Необходимо задать хотя бы один участок сети.";

INSTANTIATE_TEST_SUITE_P(
    Report, CliJson,
    ::testing::Values(
        // Default project: pages 1 to 3 pass, "Расчет" asks for a network section.
        JsonCase{"default_needs_a_section",
                 {"report", Smk("default_corridor.smkprj"), "--json", "-"},
                 3,
                 {{"kind", Text("smoke_exhaust")},
                  {"variant", 0},
                  {"message", Text(kNeedsSection)},
                  {"page", 4},
                  {"results/RoomV", 78},
                  {"results/SmokeK", 1.2},
                  {"results/TotalMass", 500},
                  {"results/MeanQ", 14.4},
                  {"results/MeanPsi", 0.0135},
                  {"results/MaxFlameSpeed", 0.0154},
                  {"results/GSmoke", kAbsent},
                  {"sections", QJsonArray()},
                  {"fan", kNull}},
                 kNeedsSection},
        JsonCase{"corridor_one_section",
                 {"report", Smk("corridor_one_section.smkprj"), "--json", "-"},
                 0,
                 {{"message", kNull},
                  {"page", kNull},
                  {"inputs/AirTemp", 293},
                  {"inputs/OutAirTemp", 299},
                  {"results/SmokeLayerMax", 2.5},
                  {"sections/0/Storey", Text("1 этаж")},
                  {"sections/0/VMtrl", Text("Бетон")},
                  {"sections/0/VMtrlCode", 2}}},
        // 20 % of h = 3.9 is 0.78 as the user reads it.
        JsonCase{"room_min_layer",
                 {"report", Smk("room_min_layer.smkprj"), "--json", "-"},
                 3,
                 {{"page", 1}, {"results/MinSmokeLayer", 0.78}},
                 "должна быть не менее\n0,78 м  (20% от высоты помещения)."},
        // A file written with points; F_f = 1200 m² gives l_sm = 140 m.
        JsonCase{"parking_floor_area",
                 {"report", Smk("parking_floor_area.smkprj"), "--json", "-"},
                 0,
                 {{"variant", 5},
                  {"inputs/FirePower", 2500.5},
                  {"inputs/HeatK", 0.6},
                  {"inputs/SmokePerimeter", 140},
                  {"inputs/SmokeArea", 1200},
                  {"inputs/OutAirTemp", 244.5},
                  {"sections/0/HMtrl", Text("Металл")}}},
        // The worked corridor project with three sections: the fan duty.
        JsonCase{"worked_corridor_network",
                 {"report", Smk("corridor_worked_network.smkprj"), "--json", "-"},
                 0,
                 {{"message", kNull},
                  {"results/GSmoke", 3.394112549695428},
                  {"sections/0/Level", 0},
                  {"sections/1/Level", 3},
                  {"sections/2/Level", 9},
                  {"fan/RoofFan", true},
                  {"fan/Hot600", false}}},
        // A negative room length stops on page 1, naming its box: no fan.
        JsonCase{"negative_length_stops",
                 {"report", Smk("corridor_negative_length.smkprj"), "--json", "-"},
                 3,
                 {{"page", 1}, {"fan", kNull}},
                 "«a»: значение -5 м недопустимо."}),
    CaseName);

// The shipped catalogue, found beside the build tree's programs. The pressure
// is typed after the temperature whatever the order of the options, so the
// temperature rule (which writes 0 here) does not overwrite it.
INSTANTIATE_TEST_SUITE_P(
    Select, CliJson,
    ::testing::Values(JsonCase{"radial_one_size",
                               {"select", "--pressure", "600", "--flow", "12000", "--temperature",
                                "450", "--group", "radial", "--band", "5", "--json", "-"},
                               0,
                               {{"message", kNull},
                                {"listed/0/designation", Text("ВИХРЬ-ДУ 12,5ДУ-8")},
                                {"listed/0/Qw", 12555.17578125},
                                {"listed/0/Pw", 657},
                                {"listed/0/D", 1250},
                                {"listed/0/N", Text("735")},
                                {"listed/0/power", Text("3,719 (на валу)")},
                                {"listed/0/poles", 8},
                                {"listed/0/phases", Text("3")},
                                {"listed/0/pmax", Text("5,777 (на валу)")},
                                {"listed/0/fire", Text("          +")},
                                {"listed/0/Ny", Text("18,5")},
                                {"listed/0/mass", 372},
                                {"listed/1", kAbsent}}},
                      JsonCase{"nothing_found",
                               {"select", "--flow", "100", "--pressure", "5000", "--temperature",
                                "20", "--json", "-"},
                               3,
                               {{"listed", QJsonArray()}, {"message/2", kAbsent}},
                               "В область заданной рабочей точки"}),
    CaseName);

// Values whose digits are worth writing down: compared to their printed
// precision, as the worked example gives them.
TEST(CliJsonWorkedExample, FanDutyToThePrintedPrecision) {
  const CliRun run = RunCli({"report", Smk("corridor_worked_network.smkprj"), "--json", "-"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonValue root = QJsonDocument::fromJson(run.out).object();
  EXPECT_NEAR(At(root, "results/TSmoke").toDouble(), 395.13, 0.005);
  EXPECT_NEAR(At(root, "results/RhoSmoke").toDouble(), 0.8934, 0.00005);
  EXPECT_NEAR(At(root, "results/PEject").toDouble(), -13.748, 0.0005);
  EXPECT_NEAR(At(root, "results/FanFlow").toDouble(), 13810.54, 0.005);
  EXPECT_NEAR(At(root, "results/FanPressure").toDouble(), 63.86, 0.005);
  EXPECT_NEAR(At(root, "fan/FanTemp").toDouble(), 393.81, 0.005);
  EXPECT_EQ(At(root, "fan/FanFlow"), At(root, "results/FanFlow"));
}

// Every example project calculates to the end and hands a roof fan over.
TEST(CliJsonExamples, EachCalculatesToTheFan) {
  for (const char* example : {"office_corridor.smkprj", "shopping_hall.smkprj",
                              "atrium_gallery.smkprj", "underground_car_park.smkprj"}) {
    const CliRun run = RunCli({"report", Example(example), "--json", "-"});
    EXPECT_EQ(run.status, 0) << example << run.err.toStdString();
    const QJsonValue root = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(At(root, "message"), kNull) << example;
    EXPECT_GT(At(root, "results/GSmoke").toDouble(), 0) << example;
    EXPECT_GT(At(root, "results/FanFlow").toDouble(), 0) << example;
    EXPECT_EQ(At(root, "fan/RoofFan"), QJsonValue(true)) << example;
  }
}

// The number after `label` in the summary, or NaN.
double SummaryNumber(const QString& summary, const char* label) {
  const QRegularExpression pattern(QStringLiteral("\\n  ") + QString::fromUtf8(label) +
                                   QStringLiteral(": (-?[0-9]+) "));
  const QRegularExpressionMatch match = pattern.match(summary);
  return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

// The summary printed without output files shows the fan duty the JSON
// document holds, rounded as the selection window takes it.
TEST(CliJsonExamples, SummaryShowsTheHandedOverDuty) {
  for (const char* example : {"office_corridor.smkprj", "shopping_hall.smkprj",
                              "atrium_gallery.smkprj", "underground_car_park.smkprj"}) {
    const CliRun json = RunCli({"report", Example(example), "--json", "-"});
    const QJsonValue fan = At(QJsonDocument::fromJson(json.out).object(), "fan");
    ASSERT_TRUE(fan.isObject()) << example;
    const CliRun summary = RunCli({"report", Example(example)});
    ASSERT_EQ(summary.status, 0) << example << summary.err.toStdString();
    const QString text = QString::fromUtf8(summary.out);
    EXPECT_EQ(SummaryNumber(text, "расход"), std::nearbyint(At(fan, "FanFlow").toDouble()))
        << example << "\n"
        << text.toStdString();
    EXPECT_EQ(SummaryNumber(text, "статическое давление"),
              std::nearbyint(At(fan, "FanPressure").toDouble()))
        << example << "\n"
        << text.toStdString();
    EXPECT_EQ(SummaryNumber(text, "температура"),
              std::nearbyint(At(fan, "FanTemp").toDouble() - 273))
        << example << "\n"
        << text.toStdString();
  }
}

// Every listed size carries its deviation from the duty asked for and its
// efficiency there; the documented members stay as they were.
TEST(CliJsonSelect, DeviationAndEfficiencyOfEveryListedSize) {
  const CliRun run = RunCli(
      {"select", "--flow", "12000", "--pressure", "250", "--temperature", "300", "--json", "-"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonArray listed = At(QJsonDocument::fromJson(run.out).object(), "listed").toArray();
  ASSERT_FALSE(listed.isEmpty());
  for (const QJsonValue& row : listed) {
    const double qw = At(row, "Qw").toDouble();
    const double pw = At(row, "Pw").toDouble();
    const QString name = At(row, "designation").toString();
    EXPECT_NEAR(At(row, "dQ").toDouble(), (qw - 12000) / 12000 * 100, 1e-9) << name.toStdString();
    // The working point lies on the network curve through the duty.
    const double working_pressure = 250 * (qw / 12000) * (qw / 12000);
    EXPECT_NEAR(At(row, "dP").toDouble(), (working_pressure - 250) / 250 * 100, 1e-9);
    EXPECT_NEAR(working_pressure, pw, 0.5);
    // η = Q·P / (3600·1000·N), N the power text's kilowatts (4 digits).
    const double power = At(row, "power")
                             .toString()
                             .section(QLatin1Char(' '), 0, 0)
                             .replace(QLatin1Char(','), QLatin1Char('.'))
                             .toDouble();
    ASSERT_GT(power, 0);
    const double eff = At(row, "eff").toDouble();
    EXPECT_NEAR(eff, qw * working_pressure / (3.6e6 * power), 1e-3 * eff) << name.toStdString();
    EXPECT_GT(eff, 0.2);
    EXPECT_LT(eff, 0.9);
  }
}

}  // namespace
