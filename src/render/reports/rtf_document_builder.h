#pragma once
// Second half of the RTF reader: takes finished paragraphs, table cells and
// rows and writes them into a QTextDocument. Paragraphs outside tables go in
// at once; table rows wait until their table is complete, so each table is
// inserted whole (one QTextTable per run of rows with one column count).
#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFrameFormat>
#include <vector>

class QTextDocument;

namespace loris::rtf {

// More columns than a word processor allows (Word stops at 63); cells past the
// last column join it.
inline constexpr int kMaxColumns = 64;

struct Run {
  QString text;
  QTextCharFormat format;
};

struct Paragraph {
  std::vector<Run> runs;
  QTextBlockFormat block;
  QTextCharFormat mark;  // format of the paragraph mark: the height of an empty line
};

struct CellBorder {
  int width = 0;  // twips; 0 with a style means the thinnest line
  QTextFrameFormat::BorderStyle style = QTextFrameFormat::BorderStyle_None;
  QColor color;  // invalid: automatic (black)
};

struct CellDef {
  int right_edge = 0;  // twips from the left margin (\cellx)
  CellBorder top, left, bottom, right;
  QColor background;  // invalid: none
  QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignTop;
  bool merge_first = false;  // \clmgf: first of horizontally merged cells
  bool merged = false;       // \clmrg: merged into the cell on its left
};

struct RowDef {
  int left = 0;  // twips (\trleft)
  int gap = 0;   // twips (\trgaph): half the space between the texts of two cells
  Qt::Alignment alignment = Qt::AlignLeft;
  std::vector<CellDef> cells;
};

class DocumentBuilder {
 public:
  // `document` must be empty; lengths in twips become `pixels_per_twip` layout units.
  DocumentBuilder(QTextDocument* document, double pixels_per_twip);

  // A paragraph outside tables. Ends the table whose rows came before it; a
  // row still open ends with the cell geometry `row`.
  void AddParagraph(Paragraph paragraph, const RowDef& row);
  // A paragraph of the open table cell that more paragraphs of the cell follow.
  void AddCellParagraph(Paragraph paragraph);
  // The last paragraph of the open cell (\cell).
  void EndCell(Paragraph paragraph);
  // Ends the open row (\row) with the cell geometry `row`.
  void EndRow(const RowDef& row);
  // Writes whatever still waits: an unfinished row, the last table.
  void Finish(const RowDef& row);

 private:
  struct Cell {
    std::vector<Paragraph> paragraphs;
  };
  struct Row {
    std::vector<Cell> cells;
    RowDef def;
  };

  void CloseOpenCell();
  void FlushTable();
  enum class Block { kNew, kReuse, kFirstInCell };
  void WriteParagraph(QTextCursor& cursor, Paragraph& paragraph, Block block);
  double Pixels(int twips) const { return twips * pixels_per_twip_; }

  QTextDocument* document_;
  QTextCursor cursor_;
  double pixels_per_twip_;
  // What the block at the cursor is. Qt gives an empty block right before or
  // right after a table no height, so paragraphs never go into such a block:
  // an empty paragraph next to a table keeps its line as in a word processor.
  enum class CursorBlock {
    kUnused,      // the document's first block, nothing written yet
    kWritten,     // holds a paragraph
    kAfterTable,  // the block Qt keeps after a table
  };
  CursorBlock cursor_block_ = CursorBlock::kUnused;

  Cell open_cell_;
  std::vector<Cell> open_row_;
  std::vector<Row> table_;
  int table_columns_ = 0;
};

}  // namespace loris::rtf
