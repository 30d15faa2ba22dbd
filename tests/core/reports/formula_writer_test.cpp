/*
 * Checks the RTF text FormulaWriter appends to an RtfDocument: headings, symbols, formulas,
 * numbered placeholders filled from the given numbers, and bold results. Expected bytes are built
 * by passing the same fragments through RTFAddRaw, so Cyrillic is compared in its code page 1251
 * form. The escaped mode writes such letters as \'hh pairs instead. Written creates the writer in
 * its own block and reads the document only after the writer is gone, and the separator it passes
 * sets the decimal sign of every number.
 */
#include "reports/formula_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "reports/rtf_document.h"

namespace loris {
namespace {

// The fragments as RTFAddRaw writes them (Cyrillic as code page 1251 bytes).
std::string Raw(std::string_view fragments) {
  RtfDocument doc;
  RTFAddRaw(doc, fragments);
  return doc.Bytes();
}

std::string Written(char separator, const std::function<void(FormulaWriter&)>& write,
                    FormulaBytes bytes = FormulaBytes::kCodePage) {
  RtfDocument formula;
  {
    FormulaWriter w(formula, separator, bytes);
    write(w);
  }
  return formula.Bytes();
}

// Heading opens two paragraphs in bold, and Symbol starts the next line. Formula and Values end
// the bold and are joined by " = ", and Result turns bold back on. {2} cuts rather than rounds:
// 395.129 shows as 395,12, while 0.8934 gives 0,89.
TEST(FormulaWriter, OneValueLine) {
  const std::string bytes = Written(',', [](FormulaWriter& w) {
    w.Heading("Плотность продуктов горения")
        .Symbol("\\u0961?\\sub ПГ\\nosupersub")
        .Formula("353 / T\\sub Ш\\nosupersub ")
        .Values("353 / {2}", 395.129)
        .Result("{2} кг/м\\super 3\\nosupersub ", 0.8934);
  });
  EXPECT_EQ(bytes, Raw("\\par\\par\\b Плотность продуктов горения"
                       "\\par \\u0961?\\sub ПГ\\nosupersub\\b0  = 353 / T\\sub Ш\\nosupersub  = "
                       "353 / 395,12 = \\b 0,89 кг/м\\super 3\\nosupersub "));
}

// {2} and {4} cut without padding, so 13810.5 stays 13810,5. {6} pads to six places. {0} rounds
// half to even (13810.5 → 13810, 13811.5 → 13812). {f} rounds to two fixed places (3.4387… →
// 3,44). Number appends its text without " = ".
TEST(FormulaWriter, NumberFormatsOfThePlaceholders) {
  struct Case {
    char separator;
    double value;
    const char* cut2;
    const char* cut4;
    const char* fixed6;
    const char* rounded;
    const char* fixed2;
  };
  const Case cases[] = {
      {',', 3.438720412, "3,43", "3,4387", "3,438720", "3", "3,44"},
      {'.', 3.438720412, "3.43", "3.4387", "3.438720", "3", "3.44"},
      {',', -59.2449, "-59,24", "-59,2449", "-59,244900", "-59", "-59,24"},
      {',', 13810.5, "13810,5", "13810,5", "13810,500000", "13810", "13810,50"},  // halves to even
      {',', 13811.5, "13811,5", "13811,5", "13811,500000", "13812", "13811,50"},
      // A cut keeps the minus of a value that shows as zero, {f} drops it.
      {',', -0.001, "-0,00", "-0,001", "-0,001000", "0", "0,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string bytes = Written(c.separator, [&](FormulaWriter& w) {
      w.Values("{2} | {4} | {6}", c.value, c.value, c.value).Result("{0} м", c.value);
      w.Number(" | {f}", c.value);
    });
    EXPECT_EQ(bytes, Raw(std::string(c.cut2) + " | " + c.cut4 + " | " + c.fixed6 + " = \\b " +
                         c.rounded + " м | " + c.fixed2));
  }
}

// Values fills its four placeholders from left to right with 1.5, 0.25, 3 and 7. {6} pads 0.25 to
// 0,250000, and {2} shows 3 as "3". There is no Cyrillic here, so the expected bytes are written
// out directly.
TEST(FormulaWriter, PlaceholdersTakeTheNumbersInOrder) {
  const std::string bytes = Written(',', [](FormulaWriter& w) {
    w.Values("({2} \\u8729? {6} + {2}) / {0}", 1.5, 0.25, 3, 7).Result("{2}", 2);
  });
  EXPECT_EQ(bytes, "(1,5 \\u8729? 0,250000 + 3) / 7 = \\b 2");
}

// Symbol repeats its heading's indent: four spaces after IndentedHeading, one after the other
// headings. Only IndentedHeading opens a single paragraph. WrappedFormula and BranchNote move what
// follows onto a new tabbed line.
TEST(FormulaWriter, SymbolFollowsTheIndentOfItsHeading) {
  const std::string bytes = Written(',', [](FormulaWriter& w) {
    w.IndentedHeading("Давление в шахте").Symbol("P").Result("{2} Па", 1);
    w.UnderlinedHeading("Давление вентилятора").Symbol("P").Result("{0} Па", 64);
    w.IndentedHeading("Подсосы").Symbol("G").WrappedFormula("a + b").Result("{6} кг/с", 0.5);
    w.Heading("Температура").Symbol("T").BranchNote("=>  пожар");
  });
  EXPECT_EQ(bytes, Raw("\\par\\b     Давление в шахте\\par     P\\b0  = \\b 1 Па"
                       "\\par\\par\\b\\ul Давление вентилятора\\ul0\\par P\\b0  = \\b 64 Па"
                       "\\par\\b     Подсосы\\par     G\\b0  = a + b =\\par\\tab \\b 0,500000 кг/с"
                       "\\par\\par\\b Температура\\par T\\b0  = \\par\\tab =>  пожар"));
}

// BoldSymbol starts a new paragraph in bold. EndBold closes the bold on the same line, while
// EndLine closes it and opens a new paragraph.
TEST(FormulaWriter, SupplyLineWithItsCaptionAndBoldSymbol) {
  const std::string bytes = Written(',', [](FormulaWriter& w) {
    w.BoldSymbol("T\\sub a\\nosupersub").Formula("t + 273,15").Result("{f} °K", 253.15).EndBold();
    w.Caption("Плотность").BoldSymbol("\\u0961?").Result("{f}", 1.3945).EndLine();
  });
  EXPECT_EQ(bytes, Raw("\\par\\b T\\sub a\\nosupersub\\b0  = t + 273,15 = \\b 253,15 °K\\b0 "
                       "\\par Плотность\\par\\b \\u0961?\\b0  = \\b 1,39\\b0\\par "));
}

// The line stays bold from the caption through the unit. An empty format adds nothing after the
// caption, and 3.256 cut with {2} and '.' gives 3.25.
TEST(FormulaWriter, InputLineIsBoldFromCaptionToUnit) {
  const std::string bytes = Written('.', [](FormulaWriter& w) {
    w.InputLine("Высота помещения:  ", "{2} м", 3.256).InputLine("Горючие вещества:", "");
  });
  EXPECT_EQ(bytes, Raw("\\par\\b Высота помещения:  3.25 м\\b0\\par "
                       "\\par\\b Горючие вещества:\\b0\\par "));
}

// Only the Cyrillic letters become \'hh pairs; the control words and the number stay as they are.
TEST(FormulaWriter, EscapedBytesWriteCyrillicAsHexPairs) {
  const std::string bytes = Written(
      ',', [](FormulaWriter& w) { w.Caption("Расход").Result("{f} м\\super 3\\nosupersub ", 2); },
      FormulaBytes::kEscaped);
  EXPECT_EQ(bytes, "\\par \\'d0\\'e0\\'f1\\'f5\\'ee\\'e4\\b 2,00 \\'ec\\super 3\\nosupersub ");
}

// The table comes out byte for byte as RTFAddTable writes it alone, placed exactly between the raw
// fragments.
TEST(FormulaWriter, TableKeepsItsPlaceAmongTheFragments) {
  const TRTFTable table = {{{1200, "1", false}}};
  RtfDocument alone;
  RTFAddTable(alone, table);
  const std::string bytes =
      Written(',', [&](FormulaWriter& w) { w.Raw("\\par ").Table(table).Raw("\\par "); });
  EXPECT_EQ(bytes, "\\par " + alone.Bytes() + "\\par ");
}

// Hex writes every byte as a pair, even ASCII, so a space becomes \'20. An empty heading still
// writes its paragraph and bold markup.
TEST(FormulaWriter, EscapedTextKeepsItsPlaceAmongTheFragments) {
  const std::string bytes = Written(',', [](FormulaWriter& w) {
    w.Heading("").Hex("Ая").Symbol("A").Result("{2}", 2.1).Hex(" м").Raw("\\super 2\\nosupersub ");
  });
  EXPECT_EQ(bytes,
            "\\par\\par\\b \\'c0\\'ff\\par A\\b0  = \\b 2,1\\'20\\'ec\\super 2\\nosupersub ");
}

// Braces and backslashes in user text get a backslash in front, so "{1}" is not filled as a
// placeholder. Count appends the whole number as it is.
TEST(FormulaWriter, UserTextIsEscaped) {
  const std::string bytes =
      Written(',', [](FormulaWriter& w) { w.Raw("\\b ").UserText("Этаж {1}\\b").Count(12); });
  EXPECT_EQ(bytes, Raw("\\b Этаж \\{1\\}\\\\b12"));
}

TEST(FormulaWriter, KeepsEverythingWhateverTheSizeOfAPiece) {
  const std::string small(3000, 'a');
  const std::string large(20000, 'b');  // more than the collected room doubled
  // The 3000- and 20000-character pieces must come out whole and in order around the formatted
  // value.
  const std::string bytes = Written(',', [&](FormulaWriter& w) {
    w.Raw(small).Raw(large).Values("{2}", 1.5).Hex("z").Raw(small);
  });
  EXPECT_EQ(bytes, small + large + "1,5 = \\'7a" + small);
}

}  // namespace
}  // namespace loris
