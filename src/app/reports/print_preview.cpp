/*
 * Shows prepared pages in a modal preview dialog built on QPrintPreviewWidget with its own
 * toolbar, page spin box and status bar, and prints, saves, loads or exports them as PDF. pages_
 * is the one source: PaintPages paints it whenever the preview widget asks for pages and when
 * Print prints, and ShowPages copies its paper and title to printer_ before the preview is
 * refreshed. Navigation goes through GoTo, which clamps the page and then brings the spin box, the
 * page total and the arrow actions in line through UpdatePageControls. Loading a file replaces
 * pages_ and runs ShowPages again, while saving and PDF export only read pages_.
 */
#include "reports/print_preview.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/message_box.h"

namespace loris {

namespace {

// Both filters end with an all-files entry, so a file with another extension can still be picked.
const QString kQrpFilter = QStringLiteral("Подготовленные страницы (*.qrp);;Все файлы (*)");
const QString kPdfFilter = QStringLiteral("Документ PDF (*.pdf);;Все файлы (*)");

}  // namespace

PrintPreviewWindow::PrintPreviewWindow(const PreparedPages& pages, QWidget* parent)
    : QDialog(parent), pages_(pages), printer_(QPrinter::HighResolution) {
  setObjectName(QStringLiteral("PrintPreview"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  // The pages carry their margins in the picture: the printer gets the paper.
  printer_.setFullPage(true);

  Preview = new QPrintPreviewWidget(&printer_, this);
  Preview->setObjectName(QStringLiteral("Preview"));
  Tools = new QToolBar(this);
  Tools->setObjectName(QStringLiteral("PreviewTools"));
  Tools->setToolButtonStyle(Qt::ToolButtonIconOnly);

  // Zoom and page buttons show their pictures (the print support's own when
  // the desktop theme has none), the commands their names as well.
  auto action = [this](const QIcon& icon, const QString& text, const QString& tip, const char* name,
                       bool with_text) {
    QAction* a = Tools->addAction(icon, text);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(tip);
    if (with_text) {
      if (auto* button = qobject_cast<QToolButton*>(Tools->widgetForAction(a))) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
      }
    }
    return a;
  };
  // For "zoom-in" the theme icon of that name is used, and failing that the resource image ending
  // in "zoom-in-24.png".
  auto picture = [](const char* name) {
    return QIcon::fromTheme(QString::fromLatin1(name),
                            QIcon(QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/"
                                                 "images/%1-24.png")
                                      .arg(QString::fromLatin1(name))));
  };
  ActionFitWidth = action(picture("zoom-fit-width"), QStringLiteral("По ширине"),
                          QStringLiteral("Масштаб по ширине страницы"), "ActionFitWidth", false);
  ActionFitPage = action(picture("zoom-fit-page"), QStringLiteral("Страница целиком"),
                         QStringLiteral("Показать страницу целиком"), "ActionFitPage", false);
  ActionZoomIn = action(picture("zoom-in"), QStringLiteral("Крупнее"),
                        QStringLiteral("Увеличить масштаб"), "ActionZoomIn", false);
  ActionZoomOut = action(picture("zoom-out"), QStringLiteral("Мельче"),
                         QStringLiteral("Уменьшить масштаб"), "ActionZoomOut", false);
  Tools->addSeparator();
  ActionFirst = action(picture("go-first"), QStringLiteral("Первая"),
                       QStringLiteral("Первая страница"), "ActionFirst", false);
  ActionPrevious = action(picture("go-previous"), QStringLiteral("Предыдущая"),
                          QStringLiteral("Предыдущая страница"), "ActionPrevious", false);
  PageNumber = new QSpinBox(this);
  PageNumber->setObjectName(QStringLiteral("PageNumber"));
  PageNumber->setToolTip(QStringLiteral("Номер страницы"));
  // Without keyboard tracking, a typed page number jumps only when editing ends, not after each
  // digit.
  PageNumber->setKeyboardTracking(false);
  Tools->addWidget(PageNumber);
  PageTotal = new QLabel(this);
  PageTotal->setObjectName(QStringLiteral("PageTotal"));
  Tools->addWidget(PageTotal);
  ActionNext = action(picture("go-next"), QStringLiteral("Следующая"),
                      QStringLiteral("Следующая страница"), "ActionNext", false);
  ActionLast = action(picture("go-last"), QStringLiteral("Последняя"),
                      QStringLiteral("Последняя страница"), "ActionLast", false);
  Tools->addSeparator();
  ActionPageSetup =
      action(picture("page-setup"), QStringLiteral("Параметры"),
             QStringLiteral("Параметры страницы и принтера"), "ActionPageSetup", false);
  ActionPrint = action(picture("printer"), QStringLiteral("Печать"), QStringLiteral("Напечатать"),
                       "ActionPrint", true);
  Tools->addSeparator();
  ActionSave =
      action(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Сохранить"),
             QStringLiteral("Сохранить подготовленные страницы в файл"), "ActionSave", true);
  ActionLoad =
      action(style()->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Открыть"),
             QStringLiteral("Загрузить подготовленные страницы из файла"), "ActionLoad", true);
  ActionPdf = action(style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("PDF"),
                     QStringLiteral("Экспорт в файл PDF"), "ActionPdf", true);
  Tools->addSeparator();
  ActionClose =
      action(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Закрыть"),
             QStringLiteral("Закрыть просмотр (Esc)"), "ActionClose", true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Tools);
  layout->addWidget(Preview, 1);
  Status = new QStatusBar(this);
  Status->setObjectName(QStringLiteral("PreviewStatus"));
  Status->setSizeGripEnabled(false);
  layout->addWidget(Status);

  // The preview emits paintRequested each time it rebuilds its pages, for instance after
  // updatePreview, so every rebuild paints from the current pages_.
  connect(Preview, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewWindow::PaintPages);
  // previewChanged keeps the page controls in step when the widget itself changes pages or is laid
  // out again.
  connect(Preview, &QPrintPreviewWidget::previewChanged, this,
          &PrintPreviewWindow::UpdatePageControls);
  // Wrapped in lambdas so the checked flag that triggered carries is not passed on as the zoom
  // factor.
  connect(ActionZoomIn, &QAction::triggered, Preview, [this] { Preview->zoomIn(); });
  connect(ActionZoomOut, &QAction::triggered, Preview, [this] { Preview->zoomOut(); });
  connect(ActionFitWidth, &QAction::triggered, Preview, &QPrintPreviewWidget::fitToWidth);
  connect(ActionFitPage, &QAction::triggered, Preview, &QPrintPreviewWidget::fitInView);
  connect(ActionFirst, &QAction::triggered, this, [this] { GoTo(1); });
  // Previous and Next may ask for a page beyond either end; GoTo clamps it.
  connect(ActionPrevious, &QAction::triggered, this, [this] { GoTo(CurrentPage() - 1); });
  connect(ActionNext, &QAction::triggered, this, [this] { GoTo(CurrentPage() + 1); });
  connect(ActionLast, &QAction::triggered, this, [this] { GoTo(PageCount()); });
  // Typing or stepping the spin box jumps there; UpdatePageControls blocks this signal while it
  // sets the value itself.
  connect(PageNumber, &QSpinBox::valueChanged, this, [this](int page) { GoTo(page); });
  connect(ActionPageSetup, &QAction::triggered, this, &PrintPreviewWindow::SetUp);
  connect(ActionPrint, &QAction::triggered, this, &PrintPreviewWindow::Print);
  connect(ActionSave, &QAction::triggered, this, &PrintPreviewWindow::AskSave);
  connect(ActionLoad, &QAction::triggered, this, &PrintPreviewWindow::AskLoad);
  connect(ActionPdf, &QAction::triggered, this, &PrintPreviewWindow::AskPdf);
  // Closing rejects the dialog, which ends exec in ShowPrintPreview.
  connect(ActionClose, &QAction::triggered, this, &QDialog::reject);

  // Runs after the connections above exist, so the first layout reaches PaintPages and the page
  // controls.
  ShowPages();
  // Most of the screen, leaving room for the window's frame.
  const QRect screen = this->screen()->availableGeometry();
  // Width is 1000 or 90% of the screen, whichever is smaller, and height 90%: a 1920×1040 area
  // gives 1000×936.
  resize(std::min(1000, screen.width() * 9 / 10), screen.height() * 9 / 10);
}

int PrintPreviewWindow::CurrentPage() const { return Preview->currentPage(); }

int PrintPreviewWindow::PageCount() const { return Preview->pageCount(); }

// Pages are drawn by index with a new printer page before each one after the first, so five pages
// need four newPage calls; if the painter cannot start on the printer, nothing is painted.
void PrintPreviewWindow::PaintPages(QPrinter* printer) {
  QPainter painter;
  if (!painter.begin(printer)) return;
  for (int index = 0; index < pages_.pages.size(); ++index) {
    if (index > 0) printer->newPage();
    PaintPreparedPage(&painter, pages_, index);
  }
  painter.end();
}

// The printer takes the pages' paper and the window their title; the
// preview lays the pages out afresh.
void PrintPreviewWindow::ShowPages() {
  // Paper size and orientation come from the pages; zero margins match the full-page printer set
  // in the constructor.
  QPageLayout paper = pages_.layout;
  paper.setMargins(QMarginsF(0, 0, 0, 0));
  printer_.setPageLayout(paper);
  printer_.setDocName(pages_.title);
  // Pages without a title get the generic preview caption.
  setWindowTitle(pages_.title.isEmpty() ? QStringLiteral("Предварительный просмотр")
                                        : pages_.title);
  Preview->updatePreview();
  // After a new layout, and also after loading, the view returns to the first page.
  GoTo(1);
}

void PrintPreviewWindow::GoTo(int page) {
  // With no pages the widget's page is left alone; otherwise page 0 becomes 1, and page 7 of 5
  // becomes 5.
  if (PageCount() > 0) Preview->setCurrentPage(std::clamp(page, 1, PageCount()));
  UpdatePageControls();
}

void PrintPreviewWindow::UpdatePageControls() {
  const int count = PageCount();
  const int current = CurrentPage();
  // Blocked so that setting the range and value does not emit valueChanged and call GoTo again.
  const QSignalBlocker quiet(PageNumber);
  // No pages give the range 0 to 0; on page 5 of 5, First and Previous are enabled and Next and
  // Last disabled.
  PageNumber->setRange(count > 0 ? 1 : 0, count);
  PageNumber->setValue(current);
  PageTotal->setText(QStringLiteral(" из %1 ").arg(count));
  ActionFirst->setEnabled(current > 1);
  ActionPrevious->setEnabled(current > 1);
  ActionNext->setEnabled(current < count);
  ActionLast->setEnabled(current < count);
}

void PrintPreviewWindow::SetUp() {
  QPageSetupDialog dialog(&printer_, this);
  dialog.setWindowTitle(QStringLiteral("Параметры страницы"));
  // The preview is laid out again only after the set-up is accepted.
  if (dialog.exec() == QDialog::Accepted) Preview->updatePreview();
}

void PrintPreviewWindow::Print() {
  QPrintDialog dialog(&printer_, this);
  dialog.setWindowTitle(QStringLiteral("Печать"));
  if (dialog.exec() != QDialog::Accepted) return;
  // The same painting as the preview, on the printer the dialog configured.
  PaintPages(&printer_);
}

// Returns the chosen path, or an empty string when cancelled; callers act only on a non-empty
// path.
QString PrintPreviewWindow::AskFile(const QString& title, const QString& filter,
                                    const QString& suffix, bool save) {
  QFileDialog dialog(this, title);
  dialog.setObjectName(save ? QStringLiteral("PreviewSaveDialog")
                            : QStringLiteral("PreviewOpenDialog"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(filter);
  // Appended when the typed name has no suffix: "pages" becomes "pages.qrp".
  dialog.setDefaultSuffix(suffix);
  if (!folder_.isEmpty()) dialog.setDirectory(folder_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  const QString path = dialog.selectedFiles().first();
  // Remembered for this window, so the next save, load or PDF dialog opens in the same folder.
  folder_ = QFileInfo(path).absolutePath();
  return path;
}

bool PrintPreviewWindow::SavePagesTo(const QString& path) {
  const ExportResult result = SavePreparedPages(pages_, path);
  // Success is judged by an empty error text; on failure the status bar keeps its previous text.
  if (!result.error.isEmpty()) {
    ShowMessageBox(this, {Severity::kError, result.error.toStdString()});
    return false;
  }
  Status->showMessage(
      QStringLiteral("Страницы сохранены в файл %1").arg(QDir::toNativeSeparators(path)));
  return true;
}

bool PrintPreviewWindow::LoadPagesFrom(const QString& path) {
  // Read into a separate object, so a failed load leaves pages_ and the preview as they were.
  PreparedPages loaded;
  QString error;
  if (!LoadPreparedPages(path, &loaded, &error)) {
    ShowMessageBox(this, {Severity::kError, error.toStdString()});
    return false;
  }
  // ShowPages then applies the loaded paper and title and lays the preview out afresh.
  pages_ = loaded;
  ShowPages();
  Status->showMessage(
      QStringLiteral("Страницы загружены из файла %1").arg(QDir::toNativeSeparators(path)));
  return true;
}

bool PrintPreviewWindow::ExportPdfTo(const QString& path) {
  // Writes from pages_ as they stand; a later page set-up in this window does not change them.
  const ExportResult result = ExportPreparedPdf(pages_, path);
  if (!result.error.isEmpty()) {
    ShowMessageBox(this, {Severity::kError, result.error.toStdString()});
    return false;
  }
  Status->showMessage(
      QStringLiteral("Страницы сохранены в PDF %1").arg(QDir::toNativeSeparators(path)));
  return true;
}

void PrintPreviewWindow::AskSave() {
  const QString path = AskFile(QStringLiteral("Сохранить подготовленные страницы"), kQrpFilter,
                               QStringLiteral("qrp"), true);
  if (!path.isEmpty()) SavePagesTo(path);
}

void PrintPreviewWindow::AskLoad() {
  const QString path = AskFile(QStringLiteral("Загрузить подготовленные страницы"), kQrpFilter,
                               QStringLiteral("qrp"), false);
  if (!path.isEmpty()) LoadPagesFrom(path);
}

void PrintPreviewWindow::AskPdf() {
  const QString path =
      AskFile(QStringLiteral("Экспорт в PDF"), kPdfFilter, QStringLiteral("pdf"), true);
  if (!path.isEmpty()) ExportPdfTo(path);
}

// The window lives on the stack and is destroyed when exec returns; ApplicationModal blocks every
// other window meanwhile.
void ShowPrintPreview(QWidget* parent, const PreparedPages& pages) {
  PrintPreviewWindow window(pages, parent);
  window.setWindowModality(Qt::ApplicationModal);
  window.exec();
}

}  // namespace loris
