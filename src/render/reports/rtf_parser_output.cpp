/*
 * Turns decoded characters into runs, paragraphs and Qt formats. EmitChar filters each character
 * and EmitToDestination sends it by the group's destination: text grows the current run, font
 * table text grows the entry named by table_font_, and anything else is dropped. A run is closed
 * whenever the character state changes, and TakeParagraph closes the last one and adds the block
 * format, so EndParagraph, EndCell and EndRow can hand the paragraph to the builder. Finish
 * flushes what is left and sets the document's default font and tab distance; every length goes
 * from twips to layout units through Pixels.
 */
#include <QFont>
#include <QTextDocument>
#include <algorithm>

#include "reports/rtf_parser.h"
#include "reports/rtf_reader.h"

namespace loris::rtf {

namespace {

// The family of text in no known font: Times New Roman's, RTF's default.
const QString& FallbackFamily() {
  static const QString kFamily = MetricCompatibleFamily(u"Times New Roman");
  return kFamily;
}

}  // namespace

// Does nothing while the decoder waits for no trail byte; otherwise the lead byte alone, for
// example one cut off by the end of the input, becomes a single U+FFFD.
void Parser::DropLeadByte() {
  if (!decoder_.WaitsForTrailByte()) return;
  decoder_.Reset();
  EmitChar(kReplacement);
}

void Parser::EmitChar(char16_t c) {
  // A high surrogate followed by anything other than its low half is a lone half and shows as
  // U+FFFD before `c`; clearing high_surrogate_ first keeps the nested call from recursing again.
  if (high_surrogate_ != 0) {
    high_surrogate_ = 0;
    EmitChar(kReplacement);
  }
  switch (c) {
    // The tab is kept, although it lies in the control range that the default branch drops.
    case u'\t':
      break;
    case QChar::ParagraphSeparator:
      c = QChar::LineSeparator;  // a paragraph only ends with \par
      break;
    case 0xFDD0:  // Qt's frame markers and the object placeholder: never text
    case 0xFDD1:
    case QChar::ObjectReplacementCharacter:
    case 0xFFFE:
    case 0xFFFF:
      c = kReplacement;
      break;
    default:
      // The remaining C0 and C1 controls, such as 0x0D or 0x85, are dropped without a trace.
      if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return;  // control characters
      break;
  }
  EmitToDestination(QStringView(&c, 1));
}

void Parser::EmitPair(char16_t high, char16_t low) {
  high_surrogate_ = 0;
  const char16_t pair[2] = {high, low};
  EmitToDestination(QStringView(pair, 2));
}

void Parser::EmitToDestination(QStringView text) {
  switch (state_.destination) {
    case Destination::kText:
      if (state_.chars.hidden) return;
      // A new run starts only when the formatting changes: "ab" in bold followed by "c" in plain
      // gives two runs.
      if (!(run_chars_ == state_.chars)) {
        FlushRun();
        run_chars_ = state_.chars;
      }
      run_text_ += text;
      return;
    case Destination::kFontTable:
      // Text before the first \f, or for a number not in the table, is lost; once name_done is
      // set, later text no longer changes the name.
      if (FontEntry* font = table_font_ >= 0 ? fonts_.Find(table_font_) : nullptr) {
        if (!font->name_done) font->name += text;
      }
      return;
    case Destination::kFontAlternative:
      if (FontEntry* font = table_font_ >= 0 ? fonts_.Find(table_font_) : nullptr) {
        if (!font->alternative_done) font->alternative += text;
      }
      return;
    case Destination::kColorTable:
    case Destination::kSkip:
      return;
  }
}

void Parser::FlushRun() {
  // An empty run is never stored, so formatting that changes twice with no text in between leaves
  // no empty run behind.
  if (run_text_.isEmpty()) return;
  runs_.push_back(Run{run_text_, CharFormat(run_chars_)});
  run_text_.clear();
}

Paragraph Parser::TakeParagraph() {
  if (high_surrogate_ != 0) EmitChar(kReplacement);
  FlushRun();
  // Tab positions are set only when a run holds a tab; other paragraphs keep the document's
  // default stops.
  const bool has_tabs = std::any_of(runs_.begin(), runs_.end(),
                                    [](const Run& run) { return run.text.contains(u'\t'); });
  Paragraph paragraph{std::move(runs_), BlockFormat(state_.para, has_tabs),
                      CharFormat(state_.chars)};
  // The vector was moved from, and clearing it leaves a defined empty state for the next
  // paragraph.
  runs_.clear();
  // A pending break goes to the next paragraph taken, and to that one only.
  if (page_break_pending_) {
    paragraph.block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    page_break_pending_ = false;
  }
  return paragraph;
}

void Parser::EndParagraph() {
  if (state_.para.in_table) {
    builder_.AddCellParagraph(TakeParagraph());
  } else {
    builder_.AddParagraph(TakeParagraph(), row_);
  }
}

void Parser::EndCell() { builder_.EndCell(TakeParagraph()); }

void Parser::EndRow() {
  // Text after the last \cell but before \row becomes one more cell; an empty tail adds none.
  if (ParagraphHasContent()) EndCell();
  builder_.EndRow(row_);
}

void Parser::Finish() {
  // The pending byte and surrogate go first, so that their U+FFFD lands in the last paragraph and
  // not after it.
  DropLeadByte();
  if (high_surrogate_ != 0) EmitChar(kReplacement);
  if (ParagraphHasContent()) {
    if (state_.para.in_table) {
      EndCell();
    } else {
      builder_.AddParagraph(TakeParagraph(), row_);
    }
  }
  builder_.Finish(row_);

  // The default font is built from a plain CharState: the \deff font (or the fallback family) at
  // 12 pt.
  QFont default_font = document_->defaultFont();
  const QTextCharFormat plain = CharFormat(CharState{});
  default_font.setFamilies(plain.fontFamilies().toStringList());
  default_font.setStyleHint(plain.fontStyleHint());
  default_font.setPointSizeF(kDefaultHalfPoints / 2.0);
  document_->setDefaultFont(default_font);
  QTextOption option = document_->defaultTextOption();
  option.setTabStopDistance(Pixels(default_tab_));
  document_->setDefaultTextOption(option);
}

// An unset or unknown font falls back to the \deff entry; the result is nullptr when that is
// missing too.
FontEntry* Parser::FontOf(const CharState& chars) {
  if (chars.font >= 0) {
    if (FontEntry* font = fonts_.Find(chars.font)) return font;
  }
  return fonts_.Find(default_font_);
}

// The font's own code page wins, then the one its charset maps to, then \ansicpg. Inside the font
// table the entry being read decides, so its name decodes in its own charset.
int Parser::CodePage() {
  const FontEntry* font = nullptr;
  switch (state_.destination) {
    case Destination::kFontTable:
    case Destination::kFontAlternative:
      font = table_font_ >= 0 ? fonts_.Find(table_font_) : nullptr;
      break;
    default:
      font = FontOf(state_.chars);
      break;
  }
  if (font != nullptr) {
    if (font->code_page > 0) return font->code_page;
    if (const int code_page = CodePageOfCharset(font->charset); code_page > 0) {
      return code_page;
    }
  }
  return code_page_;
}

QColor Parser::ColorAt(int index) const {
  // Any index outside the table, including 0 when the table is empty, gives an invalid colour,
  // which the callers skip so that the colour stays automatic.
  return index >= 0 && index < colors_.size() ? colors_[index] : QColor();
}

QTextCharFormat Parser::CharFormat(const CharState& chars) {
  QTextCharFormat format;
  FontEntry* font = FontOf(chars);
  const QString& family = font != nullptr ? fonts_.Family(*font) : QString();
  // Text in no known font gets RTF's own default, not whatever the machine has.
  format.setFontFamilies(QStringList{family.isEmpty() ? FallbackFamily() : family});
  if (font != nullptr) format.setFontStyleHint(font->hint);
  format.setFontPointSize(chars.half_points / 2.0);
  format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(chars.italic);
  format.setUnderlineStyle(chars.underline);
  format.setFontStrikeOut(chars.strike);
  format.setVerticalAlignment(chars.vertical);
  // \caps wins when both are set.
  if (chars.caps) {
    format.setFontCapitalization(QFont::AllUppercase);
  } else if (chars.small_caps) {
    format.setFontCapitalization(QFont::SmallCaps);
  }
  if (const QColor color = ColorAt(chars.foreground); color.isValid()) {
    format.setForeground(color);
  }
  if (const QColor color = ColorAt(chars.background); color.isValid()) {
    format.setBackground(color);
  }
  return format;
}

// Example: \li720 \fi-360 gives start 360; a stop at 1440 becomes 1080 from the line start, and
// the hanging stop at 720 becomes 360. Stops at or before the start are dropped.
QList<QTextOption::Tab> Parser::TabStops(const ParaState& para) const {
  // RTF measures tab stops from the margin, Qt from where the line starts,
  // after the indents. Every stop is moved by the start of the first line,
  // where report lines keep their tabs.
  const int start = para.left + para.first;
  QList<QTextOption::Tab> stops = para.tabs;
  // The sort is stable, so stops at the same position keep their order.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto& a, const auto& b) { return a.position < b.position; });
  if (para.first < 0) {
    // A hanging indent: the text of the first line jumps to the left indent.
    stops.append(QTextOption::Tab(para.left, QTextOption::LeftTab));
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.position < b.position; });
  }
  // The default stops go on after the last one set.
  const int last = stops.isEmpty() ? 0 : static_cast<int>(stops.back().position);
  // The first default stop lies beyond the last stop set: with a last stop at 1000 and a 720
  // interval it lands at 1440, and with a last stop at 1440 it lands at 2160. default_tab_ divides
  // here, so it must stay above zero.
  for (int i = 0, position = (last / default_tab_ + 1) * default_tab_;
       i < kMaxDefaultTabStops && position <= kMaxTwips; ++i, position += default_tab_) {
    stops.append(QTextOption::Tab(position, QTextOption::LeftTab));
  }
  QList<QTextOption::Tab> tabs;
  tabs.reserve(stops.size());
  for (const QTextOption::Tab& stop : std::as_const(stops)) {
    if (stop.position > start) {
      tabs.append(QTextOption::Tab(Pixels(static_cast<int>(stop.position) - start), stop.type,
                                   stop.delimiter));
    }
  }
  return tabs;
}

QTextBlockFormat Parser::BlockFormat(const ParaState& para, bool has_tabs) const {
  QTextBlockFormat format;
  format.setAlignment(para.alignment);
  format.setLeftMargin(Pixels(para.left));
  format.setRightMargin(Pixels(para.right));
  format.setTextIndent(Pixels(para.first));
  format.setTopMargin(Pixels(para.before));
  format.setBottomMargin(Pixels(para.after));
  // \sl360 with \slmult1 gives 150 percent, since 240 is single spacing; without \slmult a
  // positive value sets a minimum height and a negative one an exact height.
  if (para.line > 0 && para.line_multiple) {
    format.setLineHeight(para.line * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
  } else if (para.line > 0) {
    format.setLineHeight(Pixels(para.line), QTextBlockFormat::MinimumHeight);
  } else if (para.line < 0) {
    format.setLineHeight(Pixels(-para.line), QTextBlockFormat::FixedHeight);
  }
  if (has_tabs) format.setTabPositions(TabStops(para));
  if (para.page_break_before) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  return format;
}

}  // namespace loris::rtf
