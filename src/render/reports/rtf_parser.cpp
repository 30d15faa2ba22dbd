#include "reports/rtf_parser.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace loris::rtf {

namespace {

// Keeps indents, spacing and edges within plus or minus kMaxTwips, so later sums and pixel
// conversions stay in range.
int ClampTwips(int twips) { return std::clamp(twips, -kMaxTwips, kMaxTwips); }

// ASCII only, independent of locale: bytes of 0x80 and up are neither letters nor digits here.
bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Returns -1 for a non-hex byte, so HandleSymbol can tell that a \' escape is incomplete.
int HexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Qt lays out lengths in pixels of its default resolution, the one at which it
// turns point sizes into pixels too; lengths read here use the same scale.
double LayoutDpi() {
  // With AA_Use96Dpi, Qt itself uses 96 for point sizes, so lengths must use it too.
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) return 96;
  // Screens exist only in a GUI application; without one, or without a primary screen, this falls
  // back to 96.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      // At 96 dots per inch, pixels_per_twip_ becomes 96 / 1440, one pixel per 15 twips.
      return qRound(screen->logicalDotsPerInchY());
    }
  }
  return 96;
}

}  // namespace

// p_ and end_ point into the viewed bytes, so the input must outlive the parser. builder_ is given
// pixels_per_twip_, which is computed in the line before and must be declared ahead of builder_ to
// be set when builder_ is built.
Parser::Parser(QByteArrayView input, QTextDocument* document)
    : p_(reinterpret_cast<const unsigned char*>(input.data())),
      end_(p_ + input.size()),
      document_(document),
      pixels_per_twip_(LayoutDpi() / 1440.0),
      builder_(document, pixels_per_twip_) {}

// The whole read is one edit block of the document. The loop stops at the end of the input or when
// the document's outermost group closes, so bytes after that closing brace are never read.
void Parser::Read() {
  QTextCursor(document_).beginEditBlock();
  while (p_ < end_) {
    const unsigned char c = *p_;
    if (c == '{') {
      ++p_;
      OpenGroup();
    } else if (c == '}') {
      ++p_;
      if (!CloseGroup()) break;
    } else if (c == '\\') {
      ++p_;
      ReadControl();
    } else {
      ReadText();
    }
  }
  // Runs on truncated input too, so text and rows that never got their \par or \row are still
  // written.
  Finish();
  QTextCursor(document_).endEditBlock();
}

void Parser::ReadText() {
  if (Skipping()) {
    while (p_ < end_ && *p_ != '\\' && *p_ != '{' && *p_ != '}') ++p_;
    return;
  }
  while (p_ < end_) {
    const unsigned char c = *p_;
    if (c == '\\' || c == '{' || c == '}') return;
    ++p_;
    if (c == '\r' || c == '\n') continue;  // line ends of the file mean nothing
    if (skip_ > 0) {
      --skip_;
      continue;
    }
    HandleTextByte(c);
  }
}

// Called just after a backslash. A letter starts a control word; any other byte is a control
// symbol. A '-' counts as the sign only when a digit follows it, so "\b-" leaves the '-' to be
// read as text.
void Parser::ReadControl() {
  // A backslash at the very end of the input means nothing.
  if (p_ == end_) return;
  if (!IsLetter(*p_)) {
    HandleSymbol(*p_++);
    return;
  }
  const unsigned char* start = p_;
  while (p_ < end_ && IsLetter(*p_)) ++p_;
  const std::ptrdiff_t length = p_ - start;

  bool negative = false;
  if (p_ + 1 < end_ && *p_ == '-' && IsDigit(p_[1])) {
    negative = true;
    ++p_;
  }
  bool has_param = false;
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = 2147483647;
  while (p_ < end_ && IsDigit(*p_)) {
    has_param = true;
    // "\fs99999999999" ends as 2147483647; with a minus sign it gives -2147483647, which still
    // fits in int.
    value = std::min(value * 10 + (*p_ - '0'), kLimit);  // saturates, however many digits
    ++p_;
  }
  // Exactly one space is consumed; a second space is text.
  if (p_ < end_ && *p_ == ' ') ++p_;  // the delimiter belongs to the word

  const int param = static_cast<int>(negative ? -value : value);
  // A name longer than kMaxWordLength is passed on as an empty name, while its parameter is still
  // read.
  const std::string_view name =
      length <= kMaxWordLength
          ? std::string_view(reinterpret_cast<const char*>(start), static_cast<std::size_t>(length))
          : std::string_view();
  HandleWord(name, has_param, param);
}

void Parser::SkipBinary(int count) {
  if (count <= 0) return;
  // The jump is clamped to the bytes that remain, so p_ never passes end_.
  p_ += std::min<std::ptrdiff_t>(count, end_ - p_);
}

void Parser::OpenGroup() {
  skip_ = 0;  // the fallback of a \uN never reaches past a group boundary
  if (!Skipping()) DropLeadByte();
  // A group opened while skipping, or past kMaxGroupDepth, is only counted; CloseGroup pays that
  // count back first, so the stack stays balanced.
  if (Skipping() || stack_.size() >= kMaxGroupDepth) {
    ++unshown_groups_;
    return;
  }
  stack_.push_back(state_);
  // A \* applies only to the group it begins, so the new group starts unstarred.
  state_.starred = false;
}

// Returns false when the brace closes the document's own group, which ends Read.
bool Parser::CloseGroup() {
  skip_ = 0;
  if (unshown_groups_ > 0) {
    --unshown_groups_;
    return true;
  }
  DropLeadByte();
  // The document's own group keeps its state: the last paragraph may still
  // be waiting for its \par.
  if (stack_.size() <= 1) return false;
  // Only when the colour table's own group closes, not a group inside it, and only if components
  // were given since the last ';'.
  if (state_.destination == Destination::kColorTable &&
      stack_.back().destination != Destination::kColorTable && color_given_) {
    HandleTextByte(';');  // the last colour without its ';'
  }
  // A nested document ends with the group that held its \rtf, before that group's state is popped.
  if (!nested_.empty() && nested_.back().depth == stack_.size()) EndNestedDocument();
  state_ = std::move(stack_.back());
  stack_.pop_back();
  return true;
}

// The depth test makes a second \rtf in the same group start no second save.
void Parser::BeginNestedDocument() {
  // \rtf opens the outer document's group too; only a group inside it nests.
  if (stack_.size() <= 1 || (!nested_.empty() && nested_.back().depth == stack_.size())) return;
  // Fonts start empty here; HandleTableWord records each font as it is redefined.
  nested_.push_back(NestedDocument{stack_.size(), code_page_, default_font_, colors_, {}});
}

void Parser::EndNestedDocument() {
  // Runs written so far use the nested document's fonts and code page, so they are flushed before
  // those are put back.
  FlushRun();  // the text so far was written in the nested document's fonts
  NestedDocument& nested = nested_.back();
  // Restored in reverse, so a font defined twice inside the nested document ends as it was before
  // the first definition.
  for (auto it = nested.fonts.rbegin(); it != nested.fonts.rend(); ++it) {
    fonts_.Restore(it->first, it->second ? &*it->second : nullptr);
  }
  code_page_ = nested.code_page;
  default_font_ = nested.default_font;
  colors_ = std::move(nested.colors);
  nested_.pop_back();
}

void Parser::HandleWord(std::string_view name, bool has_param, int param) {
  const WordEntry entry = LookUpWord(name);
  // In a skipped destination only \binN matters: its N raw bytes are passed over so that braces
  // among them do not count.
  if (Skipping()) {
    if (entry.word == Word::kBinary) SkipBinary(param);
    return;
  }
  skip_ = 0;  // a control word ends the fallback of a \uN
  DropLeadByte();
  // After \*, only the font table, colour table and \falt are read; any other word makes the whole
  // group skipped.
  if (state_.starred) {
    state_.starred = false;
    if (entry.word != Word::kFontTable && entry.word != Word::kColorTable &&
        entry.word != Word::kFontAlternative) {
      state_.destination = Destination::kSkip;  // an optional destination we do not know
      if (entry.word == Word::kBinary) SkipBinary(param);
      return;
    }
  }
  switch (state_.destination) {
    case Destination::kText:
      HandleTextWord(entry, has_param, param);
      return;
    case Destination::kFontTable:
    case Destination::kFontAlternative:
    case Destination::kColorTable:
      HandleTableWord(entry.word, has_param, param);
      return;
    case Destination::kSkip:
      return;
  }
}

void Parser::HandleTableWord(Word word, bool has_param, int param) {
  // The entry that the last \fN of the table started; table_font_ is -1 before the first one.
  FontEntry* font = table_font_ >= 0 ? fonts_.Find(table_font_) : nullptr;
  switch (word) {
    case Word::kFont:
      // A bare \f counts as font 0, and a negative number is raised to 0.
      table_font_ = has_param ? std::max(param, 0) : 0;
      // Inside a nested document, the entry as it was before Define resets it is kept so
      // EndNestedDocument can put it back.
      if (!nested_.empty()) {
        const FontEntry* previous = fonts_.Find(table_font_);
        nested_.back().fonts.emplace_back(
            table_font_, previous != nullptr ? std::optional(*previous) : std::nullopt);
      }
      fonts_.Define(table_font_);
      return;
    case Word::kFontCharset:
      if (font != nullptr) font->charset = param;
      return;
    case Word::kCodePage:
      // Values outside 1 to 65535 are ignored and keep the earlier code page.
      if (font != nullptr && param > 0 && param <= 65535) font->code_page = param;
      return;
    case Word::kFontFamilyNil:
      if (font != nullptr) font->hint = QFont::AnyStyle;
      return;
    case Word::kFontFamilyRoman:
      if (font != nullptr) font->hint = QFont::Serif;
      return;
    case Word::kFontFamilySwiss:
      if (font != nullptr) font->hint = QFont::SansSerif;
      return;
    case Word::kFontFamilyModern:
      if (font != nullptr) font->hint = QFont::TypeWriter;
      return;
    case Word::kFontFamilyScript:
      if (font != nullptr) font->hint = QFont::Cursive;
      return;
    case Word::kFontFamilyDecor:
      if (font != nullptr) font->hint = QFont::Decorative;
      return;
    case Word::kFontAlternative:
      // A \falt inside the colour table would treat its text as a font name, so it is skipped
      // there.
      state_.destination = state_.destination == Destination::kColorTable
                               ? Destination::kSkip
                               : Destination::kFontAlternative;
      return;
    case Word::kSkipDestination:
      state_.destination = Destination::kSkip;
      return;
    case Word::kRed:
      // color_given_ separates "\red0\green0\blue0;" (black) from a bare ";" (an invalid QColor,
      // the automatic colour).
      red_ = std::clamp(param, 0, 255);
      color_given_ = true;
      return;
    case Word::kGreen:
      green_ = std::clamp(param, 0, 255);
      color_given_ = true;
      return;
    case Word::kBlue:
      blue_ = std::clamp(param, 0, 255);
      color_given_ = true;
      return;
    case Word::kUnicode:
      if (has_param) HandleUnicode(param);
      return;
    case Word::kUnicodeSkip:
      state_.unicode_skip = std::clamp(param, 0, kMaxUnicodeSkip);
      return;
    case Word::kBinary:
      SkipBinary(param);
      return;
    default:
      return;
  }
}

void Parser::HandleTextWord(const WordEntry& entry, bool has_param, int param) {
  // A word without a parameter, or any nonzero one, turns the property on; e.g. \i is on and \i0
  // is off.
  const bool on = !has_param || param != 0;  // \b, \b1 on; \b0 off
  CharState& chars = state_.chars;
  ParaState& para = state_.para;
  switch (entry.word) {
    case Word::kRtf:
      BeginNestedDocument();
      return;
    // Font and colour table words outside their tables have no effect.
    case Word::kUnknown:
    case Word::kFontCharset:
    case Word::kCodePage:
    case Word::kFontFamilyNil:
    case Word::kFontFamilyRoman:
    case Word::kFontFamilySwiss:
    case Word::kFontFamilyModern:
    case Word::kFontFamilyScript:
    case Word::kFontFamilyDecor:
    case Word::kRed:
    case Word::kGreen:
    case Word::kBlue:
      return;
    case Word::kAnsiCodePage:
      // Values outside 1 to 65535 leave the code page as it was.
      if (param > 0 && param <= 65535) code_page_ = param;
      return;
    case Word::kMac:
      code_page_ = 10000;
      return;
    case Word::kPc:
      code_page_ = 437;
      return;
    case Word::kPca:
      code_page_ = 850;
      return;
    case Word::kDefaultFont:
      default_font_ = std::max(param, 0);
      return;
    case Word::kDefaultTab:
      // Zero or negative keeps the earlier tab width; large values are capped at kMaxTwips.
      if (param > 0) default_tab_ = std::min(param, kMaxTwips);
      return;
    case Word::kUnicodeSkip:
      state_.unicode_skip = std::clamp(param, 0, kMaxUnicodeSkip);
      return;
    case Word::kUnicode:
      if (has_param) HandleUnicode(param);
      return;
    case Word::kBinary:
      SkipBinary(param);
      return;

    case Word::kFontTable:
      FlushRun();  // the runs so far keep the fonts they were written in
      state_.destination = Destination::kFontTable;
      // No font entry is current until the table's first \fN, so description words before it are
      // dropped.
      table_font_ = -1;
      return;
    case Word::kColorTable:
      FlushRun();
      state_.destination = Destination::kColorTable;
      // A new colour table replaces the old one rather than adding to it.
      colors_.clear();
      red_ = green_ = blue_ = 0;
      color_given_ = false;
      return;
    case Word::kFontAlternative:
    case Word::kSkipDestination:
      state_.destination = Destination::kSkip;
      return;

    case Word::kFont:
      chars.font = std::max(param, 0);
      return;
    case Word::kPlain:
      // \plain resets every character property, font and colours included.
      chars = CharState{};
      return;
    case Word::kBold:
      chars.bold = on;
      return;
    case Word::kItalic:
      chars.italic = on;
      return;
    case Word::kStrike:
      chars.strike = on;
      return;
    case Word::kHidden:
      chars.hidden = on;
      return;
    case Word::kCaps:
      chars.caps = on;
      return;
    case Word::kSmallCaps:
      chars.small_caps = on;
      return;
    case Word::kUnderline:
      chars.underline = on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
      return;
    case Word::kUnderlineDotted:
      chars.underline = on ? QTextCharFormat::DotLine : QTextCharFormat::NoUnderline;
      return;
    case Word::kUnderlineDashed:
      chars.underline = on ? QTextCharFormat::DashUnderline : QTextCharFormat::NoUnderline;
      return;
    case Word::kUnderlineWave:
      chars.underline = on ? QTextCharFormat::WaveUnderline : QTextCharFormat::NoUnderline;
      return;
    case Word::kUnderlineNone:
      chars.underline = QTextCharFormat::NoUnderline;
      return;
    case Word::kFontSize:
      // \fs0 or a bare \fs falls back to kDefaultHalfPoints.
      chars.half_points = param > 0 ? std::min(param, kMaxHalfPoints) : kDefaultHalfPoints;
      return;
    case Word::kForeground:
      chars.foreground = std::max(param, 0);
      return;
    case Word::kBackground:
    case Word::kHighlight:
      // Colour 0 and a bare word mean no background, stored as -1.
      chars.background = param > 0 ? param : -1;
      return;
    case Word::kSubscript:
      chars.vertical = QTextCharFormat::AlignSubScript;
      return;
    case Word::kSuperscript:
      chars.vertical = QTextCharFormat::AlignSuperScript;
      return;
    case Word::kNoSuperSub:
      chars.vertical = QTextCharFormat::AlignNormal;
      return;

    case Word::kPar:
      EndParagraph();
      return;
    case Word::kPage:
      EndParagraph();
      // The flag is set after the paragraph ends, so the break comes before the next paragraph.
      page_break_pending_ = true;
      return;
    case Word::kParagraphDefaults:
      para = ParaState{};
      return;
    case Word::kAlignLeft:
      para.alignment = Qt::AlignLeft;
      return;
    case Word::kAlignRight:
      para.alignment = Qt::AlignRight;
      return;
    case Word::kAlignCenter:
      para.alignment = Qt::AlignHCenter;
      return;
    case Word::kAlignJustify:
      para.alignment = Qt::AlignJustify;
      return;
    case Word::kLeftIndent:
      para.left = ClampTwips(param);
      return;
    case Word::kRightIndent:
      para.right = ClampTwips(param);
      return;
    case Word::kFirstIndent:
      para.first = ClampTwips(param);
      return;
    case Word::kSpaceBefore:
      para.before = std::clamp(param, 0, kMaxTwips);
      return;
    case Word::kSpaceAfter:
      para.after = std::clamp(param, 0, kMaxTwips);
      return;
    case Word::kLineSpacing:
      para.line = ClampTwips(param);
      return;
    case Word::kLineMultiple:
      para.line_multiple = on;
      return;
    case Word::kTabStop:
      // Stops past kMaxTabStops are dropped, yet the type set for them is still reset.
      if (para.tabs.size() < kMaxTabStops) {
        para.tabs.append(
            QTextOption::Tab(std::clamp(param, 0, kMaxTwips), para.next_tab,
                             para.next_tab == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
      }
      // A tab type word applies only to the next \tx; later stops are left tabs again.
      para.next_tab = QTextOption::LeftTab;
      return;
    case Word::kTabRight:
      para.next_tab = QTextOption::RightTab;
      return;
    case Word::kTabCenter:
      para.next_tab = QTextOption::CenterTab;
      return;
    case Word::kTabDecimal:
      para.next_tab = QTextOption::DelimiterTab;
      return;
    case Word::kInTable:
      para.in_table = true;
      return;
    case Word::kPageBreakBefore:
      para.page_break_before = on;
      return;

    case Word::kCharacter:
      EmitChar(entry.character);
      return;
    case Word::kLineBreak:
      EmitChar(QChar::LineSeparator);
      return;
    case Word::kNestedCell:
      EmitChar(u'\t');
      // Nested tables are flattened: cells become tabs and rows line breaks in the outer cell.
      return;  // a table inside a cell shows as text
    case Word::kNestedRow:
      EmitChar(QChar::LineSeparator);
      return;
    case Word::kCell:
      EndCell();
      return;
    case Word::kRow:
      EndRow();
      return;

    default:
      // Row and cell geometry words, and words with no case here, fall through to HandleRowWord.
      HandleRowWord(entry.word, param);
      return;
  }
}

// Maps the side named by the last border word to its border in cell_; nullptr when no cell side is
// open.
CellBorder* Parser::BorderTarget() {
  switch (border_side_) {
    case BorderSide::kTop:
      return &cell_.top;
    case BorderSide::kLeft:
      return &cell_.left;
    case BorderSide::kBottom:
      return &cell_.bottom;
    case BorderSide::kRight:
      return &cell_.right;
    case BorderSide::kNone:
      return nullptr;
  }
  return nullptr;
}

// Words before a \cellx fill cell_; the \cellx copies it into row_ and starts the next cell
// afresh. row_ keeps the geometry that EndRow and paragraphs outside the table hand to the
// builder.
void Parser::HandleRowWord(Word word, int param) {
  auto set_style = [this](QTextFrameFormat::BorderStyle style) {
    if (CellBorder* border = BorderTarget()) border->style = style;
  };
  switch (word) {
    case Word::kRowDefaults:
      // \trowd clears the row's cells and any border still open.
      row_ = RowDef{};
      cell_ = CellDef{};
      border_side_ = BorderSide::kNone;
      return;
    case Word::kRowGap:
      row_.gap = std::clamp(param, 0, kMaxTwips);
      return;
    case Word::kRowLeft:
      row_.left = ClampTwips(param);
      return;
    case Word::kRowAlignLeft:
      row_.alignment = Qt::AlignLeft;
      return;
    case Word::kRowAlignCenter:
      row_.alignment = Qt::AlignHCenter;
      return;
    case Word::kRowAlignRight:
      row_.alignment = Qt::AlignRight;
      return;
    case Word::kCellEdge:
      cell_.right_edge = ClampTwips(param);
      // Past kMaxColumns the definition is dropped, but cell_ is still reset for the next one.
      if (row_.cells.size() < static_cast<std::size_t>(kMaxColumns)) {
        row_.cells.push_back(cell_);
      }
      cell_ = CellDef{};
      border_side_ = BorderSide::kNone;
      return;
    case Word::kCellBorderTop:
      // These cases break, not return, so the border is reset below.
      border_side_ = BorderSide::kTop;
      break;
    case Word::kCellBorderLeft:
      border_side_ = BorderSide::kLeft;
      break;
    case Word::kCellBorderBottom:
      border_side_ = BorderSide::kBottom;
      break;
    case Word::kCellBorderRight:
      border_side_ = BorderSide::kRight;
      break;
    case Word::kOtherBorder:
      // Borders of paragraphs and rows are not kept, so their \brdr words change nothing.
      border_side_ = BorderSide::kNone;
      return;
    case Word::kBorderSingle:
      set_style(QTextFrameFormat::BorderStyle_Solid);
      return;
    case Word::kBorderDouble:
      set_style(QTextFrameFormat::BorderStyle_Double);
      return;
    case Word::kBorderDotted:
      set_style(QTextFrameFormat::BorderStyle_Dotted);
      return;
    case Word::kBorderDashed:
      set_style(QTextFrameFormat::BorderStyle_Dashed);
      return;
    case Word::kBorderInset:
      set_style(QTextFrameFormat::BorderStyle_Inset);
      return;
    case Word::kBorderOutset:
      set_style(QTextFrameFormat::BorderStyle_Outset);
      return;
    case Word::kBorderNone:
      set_style(QTextFrameFormat::BorderStyle_None);
      return;
    case Word::kBorderWidth:
      if (CellBorder* border = BorderTarget()) {
        border->width = std::clamp(param, 0, kMaxBorderTwips);
      }
      return;
    case Word::kBorderColor:
      if (CellBorder* border = BorderTarget()) border->color = ColorAt(param);
      return;
    case Word::kCellShading:
      cell_.background = ColorAt(param);
      return;
    case Word::kCellTop:
      cell_.vertical = QTextCharFormat::AlignTop;
      return;
    case Word::kCellMiddle:
      cell_.vertical = QTextCharFormat::AlignMiddle;
      return;
    case Word::kCellBottom:
      cell_.vertical = QTextCharFormat::AlignBottom;
      return;
    case Word::kCellMergeFirst:
      cell_.merge_first = true;
      return;
    case Word::kCellMerged:
      cell_.merged = true;
      return;
    default:
      return;
  }
  // A \clbrdr word starts that border afresh; the \brdr words after it fill it in.
  *BorderTarget() = CellBorder{};
}

// Called after a backslash and one non-letter byte, which is already consumed.
void Parser::HandleSymbol(unsigned char symbol) {
  if (Skipping()) return;
  if (symbol == '*') {
    state_.starred = true;
    return;
  }
  // A line end after a backslash counts as a paragraph end.
  if (symbol == '\r' || symbol == '\n') {  // a backslash before a line end is \par
    HandleWord("par", false, 0);
    return;
  }
  int byte = -1;
  if (symbol == '\'') {
    const int high = p_ < end_ ? HexValue(*p_) : -1;
    const int low = high >= 0 && p_ + 1 < end_ ? HexValue(p_[1]) : -1;
    // E.g. "\'4" at the end of the input: the backslash and quote are dropped and the '4' is read
    // later as text.
    if (low < 0) return;  // not an escape: the characters after it are read as text
    p_ += 2;
    // E.g. \'e9 gives 14 * 16 + 9 = 233, decoded below through the current code page.
    byte = high * 16 + low;
  }
  // The hex digits are consumed before the check, so a dropped \'hh leaves no stray digits.
  if (skip_ > 0) {  // every escape counts as one fallback character
    --skip_;
    return;
  }
  switch (symbol) {
    case '\'':
      HandleByte(static_cast<unsigned char>(byte));
      return;
    case '~':
      EmitChar(QChar::Nbsp);
      return;
    case '_':
      EmitChar(u'-');
      return;  // non-breaking hyphen
    case '\t':
      EmitChar(u'\t');
      return;
    case '-':  // optional hyphen
    case '|':  // formula character
    case ':':  // index subentry
    case '\0':
      return;
    default:
      // \\, \{, \}, "\ " and any other symbol stand for themselves.
      HandleTextByte(symbol);
      return;
  }
}

void Parser::HandleTextByte(unsigned char byte) {
  // A ';' ends the current name or colour in the table destinations; in text it is an ordinary
  // character.
  if (byte == ';') {
    FontEntry* font = table_font_ >= 0 ? fonts_.Find(table_font_) : nullptr;
    switch (state_.destination) {
      case Destination::kFontTable:
        if (font != nullptr) font->name_done = true;
        return;
      case Destination::kFontAlternative:
        if (font != nullptr) font->alternative_done = true;
        return;
      case Destination::kColorTable:
        // Colours past kMaxColors are dropped; a bare ';' adds an invalid colour so later indices
        // stay in step.
        if (colors_.size() < kMaxColors) {
          colors_.append(color_given_ ? QColor(red_, green_, blue_) : QColor());
        }
        red_ = green_ = blue_ = 0;
        color_given_ = false;
        return;
      default:
        break;
    }
  }
  // A lead byte still waiting makes the decoder take the next byte even if it is ASCII.
  if (byte >= 0x80 || decoder_.WaitsForTrailByte()) {
    HandleByte(byte);
  } else if (byte >= 0x20 || byte == '\t') {
    EmitChar(byte);
  }
  // Other control characters (NUL among them) are not text.
}

void Parser::HandleByte(unsigned char byte) {
  // scratch_ is reused for each byte; the decoder may give no characters (a lead byte that waits)
  // or several.
  scratch_.resize(0);
  decoder_.Decode(CodePage(), byte, scratch_);
  for (QChar c : std::as_const(scratch_)) EmitChar(c.unicode());
}

void Parser::HandleUnicode(int value) {
  // The fallback count in force is armed here, and the next that many text bytes or escapes are
  // dropped.
  skip_ = state_.unicode_skip;
  // RTF writes code units above 32767 as negative numbers.
  const std::int64_t code = value < 0 ? std::int64_t(value) + 65536 : value;
  if (code < 0 || code > 0x10FFFF) {
    EmitChar(kReplacement);
  } else if (code >= 0xD800 && code <= 0xDBFF) {
    if (high_surrogate_ != 0) EmitChar(kReplacement);  // reports the unpaired one first
    high_surrogate_ = static_cast<char16_t>(code);
  } else if (code >= 0xDC00 && code <= 0xDFFF) {
    if (high_surrogate_ != 0) {
      EmitPair(high_surrogate_, static_cast<char16_t>(code));
    } else {
      EmitChar(kReplacement);
    }
  } else if (code > 0xFFFF) {
    const char32_t ucs4 = static_cast<char32_t>(code);
    EmitPair(QChar::highSurrogate(ucs4), QChar::lowSurrogate(ucs4));
  } else {
    EmitChar(static_cast<char16_t>(code));
  }
}

}  // namespace loris::rtf
