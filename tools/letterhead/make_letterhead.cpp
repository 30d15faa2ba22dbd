// Draws the letterhead of exported report pages (the PRNHDR picture) and
// writes it as a greyscale JPEG of 1125 x 954 pixels at 150 dots per inch:
//
//   make_letterhead resources/letterhead/prnhdr.jpg
//
// The top band holds the maker's logo and name with a rule under them; it
// ends above the text area of a page (1 inch, 150 pixels, from the top).
// Below it a large logo and the program's name in very light grey form the
// watermark, light enough for text printed over it to stay readable.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "common/maker_logo.h"
#include "reports/file_output.h"
#include "reports/jpeg_io.h"
#include "reports/letterhead.h"
#include "reports/page_render.h"

namespace {

constexpr int kDpi = 150;

const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kGreyInk(0x55, 0x55, 0x55);
// Watermark: text printed over it keeps a contrast of about 15 to 1.
const QColor kWatermark(0xee, 0xee, 0xee);

QFont SansFont(double points, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QImage DrawLetterhead() {
  QImage sheet(loris::kLetterheadWidth, loris::kLetterheadHeight, QImage::Format_RGB32);
  sheet.setDotsPerMeterX(qRound(kDpi / 0.0254));
  sheet.setDotsPerMeterY(qRound(kDpi / 0.0254));
  sheet.fill(Qt::white);

  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRect text_area = loris::PageTextRect();

  // Watermark, centred under the top band.
  const int watermark_logo = 520;
  const int centre_x = sheet.width() / 2;
  painter.drawImage(QPoint(centre_x - watermark_logo / 2, 215),
                    loris::PaintMakerLogo(watermark_logo, kWatermark, Qt::white));
  {
    const QFont font(SansFont(40, true), &sheet);
    painter.setFont(font);
    painter.setPen(kWatermark);
    painter.drawText(QRect(0, 215 + watermark_logo + 10, sheet.width(), 110),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("ЛОРИС-Дым"));
  }

  // Top band: logo, then the maker's name in two lines beside it.
  const int band_top = 22;
  const int logo_size = 96;
  const int logo_left = text_area.left() + 8;
  painter.drawImage(QPoint(logo_left, band_top), loris::PaintMakerLogo(logo_size, kInk, Qt::white));
  const int name_left = logo_left + logo_size + 28;
  {
    const QFont font(SansFont(13, false), &sheet);
    const QFontMetricsF metrics(font, &sheet);
    painter.setFont(font);
    painter.setPen(kGreyInk);
    painter.drawText(QPointF(name_left, band_top + 14 + metrics.ascent()),
                     QStringLiteral("Производственное объединение"));
  }
  {
    QFont font(SansFont(26, true), &sheet);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    const QFontMetricsF metrics(font, &sheet);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QPointF(name_left, band_top + logo_size - metrics.descent()),
                     QStringLiteral("ЛОРИСПРОМ"));
  }

  // The rule under the band: a heavy line with a hairline below it, across
  // the text area.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawRect(QRect(text_area.left(), 128, text_area.width(), 4));
  painter.drawRect(QRect(text_area.left(), 136, text_area.width(), 1));
  painter.end();

  return sheet.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_letterhead OUT.jpg\n");
    return 1;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);

  QByteArray jpeg;
  QString error;
  if (!loris::EncodeJpeg(DrawLetterhead(), &jpeg, kDpi, &error) ||
      !loris::ReplaceFileAtomically(path, jpeg, &error)) {
    std::fprintf(stderr, "make_letterhead: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
