/*
 * Tests the smoke-exhaust RTF report byte for byte, against expected lines passed through the same
 * text encoder the report uses. The helpers build those expected bytes. Written runs one line
 * writer on an empty document, Encoded encodes a literal line, and Preamble captures the fixed
 * heading. Hex mimics the hex-escaped heading, and WithSeparator swaps decimal commas for another
 * separator. Each page the wizard accepts appends its input lines to a text buffer that starts
 * with the preamble. Document then joins the RTF header, that text, the formula buffer and a
 * closing brace.
 */
#include "smoke_exhaust/smoke_report.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "reports/rtf_document.h"
#include "smoke_exhaust/network_sections.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {
namespace {

// What writing through a report's input-line writer appends to its text buffer.
template <class Write>
std::string Written(char separator, Write write) {
  // An empty document means the result holds only what the writer adds.
  RtfDocument doc;
  {
    // The writer lives only inside this block, so the bytes are read after it is gone.
    FormulaWriter w(doc, separator, FormulaBytes::kEscaped);
    write(w);
  }
  return doc.Bytes();
}

// Expected lines go through RTFAddText, the same encoder the report uses, so Cyrillic and escapes
// compare byte for byte.
std::string Encoded(std::string_view line) {
  RtfDocument doc;
  RTFAddText(doc, line);
  return doc.Bytes();
}

std::string Preamble() {
  RtfDocument doc;
  AddSmokeReportPreamble(doc);
  return doc.Bytes();
}

// Text as RTFAddHexText writes it: every code page 1251 byte as \'xx.
std::string Hex(std::string_view utf8) {
  std::string out;
  // The text is converted to code page 1251 first. Every byte, ASCII included, then becomes \'xx
  // with two lowercase hex digits; for example, a space becomes \'20.
  for (unsigned char byte : Utf8ToCp1251(utf8).bytes) {
    // Eight bytes hold the four-character escape plus its terminator.
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\'%02x", byte);
    out += escape;
  }
  return out;
}

std::string WithSeparator(std::string text, char separator) {
  // The expected lines are already written with commas, so ',' needs no change.
  if (separator == ',') return text;
  // The expected lines below write numbers with a comma; only those commas
  // stand between two digits.
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == ',' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      text[i] = separator;
    }
  }
  return text;
}

// The input lines of the default project accepted on page 2, written out
// by hand from the wording of each line.
const std::vector<std::string> kDefaultPage2Lines = {
    "\\par\\b Наименование проекта:  \\b0\\par ",
    "\\par\\b Вариант:    Удаление дыма из вестибюлей, холлов, коридоров, торговых моллов,"
    "\\par\\tab\\tab атриумов и т.п., смежных с горящим помещением\\b0\\par ",
    "\\par\\b Тип здания:    Общественное\\b0\\par ",
    "\\par\\b Размеры помещения, a x b x h:    5 x 4 x 3,9 м\\b0\\par ",
    "\\par\\b Размеры проемов, A\\sub i\\nosupersub  x H\\sub i\\nosupersub :\\b0\\par ",
    "\\tab\\tab 1 x 2,1 м\\par ",
    "\\par\\b Горючие вещества:\\b0\\par ",
    "\\tab Мебель; дерево + облицовка\\par ",
    "\\tab     m\\sub i\\nosupersub  = 500 кг      Q\\sub нi\\nosupersub  = 14,4 МДж/кг      "
    "\\u0936?\\sub i\\nosupersub  = 0,0135 кг/м\\super 2\\nosupersub /с\\par ",
    "\\par\\b Температура воздуха в помещении, t\\sub r\\nosupersub :    20 °C\\b0\\par ",
    "\\par\\b Теплота сгорания дерева, Q\\sub нд\\nosupersub :    13,8 МДж/кг \\b0 (константа)"
    "\\b0\\par ",
};

// An empty optional from Next means the page was accepted. Two calls accept pages 1 and 2 of the
// default project.
TEST(SmokeReport, DefaultProjectAfterPageTwoByteForByte) {
  for (const char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    SmokeWizard wizard(separator);
    ASSERT_FALSE(wizard.Next().has_value());
    ASSERT_FALSE(wizard.Next().has_value());
    // The expected text is the preamble followed by each hand-written line, with its separator
    // swapped and then encoded.
    std::string expected = Preamble();
    for (const std::string& line : kDefaultPage2Lines) {
      expected += Encoded(WithSeparator(line, separator));
    }
    EXPECT_EQ(wizard.Report().TextBuffer().Bytes(), expected);
    // The lines are written with Cyrillic as \'xx escapes.
    EXPECT_NE(expected.find("\\'ce\\'e1\\'f9\\'e5\\'f1\\'f2\\'e2\\'e5\\'ed\\'ed\\'ee\\'e5"),
              std::string::npos);  // "Общественное"
  }
}

TEST(SmokeReport, DocumentAssembly) {
  // After one accepted page, Document equals header + text buffer + "\\par " + "}". The formula
  // buffer adds nothing here.
  SmokeWizard wizard(',');
  ASSERT_FALSE(wizard.Next().has_value());
  const SmokeReport& report = wizard.Report();
  RtfDocument header;
  RTFBegin(header);
  EXPECT_EQ(report.Document().Bytes(),
            header.Bytes() + report.TextBuffer().Bytes() + "\\par " + "}");

  // A fresh report's formula buffer is cleared and given its own RTF header plus "formula}", so
  // its place in Document is easy to spot.
  SmokeReport fresh;
  fresh.FormulaBuffer().Clear();
  RTFBegin(fresh.FormulaBuffer());
  RTFAddRaw(fresh.FormulaBuffer(), "formula}");
  // After Show, Document is header + preamble + "\\par " + the whole formula buffer + "}". A fresh
  // report's text buffer already holds the preamble.
  fresh.Show();
  EXPECT_EQ(fresh.Document().Bytes(),
            header.Bytes() + Preamble() + "\\par " + fresh.FormulaBuffer().Bytes() + "}");
  // Start empties the formula buffer and resets the text buffer to just the preamble.
  fresh.Start();
  EXPECT_EQ(fresh.FormulaBuffer().Size(), 0u);
  EXPECT_EQ(fresh.TextBuffer().Bytes(), Preamble());
}

TEST(SmokeReport, PreambleHasNoteTitleAndHexHeading) {
  const std::string preamble = Preamble();
  // rfind at position 0 returns 0 only when the preamble starts with this prefix.
  EXPECT_EQ(preamble.rfind("\\pard\\f0\\fs16\\par\\qc ", 0), 0u);
  EXPECT_NE(preamble.find("\\pard\\b\\f0\\fs20\\par\\qc " +
                          Encoded("РАСЧЕТ СИСТЕМЫ ВЫТЯЖНОЙ\\par ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ") +
                          "\\par\\pard\\fi118\\b0"),
            std::string::npos);
  // The final heading goes through hex escaping, unlike the title above it, which uses the normal
  // text encoding.
  EXPECT_TRUE(preamble.ends_with("\\pard\\fi708\\b\\f0\\fs20\\par " + Hex("ИСХОДНЫЕ ДАННЫЕ") +
                                 "\\par\\pard\\fi118\\b0"));
}

TEST(SmokeReport, RoomLinesWithSprinklersAndFloorArea) {
  SmokeWizard wizard(',');
  // The name holds braces and a backslash. The line must show them escaped as \{, \} and \\.
  wizard.SetProjectNameText("Зал {A}\\1");
  wizard.SelectVariant(SmokeVariant::kGallery);
  wizard.SelectInTown(false);
  wizard.SelectAupt(kAuptSprinklers4x4);
  wizard.SelectRoomSizeVariant(kRoomSizeFloorArea);
  wizard.SetText(SmokeEdit::kFloorA, "1200,456");
  wizard.SetText(SmokeEdit::kRoomW, "30");
  wizard.SetText(SmokeEdit::kRoomH, "12");
  // The report shows the typed 1200,456 as 1200,46 and 2,999 as 2,99. The smoke-layer line, h - H,
  // prints with two decimals as 9,00.
  wizard.SetText(SmokeEdit::kNoSmkH, "2,999");
  ASSERT_FALSE(wizard.Next().has_value());
  // For a gallery outside town with sprinklers and a given floor area, the report adds location
  // and sprinkler lines. Floor area, minimum width and height replace the a x b x h line.
  const std::vector<std::string> lines = {
      "\\par\\b Наименование проекта:  Зал \\{A\\}\\\\1\\b0\\par ",
      "\\par\\b Вариант:    Удаление дыма из залов атриумов, при пожаре непосредственно"
      "\\par\\tab\\tab под галереей на уровне основания атриума\\b0\\par ",
      "\\par\\b Местонахождение:    за городом\\b0\\par ",
      "\\par\\b Система АУПТ:    спринклеры 4 x 4 м\\b0\\par ",
      "\\par\\b Площадь пола, F\\sub f\\nosupersub :    1200,46 м\\super 2\\nosupersub \\b0\\par ",
      "\\par\\b Минимальная ширина, b:    30 м\\b0\\par ",
      "\\par\\b Высота помещения, h:    12 м\\b0\\par ",
      "\\par\\b Высота незадымляемой зоны, H\\sub НЗ\\nosupersub :    2,99 м\\b0\\par ",
      "\\par\\b Предельная толщина дымового слоя, H\\sub sm\\nosupersub  = "
      "(h - H\\sub НЗ\\nosupersub ):    9,00 м\\b0\\par ",
  };
  std::string expected = Preamble();
  for (const std::string& line : lines) expected += Encoded(line);
  EXPECT_EQ(wizard.Report().TextBuffer().Bytes(), expected);
}

TEST(SmokeReport, VariantAndOptionLines) {
  // Each call runs one line function alone on an empty document, with ',' as the separator.
  EXPECT_EQ(
      Written(',', [&](FormulaWriter& w) { smoke_lines::Variant(w, SmokeVariant::kRoom); }),
      Encoded("\\par\\b Вариант:    Удаление дыма из зальных помещений различного назначения и"
              "\\par\\tab\\tab атриумов\\b0\\par "));
  EXPECT_EQ(
      Written(',', [&](FormulaWriter& w) { smoke_lines::Variant(w, SmokeVariant::kParking); }),
      Encoded("\\par\\b Вариант:    Удаление дыма из закрытых надземных и подземных автостоянок"
              "\\b0\\par "));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::BuildingType(w, true); }),
            Encoded("\\par\\b Тип здания:    Жилое\\b0\\par "));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::Location(w, true); }),
            Encoded("\\par\\b Местонахождение:    в городе\\b0\\par "));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::Sprinklers(w, kAuptSprinklers3x3); }),
            Encoded("\\par\\b Система АУПТ:    спринклеры 3 x 3 м\\b0\\par "));
}

TEST(SmokeReport, PageThreeAndFourLines) {
  // Uses the '.' separator and the parking variant. One default section is added so the section
  // block has one entry.
  SmokeWizard wizard('.');
  wizard.SelectVariant(SmokeVariant::kParking);
  wizard.SetText(SmokeEdit::kFirePower, "2500.5");
  wizard.SetText(SmokeEdit::kOutAirTemp, "-28.456");
  wizard.SetText(SmokeEdit::kWindSpeed, "1.999999");
  wizard.Project().Sections.push_back({});
  // Four accepted pages append the page 3 and 4 lines. Only the tail of the buffer is compared.
  for (int i = 0; i < 4; ++i) ASSERT_FALSE(wizard.Next().has_value());
  // Perimeter 18 = 2·(5 + 4) and area 20 come from the default 5 x 4 room. -28.456 shows as -28.45
  // and 1.999999 as 2. The empty section prints a 0 x 0 valve.
  const std::vector<std::string> tail = {
      "\\par\\b Макс. периметр горизонтального сечения дымового слоя, l\\sub sm\\nosupersub :    "
      "18 м\\b0\\par ",
      "\\par\\b Эквивалентная площадь горизонтального сечения дымового слоя, "
      "A\\sub sm\\nosupersub :    20 м\\super 2\\nosupersub \\b0\\par ",
      "\\par\\b Коэффициент теплопотерь на излучение, r:    0.75\\b0\\par ",
      "\\par\\b Температура наружного воздуха, t\\sub Н\\nosupersub :    -28.45 °C\\b0\\par ",
      "\\par\\b Скорость ветра, V\\sub В\\nosupersub :    2 м/с\\b0\\par ",
      "\\par\\b Участки сети вытяжной противодымной вентиляции (всего 1)\\b0\\par ",
      "Участок 1:\\par     Клапан 0 x 0 мм,     Сечение 0 м\\super 2\\nosupersub \\par ",
  };
  std::string expected;
  for (const std::string& line : tail) expected += Encoded(line);
  EXPECT_TRUE(wizard.Report().TextBuffer().Bytes().ends_with(expected));
  // The fire-power line may sit anywhere in the buffer; it must keep the typed 2500.5 with the dot
  // separator.
  EXPECT_NE(
      wizard.Report().TextBuffer().Bytes().find(Encoded(
          "\\par\\b Мощность тепловыделения, Q\\sub f\\nosupersub :    2500.5 кВт\\b0\\par ")),
      std::string::npos);
}

TEST(SmokeReport, CorridorPageThreeLines) {
  // These lines are checked one at a time. Whole numbers print without decimals (90, 2, 0, 9) and
  // fractions with the separator (1,2, 0,85).
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::SmokeK(w, 1.2); }),
            Encoded("\\par\\b Коэффициент, k\\sub sm\\nosupersub :    1,2\\b0\\par "));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::CorridorArea(w, 90); }),
            Encoded("\\par\\b Площадь коридора, A\\sub c\\nosupersub:    90 м\\super 2\\nosupersub "
                    "\\b0\\par "));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::ExitDoorArea(w, 2); }),
            Encoded("\\par\\b Площадь двери при выходе из коридора, A\\sub d\\nosupersub:    "
                    "2 м\\super 2\\nosupersub \\b0\\par "));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::CorridorSmokeLayer(w, 2.5); }),
            Encoded("\\par\\b Предельная толщина дымового слоя, H\\sub sm\\nosupersub  = "
                    "(h\\sub к\\nosupersub  - H\\sub НЗ\\nosupersub ):    2,5 м\\b0\\par "));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::FirstStoreyLevel(w, 0); }),
            Encoded("\\par\\b Отметка первого обслуживаемого этажа, h\\sub 1\\nosupersub :    0 "
                    "м\\b0\\par "));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::BurnK(w, 0.85); }),
            Encoded("\\par\\b Полнота сгорания, \\u0951?:    0,85\\b0\\par "));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::GallerySmokeHeight(w, 9); }),
            Encoded("\\par\\b Высота от потолка галереи до нижней границы дымового слоя, "
                    "Z\\sub b\\nosupersub :    9 м\\b0\\par "));
}

// The section list takes its defaults from the add dialog; only the name and horizontal length are
// set here. The valve 800 x 600, area 0,453 and vertical values expected below come from those
// defaults. The first record is returned.
Ychastok_record Section(std::string name, double hl) {
  SectionList sections;
  SectionDialogValues values;
  PrepareAddDialog(sections, values);
  values.name = std::move(name);
  values.horizontal.length = hl;
  AppendSections(sections, values);
  return sections.front();
}

TEST(SmokeReport, ValveLineForEverySectionButTheLastOrTheOnlyOne) {
  const Ychastok_record first = Section("1 этаж", 0);
  const std::string valve =
      "    Клапан 800 x 600 мм,     Сечение 0,453 м\\super 2\\nosupersub \\par ";
  const std::string vertical =
      "    Вертикальный участок\\par \\tab F\\sub Ш\\nosupersub  = 0,48 м\\super 2\\nosupersub ,"
      "     L\\sub Ш\\nosupersub  = 3 м,     \\u0950?\\sub Ш\\nosupersub  = 0,     Металл,"
      "     K\\sub c\\nosupersub  = 1\\par ";
  // One section: its valve line.
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::Section(w, first, 1, 1); }),
            Encoded("Участок 1 - 1 этаж:\\par " + valve + vertical));
  // Three sections: valve lines for sections 1 and 2 only.
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::Section(w, first, 1, 3); }),
            Encoded("Участок 1 - 1 этаж:\\par " + valve + vertical));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::Section(w, first, 2, 3); }),
            Encoded("Участок 2 - 1 этаж:\\par " + valve + vertical));
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::Section(w, first, 3, 3); }),
            Encoded("Участок 3 - 1 этаж:\\par " + vertical));

  SmokeWizard wizard(',');
  // Three copies of the same section are added. The third one's storey is cleared so its header
  // reads "Участок 3:" without " - name".
  for (int i = 0; i < 3; ++i) wizard.Project().Sections.push_back(first);
  wizard.Project().Sections[2].Storey.clear();
  // After four pages the buffer ends with section 2 (with its valve line) and then section 3
  // (without one).
  for (int i = 0; i < 4; ++i) ASSERT_FALSE(wizard.Next().has_value());
  const std::string& text = wizard.Report().TextBuffer().Bytes();
  EXPECT_TRUE(text.ends_with(
      Encoded("Участок 2 - 1 этаж:\\par " + valve + vertical + "Участок 3:\\par " + vertical)));
}

TEST(SmokeReport, HorizontalLineOnlyWithSectionAndLength) {
  // With no name, the header reads just "Участок 1:". Length 12.345 shows as 12,34 and HZ 1.23456
  // as 1,23. The concrete material gives k_c 1,7.
  Ychastok_record section = Section("", 12.345);
  section.HZ = 1.23456;
  SetHorizontalMaterial(section, "Бетон");
  const std::string horizontal =
      "    Горизонтальный участок\\par \\tab F\\sub ВВ\\nosupersub  = 0,48 м\\super 2\\nosupersub ,"
      "     L\\sub ВВ\\nosupersub  = 12,34 м,     \\u0950?\\sub ВВ\\nosupersub  = 1,23,     Бетон,"
      "     k\\sub c\\nosupersub  = 1,7\\par ";
  EXPECT_NE(Written(',', [&](FormulaWriter& w) { smoke_lines::Section(w, section, 1, 2); })
                .find(Encoded(horizontal)),
            std::string::npos);
  // A zero or negative horizontal area, or a zero length, each leaves out the horizontal line.
  for (const auto& [f, l] : {std::pair{0.0, 5.0}, std::pair{0.48, 0.0}, std::pair{-1.0, 5.0}}) {
    section.HF = f;
    section.HL = l;
    EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::Section(w, section, 1, 2); })
                  .find(Encoded("Горизонтальный")),
              std::string::npos);
  }
  // A zero vertical area leaves out the vertical line too, so only the header and valve line
  // remain.
  section.VF = 0;
  EXPECT_EQ(Written(',', [&](FormulaWriter& w) { smoke_lines::Section(w, section, 1, 2); }),
            Encoded("Участок 1:\\par     Клапан 800 x 600 мм,     Сечение 0,453 м\\super "
                    "2\\nosupersub \\par "));
}

TEST(SmokeReport, RoomGeometryBlock) {
  // In the lengths variant the block gives the floor area a·b and the volume a·b·h. It shows 4.125
  // as 4,12, 20.625 as 20,62 and the passed volume 80.4375 as 80,43.
  SmokeProject p;
  p.RoomL = 5;
  p.RoomW = 4.125;
  p.RoomH = 3.9;
  p.FloorA = 20.625;
  RtfDocument lengths;
  // The volume comes in as an argument; the block only formats it.
  AddRoomGeometryBlock(lengths, p, 80.4375, ',');
  EXPECT_EQ(
      lengths.Bytes(),
      "\\par\\b " + Hex("Площадь пола") +
          "\\par F\\sub f\\nosupersub\\b0  = a \\u8729? b = 5 \\u8729? 4,12 = \\b 20,62" +
          Hex(" м") + "\\super 2\\nosupersub " + "\\par\\par\\b " + Hex("Объем помещения") +
          "\\par V\\b0  = a \\u8729? b \\u8729? h = 5 \\u8729? 4,12 \\u8729? 3,9 = \\b 80,43" +
          Hex(" м") + "\\super 3\\nosupersub ");

  // In the floor-area variant only the volume line appears, as F_f·h = 1200·3.9 = 4680, here with
  // '.'.
  p.RoomSizeVariant = kRoomSizeFloorArea;
  p.FloorA = 1200;
  RtfDocument area;
  AddRoomGeometryBlock(area, p, 4680, '.');
  EXPECT_EQ(area.Bytes(),
            "\\par\\par\\b " + Hex("Объем помещения") +
                "\\par V\\b0  = F\\sub f\\nosupersub  \\u8729? h = 1200 \\u8729? 3.9 = "
                "\\b 4680" +
                Hex(" м") + "\\super 3\\nosupersub ");
}

TEST(SmokeReport, UserMaterialIsMarkedAndEscaped) {
  // AppendUserMaterial returns the new material's catalogue index. The slot line marks the
  // material as user-added and escapes the braces in its name.
  FireLoadCatalogue catalogue;
  TFireLoad material;
  material.Name = "Смесь {1}";
  material.MinBurnEnergy = 20.5;
  material.SpecBurnSpeed = 0.02;
  const int index = catalogue.AppendUserMaterial(material);
  EXPECT_EQ(
      Written(',', [&](FormulaWriter& w) { smoke_lines::FireLoadSlot(w, catalogue, index, 12.5); }),
      Encoded(
          "\\tab Смесь \\{1\\} (добавлено пользователем)\\par \\tab     m\\sub i\\nosupersub  = "
          "12,5 кг      Q\\sub нi\\nosupersub  = 20,5 МДж/кг      \\u0936?\\sub i\\nosupersub  = "
          "0,02 кг/м\\super 2\\nosupersub /с\\par "));
}

}  // namespace
}  // namespace loris
