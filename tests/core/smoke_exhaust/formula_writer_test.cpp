/*
 * Checks the RTF bytes that FormulaWriter appends to an RtfDocument. Each test builds a writer
 * through Written and chains calls such as Heading, Symbol, Formula, Values and Result. It then
 * compares the document's bytes with the expected text, most often passed through
 * testing_calc::Raw. The placeholders {0}, {2}, {4} and {6} choose the number format, and the
 * separator given to the writer stands in for the decimal point.
 */
#include "smoke_exhaust/formula_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calculation_fixtures.h"
#include "reports/rtf_document.h"

namespace loris {
namespace {

using testing_calc::Raw;

// The inner scope ends the writer's life before Bytes() is read, so the compared bytes include
// anything the writer still puts into the document when it is destroyed.
std::string Written(char separator, const std::function<void(FormulaWriter&)>& write) {
  RtfDocument formula;
  {
    FormulaWriter w(formula, separator);
    write(w);
  }
  return formula.Bytes();
}

TEST(FormulaWriter, OneValueLine) {
  const std::string bytes = Written(',', [](FormulaWriter& w) {
    // Expected pieces: a heading opens with two \par and \b, the symbol starts a new paragraph,
    // \b0 and " = " follow it, and the result comes after " = \b ". 395.129 under {2} gives 395,12
    // (cut, not rounded up), and 0.8934 gives 0,89.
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

TEST(FormulaWriter, NumberFormatsOfThePlaceholders) {
  struct Case {
    char separator;
    double value;
    const char* cut2;
    const char* cut4;
    const char* fixed6;
    const char* rounded;
  };
  // {2} and {4} cut to two or four decimals and drop trailing zeros (3.438720412 gives 3,43 and
  // not 3,44; 13810.5 gives 13810,5). {6} always shows six decimals, and {0} rounds to a whole
  // number.
  const Case cases[] = {
      {',', 3.438720412, "3,43", "3,4387", "3,438720", "3"},
      {'.', 3.438720412, "3.43", "3.4387", "3.438720", "3"},
      {',', -59.2449, "-59,24", "-59,2449", "-59,244900", "-59"},
      {',', 13810.5, "13810,5", "13810,5", "13810,500000", "13810"},  // halves to even
      {',', 13811.5, "13811,5", "13811,5", "13811,500000", "13812"},
  };
  // The second and third cases differ only in the separator, which shows the separator affects
  // nothing but the decimal mark.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string bytes = Written(c.separator, [&](FormulaWriter& w) {
      w.Values("{2} | {4} | {6}", c.value, c.value, c.value).Result("{0} м", c.value);
    });
    EXPECT_EQ(bytes, Raw(std::string(c.cut2) + " | " + c.cut4 + " | " + c.fixed6 + " = \\b " +
                         c.rounded + " м"));
  }
}

TEST(FormulaWriter, PlaceholdersTakeTheNumbersInOrder) {
  const std::string bytes = Written(',', [](FormulaWriter& w) {
    // Each placeholder takes the next argument in order, and integer arguments are accepted too:
    // 1.5 under {2} gives 1,5, 0.25 under {6} gives 0,250000, 3 under {2} gives 3, and 7 under {0}
    // gives 7.
    w.Values("({2} \\u8729? {6} + {2}) / {0}", 1.5, 0.25, 3, 7).Result("{2}", 2);
  });
  EXPECT_EQ(bytes, "(1,5 \\u8729? 0,250000 + 3) / 7 = \\b 2");
}

TEST(FormulaWriter, SymbolFollowsTheIndentOfItsHeading) {
  const std::string bytes = Written(',', [](FormulaWriter& w) {
    // IndentedHeading puts four spaces before both the heading and the symbol line and opens with
    // a single \par, where Heading and UnderlinedHeading use two. WrappedFormula moves the result
    // to a new tabbed line, and BranchNote puts its note on a tabbed line right after " = ".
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

TEST(FormulaWriter, EscapedTextKeepsItsPlaceAmongTheFragments) {
  const std::string bytes = Written(',', [](FormulaWriter& w) {
    // Hex writes each character as a \' escape. The escaped and raw fragments come out exactly
    // where they were called, after the result, and the empty heading still emits its prefix.
    w.Heading("").Hex("Ая").Symbol("A").Result("{2}", 2.1).Hex(" м").Raw("\\super 2\\nosupersub ");
  });
  EXPECT_EQ(bytes,
            "\\par\\par\\b \\'c0\\'ff\\par A\\b0  = \\b 2,1\\'20\\'ec\\super 2\\nosupersub ");
}

TEST(FormulaWriter, UserTextIsEscaped) {
  const std::string bytes =
      Written(',', [](FormulaWriter& w) { w.Raw("\\b ").UserText("Этаж {1}\\b").Count(12); });
  EXPECT_EQ(bytes, Raw("\\b Этаж \\{1\\}\\\\b12"));
}

TEST(FormulaWriter, KeepsEverythingWhateverTheSizeOfAPiece) {
  const std::string small(3000, 'a');
  const std::string large(20000, 'b');  // more than the collected room doubled
  const std::string bytes = Written(',', [&](FormulaWriter& w) {
    // A 20000-byte piece is written between smaller ones and the values, and every byte still
    // comes out in the same order.
    w.Raw(small).Raw(large).Values("{2}", 1.5).Hex("z").Raw(small);
  });
  EXPECT_EQ(bytes, small + large + "1,5 = \\'7a" + small);
}

}  // namespace
}  // namespace loris
