#pragma once
// One fill of a building summary on a thread of its own: the project files
// of a folder found, then summarised one after the other. Each row reaches
// the GUI thread as soon as it is done. Cancel() stops after the file being
// summarised; destroying the run cancels it and waits for that file, and
// drops whatever it had not yet delivered.
#include <QObject>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "summary/building_summary.h"

class QThread;

namespace loris {

// Summarises one project file (SummarizeProject, or a stand-in in tests).
// Called on the run's thread: it must not touch widgets.
using ProjectSummarizer = std::function<SummaryRow(const std::filesystem::path&, char)>;

class SummaryRun : public QObject {
  Q_OBJECT
 public:
  SummaryRun(std::filesystem::path folder, char separator, ProjectSummarizer summarize,
             QObject* parent = nullptr);
  ~SummaryRun() override;

  void Start();
  void Cancel() { cancel_ = true; }
  bool CancelRequested() const { return cancel_; }

 signals:
  void FilesFound(int total);
  void RowDone(const loris::SummaryRow& row);
  // `cancelled`: files were left undone.
  void Finished(bool cancelled);

 private:
  void Work();

  std::filesystem::path folder_;
  char separator_;
  ProjectSummarizer summarize_;
  std::atomic<bool> cancel_{false};
  std::unique_ptr<QThread> thread_;
};

}  // namespace loris
