#pragma once
// Where a report page lies on the A4 sheet of the exports (see
// reports/rtf_paper.h in core for the paper itself), in page pixels.
#include <QPointF>

#include "reports/rtf_paper.h"

namespace loris {

// The offset of the page's top left corner on A4 at 150 dots per inch.
QPointF PageOffsetOnA4();

}  // namespace loris
