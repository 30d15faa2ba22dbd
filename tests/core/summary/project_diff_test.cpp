// Two projects compared: a copy with one value changed differs in that input
// and in what follows from it; documents that differ in shape are compared
// value by value; projects of different kinds are refused.
#include "summary/project_diff.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace loris {
namespace {

namespace fs = std::filesystem;

// Returns the first line whose name matches, or nullptr when none does; the tests use nullptr to
// assert that a result is not listed at all.
const DiffLine* Find(const std::vector<DiffLine>& lines, const std::string& name) {
  for (const DiffLine& line : lines) {
    if (line.name == name) return &line;
  }
  return nullptr;
}

// Each run gets a folder named by process id. A is a byte copy of the corridor example, and B is
// the same bytes with the room length changed, so any difference traces back to that single edit.
class ProjectDiffFiles : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("loris_diff_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    original_ = (folder_ / "a.smkprj").string();
    changed_ = (folder_ / "b.smkprj").string();
    fs::copy_file(fs::path(LORIS_EXAMPLES_DIR) / "office_corridor.smkprj", original_,
                  fs::copy_options::overwrite_existing);
    // Reading in binary keeps the CR LF line ends, so B differs from A only in the replaced
    // characters.
    std::ifstream in(original_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string bytes = text.str();
    // The leading newline anchors the match to the start of a line, so a key that merely ends in
    // RoomL cannot match; if the example has no such line, the assert fails before B is written.
    const std::size_t at = bytes.find("\nRoomL=6");
    ASSERT_NE(at, std::string::npos);
    // The 8 replaced characters are exactly "\nRoomL=6"; the new value is written with a decimal
    // comma, as the file itself stores numbers, and the diff is expected to report it as "7.5".
    bytes.replace(at, 8, "\nRoomL=7,5");
    std::ofstream(changed_, std::ios::binary) << bytes;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  std::string original_, changed_;
};

TEST_F(ProjectDiffFiles, OneValueChangedShowsItAndWhatFollowsFromIt) {
  const auto compared = DiffProjectFiles(original_, changed_);
  // When the files are not compared, the message text is printed so the failure shows why.
  ASSERT_TRUE(std::holds_alternative<ProjectDiff>(compared)) << std::get<Message>(compared).text;
  const ProjectDiff& diff = std::get<ProjectDiff>(compared);
  EXPECT_EQ(diff.kind, "smoke_exhaust");
  EXPECT_FALSE(diff.Equal());
  // The length itself and the floor area taken from it; nothing else entered.
  ASSERT_EQ(diff.inputs.size(), 2u);
  EXPECT_EQ(diff.inputs[0].name, "RoomL");
  EXPECT_EQ(diff.inputs[0].a, "6");
  EXPECT_EQ(diff.inputs[0].b, "7.5");
  EXPECT_EQ(diff.inputs[1].name, "FloorA");
  // Results by their document names, nested ones by path.
  const DiffLine* fan_flow = Find(diff.results, "fan.FanFlow");
  ASSERT_NE(fan_flow, nullptr);
  // A's value is kept as full-precision text, not rounded to the report's two decimals.
  EXPECT_EQ(fan_flow->a, "14699.85628875357");
  EXPECT_NE(Find(diff.results, "FanPressure"), nullptr);
  EXPECT_NE(Find(diff.results, "sections[7].LShaft"), nullptr);
  // What the change does not touch is not listed.
  EXPECT_EQ(Find(diff.results, "message"), nullptr);
  EXPECT_EQ(Find(diff.results, "GSmoke"), nullptr);

  const auto json = nlohmann::ordered_json::parse(ProjectDiffJson(diff));
  EXPECT_EQ(json["kind"], "smoke_exhaust");
  // In the JSON, both sides are numbers (6 and 7.5), not quoted strings.
  EXPECT_EQ(json["inputs"][0], nlohmann::ordered_json::parse(R"({"name":"RoomL","a":6,"b":7.5})"));
  EXPECT_EQ(json["results"].size(), diff.results.size());

  const std::string text = ProjectDiffText(diff, "a.smkprj", "b.smkprj", ',');
  EXPECT_NE(text.find("A: a.smkprj\nB: b.smkprj\n"), std::string::npos);
  // Three columns: B's values start under the "B" of the head line.
  const std::size_t head = text.find("A  ");
  const std::size_t head_start = text.rfind('\n', head) + 1;
  // The B column is the offset of the head line's 'B' from the start of that line; the A column is
  // the offset of head itself.
  const std::size_t b_column = text.find('B', head) - head_start;
  const std::size_t room = text.find("\n  RoomL ") + 1;
  // find returns npos when the RoomL line is missing, and npos + 1 wraps to 0, so this assert
  // catches the missing line.
  ASSERT_NE(room, 0u) << text;
  const std::string line = text.substr(room, text.find('\n', room) - room);
  // With ',' as the separator, B's 7.5 prints as "7,5" under B, and A's 6 is followed by padding
  // under A.
  EXPECT_EQ(line.substr(b_column), "7,5") << text;
  EXPECT_EQ(line.substr(head - head_start, 2), "6 ") << text;
}

// A file compared with itself is Equal, and the text holds only the two names and the sentence
// saying the inputs and results match.
TEST_F(ProjectDiffFiles, AProjectEqualsItsCopy) {
  const auto compared = DiffProjectFiles(original_, original_);
  ASSERT_TRUE(std::holds_alternative<ProjectDiff>(compared));
  EXPECT_TRUE(std::get<ProjectDiff>(compared).Equal());
  EXPECT_EQ(ProjectDiffText(std::get<ProjectDiff>(compared), "a", "b", ','),
            "A: a\nB: b\nИсходные данные и результаты совпадают.\n");
}

// A smoke exhaust project against a supply one is refused, with a message that names the other
// kind and quotes A's path.
TEST_F(ProjectDiffFiles, FilesNotReadOrOfOtherKindsAreRefused) {
  const std::string supply = (fs::path(LORIS_EXAMPLES_DIR) / "office_stairwell.isrprj").string();
  const auto other_kind = DiffProjectFiles(original_, supply);
  ASSERT_TRUE(std::holds_alternative<Message>(other_kind));
  EXPECT_NE(std::get<Message>(other_kind).text.find("проект приточной противодымной вентиляции"),
            std::string::npos);
  EXPECT_NE(std::get<Message>(other_kind).text.find("\"" + original_ + "\""), std::string::npos);
  // A window's project, compared from a file the user never sees, is named
  // as the window names it.
  const auto shown = DiffProjectFiles(original_, supply, "проект окна");
  ASSERT_TRUE(std::holds_alternative<Message>(shown));
  EXPECT_EQ(std::get<Message>(shown).text.find(original_), std::string::npos);
  EXPECT_NE(std::get<Message>(shown).text.find("\"проект окна\" - проект расчета дымоудаления"),
            std::string::npos);
  // A file that does not exist is refused by a message that names it.
  const auto missing = DiffProjectFiles(original_, (folder_ / "gone.smkprj").string());
  ASSERT_TRUE(std::holds_alternative<Message>(missing));
  EXPECT_NE(std::get<Message>(missing).text.find("gone.smkprj"), std::string::npos);
}

// One document pair: what labels the trace; a and b are JSON texts; each expected line holds JSON
// text per side, with std::nullopt for the side that lacks the value.
struct DocumentCase {
  const char* what;
  const char* a;
  const char* b;
  std::vector<DiffLine> inputs, results;
};

// Traced cases: a list one shorter leaves only L[2], present in A alone; null against an object
// gives both "fan" and "fan.FanFlow"; 5 and 5.0 compare equal; variant counts as an input and
// message as a result, with strings kept quoted; "file" is ignored.
TEST(ProjectDiffDocuments, ComparesValueByValueWhateverTheShape) {
  const std::vector<DocumentCase> cases = {
      {"a list one shorter",
       R"({"kind":"k","inputs":{"L":[1,2,3]}})",
       R"({"kind":"k","inputs":{"L":[1,2]}})",
       {{"L[2]", "3", std::nullopt}},
       {}},
      {"an object where there was null",
       R"({"kind":"k","fan":null})",
       R"({"kind":"k","fan":{"FanFlow":5}})",
       {},
       {{"fan", "null", std::nullopt}, {"fan.FanFlow", std::nullopt, "5"}}},
      {"a number read as the same value",
       R"({"kind":"k","results":{"G":5}})",
       R"({"kind":"k","results":{"G":5.0}})",
       {},
       {}},
      {"the variant is an input, a text a result",
       R"({"kind":"k","variant":0,"message":null})",
       R"({"kind":"k","variant":2,"message":"Стоп"})",
       {{"variant", "0", "2"}},
       {{"message", "null", "\"Стоп\""}}},
      {"the file does not count",
       R"({"file":"a","kind":"k"})",
       R"({"file":"b","kind":"k"})",
       {},
       {}},
  };
  for (const DocumentCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto compared = DiffReportDocuments(c.a, c.b);
    ASSERT_TRUE(std::holds_alternative<ProjectDiff>(compared));
    const ProjectDiff& diff = std::get<ProjectDiff>(compared);
    // Sizes are asserted before the loops so the indexing stays in range.
    ASSERT_EQ(diff.inputs.size(), c.inputs.size());
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
      EXPECT_EQ(diff.inputs[i].name, c.inputs[i].name);
      EXPECT_EQ(diff.inputs[i].a, c.inputs[i].a);
      EXPECT_EQ(diff.inputs[i].b, c.inputs[i].b);
    }
    ASSERT_EQ(diff.results.size(), c.results.size());
    for (std::size_t i = 0; i < c.results.size(); ++i) {
      EXPECT_EQ(diff.results[i].name, c.results[i].name);
      EXPECT_EQ(diff.results[i].a, c.results[i].a);
      EXPECT_EQ(diff.results[i].b, c.results[i].b);
    }
  }
  // Documents of different kinds, or text that is not JSON, give a Message instead of a diff.
  EXPECT_TRUE(
      std::holds_alternative<Message>(DiffReportDocuments(R"({"kind":"a"})", R"({"kind":"b"})")));
  EXPECT_TRUE(std::holds_alternative<Message>(DiffReportDocuments("not json", R"({"kind":"b"})")));
}

// DiffValueText turns JSON text into display text: absent becomes a dash, a string loses its
// quotes and escapes, a decimal point becomes the separator, and "1e-05" and "true" stay as
// written.
TEST(ProjectDiffDocuments, ValuesForAPerson) {
  EXPECT_EQ(DiffValueText(std::nullopt, ','), "—");
  EXPECT_EQ(DiffValueText("\"Коридор \\\"А\\\"\"", ','), "Коридор \"А\"");
  EXPECT_EQ(DiffValueText("13716.0485203025", ','), "13716,0485203025");
  EXPECT_EQ(DiffValueText("1e-05", ','), "1e-05");
  EXPECT_EQ(DiffValueText("true", ','), "true");
}

}  // namespace
}  // namespace loris
