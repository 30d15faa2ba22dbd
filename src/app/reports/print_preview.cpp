#include "reports/print_preview.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace loris {

void ShowPrintPreview(QWidget* parent, const PreparedPages& pages) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setPageLayout(pages.layout);
  printer.setDocName(pages.title);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(pages.title);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&pages](QPrinter* target) {
                     QPainter painter(target);
                     for (int index = 0; index < pages.pages.size(); ++index) {
                       if (index > 0) target->newPage();
                       PaintPreparedPage(&painter, pages, index);
                     }
                   });
  dialog.exec();
}

}  // namespace loris
