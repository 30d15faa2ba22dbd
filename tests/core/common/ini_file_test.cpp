/*
 * Checks IniFile, which holds a code page 1251 INI document as lines and hands back names and
 * values as UTF-8 text, as the comparisons with UTF-8 literals show. Reading cases build a
 * document with FromBytes and query it with the Read functions, ReadIniFloat and SectionNames.
 * Writing cases chain the Write functions and compare ToBytes, often parsing the output again to
 * prove a round trip. Disk cases use a fixture that gives each test a fresh temporary folder, and
 * they use ScopedFileFailure to force open or rename errors where permissions cannot. Small
 * helpers convert UTF-8 literals to code page bytes, read and write raw files, and list folder
 * contents.
 */
#include "common/ini_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1251.h"
#include "common/file_fault_injection.h"
#include "common/file_reader.h"
#include "common/ini_file_error.h"
#include "common/numeric_input.h"

namespace loris {
namespace {

namespace fs = std::filesystem;

// Test files are written here in UTF-8 for legibility and converted to the
// code page 1251 bytes a real project file holds.
std::string Cp1251(std::string_view utf8) {
  // EXPECT rather than ASSERT, so a literal holding a character the code page lacks is reported
  // but the test still gets whatever bytes the conversion produced.
  const Cp1251Result result = Utf8ToCp1251(utf8);
  EXPECT_TRUE(result.ok) << utf8;
  return result.bytes;
}

// Lets test text be typed in UTF-8 while FromBytes still receives the code page bytes a file on
// disk would hold.
IniFile Parse(std::string_view utf8_text) { return IniFile::FromBytes(Cp1251(utf8_text)); }

// Binary mode keeps CR LF pairs exactly as stored. A path that cannot be opened yields an empty
// string rather than an error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ASSERT inside a void helper only leaves the helper, so a failed write is reported but the
// calling test goes on. trunc makes a rewrite replace any earlier, longer content.
void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// Sorted because directory_iterator order is unspecified. Comparing the full list is how the disk
// tests prove no temporary file was left beside the target.
std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// ---------------------------------------------------------------- reading

TEST(IniFileRead, UnchangedFileIsWrittenBackByteForByte) {
  // Everything a hand-edited or older file may hold: comments, odd spacing,
  // lines that are neither keys nor comments, blank lines, a raw 0x98 byte.
  const std::string text = Cp1251(
      "; ЛОРИС-Дым\r\n"
      "# Created by ЛОРИС-Дым 14.06\r\n"
      "\r\n"
      "[Проект]\r\n"
      "  Имя =  \"Склад №1\"  \r\n"
      "; комментарий\r\n"
      "просто строка\r\n"
      "\t\r\n"
      " [ Этаж 1 ] хвост\r\n"
      "Высота=3,6\r\n");
  // Appended after conversion, so it reaches FromBytes as a raw byte that must survive the round
  // trip unchanged.
  const std::string bytes = text + "Raw=\x98\r\n";
  // Nothing was edited, so every odd spacing, comment, stray line and trailing blank must come
  // back exactly as read.
  EXPECT_EQ(IniFile::FromBytes(bytes).ToBytes(), bytes);
}

// Each case must read A and B the same, and ToBytes must always write CR LF and end the last line
// with one, even when the input had no final line end.
TEST(IniFileRead, EveryKindOfLineEndSplitsLines) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string written;  // what ToBytes makes of it
  };
  const Case cases[] = {
      {"CR LF", "[S]\r\nA=1\r\nB=2\r\n", "[S]\r\nA=1\r\nB=2\r\n"},
      {"LF only", "[S]\nA=1\nB=2\n", "[S]\r\nA=1\r\nB=2\r\n"},
      {"CR only, no final line end", "[S]\rA=1\rB=2", "[S]\r\nA=1\r\nB=2\r\n"},
      // LF CR is two line ends, not one: an empty line between.
      {"LF CR", "[S]\n\rA=1\n\rB=2", "[S]\r\n\r\nA=1\r\n\r\nB=2\r\n"},
      {"CR CR LF", "[S]\r\r\nA=1\r\nB=2", "[S]\r\n\r\nA=1\r\nB=2\r\n"},
  };
  for (const Case& c : cases) {
    const IniFile ini = IniFile::FromBytes(c.bytes);
    EXPECT_EQ(ini.ReadString("S", "A", "-"), "1") << c.what;
    EXPECT_EQ(ini.ReadString("S", "B", "-"), "2") << c.what;
    EXPECT_EQ(ini.ToBytes(), c.written) << c.what;
  }
}

// Lookups fold letter case within each alphabet, including Ё and Ukrainian letters, but never
// equate look-alike letters across alphabets or Е with Ё.
TEST(IniFileRead, SectionsAndKeysIgnoreLetterCaseInLatinAndCyrillic) {
  const IniFile ini = Parse(
      "[Раздел]\r\n"
      "Ключ=1\r\n"
      "[Ventilation]\r\n"
      "FanType=2\r\n"
      "[Ёлка]\r\n"
      "ЁЖ=3\r\n"
      "Ї=4\r\n");
  struct Case {
    std::string_view section;
    std::string_view key;
    std::string_view expected;
  };
  const Case cases[] = {
      {"раздел", "КЛЮЧ", "1"},
      {"РАЗДЕЛ", "ключ", "1"},
      {"ventilation", "FANTYPE", "2"},
      {"ёлка", "ёж", "3"},
      {"ЁЛКА", "Ёж", "3"},
      {"ёлка", "ї", "4"},
      // Different letters stay different: Е is not Ё, Latin a is not Cyrillic а.
      {"Елка", "ЁЖ", "-"},
      {"ёлка", "ЕЖ", "-"},
      {"Раздел", "Ключ ", "-"},
      {"Ventilаtion", "FanType", "-"},  // Cyrillic а inside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini.ReadString(c.section, c.key, "-"), c.expected) << c.section << "/" << c.key;
  }
  // A Cyrillic spelling never matches a Latin name, since folding changes case only and does not
  // transliterate.
  EXPECT_FALSE(ini.HasSection("ВЕНТИЛЯЦИЯ"));
  EXPECT_TRUE(ini.HasSection("VENTILATION"));
  EXPECT_TRUE(ini.HasKey("раздел", "ключ"));
}

// Each pair is compared both ways round to show the comparison is symmetric.
TEST(IniFileRead, NamesCompareLikeTheProfileFunctions) {
  struct Case {
    std::string_view a;
    std::string_view b;
    bool equal;
  };
  const Case cases[] = {
      {"Smoke", "sMOKE", true},
      {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдежзийклмнопрстуфхцчшщъыьэюя", true},
      {"Ё", "ё", true},
      {"ЄІЇҐЎЂЉЊЋЌЏЅЈЃ", "єіїґўђљњћќџѕјѓ", true},
      {"Е", "Ё", false},
      {"И", "Й", false},
      {"a", "а", false},  // Latin and Cyrillic
      {"Key", "Key ", false},
      {"", "", true},
      {"[", "{", false},  // 0x5B and 0x7B differ by 0x20 but are not letters
      {"@", "`", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProfileNamesEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(ProfileNamesEqual(c.b, c.a), c.equal) << c.b << " vs " << c.a;
  }
}

// The key is the text before the first '=', and both key and value lose surrounding blanks. A line
// whose first non-blank character is ';', or one with no '=', holds no key.
TEST(IniFileRead, KeysAndValuesAreSplitAtTheFirstEqualsSign) {
  const IniFile ini = Parse(
      "[S]\r\n"
      "Formula = Q=v*F \r\n"
      "Empty=\r\n"
      "Blank=   \r\n"
      "Quoted=\"Склад №1\"\r\n"
      "=nameless\r\n"
      ";Commented=1\r\n"
      "   ; Indented=1\r\n"
      "no equals sign\r\n");
  EXPECT_EQ(ini.ReadString("S", "Formula", "-"), "Q=v*F");
  // An empty value is a value: the default is only for a missing key.
  EXPECT_EQ(ini.ReadString("S", "Empty", "-"), "");
  EXPECT_TRUE(ini.HasKey("S", "Empty"));
  EXPECT_EQ(ini.ReadString("S", "Blank", "-"), "");
  EXPECT_EQ(ini.ReadString("S", "Missing", "-"), "-");
  EXPECT_FALSE(ini.HasKey("S", "Missing"));
  // Quotes stay: a name typed with quotes comes back with them.
  EXPECT_EQ(ini.ReadString("S", "Quoted", "-"), "\"Склад №1\"");
  // A line starting with '=' gives a key with an empty name, reachable by asking for "".
  EXPECT_EQ(ini.ReadString("S", "", "-"), "nameless");
  EXPECT_FALSE(ini.HasKey("S", "Commented"));
  EXPECT_FALSE(ini.HasKey("S", ";Commented"));
  EXPECT_FALSE(ini.HasKey("S", "Indented"));
  EXPECT_FALSE(ini.HasKey("S", "no equals sign"));
  EXPECT_FALSE(ini.HasKey("Missing", "Formula"));
}

// Keys above the first header are kept as lines but belong to no section, so not even the empty
// section name reaches them.
TEST(IniFileRead, LinesBeforeTheFirstSectionBelongToNoSection) {
  const IniFile ini = Parse(
      "Orphan=1\r\n"
      "[Orphan]\r\n"
      "x=2\r\n");
  EXPECT_FALSE(ini.HasKey("", "Orphan"));
  EXPECT_FALSE(ini.HasKey("Orphan", "Orphan"));
  EXPECT_EQ(ini.SectionNames(), std::vector<std::string>{"Orphan"});
}

// A header may have leading blanks. Its name runs from '[' to the first ']' and is trimmed, and
// anything after that ']' is ignored. "[]" names the empty section, and "[Open" has no ']', so b
// stays in the first section.
TEST(IniFileRead, SectionHeaderNameIsTrimmedAndEndsAtTheFirstBracket) {
  const IniFile ini = Parse(
      "  [  Пожарный отсек 1  ]  ; note\r\n"
      "a=1\r\n"
      "[Open\r\n"  // no ']': not a header, an ordinary line of the section
      "b=2\r\n"
      "[x]y]\r\n"
      "c=3\r\n"
      "[]\r\n"
      "d=4\r\n");
  EXPECT_EQ(ini.ReadString("Пожарный отсек 1", "a", "-"), "1");
  EXPECT_EQ(ini.ReadString("пожарный отсек 1", "b", "-"), "2");
  EXPECT_EQ(ini.ReadString("x", "c", "-"), "3");
  EXPECT_EQ(ini.ReadString("", "d", "-"), "4");
  // SectionNames lists headers in file order.
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Пожарный отсек 1", "x", ""}));
}

// Lookups stop at the first match: k finds 1 before K=1b, and the later [a] is never searched, so
// its only key is unreachable.
TEST(IniFileRead, FirstOfDuplicateSectionsAndKeysWins) {
  const IniFile ini = Parse(
      "[A]\r\n"
      "k=1\r\n"
      "K=1b\r\n"
      "[B]\r\n"
      "x=0\r\n"
      "[a]\r\n"
      "k=2\r\n"
      "only=3\r\n");
  EXPECT_EQ(ini.ReadString("A", "k", "-"), "1");
  // The later section of the same name is not read at all.
  EXPECT_EQ(ini.ReadString("A", "only", "-"), "-");
  EXPECT_FALSE(ini.HasKey("a", "only"));
  // SectionNames leaves out the later [a] because it matches A.
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"A", "B"}));
}

// Integers are trimmed, then read as decimal or 0x hex within int32 range. Anything else gives the
// default: "2147483648" is one more than the int32 maximum, so it returns 77.
TEST(IniFileRead, IntegersAreDecimalOrHexWithTheDefaultOtherwise) {
  struct Case {
    std::string_view value;
    std::int32_t expected;  // with default 77
  };
  const Case cases[] = {
      {"42", 42},
      {"-7", -7},
      {"  12  ", 12},
      {"0x1F", 31},
      {"0X1f", 31},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", 77},
      {"", 77},
      {"abc", 77},
      {"12abc", 77},
      {"1.5", 77},
      {"1 2", 77},
  };
  for (const Case& c : cases) {
    const IniFile ini = Parse("[S]\r\nN=" + std::string(c.value) + "\r\n");
    EXPECT_EQ(ini.ReadInteger("S", "N", 77), c.expected) << "\"" << c.value << "\"";
  }
  // A default-constructed document has no sections, so every read returns its default.
  EXPECT_EQ(IniFile().ReadInteger("S", "N", -5), -5);
}

// A boolean is an integer, with nonzero true and zero false. A value that is not an integer, such
// as "yes" or an empty one, falls back to the default exactly as a missing key does.
TEST(IniFileRead, BooleansAreIntegersWithZeroForFalse) {
  struct Case {
    std::string_view value;
    bool missing;  // no key at all rather than the value
    bool with_default_false;
    bool with_default_true;
  };
  const Case cases[] = {
      {"1", false, true, true},     {"0", false, false, false},   {"-1", false, true, true},
      {"2", false, true, true},     {"0x0", false, false, false}, {"yes", false, false, true},
      {"true", false, false, true}, {"", false, false, true},     {"", true, false, true},
  };
  for (const Case& c : cases) {
    const IniFile ini =
        c.missing ? Parse("[S]\r\n") : Parse("[S]\r\nB=" + std::string(c.value) + "\r\n");
    EXPECT_EQ(ini.ReadBool("S", "B", false), c.with_default_false) << "\"" << c.value << "\"";
    EXPECT_EQ(ini.ReadBool("S", "B", true), c.with_default_true) << "\"" << c.value << "\"";
  }
}

// ReadIniFloat accepts ',' or '.' as the decimal separator, allows an exponent and trims blanks,
// so "  1,5E-3  " gives 0.0015.
TEST(IniFileRead, RealsAcceptEitherSeparator) {
  const IniFile ini = Parse(
      "[Расчёт]\r\n"
      "Point=2.5\r\n"
      "Comma=2,5\r\n"
      "Exponent=  1,5E-3  \r\n"
      "Negative=-0.75\r\n"
      "Text=abc\r\n"
      "Empty=\r\n");
  struct Case {
    std::string_view key;
    double expected;  // with default -1
  };
  const Case cases[] = {
      {"Point", 2.5}, {"Comma", 2.5}, {"Exponent", 0.0015}, {"Negative", -0.75},
      {"Text", -1},   {"Empty", -1},  {"Missing", -1},
  };
  for (const Case& c : cases) {
    // The section is asked for as "расчёт" while the header spells "Расчёт", so case folding
    // applies here too.
    EXPECT_DOUBLE_EQ(ReadIniFloat(ini, "расчёт", c.key, -1), c.expected) << c.key;
  }
  // A missing section returns the default, just as a missing key does.
  EXPECT_DOUBLE_EQ(ReadIniFloat(ini, "Другой", "Point", 9.5), 9.5);
}

// ---------------------------------------------------------------- writing

TEST(IniFileWrite, NewFileHasTheExactBytesOfAProjectFile) {
  // Raw lines go out first, in the order appended. Each section a write creates follows after one
  // blank line.
  IniFile ini;
  ini.AppendRawLine("; ЛОРИС-Дым");
  ini.AppendRawLine("# Created by ЛОРИС-Дым 14.06");
  ini.WriteString("Project", "Name", "Склад");
  ini.WriteInteger("Project", "Floors", 3);
  ini.WriteBool("Options", "Report", true);
  ini.WriteBool("Options", "Draft", false);
  // Spelled as raw bytes so the check covers the encoding itself and not only a round trip through
  // the same converter.
  const std::string expected =
      "; \xCB\xCE\xD0\xC8\xD1-\xC4\xFB\xEC\r\n"
      "# Created by \xCB\xCE\xD0\xC8\xD1-\xC4\xFB\xEC 14.06\r\n"
      "\r\n"
      "[Project]\r\n"
      "Name=\xD1\xEA\xEB\xE0\xE4\r\n"
      "Floors=3\r\n"
      "\r\n"
      "[Options]\r\n"
      "Report=1\r\n"
      "Draft=0\r\n";
  EXPECT_EQ(ini.ToBytes(), expected);
}

TEST(IniFileWrite, FirstSectionOfAnEmptyFileHasNoBlankLineBefore) {
  IniFile ini;
  // Written this way because the literal 2147483648 does not fit in int. Negating it would give a
  // wider type, while this expression stays an int with the minimum value.
  ini.WriteInteger("S", "N", -2147483647 - 1);
  EXPECT_EQ(ini.ToBytes(), "[S]\r\nN=-2147483648\r\n");
}

// A write that matches a key ignoring case rewrites that line in place. It keeps the key spelling
// from the file and drops the blanks around the key and value.
TEST(IniFileWrite, ExistingKeyIsReplacedWhereItStands) {
  IniFile ini = Parse(
      "[S]\r\n"
      "first=1\r\n"
      "  Name = old value \r\n"
      "last=3\r\n");
  ini.WriteString("s", "NAME", "new");
  // Same place, the key as the file spells it.
  EXPECT_EQ(ini.ToBytes(),
            "[S]\r\n"
            "first=1\r\n"
            "Name=new\r\n"
            "last=3\r\n");
}

// Each case writes N=v to section A: the new line goes right after the section's last key line, or
// after the header if the section has none. Blank lines and comments before the next section stay
// below it.
TEST(IniFileWrite, NewKeyGoesAfterTheLastKeyOfItsSection) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;  // once N=v is written to section A
  };
  const Case cases[] = {
      {"blank lines end the section", "[A]\r\nk=1\r\n\r\n\r\n[B]\r\nm=2\r\n",
       "[A]\r\nk=1\r\nN=v\r\n\r\n\r\n[B]\r\nm=2\r\n"},
      {"a comment about the next section stays with it",
       "[A]\r\nk=1\r\n; B holds the fans\r\n[B]\r\nm=2\r\n",
       "[A]\r\nk=1\r\nN=v\r\n; B holds the fans\r\n[B]\r\nm=2\r\n"},
      {"section without keys", "[A]\r\n\r\n[B]\r\nm=2\r\n", "[A]\r\nN=v\r\n\r\n[B]\r\nm=2\r\n"},
      {"last section of the file", "[B]\r\nm=2\r\n\r\n[A]\r\nk=1\r\n",
       "[B]\r\nm=2\r\n\r\n[A]\r\nk=1\r\nN=v\r\n"},
      {"later section of the same name is left alone",
       "[A]\r\nk=1\r\n\r\n[B]\r\nm=2\r\n\r\n[a]\r\nk=2\r\n",
       "[A]\r\nk=1\r\nN=v\r\n\r\n[B]\r\nm=2\r\n\r\n[a]\r\nk=2\r\n"},
  };
  for (const Case& c : cases) {
    IniFile ini = IniFile::FromBytes(c.before);
    ini.WriteString("A", "N", "v");
    EXPECT_EQ(ini.ToBytes(), c.after) << c.what;
  }
}

// A write lands in the first of duplicate sections and replaces only its first matching key. k=1b
// and the later [a] are left as they were.
TEST(IniFileWrite, DuplicateSectionTakesWritesInTheFirstOne) {
  IniFile ini = Parse(
      "[A]\r\n"
      "k=1\r\n"
      "k=1b\r\n"
      "\r\n"
      "[a]\r\n"
      "k=2\r\n");
  ini.WriteString("A", "k", "10");
  EXPECT_EQ(ini.ToBytes(),
            "[A]\r\n"
            "k=10\r\n"
            "k=1b\r\n"
            "\r\n"
            "[a]\r\n"
            "k=2\r\n");
  // Parsing again and reading through the differently spelled "a"/"K" still finds the first
  // section's replaced value, so first-wins holds after a save.
  EXPECT_EQ(IniFile::FromBytes(ini.ToBytes()).ReadString("a", "K", "-"), "10");
}

// A series of writes, each finding the section and key the one before it
// left: new keys stay in the order written, after the last key line; a
// section added by a write takes later writes under any spelling of its
// name; a later duplicate stays untouched.
TEST(IniFileWrite, SuccessiveWritesFindWhatEarlierWritesMade) {
  // Шахта0 matches the later шахта0 when case is ignored, so only the first section takes writes.
  IniFile ini = Parse(
      "[Шахта0]\r\n"
      "a=1\r\n"
      "; о следующей секции\r\n"
      "[Шахта1]\r\n"
      "b=2\r\n"
      "[шахта0]\r\n"
      "a=9\r\n");
  ini.WriteString("ШАХТА0", "n1", "x");
  ini.WriteString("Шахта0", "n2", "y");
  // N1 matches the n1 line added two writes earlier and replaces its value in place.
  ini.WriteString("шахта0", "N1", "z");
  // The new section goes to the end of the file, after the duplicate шахта0, with one blank line
  // before it.
  ini.WriteString("Шахта2", "c", "3");
  ini.WriteString("ШАХТА2", "d", "4");
  ini.WriteString("Шахта1", "b", "5");
  EXPECT_EQ(ini.ToBytes(), Cp1251("[Шахта0]\r\n"
                                  "a=1\r\n"
                                  "n1=z\r\n"
                                  "n2=y\r\n"
                                  "; о следующей секции\r\n"
                                  "[Шахта1]\r\n"
                                  "b=5\r\n"
                                  "[шахта0]\r\n"
                                  "a=9\r\n"
                                  "\r\n"
                                  "[Шахта2]\r\n"
                                  "c=3\r\n"
                                  "d=4\r\n"));
  EXPECT_EQ(ini.ReadString("шахта2", "D", "-"), "4");
  // The duplicate шахта0 is left out, and the section added by a write shows up at once.
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Шахта0", "Шахта1", "Шахта2"}));

  // A copy keeps its own lookups.
  IniFile copy = ini;
  // Changing the copy must not show through in the original's reads.
  copy.WriteString("Шахта2", "c", "30");
  EXPECT_EQ(copy.ReadString("Шахта2", "c", "-"), "30");
  EXPECT_EQ(ini.ReadString("Шахта2", "c", "-"), "3");
}

// A new section goes at the end, with a blank line before it unless the file is empty or already
// ends with a blank line. For "[A]\r\nk=1\r\n\r\n" the existing blank line is reused and none is
// added.
TEST(IniFileWrite, NewSectionIsAddedAtTheEndOneBlankLineApart) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"ends with a key", "[A]\r\nk=1\r\n", "[A]\r\nk=1\r\n\r\n[C]\r\nc=1\r\n"},
      {"ends with a blank line", "[A]\r\nk=1\r\n\r\n", "[A]\r\nk=1\r\n\r\n[C]\r\nc=1\r\n"},
      {"ends with a header", "[A]\r\n", "[A]\r\n\r\n[C]\r\nc=1\r\n"},
      {"only a comment header", "; header\r\n", "; header\r\n\r\n[C]\r\nc=1\r\n"},
      {"empty", "", "[C]\r\nc=1\r\n"},
  };
  for (const Case& c : cases) {
    IniFile ini = IniFile::FromBytes(c.before);
    ini.WriteString("C", "c", "1");
    EXPECT_EQ(ini.ToBytes(), c.after) << c.what;
  }
}

// A commented-out line is not a key, so the write adds a new key line after the header, as for a
// section with no keys, above the comment.
TEST(IniFileWrite, CommentedKeyIsNotReplacedButAdded) {
  IniFile ini = Parse("[S]\r\n;Key=old\r\n");
  ini.WriteString("S", "Key", "new");
  EXPECT_EQ(ini.ToBytes(), "[S]\r\nKey=new\r\n;Key=old\r\n");
}

// Before and After bracket the written value so any stray line break would show up as a broken
// neighbour or an extra section.
TEST(IniFileWrite, ValuesReadBackAsWritten) {
  struct Case {
    std::string_view written;
    std::string_view read;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"a=b=c", "a=b=c"},
      {"; not a comment", "; not a comment"},
      {"[Section]", "[Section]"},
      {"\"в кавычках\"", "\"в кавычках\""},
      {"", ""},
      // What a line cannot hold: blanks at the ends, line breaks.
      {"  padded\t", "padded"},
      {"two\r\nlines", "two  lines"},
      {"\n[Evil]\nk=x", "[Evil] k=x"},
  };
  for (const Case& c : cases) {
    IniFile ini = Parse("[S]\r\nBefore=1\r\n");
    ini.WriteString("S", "Value", c.written);
    ini.WriteString("S", "After", "2");
    const IniFile reread = IniFile::FromBytes(ini.ToBytes());
    EXPECT_EQ(reread.ReadString("S", "Value", "-"), c.read) << c.written;
    // The document in memory already reads the cleaned value, so the cleaning happens at write
    // time and not in ToBytes.
    EXPECT_EQ(ini.ReadString("S", "Value", "-"), c.read) << c.written;
    EXPECT_EQ(reread.ReadString("S", "After", "-"), "2") << c.written;
    // Only S exists after parsing again, showing no value created a header.
    EXPECT_EQ(reread.SectionNames(), std::vector<std::string>{"S"}) << c.written;
  }
}

// 0.4 * 3 is not exactly 1.2 in binary floating point, yet it is written as "1,2" and "1.2", so
// WriteFloat does not print the rounding noise. The separator argument chooses the character.
TEST(IniFileWrite, NumbersAndFlagsRoundTrip) {
  IniFile ini;
  ini.WriteInteger("N", "Min", std::numeric_limits<std::int32_t>::min());
  ini.WriteInteger("N", "Max", std::numeric_limits<std::int32_t>::max());
  ini.WriteBool("N", "On", true);
  ini.WriteBool("N", "Off", false);
  ini.WriteFloat("N", "Comma", 0.4 * 3, ',');
  ini.WriteFloat("N", "Point", 0.4 * 3, '.');
  const IniFile reread = IniFile::FromBytes(ini.ToBytes());
  EXPECT_EQ(reread.ReadInteger("N", "Min", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reread.ReadInteger("N", "Max", 0), std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(reread.ReadBool("N", "On", false));
  EXPECT_FALSE(reread.ReadBool("N", "Off", true));
  EXPECT_EQ(reread.ReadString("N", "Comma", "-"), "1,2");
  EXPECT_EQ(reread.ReadString("N", "Point", "-"), "1.2");
  EXPECT_DOUBLE_EQ(ReadIniFloat(reread, "N", "Comma", 0), 1.2);
}

// Each name would parse back differently or not at all, for example through a ']' ending the
// header early, a line break, blanks that parsing trims, an '=' inside the key or a leading ';'.
// Such names are refused with invalid_argument.
TEST(IniFileWrite, NamesThatCouldNotBeReadBackAreRefused) {
  struct Case {
    std::string_view section;
    std::string_view key;
  };
  const Case cases[] = {
      {"A]B", "k"},
      {"A\r\nB", "k"},
      {" A", "k"},
      {"A\t", "k"},
      {"A", "k=v"},
      {"A", "k\n"},
      {"A", " k"},
      {"A", "k "},
      {"A", ";k"},
      {"A", "[k]"},
      // With a ']' in some later value "[k=x]" would be a section header.
      {"A", "[k"},
  };
  IniFile ini = Parse("[A]\r\nk=1\r\n");
  const std::string before = ini.ToBytes();
  for (const Case& c : cases) {
    EXPECT_THROW(ini.WriteString(c.section, c.key, "v"), std::invalid_argument)
        << c.section << "/" << c.key;
  }
  // Refused writes must leave the document exactly as it was.
  EXPECT_EQ(ini.ToBytes(), before);
  // Names that do come back the same are fine, empty ones included.
  ini.WriteString("[A", "k]", "[1]");
  // Empty names round-trip as the header "[]" and the line "=2".
  ini.WriteString("", "", "2");
  const IniFile reread = IniFile::FromBytes(ini.ToBytes());
  EXPECT_EQ(reread.ReadString("[a", "K]", "-"), "[1]");
  EXPECT_EQ(reread.ReadString("", "", "-"), "2");
}

// WriteString accepts any UTF-8 text, and the check against the code page happens when ToBytes
// encodes. ToBytes then throws IniFileError naming the character in «» and naming the code page.
TEST(IniFileWrite, CharacterOutsideTheCodePageIsNamedNotReplaced) {
  IniFile ini;
  ini.WriteString("Расчёт", "Формула", "Ψ = 2");
  try {
    (void)ini.ToBytes();
    FAIL() << "ToBytes accepted a character code page 1251 does not have";
  } catch (const IniFileError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("«Ψ»"), std::string::npos) << message;
    EXPECT_NE(message.find("1251"), std::string::npos) << message;
  }
  // The euro sign is in the code page.
  ini.WriteString("Расчёт", "Формула", "€ = 2");
  // The rewrite replaced the only unencodable value, so encoding now succeeds.
  EXPECT_EQ(ini.ToBytes(), Cp1251("[Расчёт]\r\nФормула=€ = 2\r\n"));
}

// AppendRawLine splits on CR LF or LF, so one call can add several lines, and an empty string adds
// one blank line.
TEST(IniFileWrite, RawLinesWithLineBreaksBecomeSeveralLines) {
  IniFile ini;
  ini.AppendRawLine("; one\r\n; two\n; three");
  ini.AppendRawLine("");
  EXPECT_EQ(ini.ToBytes(), "; one\r\n; two\r\n; three\r\n\r\n");
}

// ---------------------------------------------------------------- on disk

class IniFileOnDisk : public testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX in place, hence the mutable string. The ASSERT stops a test that
  // has no folder to work in.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "loris-ini-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  // Write permission is restored first because one test leaves the folder read-only, which would
  // make removal fail. The error_code keeps a failed cleanup from throwing out of TearDown.
  void TearDown() override {
    ::chmod(folder_.c_str(), 0700);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path folder_;
};

// The file name is Cyrillic, while the content must be code page bytes, given here raw so the
// encoding itself is checked.
TEST_F(IniFileOnDisk, CyrillicIsStoredAsCodePage1251) {
  const fs::path path = folder_ / "Проект.ini";
  IniFile ini;
  ini.WriteString("Проект", "Имя", "Проект");
  ini.Save(path.string());
  EXPECT_EQ(ReadBytes(path),
            "[\xCF\xF0\xEE\xE5\xEA\xF2]\r\n"
            "\xC8\xEC\xFF=\xCF\xF0\xEE\xE5\xEA\xF2\r\n");
  const IniFile loaded = IniFile::Load(path.string());
  EXPECT_EQ(loaded.ReadString("ПРОЕКТ", "имя", "-"), "Проект");
  // Only the saved file remains, with no temporary beside it.
  EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"Проект.ini"});
}

// LF line ends in the old file come back as CR LF, and comments survive the edit. The check on
// mode 0640 shows that saving, which finishes with a rename step as the fault test below injects,
// still keeps the old permissions.
TEST_F(IniFileOnDisk, SavingAnEditedFileKeepsItsCommentsAndPermissions) {
  const fs::path path = folder_ / "house.ini";
  WriteBytes(path, Cp1251("; ЛОРИС-Дым\n# Created by ЛОРИС-Дым 14.06\n\n[S]\nk=1\n"));
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

  IniFile ini = IniFile::Load(path.string());
  ini.WriteString("S", "k", "2");
  ini.Save(path.string());

  EXPECT_EQ(ReadBytes(path),
            Cp1251("; ЛОРИС-Дым\r\n# Created by ЛОРИС-Дым 14.06\r\n\r\n[S]\r\nk=2\r\n"));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"house.ini"});
}

// The link is relative. After Save the link must still be a link and the file it points to must
// hold the new bytes.
TEST_F(IniFileOnDisk, SavingThroughALinkReplacesTheLinkedFile) {
  const fs::path real = folder_ / "real.ini";
  const fs::path link = folder_ / "link.ini";
  WriteBytes(real, "[S]\r\nk=1\r\n");
  fs::create_symlink(real.filename(), link);
  IniFile ini = IniFile::Load(link.string());
  ini.WriteString("S", "k", "2");
  ini.Save(link.string());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(real), "[S]\r\nk=2\r\n");
  EXPECT_EQ(FolderEntries(folder_), (std::vector<std::string>{"link.ini", "real.ini"}));
}

// Every failed save leaves the previous file byte for byte and no temporary
// file behind.
TEST_F(IniFileOnDisk, FailedSaveLeavesTheOldFileAlone) {
  const fs::path path = folder_ / "old.ini";
  const std::string old_bytes = "[S]\r\nk=old\r\n";
  WriteBytes(path, old_bytes);
  IniFile ini = IniFile::FromBytes(old_bytes);

  // A character the code page lacks: nothing may be written at all.
  ini.WriteString("S", "k", "Ψ");
  try {
    ini.Save(path.string());
    FAIL() << "saved a character code page 1251 does not have";
  } catch (const IniFileError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_NE(message.find("«Ψ»"), std::string::npos) << message;
  }
  EXPECT_EQ(ReadBytes(path), old_bytes);
  EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"old.ini"});

  // The disk refusing the bytes half way (the file size limit stands in for
  // a full disk, and works for root too).
  ini.WriteString("S", "k", std::string(4096, 'x'));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 1024;
  // SIGXFSZ is ignored so that going over the size limit makes the write return an error instead
  // of ending the test process.
  const auto previous_handler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  std::string message;
  try {
    ini.Save(path.string());
  } catch (const IniFileError& error) {
    threw = true;
    message = error.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previous_handler);
  EXPECT_TRUE(threw);
  EXPECT_NE(message.find("Не удается записать файл \"" + path.string() + "\""), std::string::npos)
      << message;
  EXPECT_EQ(ReadBytes(path), old_bytes);
  EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"old.ini"});
}

// The target is a non-empty folder, so replacing it must fail. The folder and its contents must be
// left untouched and the temporary removed.
TEST_F(IniFileOnDisk, SaveOverAFolderFailsAndCleansUp) {
  const fs::path target = folder_ / "project.ini";
  fs::create_directory(target);
  WriteBytes(target / "inside.txt", "keep");
  IniFile ini;
  ini.WriteString("S", "k", "1");
  EXPECT_THROW(ini.Save(target.string()), IniFileError);
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(ReadBytes(target / "inside.txt"), "keep");
  EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"project.ini"});
}

// The parent folder does not exist, and nothing may be created in folder_.
TEST_F(IniFileOnDisk, SaveIntoAMissingFolderFails) {
  const fs::path target = folder_ / "missing" / "project.ini";
  IniFile ini;
  ini.WriteString("S", "k", "1");
  EXPECT_THROW(ini.Save(target.string()), IniFileError);
  EXPECT_TRUE(FolderEntries(folder_).empty());
}

TEST_F(IniFileOnDisk, SaveIntoAReadOnlyFolderLeavesTheOldFile) {
  const fs::path path = folder_ / "old.ini";
  WriteBytes(path, "[S]\r\nk=old\r\n");
  ASSERT_EQ(::chmod(folder_.c_str(), 0555), 0);
  // Root writes into read-only folders: for root the refusal is injected.
  std::optional<ScopedFileFailure> refusal;
  // Only the open step is made to fail, with EACCES, so the message must match the ordinary
  // permission error word for word.
  if (::geteuid() == 0) refusal.emplace(FileStep::kOpen, 1, EACCES);
  IniFile ini;
  ini.WriteString("S", "k", "new");
  try {
    ini.Save(path.string());
    ADD_FAILURE() << "saved into a read-only folder";
  } catch (const IniFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Не удается записать файл \"" + path.string() + "\": Отказано в доступе.");
  }
  // The injected failure is dropped before permissions are restored and the file is read back.
  refusal.reset();
  ::chmod(folder_.c_str(), 0700);
  EXPECT_EQ(ReadBytes(path), "[S]\r\nk=old\r\n");
  EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"old.ini"});
}

TEST_F(IniFileOnDisk, FailedRenameLeavesTheOldFileAndNoTemporary) {
  const fs::path path = folder_ / "old.ini";
  WriteBytes(path, "[S]\r\nk=old\r\n");
  IniFile ini = IniFile::Load(path.string());
  ini.WriteString("S", "k", "new");
  {
    // The failure lasts only for this block, so the checks below run with normal file operations.
    const ScopedFileFailure failure(FileStep::kRename, 1, ENOSPC);
    try {
      ini.Save(path.string());
      ADD_FAILURE() << "the failed rename went unnoticed";
    } catch (const IniFileError& error) {
      EXPECT_EQ(std::string(error.what()),
                "Не удается записать файл \"" + path.string() + "\": Нет места на устройстве.");
    }
  }
  EXPECT_EQ(ReadBytes(path), "[S]\r\nk=old\r\n");
  EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"old.ini"});
}

// Both a missing path and a folder must throw IniFileError, and the message names the path.
TEST_F(IniFileOnDisk, LoadingWhatIsNotAFileThrows) {
  const fs::path missing = folder_ / "нет.ini";
  try {
    (void)IniFile::Load(missing.string());
    FAIL() << "loaded a missing file";
  } catch (const IniFileError& error) {
    EXPECT_NE(std::string(error.what()).find("Не удается открыть файл \"" + missing.string()),
              std::string::npos)
        << error.what();
  }
  EXPECT_THROW((void)IniFile::Load(folder_.string()), IniFileError);
}

// A device, a pipe or a file far larger than any project is refused with a
// message naming it, never read forever.
TEST_F(IniFileOnDisk, LoadingOnlyReadsRegularFilesOfASaneSize) {
  const fs::path huge = folder_ / "huge.smkprj";
  WriteBytes(huge, "[S]\r\nk=1\r\n");
  ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxInputFileBytes) + 1), 0);
  const fs::path pipe = folder_ / "pipe.smkprj";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {huge.string(), pipe.string(), std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    try {
      (void)IniFile::Load(path);
      ADD_FAILURE() << "loaded";
    } catch (const IniFileError& error) {
      // rfind at position 0 succeeds only when the message starts with this prefix, so the reason
      // after it may vary by case.
      EXPECT_EQ(std::string(error.what()).rfind("Не удается открыть файл \"" + path + "\": ", 0),
                0u)
          << error.what();
    }
  }
}

// Load splits lines on LF alone and CR alone, just as FromBytes does.
TEST_F(IniFileOnDisk, LoadReadsLfOnlyAndCrOnlyFiles) {
  const fs::path lf = folder_ / "lf.ini";
  const fs::path cr = folder_ / "cr.ini";
  WriteBytes(lf, Cp1251("[Дым]\nКлапан=КДМ-2\n"));
  WriteBytes(cr, Cp1251("[Дым]\rКлапан=КДМ-2\r"));
  EXPECT_EQ(IniFile::Load(lf.string()).ReadString("дым", "клапан", "-"), "КДМ-2");
  EXPECT_EQ(IniFile::Load(cr.string()).ReadString("дым", "клапан", "-"), "КДМ-2");
}

}  // namespace
}  // namespace loris
