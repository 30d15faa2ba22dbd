/*
 * Presents building-summary rows as a Qt table model and sorts them through a proxy. Rows only
 * grow through Append, in batches, or empty through Clear. Each cell's text comes from CellText,
 * which handles the file, kind and message columns itself and otherwise reads the string member
 * that the column's spec points at. data derives colour, font and tooltip from the row's mark,
 * while kSortRole hands SummarySortModel a double, a text or an empty value. lessThan compares
 * these keys, putting empty cells last and texts in collation order.
 */
#include "summary/summary_table_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>
#include <optional>

#include "common/project_kind.h"
#include "shell/qt_text.h"

namespace loris {
namespace {

// Indexes the column table by the enum's value; the header's static_assert ties the enum's length
// to the column count.
const SummaryColumnSpec& Spec(SummaryColumn column) {
  return SummaryColumns()[static_cast<std::size_t>(column)];
}

// Reads the row's string member through the pointer-to-member held in the column's spec.
const std::string& Field(const SummaryRow& row, SummaryColumn column) {
  return row.*Spec(column).field;
}

// Core writes numbers with either separator; both read back here.
std::optional<double> NumberOf(const QString& text) {
  // An empty text gives none. Otherwise commas become dots before a C-locale parse, e.g. "12,5"
  // becomes "12.5" and reads as 12.5, while "н/д" fails and gives none.
  if (text.isEmpty()) return std::nullopt;
  QString plain = text;
  plain.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double value = plain.toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

// An unmarked row gets an empty tip, which lets data() decide whether the cell shows a tooltip at
// all.
QString StateTip(const SummaryRow& row) {
  switch (MarkOf(row)) {
    case SummaryMark::kUnreadable:
      return QStringLiteral("Файл не прочитан: ") + ToQt(row.message);
    case SummaryMark::kStopped:
      return QStringLiteral("Расчет остановлен: ") + ToQt(row.message);
    case SummaryMark::kFailedChecks:
      return QStringLiteral(
                 "Не выполнено требований: %1 (см. «Проверка требований» в окне "
                 "проекта)")
          .arg(ToQt(row.failed_checks));
    case SummaryMark::kNone:
      break;
  }
  return QString();
}

}  // namespace

SummaryTableModel::SummaryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SummaryTableModel::Clear() {
  // A model reset, since every row goes at once.
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void SummaryTableModel::Append(const std::vector<SummaryRow>& rows) {
  // An empty batch returns early, since beginInsertRows needs last >= first. For example, with 5
  // rows present and 3 appended, the new rows are 5 to 7.
  if (rows.empty()) return;
  const int at = int(rows_.size());
  beginInsertRows(QModelIndex(), at, at + int(rows.size()) - 1);
  rows_.insert(rows_.end(), rows.begin(), rows.end());
  endInsertRows();
}

QString SummaryTableModel::FilePath(int row) const { return ToQt(Row(row).file); }

QString SummaryTableModel::RelativeFile(int row) const {
  // Relative to the folder given by SetFolder. Before any such call, a default QDir is the current
  // directory.
  return QDir::toNativeSeparators(folder_.relativeFilePath(FilePath(row)));
}

SummaryCounts SummaryTableModel::Counts() const {
  // Each row counts once in projects and at most once in one mark tally, so the three tallies
  // together never exceed projects.
  SummaryCounts counts;
  for (const SummaryRow& row : rows_) {
    ++counts.projects;
    switch (MarkOf(row)) {
      case SummaryMark::kUnreadable:
        ++counts.unreadable;
        break;
      case SummaryMark::kStopped:
        ++counts.stopped;
        break;
      case SummaryMark::kFailedChecks:
        ++counts.failed_checks;
        break;
      case SummaryMark::kNone:
        break;
    }
  }
  return counts;
}

QString SummaryTableModel::Heading(SummaryColumn column) { return ToQt(Spec(column).heading); }

bool SummaryTableModel::IsNumeric(SummaryColumn column) { return Spec(column).numeric; }

QString SummaryTableModel::CellText(int row, SummaryColumn column) const {
  const SummaryRow& r = Row(row);
  switch (column) {
    case SummaryColumn::kFile:
      return RelativeFile(row);
    case SummaryColumn::kKind:
      // A known kind key shows its display name; an unknown key is shown as stored.
      if (const std::optional<ProjectKind> kind = ProjectKindFromKey(r.kind)) {
        return ToQt(ProjectKindName(*kind));
      }
      return ToQt(r.kind);
    case SummaryColumn::kMessage:
      // A message of several lines reads as one in a table row.
      return ToQt(r.message).simplified();
    default:
      break;
  }
  return ToQt(Field(r, column));
}

int SummaryTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: any valid parent has no children.
  return parent.isValid() ? 0 : int(rows_.size());
}

int SummaryTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kSummaryColumnCount;
}

QVariant SummaryTableModel::data(const QModelIndex& index, int role) const {
  // Indices outside the rows or columns give an empty value rather than reading past rows_.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= kSummaryColumnCount) {
    return {};
  }
  const auto column = SummaryColumn(index.column());
  const SummaryRow& row = Row(index.row());
  const SummaryMark state = MarkOf(row);
  switch (role) {
    case Qt::DisplayRole:
      return CellText(index.row(), column);
    case kSortRole: {
      // Keys come from the shown text, so sorting matches what the user sees; e.g. a file sorts by
      // its relative path.
      const QString text = CellText(index.row(), column);
      if (text.isEmpty()) return {};
      // If a numeric column's text does not parse, the text itself becomes the key, and lessThan
      // puts it after the numbers.
      if (IsNumeric(column)) {
        if (const std::optional<double> value = NumberOf(text)) return *value;
      }
      return text;
    }
    case kFileRole:
      return FilePath(index.row());
    case Qt::TextAlignmentRole:
      return IsNumeric(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
      QString tip = StateTip(row);
      // The file cell's tip starts with the absolute path and adds the mark's reason on a second
      // line. An unmarked row's message cell shows the message unsimplified, with its line breaks.
      if (column == SummaryColumn::kFile) {
        tip = QDir::toNativeSeparators(FilePath(index.row())) +
              (tip.isEmpty() ? QString() : QStringLiteral("\n") + tip);
      } else if (column == SummaryColumn::kMessage && state == SummaryMark::kNone) {
        tip = ToQt(row.message);
      }
      // An empty tip becomes an invalid QVariant, so the view shows no tooltip.
      return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::BackgroundRole:
      switch (state) {
        case SummaryMark::kFailedChecks:
          return QBrush(QColor(0xf6, 0xcc, 0xcc));
        case SummaryMark::kStopped:
          return QBrush(QColor(0xff, 0xe2, 0xa0));
        case SummaryMark::kUnreadable:
          return QBrush(QColor(0xe4, 0xe4, 0xe4));
        case SummaryMark::kNone:
          break;
      }
      return {};
    case Qt::ForegroundRole:
      // The mark colours are light: dark text on them whatever the theme.
      if (state == SummaryMark::kUnreadable) return QBrush(QColor(0x50, 0x50, 0x50));
      if (state != SummaryMark::kNone) return QBrush(Qt::black);
      return {};
    case Qt::FontRole:
      if (state == SummaryMark::kUnreadable) {
        QFont font;
        font.setItalic(true);
        return font;
      }
      return {};
    default:
      break;
  }
  return {};
}

QVariant SummaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and out-of-range sections fall back to the base class's defaults.
  if (orientation != Qt::Horizontal || section < 0 || section >= kSummaryColumnCount) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  // The tooltip repeats the heading, so the full heading of a narrow column can still be read.
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    return Heading(SummaryColumn(section));
  }
  return {};
}

SummarySortModel::SummarySortModel(QObject* parent) : QSortFilterProxyModel(parent) {
  // Dynamic sorting keeps the order as Append inserts rows while a run is still delivering them.
  setSortRole(SummaryTableModel::kSortRole);
  setDynamicSortFilter(true);
  collator_.setNumericMode(true);  // "ДУ2" before "ДУ10"
  collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

bool SummarySortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QVariant a = left.data(sortRole());
  const QVariant b = right.data(sortRole());
  // Empty cells last in either order: the proxy turns the answer round for
  // a descending sort, so an empty cell is "greater" only when ascending.
  const bool ascending = sortOrder() == Qt::AscendingOrder;
  // Ascending: lessThan(empty, number) is false and lessThan(number, empty) is true, so the number
  // comes first. Descending: lessThan(empty, number) is true, and since the proxy reverses the
  // order, the empty cell again ends up last.
  if (!a.isValid() || !b.isValid()) {
    // Two empty cells compare as equal.
    if (a.isValid() == b.isValid()) return false;
    return a.isValid() == ascending;
  }
  const bool a_number = a.typeId() == QMetaType::Double;
  const bool b_number = b.typeId() == QMetaType::Double;
  if (a_number && b_number) return a.toDouble() < b.toDouble();
  // A number before a text in a numeric column (none such today).
  if (a_number != b_number) return a_number;
  // The collator compares case-insensitively and treats runs of digits as numbers.
  return collator_.compare(a.toString(), b.toString()) < 0;
}

}  // namespace loris
