#pragma once
// The control words the RTF reader acts on.
#include <cstdint>
#include <string_view>

namespace loris::rtf {

enum class Word : std::uint8_t {
  kUnknown,  // ignored
  // Document
  kRtf,
  kAnsiCodePage,
  kMac,
  kPc,
  kPca,
  kDefaultFont,
  kDefaultTab,
  kUnicodeSkip,
  kUnicode,
  kBinary,
  // Destinations
  kFontTable,
  kColorTable,
  kFontAlternative,
  kSkipDestination,
  // Font table
  kFont,
  kFontCharset,
  kCodePage,
  kFontFamilyNil,
  kFontFamilyRoman,
  kFontFamilySwiss,
  kFontFamilyModern,
  kFontFamilyScript,
  kFontFamilyDecor,
  // Colour table
  kRed,
  kGreen,
  kBlue,
  // Character formatting
  kPlain,
  kBold,
  kItalic,
  kUnderline,
  kUnderlineDotted,
  kUnderlineDashed,
  kUnderlineWave,
  kUnderlineNone,
  kStrike,
  kFontSize,
  kForeground,
  kBackground,
  kHighlight,
  kSubscript,
  kSuperscript,
  kNoSuperSub,
  kHidden,
  kCaps,
  kSmallCaps,
  // Paragraphs
  kPar,
  kParagraphDefaults,
  kAlignLeft,
  kAlignRight,
  kAlignCenter,
  kAlignJustify,
  kLeftIndent,
  kRightIndent,
  kFirstIndent,
  kSpaceBefore,
  kSpaceAfter,
  kLineSpacing,
  kLineMultiple,
  kTabStop,
  kTabRight,
  kTabCenter,
  kTabDecimal,
  kInTable,
  kPageBreakBefore,
  kPage,
  // Special characters (Entry::character holds the text)
  kCharacter,
  kLineBreak,
  // Tables
  kRowDefaults,
  kRowGap,
  kRowLeft,
  kRowAlignLeft,
  kRowAlignCenter,
  kRowAlignRight,
  kCellEdge,
  kCell,
  kRow,
  kNestedCell,
  kNestedRow,
  kCellBorderTop,
  kCellBorderLeft,
  kCellBorderBottom,
  kCellBorderRight,
  kOtherBorder,
  kBorderSingle,
  kBorderDouble,
  kBorderDotted,
  kBorderDashed,
  kBorderInset,
  kBorderOutset,
  kBorderNone,
  kBorderWidth,
  kBorderColor,
  kCellShading,
  kCellTop,
  kCellMiddle,
  kCellBottom,
  kCellMergeFirst,
  kCellMerged,
};

struct WordEntry {
  Word word = Word::kUnknown;
  char16_t character = 0;  // for Word::kCharacter
};

// The meaning of control word `name` (letters only, without the backslash).
WordEntry LookUpWord(std::string_view name);

}  // namespace loris::rtf
