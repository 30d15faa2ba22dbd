/*
 * Puts a report's text area on A4 for export: A4PageControlWords works out the page size and
 * margins, and WithA4Page splices them into the header ahead of its first \viewkind4.
 */
#include "reports/rtf_paper.h"

namespace loris {

std::string A4PageControlWords() {
  // Margins: 553 + 230 = 783 left, 11906 − 553 − 10570 = 783 right, 1219 + 1440 = 2659 top, 16838
  // − 1219 − 13680 = 1939 bottom.
  const int left = kPageOnA4LeftTwips + kReportTextLeftTwips;
  const int right = kA4WidthTwips - kPageOnA4LeftTwips - kReportTextRightTwips;
  const int top = kPageOnA4TopTwips + kReportTextTopTwips;
  const int bottom = kA4HeightTwips - kPageOnA4TopTwips - kReportTextBottomTwips;
  return "\\paperw" + std::to_string(kA4WidthTwips) + "\\paperh" + std::to_string(kA4HeightTwips) +
         "\\margl" + std::to_string(left) + "\\margr" + std::to_string(right) + "\\margt" +
         std::to_string(top) + "\\margb" + std::to_string(bottom);
}

std::string WithA4Page(std::string_view rtf) {
  std::string out(rtf);
  const std::size_t at = out.find("\\viewkind4");
  if (at != std::string::npos) out.insert(at, A4PageControlWords());
  return out;
}

}  // namespace loris
