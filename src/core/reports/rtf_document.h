#pragma once
// Report documents as RTF bytes.
//
// The calculation windows write their reports (every input, every formula with
// its substituted values, tables of values) into a document buffer through the
// RTF* functions below; the window then loads the bytes into its viewer and
// exports them as page pictures.
//
// Text handed to these functions is UTF-8, like all text inside the program.
// The buffer holds the document in code page 1251, the code page the header
// declares (\ansicpg1251). A character the code page cannot hold is never lost
// or turned into a bare "?": it is written as the RTF Unicode escape \uN? (N
// the UTF-16 code unit as a signed 16-bit decimal number, "?" the fallback a
// reader without Unicode shows). Characters beyond U+FFFF become their UTF-16
// surrogate pair, two escapes. A byte that does not start valid UTF-8 is
// written as U+FFFD, the replacement character, i.e. \u-3? (65533 - 65536);
// each such byte gives one replacement, the bytes after it are read anew.
//
// Callers compose report lines from RTF control words themselves ("\par",
// "\b", "\sub", "\{" ...); the writer passes everything below 128 through, so
// those control words stay active. Text typed by the user must go through
// RtfEscapeUserText first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace loris {

// One document buffer, owned by the window that shows the report. All appends
// write at the end; only RTFBegin replaces what the buffer holds.
class RtfDocument {
 public:
  // The document as code page 1251 bytes, from the first byte to the last.
  const std::string& Bytes() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }
  // Empties the buffer (a part buffer that is filled anew, not a document:
  // a document starts with RTFBegin).
  void Clear() { bytes_.clear(); }

 private:
  friend void RTFBegin(RtfDocument& doc);
  friend void RTFAddRaw(RtfDocument& doc, std::string_view text);
  friend void RTFAddText(RtfDocument& doc, std::string_view text);
  friend void RTFAddHexText(RtfDocument& doc, std::string_view text);
  friend void RTFAddBuffer(RtfDocument& doc, const RtfDocument& part);
  friend void RTFFinish(RtfDocument& doc);

  std::string bytes_;
};

// One cell of a report table.
struct TRTFTableCell {
  int32_t Width = 0;  // twips, the column width
  std::string Text;   // RTF fragment (UTF-8) shown in the cell
  bool Bold = false;  // the cell text is bold
};
using TRTFTableRow = std::vector<TRTFTableCell>;  // cells from left to right
using TRTFTable = std::vector<TRTFTableRow>;      // rows from top to bottom

// How the text of a section heading is escaped.
enum class RtfSectionText {
  kText,  // through RTFAddText: control words in the heading stay active
  kHex,   // through RTFAddHexText: every byte escaped, shown as typed
};

// Starts a document: the buffer becomes exactly the 325-byte header (font
// table of Arial CYR, Times New Roman CYR, Times New Roman Greek and Arial CYR
// again, code page 1251, Russian as the default language). Whatever the
// buffer held before is gone. The outer group stays open until RTFFinish.
void RTFBegin(RtfDocument& doc);

// Appends RTF control text as it is. Characters of code page 1251 are written
// as their single bytes (RTF readers take them in the declared code page);
// other characters as \uN?.
void RTFAddRaw(RtfDocument& doc, std::string_view text);

// Appends a report line: bytes below 128 unchanged (control words, braces and
// backslashes stay active RTF), every other code page 1251 byte as \'xx with
// two lower-case hexadecimal digits (ж is \'e6), other characters as \uN?.
void RTFAddText(RtfDocument& doc, std::string_view text);

// Like RTFAddText, but every byte is written as \'xx, a blank as \'20, so
// control words in the text are shown as text.
void RTFAddHexText(RtfDocument& doc, std::string_view text);

// Appends the bytes of another buffer unchanged: a report kept in part
// buffers (input lines, formulas) is assembled into the document with it.
// The part holds RTF already, written by the functions above and without a
// header of its own.
void RTFAddBuffer(RtfDocument& doc, const RtfDocument& part);

// An empty line, then `text` centred, bold, Arial 10 pt; the paragraphs after
// it are of normal weight with a first-line indent of 118 twips.
void RTFAddTitle(RtfDocument& doc, std::string_view text);

// An empty line, then `text` bold, Arial 10 pt, left-aligned with a first-line
// indent of 708 twips; the paragraphs after it as after a title. The smoke
// exhaust report writes its headings with RtfSectionText::kHex.
void RTFAddSection(RtfDocument& doc, std::string_view text,
                   RtfSectionText escaping = RtfSectionText::kText);

// The centred note in Arial 8 pt at the top of each report: the program, the
// methodological recommendations it follows, its developer and its purpose.
void RTFAddProgramNote(RtfDocument& doc);

// Appends `table` as an RTF table 500 twips from the left margin, with single
// borders of 10 twips around every cell. The column count is the smallest
// row length; cells beyond it in longer rows are ignored. Each row takes its
// right cell edges from the widths of its own cells. Cell texts go through
// RTFAddText. A table without rows, or with an empty row, appends nothing.
void RTFAddTable(RtfDocument& doc, const TRTFTable& table);

// Closes the outer group that RTFBegin opened. The document is then complete
// and the window loads the buffer into its viewer; nothing is appended after.
void RTFFinish(RtfDocument& doc);

// Escapes "\", "{" and "}" with a backslash, leaves out the control
// characters U+0000..U+001F other than tab, LF and CR, and U+007F (DEL), and
// leaves every other character as it is, for RTFAddText to encode.
//
// Report lines are RTF composed by the program, and RTFAddText passes every
// byte below 128 through so that their control words work. A value the user
// typed (project name, section name, material name) is not RTF: a "}" in it
// would close a group early and a "\" would start a control word, and the
// viewer would show a broken document or none. Callers run such values, and
// only such values, through this function before putting them into a line:
//   RTFAddText(doc, "\\par\\b Наименование проекта:  " +
//                       RtfEscapeUserText(project_name) + "\\b0\\par ");
std::string RtfEscapeUserText(std::string_view utf8);

}  // namespace loris
