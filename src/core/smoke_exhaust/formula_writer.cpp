/*
 * Collects report formula text in a growable byte buffer and hands it to the RTF document in a
 * single RTFAddRaw call on each Flush. Hex flushes first, so escaped text lands after everything
 * collected before it.
 */
#include "smoke_exhaust/formula_writer.h"

#include <algorithm>

#include "common/number_format.h"

namespace loris {

FormulaWriter::FormulaWriter(RtfDocument& formula, char separator)
    : formula_(formula), separator_(separator) {
  Grow(4096);
}

FormulaWriter::~FormulaWriter() { Flush(); }

void FormulaWriter::AppendPattern(std::string_view pattern, std::span<const std::size_t> at,
                                  std::span<const double> numbers) {
  // `done` marks the end of the pattern text already written.
  std::size_t done = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    Put(std::string_view(pattern.data() + done, at[i] - done));
    // Each placeholder is three characters starting at at[i], and its second character picks the
    // format. '0' means a rounded integer, '6' means six fixed decimals, and any other digit gives
    // that many cut decimals.
    const char format = pattern[at[i] + 1];
    if (format == '0') {
      Put(FormatRoundedInteger(numbers[i]));
    } else if (format == '6') {
      Put(Fixed6(numbers[i], separator_));
    } else {
      Put(CutN(numbers[i], format - '0', separator_));
    }
    // With at[i] = 4, pattern characters 0..3 go out, then the number, and the copying resumes at
    // character 7.
    done = at[i] + 3;
  }
  Put(std::string_view(pattern.data() + done, pattern.size() - done));
}

void FormulaWriter::Grow(std::size_t needed) {
  // Capacity at least doubles, or grows to fit used_ + needed when that is larger.
  const std::size_t capacity = std::max(2 * capacity_, used_ + needed);
  auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
  if (used_ > 0) std::memcpy(buffer.get(), buffer_.get(), used_);
  buffer_ = std::move(buffer);
  capacity_ = capacity;
}

FormulaWriter& FormulaWriter::Hex(std::string_view text) {
  // Flushing first keeps the document order of collected text and hex text.
  Flush();
  RTFAddHexText(formula_, text);
  return *this;
}

void FormulaWriter::Flush() {
  if (used_ == 0) return;
  RTFAddRaw(formula_, std::string_view(buffer_.get(), used_));
  used_ = 0;
}

}  // namespace loris
