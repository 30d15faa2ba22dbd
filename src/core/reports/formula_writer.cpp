/*
 * Collects RTF fragments in a growing byte buffer and hands them to the RtfDocument in one call
 * per flush. Flush chooses RTFAddText or RTFAddRaw according to bytes_. Hex and Table flush first,
 * so their output keeps its place among the collected text, and the destructor flushes whatever is
 * left.
 */
#include "reports/formula_writer.h"

#include <algorithm>

#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {

FormulaWriter::FormulaWriter(RtfDocument& formula, char separator, FormulaBytes bytes)
    : formula_(formula), separator_(separator), bytes_(bytes) {
  // The buffer starts at 4096 bytes, so short reports never reallocate.
  Grow(4096);
}

FormulaWriter::~FormulaWriter() { Flush(); }

void FormulaWriter::AppendPattern(std::string_view pattern, std::span<const std::size_t> at,
                                  std::span<const double> numbers) {
  std::size_t done = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    // Each placeholder is three characters, "{x}", so the literal text runs up to its offset and
    // resumes three characters later. Example: "353 / {2}" with 395.127 writes "353 / " and then
    // "395,12" when the separator is ','.
    Put(std::string_view(pattern.data() + done, at[i] - done));
    const char format = pattern[at[i] + 1];
    if (format == '0') {
      Put(FormatRoundedInteger(numbers[i]));
    } else if (format == '6') {
      Put(Fixed6(numbers[i], separator_));
    } else if (format == 'f') {
      Put(FormatFixed2(numbers[i], separator_));
    } else if (format == 's') {
      Put(FormatShortest(numbers[i], separator_));
    } else {
      // Only '2', '3' and '4' reach this branch, and each gives CutN that many decimals.
      Put(CutN(numbers[i], format - '0', separator_));
    }
    done = at[i] + 3;
  }
  Put(std::string_view(pattern.data() + done, pattern.size() - done));
}

void FormulaWriter::Grow(std::size_t needed) {
  // The buffer doubles, or grows to exactly what is needed if that is larger. Example: 4096 full
  // with 10 more bytes gives 8192, while 4000 used plus 10000 needed gives 14000.
  const std::size_t capacity = std::max(2 * capacity_, used_ + needed);
  auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
  if (used_ > 0) std::memcpy(buffer.get(), buffer_.get(), used_);
  buffer_ = std::move(buffer);
  capacity_ = capacity;
}

FormulaWriter& FormulaWriter::Hex(std::string_view text) {
  Flush();
  RTFAddHexText(formula_, text);
  return *this;
}

FormulaWriter& FormulaWriter::Table(const TRTFTable& table) {
  Flush();
  RTFAddTable(formula_, table);
  return *this;
}

void FormulaWriter::Flush() {
  if (used_ == 0) return;
  const std::string_view collected(buffer_.get(), used_);
  if (bytes_ == FormulaBytes::kEscaped) {
    RTFAddText(formula_, collected);
  } else {
    RTFAddRaw(formula_, collected);
  }
  // The buffer itself is kept for the next fragments.
  used_ = 0;
}

}  // namespace loris
