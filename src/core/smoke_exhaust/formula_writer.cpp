#include "smoke_exhaust/formula_writer.h"

#include "common/number_format.h"

namespace loris {

FormulaWriter::FormulaWriter(RtfDocument& formula, char separator)
    : formula_(formula), separator_(separator) {
  pending_.reserve(1024);
}

FormulaWriter::~FormulaWriter() { Flush(); }

void FormulaWriter::AppendPattern(std::string_view pattern, std::span<const double> numbers) {
  // NumberPattern has checked the placeholders and their number.
  std::size_t next = 0;
  for (std::size_t open = pattern.find('{'); open != std::string_view::npos;
       open = pattern.find('{')) {
    pending_.append(pattern.substr(0, open));
    const double value = numbers[next++];
    switch (pattern[open + 1]) {
      case '0':
        pending_.append(FormatRoundedInteger(value));
        break;
      case '6':
        pending_.append(Fixed6(value, separator_));
        break;
      default:
        pending_.append(CutN(value, pattern[open + 1] - '0', separator_));
        break;
    }
    pattern.remove_prefix(open + 3);
  }
  pending_.append(pattern);
}

FormulaWriter& FormulaWriter::Hex(std::string_view text) {
  Flush();
  RTFAddHexText(formula_, text);
  return *this;
}

void FormulaWriter::Flush() {
  if (pending_.empty()) return;
  RTFAddRaw(formula_, pending_);
  pending_.clear();
}

}  // namespace loris
