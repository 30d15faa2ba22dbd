/*
 * Builds and runs the building summary window: the constructor lays a table view over a sort proxy
 * over SummaryTableModel, with a progress row and buttons below. Refresh starts a SummaryRun whose
 * FilesFound, RowDone and Finished signals drive the window. Finished rows wait in pending_ until
 * a single-shot 50 ms timer appends them in one batch. RunFinished flushes the rest, drops the run
 * and writes the counts. A non-null run_ marks a fill under way, and UpdateButtons reads it to
 * enable «Отмена» and the exports. Both exports walk the sort proxy, so files follow the order the
 * view shows.
 */
#include "summary/building_summary_window.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "reports/file_output.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "summary/summary_pages.h"
#include "summary/summary_table_model.h"

namespace loris {
namespace {

// Starting widths of the columns, in pixels of the dialog font.
constexpr int kColumnWidths[kSummaryColumnCount] = {190, 215, 60,  260, 180, 110, 80,
                                                    90,  150, 100, 90,  100, 100, 100};
// Their shares of the printed table's width.
constexpr double kPrintWeights[kSummaryColumnCount] = {11,  9, 5, 13.5, 12.5, 7.5, 6,
                                                       7.5, 8, 7, 6.5,  6.5,  7.5, 6};

// A small square in a mark's colour, for the legend of the counts.
QString Swatch(const char* colour) {
  // Four non-breaking spaces on the given background make the square; the colour goes into the
  // style as it is, so the caller passes a CSS colour.
  return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;")
      .arg(QLatin1String(colour));
}

}  // namespace

// The folder is made absolute and cleaned once, so the title, the label, the save dialog and the
// run all see the same path; no fill starts here, Refresh must be called.
BuildingSummaryWindow::BuildingSummaryWindow(const QString& folder, char separator,
                                             ProjectOpener open_project, QWidget* parent)
    : QWidget(parent, Qt::Window),
      folder_(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())),
      separator_(separator),
      open_project_(std::move(open_project)),
      summarize_(
          [](const std::filesystem::path& file, char sep) { return SummarizeProject(file, sep); }) {
  setObjectName(QStringLiteral("BuildingSummaryWindow"));
  setWindowTitle(TitleFor(folder_));
  setFont(DialogFont());

  FolderLabel = new QLabel(
      QStringLiteral("Папка: %1").arg(QDir::toNativeSeparators(folder_).toHtmlEscaped()), this);
  FolderLabel->setObjectName(QStringLiteral("FolderLabel"));
  FolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  model_ = new SummaryTableModel(this);
  model_->SetFolder(folder_);
  sort_model_ = new SummarySortModel(this);
  sort_model_->setSourceModel(model_);

  Table = new QTableView(this);
  Table->setObjectName(QStringLiteral("SummaryTable"));
  Table->setModel(sort_model_);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setWordWrap(false);
  Table->setTextElideMode(Qt::ElideRight);
  Table->verticalHeader()->hide();
  // Rows are one text line high plus 6 pixels.
  Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
  QHeaderView* header = Table->horizontalHeader();
  // Headings with their units wrap over two lines.
  header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setStretchLastSection(false);
  header->setHighlightSections(false);
  // Three lines: a heading with its unit wraps once more beside the sort arrow.
  header->setMinimumHeight(3 * Table->fontMetrics().height() + 10);
  // kColumnWidths is indexed by column number, so its order must match SummaryColumn.
  for (int c = 0; c < kSummaryColumnCount; ++c) Table->setColumnWidth(c, kColumnWidths[c]);
  // The files in the order found, as a sort by the file column gives them.
  header->setSortIndicator(int(SummaryColumn::kFile), Qt::AscendingOrder);
  // Enabling sorting sorts at once by the indicator already set, so the indicator has to be set
  // first.
  Table->setSortingEnabled(true);
  // A double click, and Enter on the current row.
  connect(Table, &QAbstractItemView::activated, this,
          [this](const QModelIndex& index) { OpenViewRow(index.row()); });

  Progress = new QProgressBar(this);
  Progress->setObjectName(QStringLiteral("SummaryProgress"));
  // Shows e.g. "12 из 40": rows in the table out of files found.
  Progress->setFormat(QStringLiteral("%v из %m"));
  Progress->setMinimumWidth(200);
  StatusLabel = new QLabel(this);
  StatusLabel->setObjectName(QStringLiteral("SummaryStatus"));
  StatusLabel->setTextFormat(Qt::RichText);

  const auto button = [this](const QString& text, const char* name) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  ButtonRefresh = button(QStringLiteral("&Обновить"), "ButtonRefresh");
  ButtonRefresh->setToolTip(QStringLiteral("Рассчитать проекты папки заново"));
  ButtonCancel = button(QStringLiteral("О&тмена"), "ButtonCancel");
  ButtonCancel->setToolTip(QStringLiteral("Остановить расчет после текущего проекта"));
  ButtonCsv = button(QStringLiteral("Экспорт &CSV..."), "ButtonCsv");
  ButtonPdf = button(QStringLiteral("Экспорт &PDF..."), "ButtonPdf");
  ButtonClose = button(QStringLiteral("&Закрыть"), "ButtonClose");

  auto* status_row = new QHBoxLayout;
  status_row->addWidget(Progress);
  status_row->addWidget(StatusLabel, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ButtonRefresh);
  buttons->addWidget(ButtonCancel);
  buttons->addStretch(1);
  buttons->addWidget(ButtonCsv);
  buttons->addWidget(ButtonPdf);
  buttons->addWidget(ButtonClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FolderLabel);
  layout->addWidget(Table, 1);
  layout->addLayout(status_row);
  layout->addLayout(buttons);

  connect(ButtonRefresh, &QPushButton::clicked, this, &BuildingSummaryWindow::Refresh);
  connect(ButtonCancel, &QPushButton::clicked, this, &BuildingSummaryWindow::CancelFill);
  connect(ButtonCsv, &QPushButton::clicked, this, &BuildingSummaryWindow::AskCsvFile);
  connect(ButtonPdf, &QPushButton::clicked, this, &BuildingSummaryWindow::AskPdfFile);
  connect(ButtonClose, &QPushButton::clicked, this, &QWidget::close);
  // Esc closes the window like the close button; closeEvent then asks the run to stop.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  // A project takes about a millisecond: the rows reach the table in
  // batches, or the table would be busy sorting them in one by one.
  flush_timer_ = new QTimer(this);
  flush_timer_->setSingleShot(true);
  // The timer is started by the first row of a batch and not restarted by later ones, so at about
  // a millisecond a project a batch holds roughly 50 rows.
  flush_timer_->setInterval(50);
  connect(flush_timer_, &QTimer::timeout, this, &BuildingSummaryWindow::FlushRows);

  // Only a starting size: ShowCentred shrinks it to fit the screen.
  resize(1180, 560);
  // With no run and an empty model this leaves «Отмена» and both exports disabled.
  UpdateButtons();
}

BuildingSummaryWindow::~BuildingSummaryWindow() {
  // Waits for the project being computed; nothing of the run arrives later.
  run_.reset();
}

QString BuildingSummaryWindow::TitleFor(const QString& folder) {
  return QStringLiteral("Сводка по зданию: %1").arg(QDir::toNativeSeparators(folder));
}

// Placement happens only while hidden, so a window already open keeps where it was moved. The size
// is cut to the screen less 40×80, e.g. 1180×560 on a 1024×768 screen becomes 984×560. The window
// is centred on the owner's frame if the owner is shown, else on the screen.
void BuildingSummaryWindow::ShowCentred() {
  if (!isVisible()) {
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QRect screen_area = screen() != nullptr ? screen()->availableGeometry() : QRect();
    if (screen_area.isValid()) {
      // Room for the frame the window manager adds.
      resize(size().boundedTo(screen_area.size() - QSize(40, 80)));
    }
    const QRect around =
        owner != nullptr && owner->isVisible() ? owner->frameGeometry() : screen_area;
    if (around.isValid()) {
      // rect() starts at 0,0, so its centre is half the size; for 1180×560 that is (589,279), and
      // centring on (960,540) puts the top-left at (371,261).
      QRect placed(around.center() - rect().center(), size());
      if (screen_area.isValid()) {
        // Right and bottom are pulled in first, then left and top; a window still too large keeps
        // its top-left corner on the screen.
        placed.moveRight(std::min(placed.right(), screen_area.right() - 20));
        placed.moveBottom(std::min(placed.bottom(), screen_area.bottom() - 40));
        placed.moveLeft(std::max(placed.left(), screen_area.left()));
        placed.moveTop(std::max(placed.top(), screen_area.top()));
      }
      move(placed.topLeft());
    }
  }
  show();
  raise();
  activateWindow();
}

void BuildingSummaryWindow::Refresh() {
  // Resetting the old run first waits for its current project, so none of its signals can reach
  // the freshly cleared table.
  run_.reset();
  flush_timer_->stop();
  pending_.clear();
  model_->Clear();
  total_ = 0;
  // A range of 0..0 makes the bar a busy indicator until FilesFound gives the count.
  Progress->setRange(0, 0);  // busy until the files are counted
  Progress->setValue(0);
  Progress->show();
  StatusLabel->setText(QStringLiteral("Поиск проектов..."));
  run_ =
      std::make_unique<SummaryRun>(std::filesystem::path(FromQt(folder_)), separator_, summarize_);
  // The signals are connected before Start, so even an early FilesFound is not missed.
  connect(run_.get(), &SummaryRun::FilesFound, this, &BuildingSummaryWindow::FilesFound);
  connect(run_.get(), &SummaryRun::RowDone, this, &BuildingSummaryWindow::RowDone);
  connect(run_.get(), &SummaryRun::Finished, this, &BuildingSummaryWindow::RunFinished);
  // run_ is set now, so «Отмена» is enabled and the exports are disabled while the table fills.
  UpdateButtons();
  run_->Start();
}

// Nothing to do without a run. While a cancel is requested, FilesFound and FlushRows leave this
// status text in place.
void BuildingSummaryWindow::CancelFill() {
  if (!run_) return;
  run_->Cancel();
  StatusLabel->setText(QStringLiteral("Расчет останавливается после текущего проекта..."));
  UpdateButtons();
}

// The maximum is kept at least 1: with no files a 0..0 range would turn the bar back into a busy
// indicator.
void BuildingSummaryWindow::FilesFound(int total) {
  total_ = total;
  Progress->setRange(0, std::max(total, 1));
  Progress->setValue(0);
  if (!run_->CancelRequested()) {
    StatusLabel->setText(QStringLiteral("Расчет проектов: 0 из %1").arg(total));
  }
}

// Rows are only queued here; the running timer is left alone so a batch is not postponed by rows
// that keep coming.
void BuildingSummaryWindow::RowDone(const SummaryRow& row) {
  pending_.push_back(row);
  if (!flush_timer_->isActive()) flush_timer_->start();
}

// Progress is the model's row count, which Refresh reset to zero, so it counts every row appended
// in this fill.
void BuildingSummaryWindow::FlushRows() {
  if (pending_.empty()) return;
  model_->Append(pending_);
  pending_.clear();
  const int done = model_->rowCount();
  Progress->setValue(done);
  if (!run_->CancelRequested()) {
    StatusLabel->setText(QStringLiteral("Расчет проектов: %1 из %2").arg(done).arg(total_));
  }
}

void BuildingSummaryWindow::RunFinished(bool cancelled) {
  // The timer is stopped and the last rows flushed at once, so the counts below see every row.
  flush_timer_->stop();
  FlushRows();
  // The run is done with its thread; it goes once this call is over.
  run_.release()->deleteLater();
  // Once run_ is released, IsFilling is false, so UpdateButtons below disables «Отмена» and
  // enables the exports if rows exist.
  Progress->hide();
  QString text;
  // A cancelled fill reports rows done out of files found; a finished fill with no files says none
  // were found; any other ending shows only the counts.
  if (cancelled) {
    text = QStringLiteral("Расчет отменен: рассчитано %1 из %2 проектов. ")
               .arg(model_->rowCount())
               .arg(total_);
  } else if (total_ == 0) {
    text = QStringLiteral("В папке нет проектов (*.smkprj, *.isrprj). ");
  }
  StatusLabel->setText(text + CountsText());
  UpdateButtons();
  // Emitted last, after the table, status and buttons are final.
  emit FillFinished();
}

// The arguments fill %1 to %7 in order: each count after the first follows a swatch of its colour.
QString BuildingSummaryWindow::CountsText() const {
  const SummaryCounts counts = model_->Counts();
  return QStringLiteral(
             "Проектов: %1, %2не выполнены требования: %3, %4остановлены: %5, "
             "%6не прочитаны: %7")
      .arg(counts.projects)
      .arg(Swatch("#f6cccc"))
      .arg(counts.failed_checks)
      .arg(Swatch("#ffe2a0"))
      .arg(counts.stopped)
      .arg(Swatch("#e4e4e4"))
      .arg(counts.unreadable);
}

void BuildingSummaryWindow::UpdateButtons() {
  const bool filling = IsFilling();
  // The && stops before run_ is used when there is no run.
  ButtonCancel->setEnabled(filling && !run_->CancelRequested());
  // A half-filled table is not the building's: it is written once complete
  // or given up.
  ButtonCsv->setEnabled(!filling && model_->rowCount() > 0);
  ButtonPdf->setEnabled(!filling && model_->rowCount() > 0);
}

// Closing hides the window but keeps it alive; the run may still finish and update it.
void BuildingSummaryWindow::closeEvent(QCloseEvent* event) {
  // Only asks the run to stop here: the project being computed is waited
  // for when the window goes.
  if (run_) run_->Cancel();
  QWidget::closeEvent(event);
}

// The row is a view row, in sorted order; the file path is read from column 0 through kFileRole.
QString BuildingSummaryWindow::FileOfViewRow(int row) const {
  return sort_model_->index(row, 0).data(SummaryTableModel::kFileRole).toString();
}

void BuildingSummaryWindow::OpenViewRow(int row) {
  const QString file = FileOfViewRow(row);
  // Rows without a file, or a window built without an opener, do nothing.
  if (file.isEmpty() || !open_project_) return;
  open_project_(file);
}

std::vector<SummaryRow> BuildingSummaryWindow::RowsAsSorted() const {
  std::vector<SummaryRow> rows;
  for (int r = 0; r < sort_model_->rowCount(); ++r) {
    // Each view row is mapped back to its model row, so the vector follows the sorted order.
    const int source = sort_model_->mapToSource(sort_model_->index(r, 0)).row();
    SummaryRow row = model_->Row(source);
    // The file as the table shows it: the CSV travels with its folder.
    row.file = FromQt(QDir::fromNativeSeparators(model_->RelativeFile(source)));
    rows.push_back(std::move(row));
  }
  return rows;
}

// On failure the error text goes to a message box and the status line stays as it was.
bool BuildingSummaryWindow::ExportCsv(const QString& path) {
  const std::string csv = SummaryCsv(RowsAsSorted());
  QString error;
  if (!ReplaceFileAtomically(path, QByteArrayView(csv.data(), qsizetype(csv.size())), &error)) {
    ShowMessageBox(this, Message{Severity::kError, FromQt(error)});
    return false;
  }
  StatusLabel->setText(QStringLiteral("Сводка сохранена в файл %1. ")
                           .arg(QDir::toNativeSeparators(path).toHtmlEscaped()) +
                       CountsText());
  return true;
}

// Each column carries its heading, its share of the page width from kPrintWeights, and whether it
// holds numbers.
SummaryPrint BuildingSummaryWindow::PrintTable() const {
  SummaryPrint print;
  print.title = TitleFor(folder_);
  // The print date is today's, as day.month.year.
  print.date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  for (int c = 0; c < kSummaryColumnCount; ++c) {
    const auto column = SummaryColumn(c);
    print.columns.push_back(SummaryPrintColumn{SummaryTableModel::Heading(column), kPrintWeights[c],
                                               SummaryTableModel::IsNumeric(column)});
  }
  for (int r = 0; r < sort_model_->rowCount(); ++r) {
    const int source = sort_model_->mapToSource(sort_model_->index(r, 0)).row();
    SummaryPrintRow row;
    for (int c = 0; c < kSummaryColumnCount; ++c) {
      // Cells are taken as the table displays them, with the chosen separator.
      row.cells << model_->CellText(source, SummaryColumn(c));
    }
    // On paper the message keeps its lines.
    row.cells[int(SummaryColumn::kMessage)] = ToQt(model_->Row(source).message);
    // The mark is taken from the model row, not the view.
    row.mark = MarkOf(model_->Row(source));
    print.rows.push_back(row);
  }
  return print;
}

bool BuildingSummaryWindow::ExportPdf(const QString& path) {
  const ExportResult result = ExportPreparedPdf(PaintSummaryPages(PrintTable()), path);
  if (!result.ok()) {
    ShowMessageBox(this, Message{Severity::kError, FromQt(result.error)});
    return false;
  }
  StatusLabel->setText(QStringLiteral("Сводка сохранена в файл %1. ")
                           .arg(QDir::toNativeSeparators(path).toHtmlEscaped()) +
                       CountsText());
  return true;
}

// A non-native save dialog opening in the summary's folder with a suggested name; the suffix is
// added if the user types none.
QString BuildingSummaryWindow::AskSaveFile(const QString& title, const QString& filter,
                                           const QString& suffix) {
  QFileDialog dialog(this, title);
  dialog.setObjectName(QStringLiteral("SummarySaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(suffix);
  dialog.setDirectory(folder_);
  dialog.selectFile(QStringLiteral("Сводка по зданию.%1").arg(suffix));
  // A cancelled dialog gives an empty string, which the callers take as nothing to write.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

void BuildingSummaryWindow::AskCsvFile() {
  const QString path = AskSaveFile(QStringLiteral("Экспорт сводки в CSV"),
                                   QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral("csv"));
  if (!path.isEmpty()) ExportCsv(path);
}

void BuildingSummaryWindow::AskPdfFile() {
  const QString path = AskSaveFile(QStringLiteral("Экспорт сводки в PDF"),
                                   QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
  if (!path.isEmpty()) ExportPdf(path);
}

}  // namespace loris
