#pragma once
// Prepared pages of a printed sheet: what the print preview shows, prints,
// saves and loads, and what a PDF export writes. Each page is a QPicture
// painted in pixels of the whole sheet of paper at 96 per inch, from the
// paper's top left corner (margins included), so a form's layout is written
// in the coordinates it is designed in and replayed on any device at scale.
#include <QList>
#include <QPageLayout>
#include <QPicture>
#include <QString>

#include "reports/page_export.h"

class QPainter;

namespace loris {

inline constexpr int kSheetDpi = 96;

struct PreparedPages {
  QString title;       // the report's title: preview caption, PDF title
  QPageLayout layout;  // paper size, orientation and the form's margins
  QList<QPicture> pages;
};

// The paper of `pages` in sheet pixels (794 x 1123 for A4 portrait).
QSizeF SheetPixelSize(const PreparedPages& pages);

// Replays page `index` on `painter`, whose device is a whole sheet of paper
// (origin at the paper's corner), scaled from 96 per inch to the device's
// resolution.
void PaintPreparedPage(QPainter* painter, const PreparedPages& pages, int index);

// Writes all pages as one PDF at `path`, texts as vector text; the file
// appears only when complete.
ExportResult ExportPreparedPdf(const PreparedPages& pages, const QString& path);

// The program's own file of prepared pages (".qrp"): title, page layout and
// the page pictures. Written in one step like every other file.
ExportResult SavePreparedPages(const PreparedPages& pages, const QString& path);
// Reads a file written by SavePreparedPages. False with a Russian `error`
// for a file that is missing, too large, not of this kind or damaged.
bool LoadPreparedPages(const QString& path, PreparedPages* pages, QString* error);

}  // namespace loris
