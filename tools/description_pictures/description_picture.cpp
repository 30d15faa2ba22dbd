/*
 * Draws the two picture kinds of the printed descriptions with QPainter on the fixed kPictureWidth
 * x kPictureHeight canvas. Canvas lays down the gradient background. FanOfKind takes the fan photo
 * from DrawFanPhoto, cuts off its caption strip and scales it. Each drawer then paints its text
 * and calls Frame last, so the border lies over everything else. DrawSeriesBanner puts one fan on
 * the left with the name, kind and six fact lines to its right; DrawOverview splits the width into
 * one column per fan kind, lists the series under each and ends with a summary line.
 */
#include "description_picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "fan_photo.h"

namespace descriptions {

namespace {

// kMaker colours names, headings, rules and bullets; kInk colours the body text.
const QColor kMaker(0x58, 0x0C, 0x0C);
const QColor kInk(0x30, 0x34, 0x3a);
// The photographs carry their caption in a strip at the bottom; the banners
// write the name themselves.
constexpr int kPhotoCaptionStrip = 36;

// Sizes are set in pixels rather than points, so the text fits the fixed pixel layout whatever the
// screen resolution.
QFont Sans(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Takes the std::string as UTF-8.
QString Qt8(const std::string& text) { return QString::fromStdString(text); }

// A vertical gradient from near-white at the top to light blue-grey at the bottom; the painter
// ends before the image is returned.
QImage Canvas() {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 0, kPictureHeight);
  sky.setColorAt(0, QColor(0xfb, 0xfc, 0xfe));
  sky.setColorAt(1, QColor(0xd8, 0xe2, 0xee));
  painter.fillRect(image.rect(), sky);
  return image;
}

// The 0.5 offset centres the 1-pixel line on the outermost pixels, so antialiasing does not smear
// it over two rows and columns.
void Frame(QPainter* painter) {
  painter->setPen(QPen(QColor(0x8a, 0x93, 0x9e), 1));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(QRectF(0.5, 0.5, kPictureWidth - 1, kPictureHeight - 1));
}

// The fan of a kind without its caption strip, scaled to `height`.
QImage FanOfKind(fan_pictures::FanKind kind, int height) {
  const QImage photo = fan_pictures::DrawFanPhoto(kind, QString(), false);
  // Keeps all but the bottom kPhotoCaptionStrip (36) pixels, so no caption shows; scaling to a
  // height keeps the aspect ratio.
  const QImage fan = photo.copy(0, 0, photo.width(), photo.height() - kPhotoCaptionStrip);
  return fan.scaledToHeight(height, Qt::SmoothTransformation);
}

// Gives an empty string for a kind outside the three cases.
QString KindText(const SeriesPicture& series) {
  switch (series.kind) {
    case fan_pictures::FanKind::kRoof:
      return QStringLiteral("Вентилятор дымоудаления крышного или пристенного исполнения");
    case fan_pictures::FanKind::kRadial:
      return QStringLiteral("Радиальный вентилятор дымоудаления");
    case fan_pictures::FanKind::kAxial:
      return QStringLiteral("Осевой вентилятор дымоудаления");
  }
  return QString();
}

}  // namespace

QImage DrawSeriesBanner(const SeriesPicture& series) {
  QImage image = Canvas();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QImage fan = FanOfKind(series.kind, 212);
  // Centres the 212-pixel fan vertically: (278 − 212) / 2 = 33 pixels from the top, 12 from the
  // left.
  const QPoint fan_at(12, (kPictureHeight - fan.height()) / 2);
  painter.drawImage(fan_at, fan);
  painter.setPen(QPen(QColor(0xb4, 0xbc, 0xc6), 1));
  // The outline is shifted half a pixel outward so it borders the fan instead of covering its edge
  // pixels.
  painter.drawRect(QRectF(QPointF(fan_at) - QPointF(0.5, 0.5), QSizeF(fan.size())));

  // The text column starts 18 pixels right of the scaled fan and stops 16 pixels before the right
  // edge, so its width depends on the fan's aspect ratio.
  const int left = fan_at.x() + fan.width() + 18;
  const int width = kPictureWidth - left - 16;
  painter.setPen(kMaker);
  painter.setFont(Sans(30, true));
  painter.drawText(QRect(left, 22, width, 38), Qt::AlignLeft | Qt::AlignVCenter,
                   Qt8(series.facts.name));
  painter.setPen(kInk);
  painter.setFont(Sans(13));
  // The kind text may wrap to a second line within its 36-pixel box.
  painter.drawText(QRect(left, 64, width, 36), Qt::AlignLeft | Qt::TextWordWrap, KindText(series));
  painter.setPen(QPen(kMaker, 2));
  painter.drawLine(left, 106, left + width, 106);

  const SeriesFacts& facts = series.facts;
  const QStringList lines = {
      QStringLiteral("Рабочее колесо D = %1 мм").arg(Qt8(Range(facts.d_min, facts.d_max))),
      QStringLiteral("Частота вращения %1 об/мин").arg(Qt8(Range(facts.n_min, facts.n_max))),
      QStringLiteral("Типоразмеров в каталоге: %1").arg(facts.sizes),
      QStringLiteral("Давление в каталоге: %1")
          .arg(facts.total_pressure ? QStringLiteral("полное") : QStringLiteral("статическое")),
      QStringLiteral("Огнестойкость 400 °C / 2 ч"),
      facts.d_600 == 0 ? QStringLiteral("Исполнения 600 °C / 2 ч нет")
                       : QStringLiteral("Исполнение 600 °C / 2 ч от D = %1 мм").arg(facts.d_600),
  };
  painter.setPen(kInk);
  painter.setFont(Sans(13));
  // Six lines from y = 114 in steps of 25: the last box spans 239 to 259, inside the 278-pixel
  // height.
  int y = 114;
  for (const QString& line : lines) {
    // The bullet is a filled dot with no outline, so the pen is dropped for it and the ink pen
    // restored for the text.
    painter.setBrush(kMaker);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(left + 4, y + 9), 2.5, 2.5);
    painter.setPen(kInk);
    painter.drawText(QRect(left + 14, y, width - 14, 20), Qt::AlignLeft | Qt::AlignVCenter, line);
    y += 25;
  }
  Frame(&painter);
  return image;
}

QImage DrawOverview(const std::vector<SeriesPicture>& series) {
  QImage image = Canvas();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(kMaker);
  painter.setFont(Sans(22, true));
  painter.drawText(QRect(0, 8, kPictureWidth, 32), Qt::AlignCenter,
                   QStringLiteral("Вентиляторы дымоудаления ЛОРИСПРОМ"));

  struct Group {
    fan_pictures::FanKind kind;
    QString caption;
    QStringList names;
  };
  std::vector<Group> groups = {
      {fan_pictures::FanKind::kRadial, QStringLiteral("Радиальные"), {}},
      {fan_pictures::FanKind::kRoof, QStringLiteral("Крышные и пристенные"), {}},
      {fan_pictures::FanKind::kAxial, QStringLiteral("Осевые"), {}}};
  // Zero marks "not set yet", so the first series supplies d_min and later ones can only lower it.
  int d_min = 0, d_max = 0;
  for (const SeriesPicture& one : series) {
    for (Group& group : groups) {
      // A series whose kind matches none of the three groups is listed under none of them.
      if (group.kind == one.kind) group.names << Qt8(one.facts.file_stem);
    }
    d_min = d_min == 0 ? one.facts.d_min : std::min(d_min, one.facts.d_min);
    d_max = std::max(d_max, one.facts.d_max);
  }
  // 681 / 3 = 227 pixels per column, with no remainder.
  const int cell = kPictureWidth / int(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const int x = int(i) * cell;
    const QImage fan = FanOfKind(groups[i].kind, 130);
    // The 130-pixel fan sits at y = 46 and ends at 176, just above the caption at 180.
    painter.drawImage(QPoint(x + (cell - fan.width()) / 2, 46), fan);
    painter.setPen(kMaker);
    painter.setFont(Sans(15, true));
    painter.drawText(QRect(x, 180, cell, 20), Qt::AlignCenter, groups[i].caption);
    painter.setPen(kInk);
    painter.setFont(Sans(12));
    painter.drawText(QRect(x + 6, 200, cell - 12, 34), Qt::AlignHCenter | Qt::TextWordWrap,
                     groups[i].names.join(QStringLiteral(", ")));
  }
  painter.setPen(QPen(kMaker, 2));
  painter.drawLine(40, 240, kPictureWidth - 40, 240);
  painter.setPen(kInk);
  painter.setFont(Sans(13));
  // The count covers every series passed in, including any left out of the groups.
  painter.drawText(QRect(0, 246, kPictureWidth, 22), Qt::AlignCenter,
                   QStringLiteral("%1 серий · рабочие колеса D = %2 мм · огнестойкость 400 °C и "
                                  "600 °C в течение 2 ч")
                       .arg(series.size())
                       .arg(Qt8(Range(d_min, d_max))));
  Frame(&painter);
  return image;
}

}  // namespace descriptions
