#pragma once
// The rows of a building summary as a table: one row a project as core
// summarised it, the file shown relative to the folder summarised. Rows
// whose checks fail, whose walk stopped or whose file was not read stand
// out by colour, with the reason in their tooltip. SummarySortModel sorts
// numbers as numbers (empty cells last) and texts as the user's language
// orders them.
#include <QAbstractTableModel>
#include <QCollator>
#include <QDir>
#include <QSortFilterProxyModel>
#include <QString>
#include <vector>

#include "summary/building_summary.h"

namespace loris {

enum class SummaryColumn {
  kFile,
  kKind,
  kVariant,
  kName,
  kMessage,
  kFanFlow,
  kFanPressure,
  kFanTemperature,
  kChosenFan,
  kFailedChecks,
  kSmokeMassFlow,
  kSmokeVolumeFlow,
  kSmokeTemperature,
  kSupplyMassFlow,
};
// The columns in core's order (SummaryColumns).
static_assert(int(SummaryColumn::kSupplyMassFlow) + 1 == kSummaryColumnCount);

struct SummaryCounts {
  int projects = 0;
  int failed_checks = 0;
  int stopped = 0;
  int unreadable = 0;
};

class SummaryTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The sort key of a cell: a double for a number, an empty QVariant for an
  // empty cell, else the text.
  static constexpr int kSortRole = Qt::UserRole + 1;
  // The absolute project file of a row (any column).
  static constexpr int kFileRole = Qt::UserRole + 2;

  explicit SummaryTableModel(QObject* parent = nullptr);

  // Files are shown relative to `folder`.
  void SetFolder(const QString& folder) { folder_ = QDir(folder); }
  void Clear();
  void Append(const std::vector<SummaryRow>& rows);

  const std::vector<SummaryRow>& Rows() const { return rows_; }
  const SummaryRow& Row(int row) const { return rows_[std::size_t(row)]; }
  QString FilePath(int row) const;
  QString RelativeFile(int row) const;
  SummaryCounts Counts() const;

  // The heading with the unit, as the window and the printed table show it.
  static QString Heading(SummaryColumn column);
  static bool IsNumeric(SummaryColumn column);
  // The text of a cell as shown.
  QString CellText(int row, SummaryColumn column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QDir folder_;
  std::vector<SummaryRow> rows_;
};

class SummarySortModel : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit SummarySortModel(QObject* parent = nullptr);

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  QCollator collator_;
};

}  // namespace loris
