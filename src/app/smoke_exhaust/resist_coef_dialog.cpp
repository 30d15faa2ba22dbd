/*
 * Builds the local resistance reference window from core's LocalResistanceGrids: for each grid a
 * bold title, a read-only table and a column of notes, and below them an "Отмена" button.
 * eventFilter catches pointer moves over each table's viewport and passes them to state_ as Hover
 * or Leave. A cell click goes to state_.Click, which decides whether the pick closes the window.
 * After each of these, ShowSelection copies the state's selected cell and focused grid back to the
 * tables, so the tables' own selection only pictures state_. Execute resets the state with Show
 * and reports the result that state_ recorded.
 */
#include "smoke_exhaust/resist_coef_dialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

namespace {

constexpr int kRowHeight = 22;       // pixels
constexpr int kMinValueColumn = 52;  // pixels
constexpr int kCellPadding = 14;     // pixels beside the widest text of a column

// Highlighted notes are painted in the palette's highlight colours. The Maximum horizontal policy
// keeps a label no wider than its text, so the coloured ground does not run across the whole row.
QLabel* Note(std::string_view text, bool highlighted, QWidget* parent) {
  auto* label = new QLabel(ToQt(text), parent);
  if (highlighted) {
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    label->setPalette(palette);
    label->setContentsMargins(3, 1, 3, 1);
  }
  label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  return label;
}

}  // namespace

TFormPartResistCoef::TFormPartResistCoef(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormPartResistCoef"));
  setWindowTitle(ToQt(kResistCoefCaption));
  setFont(DialogFont());
  setFixedSize(kResistCoefClientWidth, kResistCoefClientHeight);

  QFont title_font = font();
  title_font.setBold(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(4);
  // grids_[i] below holds one table per entry of data, so data must not hold more grids than
  // grids_ has slots.
  const auto& data = LocalResistanceGrids();
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i > 0) layout->addSpacing(12);
    auto* title = new QLabel(ToQt(data[i].title), this);
    title->setFont(title_font);
    layout->addWidget(title);

    // The notes explain the grid beside them.
    grids_[i] = CreateGrid(i, this);
    auto* row = new QHBoxLayout;
    row->setSpacing(20);
    row->addWidget(grids_[i], 0, Qt::AlignTop);
    auto* notes = new QVBoxLayout;
    notes->setSpacing(2);
    for (std::string_view note : data[i].notes) {
      notes->addWidget(Note(note, data[i].notes_highlighted, this), 0, Qt::AlignLeft);
    }
    notes->addStretch(1);
    row->addLayout(notes, 1);
    layout->addLayout(row);
  }
  layout->addStretch(1);

  bCancel = new QPushButton(QStringLiteral("Отмена"), this);
  bCancel->setObjectName(QStringLiteral("bCancel"));
  bCancel->setAutoDefault(false);
  bCancel->setFixedWidth(75);
  layout->addWidget(bCancel, 0, Qt::AlignRight);
  // reject is overridden, so "Отмена", Esc and the close button all record Cancel in state_ before
  // the window closes.
  connect(bCancel, &QPushButton::clicked, this, &TFormPartResistCoef::reject);
}

// The column count comes from the longest row; cells missing from shorter rows get no item and
// stay empty.
QTableWidget* TFormPartResistCoef::CreateGrid(std::size_t index, QWidget* parent) {
  const LocalResistanceGrid& data = LocalResistanceGrids()[index];
  const int rows = static_cast<int>(data.cells.size());
  int columns = 0;
  for (const auto& cells : data.cells) columns = std::max(columns, static_cast<int>(cells.size()));

  auto* grid = new QTableWidget(rows, columns, parent);
  grid->setObjectName(ToQt(data.name));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Mouse tracking on the viewport makes MouseMove arrive without a pressed button. The filter is
  // installed on the viewport, because that is the widget eventFilter compares against.
  grid->setMouseTracking(true);
  grid->viewport()->setMouseTracking(true);
  grid->viewport()->installEventFilter(this);

  // The first row and the first column are fixed headers on the button face.
  const QColor header_ground = grid->palette().color(QPalette::Button);
  const QFontMetrics metrics(font());
  std::vector<int> widths(static_cast<std::size_t>(columns), 0);
  for (int r = 0; r < rows; ++r) {
    const auto& cells = data.cells[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      const QString text = ToQt(cells[static_cast<std::size_t>(c)]);
      auto* item = new QTableWidgetItem(text);
      item->setTextAlignment(Qt::AlignCenter);
      // Cells of row 0 and column 0 are enabled but not selectable, so the view never selects
      // them; what a click on them does is left to state_.Click.
      if (r == 0 || c == 0) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(header_ground);
      } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      grid->setItem(r, c, item);
      int& width = widths[static_cast<std::size_t>(c)];
      // Each column's width is its widest text plus kCellPadding. For example, texts 30 and 45
      // pixels wide give 59.
      width = std::max(width, metrics.horizontalAdvance(text) + kCellPadding);
    }
  }

  // Sized to show every cell without scroll bars.
  int total_width = 0;
  for (int c = 0; c < columns; ++c) {
    // Narrow columns are raised to kMinValueColumn: a column needing 44 pixels gets 52.
    const int width = std::max(widths[static_cast<std::size_t>(c)], kMinValueColumn);
    grid->setColumnWidth(c, width);
    total_width += width;
  }
  for (int r = 0; r < rows; ++r) grid->setRowHeight(r, kRowHeight);
  const int frame = 2 * grid->frameWidth();
  // The frame is added once for each side. For example, 3 columns of 52 pixels and 4 rows with a
  // 1-pixel frame give 158 x 90 pixels.
  grid->setFixedSize(total_width + frame, rows * kRowHeight + frame);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  connect(grid, &QTableWidget::cellClicked, this,
          [this, index](int r, int c) { GridClick(index, r, c); });
  return grid;
}

// exec's own result is not used; the outcome is whatever state_ recorded through Click or Cancel.
bool TFormPartResistCoef::Execute() {
  state_.Show();
  ShowSelection();
  CentreOnScreen(this);
  exec();
  return state_.result() == ResistCoefDialogState::Result::kOk;
}

void TFormPartResistCoef::reject() {
  state_.Cancel();
  QDialog::reject();
}

// Finds the grid whose viewport sent the event and stops after it. The event is always passed on
// to QDialog::eventFilter, so the table still handles its own moves and clicks.
bool TFormPartResistCoef::eventFilter(QObject* watched, QEvent* event) {
  for (std::size_t i = 0; i < grids_.size(); ++i) {
    if (!grids_[i] || watched != grids_[i]->viewport()) continue;
    if (event->type() == QEvent::MouseMove) {
      const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
      // Over empty space the index is invalid and no Hover is sent, so the last highlighted cell
      // stays.
      const QModelIndex cell = grids_[i]->indexAt(position);
      if (cell.isValid()) {
        state_.Hover(i, cell.row(), cell.column());
        ShowSelection();
      }
    } else if (event->type() == QEvent::Leave) {
      state_.Leave(i);
      ShowSelection();
    }
    break;
  }
  return QDialog::eventFilter(watched, event);
}

void TFormPartResistCoef::GridClick(std::size_t grid, int row, int column) {
  // Only a click that state_ accepts as a pick closes the window; any other click leaves it open.
  if (state_.Click(grid, row, column)) accept();
}

void TFormPartResistCoef::ShowSelection() {
  for (std::size_t i = 0; i < grids_.size(); ++i) {
    QTableWidget* grid = grids_[i];
    const std::optional<ResistCoefDialogState::Cell> cell = state_.selected(i);
    if (cell) {
      // ClearAndSelect replaces any earlier selection, so at most one cell per grid is
      // highlighted; a grid without a selected cell is cleared.
      grid->setCurrentCell(cell->row, cell->column, QItemSelectionModel::ClearAndSelect);
    } else {
      grid->selectionModel()->clear();
    }
  }
  const std::optional<std::size_t> focused = state_.focused_grid();
  // Focus is set only when the grid lacks it, so repeated hovers do not send new focus events.
  if (focused && !grids_[*focused]->hasFocus()) grids_[*focused]->setFocus(Qt::MouseFocusReason);
}

}  // namespace loris
