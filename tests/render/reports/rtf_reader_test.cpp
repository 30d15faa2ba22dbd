#include "reports/rtf_reader.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTextTableCellFormat>
#include <string>
#include <string_view>
#include <vector>

namespace loris {
namespace {

// The header every report starts with, byte for byte.
constexpr std::string_view kReportHeader =
    R"({\rtf1\ansi\ansicpg1251\deff0\deflang1049{\fonttbl{\f0\fswiss\fprq2\fcharset204{\*\fname Arial;}Arial CYR;})"
    R"({\f1\froman\fprq2\fcharset204{\*\fname Times New Roman;}Times New Roman CYR;})"
    R"({\f2\froman\fprq2\fcharset161{\*\fname Times New Roman;}Times New Roman Greek;})"
    R"({\f3\fswiss\fcharset204{\*\fname Arial;}Arial CYR;}}\viewkind4)";

std::string Report(std::string_view body) {
  return std::string(kReportHeader) + std::string(body) + "}";
}

// A string literal with the NUL bytes in it.
template <std::size_t N>
std::string Literal(const char (&text)[N]) {
  return std::string(text, N - 1);
}

QByteArrayView Bytes(std::string_view text) {
  return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

std::unique_ptr<QTextDocument> Read(std::string_view rtf) {
  auto document = RtfToDocument(Bytes(rtf));
  EXPECT_NE(document, nullptr) << rtf;
  if (document == nullptr) document = std::make_unique<QTextDocument>();
  return document;
}

// Block texts joined with '\n', the characters as stored (no separator or
// non-breaking space rewritten, unlike toPlainText()).
QString Blocks(const QTextDocument& document) {
  QStringList texts;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    texts << block.text();
  }
  return texts.join(u'\n');
}

QString Blocks(std::string_view rtf) { return Blocks(*Read(rtf)); }

struct Fragment {
  QString text;
  QTextCharFormat format;
};

std::vector<Fragment> Fragments(const QTextDocument& document) {
  std::vector<Fragment> fragments;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      fragments.push_back({it.fragment().text(), it.fragment().charFormat()});
    }
  }
  return fragments;
}

// Format of the fragment whose text is exactly `text`.
QTextCharFormat FormatOf(const QTextDocument& document, const QString& text) {
  for (const Fragment& fragment : Fragments(document)) {
    if (fragment.text == text) return fragment.format;
  }
  ADD_FAILURE() << "no fragment " << text.toStdString() << " in " << Blocks(document).toStdString();
  return {};
}

QString Family(const QTextCharFormat& format) {
  return format.fontFamilies().toStringList().value(0);
}

QTextBlock BlockWith(const QTextDocument& document, const QString& text) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.text() == text) return block;
  }
  ADD_FAILURE() << "no block " << text.toStdString();
  return {};
}

std::vector<QTextTable*> Tables(const QTextDocument& document) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
  }
  return tables;
}

QString CellText(QTextTable* table, int row, int column) {
  QTextTableCell cell = table->cellAt(row, column);
  QTextCursor cursor = cell.firstCursorPosition();
  cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
  return cursor.selectedText();
}

// Layout pixels of a length in twips: 1 twip = 1/20 pt at the layout's resolution.
double Pixels(double twips) {
  return twips / 20.0 / 72.0 * qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

struct TextCase {
  const char* what;
  std::string body;
  QString expected;
};

TEST(RtfReaderText, DecodesEscapesAndSymbols) {
  const std::vector<TextCase> cases = {
      {"code page 1251 escapes", R"(\'cf\'e0)", u"Па"_qs},
      {"hex escapes of the section headings",
       R"(\'c8\'d1\'d5\'ce\'c4\'cd\'db\'c5\'20\'c4\'c0\'cd\'cd\'db\'c5)", u"ИСХОДНЫЕ ДАННЫЕ"_qs},
      {"Greek font decodes code page 1253", R"(\f2\'e1\'f9\f0\'e1)", u"αωб"_qs},
      {"literal braces and backslash", R"(\{a\}\\b)", u"{a}\\b"_qs},
      {"stray symbols stand for themselves", R"(H\sub i\nosupersub\) = x\ y)", u"Hi) = x y"_qs},
      {"nbsp, optional and non-breaking hyphens", R"(a\~b\-c\_d)", u"a\u00A0bc-d"_qs},
      {"tab", R"(\tab\tab x)", u"\t\tx"_qs},
      {"named characters", R"(\emdash\endash\bullet\ldblquote\rdblquote)", u"—–•“”"_qs},
      {"line ends in the file are no text", "a\r\nb\nc", u"abc"_qs},
      {"a backslash before a line end is a paragraph", "a\\\nb", u"a\nb"_qs},
      {"control characters are no text",
       Literal("a\0b\x01"
               "c"),
       u"abc"_qs},
      {"binary data is skipped with any braces in it", R"(a\bin3 {}\b)", u"ab"_qs},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Blocks(Report(c.body)), c.expected);
  }
}

TEST(RtfReaderText, UnicodeEscapesSkipTheirFallback) {
  const std::vector<TextCase> cases = {
      {"one fallback by default", R"(\u0936?\sub i)", u"Ψi"_qs},
      {"fallback is skipped, the next text kept", R"(\u0936?x)", u"Ψx"_qs},
      {"uc0 skips nothing", R"(\uc0\u0936 x)", u"Ψx"_qs},
      {"uc2 skips two", R"(\uc2\u0936??x)", u"Ψx"_qs},
      {"a hex escape counts as one", R"(\uc2\u0936\'3f\'3fx)", u"Ψx"_qs},
      {"uc holds for its group only", R"({\uc2\u0936??}\u0936??)", u"ΨΨ?"_qs},
      {"skipping stops at a group end", R"({\uc3\u0936?}x)", u"Ψx"_qs},
      {"negative values are above 32767", R"(\u-1280?)", u"\uFB00"_qs},
      {"surrogate pair", R"(\u-10179?\u-8704?)", u"\U0001F600"_qs},
      {"lone high surrogate", R"(\u-10179?x)", u"\uFFFDx"_qs},
      {"lone low surrogate", R"(\u-8704?x)", u"\uFFFDx"_qs},
      {"out of range", R"(\u-99999999?x)", u"\uFFFDx"_qs},
      {"Qt's own frame markers are never text", R"(\u-560?\u8233?x)", u"\uFFFD\u2028x"_qs},
      {"the report's Greek letters", R"(\u0916?\u0931?\u0961?\u8729?\u8730?)", u"ΔΣρ∙√"_qs},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Blocks(Report(c.body)), c.expected);
  }
}

TEST(RtfReaderText, CodePageComesFromTheFontElseTheDocument) {
  // Byte 0xE9 is é in code page 1252 and й in 1251.
  EXPECT_EQ(Blocks(R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fnil\fcharset0 Calibri;}}\f0 caf\'e9})"),
            u"café"_qs);
  EXPECT_EQ(Blocks(R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fnil Calibri;}}\f0 caf\'e9})"),
            u"café"_qs);
  EXPECT_EQ(Blocks(R"({\rtf1\ansi{\fonttbl{\f0\fnil Arial;}}\f0\'e9})"), u"й"_qs);
  EXPECT_EQ(Blocks(R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset204 Arial CYR;}}\f0\'e9})"),
            u"й"_qs);
  // Raw 8-bit bytes read like escapes.
  EXPECT_EQ(Blocks("{\\rtf1\\ansi\\ansicpg1251 \xcf\xe0}"), u"Па"_qs);
}

TEST(RtfReaderText, DoubleByteCodePagesPairTheirBytes) {
  // Shift-JIS: 0x82 0xA0 is one character, whether escaped or raw; a trail
  // byte may be plain ASCII.
  EXPECT_EQ(
      Blocks(
          R"({\rtf1\ansi\ansicpg932{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0 \'82\'a0\'93\'fa}\'82)"),
      u"あ日"_qs);
  EXPECT_EQ(Blocks("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \x93\xfa\x95\x40x}"),
            u"日鼻x"_qs);
  // A lead byte whose trail byte never comes stands for a character not shown.
  EXPECT_EQ(Blocks(R"({\rtf1\ansi{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0 \'82\par x})"),
            u"\uFFFD\nx"_qs);
}

TEST(RtfReaderText, ParagraphsAndLineBreaks) {
  auto document = Read(Report(R"(\pard a\line b\par c\par\par d)"));
  EXPECT_EQ(Blocks(*document), u"a\u2028b\nc\n\nd"_qs);
}

TEST(RtfReaderText, NothingAfterTheDocumentIsRead) { EXPECT_EQ(Blocks("{\\rtf1 a}b\0c"), u"a"_qs); }

TEST(RtfReaderText, DestinationsThatAreNotShown) {
  const std::string rtf =
      Report(R"({\*\foo hidden}{\stylesheet{\s0 Normal;}}{\info{\title Secret}{\author Me}})"
             R"({\*\generator Writer;}{\header head}{\footer foot}{\footnote note})"
             R"({\pict\pngblip 89504e470d0a}{\*\bkmkstart mark}{\listtable{\list x}})"
             R"(a{\field{\*\fldinst HYPERLINK "x"}{\fldrslt b}}c{\pntext 1.\tab}d)"
             R"({\*\unknown{\nested e}f}{\v hidden text}g)");
  EXPECT_EQ(Blocks(rtf), u"abc1.\tdg"_qs);
}

TEST(RtfReaderFormat, BoldRunsStartAndStopAtTheirWords) {
  auto document = Read(Report(R"(\par\b Name:    \b0 value\b1  more\b0\par )"));
  const std::vector<Fragment> fragments = Fragments(*document);
  ASSERT_EQ(fragments.size(), 3u);
  EXPECT_EQ(fragments[0].text, u"Name:    "_qs);
  EXPECT_EQ(fragments[0].format.fontWeight(), QFont::Bold);
  EXPECT_EQ(fragments[1].text, u"value"_qs);
  EXPECT_EQ(fragments[1].format.fontWeight(), QFont::Normal);
  EXPECT_EQ(fragments[2].text, u" more"_qs);
  EXPECT_EQ(fragments[2].format.fontWeight(), QFont::Bold);
}

TEST(RtfReaderFormat, SubscriptsAndSuperscriptsReturnToTheBaseLine) {
  auto document = Read(Report(
      R"(\par\b F\sub f\nosupersub :    \b0 1 \'ec\super 2\nosupersub  x\u0936?\sub i\nosupersub\ =)"));
  EXPECT_EQ(FormatOf(*document, u"F"_qs).verticalAlignment(), QTextCharFormat::AlignNormal);
  EXPECT_EQ(FormatOf(*document, u"f"_qs).verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_EQ(FormatOf(*document, u"2"_qs).verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(FormatOf(*document, u"i"_qs).verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_EQ(FormatOf(*document, u" ="_qs).verticalAlignment(), QTextCharFormat::AlignNormal);
  EXPECT_EQ(FormatOf(*document, u" x\u03A8"_qs).verticalAlignment(), QTextCharFormat::AlignNormal);
}

TEST(RtfReaderFormat, FontFamiliesResolveToMetricCompatibleOnes) {
  struct Case {
    const char* font;
    const char* family;
  };
  const std::vector<Case> cases = {
      {R"(\fswiss\fcharset204{\*\fname Arial;}Arial CYR;)", "Liberation Sans"},
      {R"(\froman\fcharset161{\*\fname Times New Roman;}Times New Roman Greek;)",
       "Liberation Serif"},
      {R"(\fswiss\fcharset204 Arial CYR;)", "Liberation Sans"},
      {R"(\froman\fcharset204 Times New Roman Cyr;)", "Liberation Serif"},
      {R"(\fmodern\fcharset238 Courier New CE;)", "Liberation Mono"},
      {R"(\fswiss\fcharset186 Arial Baltic;)", "Liberation Sans"},
      {R"(\froman\fcharset162 Times New Roman Tur;)", "Liberation Serif"},
      {R"(\fswiss\fprq2{\*\panose 020b0604020202020204}Arial;)", "Liberation Sans"},
      {R"(\fswiss Verdana;)", "Verdana"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    auto document =
        Read(std::string(R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\froman Other;}{\f7)") +
             c.font + R"(}}\f7 x})");
    EXPECT_EQ(Family(FormatOf(*document, u"x"_qs)), QString::fromLatin1(c.family));
  }
}

TEST(RtfReaderFormat, ReportFontsAndSizes) {
  auto document = Read(Report(R"(\f0\fs20 a\f1\fs24 b\f2\fs16 c\plain d)"));
  const QTextCharFormat a = FormatOf(*document, u"a"_qs);
  EXPECT_EQ(Family(a), u"Liberation Sans"_qs);
  EXPECT_DOUBLE_EQ(a.fontPointSize(), 10.0);
  const QTextCharFormat b = FormatOf(*document, u"b"_qs);
  EXPECT_EQ(Family(b), u"Liberation Serif"_qs);
  EXPECT_DOUBLE_EQ(b.fontPointSize(), 12.0);
  EXPECT_DOUBLE_EQ(FormatOf(*document, u"c"_qs).fontPointSize(), 8.0);
  // \plain: the default font (\deff0) at 12 pt.
  const QTextCharFormat d = FormatOf(*document, u"d"_qs);
  EXPECT_EQ(Family(d), u"Liberation Sans"_qs);
  EXPECT_DOUBLE_EQ(d.fontPointSize(), 12.0);
}

TEST(RtfReaderFormat, TextInNoKnownFontUsesTheRtfDefault) {
  auto document = Read(R"({\rtf1\ansi x\f5 y})");
  EXPECT_EQ(Family(FormatOf(*document, u"xy"_qs)), u"Liberation Serif"_qs);
  EXPECT_EQ(document->defaultFont().family(), u"Liberation Serif"_qs);
}

TEST(RtfReaderFormat, CharacterPropertiesAndTheirResets) {
  auto document = Read(Report(
      R"(\i a\i0 b\ul c\ul0 d\ul e\ulnone f\strike g\strike0{\b h}i\b\i\ul\super j\plain k)"));
  EXPECT_TRUE(FormatOf(*document, u"a"_qs).fontItalic());
  EXPECT_FALSE(FormatOf(*document, u"b"_qs).fontItalic());
  EXPECT_TRUE(FormatOf(*document, u"c"_qs).fontUnderline());
  EXPECT_FALSE(FormatOf(*document, u"d"_qs).fontUnderline());
  EXPECT_TRUE(FormatOf(*document, u"e"_qs).fontUnderline());
  EXPECT_TRUE(FormatOf(*document, u"g"_qs).fontStrikeOut());
  EXPECT_EQ(FormatOf(*document, u"h"_qs).fontWeight(), QFont::Bold);
  EXPECT_EQ(FormatOf(*document, u"i"_qs).fontWeight(), QFont::Normal);  // the group ended
  const QTextCharFormat k = FormatOf(*document, u"k"_qs);
  EXPECT_EQ(k.fontWeight(), QFont::Normal);
  EXPECT_FALSE(k.fontItalic());
  EXPECT_FALSE(k.fontUnderline());
  EXPECT_EQ(k.verticalAlignment(), QTextCharFormat::AlignNormal);
}

TEST(RtfReaderFormat, ParagraphPropertiesAndPard) {
  auto document = Read(Report(R"(\pard\b\f0\fs20\par\qc TITLE\par\pard\fi118\b0 line\par)"
                              R"(\pard\fi708\li360\ri240\sb120\sa60 section\par\pard plain\par)"));
  EXPECT_EQ(BlockWith(*document, u"TITLE"_qs).blockFormat().alignment(), Qt::AlignHCenter);
  const QTextBlockFormat line = BlockWith(*document, u"line"_qs).blockFormat();
  EXPECT_EQ(line.alignment(), Qt::AlignLeft);
  EXPECT_DOUBLE_EQ(line.textIndent(), Pixels(118));

  const QTextBlockFormat section = BlockWith(*document, u"section"_qs).blockFormat();
  EXPECT_DOUBLE_EQ(section.textIndent(), Pixels(708));
  EXPECT_DOUBLE_EQ(section.leftMargin(), Pixels(360));
  EXPECT_DOUBLE_EQ(section.rightMargin(), Pixels(240));
  EXPECT_DOUBLE_EQ(section.topMargin(), Pixels(120));
  EXPECT_DOUBLE_EQ(section.bottomMargin(), Pixels(60));
  const QTextBlockFormat plain = BlockWith(*document, u"plain"_qs).blockFormat();
  EXPECT_DOUBLE_EQ(plain.textIndent(), 0);
  EXPECT_DOUBLE_EQ(plain.leftMargin(), 0);
}

TEST(RtfReaderFormat, TabStopsCountFromTheMarginLikeInWord) {
  // Qt measures stops from the start of the line, after the indents; a line
  // indented by 118 twips still reaches its first default stop at 720.
  auto document =
      Read(Report(R"(\deftab720\pard\fi118\tab a\par\pard\li360\fi100\tx1440\tqr\tx4320\tab b\par)"
                  R"(\pard\fi708 no tab\par)"));
  const QList<QTextOption::Tab> first =
      BlockWith(*document, u"\ta"_qs).blockFormat().tabPositions();
  ASSERT_GE(first.size(), 2);
  EXPECT_DOUBLE_EQ(first[0].position, Pixels(720 - 118));
  EXPECT_DOUBLE_EQ(first[1].position, Pixels(1440 - 118));

  const QList<QTextOption::Tab> set = BlockWith(*document, u"\tb"_qs).blockFormat().tabPositions();
  ASSERT_GE(set.size(), 3);
  EXPECT_DOUBLE_EQ(set[0].position, Pixels(1440 - 460));
  EXPECT_EQ(set[0].type, QTextOption::LeftTab);
  EXPECT_DOUBLE_EQ(set[1].position, Pixels(4320 - 460));
  EXPECT_EQ(set[1].type, QTextOption::RightTab);
  EXPECT_DOUBLE_EQ(set[2].position, Pixels(5040 - 460));  // default stops after the last set one

  EXPECT_TRUE(BlockWith(*document, u"no tab"_qs).blockFormat().tabPositions().isEmpty());
  EXPECT_DOUBLE_EQ(document->defaultTextOption().tabStopDistance(), Pixels(720));
}

TEST(RtfReaderFormat, PageBreaks) {
  auto document = Read(Report(R"(\pard a\page b\par c\par\pagebb d\par\pard e\par)"));
  auto policy = [&](const char16_t* text) {
    return BlockWith(*document, QString::fromUtf16(text)).blockFormat().pageBreakPolicy();
  };
  EXPECT_EQ(policy(u"a"), QTextFormat::PageBreak_Auto);
  EXPECT_EQ(policy(u"b"), QTextFormat::PageBreak_AlwaysBefore);
  EXPECT_EQ(policy(u"c"), QTextFormat::PageBreak_Auto);
  EXPECT_EQ(policy(u"d"), QTextFormat::PageBreak_AlwaysBefore);
  EXPECT_EQ(policy(u"e"), QTextFormat::PageBreak_Auto);
}

TEST(RtfReaderFormat, EmptyLinesKeepTheHeightOfTheirFont) {
  // The empty paragraph before a title is 10 pt high, not the 12 pt default.
  auto document = Read(Report(R"(\pard\b\f0\fs20\par\qc TITLE\par)"));
  const QTextBlock empty = document->begin();
  ASSERT_TRUE(empty.text().isEmpty());
  EXPECT_DOUBLE_EQ(empty.charFormat().fontPointSize(), 10.0);
  EXPECT_EQ(empty.charFormat().fontWeight(), QFont::Bold);
}

TEST(RtfReaderFormat, ColourTableColoursRuns) {
  // The shape of a LibreOffice file.
  const std::string_view rtf =
      R"({\rtf1\ansi\deff3\adeflang1025)"
      R"({\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\froman\fprq2\fcharset2 Symbol;})"
      R"({\f3\fswiss\fprq2\fcharset204 Arial;}})"
      R"({\colortbl;\red0\green0\blue0;\red255\green0\blue0;\red0\green0\blue255;})"
      R"({\stylesheet{\s0\snext0\hich\af4\dbch\af5\loch\f3\fs24 Normal;}{\*\cs15\snext15 Hidden Style;}})"
      R"({\*\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2})"
      R"({\info{\creatim\yr2024\mo3\dy1\hr10\min0}{\revtim\yr2024}}\deftab709)"
      R"(\viewscale100{\*\pgdsctbl{\pgdsc0\pgdscuse451\pgwsxn11906 Default Page Style;}})"
      R"(\formshade{\*\pgdscno0}\paperh16838\paperw11906\margl1134\margr1134\margt1134\margb1134)"
      R"(\sectd\sbknone\pgndec\sftnnar\saftnnrlc\pgwsxn11906\pghsxn16838\marglsxn1134)"
      R"(\pgdscnxt0{\*\ftnsep\chftnsep}\pard\plain \s0\hich\af4\loch\f3\fs24\pagebb)"
      R"({\cf2\rtlch \ltrch\loch Red}{\rtlch \ltrch\loch  plain}\cf3  blue\cf0  auto\par})";
  auto document = Read(rtf);
  EXPECT_EQ(Blocks(*document), u"Red plain blue auto"_qs);
  const QTextCharFormat red = FormatOf(*document, u"Red"_qs);
  EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(Family(red), u"Liberation Sans"_qs);
  EXPECT_EQ(FormatOf(*document, u" blue"_qs).foreground().color(), QColor(0, 0, 255));
  EXPECT_FALSE(FormatOf(*document, u" plain"_qs).hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_FALSE(FormatOf(*document, u" auto"_qs).hasProperty(QTextFormat::ForegroundBrush));

  // A last entry without its ';' still counts.
  auto unterminated = Read(R"({\rtf1{\colortbl;\red9\green8\blue7}\cf1 a})");
  EXPECT_EQ(FormatOf(*unterminated, u"a"_qs).foreground().color(), QColor(9, 8, 7));
}

// One row as the report writer builds it: widths of 1200 twips from 500 on,
// single borders of 10 twips on every side.
std::string WriterRow(const std::vector<std::string>& cells, bool bold) {
  std::string row = R"(\trowd\trgaph108\trleft500)";
  int edge = 500;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    edge += 1200;
    row +=
        R"(\clbrdrt\brdrs\brdrw10 \clbrdrl\brdrs\brdrw10 \clbrdrb\brdrs\brdrw10 \clbrdrr\brdrs\brdrw10 \cellx)" +
        std::to_string(edge) + " ";
  }
  row += R"(\pard\intbl )";
  for (const std::string& cell : cells) {
    if (bold) row += R"(\b )";
    row += cell;
    if (bold) row += R"(\b0 )";
    row += R"(\cell )";
  }
  return row + R"(\row )";
}

TEST(RtfReaderTable, WriterTableBecomesOneQTextTable) {
  const std::string table =
      WriterRow({R"(\'dd\'f2\'e0\'e6)", R"(P\sub r\nosupersub )", R"(P\sub sv\nosupersub )"},
                true) +
      WriterRow({"9", "-33,42", "-28,08"}, false) + R"(\pard )";
  auto document = Read(Report(R"(\pard\fi118 before\par )" + table + R"(\par after\par )"));

  const std::vector<QTextTable*> tables = Tables(*document);
  ASSERT_EQ(tables.size(), 1u);
  QTextTable* t = tables[0];
  ASSERT_EQ(t->rows(), 2);
  ASSERT_EQ(t->columns(), 3);
  EXPECT_EQ(CellText(t, 0, 0), u"Этаж"_qs);
  EXPECT_EQ(CellText(t, 0, 1), u"Pr"_qs);
  EXPECT_EQ(CellText(t, 1, 1), u"-33,42"_qs);
  EXPECT_EQ(CellText(t, 1, 2), u"-28,08"_qs);

  EXPECT_EQ(FormatOf(*document, u"Этаж"_qs).fontWeight(), QFont::Bold);
  EXPECT_EQ(FormatOf(*document, u"sv"_qs).verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_EQ(FormatOf(*document, u"sv"_qs).fontWeight(), QFont::Bold);
  EXPECT_EQ(FormatOf(*document, u"-33,42"_qs).fontWeight(), QFont::Normal);

  const QTextTableFormat format = t->format();
  const QList<QTextLength> widths = format.columnWidthConstraints();
  ASSERT_EQ(widths.size(), 3);
  for (const QTextLength& width : widths) {
    EXPECT_EQ(width.type(), QTextLength::FixedLength);
    EXPECT_DOUBLE_EQ(width.rawValue(), Pixels(1200));
  }
  EXPECT_DOUBLE_EQ(format.leftMargin(), Pixels(500));

  const QTextTableCellFormat cell = t->cellAt(1, 2).format().toTableCellFormat();
  EXPECT_EQ(cell.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
  EXPECT_EQ(cell.rightBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
  EXPECT_GT(cell.topBorder(), 0);
  EXPECT_GT(cell.bottomBorder(), 0);
  EXPECT_DOUBLE_EQ(cell.leftPadding(), Pixels(108));

  // The text around the table stays outside it.
  EXPECT_EQ(QTextCursor(BlockWith(*document, u"before"_qs)).currentTable(), nullptr);
  EXPECT_EQ(QTextCursor(BlockWith(*document, u"after"_qs)).currentTable(), nullptr);
  EXPECT_LT(BlockWith(*document, u"before"_qs).position(), t->firstPosition());
  EXPECT_GT(BlockWith(*document, u"after"_qs).position(), t->lastPosition());
}

TEST(RtfReaderTable, ColumnCountDecidesWhichRowsShareATable) {
  const std::string rows = WriterRow({"a", "b", "c"}, false) + WriterRow({"d", "e", "f"}, false) +
                           WriterRow({"g", "h"}, false) + WriterRow({"i", "j"}, false) +
                           WriterRow({"k", "l", "m"}, false) + R"(\pard end\par )";
  auto document = Read(Report(rows));
  const std::vector<QTextTable*> tables = Tables(*document);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0]->rows(), 2);
  EXPECT_EQ(tables[0]->columns(), 3);
  EXPECT_EQ(CellText(tables[0], 1, 2), u"f"_qs);
  EXPECT_EQ(tables[1]->rows(), 2);
  EXPECT_EQ(tables[1]->columns(), 2);
  EXPECT_EQ(CellText(tables[1], 1, 0), u"i"_qs);
  EXPECT_EQ(tables[2]->rows(), 1);
  EXPECT_EQ(CellText(tables[2], 0, 0), u"k"_qs);
}

TEST(RtfReaderTable, CellsWithSeveralParagraphsAndMergedCells) {
  auto document = Read(Report(R"(\fs20\trowd\clmgf\cellx1000\clmrg\cellx2000\cellx3000\cellx4000)"
                              R"(\pard\intbl one\par two\cell\cell x\cell\cell\row)"
                              R"(\pard after)"));
  const std::vector<QTextTable*> tables = Tables(*document);
  ASSERT_EQ(tables.size(), 1u);
  QTextTable* t = tables[0];
  EXPECT_EQ(t->columns(), 4);
  EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
  EXPECT_EQ(CellText(t, 0, 0), u"one\u2029two"_qs);
  EXPECT_EQ(CellText(t, 0, 2), u"x"_qs);
  // An empty cell is as high as a line of its font.
  EXPECT_EQ(CellText(t, 0, 3), QString());
  EXPECT_DOUBLE_EQ(t->cellAt(0, 3).format().fontPointSize(), 10.0);
  EXPECT_EQ(QTextCursor(BlockWith(*document, u"after"_qs)).currentTable(), nullptr);
}

TEST(RtfReaderTable, EmptyParagraphsNextToATableKeepTheirLines) {
  // Qt lays an empty block right before or after a table out with no
  // height; the empty paragraphs of a document must still take a line each.
  const std::string table = WriterRow({"x", "y"}, false);
  auto tight = Read(Report(R"(\pard A\par )" + table + R"(\pard B\par)"));
  auto spaced = Read(Report(R"(\pard A\par\par )" + table + R"(\pard\par B\par)"));
  auto top_of_b = [](QTextDocument& document) {
    document.setTextWidth(1000);
    return document.documentLayout()->blockBoundingRect(BlockWith(document, u"B"_qs)).top();
  };
  const double line = tight->documentLayout()->blockBoundingRect(tight->begin()).height();
  ASSERT_GT(line, 0);
  EXPECT_NEAR(top_of_b(*spaced) - top_of_b(*tight), 2 * line, 0.5 * line);
}

TEST(RtfReaderTable, UnfinishedRowsStillShow) {
  // Truncated after a cell, and a row that \pard leaves without \row.
  auto truncated = Read(Report(R"(\trowd\cellx1000\cellx2000\pard\intbl a\cell b)"));
  ASSERT_EQ(Tables(*truncated).size(), 1u);
  EXPECT_EQ(CellText(Tables(*truncated)[0], 0, 1), u"b"_qs);

  auto unclosed = Read(Report(R"(\trowd\cellx1000\pard\intbl a\cell\pard after\par)"));
  ASSERT_EQ(Tables(*unclosed).size(), 1u);
  EXPECT_EQ(CellText(Tables(*unclosed)[0], 0, 0), u"a"_qs);
  EXPECT_EQ(QTextCursor(BlockWith(*unclosed, u"after"_qs)).currentTable(), nullptr);
}

TEST(RtfReaderDocument, NestedDocumentContinuesTheText) {
  // The report appends its formula document, header and all, as a group.
  const std::string formulas =
      R"({\rtf1\ansi\ansicpg1251\deff0\deflang1049{\fonttbl{\f0\froman\fcharset204 Times New Roman CYR;}})"
      R"(\viewkind4\pard\fi708\b\f0\fs20\par \'d0\'c0\'d1\'d7\'c5\'d2\par\pard\fi118\b0 V = 1\par })";
  auto document = Read(Report(R"(\pard\f0\fs20 outer\par )" + formulas + R"(\par tail)"));
  EXPECT_EQ(Blocks(*document), u"outer\n\nРАСЧЕТ\nV = 1\n\ntail"_qs);
  // The nested font table redefines font 0 for the nested text only.
  EXPECT_EQ(Family(FormatOf(*document, u"outer"_qs)), u"Liberation Sans"_qs);
  EXPECT_EQ(Family(FormatOf(*document, u"РАСЧЕТ"_qs)), u"Liberation Serif"_qs);
  EXPECT_EQ(FormatOf(*document, u"РАСЧЕТ"_qs).fontWeight(), QFont::Bold);
  EXPECT_EQ(Family(FormatOf(*document, u"tail"_qs)), u"Liberation Sans"_qs);
  EXPECT_DOUBLE_EQ(FormatOf(*document, u"tail"_qs).fontPointSize(), 10.0);
  EXPECT_EQ(FormatOf(*document, u"tail"_qs).fontWeight(), QFont::Normal);
  EXPECT_DOUBLE_EQ(BlockWith(*document, u"V = 1"_qs).blockFormat().textIndent(), Pixels(118));
}

TEST(RtfReaderDocument, ReportPreambleReadsInFull) {
  // Title, section and input lines as the smoke exhaust report writes them.
  const std::string body =
      R"(\pard\b\f0\fs20\par\qc \'d0\'c0\'d1\'d7\'c5\'d2\par \'c2\'c5\'cd\'d2\par\pard\fi118\b0)"
      R"(\pard\fi708\b\f0\fs20\par \'c8\'d1\'d5\'ce\'c4\'cd\'db\'c5\'20\'c4\'c0\'cd\'cd\'db\'c5\par\pard\fi118\b0)"
      R"(\par\b \'cf\'eb\'ee\'f9\'e0\'e4\'fc \'ef\'ee\'eb\'e0, F\sub f\nosupersub :    20 \'ec\super 2\nosupersub \b0\par )"
      R"(\tab     m\sub i\nosupersub  = 500 \'ea\'e3      \u0936?\sub i\nosupersub  = 0,0135\par )";
  auto document = Read(Report(body));
  EXPECT_EQ(Blocks(*document),
            u"\nРАСЧЕТ\nВЕНТ\n\nИСХОДНЫЕ ДАННЫЕ\n\nПлощадь пола, Ff:    20 м2\n"
            u"\t    mi = 500 кг      Ψi = 0,0135"_qs);
  EXPECT_EQ(BlockWith(*document, u"ВЕНТ"_qs).blockFormat().alignment(), Qt::AlignHCenter);
  const QTextBlockFormat section = BlockWith(*document, u"ИСХОДНЫЕ ДАННЫЕ"_qs).blockFormat();
  EXPECT_EQ(section.alignment(), Qt::AlignLeft);
  EXPECT_DOUBLE_EQ(section.textIndent(), Pixels(708));
  EXPECT_EQ(FormatOf(*document, u"ИСХОДНЫЕ ДАННЫЕ"_qs).fontWeight(), QFont::Bold);
  const QTextCharFormat value = FormatOf(*document, u":    20 м"_qs);
  EXPECT_EQ(value.fontWeight(), QFont::Bold);
  EXPECT_EQ(Family(value), u"Liberation Sans"_qs);
  EXPECT_DOUBLE_EQ(value.fontPointSize(), 10.0);
  EXPECT_EQ(FormatOf(*document, u"2"_qs).verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(FormatOf(*document, u" = 500 кг      Ψ"_qs).fontWeight(), QFont::Normal);
}

TEST(RtfReaderDocument, NotRtfLeavesTheDocumentEmpty) {
  for (std::string_view input : {"", "hello", "{\\rt", "rtf1 {\\rtf1 x}", "{\\RTF1 x}"}) {
    SCOPED_TRACE(std::string(input));
    QTextDocument document;
    document.setPlainText(u"old content"_qs);
    QString error;
    EXPECT_FALSE(ReadRtf(Bytes(input), &document, &error));
    EXPECT_TRUE(document.isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(RtfToDocument(Bytes(input)), nullptr);
  }
}

TEST(RtfReaderDocument, ReadingReplacesTheContent) {
  QTextDocument document;
  document.setPlainText(u"old content"_qs);
  QString error = u"stale"_qs;
  ASSERT_TRUE(ReadRtf(Bytes("\r\n {\\rtf1 new}"), &document, &error));
  EXPECT_EQ(Blocks(document), u"new"_qs);
  EXPECT_TRUE(error.isEmpty());
}

TEST(RtfReaderRobustness, DamagedInputReadsWhatIsThere) {
  const std::vector<std::pair<std::string, QString>> cases = {
      {R"({\rtf1 abc)", u"abc"_qs},
      {R"({\rtf1 a}}}}b)", u"a"_qs},
      {R"({\rtf1 {{{a)", u"a"_qs},
      {R"({\rtf1 a\)", u"a"_qs},
      {R"({\rtf1 a\')", u"a"_qs},
      {R"({\rtf1 a\'4)", u"a4"_qs},
      {R"({\rtf1 a\'zz)", u"azz"_qs},
      {R"({\rtf1 a\u)", u"a"_qs},
      {R"({\rtf1 a\u-)", u"a-"_qs},
      {R"({\rtf1 a\bin999999 x)", u"a"_qs},
      {R"({\rtf1 a{\fonttbl{\f0)", u"a"_qs},
      {R"({\rtf1 a{\colortbl\red300;}\cf1 b\cf99999 c)", u"abc"_qs},
      {Literal("{\\rtf1 a\0\xff\xfe{\\*\0}b}"), u"aяюb"_qs},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    QTextDocument document;
    EXPECT_TRUE(ReadRtf(Bytes(input), &document));
    EXPECT_EQ(Blocks(document), expected);
  }
}

TEST(RtfReaderRobustness, BrokenTablesReadWhatIsThere) {
  for (std::string_view input : {
           R"({\rtf1 a\trowd\cellx-5\cellx999999999\row b})",
           R"({\rtf1 a\intbl\cell\cell\row\row\cell b})",
           R"({\rtf1 \cell a\nestcell\nestrow\row\intbl\trowd b\cellx1\row})",
           R"({\rtf1 \trowd\clbrdrt\brdrw-9\brdrcf99\clcbpat7\cellx100\brdrs\intbl a\row b\par})",
       }) {
    SCOPED_TRACE(std::string(input));
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(Bytes(input), &document));
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains(u'a'));
    EXPECT_TRUE(text.contains(u'b'));
    EXPECT_GT(document.documentLayout()->documentSize().height(), 0);
  }
}

TEST(RtfReaderRobustness, HugeParametersAreClamped) {
  auto document = Read(Report(
      R"(\fs999999999 a\fs-5 b\par\fi-99999999999\li99999999999 c\par)"
      R"(\uc999999999\u-99999999?xyz\par\f2147483647\fs20 e\par\cf2147483647\sl-2147483648 f)"));
  EXPECT_EQ(Blocks(*document), u"ab\nc\n\uFFFD\ne\nf"_qs);
  EXPECT_DOUBLE_EQ(FormatOf(*document, u"a"_qs).fontPointSize(), 1638.0);
  EXPECT_DOUBLE_EQ(FormatOf(*document, u"b"_qs).fontPointSize(), 12.0);
  const QTextBlockFormat c = BlockWith(*document, u"c"_qs).blockFormat();
  EXPECT_DOUBLE_EQ(c.textIndent(), -Pixels(31680));
  EXPECT_DOUBLE_EQ(c.leftMargin(), Pixels(31680));
  EXPECT_EQ(Family(FormatOf(*document, u"e"_qs)), u"Liberation Sans"_qs);  // unknown font: \deff
}

TEST(RtfReaderRobustness, DeepNestingIsBounded) {
  auto nested = [](int depth) {
    return "{\\rtf1 a" + std::string(depth, '{') + "b" + std::string(depth, '}') + "c}";
  };
  EXPECT_EQ(Blocks(nested(900)), u"abc"_qs);
  // Past the limit the deep groups are dropped, and the text after them is back.
  EXPECT_EQ(Blocks(nested(5000)), u"ac"_qs);
  // Unclosed deep nesting.
  EXPECT_EQ(Blocks("{\\rtf1 a" + std::string(100000, '{') + "b"), u"a"_qs);
}

TEST(RtfReaderFonts, MetricCompatibleFamily) {
  EXPECT_EQ(MetricCompatibleFamily(u"Arial"), u"Liberation Sans"_qs);
  EXPECT_EQ(MetricCompatibleFamily(u"times new roman"), u"Liberation Serif"_qs);
  EXPECT_EQ(MetricCompatibleFamily(u"Courier New"), u"Liberation Mono"_qs);
  EXPECT_EQ(MetricCompatibleFamily(u"Arial Narrow"), u"Liberation Sans Narrow"_qs);
  EXPECT_EQ(MetricCompatibleFamily(u"Arial Black"), u"Arial Black"_qs);
}

}  // namespace
}  // namespace loris
