#include "reports/rtf_document_builder.h"

#include <QBrush>
#include <QTextDocument>
#include <QTextLength>
#include <QTextTable>
#include <QTextTableCellFormat>
#include <QTextTableFormat>
#include <algorithm>
#include <iterator>

namespace loris::rtf {

namespace {

// A border that is there is drawn at least one pixel wide, so the half-point
// lines of the reports stay visible on the screen.
constexpr double kMinBorderPixels = 1.0;

// Tables up to this many cells get their merged cells merged.
constexpr qsizetype kMaxCellsToMerge = 4096;

// Width of a column that no \cellx describes (one inch).
constexpr int kDefaultColumnTwips = 1440;

}  // namespace

DocumentBuilder::DocumentBuilder(QTextDocument* document, double pixels_per_twip)
    : document_(document), cursor_(document), pixels_per_twip_(pixels_per_twip) {}

void DocumentBuilder::WriteParagraph(QTextCursor& cursor, Paragraph& paragraph, Block block) {
  if (block == Block::kReuse) {
    cursor.setBlockFormat(paragraph.block);
    cursor.setBlockCharFormat(paragraph.mark);
  } else if (block == Block::kFirstInCell) {
    // The first block of a cell has the cell's marker as its block character,
    // so its character format is the cell format: FlushTable put the mark's
    // font into it.
    cursor.setBlockFormat(paragraph.block);
  } else {
    cursor.insertBlock(paragraph.block, paragraph.mark);
  }
  for (const Run& run : paragraph.runs) cursor.insertText(run.text, run.format);
}

void DocumentBuilder::AddParagraph(Paragraph paragraph, const RowDef& row) {
  // A paragraph outside the table ends it, together with a row that was
  // started and never closed by \row.
  if (!open_cell_.paragraphs.empty() || !open_row_.empty()) EndRow(row);
  FlushTable();
  WriteParagraph(cursor_, paragraph,
                 cursor_block_ == CursorBlock::kUnused ? Block::kReuse : Block::kNew);
  cursor_block_ = CursorBlock::kWritten;
}

void DocumentBuilder::AddCellParagraph(Paragraph paragraph) {
  open_cell_.paragraphs.push_back(std::move(paragraph));
}

void DocumentBuilder::EndCell(Paragraph paragraph) {
  open_cell_.paragraphs.push_back(std::move(paragraph));
  CloseOpenCell();
}

void DocumentBuilder::CloseOpenCell() {
  if (static_cast<int>(open_row_.size()) < kMaxColumns) {
    open_row_.push_back(std::move(open_cell_));
  } else {
    // Past the last column: the text joins the last cell.
    auto& last = open_row_.back().paragraphs;
    std::move(open_cell_.paragraphs.begin(), open_cell_.paragraphs.end(), std::back_inserter(last));
  }
  open_cell_ = Cell{};
}

void DocumentBuilder::EndRow(const RowDef& row) {
  // Paragraphs after the last \cell of a row make one more cell.
  if (!open_cell_.paragraphs.empty()) CloseOpenCell();
  const int defined = static_cast<int>(std::min<std::size_t>(row.cells.size(), kMaxColumns));
  const int columns = std::max(static_cast<int>(open_row_.size()), defined);
  if (columns == 0) return;  // \row with neither cells nor cell edges

  if (!table_.empty() && columns != table_columns_) FlushTable();
  table_columns_ = columns;
  Row finished{std::move(open_row_), row};
  finished.cells.resize(columns);
  table_.push_back(std::move(finished));
  open_row_.clear();
}

void DocumentBuilder::Finish(const RowDef& row) {
  if (!open_cell_.paragraphs.empty() || !open_row_.empty()) EndRow(row);
  FlushTable();
}

void DocumentBuilder::FlushTable() {
  if (table_.empty()) return;
  const int rows = static_cast<int>(table_.size());
  const int columns = table_columns_;
  const RowDef& first = table_.front().def;

  QTextTableFormat table_format;
  table_format.setBorderCollapse(true);
  table_format.setBorder(0);  // the cells draw their own borders
  table_format.setCellSpacing(0);
  table_format.setCellPadding(0);
  table_format.setLeftMargin(Pixels(std::max(first.left, 0)));
  table_format.setAlignment(first.alignment);
  QList<QTextLength> widths;
  widths.reserve(columns);
  int edge = first.left;
  for (int column = 0; column < columns; ++column) {
    const int right = column < static_cast<int>(first.cells.size()) ? first.cells[column].right_edge
                                                                    : edge + kDefaultColumnTwips;
    widths.append(QTextLength(QTextLength::FixedLength, Pixels(std::max(right - edge, 0))));
    edge = std::max(edge, right);
  }
  table_format.setColumnWidthConstraints(widths);

  // The block before the table shrinks to nothing: let it be a new one, not
  // the last paragraph.
  if (cursor_block_ == CursorBlock::kWritten) {
    cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
  }
  QTextTable* table = cursor_.insertTable(rows, columns, table_format);

  // Look every cell up once, before any text goes in: cellAt() rebuilds the
  // table's grid after each change, and the QTextTableCell handles stay valid.
  std::vector<QTextTableCell> cells;
  cells.reserve(static_cast<std::size_t>(rows) * columns);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) cells.push_back(table->cellAt(r, c));
  }

  auto border_width = [this](const CellBorder& border) {
    return border.style == QTextFrameFormat::BorderStyle_None
               ? 0.0
               : std::max(Pixels(border.width), kMinBorderPixels);
  };
  auto border_brush = [](const CellBorder& border) {
    return QBrush(border.color.isValid() ? border.color : QColor(Qt::black));
  };

  for (int r = 0; r < rows; ++r) {
    Row& row = table_[r];
    for (int c = 0; c < columns; ++c) {
      QTextTableCell& cell = cells[static_cast<std::size_t>(r) * columns + c];
      std::vector<Paragraph>& paragraphs = row.cells[c].paragraphs;
      QTextTableCellFormat format;
      if (!paragraphs.empty()) {
        // The font of the first paragraph's mark (the height of an empty cell).
        format.merge(paragraphs.front().mark);
        format.clearBackground();
      }
      format.setVerticalAlignment(QTextCharFormat::AlignTop);
      format.setLeftPadding(Pixels(std::max(row.def.gap, 0)));
      format.setRightPadding(Pixels(std::max(row.def.gap, 0)));
      format.setTopPadding(0);
      format.setBottomPadding(0);
      if (c < static_cast<int>(row.def.cells.size())) {
        const CellDef& def = row.def.cells[c];
        format.setTopBorder(border_width(def.top));
        format.setTopBorderStyle(def.top.style);
        format.setTopBorderBrush(border_brush(def.top));
        format.setLeftBorder(border_width(def.left));
        format.setLeftBorderStyle(def.left.style);
        format.setLeftBorderBrush(border_brush(def.left));
        format.setBottomBorder(border_width(def.bottom));
        format.setBottomBorderStyle(def.bottom.style);
        format.setBottomBorderBrush(border_brush(def.bottom));
        format.setRightBorder(border_width(def.right));
        format.setRightBorderStyle(def.right.style);
        format.setRightBorderBrush(border_brush(def.right));
        if (def.background.isValid()) format.setBackground(def.background);
        format.setVerticalAlignment(def.vertical);
      } else {
        format.setBorder(0);
      }
      cell.setFormat(format);

      QTextCursor cell_cursor = cell.firstCursorPosition();
      Block block = Block::kFirstInCell;
      for (Paragraph& paragraph : paragraphs) {
        WriteParagraph(cell_cursor, paragraph, block);
        block = Block::kNew;
      }
    }
  }

  // Horizontally merged cells (\clmgf, then \clmrg for each cell it takes in).
  // Each merge costs Qt time in proportion to the whole table, so a huge
  // table keeps its cells apart: the text is all there either way.
  const bool merge = static_cast<qsizetype>(rows) * columns <= kMaxCellsToMerge;
  for (int r = 0; merge && r < rows; ++r) {
    const auto& defs = table_[r].def.cells;
    const int count = std::min(static_cast<int>(defs.size()), columns);
    for (int c = 0; c < count; ++c) {
      if (!defs[c].merge_first) continue;
      int span = 1;
      while (c + span < count && defs[c + span].merged) ++span;
      if (span > 1) table->mergeCells(r, c, 1, span);
      c += span - 1;
    }
  }

  table_.clear();
  table_columns_ = 0;
  cursor_.movePosition(QTextCursor::End);
  cursor_block_ = CursorBlock::kAfterTable;
}

}  // namespace loris::rtf
