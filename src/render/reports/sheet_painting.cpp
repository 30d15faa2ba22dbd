/*
 * Painting shared by the printed sheets: the bold sheet font, texts placed by their top left
 * corner, the maker's header, and a picture loaded from the data folder and fitted into an area.
 * Text positions are turned into baselines by adding the font's ascent, so every caller can place
 * text by its top.
 */
#include "reports/sheet_painting.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "common/file_reader.h"
#include "common/maker.h"
#include "common/maker_logo.h"
#include "fan_selection/catalogue_location.h"

namespace loris {
namespace {

// The logo is drawn at this many pixels per sheet pixel so that it stays
// sharp on paper.
constexpr int kLogoOversampling = 4;

}  // namespace

QFont SheetFont(int pixel_size) {
  QFont font(QStringLiteral("Liberation Sans"));
  // If the family is missing, the style hint asks for any sans-serif face.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixel_size);
  // Always bold; callers such as CellFont unset it where needed.
  font.setBold(true);
  return font;
}

void DrawSheetText(QPainter* painter, QPointF top_left, const QString& text) {
  if (text.isEmpty()) return;
  const QFontMetricsF metrics(painter->font());
  // drawText expects the baseline, so the font's ascent is added to the top.
  painter->drawText(QPointF(top_left.x(), top_left.y() + metrics.ascent()), text);
}

void PaintSheetHeader(QPainter* painter, const SheetHeaderPlaces& places) {
  // The logo is a square with the area's shorter side, rendered at four times that size and drawn
  // scaled down. A 90 by 45 area gives a 45 pixel square from a 180 pixel image, centred in the
  // area.
  const int side = int(std::min(places.logo.width(), places.logo.height()));
  const QImage logo = PaintMakerLogo(side * kLogoOversampling, QColor(0x1a, 0x2a, 0x5a), Qt::white);
  const QRectF logo_rect(places.logo.center().x() - side / 2.0,
                         places.logo.center().y() - side / 2.0, side, side);
  // The whole area is whitened, not only the logo's square.
  painter->fillRect(places.logo, Qt::white);
  painter->drawImage(logo_rect, logo);
  painter->setPen(Qt::black);
  painter->setFont(SheetFont(kSheetCompanyPixels));
  DrawSheetText(painter, places.company, QString::fromUtf8(kMakerName));
  painter->setFont(SheetFont(kSheetTextPixels));
  DrawSheetText(painter, places.web_address, QString::fromUtf8(kMakerWebAddress));
}

void PaintSheetDrawing(QPainter* painter, const QRectF& area, const QString& data_folder,
                       const std::string& file_name) {
  // Names that are empty or could leave the folder are rejected before any path is built.
  if (file_name.empty() || !IsSafeDataFileName(file_name)) return;
  const QString path = QDir(data_folder).filePath(QString::fromStdString(file_name));
  const FileReadResult file = ReadInputFile(path.toStdString());
  if (!file.ok()) return;
  const QImage image =
      QImage::fromData(QByteArray::fromRawData(file.bytes.data(), qsizetype(file.bytes.size())));
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return;
  QSizeF size = image.size();
  // Keeps the aspect ratio: a 400 by 200 picture in a 300 by 300 area becomes 300 by 150, centred
  // vertically.
  size.scale(area.size(), Qt::KeepAspectRatio);
  const QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
                      size.width(), size.height());
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(target, image);
  painter->restore();
}

}  // namespace loris
