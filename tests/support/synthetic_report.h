#pragma once
// Long reports for the page tests and the benchmark, written with the
// program's own RTF writer in the vocabulary of the calculation reports:
// program note, titles, section headings, input lines with sub- and
// superscripts, formula lines with the multiplication dot and Greek letters,
// the Σ sign in Times New Roman, bordered tables. No calculation writes
// reports this long yet.
#include <string>

namespace loris::test {

// A finished report (RTF bytes in code page 1251) of about `pages` pages of
// 1125 x 1500 pixels. The same arguments give the same bytes.
std::string MakeSyntheticReport(int pages, unsigned seed = 1);

// A finished report of `count` paragraphs, each starting with its number
// "Строка 0001", "Строка 0002", ... Every fifth paragraph is long enough to
// wrap over several lines, every seventh carries sub- and superscripts, and
// after every 40 paragraphs comes a table whose first column continues the
// numbering ("Строка 0041" in its first row), so that each numbered text
// occurs exactly once in the document.
std::string MakeNumberedReport(int count);

// The text "Строка 0007" of number 7 (as UTF-8).
std::string NumberedLineLabel(int number);

}  // namespace loris::test
