#pragma once
// The pieces of the calculated-values part of a smoke exhaust report: RTF
// fragments of the formulas and the numbers put into them, collected and
// appended to the formula buffer with RTFAddRaw (so that control words stay
// active and Cyrillic goes in as code page 1251 bytes). A piece that must be
// shown with every character escaped goes through RTFAddHexText in its place.
#include <string>
#include <string_view>

#include "reports/rtf_document.h"

namespace loris {

class FormulaWriter {
 public:
  FormulaWriter(RtfDocument& formula, char separator);
  // A writer that writes nothing: the calculations without their report.
  static FormulaWriter Silent() { return FormulaWriter(); }
  // Appends what is still collected.
  ~FormulaWriter();
  FormulaWriter(const FormulaWriter&) = delete;
  FormulaWriter& operator=(const FormulaWriter&) = delete;

  // An RTF fragment as it is.
  FormulaWriter& Raw(std::string_view fragment) {
    if (formula_) pending_.append(fragment);
    return *this;
  }
  // Text typed by the user (a section name): braces and backslashes escaped.
  FormulaWriter& UserText(std::string_view text) {
    if (formula_) AppendUserText(text);
    return *this;
  }
  // Numbers in the report formats (number_format.h).
  FormulaWriter& Cut2(double value) {
    if (formula_) AppendCut(value, 2);
    return *this;
  }
  FormulaWriter& Cut4(double value) {
    if (formula_) AppendCut(value, 4);
    return *this;
  }
  FormulaWriter& Fixed6(double value) {
    if (formula_) AppendFixed6(value);
    return *this;
  }
  // Rounded to an integer, halves to even.
  FormulaWriter& Int(double value) {
    if (formula_) AppendInt(value);
    return *this;
  }
  // A whole number as plain decimal digits (counts, section numbers).
  FormulaWriter& Count(long long value) {
    if (formula_) pending_.append(std::to_string(value));
    return *this;
  }
  // Text written through RTFAddHexText: every byte escaped.
  FormulaWriter& Hex(std::string_view text);

  // Appends what is collected now.
  void Flush();

 private:
  FormulaWriter() = default;
  void AppendUserText(std::string_view text);
  void AppendCut(double value, int decimals);
  void AppendFixed6(double value);
  void AppendInt(double value);

  RtfDocument* formula_ = nullptr;
  char separator_ = ',';
  std::string pending_;
};

}  // namespace loris
