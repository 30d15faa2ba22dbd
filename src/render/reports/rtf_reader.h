#pragma once
// Reader of rich text (RTF 1.x) into a QTextDocument: the reports of the
// calculation windows (code page 1251, sub- and superscripts, tables, a nested
// second document) and the files of the usual word processors.
//
// Lengths in the document (indents, spacing, tab stops, column widths, cell
// padding) are in QTextDocument's layout units, the pixels of Qt's default
// resolution in which the layout also turns point sizes into pixels; so
// 1 twip = 1/20 pt keeps its proportion to the text however the document is
// later laid out or scaled to a page.
//
// What is read: the font table (localised names such as "Arial CYR" or an
// \*\fname give the family; Arial, Times New Roman and Courier New become
// their Liberation twins), the colour table, \ansicpg and font charsets for
// \'xx and 8-bit text (1250-1258, 874, the double-byte Asian pages), \u with
// \uc, character formatting (\b \i \ul \strike \fs \f \cf \highlight \sub
// \super \caps \v), paragraphs (\par \pard \q* \li \ri \fi \sb \sa \sl \tx,
// tab stops measured from the margin as word processors do, \page \pagebb),
// tables (\trowd ... \cellx, \cell, \row, cell borders, shading, horizontal
// merges) and a nested {\rtf1 ...} group, whose header changes fonts and
// colours for its own text only.
//
// What is not shown: pictures, objects, headers, footers, footnotes, field
// instructions (their results are shown), bookmarks, list definitions (the
// list text that precedes each item is shown), styles (word processors repeat
// a style's formatting in the text), section and page layout, nested tables
// (their cells run on as tab-separated text) and any destination marked \*
// that is not one of the above.
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>

class QTextDocument;

namespace loris {

// Replaces the content of `document` with the RTF document `rtf`.
//
// Returns false only when the bytes are not RTF at all (they do not start with
// "{\rtf", leading white space aside): then the document is left empty and
// `error`, when given, says why. Anything after a valid start is read as well
// as it goes, whatever it holds (truncation, unbalanced braces, binary
// garbage), and the result is true. Text after the group that closes the
// document is not part of it and is not read.
bool ReadRtf(QByteArrayView rtf, QTextDocument* document, QString* error = nullptr);

// ReadRtf into a new document; nullptr when the bytes are not RTF.
std::unique_ptr<QTextDocument> RtfToDocument(QByteArrayView rtf);

// The font family the program draws for a family that a document names:
// Arial, Times New Roman, Courier New (and Arial Narrow, Helvetica, Times,
// Courier) become the metric-compatible Liberation families, so line breaks
// and page breaks fall where the author saw them; other names stay as they
// are. Case does not matter.
QString MetricCompatibleFamily(QStringView family);

}  // namespace loris
