#pragma once
// The printed description of the fan series (TQRep_Manual): A4 portrait with
// margins of 12.7 mm. Every page starts with the page header band (the
// maker's logo, name and web address, "Стр." and the page number, a rule and
// the title label); the first page then has the title band with the picture,
// centred; the description text flows on below over as many pages as it
// needs, broken between lines.
#include <QImage>
#include <QString>
#include <vector>

#include "reports/prepared_pages.h"

class QTextDocument;

namespace loris {

inline constexpr char kManualReportTitle[] = "Описание серий вентиляторов";

// Band geometry in sheet pixels (96 per inch).
inline constexpr int kManualHeaderHeight = 104;
inline constexpr int kManualPictureWidth = 681;
inline constexpr int kManualPictureHeight = 278;
// The title band: the picture and a little air under it.
inline constexpr int kManualTitleBandHeight = kManualPictureHeight + 10;

// What one page holds of the text: the document positions [first_char,
// end_char) of its lines.
struct ManualPageText {
  int first_char = 0;
  int end_char = 0;
};

// Paints the pages. `text` is laid out on a copy at the band width; `picture`
// may be null (the title band then stays empty). `texts`, when given,
// receives each page's share of the text.
PreparedPages PaintManualPages(const QTextDocument& text, const QString& title_label,
                               const QImage& picture, std::vector<ManualPageText>* texts = nullptr);

}  // namespace loris
