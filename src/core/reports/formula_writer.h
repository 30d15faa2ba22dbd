#pragma once
// The pieces of a report's calculated values, shared by the smoke exhaust and
// the supply ventilation reports: RTF fragments of the formulas and of the
// numbers put into them, collected and appended to the document in one go.
// The smoke report appends them with RTFAddRaw (Cyrillic as code page 1251
// bytes), the supply report with RTFAddText (Cyrillic as \'xx escapes); a
// piece that must be shown with every character escaped goes through
// RTFAddHexText in its place.
//
// A smoke report line is one calculated value under a bold heading:
//
//   w.Heading("Плотность продуктов горения")           \par\par\b Плотность продуктов горения
//       .Symbol("\\u0961?\\sub ПГ\\nosupersub")          \par ρ_ПГ\b0  =
//       .Formula("353 / T\\sub Ш\\nosupersub ")          353 / T_Ш =
//       .Values("353 / {2}", t)                          353 / 395,12 =
//       .Result("{2} кг/м\\super 3\\nosupersub ", rho);  \b 0,89 кг/м³
//
// A supply report line has a plain caption and a bold symbol of its own:
//
//   w.Caption("Плотность наружного воздуха")           \par Плотность наружного воздуха
//       .BoldSymbol("\\u0961?\\sub a\\nosupersub")       \par\b ρ_a\b0  =
//       .Formula("353 / T\\sub a\\nosupersub ")          353 / T_a =
//       .Result("{f} кг/м\\super 3\\nosupersub ", rho)   \b 1,39 кг/м³
//       .EndLine();                                      \b0\par
//
// An input line is bold from caption to unit: InputLine("Высота:  ", "{2} м", h).
//
// In Values, Result and Number a placeholder stands for the next number, in
// the format its name gives: {2}, {3} and {4} cut after the 2nd, 3rd or 4th
// decimal, {6} fixed with six decimals, {0} rounded to an integer, {s} the
// shortest text (number_format.h), {f} rounded to two decimals as an edit box
// shows it (FormatFixed2). The
// compiler checks that a pattern has as many placeholders as numbers follow
// it. Formula and heading texts are RTF as the method prints them.
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "reports/rtf_document.h"

namespace loris {

// A Values or Result pattern for `Count` numbers; only literal patterns whose
// placeholders are {0}, {2}, {3}, {4}, {6}, {f} or {s}, `Count` of them, compile. Where the
// placeholders stand is found while compiling, so writing does not search.
template <std::size_t Count>
class NumberPattern {
 public:
  template <std::size_t N>
  consteval NumberPattern(const char (&text)[N]) : text_(text, N - 1) {
    std::size_t placeholders = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      if (text_[i] != '{') continue;
      const bool valid = i + 2 < text_.size() && text_[i + 2] == '}' &&
                         (text_[i + 1] == '0' || text_[i + 1] == '2' || text_[i + 1] == '3' ||
                          text_[i + 1] == '4' || text_[i + 1] == '6' || text_[i + 1] == 'f' ||
                          text_[i + 1] == 's');
      if (!valid) throw "a placeholder is {0}, {2}, {3}, {4}, {6}, {f} or {s}";
      if (placeholders == Count) throw "the pattern needs as many placeholders as numbers";
      at_[placeholders++] = i;
    }
    if (placeholders != Count) throw "the pattern needs as many placeholders as numbers";
  }
  std::string_view text() const { return text_; }
  // Offsets of the placeholders' "{" in text().
  std::span<const std::size_t> at() const { return at_; }

 private:
  std::string_view text_;
  std::array<std::size_t, Count> at_{};
};

// How the collected fragments are appended to the document.
enum class FormulaBytes {
  kCodePage,  // RTFAddRaw: Cyrillic as code page 1251 bytes (the smoke report)
  kEscaped,   // RTFAddText: Cyrillic as \'xx (the supply report)
};

class FormulaWriter {
 public:
  FormulaWriter(RtfDocument& formula, char separator, FormulaBytes bytes = FormulaBytes::kCodePage);
  // Appends what is still collected.
  ~FormulaWriter();
  FormulaWriter(const FormulaWriter&) = delete;
  FormulaWriter& operator=(const FormulaWriter&) = delete;

  // ---- one calculated value
  // "\par\par\b title": a line of the room, corridor or air calculation.
  FormulaWriter& Heading(std::string_view title) {
    indented_ = false;
    return Raw("\\par\\par\\b ").Raw(title);
  }
  // "\par\b     title": a line inside a network section; the symbol that
  // follows is indented the same way.
  FormulaWriter& IndentedHeading(std::string_view title) {
    indented_ = true;
    return Raw("\\par\\b     ").Raw(title);
  }
  // "\par\par\b\ul title\ul0": one of the results the fan is selected by.
  FormulaWriter& UnderlinedHeading(std::string_view title) {
    indented_ = false;
    return Raw("\\par\\par\\b\\ul ").Raw(title).Raw("\\ul0");
  }
  // "\par symbol\b0  = " on a new paragraph, ending the bold of the heading.
  FormulaWriter& Symbol(std::string_view symbol) {
    return Raw(indented_ ? "\\par     " : "\\par ").Raw(symbol).Raw("\\b0  = ");
  }
  // "formula = ": the formula in symbols.
  FormulaWriter& Formula(std::string_view formula) { return Raw(formula).Raw(" = "); }
  // "formula =" and the values on a new tabbed line: for long formulas.
  FormulaWriter& WrappedFormula(std::string_view formula) {
    return Raw(formula).Raw(" =\\par\\tab ");
  }
  // "values = ": the formula with the numbers put in.
  template <typename... Numbers>
  FormulaWriter& Values(NumberPattern<sizeof...(Numbers)> pattern, Numbers... numbers) {
    return Number(pattern, numbers...).Raw(" = ");
  }
  // "\b result unit": the value, in bold to the end of the line.
  template <typename... Numbers>
  FormulaWriter& Result(NumberPattern<sizeof...(Numbers)> pattern, Numbers... numbers) {
    return Raw("\\b ").Number(pattern, numbers...);
  }
  // ---- a supply line: caption, bold symbol, formula, value
  // "\par caption": the plain line that names the value below it.
  FormulaWriter& Caption(std::string_view caption) { return Raw("\\par ").Raw(caption); }
  // "\par\b symbol\b0  = ": a symbol in bold of its own.
  FormulaWriter& BoldSymbol(std::string_view symbol) {
    return Raw("\\par\\b ").Raw(symbol).Raw("\\b0  = ");
  }
  // "\b0\par ": the end of the bold value and of its line.
  FormulaWriter& EndLine() { return Raw("\\b0\\par "); }
  // "\b0 ": the end of the bold value, the line going on.
  FormulaWriter& EndBold() { return Raw("\\b0 "); }

  // ---- an input line
  // "\par\b caption value\b0\par ": what the user gave, bold to its end.
  template <typename... Numbers>
  FormulaWriter& InputLine(std::string_view caption, NumberPattern<sizeof...(Numbers)> value,
                           Numbers... numbers) {
    Raw("\\par\\b ").Raw(caption).Number(value, numbers...);
    return EndLine();
  }

  // "\par\tab text" under a heading: which branch the calculation took.
  FormulaWriter& BranchNote(std::string_view text) { return Raw("\\par\\tab ").Raw(text); }

  // ---- fragments
  // The pattern with the numbers put in, and nothing else.
  template <typename... Numbers>
  FormulaWriter& Number(NumberPattern<sizeof...(Numbers)> pattern, Numbers... numbers) {
    const std::array<double, sizeof...(Numbers)> values{static_cast<double>(numbers)...};
    AppendPattern(pattern.text(), pattern.at(), values);
    return *this;
  }
  // An RTF fragment as it is.
  FormulaWriter& Raw(std::string_view fragment) {
    Put(fragment);
    return *this;
  }
  // Text typed by the user (a section name): braces and backslashes escaped.
  FormulaWriter& UserText(std::string_view text) {
    Put(RtfEscapeUserText(text));
    return *this;
  }
  // A whole number as plain decimal digits (counts, section numbers).
  FormulaWriter& Count(long long value) {
    Put(std::to_string(value));
    return *this;
  }
  // Text written through RTFAddHexText: every byte escaped.
  FormulaWriter& Hex(std::string_view text);
  // A table written through RTFAddTable in its place.
  FormulaWriter& Table(const TRTFTable& table);

  // Appends what is collected now.
  void Flush();

 private:
  void AppendPattern(std::string_view pattern, std::span<const std::size_t> at,
                     std::span<const double> numbers);
  // Collects a fragment. A report is built from thousands of short pieces,
  // so they are copied into a plain buffer that doubles when full rather
  // than appended to a string.
  void Put(std::string_view text) {
    if (text.size() > capacity_ - used_) Grow(text.size());
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void Grow(std::size_t needed);

  RtfDocument& formula_;
  char separator_;
  FormulaBytes bytes_;
  bool indented_ = false;           // the heading was IndentedHeading
  std::unique_ptr<char[]> buffer_;  // the first used_ bytes are collected
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

}  // namespace loris
