/*
 * Paints a stylised picture of a fan into a fixed-size image. It draws a sky-to-white backdrop,
 * one of three sketches chosen by FanKind, and a white caption strip with the series name. The
 * variant flag picks the colour set and also changes the sketches: a taller roof base, a motor
 * beside the radial scroll and gold axial blades. Each sketch works in pixels around the scene
 * centre, shades its metal parts with gradients from its Finish, and draws from back to front so
 * that later shapes cover earlier ones.
 */
#include "fan_photo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace fan_pictures {

namespace {

constexpr int kCaptionHeight = 36;

struct Finish {
  QColor light, mid, dark;
};

// true returns the bluish set and false the pale grey one. Each set gives light, mid and dark
// tones for the gradients.
Finish FinishOf(bool variant) {
  // Galvanised steel, or the painted execution.
  if (variant)
    return {QColor(0x8f, 0xa8, 0xc8), QColor(0x4a, 0x62, 0x86), QColor(0x22, 0x30, 0x48)};
  return {QColor(0xf2, 0xf4, 0xf6), QColor(0xaa, 0xb0, 0xb8), QColor(0x5c, 0x62, 0x6a)};
}

// Light from the upper left: bright on the left, dark on the right.
QLinearGradient Metal(const QRectF& r, const Finish& f) {
  // The gradient runs only along x, across the top edge of the rect, and is constant along y. This
  // is why a rect of zero height still serves as its span.
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, f.mid);
  g.setColorAt(0.25, f.light);
  g.setColorAt(0.7, f.mid);
  g.setColorAt(1, f.dark);
  return g;
}

// Paints a round radial fade and squashes it vertically by ry/rx about its centre, giving an rx ×
// ry ellipse. Translating to the centre before scaling and back after keeps the centre fixed. For
// example, 150 × 14 scales y by about 0.093.
void Shadow(QPainter& p, const QPointF& centre, double rx, double ry) {
  QRadialGradient g(centre, rx);
  g.setColorAt(0, QColor(0, 0, 0, 90));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  p.save();
  p.translate(centre);
  p.scale(1, ry / rx);
  p.translate(-centre);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, rx, rx);
  p.restore();
}

void RoofFan(QPainter& p, const QRectF& scene, const Finish& f, bool variant) {
  const double cx = scene.center().x();
  // The ground line is 30 px above the bottom of the scene. The roof band starts 6 px above it so
  // the base stands inside the band.
  const double ground = scene.bottom() - 30;
  // The roof it stands on.
  QLinearGradient roof(0, ground - 10, 0, scene.bottom());
  roof.setColorAt(0, QColor(0x7a, 0x74, 0x6c));
  roof.setColorAt(1, QColor(0x4e, 0x4a, 0x45));
  p.fillRect(QRectF(scene.left(), ground - 6, scene.width(), scene.bottom() - ground + 6), roof);
  Shadow(p, {cx, ground - 4}, 150, 14);

  // The variant's taller base moves the housing, gap, hood and cap up by 32 px.
  const double base_h = variant ? 58 : 26;
  const QRectF base(cx - 120, ground - base_h, 240, base_h);
  p.setPen(QPen(f.dark, 1));
  p.setBrush(Metal(base, f));
  p.drawRect(base);
  const QRectF housing(cx - 105, base.top() - 72, 210, 72);
  p.setBrush(Metal(housing, f));
  p.drawRect(housing);
  // The dark outlet gap under the hood, with its struts.
  const QRectF gap(cx - 105, housing.top() - 16, 210, 16);
  // The gap is filled dark first, and the three metal struts are then drawn over it.
  p.fillRect(gap, QColor(0x1c, 0x1c, 0x1e));
  p.setBrush(Metal(gap, f));
  for (const double x : {cx - 96.0, cx - 2.0, cx + 90.0}) p.drawRect(QRectF(x, gap.top(), 6, 16));
  QPainterPath hood;
  hood.moveTo(cx - 140, gap.top());
  hood.lineTo(cx - 140, gap.top() - 8);
  hood.lineTo(cx - 52, gap.top() - 46);
  hood.lineTo(cx + 52, gap.top() - 46);
  hood.lineTo(cx + 140, gap.top() - 8);
  hood.lineTo(cx + 140, gap.top());
  hood.closeSubpath();
  QLinearGradient hood_shade(cx, gap.top() - 46, cx, gap.top());
  hood_shade.setColorAt(0, f.light);
  hood_shade.setColorAt(1, f.mid);
  p.setBrush(hood_shade);
  p.drawPath(hood);
  // The cap's lower edge is 2 px below the hood's flat top, so drawing the cap last hides the
  // joint.
  const QRectF cap(cx - 30, gap.top() - 72, 60, 28);
  p.setBrush(Metal(cap, f));
  p.drawRoundedRect(cap, 8, 8);
}

void RadialFan(QPainter& p, const QRectF& scene, const Finish& f, bool variant) {
  // The centre is shifted 24 px left to leave room for the outlet, which extends 120 px to the
  // right.
  const QPointF c(scene.center().x() - 24, scene.center().y() - 6);
  const double r0 = 70;
  const double ground = c.y() + 112;
  Shadow(p, {c.x() + 20, ground}, 150, 12);
  // Frame.
  p.setPen(QPen(f.dark, 1));
  p.setBrush(QColor(0x3a, 0x3c, 0x40));
  p.drawRect(QRectF(c.x() - 80, ground - 8, 170, 8));
  p.drawRect(QRectF(c.x() - 60, c.y() + 40, 10, 64));
  p.drawRect(QRectF(c.x() + 44, c.y() + 40, 10, 64));
  // Scroll, its outlet to the right.
  QPainterPath scroll;
  const double outlet_x = c.x() + 120;
  // The same spiral as the dimension drawing, growing from 70 px at the top to radius(270) = 105
  // px.
  const auto radius = [&](double deg) { return r0 * (1 + 0.5 * (deg + 90) / 360); };
  scroll.moveTo(outlet_x, c.y() - r0);
  for (int deg = -90; deg <= 270; deg += 3) {
    const double a = deg * std::numbers::pi / 180;
    scroll.lineTo(c + QPointF(std::cos(a), std::sin(a)) * radius(deg));
  }
  scroll.lineTo(outlet_x, c.y() - radius(270));
  scroll.closeSubpath();
  // The gradient centre is offset 40 px up and to the left, matching light from the upper left.
  QRadialGradient body(c - QPointF(40, 40), 200);
  body.setColorAt(0, f.light);
  body.setColorAt(0.55, f.mid);
  body.setColorAt(1, f.dark);
  p.setBrush(body);
  p.drawPath(scroll);
  p.setBrush(Metal(QRectF(outlet_x - 6, c.y() - radius(270) - 6, 10, 0), f));
  // The flange is 8 px wide and reaches 6 px beyond both outlet edges. Its height is 105 − 70 + 12
  // = 47 px.
  p.drawRect(QRectF(outlet_x - 6, c.y() - radius(270) - 6, 8, radius(270) - r0 + 12));
  // Inlet collar and the dark eye with the impeller behind it.
  QRadialGradient collar(c, 46);
  collar.setColorAt(0.7, f.mid);
  collar.setColorAt(0.85, f.light);
  collar.setColorAt(1, f.dark);
  p.setBrush(collar);
  p.drawEllipse(c, 46, 46);
  QRadialGradient eye(c, 38);
  eye.setColorAt(0, QColor(0x50, 0x52, 0x56));
  eye.setColorAt(1, QColor(0x10, 0x10, 0x12));
  p.setBrush(eye);
  p.drawEllipse(c, 38, 38);
  p.setPen(QPen(QColor(0x70, 0x72, 0x78), 2));
  // Twelve strokes, 30° apart, each run from radius 14 to radius 34 and twist by 0.35 rad, so they
  // read as curved blades.
  for (int i = 0; i < 12; ++i) {
    const double a = i * std::numbers::pi / 6;
    p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 14,
               c + QPointF(std::cos(a + 0.35), std::sin(a + 0.35)) * 34);
  }
  p.setPen(QPen(f.dark, 1));
  p.setBrush(f.light);
  p.drawEllipse(c, 9, 9);
  if (variant) {
    // The motor on a bracket behind the scroll shows beside it.
    const QRectF motor(c.x() - 150, c.y() - 26, 56, 52);
    p.setBrush(Metal(motor, f));
    p.drawRoundedRect(motor, 6, 6);
  }
}

void AxialFan(QPainter& p, const QRectF& scene, const Finish& f, bool variant) {
  // The centre is shifted 40 px left to leave room for the casing's 120 px depth to the right.
  const QPointF c(scene.center().x() - 40, scene.center().y() - 4);
  const double r = 92;
  const double depth = 120;
  const double ground = c.y() + r + 22;
  Shadow(p, {c.x() + depth / 2, ground}, 170, 12);
  // Feet under the casing.
  p.setPen(QPen(f.dark, 1));
  p.setBrush(QColor(0x3a, 0x3c, 0x40));
  for (const double x : {c.x() + 20, c.x() + depth - 30}) {
    // Each foot starts 10 px inside the casing's lower edge. The body drawn next covers that
    // overlap, so the feet seem to join it.
    p.drawRect(QRectF(x, c.y() + r - 10, 12, ground - (c.y() + r - 10)));
  }
  // Casing seen at an angle: a cylinder from the inlet face to the back.
  QPainterPath body;
  body.moveTo(c.x(), c.y() - r);
  body.lineTo(c.x() + depth, c.y() - r);
  // The back end of the cylinder is the right half of an ellipse with a half-width of 0.45·r. It
  // is traced from the top clockwise to the bottom, then joined back to the inlet face.
  body.arcTo(QRectF(c.x() + depth - r * 0.45, c.y() - r, r * 0.9, 2 * r), 90, -180);
  body.lineTo(c.x(), c.y() + r);
  body.closeSubpath();
  QLinearGradient shade(0, c.y() - r, 0, c.y() + r);
  shade.setColorAt(0, f.mid);
  shade.setColorAt(0.3, f.light);
  shade.setColorAt(1, f.dark);
  p.setBrush(shade);
  p.drawPath(body);
  // Inlet flange and the impeller in the bore.
  const QRectF face(c.x() - r * 0.45, c.y() - r - 8, r * 0.9, 2 * r + 16);
  p.setBrush(Metal(face, f));
  p.drawEllipse(face);
  QRadialGradient bore(c, r);
  bore.setColorAt(0, QColor(0x44, 0x46, 0x4a));
  bore.setColorAt(1, QColor(0x14, 0x14, 0x16));
  p.setBrush(bore);
  const QRectF bore_rect(c.x() - r * 0.38, c.y() - r + 4, r * 0.76, 2 * r - 8);
  p.drawEllipse(bore_rect);
  p.save();
  p.translate(c);
  // Scaling x by 0.38 around the centre squashes the round impeller onto the elliptical bore.
  // Blade coordinates reach about 84 units, inside r = 92.
  p.scale(0.38, 1);
  p.setBrush(variant ? QColor(0xc8, 0x9a, 0x3c) : QColor(0xb8, 0xbc, 0xc4));
  p.setPen(QPen(QColor(0x20, 0x20, 0x22), 1.5));
  for (int i = 0; i < 6; ++i) {
    p.save();
    // Each blade is the same path rotated by a further 60°. The inner save and restore undo each
    // rotation before the next one.
    p.rotate(i * 60);
    QPainterPath blade;
    blade.moveTo(24, -8);
    blade.quadTo(60, -22, 82, -6);
    blade.quadTo(84, 18, 60, 26);
    blade.quadTo(40, 14, 24, 10);
    blade.closeSubpath();
    p.drawPath(blade);
    p.restore();
  }
  p.setBrush(f.light);
  p.drawEllipse(QPointF(0, 0), 26, 26);
  p.restore();
}

}  // namespace

QImage DrawFanPhoto(FanKind kind, const QString& series, bool variant) {
  QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // The scene excludes the caption strip at the bottom.
  const QRectF scene(0, 0, kPhotoWidth, kPhotoHeight - kCaptionHeight);
  QLinearGradient backdrop(0, 0, 0, scene.bottom());
  backdrop.setColorAt(0, QColor(0xd8, 0xe6, 0xf2));
  backdrop.setColorAt(1, QColor(0xf4, 0xf6, 0xf8));
  p.fillRect(scene, backdrop);
  const Finish finish = FinishOf(variant);
  switch (kind) {
    case FanKind::kRoof:
      RoofFan(p, scene, finish, variant);
      break;
    case FanKind::kRadial:
      RadialFan(p, scene, finish, variant);
      break;
    case FanKind::kAxial:
      AxialFan(p, scene, finish, variant);
      break;
  }

  const QRectF caption(0, scene.bottom(), kPhotoWidth, kCaptionHeight);
  // The image is never filled as a whole. The backdrop and this strip together cover all of it.
  p.fillRect(caption, Qt::white);
  p.setPen(QColor(0x10, 0x10, 0x10));
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(18);
  font.setBold(true);
  p.setFont(font);
  p.drawText(caption, Qt::AlignCenter, series);
  p.end();
  return image;
}

}  // namespace fan_pictures
