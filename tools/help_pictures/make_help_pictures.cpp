// Draws the schematic pictures of the help pages:
//
//   make_help_pictures OUT_DIR
//
// smoke_layer.png (the burning room: fire, plume, smoke layer, smoke-free
// zone), exhaust_network.png (the exhaust network storey by storey up to the
// fan) and working_point.png (a fan curve, the network curve and the band of
// the selection). The names are the ones the pages link to.
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// kSmoke and the plume colour are translucent (alpha 150 and 110 of 255), so they are blended over
// the white canvas rather than painted over it.
const QColor kInk(0x20, 0x20, 0x20);
const QColor kSmoke(0x8a, 0x8a, 0x8a, 150);
const QColor kFire(0xd8, 0x4a, 0x1b);
const QColor kAir(0x2a, 0x6f, 0xb8);
const QColor kWall(0xc8, 0xc0, 0xb0);

// The size is set in pixels, not points, so a label keeps the same size in the image whatever
// resolution the image reports.
QFont LabelFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width = 2) {
  p.setPen(QPen(colour, width));
  p.drawLine(from, to);
  const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
  const double size = 9;
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(to.x() - size * std::cos(angle - 0.4), to.y() - size * std::sin(angle - 0.4));
  head.lineTo(to.x() - size * std::cos(angle + 0.4), to.y() - size * std::sin(angle + 0.4));
  head.closeSubpath();
  p.fillPath(head, colour);
}

// Writes a label in which "_{…}" marks a subscript: "H_{sm} — дымовой слой".
void Label(QPainter& p, QPointF at, const QString& text, int pixels = 15) {
  // The text is split at each "_{". Plain runs are drawn at the baseline and subscripts at three
  // quarters of the size, 15 px giving 11 px, lowered by a quarter of the size. Each run moves x
  // on by its measured width. Every "_{" needs its closing "}".
  const QFont normal = LabelFont(pixels);
  const QFont small = LabelFont(pixels * 3 / 4);
  p.setPen(kInk);
  double x = at.x();
  qsizetype pos = 0;
  while (pos < text.size()) {
    const qsizetype sub = text.indexOf(QStringLiteral("_{"), pos);
    // When no "_{" is left, sub is −1 and mid takes the rest of the text.
    const QString plain = text.mid(pos, sub < 0 ? -1 : sub - pos);
    p.setFont(normal);
    p.drawText(QPointF(x, at.y()), plain);
    x += QFontMetricsF(normal).horizontalAdvance(plain);
    if (sub < 0) break;
    const qsizetype end = text.indexOf(QLatin1Char('}'), sub);
    const QString lowered = text.mid(sub + 2, end - sub - 2);
    p.setFont(small);
    p.drawText(QPointF(x, at.y() + pixels / 4.0), lowered);
    x += QFontMetricsF(small).horizontalAdvance(lowered);
    pos = end + 1;
  }
}

// A vertical dimension line from y1 to y2 at x, labelled on its right.
void Dimension(QPainter& p, double x, double y1, double y2, const QString& label) {
  p.setPen(QPen(kInk, 1));
  p.drawLine(QPointF(x - 6, y1), QPointF(x + 6, y1));
  p.drawLine(QPointF(x - 6, y2), QPointF(x + 6, y2));
  Arrow(p, QPointF(x, (y1 + y2) / 2), QPointF(x, y1 + 1), kInk, 1);
  Arrow(p, QPointF(x, (y1 + y2) / 2), QPointF(x, y2 - 1), kInk, 1);
  Label(p, QPointF(x + 10, (y1 + y2) / 2 + 5), label);
}

// RGB32 has no alpha channel, so each picture is opaque with a white ground.
QImage Canvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QImage SmokeLayer() {
  QImage image = Canvas(720, 360);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The layer spans y 40 to 150 of the room, so H_sm is drawn 110 px high and the smoke-free zone
  // 170 px.
  const QRectF room(60, 40, 460, 280);
  const double layer_bottom = 150;
  p.fillRect(QRectF(room.left(), room.top(), room.width(), layer_bottom - room.top()), kSmoke);
  // The plume widens upwards from the fire into the layer.
  QPainterPath plume;
  plume.moveTo(260, room.bottom());
  plume.lineTo(200, layer_bottom);
  plume.lineTo(380, layer_bottom);
  plume.lineTo(320, room.bottom());
  plume.closeSubpath();
  p.fillPath(plume, QColor(0x9a, 0x9a, 0x9a, 110));
  QPainterPath flame;
  flame.moveTo(255, room.bottom());
  flame.cubicTo(262, room.bottom() - 60, 290, room.bottom() - 40, 290, room.bottom() - 75);
  flame.cubicTo(300, room.bottom() - 40, 318, room.bottom() - 55, 325, room.bottom());
  flame.closeSubpath();
  p.fillPath(flame, kFire);
  // The walls are drawn after the smoke, plume and flame, so the fills end under the wall line.
  p.setPen(QPen(kInk, 4));
  p.drawRect(room);
  // The exhaust valve in the ceiling, the outside air at floor level.
  p.fillRect(QRectF(430, room.top() - 4, 50, 8), Qt::white);
  Arrow(p, QPointF(455, 110), QPointF(455, 12), kInk, 2.5);
  Arrow(p, QPointF(8, 290), QPointF(90, 290), kAir, 2.5);
  p.setPen(QPen(kInk, 1, Qt::DashLine));
  p.drawLine(QPointF(room.left(), layer_bottom), QPointF(room.right(), layer_bottom));
  // The dimensions stand at x 545, 25 px to the right of the room.
  Dimension(p, 545, room.top(), layer_bottom, QStringLiteral("H_{sm} — дымовой слой"));
  Dimension(p, 545, layer_bottom, room.bottom(), QStringLiteral("H_{НЗ} — зона без дыма"));
  Label(p, QPointF(80, 75), QStringLiteral("T_{sm} — средняя температура слоя"));
  Label(p, QPointF(335, 240), QStringLiteral("колонка: G_{k}, T_{k}"));
  Label(p, QPointF(232, 345), QStringLiteral("очаг пожара, Q_{f}"));
  Label(p, QPointF(470, 28), QStringLiteral("удаление дыма, G_{ПГ}"));
  Label(p, QPointF(6, 280), QStringLiteral("приток"));
  return image;
}

QImage ExhaustNetwork() {
  QImage image = Canvas(700, 440);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const int storeys = 4;
  const double ground = 400, storey_height = 80, shaft_x = 330, shaft_w = 40;
  // With 4 storeys of 80 px the building runs from y 80 up to the ground line at 400.
  const double top = ground - storeys * storey_height;
  p.fillRect(QRectF(60, top, 400, ground - top), QColor(0xf4, 0xf1, 0xea));
  p.setPen(QPen(kInk, 3));
  p.drawRect(QRectF(60, top, 400, ground - top));
  p.setPen(QPen(kInk, 1.5));
  for (int i = 1; i < storeys; ++i) {
    p.drawLine(QPointF(60, ground - i * storey_height), QPointF(460, ground - i * storey_height));
  }
  // The shaft rises through every storey and above the roof to the fan.
  p.fillRect(QRectF(shaft_x, top - 50, shaft_w, ground - top + 50 - 20), kWall);
  p.setPen(QPen(kInk, 2));
  p.drawRect(QRectF(shaft_x, top - 50, shaft_w, ground - top + 50 - 20));
  p.setFont(LabelFont(14));
  for (int i = 0; i < storeys; ++i) {
    const double floor_y = ground - i * storey_height;
    // Each valve and its 16 px duct sit 55 px above that storey's floor line.
    const double valve_y = floor_y - 55;
    // Storey 0 is the lowest one. It alone gets the fire-coloured open valve, and it alone gets no
    // leakage arrow.
    const bool burning = i == 0;
    // The horizontal duct from the valve into the shaft.
    p.fillRect(QRectF(250, valve_y, shaft_x - 250, 16), kWall);
    p.setPen(QPen(kInk, 1.5));
    p.drawRect(QRectF(250, valve_y, shaft_x - 250, 16));
    p.fillRect(QRectF(240, valve_y - 2, 10, 20), burning ? kFire : kInk);
    p.setPen(kInk);
    p.drawText(QPointF(80, floor_y - 30),
               QStringLiteral("Участок %1%2")
                   .arg(i + 1)
                   .arg(burning ? QStringLiteral(", пожар") : QString()));
    p.drawText(QPointF(110, floor_y - 12),
               burning ? QStringLiteral("клапан открыт") : QStringLiteral("клапан закрыт"));
    if (!burning) {
      // Leakage through the closed valve and the duct walls.
      Arrow(p, QPointF(395, valve_y - 8), QPointF(shaft_x + shaft_w + 3, valve_y - 8), kAir, 1.5);
    }
  }
  // This arrow shows the flow rising in the shaft from the burning storey towards the fan.
  Arrow(p, QPointF(shaft_x + shaft_w / 2, ground - 60), QPointF(shaft_x + shaft_w / 2, top - 20),
        kFire, 2.5);
  Label(p, QPointF(380, ground - 150), QStringLiteral("подсосы, G_{ф}"), 14);
  // The roof fan at the ejection level.
  p.setBrush(QColor(0x6a, 0x7f, 0x96));
  p.setPen(QPen(kInk, 2));
  p.drawEllipse(QPointF(shaft_x + shaft_w / 2, top - 70), 32, 22);
  // The brush is cleared again so that no shape drawn later is filled.
  p.setBrush(Qt::NoBrush);
  Arrow(p, QPointF(shaft_x + shaft_w / 2, top - 92), QPointF(shaft_x + shaft_w / 2, top - 130 + 20),
        kInk, 2);
  Label(p, QPointF(shaft_x + 70, top - 72), QStringLiteral("вентилятор: L_{вент}, P_{вент}"), 14);
  Label(p, QPointF(shaft_x + 70, top - 50), QStringLiteral("уровень выброса h_{выбр}"), 14);
  p.setFont(LabelFont(14));
  // The text sits halfway up the building (2.5 storeys, y 200), right of the building's wall.
  p.drawText(QPointF(470, ground - storey_height * 2.5), QStringLiteral("шахта"));
  p.setPen(QPen(kInk, 3));
  p.drawLine(QPointF(20, ground), QPointF(620, ground));
  return image;
}

QImage WorkingPoint() {
  QImage image = Canvas(640, 420);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF plot(80, 30, 520, 330);
  const double q_max = 20000, p_max = 800;
  // Maps flow 0–20000 m³/h onto x 80–600 and pressure 0–800 Pa onto y 360–30, inverted so that
  // pressure rises upwards. For example at(12000, 400) = (392, 195).
  auto at = [&](double q, double pressure) {
    return QPointF(plot.left() + q / q_max * plot.width(),
                   plot.bottom() - pressure / p_max * plot.height());
  };
  const double q_work = 12000, p_work = 400, d = 0.15;
  // k ≈ 2.78e−6 Pa·h²/m⁶ makes the network curve pass through the working point, 400 Pa at 12000
  // m³/h.
  const double k = p_work / (q_work * q_work);
  // The band covers ±15 % of the working flow, 10200–13800 m³/h, over the full pressure height. It
  // is filled first so the grid and curves lie over it.
  p.fillRect(QRectF(at(q_work * (1 - d), p_max), at(q_work * (1 + d), 0)),
             QColor(0xe6, 0xef, 0xf8));
  p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
  for (int i = 1; i < 4; ++i) {
    p.drawLine(at(i * 5000, 0), at(i * 5000, p_max));
    p.drawLine(at(0, i * 200), at(q_max, i * 200));
  }
  // Each curve is approximated by 101 points joined by straight lines.
  auto curve = [&](const std::function<double(double)>& f, double from, double to) {
    QPainterPath path;
    for (int s = 0; s <= 100; ++s) {
      const double q = from + (to - from) * s / 100;
      s == 0 ? path.moveTo(at(q, f(q))) : path.lineTo(at(q, f(q)));
    }
    return path;
  };
  // The network curve reaches about 880 Pa at 17800 m³/h, above the 800 Pa top of the plot. The
  // clip keeps it inside the frame.
  p.setClipRect(plot);
  p.setPen(QPen(kAir, 2.5));
  // The fan curve falls from 640 Pa at zero flow to 400 Pa at 12000 m³/h. At 19500 m³/h it is down
  // to about 6 Pa.
  p.drawPath(curve([&](double q) { return 640 - 240.0 * std::pow(q / q_work, 2.0); }, 0, 19500));
  p.setPen(QPen(kInk, 2, Qt::DashLine));
  p.drawPath(curve([&](double q) { return k * q * q; }, 0, 17800));
  p.setClipping(false);
  p.setPen(QPen(kInk, 2));
  p.drawRect(plot);
  p.setBrush(kFire);
  const double q_meet = q_work;  // both curves pass 400 Pa at 12 000 m³/h
  p.drawEllipse(at(q_meet, 640 - 240.0), 6, 6);
  p.setBrush(Qt::NoBrush);
  p.setFont(LabelFont(14));
  p.setPen(kInk);
  for (int i = 0; i <= 4; ++i) {
    p.drawText(QRectF(at(i * 5000, 0).x() - 40, plot.bottom() + 4, 80, 18), Qt::AlignHCenter,
               QString::number(i * 5000));
    p.drawText(QRectF(plot.left() - 60, at(0, i * 200).y() - 9, 52, 18), Qt::AlignRight,
               QString::number(i * 200));
  }
  p.drawText(QRectF(plot.left(), plot.bottom() + 24, plot.width(), 20), Qt::AlignHCenter,
             QStringLiteral("Расход при температуре дыма, м³/ч"));
  p.save();
  // The axis title is written in a rotated frame. save/restore brings back the plain transform for
  // the labels after it.
  p.translate(18, plot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-150, -10, 300, 20), Qt::AlignHCenter, QStringLiteral("Давление, Па"));
  p.restore();
  // These labels are placed in data coordinates through at(), so they follow the curves if the
  // scale changes.
  p.drawText(at(1000, 690), QStringLiteral("характеристика вентилятора"));
  p.drawText(at(16200, 560), QStringLiteral("сеть P = k·Q²"));
  p.drawText(at(12400, 430), QStringLiteral("рабочая точка"));
  p.drawText(at(q_work * (1 - d) + 200, 60), QStringLiteral("±d %"));
  return image;
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
  // QSaveFile writes to a temporary file and replaces the target only on commit. A failure leaves
  // any earlier picture in place.
  QSaveFile file(folder.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file.fileName()),
                 qPrintable(file.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing text on a QImage needs the font machinery that QGuiApplication sets up.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_help_pictures OUT_DIR\n");
    return 1;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // mkpath creates the folder and any missing parents. It also succeeds when the folder already
  // exists.
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  // The && stops at the first picture that cannot be saved, so the pictures after it are not
  // written.
  const bool ok = Save(SmokeLayer(), folder, QStringLiteral("smoke_layer.png")) &&
                  Save(ExhaustNetwork(), folder, QStringLiteral("exhaust_network.png")) &&
                  Save(WorkingPoint(), folder, QStringLiteral("working_point.png"));
  return ok ? 0 : 1;
}
