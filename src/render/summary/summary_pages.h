#pragma once
// The printed building summary: one table of a building's systems on A4
// landscape pages. Every page has the maker's header of the printed sheets,
// the title with the date, "Стр. N из M" and the column headings; rows that
// do not fit go on to the next page, never cut. Needs only a
// QGuiApplication, no widgets.
#include <QString>
#include <QStringList>
#include <vector>

#include "reports/prepared_pages.h"
#include "summary/building_summary.h"

namespace loris {

struct SummaryPrintColumn {
  QString heading;       // may hold the unit: "Давление, Па"
  double weight = 1;     // share of the table's width
  bool numeric = false;  // right-aligned
};

struct SummaryPrintRow {
  QStringList cells;                      // one a column; missing cells print empty
  SummaryMark mark = SummaryMark::kNone;  // on paper as in the window
};

struct SummaryPrint {
  QString title;  // «Сводка по зданию: /path»
  QString date;   // as printed: "13.12.2024"
  std::vector<SummaryPrintColumn> columns;
  std::vector<SummaryPrintRow> rows;
};

// A cell wraps over at most this many lines; the rest is elided.
inline constexpr int kSummaryCellMaxLines = 4;

// Where each page's rows start in `print.rows`, plus the page count: the
// pages PaintSummaryPages paints. At least one page, even for no rows.
std::vector<int> SummaryPageStarts(const SummaryPrint& print);

PreparedPages PaintSummaryPages(const SummaryPrint& print);

}  // namespace loris
