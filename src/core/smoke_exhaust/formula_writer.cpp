#include "smoke_exhaust/formula_writer.h"

#include "common/number_format.h"

namespace loris {

FormulaWriter::FormulaWriter(RtfDocument& formula, char separator)
    : formula_(formula), separator_(separator) {
  pending_.reserve(1024);
}

FormulaWriter::~FormulaWriter() { Flush(); }

void FormulaWriter::AppendPattern(std::string_view pattern, std::span<const std::size_t> at,
                                  std::span<const double> numbers) {
  std::size_t done = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (at[i] > done) pending_.append(pattern.data() + done, at[i] - done);
    const char format = pattern[at[i] + 1];
    if (format == '0') {
      pending_.append(FormatRoundedInteger(numbers[i]));
    } else if (format == '6') {
      pending_.append(Fixed6(numbers[i], separator_));
    } else {
      pending_.append(CutN(numbers[i], format - '0', separator_));
    }
    done = at[i] + 3;
  }
  if (pattern.size() > done) pending_.append(pattern.data() + done, pattern.size() - done);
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
