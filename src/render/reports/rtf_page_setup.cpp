#include "reports/rtf_page_setup.h"

#include "reports/page_render.h"

namespace loris {

namespace {
constexpr double kTwipsPerInch = 1440;
// The page pixels and the twips of core describe the same page.
static_assert(kReportPageWidthTwips * kPageDpi == kPageWidth * kTwipsPerInch);
static_assert(kReportPageHeightTwips * kPageDpi == kPageHeight * kTwipsPerInch);
}  // namespace

QPointF PageOffsetOnA4() {
  return {kPageOnA4LeftTwips * kPageDpi / kTwipsPerInch,
          kPageOnA4TopTwips * kPageDpi / kTwipsPerInch};
}

}  // namespace loris
