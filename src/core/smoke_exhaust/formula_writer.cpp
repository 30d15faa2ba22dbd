#include "smoke_exhaust/formula_writer.h"

#include "common/number_format.h"

namespace loris {

FormulaWriter::FormulaWriter(RtfDocument& formula, char separator)
    : formula_(&formula), separator_(separator) {
  pending_.reserve(1024);
}

FormulaWriter::~FormulaWriter() { Flush(); }

void FormulaWriter::AppendUserText(std::string_view text) {
  pending_.append(RtfEscapeUserText(text));
}

void FormulaWriter::AppendCut(double value, int decimals) {
  pending_.append(CutN(value, decimals, separator_));
}

void FormulaWriter::AppendFixed6(double value) {
  pending_.append(::loris::Fixed6(value, separator_));
}

void FormulaWriter::AppendInt(double value) { pending_.append(FormatRoundedInteger(value)); }

FormulaWriter& FormulaWriter::Hex(std::string_view text) {
  if (!formula_) return *this;
  Flush();
  RTFAddHexText(*formula_, text);
  return *this;
}

void FormulaWriter::Flush() {
  if (!formula_ || pending_.empty()) return;
  RTFAddRaw(*formula_, pending_);
  pending_.clear();
}

}  // namespace loris
