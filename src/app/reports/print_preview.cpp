#include "reports/print_preview.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/message_box.h"

namespace loris {

namespace {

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
  Tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  auto action = [this](QStyle::StandardPixmap icon, const QString& text, const QString& tip,
                       const char* name) {
    QAction* a = Tools->addAction(style()->standardIcon(icon), text);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(tip);
    return a;
  };
  ActionFitWidth = action(QStyle::SP_ToolBarHorizontalExtensionButton, QStringLiteral("По ширине"),
                          QStringLiteral("Масштаб по ширине страницы"), "ActionFitWidth");
  ActionFitPage = action(QStyle::SP_TitleBarNormalButton, QStringLiteral("Страница целиком"),
                         QStringLiteral("Показать страницу целиком"), "ActionFitPage");
  ActionZoomIn = action(QStyle::SP_ArrowUp, QStringLiteral("Крупнее"),
                        QStringLiteral("Увеличить масштаб"), "ActionZoomIn");
  ActionZoomOut = action(QStyle::SP_ArrowDown, QStringLiteral("Мельче"),
                         QStringLiteral("Уменьшить масштаб"), "ActionZoomOut");
  Tools->addSeparator();
  ActionFirst = action(QStyle::SP_MediaSkipBackward, QString(), QStringLiteral("Первая страница"),
                       "ActionFirst");
  ActionPrevious = action(QStyle::SP_MediaSeekBackward, QString(),
                          QStringLiteral("Предыдущая страница"), "ActionPrevious");
  PageNumber = new QSpinBox(this);
  PageNumber->setObjectName(QStringLiteral("PageNumber"));
  PageNumber->setToolTip(QStringLiteral("Номер страницы"));
  PageNumber->setKeyboardTracking(false);
  Tools->addWidget(PageNumber);
  PageTotal = new QLabel(this);
  PageTotal->setObjectName(QStringLiteral("PageTotal"));
  Tools->addWidget(PageTotal);
  ActionNext = action(QStyle::SP_MediaSeekForward, QString(), QStringLiteral("Следующая страница"),
                      "ActionNext");
  ActionLast = action(QStyle::SP_MediaSkipForward, QString(), QStringLiteral("Последняя страница"),
                      "ActionLast");
  Tools->addSeparator();
  ActionPageSetup = action(QStyle::SP_FileDialogDetailedView, QStringLiteral("Параметры"),
                           QStringLiteral("Параметры страницы и принтера"), "ActionPageSetup");
  ActionPrint = action(QStyle::SP_DialogApplyButton, QStringLiteral("Печать"),
                       QStringLiteral("Напечатать"), "ActionPrint");
  ActionSave = action(QStyle::SP_DialogSaveButton, QStringLiteral("Сохранить"),
                      QStringLiteral("Сохранить подготовленные страницы в файл"), "ActionSave");
  ActionLoad = action(QStyle::SP_DialogOpenButton, QStringLiteral("Открыть"),
                      QStringLiteral("Загрузить подготовленные страницы из файла"), "ActionLoad");
  ActionPdf = action(QStyle::SP_FileIcon, QStringLiteral("PDF"),
                     QStringLiteral("Экспорт в файл PDF"), "ActionPdf");
  Tools->addSeparator();
  ActionClose = action(QStyle::SP_DialogCloseButton, QStringLiteral("Закрыть"),
                       QStringLiteral("Закрыть просмотр (Esc)"), "ActionClose");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Tools);
  layout->addWidget(Preview, 1);

  connect(Preview, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewWindow::PaintPages);
  connect(Preview, &QPrintPreviewWidget::previewChanged, this,
          &PrintPreviewWindow::UpdatePageControls);
  connect(ActionZoomIn, &QAction::triggered, Preview, [this] { Preview->zoomIn(); });
  connect(ActionZoomOut, &QAction::triggered, Preview, [this] { Preview->zoomOut(); });
  connect(ActionFitWidth, &QAction::triggered, Preview, &QPrintPreviewWidget::fitToWidth);
  connect(ActionFitPage, &QAction::triggered, Preview, &QPrintPreviewWidget::fitInView);
  connect(ActionFirst, &QAction::triggered, this, [this] { GoTo(1); });
  connect(ActionPrevious, &QAction::triggered, this, [this] { GoTo(CurrentPage() - 1); });
  connect(ActionNext, &QAction::triggered, this, [this] { GoTo(CurrentPage() + 1); });
  connect(ActionLast, &QAction::triggered, this, [this] { GoTo(PageCount()); });
  connect(PageNumber, &QSpinBox::valueChanged, this, [this](int page) { GoTo(page); });
  connect(ActionPageSetup, &QAction::triggered, this, &PrintPreviewWindow::SetUp);
  connect(ActionPrint, &QAction::triggered, this, &PrintPreviewWindow::Print);
  connect(ActionSave, &QAction::triggered, this, &PrintPreviewWindow::AskSave);
  connect(ActionLoad, &QAction::triggered, this, &PrintPreviewWindow::AskLoad);
  connect(ActionPdf, &QAction::triggered, this, &PrintPreviewWindow::AskPdf);
  connect(ActionClose, &QAction::triggered, this, &QDialog::reject);

  ShowPages();
  resize(900, 760);
}

int PrintPreviewWindow::CurrentPage() const { return Preview->currentPage(); }

int PrintPreviewWindow::PageCount() const { return Preview->pageCount(); }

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
  QPageLayout paper = pages_.layout;
  paper.setMargins(QMarginsF(0, 0, 0, 0));
  printer_.setPageLayout(paper);
  printer_.setDocName(pages_.title);
  setWindowTitle(pages_.title.isEmpty() ? QStringLiteral("Предварительный просмотр")
                                        : pages_.title);
  Preview->updatePreview();
  GoTo(1);
}

void PrintPreviewWindow::GoTo(int page) {
  if (PageCount() > 0) Preview->setCurrentPage(std::clamp(page, 1, PageCount()));
  UpdatePageControls();
}

void PrintPreviewWindow::UpdatePageControls() {
  const int count = PageCount();
  const int current = CurrentPage();
  const QSignalBlocker quiet(PageNumber);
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
  if (dialog.exec() == QDialog::Accepted) Preview->updatePreview();
}

void PrintPreviewWindow::Print() {
  QPrintDialog dialog(&printer_, this);
  dialog.setWindowTitle(QStringLiteral("Печать"));
  if (dialog.exec() != QDialog::Accepted) return;
  PaintPages(&printer_);
}

QString PrintPreviewWindow::AskFile(const QString& title, const QString& filter,
                                    const QString& suffix, bool save) {
  QFileDialog dialog(this, title);
  dialog.setObjectName(save ? QStringLiteral("PreviewSaveDialog")
                            : QStringLiteral("PreviewOpenDialog"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(suffix);
  if (!folder_.isEmpty()) dialog.setDirectory(folder_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  const QString path = dialog.selectedFiles().first();
  folder_ = QFileInfo(path).absolutePath();
  return path;
}

bool PrintPreviewWindow::SavePagesTo(const QString& path) {
  const ExportResult result = SavePreparedPages(pages_, path);
  if (!result.error.isEmpty()) {
    ShowMessageBox(this, {Severity::kError, result.error.toStdString()});
    return false;
  }
  return true;
}

bool PrintPreviewWindow::LoadPagesFrom(const QString& path) {
  PreparedPages loaded;
  QString error;
  if (!LoadPreparedPages(path, &loaded, &error)) {
    ShowMessageBox(this, {Severity::kError, error.toStdString()});
    return false;
  }
  pages_ = loaded;
  ShowPages();
  return true;
}

bool PrintPreviewWindow::ExportPdfTo(const QString& path) {
  const ExportResult result = ExportPreparedPdf(pages_, path);
  if (!result.error.isEmpty()) {
    ShowMessageBox(this, {Severity::kError, result.error.toStdString()});
    return false;
  }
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

void ShowPrintPreview(QWidget* parent, const PreparedPages& pages) {
  PrintPreviewWindow window(pages, parent);
  window.setWindowModality(Qt::ApplicationModal);
  window.exec();
}

}  // namespace loris
