#pragma once
// «Сводка по зданию»: every project of a folder (and its subfolders) in one
// table, the building's equipment schedule. The table fills on a thread of
// its own, a row as each project is computed, with a progress bar and
// «Отмена». A click on a heading sorts; a double click or Enter opens the
// project in its window. «Экспорт CSV...» and «Экспорт PDF...» write the
// table as it is sorted. A window of its own, closed with Esc like the other
// windows that are opened to be read.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "summary/summary_run.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace loris {

class SummarySortModel;
class SummaryTableModel;
struct SummaryPrint;

class BuildingSummaryWindow : public QWidget {
  Q_OBJECT
 public:
  // Opens a project file (absolute path) in the window of its kind.
  using ProjectOpener = std::function<void(const QString& file)>;

  // Numbers are shown (and exported) with `separator`.
  BuildingSummaryWindow(const QString& folder, char separator, ProjectOpener open_project,
                        QWidget* parent = nullptr);
  ~BuildingSummaryWindow() override;

  static QString TitleFor(const QString& folder);
  // Shows the window centred on the one it belongs to, within the screen.
  void ShowCentred();

  const QString& Folder() const { return folder_; }
  // What summarises each file: SummarizeProject unless a test sets another
  // before the fill.
  void SetSummarizer(ProjectSummarizer summarize) { summarize_ = std::move(summarize); }

  // «Обновить»: (re)computes the folder; a fill under way is given up.
  void Refresh();
  // «Отмена»: stops after the project being computed.
  void CancelFill();
  bool IsFilling() const { return run_ != nullptr; }

  // Write the table as sorted; false with a message box on failure.
  bool ExportCsv(const QString& path);
  bool ExportPdf(const QString& path);
  // The table as the printed pages show it.
  SummaryPrint PrintTable() const;

  // The project file of a row of the view (sorted order).
  QString FileOfViewRow(int row) const;
  void OpenViewRow(int row);

  SummaryTableModel* Model() const { return model_; }
  SummarySortModel* SortModel() const { return sort_model_; }

  QLabel* FolderLabel = nullptr;
  QTableView* Table = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* StatusLabel = nullptr;  // progress, counts, how the fill ended
  QPushButton* ButtonRefresh = nullptr;
  QPushButton* ButtonCancel = nullptr;
  QPushButton* ButtonCsv = nullptr;
  QPushButton* ButtonPdf = nullptr;
  QPushButton* ButtonClose = nullptr;

 signals:
  // A fill came to its end: all files done or cancelled.
  void FillFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FilesFound(int total);
  void RowDone(const SummaryRow& row);
  void FlushRows();
  void RunFinished(bool cancelled);
  void UpdateButtons();
  QString CountsText() const;
  void AskCsvFile();
  void AskPdfFile();
  QString AskSaveFile(const QString& title, const QString& filter, const QString& suffix);
  std::vector<SummaryRow> RowsAsSorted() const;

  QString folder_;
  char separator_;
  ProjectOpener open_project_;
  ProjectSummarizer summarize_;
  SummaryTableModel* model_ = nullptr;
  SummarySortModel* sort_model_ = nullptr;
  std::unique_ptr<SummaryRun> run_;
  std::vector<SummaryRow> pending_;  // done, not yet in the table
  QTimer* flush_timer_ = nullptr;
  int total_ = 0;
};

}  // namespace loris
