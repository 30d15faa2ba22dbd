#pragma once
// The print preview of a printed sheet: the pages at a chosen zoom, page by
// page, with printer set-up, printing, saving and loading prepared pages and
// PDF export. Modal: returns when the preview is closed.
#include "reports/prepared_pages.h"

class QWidget;

namespace loris {

void ShowPrintPreview(QWidget* parent, const PreparedPages& pages);

}  // namespace loris
