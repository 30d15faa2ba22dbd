#pragma once
// The RTF reader's parser: reads the bytes group by group and control word by
// control word, keeps the state that RTF groups save and restore, and hands
// finished paragraphs and table rows to the DocumentBuilder.
//
// Its two halves: rtf_parser.cpp reads the input and acts on control words,
// rtf_parser_output.cpp turns text and state into runs, paragraphs and Qt
// formats.
#include <QByteArrayView>
#include <QColor>
#include <QList>
#include <QString>
#include <QTextFormat>
#include <QTextOption>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "reports/rtf_code_page.h"
#include "reports/rtf_control_words.h"
#include "reports/rtf_document_builder.h"
#include "reports/rtf_font_table.h"

class QTextDocument;

namespace loris::rtf {

// Deeper groups than this are dropped with all they hold: no real document
// comes near, and the state stack stays small whatever the input.
inline constexpr std::size_t kMaxGroupDepth = 1000;
inline constexpr std::ptrdiff_t kMaxWordLength = 32;  // longer "words" are not RTF and mean nothing
inline constexpr qsizetype kMaxTabStops = 64;
inline constexpr int kMaxDefaultTabStops = 64;
inline constexpr int kMaxUnicodeSkip = 64;
inline constexpr int kDefaultHalfPoints = 24;  // 12 pt
inline constexpr int kMaxHalfPoints = 3276;    // 1638 pt, the largest size Word offers
inline constexpr int kMaxTwips = 31680;        // 22 inches, Word's largest page
inline constexpr int kMaxBorderTwips = 1440;
inline constexpr int kDefaultTabTwips = 720;
inline constexpr qsizetype kMaxColors = 65536;
inline constexpr char16_t kReplacement = u'\uFFFD';

enum class Destination : std::uint8_t {
  kText,             // the document's text
  kSkip,             // a group that is not shown
  kFontTable,        // \fonttbl
  kFontAlternative,  // {\*\fname ...} of a font table entry
  kColorTable,       // \colortbl
};

struct CharState {
  int font = -1;  // -1: the document's default font (\deff)
  int half_points = kDefaultHalfPoints;
  bool bold = false;
  bool italic = false;
  bool strike = false;
  bool hidden = false;
  bool caps = false;
  bool small_caps = false;
  QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
  QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
  int foreground = 0;  // index into the colour table; a missing entry is automatic
  int background = -1;
  bool operator==(const CharState&) const = default;
};

struct ParaState {
  Qt::Alignment alignment = Qt::AlignLeft;
  int left = 0;  // twips, like all lengths here
  int right = 0;
  int first = 0;
  int before = 0;
  int after = 0;
  int line = 0;  // \sl: > 0 at least, < 0 exactly, 0 single
  bool line_multiple = false;
  QList<QTextOption::Tab> tabs;  // positions in twips
  QTextOption::TabType next_tab = QTextOption::LeftTab;
  bool in_table = false;
  bool page_break_before = false;
};

struct GroupState {
  CharState chars;
  ParaState para;
  Destination destination = Destination::kText;
  int unicode_skip = 1;  // \ucN: fallback characters after each \uN
  bool starred = false;  // \* came: the next control word names an optional destination
};

// A document nested as a group in another ({\rtf1 ...} inside the text): its
// header may redefine fonts, colours and the code page for its own text; when
// its group ends, the outer document's are back.
struct NestedDocument {
  std::size_t depth = 0;  // size of the group stack inside its group
  int code_page = 0;
  int default_font = 0;
  QList<QColor> colors;
  // Font entries as they were before the nested table redefined them, in the
  // order of the redefinitions.
  std::vector<std::pair<int, std::optional<FontEntry>>> fonts;
};

enum class BorderSide : std::uint8_t { kNone, kTop, kLeft, kBottom, kRight };

class Parser {
 public:
  // Reads `input`, which starts with "{\rtf", into the empty `document`.
  Parser(QByteArrayView input, QTextDocument* document);

  void Read();

 private:
  // Input
  void ReadText();
  void ReadControl();
  void SkipBinary(int count);
  void OpenGroup();
  bool CloseGroup();  // false when the group that closed was the document's
  void BeginNestedDocument();
  void EndNestedDocument();
  bool Skipping() const { return unshown_groups_ > 0 || state_.destination == Destination::kSkip; }

  // Meaning
  void HandleWord(std::string_view name, bool has_param, int param);
  void HandleTableWord(Word word, bool has_param, int param);  // in \fonttbl and \colortbl
  void HandleTextWord(const WordEntry& entry, bool has_param, int param);
  void HandleRowWord(Word word, int param);
  void HandleSymbol(unsigned char symbol);
  void HandleTextByte(unsigned char byte);
  void HandleByte(unsigned char byte);  // \'xx and 8-bit text, in the current code page
  void HandleUnicode(int value);

  // Output
  void DropLeadByte();  // a double-byte character cut short shows as U+FFFD
  void EmitChar(char16_t c);
  void EmitPair(char16_t high, char16_t low);
  void EmitToDestination(QStringView text);
  void FlushRun();
  bool ParagraphHasContent() const { return !run_text_.isEmpty() || !runs_.empty(); }
  Paragraph TakeParagraph();
  void EndParagraph();
  void EndCell();
  void EndRow();
  void Finish();

  // Formats
  FontEntry* FontOf(const CharState& chars);
  int CodePage();
  QColor ColorAt(int index) const;
  QTextCharFormat CharFormat(const CharState& chars);
  QTextBlockFormat BlockFormat(const ParaState& para, bool has_tabs) const;
  QList<QTextOption::Tab> TabStops(const ParaState& para) const;
  double Pixels(int twips) const { return twips * pixels_per_twip_; }
  CellBorder* BorderTarget();

  const unsigned char* p_;
  const unsigned char* end_;
  QTextDocument* document_;
  double pixels_per_twip_;
  DocumentBuilder builder_;

  GroupState state_;
  std::vector<GroupState> stack_;
  int unshown_groups_ = 0;  // groups opened inside a skipped group or beyond the depth limit
  int skip_ = 0;            // fallback characters of the last \uN still to skip
  char16_t high_surrogate_ = 0;
  ByteDecoder decoder_;
  QString scratch_;

  // Document
  int code_page_ = kDefaultCodePage;
  int default_font_ = 0;
  int default_tab_ = kDefaultTabTwips;
  FontTable fonts_;
  int table_font_ = -1;  // the font table entry being read; -1 before the first \f
  QList<QColor> colors_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool color_given_ = false;
  bool page_break_pending_ = false;
  std::vector<NestedDocument> nested_;

  // Table rows
  RowDef row_;
  CellDef cell_;
  BorderSide border_side_ = BorderSide::kNone;

  // The paragraph being read: finished runs and the run that grows.
  std::vector<Run> runs_;
  QString run_text_;
  CharState run_chars_;
};

}  // namespace loris::rtf
