#pragma once
// The paper of exported reports. A report page (7.5 × 10 in) is printed at
// true scale in the middle of an A4 sheet, the paper engineers use: the PDF
// places each page there, and an exported RTF declares A4 with margins that
// put its text area where the page's text area lies on that sheet. The
// window's export and the command line write the very same bytes.
#include <string>
#include <string_view>

namespace loris {

inline constexpr int kA4WidthTwips = 11906;   // 210 mm
inline constexpr int kA4HeightTwips = 16838;  // 297 mm

// A report page and its text area, in twips from the page's top left corner.
inline constexpr int kReportPageWidthTwips = 10800;
inline constexpr int kReportPageHeightTwips = 14400;
inline constexpr int kReportTextLeftTwips = 230;
inline constexpr int kReportTextTopTwips = 1440;
inline constexpr int kReportTextRightTwips = 10570;
inline constexpr int kReportTextBottomTwips = 13680;

// Where the report page's top left corner lies on the A4 sheet, in twips.
inline constexpr int kPageOnA4LeftTwips = (kA4WidthTwips - kReportPageWidthTwips) / 2;   // 553
inline constexpr int kPageOnA4TopTwips = (kA4HeightTwips - kReportPageHeightTwips) / 2;  // 1219

// "\paperw11906\paperh16838\marglN\margrN\margtN\margbN" for the report's
// text area on A4.
std::string A4PageControlWords();

// The report bytes with A4PageControlWords() added to the document's header
// (right before its first "\viewkind4"); every other byte stays as it was.
// Bytes without that word are returned unchanged.
std::string WithA4Page(std::string_view rtf);

}  // namespace loris
