#pragma once
// The paper of exported reports. A report page (7.5 × 10 in) is printed at
// true scale in the middle of an A4 sheet, the paper engineers use: the PDF
// places each page there, and the exported RTF declares A4 with margins that
// put its text area where the page's text area lies on that sheet.
#include <QByteArray>
#include <QPointF>

namespace loris {

inline constexpr int kA4WidthTwips = 11906;   // 210 mm
inline constexpr int kA4HeightTwips = 16838;  // 297 mm

// Where the report page's top left corner lies on the A4 sheet, in twips.
inline constexpr int kPageOnA4LeftTwips = (kA4WidthTwips - 10800) / 2;  // 553
inline constexpr int kPageOnA4TopTwips = (kA4HeightTwips - 14400) / 2;  // 1219

// The same offset in page pixels (150 dots per inch).
QPointF PageOffsetOnA4();

// "\paperw11906\paperh16838\marglN\margrN\margtN\margbN" for the report's
// text area on A4.
QByteArray A4PageControlWords();

// The report bytes with A4PageControlWords() added to the document's header
// (right before its first "\viewkind4"); every other byte stays as it was.
// Bytes without that word are returned unchanged.
QByteArray WithA4Page(const QByteArray& rtf);

}  // namespace loris
