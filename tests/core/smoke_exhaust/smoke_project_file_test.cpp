/*
 * Checks reading and writing of the smoke exhaust project file, and the wizard's save and load
 * around them. The file is INI text in code page 1251, parsed by ReadSmokeProject and produced by
 * WriteSmokeProject. Helpers turn UTF-8 lines into file bytes, save a project after
 * TakeEditsForSave moves the edit texts into its numbers, and flatten a project into name=value
 * strings so two projects compare in one EXPECT. Tests pin the default file byte for byte, round
 * trips with either separator, tolerant reading of hand-written and broken files, refused saves,
 * file names, and the warnings LoadNotes gathers while reading.
 */
#include "smoke_exhaust/smoke_project_file.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "../../support/temp_folder.h"
#include "common/cp1251.h"
#include "common/ini_file.h"
#include "common/ini_file_error.h"
#include "common/number_format.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {
namespace {

namespace fs = std::filesystem;

// A fixed creation stamp, so saved bytes never depend on the clock.
constexpr std::string_view kCreated = "01.02.2024 9:05:07";

// A file in code page 1251 written from UTF-8 lines joined with CR LF.
std::string FileBytes(const std::vector<std::string>& lines) {
  std::string text;
  // Every line, the last one too, ends in CR LF, so these bytes can be compared with a saved file.
  for (const std::string& line : lines) text += line + "\r\n";
  return Utf8ToCp1251(text).bytes;
}

// Defaults to the comma separator, which most expectations here are written in.
SmokeProject FromUtf8(const std::vector<std::string>& lines, char separator = ',') {
  return ReadSmokeProject(IniFile::FromBytes(FileBytes(lines)), separator);
}

// Takes the project by value, so the caller's copy keeps its edits as typed. A failed take fails
// the test, but the write still runs.
std::string SavedBytes(SmokeProject project, char separator) {
  EXPECT_FALSE(TakeEditsForSave(project, separator).has_value());
  return WriteSmokeProject(project, separator, kCreated).ToBytes();
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the CR LF pairs exactly as written.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using testing::TempFolder;

// Every value the project file holds, as text, for comparing two projects.
std::vector<std::string> Values(const SmokeProject& p) {
  std::vector<std::string> v;
  // Numbers are always formatted with a point, so the comparison does not depend on the separator
  // the project was read with.
  const auto add = [&v](const std::string& name, double value) {
    v.push_back(name + "=" + FormatShortest(value, '.'));
  };
  v.push_back("Name=" + p.ProjectName);
  // Enums, ints and bools go through the double overload, where such small values are exact.
  add("Variant", static_cast<int>(p.CalcVariant));
  add("Living", p.Living);
  add("InTown", p.InTown);
  add("AUPT", p.AUPT);
  add("RSVrnt", p.RoomSizeVariant);
  add("RoomL", p.RoomL);
  add("RoomW", p.RoomW);
  add("RoomH", p.RoomH);
  add("FloorA", p.FloorA);
  for (int i = 0; i < kOpeningRowCount; ++i) {
    const std::string row = std::to_string(i);
    add(std::string("W").append(row), p.OpeningW[i]);
    add(std::string("H").append(row), p.OpeningH[i]);
  }
  add("NoSmkH", p.NoSmkH);
  add("AirTemp", p.AirTemp);
  // User materials appear in list order, so a lost, added or reordered material changes the list.
  for (const TFireLoad& m : p.FireLoadMaterials.UserMaterials()) {
    v.push_back("User=" + m.Name);
    add("Q", m.MinBurnEnergy);
    add("v", m.FireSpeed);
    add("psi", m.SpecBurnSpeed);
  }
  add("FirePower", p.FirePower);
  for (const FireLoadSlot& slot : p.FireLoads) {
    add("Indx", slot.Index);
    add("Mass", slot.Mass);
  }
  // These scalars share one name, so only their order ties each to its field; both projects are
  // flattened in this same order.
  for (double x : {p.CrdrL, p.CrdrA, p.DoorA, p.DoorH, p.CrdrH, p.Floor1Lvl, p.BurnK, p.HeatK,
                   p.ISmkW, p.GlrSmkH, p.GTopH, p.OutAirTemp, p.WindSpeed}) {
    add("x", x);
  }
  for (const Ychastok_record& r : p.Sections) {
    v.push_back("Storey=" + r.Storey + " H=" + r.HMtrl + " V=" + r.VMtrl);
    // Integer fields are widened to double so that all of them fit in one initializer list.
    for (double x : {double(r.ValveW), double(r.ValveH), r.ValveA, r.ValveZ, double(r.HMtrlCode),
                     r.HMtrlK, r.HF, r.HL, r.HZ, double(r.VMtrlCode), r.VMtrlK, r.VF, r.VL, r.VZ}) {
      add("s", x);
    }
  }
  return v;
}

// A project that uses every part of the file.
SmokeProject RichProject() {
  // Mixes comma and point decimals (RoomW uses a point), leaves some openings out, fills three
  // fire load slots and two user materials, and gives materials as single letters, so each reader
  // path is used.
  SmokeProject p = FromUtf8({
      "[Project]",
      "Name=Торговый центр \"Заря\"; корпус 2",
      "[Room]",
      "Variant=3",
      "Living=0",
      "InTown=0",
      "AUPT=4",
      "RSVrnt=1",
      "RoomL=61,5",
      "RoomW=24.25",
      "RoomH=12,6",
      "FloorA=1491,375",
      "Door0W=1,2",
      "Door0H=2,1",
      "Door3W=0,9",
      "Door3H=0",
      "NoSmkH=2,75",
      "AirTmp=18,5",
      "[UFLoad0]",
      "Actual=1",
      "FLName=Ковролин серый",
      "MBEnergy=15,4",
      "FSpeed=0,021",
      "SBSpeed=0,013",
      "[UFLoad1]",
      "Actual=1",
      "FLName=Пользовательская 2",
      "MBEnergy=13,8",
      "FSpeed=0,022",
      "SBSpeed=0,0145",
      "[FLoad]",
      "FHPwr=2500",
      "[FLoad0]",
      "Indx=19",
      "Mass=1200,5",
      "[FLoad1]",
      "Indx=1001",
      "Mass=80",
      "[FLoad2]",
      "Indx=1005",
      "Mass=3",
      "[Corridor]",
      "CrdrL=42",
      "CrdrA=120,5",
      "DoorA=2,4",
      "DoorH=2,2",
      "CrdrH=3,3",
      "Floor1Lvl=4,2",
      "[FPlace]",
      "BurnK=0,9",
      "HeatK=0,6",
      "ISmkW=3,5",
      "GlrSmkH=7,25",
      "GTopH=4",
      "[Outside]",
      "AirTmp=-26,7",
      "WindSpeed=5,1",
      "[Shaft0]",
      "Storey=1 этаж",
      "ValveW=1000",
      "ValveH=500",
      "ValveA=0,4835",
      "ValveZ=3,5",
      "HMtrl=К",
      "HF=0,5",
      "HL=6,5",
      "HZ=1,3",
      "VMtrl=Б",
      "VF=0,5",
      "VL=3,3",
      "VZ=0,21",
      "[Shaft1]",
      "Storey=Кровля",
      "ValveW=800",
      "ValveH=600",
      "ValveA=0,453",
      "ValveZ=1,8",
      "HMtrl=М",
      "HF=0,6",
      "HL=12",
      "HZ=2,5",
      "VMtrl=Ш",
      "VF=0,6",
      "VL=2",
      "VZ=0",
  });
  return p;
}

TEST(SmokeProjectFile, DefaultProjectFileByteForByte) {
  // The default project's file as UTF-8 lines. FileBytes adds CR LF and converts the lines to the
  // code page.
  std::vector<std::string> lines = {
      "",
      "# Outflow Smoke Removal Project",
      "# Created by LORIS_Smoke, v.14.06 (Kest Ware, QFX) on 01.02.2024 9:05:07",
      "",
      "[Project]",
      "Name=",
      "",
      "[Room]",
      "Variant=0",
      "Living=0",
      "InTown=1",
      "AUPT=0",
      "RSVrnt=0",
      "RoomL=5",
      "RoomW=4",
      "RoomH=3,9",
      "FloorA=20",
      "Door0W=1",
      "Door0H=2,1"};
  // Openings 1 to 9 are written with zero sizes instead of being left out.
  for (int i = 1; i < 10; ++i) {
    lines.push_back("Door" + std::to_string(i) + "W=0");
    lines.push_back("Door" + std::to_string(i) + "H=0");
  }
  for (const char* line : {"NoSmkH=2,5", "AirTmp=20", "", "[FLoad]", "FHPwr=5000", "", "[FLoad0]",
                           "Indx=19", "Mass=500"}) {
    lines.push_back(line);
  }
  // Empty fire load slots are written with index -1 and mass 0.
  for (int i = 1; i < 10; ++i) {
    lines.push_back("");
    lines.push_back("[FLoad" + std::to_string(i) + "]");
    lines.push_back("Indx=-1");
    lines.push_back("Mass=0");
  }
  for (const char* line :
       {"", "[Corridor]", "CrdrL=30", "CrdrA=90", "DoorA=2", "DoorH=2", "CrdrH=5", "Floor1Lvl=0",
        "", "[FPlace]", "BurnK=0,85", "HeatK=0,75", "ISmkW=2", "GlrSmkH=9", "GTopH=3", "",
        "[Outside]", "AirTmp=26", "WindSpeed=4,9"}) {
    lines.push_back(line);
  }
  EXPECT_EQ(SavedBytes(DefaultSmokeProject(','), ','), FileBytes(lines));

  // With the point the numbers change and nothing else.
  std::string point = SavedBytes(DefaultSmokeProject('.'), '.');
  std::string comma = FileBytes(lines);
  for (const char* number : {"=3,9", "=2,1", "=2,5", "=0,85", "=0,75", "=4,9"}) {
    std::string with_point = number;
    // Each piece begins with '=' and one digit, so index 2 is its decimal mark.
    with_point[2] = '.';
    // Only the first occurrence is replaced; each of the six pieces occurs once in the default
    // file.
    comma.replace(comma.find(number), with_point.size(), with_point);
  }
  EXPECT_EQ(point, comma);
}

TEST(SmokeProjectFile, DefaultProjectLoadsBackIntoTheSameEdits) {
  for (const char separator : {',', '.'}) {
    const SmokeProject before = DefaultSmokeProject(separator);
    const SmokeProject after =
        ReadSmokeProject(IniFile::FromBytes(SavedBytes(before, separator)), separator);
    // The edit texts and the mass texts are compared as well as the numbers, so loading restores
    // what the boxes showed.
    EXPECT_EQ(after.Edits.Numbers, before.Edits.Numbers);
    EXPECT_EQ(after.Edits.Openings, before.Edits.Openings);
    for (int i = 0; i < kFireLoadSlotCount; ++i) {
      EXPECT_EQ(after.FireLoads[i].MassText, before.FireLoads[i].MassText);
      EXPECT_EQ(after.FireLoads[i].Index, before.FireLoads[i].Index);
    }
    EXPECT_EQ(Values(after), Values(before));
  }
}

TEST(SmokeProjectFile, FileOfEitherSeparatorLoadsOnEitherMachine) {
  const SmokeProject rich = RichProject();
  const std::string comma = SavedBytes(rich, ',');
  const std::string point = SavedBytes(rich, '.');
  // The two files must differ; otherwise the loop below would not show that a file written with
  // the other separator still reads.
  EXPECT_NE(comma, point);
  for (const char separator : {',', '.'}) {
    EXPECT_EQ(Values(ReadSmokeProject(IniFile::FromBytes(comma), separator)), Values(rich));
    EXPECT_EQ(Values(ReadSmokeProject(IniFile::FromBytes(point), separator)), Values(rich));
  }
  // Edit texts are rebuilt with the reading machine's separator, so 24,25 in the file shows as
  // 24.25 when read with '.', and the other way round.
  EXPECT_EQ(ReadSmokeProject(IniFile::FromBytes(comma), '.').Edits[SmokeEdit::kRoomW], "24.25");
  EXPECT_EQ(ReadSmokeProject(IniFile::FromBytes(point), ',').Edits[SmokeEdit::kRoomW], "24,25");
}

TEST(SmokeProjectFile, RichProjectReadsEveryKey) {
  const SmokeProject p = RichProject();
  EXPECT_EQ(p.ProjectName, "Торговый центр \"Заря\"; корпус 2");
  EXPECT_EQ(p.CalcVariant, SmokeVariant::kGallery);
  EXPECT_FALSE(p.InTown);
  EXPECT_EQ(p.AUPT, kAuptSprinklers4x4);
  EXPECT_EQ(p.RoomSizeVariant, kRoomSizeFloorArea);
  EXPECT_EQ(p.RoomW, 24.25);
  EXPECT_EQ(p.OpeningW[3], 0.9);
  // Temperatures are held in kelvin by adding 273: 18.5 gives 291.5. The edit keeps the degrees as
  // read, so -26,7 shows while the value is -26.7 + 273.
  EXPECT_EQ(p.AirTemp, 291.5);
  EXPECT_EQ(p.OutAirTemp, -26.7 + 273);
  EXPECT_EQ(p.Edits[SmokeEdit::kOutAirTemp], "-26,7");
  ASSERT_EQ(p.FireLoadMaterials.UserCount(), 2);
  EXPECT_EQ(p.FireLoadMaterials.UserMaterial(0).Name, "Ковролин серый");
  EXPECT_EQ(p.FireLoadMaterials.UserMaterial(0).SpecBurnSpeed, 0.013);
  EXPECT_EQ(p.FireLoads[1].Index, 1001);
  // An index past the user list is kept as it is but names no material.
  EXPECT_EQ(p.FireLoads[2].Index, 1005);
  EXPECT_FALSE(p.FireLoadMaterials.IsValid(1005));
  ASSERT_EQ(p.Sections.size(), 2u);
  EXPECT_EQ(p.Sections[0].Storey, "1 этаж");
  EXPECT_EQ(p.Sections[0].ValveW, 1000);
  // A one-letter material code expands to a name, a code number and a coefficient: К gives Кирпич,
  // code 3, coefficient 2.1.
  EXPECT_EQ(p.Sections[0].HMtrl, "Кирпич");
  EXPECT_EQ(p.Sections[0].HMtrlCode, 3);
  EXPECT_EQ(p.Sections[0].HMtrlK, 2.1);
  EXPECT_EQ(p.Sections[0].VMtrl, "Бетон");
  EXPECT_EQ(p.Sections[1].VMtrl, "Штукатурка");
  EXPECT_EQ(p.Sections[1].VMtrlK, 2.7);
  // The choices follow the values read, so the wizard's selectors agree with the project.
  EXPECT_EQ(p.Choices.Variant, SmokeVariant::kGallery);
  EXPECT_EQ(p.Choices.AUPT, kAuptSprinklers4x4);
}

TEST(SmokeProjectFile, LoadSaveLoadKeepsEveryValueAndSaveLoadSaveEveryByte) {
  for (const char separator : {',', '.'}) {
    const SmokeProject first = RichProject();
    const std::string saved = SavedBytes(first, separator);
    const SmokeProject second = ReadSmokeProject(IniFile::FromBytes(saved), separator);
    EXPECT_EQ(Values(second), Values(first));
    const std::string again = SavedBytes(second, separator);
    // The second save must match the first byte for byte: reading and writing again reformats
    // nothing.
    EXPECT_EQ(again, saved);
  }
}

TEST(SmokeProjectFile, SaveLoadSaveDiffersOnlyInTheDateLine) {
  TempFolder folder;
  const std::string path = (folder / "проект.smkprj").string();
  SmokeProject project = RichProject();
  // SaveSmokeProjectFile returns a message on failure and nothing on success.
  ASSERT_FALSE(SaveSmokeProjectFile(path, project, ',', "01.01.2024 10:00:00").has_value());
  const std::string first = ReadFile(path);
  SmokeProject loaded = LoadSmokeProjectFile(path, ',');
  ASSERT_FALSE(SaveSmokeProjectFile(path, loaded, ',', "02.01.2024 11:30:00").has_value());
  std::string second = ReadFile(path);
  const std::size_t at = second.find("02.01.2024 11:30:00");
  ASSERT_NE(at, std::string::npos);
  // 19 is the length of the stamp. Putting the first stamp back must give the first file exactly.
  second.replace(at, 19, "01.01.2024 10:00:00");
  EXPECT_EQ(second, first);
}

TEST(SmokeProjectFile, HandWrittenFileWithMissingSectionsAndLowerCaseKeys) {
  // Section and key names match in any case, spaces around a value are trimmed, and a point reads
  // even when the separator is a comma.
  const SmokeProject p = FromUtf8({
      "; written by hand",
      "[room]",
      "variant=2",
      "roomh=4.5",
      "NOSMKH=1,25",
      "airtmp= 21.5 ",
      "rsvrnt=1",
      "floora=250,5",
      "[corridor]",
      "crdrh=not a number",
      "[outside]",
      "windspeed=",
  });
  EXPECT_EQ(p.ProjectName, "");
  EXPECT_EQ(p.CalcVariant, SmokeVariant::kRoom);
  EXPECT_EQ(p.RoomH, 4.5);
  EXPECT_EQ(p.NoSmkH, 1.25);
  // 21.5 °C + 273 = 294.5.
  EXPECT_EQ(p.AirTemp, 294.5);
  EXPECT_EQ(p.RoomSizeVariant, kRoomSizeFloorArea);
  EXPECT_EQ(p.FloorA, 250.5);
  // RoomL is absent, so it keeps its default of 5 although the size variant is now the floor area.
  EXPECT_EQ(p.RoomL, 5);
  EXPECT_EQ(p.CrdrH, 5);        // not a number: the default
  EXPECT_EQ(p.WindSpeed, 4.9);  // empty: the default
  // No AirTmp under Outside, so the default 299 stays (26 °C + 273).
  EXPECT_EQ(p.OutAirTemp, 299);
  EXPECT_EQ(p.BurnK, 0.85);
  EXPECT_EQ(p.FirePower, 5000);
  // Slots without their sections: no material, no mass.
  EXPECT_EQ(p.FireLoads[0].Index, kNoFireLoadIndex);
  EXPECT_EQ(p.FireLoads[0].Mass, 0);
  EXPECT_TRUE(p.Sections.empty());
  // The edits show what was read.
  EXPECT_EQ(p.Edits[SmokeEdit::kRoomH], "4,5");
  EXPECT_EQ(p.Edits[SmokeEdit::kAirTemp], "21,5");
  EXPECT_EQ(p.Edits[SmokeEdit::kFloorA], "250,5");
  EXPECT_EQ(p.Choices.RoomSizeVariant, kRoomSizeFloorArea);
}

TEST(SmokeProjectFile, FileThatIsNoProjectLoadsAsTheReaderDefaults) {
  const SmokeProject p =
      ReadSmokeProject(IniFile::FromBytes("\x01\x02 junk\r\n=[]\r\n\xff\xfe"), ',');
  const SmokeProject empty = ReadSmokeProject(IniFile(), ',');
  EXPECT_EQ(Values(p), Values(empty));
  EXPECT_EQ(p.CalcVariant, SmokeVariant::kCorridor);
  EXPECT_EQ(p.RoomL, 5);
  EXPECT_EQ(p.FloorA, 20);
  EXPECT_EQ(p.AirTemp, 293);
  // The reader's default for opening 0 is 0, while the default project writes Door0W=1, so reading
  // an empty file and DefaultSmokeProject give different projects.
  EXPECT_EQ(p.OpeningW[0], 0);
  EXPECT_EQ(p.FireLoadMaterials.UserCount(), 0);
  EXPECT_TRUE(p.Sections.empty());
}

TEST(SmokeProjectFile, VariantAndSprinklerCodes) {
  struct Case {
    const char* variant;
    SmokeVariant expected;
  };
  // Only the codes 2, 3 and 5 choose another variant. Every other code, and text that is not a
  // number, falls back to kCorridor.
  for (const Case& c : {Case{"0", SmokeVariant::kCorridor}, Case{"1", SmokeVariant::kCorridor},
                        Case{"2", SmokeVariant::kRoom}, Case{"3", SmokeVariant::kGallery},
                        Case{"4", SmokeVariant::kCorridor}, Case{"5", SmokeVariant::kParking},
                        Case{"6", SmokeVariant::kCorridor}, Case{"x", SmokeVariant::kCorridor}}) {
    SCOPED_TRACE(c.variant);
    const SmokeProject p = FromUtf8({"[Room]", std::string("Variant=") + c.variant});
    EXPECT_EQ(p.CalcVariant, c.expected);
    EXPECT_EQ(p.Choices.Variant, c.expected);
  }
  struct AuptCase {
    const char* file;
    int expected;
  };
  // AUPT codes 3 and 4 select the sprinkler options; 0 to 2 and 5 all read as none.
  for (const AuptCase& c : {AuptCase{"0", kAuptNone}, AuptCase{"1", kAuptNone},
                            AuptCase{"2", kAuptNone}, AuptCase{"3", kAuptSprinklers3x3},
                            AuptCase{"4", kAuptSprinklers4x4}, AuptCase{"5", kAuptNone}}) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(FromUtf8({"[Room]", std::string("AUPT=") + c.file}).AUPT, c.expected);
  }
  // The field codes 1 and 2 are written as 3 and 4.
  SmokeProject p = DefaultSmokeProject(',');
  p.Choices.AUPT = kAuptSprinklers3x3;
  EXPECT_NE(SavedBytes(p, ',').find("AUPT=3\r\n"), std::string::npos);
  p.Choices.AUPT = kAuptSprinklers4x4;
  EXPECT_NE(SavedBytes(p, ',').find("AUPT=4\r\n"), std::string::npos);
}

TEST(SmokeProjectFile, MaterialLettersOnLoad) {
  struct Case {
    const char* letter;
    const char* name;
    int code;
    double k;
  };
  // A letter matches in either case, and so does a whole name. An empty value, a dash or an
  // unknown letter means metal: code 1, coefficient 1.0.
  const Case cases[] = {
      {"бетон", "Бетон", 2, 1.7},  {"Б", "Бетон", 2, 1.7},      {"к", "Кирпич", 3, 2.1},
      {"Ш", "Штукатурка", 4, 2.7}, {"ш", "Штукатурка", 4, 2.7}, {"", "Металл", 1, 1.0},
      {"-", "Металл", 1, 1.0},     {"М", "Металл", 1, 1.0},     {"X", "Металл", 1, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    const SmokeProject p =
        FromUtf8({"[Shaft0]", std::string("HMtrl=") + c.letter, std::string("VMtrl=") + c.letter});
    ASSERT_EQ(p.Sections.size(), 1u);
    EXPECT_EQ(p.Sections[0].HMtrl, c.name);
    EXPECT_EQ(p.Sections[0].HMtrlCode, c.code);
    EXPECT_EQ(p.Sections[0].HMtrlK, c.k);
    EXPECT_EQ(p.Sections[0].VMtrl, c.name);
    EXPECT_EQ(p.Sections[0].VMtrlCode, c.code);
  }
  // A missing key is "-", metal; the other section defaults.
  const SmokeProject p = FromUtf8({"[Shaft0]", "[Shaft1]", "Storey=2", "[Shaft3]"});
  ASSERT_EQ(p.Sections.size(), 2u);  // Shaft2 is missing: the list ends there
  const Ychastok_record& r = p.Sections[0];
  EXPECT_EQ(r.HMtrl, "Металл");
  // Keys missing from a shaft section take these section defaults.
  EXPECT_EQ(r.ValveW, 800);
  EXPECT_EQ(r.ValveH, 600);
  EXPECT_EQ(r.ValveA, 0.42);
  EXPECT_EQ(r.ValveZ, 1.8);
  EXPECT_EQ(r.HF, 0.48);
  EXPECT_EQ(r.HL, 0);
  EXPECT_EQ(r.VF, 0.48);
  EXPECT_EQ(r.VL, 3);
  EXPECT_EQ(p.Sections[1].Storey, "2");

  // Written as letters; a section without material is written "-".
  SmokeProject saved = DefaultSmokeProject(',');
  saved.Sections = p.Sections;
  SetVerticalMaterial(saved.Sections[1], "Кирпич");
  // Clearing the name and setting code 0 leaves section 1 without a horizontal material, which the
  // writer puts as a dash.
  saved.Sections[1].HMtrl.clear();
  saved.Sections[1].HMtrlCode = 0;
  const std::string bytes = SavedBytes(saved, ',');
  // Section 0 must be written in full, in this key order, with metal as М and every number in the
  // comma form.
  EXPECT_NE(bytes.find(Utf8ToCp1251("[Shaft0]\r\nStorey=\r\nValveW=800\r\nValveH=600\r\n"
                                    "ValveA=0,42\r\nValveZ=1,8\r\nHMtrl=М\r\nHF=0,48\r\nHL=0\r\n"
                                    "HZ=0\r\nVMtrl=М\r\nVF=0,48\r\nVL=3\r\nVZ=0\r\n")
                           .bytes),
            std::string::npos);
  EXPECT_NE(bytes.find(Utf8ToCp1251("HMtrl=-\r\n").bytes), std::string::npos);
  EXPECT_NE(bytes.find(Utf8ToCp1251("VMtrl=К\r\n").bytes), std::string::npos);
}

TEST(SmokeProjectFile, UserMaterialsEndAtTheFirstMissingSection) {
  SmokeProject p = DefaultSmokeProject(',');
  p.FireLoadMaterials.AddNewUserMaterial();
  p.FireLoadMaterials.AddNewUserMaterial();
  // Slot 1 holds an index of 1001; after the cut below, the slot must keep it even though no
  // material answers to it.
  p.FireLoads[1].Index = 1001;
  const std::string bytes = SavedBytes(p, ',');
  EXPECT_NE(bytes.find("[UFLoad0]\r\nActual=1\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("[UFLoad1]\r\nActual=1\r\n"), std::string::npos);
  // UFLoad sections stand before FLoad.
  EXPECT_LT(bytes.find("[UFLoad1]"), bytes.find("[FLoad]"));
  EXPECT_EQ(ReadSmokeProject(IniFile::FromBytes(bytes), ',').FireLoadMaterials.UserCount(), 2);

  // Without UFLoad0 no user material is loaded; slot 2 then names none.
  std::string without = bytes;
  const std::size_t from = without.find("[UFLoad0]");
  // Cutting out UFLoad0 leaves UFLoad1 in the file, but reading stops at the first missing
  // section, so no user material loads.
  without.erase(from, without.find("[UFLoad1]") - from);
  const SmokeProject loaded = ReadSmokeProject(IniFile::FromBytes(without), ',');
  EXPECT_EQ(loaded.FireLoadMaterials.UserCount(), 0);
  EXPECT_EQ(loaded.FireLoads[1].Index, 1001);
  EXPECT_FALSE(loaded.FireLoadMaterials.IsValid(loaded.FireLoads[1].Index));
  // "Actual=0" ends the list as well.
  const SmokeProject inactive = FromUtf8(
      {"[UFLoad0]", "Actual=1", "FLName=a", "[UFLoad1]", "Actual=0", "[UFLoad2]", "Actual=1"});
  // Only UFLoad0 loads; UFLoad2, after the inactive section, is never read.
  EXPECT_EQ(inactive.FireLoadMaterials.UserCount(), 1);
}

TEST(SmokeProjectFile, SavingTakesTheEditsIntoTheProject) {
  SmokeWizard wizard(',');
  wizard.SetProjectNameText("Склад");
  // Text that is not part of a number is filtered out before reading, so 7,5 м gives 7.5.
  wizard.SetText(SmokeEdit::kRoomL, "7,5 м");
  wizard.SetText(SmokeEdit::kRoomW, "6");
  // For the corridor variant, the project's NoSmkH is taken from this edit, so 2,2 wins over the
  // room's 1,1.
  wizard.SetText(SmokeEdit::kCrdrNoSmkH, "2,2");
  wizard.SetText(SmokeEdit::kNoSmkH, "1,1");  // the room's edit: not Corridor's
  wizard.SetOpeningText(1, 0, "0,8");         // height left empty: taken as typed
  wizard.SetMassText(0, "250");
  wizard.SetText(SmokeEdit::kOutAirTemp, "-31,5");
  TempFolder folder;
  const std::string path = (folder / "a.smkprj").string();
  ASSERT_FALSE(wizard.SaveProjectFile(path, kCreated).has_value());
  const SmokeProject& p = wizard.Project();
  EXPECT_EQ(p.ProjectName, "Склад");
  EXPECT_EQ(p.RoomL, 7.5);
  // While the room is given by its lengths, FloorA is derived from them: 7.5 × 6 = 45.
  EXPECT_EQ(p.FloorA, 45);
  EXPECT_EQ(p.NoSmkH, 2.2);
  EXPECT_EQ(p.OpeningW[1], 0.8);
  EXPECT_EQ(p.OpeningH[1], 0);
  EXPECT_EQ(p.FireLoads[0].Mass, 250);
  // -31.5 + 273 = 241.5.
  EXPECT_EQ(p.OutAirTemp, 241.5);
  const std::string bytes = ReadFile(path);
  for (const char* line : {"RoomL=7,5\r\n", "FloorA=45\r\n", "NoSmkH=2,2\r\n", "Door1W=0,8\r\n",
                           "Door1H=0\r\n", "Mass=250\r\n", "AirTmp=-31,5\r\n"}) {
    EXPECT_NE(bytes.find(line), std::string::npos) << line;
  }
  EXPECT_NE(bytes.find(Utf8ToCp1251("Name=Склад\r\n").bytes), std::string::npos);

  // Room variants save H_НЗ from page 1; size variant 1 keeps a.
  wizard.SelectVariant(SmokeVariant::kRoom);
  wizard.SelectRoomSizeVariant(kRoomSizeFloorArea);
  wizard.SetText(SmokeEdit::kFloorA, "300");
  ASSERT_FALSE(wizard.SaveProjectFile(path, kCreated).has_value());
  // For the room variant, NoSmkH now comes from the room's edit: 1.1.
  EXPECT_EQ(wizard.Project().NoSmkH, 1.1);
  EXPECT_EQ(wizard.Project().FloorA, 300);
  // With the floor area variant, the typed area is stored and RoomL keeps its earlier 7.5.
  EXPECT_EQ(wizard.Project().RoomL, 7.5);
  EXPECT_NE(ReadFile(path).find("RSVrnt=1\r\n"), std::string::npos);
}

TEST(SmokeProjectFile, ParkingKeepsTheRTypedOnItsPage) {
  SmokeWizard wizard(',');
  wizard.SelectVariant(SmokeVariant::kParking);
  // Two presses of Next, each without a message, bring the wizard two pages on, to the page that
  // holds the parking box.
  for (int i = 0; i < 2; ++i) ASSERT_FALSE(wizard.Next().has_value());
  wizard.SetText(SmokeEdit::kParkingHeatK, "0,55");
  TempFolder folder;
  const std::string path = (folder / "parking.smkprj").string();
  ASSERT_FALSE(wizard.SaveProjectFile(path, kCreated).has_value());
  SmokeWizard reloaded(',');
  ASSERT_FALSE(reloaded.LoadProjectFile(path).has_value());
  // The parking box and the general box share HeatK, so after a load both show the saved text.
  EXPECT_EQ(reloaded.Project().HeatK, 0.55);
  EXPECT_EQ(reloaded.Text(SmokeEdit::kParkingHeatK), "0,55");
  EXPECT_EQ(reloaded.Text(SmokeEdit::kHeatK), "0,55");
  EXPECT_EQ(reloaded.Project().CalcVariant, SmokeVariant::kParking);
}

TEST(SmokeProjectFile, TinyValuesAndTemperaturesSurviveRoundTrips) {
  SmokeWizard wizard(',');
  wizard.SetMassText(1, "0,000001");
  wizard.Project().FireLoads[1].Index = 3;
  wizard.SetText(SmokeEdit::kAirTemp, "0,1");
  // Filtering drops the e, so 1e3 is read as 13, not 1000.
  wizard.SetText(SmokeEdit::kCrdrL, "1e3");  // filtered: 13
  TempFolder folder;
  const std::string path = (folder / "t.smkprj").string();
  // Three rounds check that values do not drift. A mass of 0,000001 must keep its text, and 0,1
  // °C, held as 273.1 K, must still show as 0,1.
  for (int round = 0; round < 3; ++round) {
    ASSERT_FALSE(wizard.SaveProjectFile(path, kCreated).has_value());
    ASSERT_FALSE(wizard.LoadProjectFile(path).has_value());
    EXPECT_EQ(wizard.Project().FireLoads[1].Mass, 0.000001);
    EXPECT_EQ(wizard.Project().FireLoads[1].MassText, "0,000001");
    EXPECT_EQ(wizard.Text(SmokeEdit::kAirTemp), "0,1");
    EXPECT_EQ(wizard.Project().CrdrL, 13);
  }
  const std::string bytes = ReadFile(path);
  EXPECT_NE(bytes.find("AirTmp=0,1\r\n"), std::string::npos);
}

TEST(SmokeProjectFile, RefusesACharacterOutsideTheCodePageAndKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = (folder / "old.smkprj").string();
  SmokeWizard wizard(',');
  wizard.SetProjectNameText("Старый");
  ASSERT_FALSE(wizard.SaveProjectFile(path, kCreated).has_value());
  // The old bytes are kept so that each refused save can be checked to leave the file as it was.
  const std::string old = ReadFile(path);

  struct Case {
    const char* where;
    std::function<void(SmokeWizard&)> spoil;
  };
  // Each case puts a character that code page 1251 cannot hold into a different text: the project
  // name, a section name or a user material name.
  const Case cases[] = {
      {"Наименование проекта", [](SmokeWizard& w) { w.SetProjectNameText("Зона Ψ-1"); }},
      {"Название участка 2",
       [](SmokeWizard& w) {
         w.Project().Sections.resize(2);
         w.Project().Sections[1].Storey = "Этаж Ψ";
       }},
      {"Название пользовательского горючего вещества 1",
       [](SmokeWizard& w) {
         w.Project().FireLoadMaterials.AddNewUserMaterial();
         w.Project().FireLoadMaterials.RenameUserMaterial(0, "Смесь Ψ");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    SmokeWizard spoilt(',');
    c.spoil(spoilt);
    const std::optional<Message> message = spoilt.SaveProjectFile(path, kCreated);
    ASSERT_TRUE(message.has_value());
    // The message must begin with the label of the text that holds the character, name the
    // character and its code point, and say that the project was not saved.
    EXPECT_EQ(message->text.rfind(c.where, 0), 0u) << message->text;
    EXPECT_NE(message->text.find("«Ψ»"), std::string::npos);
    EXPECT_NE(message->text.find("U+03A8"), std::string::npos);
    EXPECT_NE(message->text.find("Проект не сохранен."), std::string::npos);
    EXPECT_EQ(ReadFile(path), old);
  }
}

TEST(SmokeProjectFile, FailuresLeaveNoFileAndSaySo) {
  TempFolder folder;
  SmokeWizard wizard(',');
  // A folder that does not exist.
  const std::string missing = (folder / "no" / "such" / "x.smkprj").string();
  const std::optional<Message> message = wizard.SaveProjectFile(missing, kCreated);
  ASSERT_TRUE(message.has_value());
  EXPECT_FALSE(message->text.empty());
  // Saving into a folder that does not exist fails and leaves no file at that path.
  EXPECT_FALSE(fs::exists(missing));
  // A text that is no number even after filtering: nothing written, nothing stored.
  const std::string path = (folder / "n.smkprj").string();
  wizard.SetText(SmokeEdit::kRoomL, "8");
  // Filtering leaves 400 nines, a number too large for a double, so the take fails.
  wizard.SetText(SmokeEdit::kWindSpeed, std::string(400, '9'));
  ASSERT_TRUE(wizard.SaveProjectFile(path, kCreated).has_value());
  EXPECT_FALSE(fs::exists(path));
  // RoomL stays 5 although 8 was typed: when the take fails, no edit is stored.
  EXPECT_EQ(wizard.Project().RoomL, 5);
  // Loading a missing file is an error, not a default project.
  EXPECT_THROW(LoadSmokeProjectFile((folder / "absent.smkprj").string(), ','), IniFileError);
}

TEST(SmokeProjectFile, FileNames) {
  EXPECT_EQ(WithSmkprjExtension("/home/user/Проект"), "/home/user/Проект.smkprj");
  // An existing .smkprj extension is not doubled, and any other extension is kept.
  EXPECT_EQ(WithSmkprjExtension("/home/user/Проект.smkprj"), "/home/user/Проект.smkprj");
  EXPECT_EQ(WithSmkprjExtension("/home/user/Проект.old"), "/home/user/Проект.old");
  // Only the last part of the path is looked at, so a dot in a folder name does not count as an
  // extension.
  EXPECT_EQ(WithSmkprjExtension("/home/v1.2/Проект"), "/home/v1.2/Проект.smkprj");
  // A trailing dot takes the extension, with no second dot.
  EXPECT_EQ(WithSmkprjExtension("Проект."), "Проект.smkprj");
  EXPECT_EQ(SuggestedSmkprjFileName("ТЦ Заря"), "ТЦ Заря.smkprj");
  EXPECT_EQ(SuggestedSmkprjFileName(""), std::nullopt);
  // A name that is empty, would climb out of the folder, holds either slash or is a control
  // character gives no suggestion.
  EXPECT_EQ(SuggestedSmkprjFileName("../../etc/passwd"), std::nullopt);
  EXPECT_EQ(SuggestedSmkprjFileName("a/b"), std::nullopt);
  EXPECT_EQ(SuggestedSmkprjFileName("a\\b"), std::nullopt);
  EXPECT_EQ(SuggestedSmkprjFileName(".."), std::nullopt);
  EXPECT_EQ(SuggestedSmkprjFileName("a\nb"), std::nullopt);
  // tm_mon counts from 0 and tm_year from 1900. The stamp writes the hour without a leading zero,
  // and the day, month, minute and second with two digits.
  std::tm t{};
  t.tm_mday = 1;
  t.tm_mon = 1;
  t.tm_year = 124;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  EXPECT_EQ(SmkprjCreatedStamp(t), kCreated);
}

}  // namespace
}  // namespace loris

namespace loris {
namespace {

// ------------------------------------------------------------ load notes

struct UnreadableCase {
  std::vector<std::string> lines;  // the file, UTF-8
  std::string note;                // the line the warning must hold
  // The box that shows the value as the file holds it; nullptr: no box, the
  // default is taken.
  const std::string* (*box)(const SmokeProject&) = nullptr;
};

// Each accessor returns the text slot that shows one value, so a case can say where the unread
// text must stay.
const std::string* RoomHBox(const SmokeProject& p) { return &p.Edits[SmokeEdit::kRoomH]; }
const std::string* OutAirTempBox(const SmokeProject& p) { return &p.Edits[SmokeEdit::kOutAirTemp]; }
const std::string* Mass3Box(const SmokeProject& p) { return &p.FireLoads[3].MassText; }
const std::string* Door2HBox(const SmokeProject& p) {
  return &p.Edits.Openings[2][kOpeningHeightColumn];
}

class UnreadableValues : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableValues, StayInTheirBoxOrTakeTheDefaultAndNameTheKey) {
  LoadNotes notes;
  // LoadNotes collects each key that could not be read, and LoadWarning joins them into one
  // warning that names the file in quotes.
  const SmokeProject loaded =
      ReadSmokeProject(IniFile::FromBytes(FileBytes(GetParam().lines)), ',', &notes);
  const std::optional<Message> warning = LoadWarning(notes, "p.smkprj");
  ASSERT_TRUE(warning.has_value());
  EXPECT_EQ(warning->severity, Severity::kWarning);
  EXPECT_NE(warning->text.find(GetParam().note), std::string::npos) << warning->text;
  EXPECT_NE(warning->text.find("\"p.smkprj\""), std::string::npos);
  // What the project holds is the default project's value.
  const SmokeProject defaults = DefaultSmokeProject(',');
  // RoomH and CalcVariant equal the defaults in every case: text that cannot be read changes no
  // number.
  EXPECT_EQ(loaded.RoomH, defaults.RoomH);
  EXPECT_EQ(loaded.CalcVariant, defaults.CalcVariant);
  if (GetParam().box != nullptr) {
    // The box shows the text as written: "Далее" stops there.
    const std::string& line = GetParam().lines.back();
    EXPECT_EQ(*GetParam().box(loaded), line.substr(line.find('=') + 1));
  }
}

// The note for a value that has a box. A value without a box names the default taken instead.
std::string Kept(std::string_view label) {
  return "оставлено в поле «" + std::string(label) + "», исправьте его";
}

// NaN and 1e400 are unreadable as well, so a value must parse to a finite number. Variant and
// ValveW have no box, so their notes give the value taken.
INSTANTIATE_TEST_SUITE_P(
    Keys, UnreadableValues,
    ::testing::Values(
        UnreadableCase{
            {"[Room]", "RoomH=abc"}, "[Room] RoomH = \"abc\": " + Kept("Высота, h"), RoomHBox},
        UnreadableCase{
            {"[Room]", "RoomH=NaN"}, "[Room] RoomH = \"NaN\": " + Kept("Высота, h"), RoomHBox},
        UnreadableCase{
            {"[Room]", "RoomH=1e400"}, "[Room] RoomH = \"1e400\": " + Kept("Высота, h"), RoomHBox},
        UnreadableCase{{"[Room]", "Variant=два"}, "[Room] Variant = \"два\": принято 0"},
        UnreadableCase{{"[Outside]", "AirTmp=тепло"},
                       "[Outside] AirTmp = \"тепло\": " + Kept("Температура наружного воздуха, tн"),
                       OutAirTempBox},
        UnreadableCase{{"[FLoad3]", "Mass=x"},
                       "[FLoad3] Mass = \"x\": " + Kept("Масса горючего вещества 4"),
                       Mass3Box},
        UnreadableCase{{"[Shaft0]", "ValveW=wide"}, "[Shaft0] ValveW = \"wide\": принято 800"},
        UnreadableCase{
            {"[Room]", "Door2H=?"}, "[Room] Door2H = \"?\": " + Kept("Высота H3"), Door2HBox}));

TEST(LoadNotes, ACleanFileSaysNothingAndBlankValuesAreNotUnreadable) {
  LoadNotes notes;
  // A saved default file produces no notes, and an empty or all-space value counts as absent, not
  // unreadable.
  ReadSmokeProject(IniFile::FromBytes(SavedBytes(DefaultSmokeProject(','), ',')), ',', &notes);
  EXPECT_FALSE(LoadWarning(notes, "a").has_value());

  LoadNotes blank;
  ReadSmokeProject(IniFile::FromBytes(FileBytes({"[Room]", "RoomH=", "RoomL=  "})), ',', &blank);
  EXPECT_FALSE(LoadWarning(blank, "a").has_value());
}

TEST(LoadNotes, AFileWithoutProjectKeysLoadsTheDefaultsWithAWarning) {
  // A file without sections, a file whose only section is not a project section, and an empty file
  // all load as defaults, but with a warning.
  for (const std::string& bytes :
       {std::string("hello\r\n"), std::string("[Other]\r\nKey=1\r\n"), std::string()}) {
    LoadNotes notes;
    const SmokeProject p = ReadSmokeProject(IniFile::FromBytes(bytes), ',', &notes);
    EXPECT_EQ(p.RoomL, DefaultSmokeProject(',').RoomL);
    const std::optional<Message> warning = LoadWarning(notes, "x.txt");
    ASSERT_TRUE(warning.has_value());
    EXPECT_NE(warning->text.find("не содержит ни одного параметра проекта"), std::string::npos);
  }
}

TEST(LoadNotes, TheUsedValueFollowsTheSeparatorAndControlCharactersAreLeftOut) {
  LoadNotes notes;
  // [Shaft0] HF has no box: its default is taken and written as the file would.
  ReadSmokeProject(IniFile::FromBytes(FileBytes({"[Shaft0]", "HF=a\x1b[2Jb"})), '.', &notes);
  const std::optional<Message> warning = LoadWarning(notes, "p");
  ASSERT_TRUE(warning.has_value());
  EXPECT_NE(warning->text.find("\"a[2Jb\": принято 0.4"), std::string::npos) << warning->text;
}

TEST(LoadNotes, TheWizardKeepsTheWarningOfItsLastLoad) {
  TempFolder folder;
  const fs::path bad = folder / "bad.smkprj";
  const fs::path good = folder / "good.smkprj";
  // The bad file carries the project header line and one key that cannot be read.
  std::ofstream(bad, std::ios::binary)
      << FileBytes({"# Outflow Smoke Removal Project", "[Room]", "RoomW=??"});
  SmokeWizard wizard(',');
  ASSERT_FALSE(wizard.SaveProjectFile(good.string(), kCreated).has_value());
  // The load itself succeeds; the warning is kept on the wizard instead of being returned.
  ASSERT_FALSE(wizard.LoadProjectFile(bad.string()).has_value());
  ASSERT_TRUE(wizard.LoadWarning().has_value());
  EXPECT_NE(
      wizard.LoadWarning()->text.find("[Room] RoomW = \"??\": оставлено в поле «b», исправьте его"),
      std::string::npos);
  // "Далее" stops on it like on a typed one, naming the box.
  const std::optional<Message> stop = wizard.Next();
  ASSERT_TRUE(stop.has_value());
  // The text kept in the RoomW box stops page 1 just as typed text would.
  EXPECT_EQ(stop->text, "«b»: «??» - не число.\nДопустимо: больше 0 и не больше 10000 м.");
  EXPECT_EQ(stop->box, static_cast<int>(SmokeEdit::kRoomW));
  EXPECT_EQ(wizard.Page(), 1);
  ASSERT_FALSE(wizard.LoadProjectFile(good.string()).has_value());
  // A clean load clears the warning of the load before it.
  EXPECT_FALSE(wizard.LoadWarning().has_value());
}

}  // namespace
}  // namespace loris
