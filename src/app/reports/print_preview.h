#pragma once
// The print preview of a printed sheet: the pages at a chosen zoom, page by
// page, with printer set-up, printing, saving and loading prepared pages and
// PDF export. Modal: ShowPrintPreview returns when the preview is closed.
#include <QDialog>
#include <QPrinter>

#include "reports/prepared_pages.h"

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QSpinBox;
class QStatusBar;
class QToolBar;

namespace loris {

class PrintPreviewWindow : public QDialog {
  Q_OBJECT
 public:
  PrintPreviewWindow(const PreparedPages& pages, QWidget* parent = nullptr);

  const PreparedPages& Pages() const { return pages_; }
  int CurrentPage() const;  // from 1
  int PageCount() const;

  // What the toolbar's file commands do once a file is chosen; false after
  // a message box has said why not.
  bool SavePagesTo(const QString& path);
  bool LoadPagesFrom(const QString& path);
  bool ExportPdfTo(const QString& path);

  QPrintPreviewWidget* Preview = nullptr;
  QToolBar* Tools = nullptr;
  QStatusBar* Status = nullptr;  // what the last file command did
  QSpinBox* PageNumber = nullptr;
  QLabel* PageTotal = nullptr;
  QAction* ActionZoomIn = nullptr;
  QAction* ActionZoomOut = nullptr;
  QAction* ActionFitWidth = nullptr;
  QAction* ActionFitPage = nullptr;
  QAction* ActionFirst = nullptr;
  QAction* ActionPrevious = nullptr;
  QAction* ActionNext = nullptr;
  QAction* ActionLast = nullptr;
  QAction* ActionPageSetup = nullptr;
  QAction* ActionPrint = nullptr;
  QAction* ActionSave = nullptr;
  QAction* ActionLoad = nullptr;
  QAction* ActionPdf = nullptr;
  QAction* ActionClose = nullptr;

 private:
  void PaintPages(QPrinter* printer);
  void ShowPages();
  void GoTo(int page);
  void UpdatePageControls();
  void SetUp();
  void Print();
  void AskSave();
  void AskLoad();
  void AskPdf();
  QString AskFile(const QString& title, const QString& filter, const QString& suffix, bool save);

  PreparedPages pages_;
  QPrinter printer_;
  QString folder_;  // where the last file was chosen
};

void ShowPrintPreview(QWidget* parent, const PreparedPages& pages);

}  // namespace loris
