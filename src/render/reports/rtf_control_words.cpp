/*
 * Maps the name of an RTF control word, without its backslash or parameter, to the Word the reader
 * acts on, and for words that stand for a single character, to that character. The table is built
 * once, on the first LookUpWord call, and after that it is only read; a name that is not in it
 * gives a default WordEntry. Many names share one Word, so the reader treats variants of a style
 * (underlines, border kinds, justification) as the same thing.
 */
#include "reports/rtf_control_words.h"

#include <unordered_map>

namespace loris::rtf {

namespace {

using Table = std::unordered_map<std::string_view, WordEntry>;

// The keys are string_views of string literals, which live for the whole program, so no key
// outlives its text.
Table MakeTable() {
  Table table;
  // `character` stays 0 except for the kCharacter words; emplace keeps the first entry for a name,
  // so adding the same name twice would leave the first meaning in force.
  auto add = [&table](std::string_view name, Word word, char16_t character = 0) {
    table.emplace(name, WordEntry{word, character});
  };
  add("rtf", Word::kRtf);
  add("ansicpg", Word::kAnsiCodePage);
  add("mac", Word::kMac);
  add("pc", Word::kPc);
  add("pca", Word::kPca);
  add("deff", Word::kDefaultFont);
  add("deftab", Word::kDefaultTab);
  add("uc", Word::kUnicodeSkip);
  add("u", Word::kUnicode);
  add("bin", Word::kBinary);

  // Destinations that the reader reads for their data rather than shows: the font table, the
  // colour table and a font's alternative name.
  add("fonttbl", Word::kFontTable);
  add("colortbl", Word::kColorTable);
  add("fname", Word::kFontAlternative);
  // Destinations whose content is never shown. Those that writers mark with
  // \* need no entry: an unknown starred destination is skipped anyway.
  for (std::string_view name : {
           "stylesheet",
           "info",
           "pict",
           "object",
           "header",
           "headerl",
           "headerr",
           "headerf",
           "footer",
           "footerl",
           "footerr",
           "footerf",
           "footnote",
           "fldinst",
           "listtable",
           "listoverridetable",
           "rsidtbl",
           "revtbl",
           "filetbl",
           "generator",
           "xmlnstbl",
           "themedata",
           "colorschememapping",
           "latentstyles",
           "datastore",
           "mmathPr",
           "pgdsctbl",
           "pn",
           "pnseclvl",
           "pntxta",
           "pntxtb",
           "bkmkstart",
           "bkmkend",
           "xe",
           "tc",
           "tcn",
           "txe",
           "nonshppict",
           "shp",
           "shpinst",
           "shprslt",
           "do",
           "template",
           "docvar",
           "userprops",
           "private",
           "pgptbl",
           "protusertbl",
           "annotation",
           "atnid",
           "atnauthor",
           "atndate",
           "atnref",
           "atrfstart",
           "atrfend",
           "ftnsep",
           "ftnsepc",
           "ftncn",
           "aftnsep",
           "aftnsepc",
           "aftncn",
           "fchars",
           "lchars",
           "nonesttables",
           "nesttableprops",
           "panose",
           "falt",
           "objdata",
           "blipuid",
           "picprop",
           "title",
           "subject",
           "author",
           "operator",
           "keywords",
           "comment",
           "doccomm",
           "company",
           "category",
           "manager",
           "hlinkbase",
           "creatim",
           "revtim",
           "printim",
           "buptim",
           "wgrffmtfilter",
           "ud",
           "background",
           "htmltag",
           "mhtmltag",
           "listpicture",
           "rxe",
           "bxe",
           "ixe",
           "fontemb",
           "fontfile",
           "file",
       }) {
    // These names all go to one Word, so adding a name here hides the contents of its group from
    // the page.
    add(name, Word::kSkipDestination);
  }

  // Words inside the font table: the font number, charset and code page (see CodePageOfCharset)
  // and the family; \ftech and \fbidi read as \fnil.
  add("f", Word::kFont);
  add("fcharset", Word::kFontCharset);
  add("cpg", Word::kCodePage);
  add("fnil", Word::kFontFamilyNil);
  add("froman", Word::kFontFamilyRoman);
  add("fswiss", Word::kFontFamilySwiss);
  add("fmodern", Word::kFontFamilyModern);
  add("fscript", Word::kFontFamilyScript);
  add("fdecor", Word::kFontFamilyDecor);
  add("ftech", Word::kFontFamilyNil);
  add("fbidi", Word::kFontFamilyNil);

  // One Word for each colour component in the colour table.
  add("red", Word::kRed);
  add("green", Word::kGreen);
  add("blue", Word::kBlue);

  add("plain", Word::kPlain);
  add("b", Word::kBold);
  add("i", Word::kItalic);
  // Underline variants collapse into five Words (plain, dotted, dashed, wave, none); double, thick
  // and word-only underlines all read as plain kUnderline.
  for (std::string_view name : {"ul", "uldb", "ulth", "ulw"}) add(name, Word::kUnderline);
  for (std::string_view name : {"uld", "ulthd"}) add(name, Word::kUnderlineDotted);
  for (std::string_view name : {"uldash", "uldashd", "uldashdd", "ulldash", "ulthdash", "ulthldash",
                                "ulthdashd", "ulthdashdd"}) {
    add(name, Word::kUnderlineDashed);
  }
  for (std::string_view name : {"ulwave", "ulhwave", "ululdbwave"}) add(name, Word::kUnderlineWave);
  add("ulnone", Word::kUnderlineNone);
  add("strike", Word::kStrike);
  // \striked reads as the same strike as \strike.
  add("striked", Word::kStrike);
  add("fs", Word::kFontSize);
  add("cf", Word::kForeground);
  add("cb", Word::kBackground);
  // \chcbpat is read as the same background as \cb.
  add("chcbpat", Word::kBackground);
  add("highlight", Word::kHighlight);
  add("sub", Word::kSubscript);
  add("super", Word::kSuperscript);
  add("nosupersub", Word::kNoSuperSub);
  add("v", Word::kHidden);
  add("caps", Word::kCaps);
  add("scaps", Word::kSmallCaps);

  add("par", Word::kPar);
  // \sect is mapped to kPar, so the end of a section reads as the end of a paragraph.
  add("sect", Word::kPar);
  add("pard", Word::kParagraphDefaults);
  add("ql", Word::kAlignLeft);
  add("qr", Word::kAlignRight);
  add("qc", Word::kAlignCenter);
  add("qj", Word::kAlignJustify);
  // \qd reads as justified, the same as \qj.
  add("qd", Word::kAlignJustify);
  add("li", Word::kLeftIndent);
  // \lin and \rin share the Words of \li and \ri.
  add("lin", Word::kLeftIndent);
  add("ri", Word::kRightIndent);
  add("rin", Word::kRightIndent);
  add("fi", Word::kFirstIndent);
  add("sb", Word::kSpaceBefore);
  add("sa", Word::kSpaceAfter);
  add("sl", Word::kLineSpacing);
  add("slmult", Word::kLineMultiple);
  add("tx", Word::kTabStop);
  // \tb is mapped to kTabStop, the same as \tx.
  add("tb", Word::kTabStop);
  add("tqr", Word::kTabRight);
  add("tqc", Word::kTabCenter);
  add("tqdec", Word::kTabDecimal);
  add("intbl", Word::kInTable);
  // \pagebb asks for a break before the paragraph, and \page asks for one at that point.
  add("pagebb", Word::kPageBreakBefore);
  add("page", Word::kPage);

  add("line", Word::kLineBreak);
  // Each of these words stands for exactly one character, which is carried in the entry's
  // `character`.
  add("tab", Word::kCharacter, u'\t');
  add("emdash", Word::kCharacter, u'\u2014');
  add("endash", Word::kCharacter, u'\u2013');
  add("bullet", Word::kCharacter, u'\u2022');
  add("lquote", Word::kCharacter, u'\u2018');
  add("rquote", Word::kCharacter, u'\u2019');
  add("ldblquote", Word::kCharacter, u'\u201C');
  add("rdblquote", Word::kCharacter, u'\u201D');
  add("emspace", Word::kCharacter, u'\u2003');
  add("enspace", Word::kCharacter, u'\u2002');
  add("qmspace", Word::kCharacter, u'\u2005');
  add("zwj", Word::kCharacter, u'\u200D');
  add("zwnj", Word::kCharacter, u'\u200C');
  add("zwbo", Word::kCharacter, u'\u200B');
  add("ltrmark", Word::kCharacter, u'\u200E');
  add("rtlmark", Word::kCharacter, u'\u200F');

  // Table rows: row defaults, gap, left edge and alignment, cell edges and ends; the nested cell
  // and row words have their own Words.
  add("trowd", Word::kRowDefaults);
  add("trgaph", Word::kRowGap);
  add("trleft", Word::kRowLeft);
  add("trql", Word::kRowAlignLeft);
  add("trqc", Word::kRowAlignCenter);
  add("trqr", Word::kRowAlignRight);
  add("cellx", Word::kCellEdge);
  add("cell", Word::kCell);
  add("row", Word::kRow);
  add("nestcell", Word::kNestedCell);
  add("nestrow", Word::kNestedRow);
  // Each of these picks the side of the current cell that the \brdr* words after it describe.
  add("clbrdrt", Word::kCellBorderTop);
  add("clbrdrl", Word::kCellBorderLeft);
  add("clbrdrb", Word::kCellBorderBottom);
  add("clbrdrr", Word::kCellBorderRight);
  // Borders of rows, paragraphs and pages: their \brdr* words must not land
  // on a cell.
  for (std::string_view name : {"trbrdrt", "trbrdrl", "trbrdrb", "trbrdrr", "trbrdrh", "trbrdrv",
                                "brdrt", "brdrl", "brdrb", "brdrr", "brdrbtw", "brdrbar", "box",
                                "pgbrdrt", "pgbrdrl", "pgbrdrb", "pgbrdrr", "chbrdr"}) {
    add(name, Word::kOtherBorder);
  }
  // Border styles collapse: all of these read as single, and \brdrtriple reads as double.
  for (std::string_view name : {"brdrs", "brdrth", "brdrsh", "brdrhair", "brdrwavy", "brdrwavydb",
                                "brdremboss", "brdrengrave", "brdrframe"}) {
    add(name, Word::kBorderSingle);
  }
  add("brdrdb", Word::kBorderDouble);
  add("brdrtriple", Word::kBorderDouble);
  add("brdrdot", Word::kBorderDotted);
  for (std::string_view name :
       {"brdrdash", "brdrdashsm", "brdrdashd", "brdrdashdd", "brdrdashdotstr"}) {
    add(name, Word::kBorderDashed);
  }
  add("brdrinset", Word::kBorderInset);
  add("brdroutset", Word::kBorderOutset);
  add("brdrnone", Word::kBorderNone);
  add("brdrnil", Word::kBorderNone);
  // Width and colour of the border chosen by the last side word.
  add("brdrw", Word::kBorderWidth);
  add("brdrcf", Word::kBorderColor);
  add("clcbpat", Word::kCellShading);
  add("clvertalt", Word::kCellTop);
  add("clvertalc", Word::kCellMiddle);
  add("clvertalb", Word::kCellBottom);
  // \clmgf starts a run of merged cells and \clmrg continues it.
  add("clmgf", Word::kCellMergeFirst);
  add("clmrg", Word::kCellMerged);
  return table;
}

}  // namespace

WordEntry LookUpWord(std::string_view name) {
  // A function-local static, so the table is built once, on the first call, even when several
  // threads call at the same time.
  static const Table kTable = MakeTable();
  auto found = kTable.find(name);
  // An unknown name gives a value-initialized WordEntry.
  return found == kTable.end() ? WordEntry{} : found->second;
}

}  // namespace loris::rtf
