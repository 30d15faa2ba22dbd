#include "reports/rtf_page_setup.h"

#include "reports/page_render.h"

namespace loris {

namespace {
constexpr double kTwipsPerInch = 1440;

// The text area of a report page in twips: see PageTextRect().
constexpr int kTextLeftTwips = 230;
constexpr int kTextTopTwips = 1440;
constexpr int kTextRightTwips = 10570;
constexpr int kTextBottomTwips = 13680;
constexpr int kPageWidthTwips = 10800;
constexpr int kPageHeightTwips = 14400;
static_assert(kPageWidthTwips * kPageDpi == kPageWidth * kTwipsPerInch);
static_assert(kPageHeightTwips * kPageDpi == kPageHeight * kTwipsPerInch);
}  // namespace

QPointF PageOffsetOnA4() {
  return {kPageOnA4LeftTwips * kPageDpi / kTwipsPerInch,
          kPageOnA4TopTwips * kPageDpi / kTwipsPerInch};
}

QByteArray A4PageControlWords() {
  const int left = kPageOnA4LeftTwips + kTextLeftTwips;
  const int right = kA4WidthTwips - kPageOnA4LeftTwips - kTextRightTwips;
  const int top = kPageOnA4TopTwips + kTextTopTwips;
  const int bottom = kA4HeightTwips - kPageOnA4TopTwips - kTextBottomTwips;
  return QByteArray("\\paperw") + QByteArray::number(kA4WidthTwips) + "\\paperh" +
         QByteArray::number(kA4HeightTwips) + "\\margl" + QByteArray::number(left) + "\\margr" +
         QByteArray::number(right) + "\\margt" + QByteArray::number(top) + "\\margb" +
         QByteArray::number(bottom);
}

QByteArray WithA4Page(const QByteArray& rtf) {
  const qsizetype at = rtf.indexOf("\\viewkind4");
  if (at < 0) return rtf;
  QByteArray out = rtf;
  out.insert(at, A4PageControlWords());
  return out;
}

}  // namespace loris
