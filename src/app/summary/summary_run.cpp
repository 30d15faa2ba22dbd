#include "summary/summary_run.h"

#include <QMetaObject>
#include <QThread>
#include <exception>
#include <utility>
#include <vector>

namespace loris {

SummaryRun::SummaryRun(std::filesystem::path folder, char separator, ProjectSummarizer summarize,
                       QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      separator_(separator),
      summarize_(std::move(summarize)) {}

SummaryRun::~SummaryRun() {
  cancel_ = true;
  if (thread_) thread_->wait();
  // What the thread posted and nobody received goes with this object
  // (~QObject removes its posted events), so no row outlives the run.
}

void SummaryRun::Start() {
  if (thread_) return;
  thread_.reset(QThread::create([this] { Work(); }));
  thread_->setObjectName(QStringLiteral("BuildingSummary"));
  thread_->start();
}

void SummaryRun::Work() {
  // Everything below runs on the run's thread; results travel to the GUI
  // thread as queued calls on this object.
  const std::vector<std::filesystem::path> files = FindProjectFiles({folder_});
  const int total = int(files.size());
  QMetaObject::invokeMethod(
      this, [this, total] { emit FilesFound(total); }, Qt::QueuedConnection);
  int done = 0;
  for (const std::filesystem::path& file : files) {
    if (cancel_) break;
    SummaryRow row;
    try {
      row = summarize_(file, separator_);
    } catch (const std::exception&) {
      // Nothing may leave a thread; the row says the file was not summarised.
      row = SummaryRow{};
      row.file = file.string();
      row.message = "Не удалось рассчитать проект.";
      row.outcome = SummaryOutcome::kUnreadable;
    }
    QMetaObject::invokeMethod(
        this, [this, row = std::move(row)] { emit RowDone(row); }, Qt::QueuedConnection);
    ++done;
  }
  const bool cancelled = done < total;
  QMetaObject::invokeMethod(
      this, [this, cancelled] { emit Finished(cancelled); }, Qt::QueuedConnection);
}

}  // namespace loris
