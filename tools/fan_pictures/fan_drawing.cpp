/*
 * Renders a fan's dimension drawing into a fixed-size image. It draws a frame and a title band,
 * with the designation on the left and the units note on the right, and then one of three outlines
 * chosen by FanKind. Each outline function sets out its geometry in millimetres as multiples of
 * the impeller diameter d and builds a Drafter that fits its model box into the area under the
 * band. It then draws outlines, hidden lines and centre lines before the dimensions and leaders,
 * whose offsets are in pixels. The dimension texts are computed from the same variables as the
 * shapes they label.
 */
#include "fan_drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drafting.h"

namespace fan_pictures {

namespace {

const QColor kInk(0x10, 0x10, 0x10);
// The title band height is 34 px. The band's rule is drawn 6 px above its lower edge, and the
// drawing area starts at the band's lower edge.
constexpr double kTitleBand = 34;  // px at the top for the title
constexpr double kFrameInset = 4;

QFont SansFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QPainterPath Rect(double left, double top, double right, double bottom) {
  QPainterPath path;
  path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
  return path;
}

QPainterPath Circle(const QPointF& centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

// The first point starts the path and each later one adds a straight segment. With closed set, the
// last point is joined back to the first.
QPainterPath Polyline(std::initializer_list<QPointF> points, bool closed) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& p : points) {
    if (first)
      path.moveTo(p);
    else
      path.lineTo(p);
    first = false;
  }
  if (closed) path.closeSubpath();
  return path;
}

// Angles are in degrees measured clockwise on the screen from +x, because model y grows downward.
// For example, −90° is straight up.
QPointF Polar(const QPointF& centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return centre + QPointF(std::cos(a), std::sin(a)) * radius;
}

// Roof fan in side view: a base plate on the roof curb, the housing over the
// inlet spigot, the hood that turns the air out and down, the motor cap.
void DrawRoofFan(QPainter& painter, const QRectF& area, double d) {
  // The roof curb is at y = 0 and everything above it has negative y. For d = 500 this gives
  // base_top −25, housing_top −225, hood_top −410 and cap_top −475 mm.
  const double base_half = 0.75 * d, base_top = -0.05 * d;
  const double housing_half = 0.7 * d, housing_top = -0.45 * d;
  const double hood_half = 0.9 * d, hood_skirt = -0.5 * d, hood_eave = -0.57 * d;
  const double hood_top = -0.82 * d, hood_top_half = 0.35 * d;
  const double cap_half = 0.18 * d, cap_top = -0.95 * d;
  const double inlet_half = 0.35 * d, spigot_top = -0.3 * d;
  const double impeller_half = 0.5 * d;

  // The model box spans the hood's full width and runs from the cap top down to the curb. The
  // margins reserve pixels on each side for the dimensions and the leader.
  const QRectF model(QPointF(-hood_half, cap_top), QPointF(hood_half, 0));
  Drafter drafter(painter, model, area, Margins{70, 34, 70, 72});

  // Centre lines stop short of the dimension texts, whatever the scale.
  const double overshoot = 10 / drafter.Scale();
  drafter.CentreLine({0, overshoot}, {0, cap_top - overshoot});
  drafter.Outline(Rect(-base_half, base_top, base_half, 0));
  drafter.Outline(Rect(-housing_half, housing_top, housing_half, base_top));
  // Struts carrying the hood over the outlet gap.
  for (const double x : {-0.62 * d, 0.62 * d}) {
    // Each strut is 0.03·d wide and spans from the hood's skirt at −0.5·d down to the housing top
    // at −0.45·d.
    drafter.Outline(Rect(x - 0.015 * d, hood_skirt, x + 0.015 * d, housing_top));
  }
  // A closed profile: vertical sides rise from the skirt to the eave, then slope up to a flat top
  // 0.7·d wide.
  drafter.Outline(Polyline({{-hood_half, hood_skirt},
                            {-hood_half, hood_eave},
                            {-hood_top_half, hood_top},
                            {hood_top_half, hood_top},
                            {hood_half, hood_eave},
                            {hood_half, hood_skirt}},
                           true));
  QPainterPath cap;
  cap.moveTo(-cap_half, hood_top);
  // Corners of radius 0.05·d are made with quadratic curves whose control point is the square
  // corner. The path is left open because its lower edge lies on the hood top, which is already
  // drawn.
  cap.lineTo(-cap_half, cap_top + 0.05 * d);
  cap.quadTo(-cap_half, cap_top, -cap_half + 0.05 * d, cap_top);
  cap.lineTo(cap_half - 0.05 * d, cap_top);
  cap.quadTo(cap_half, cap_top, cap_half, cap_top + 0.05 * d);
  cap.lineTo(cap_half, hood_top);
  drafter.Outline(cap);
  // Inside: the inlet spigot and the impeller.
  drafter.Hidden(Polyline({{-inlet_half, 0}, {-inlet_half, spigot_top}}, false));
  drafter.Hidden(Polyline({{inlet_half, 0}, {inlet_half, spigot_top}}, false));
  // The impeller as a hidden profile. Its back plate is at −0.42·d, and its sides drop to −0.3·d
  // and then turn in to the inlet on the right. The next line adds the matching left segment.
  drafter.Hidden(Polyline({{-impeller_half, -0.3 * d},
                           {-impeller_half, -0.42 * d},
                           {impeller_half, -0.42 * d},
                           {impeller_half, -0.3 * d},
                           {inlet_half, -0.3 * d}},
                          false));
  drafter.Hidden(Polyline({{-inlet_half, -0.3 * d}, {-impeller_half, -0.3 * d}}, false));

  drafter.HorizontalDimension({-hood_half, hood_eave}, {hood_half, hood_eave},
                              -(0.38 * d * drafter.Scale() + 22), LengthText(2 * hood_half));
  // The base width is placed 22 px below the curb, and the inlet diameter 48 px below it, so the
  // two dimensions stack. For d = 500 these are 750 and Ø350.
  drafter.HorizontalDimension({-base_half, 0}, {base_half, 0}, 22, LengthText(2 * base_half));
  drafter.HorizontalDimension({-inlet_half, 0}, {inlet_half, 0}, 48, DiameterText(2 * inlet_half));
  // The height of the hood skirt above the curb, placed 22 px right of the hood's edge. For d =
  // 500 it is 250.
  drafter.VerticalDimension({hood_half, hood_skirt}, {hood_half, 0}, 22, LengthText(-hood_skirt));
  drafter.VerticalDimension({cap_half, cap_top}, {base_half, 0},
                            (hood_half - base_half) * drafter.Scale() + 50, LengthText(-cap_top));
  // The housing height, placed on the left side of the drawing. For d = 500 it is 225.
  drafter.VerticalDimension({-housing_half, housing_top}, {-base_half, 0},
                            -((hood_half - housing_half) * drafter.Scale() + 22),
                            LengthText(-housing_top));
  // A leader from the impeller's upper right corner, at 60° up and to the right and 0.3·d long in
  // pixels. It labels the impeller diameter, which for this kind equals d.
  drafter.Leader({impeller_half, -0.42 * d}, -60, 0.3 * d * drafter.Scale(),
                 QStringLiteral("колесо ") + DiameterText(2 * impeller_half));
}

// Radial fan in front view: the scroll around the impeller with its outlet
// to the side, the inlet collar in front, the frame under it.
void DrawRadialFan(QPainter& painter, const QRectF& area, double d) {
  // The scroll radius grows linearly from r0 at −90° (straight up) to 1.5·r0 after one clockwise
  // turn. For d = 400, r0 = 248, r1 = 372 and left = −341 mm.
  const double r0 = 0.62 * d;  // scroll radius at the cut-off
  const double growth = 0.5;   // of r0 over one turn
  const auto scroll_radius = [&](double degrees) {
    return r0 * (1 + growth * (degrees + 90) / 360);
  };
  const double r1 = scroll_radius(270);
  const double outlet_x = 0.95 * d;
  const double flange = 0.05 * d;
  const double axis_height = 0.9 * d;
  const double left = -scroll_radius(180);
  const double base_top = axis_height - 0.04 * d;

  // The model box runs from the scroll's leftmost point to the outlet, and from the top of the
  // outlet flange down to the floor under the frame.
  const QRectF model(QPointF(left, -r1 - flange), QPointF(outlet_x, axis_height));
  Drafter drafter(painter, model, area, Margins{86, 44, 60, 48});

  // Frame: legs to the base plate, drawn first so the housing covers them.
  drafter.Outline(Rect(-0.55 * d, base_top, 0.55 * d, axis_height));
  for (const double x : {-0.45 * d, 0.4 * d}) {
    drafter.Outline(Rect(x - 0.03 * d, 0.4 * d, x + 0.03 * d, base_top));
  }
  QPainterPath housing;
  housing.moveTo(outlet_x, -r0);
  housing.lineTo(0, -r0);
  // The path starts at the outlet's lower edge and runs to the top of the scroll. It then spirals
  // clockwise in 3° steps back round to the top at radius r1, and returns to the outlet along its
  // upper edge. The outlet is therefore the band between −r0 and −r1 that opens to the right.
  for (int degrees = -90; degrees <= 270; degrees += 3) {
    housing.lineTo(Polar({0, 0}, scroll_radius(degrees), degrees));
  }
  housing.lineTo(outlet_x, -r1);
  housing.closeSubpath();
  // The white fill covers the upper ends of the legs, which were drawn before it.
  drafter.Outline(housing, Qt::white);
  // The outlet flange strip reaches flange = 0.05·d beyond both edges of the outlet.
  drafter.Outline(Rect(outlet_x - 0.03 * d, -r1 - flange, outlet_x, -r0 + flange), Qt::white);

  drafter.CentreLine({left - 0.08 * d, 0}, {outlet_x + 0.05 * d, 0});
  const double overshoot = 10 / drafter.Scale();
  drafter.CentreLine({0, -r1 - flange - overshoot}, {0, axis_height + overshoot});
  // A dashed circle of diameter d stands for the impeller behind the scroll. The two solid circles
  // of radius 0.39·d and 0.35·d form the inlet collar, and the white-filled circle forms the hub.
  drafter.Hidden(Circle({0, 0}, 0.5 * d));
  drafter.Outline(Circle({0, 0}, 0.39 * d));
  drafter.Outline(Circle({0, 0}, 0.35 * d));
  drafter.Outline(Circle({0, 0}, 0.08 * d), Qt::white);

  // The overall width, from the scroll's left edge to the outlet. For d = 400 this is 380 + 341 =
  // 721 mm, which is written as 720.
  drafter.HorizontalDimension({left, axis_height}, {outlet_x, axis_height}, 22,
                              LengthText(outlet_x - left));
  // The distance from the axis to the outlet face. A negative offset is measured from the flange
  // top, the higher of the two points.
  drafter.HorizontalDimension({0, -r1}, {outlet_x, -r1 - flange}, -22, LengthText(outlet_x));
  // The outlet height r1 − r0 = 0.31·d, which is 124 for d = 400.
  drafter.VerticalDimension({outlet_x, -r1}, {outlet_x, -r0}, 22, LengthText(r1 - r0));
  drafter.VerticalDimension({left, 0}, {left, axis_height}, -22, LengthText(axis_height));
  // The total height, from the outlet's upper edge down to the floor, which is r1 + axis_height =
  // 1.83·d.
  drafter.VerticalDimension({0, -r1}, {left, axis_height}, -((0 - left) * drafter.Scale() + 52),
                            LengthText(r1 + axis_height));
  // At 200° the point lies up and to the left on the collar, and the leader continues outward in
  // the same direction. Its cosine is negative, so the shelf runs to the left.
  drafter.Leader(Polar({0, 0}, 0.35 * d, 200), 200, 0.45 * d * drafter.Scale(),
                 DiameterText(0.7 * d));
  // Starts on the dashed impeller circle at 35° (lower right) and heads further down and to the
  // right, labelling the impeller with Ø d.
  drafter.Leader(Polar({0, 0}, 0.5 * d, 35), 40, 0.42 * d * drafter.Scale(),
                 QStringLiteral("колесо ") + DiameterText(d));
}

// Axial fan in two views: from the inlet, the flange with its bolt holes
// and the impeller in the casing; from the side, the casing between its
// flanges on feet, the motor inside.
void DrawAxialFan(QPainter& painter, const QRectF& area, double d) {
  // All radii are fractions of d. The flange diameter is 1.2·d, the bore diameter 1.02·d and the
  // bolt circle diameter 1.12·d.
  const double flange_r = 0.6 * d, bore_r = 0.51 * d, bolt_circle_r = 0.56 * d;
  const double hub_r = 0.2 * d, tip_r = 0.49 * d;
  const double length = 0.9 * d, flange_t = 0.04 * d, casing_r = 0.53 * d;
  const double foot_bottom = 0.7 * d;
  // The hole count and hole size step with d. For example, d = 630 gives 12 holes of Ø12. The hole
  // size is in absolute millimetres, not a ratio of d.
  const int holes = d < 500 ? 8 : (d < 900 ? 12 : 16);
  const double hole_d = d < 500 ? 10 : (d < 900 ? 12 : 14);
  // The side view begins 0.5·d to the right of the front view's flange edge, because x0 = side_x −
  // length/2 = flange_r + 0.5·d.
  const double side_x = flange_r + 0.5 * d + length / 2;  // centre of the side view

  // The model box covers both views: from the left edge of the flange to the back of the side
  // view, and from the flange top down to the feet.
  const QRectF model(QPointF(-flange_r, -flange_r), QPointF(side_x + length / 2, foot_bottom));
  Drafter drafter(painter, model, area, Margins{62, 30, 60, 46});

  // View from the inlet.
  drafter.CentreLine({-flange_r - 0.08 * d, 0}, {flange_r + 0.08 * d, 0});
  drafter.CentreLine({0, -flange_r - 0.08 * d}, {0, flange_r + 0.08 * d});
  QPainterPath ring = Circle({0, 0}, flange_r);
  drafter.Outline(ring, Qt::white);
  drafter.Outline(Circle({0, 0}, bore_r));
  for (int i = 0; i < holes; ++i) {
    // The holes are offset by half a pitch. For 8, 12 and 16 holes this never gives a multiple of
    // 90°, so no hole lies on a centre line.
    const double degrees = 360.0 * (i + 0.5) / holes;
    drafter.Outline(Circle(Polar({0, 0}, bolt_circle_r, degrees), hole_d / 2));
  }
  // Each blade is a closed shape of three quadratic curves. It runs from the hub to the tip and
  // back, spanning from a − 14° to a + 26°.
  constexpr int kBlades = 6;
  for (int i = 0; i < kBlades; ++i) {
    const double a = 360.0 * i / kBlades;
    QPainterPath blade;
    blade.moveTo(Polar({0, 0}, hub_r, a - 14));
    blade.quadTo(Polar({0, 0}, (hub_r + tip_r) / 2, a - 10), Polar({0, 0}, tip_r, a - 2));
    blade.quadTo(Polar({0, 0}, tip_r * 1.02, a + 12), Polar({0, 0}, tip_r, a + 26));
    blade.quadTo(Polar({0, 0}, (hub_r + tip_r) / 2, a + 20), Polar({0, 0}, hub_r, a + 14));
    blade.closeSubpath();
    drafter.Outline(blade);
  }
  // The white-filled hub covers the blade roots that lie inside it.
  drafter.Outline(Circle({0, 0}, hub_r), Qt::white);
  drafter.Outline(Circle({0, 0}, 0.05 * d));

  // Side view.
  const double x0 = side_x - length / 2, x1 = side_x + length / 2;
  // One foot is placed 20% of the length in from each end. Each has a leg from the casing's lower
  // edge and a plate 0.18·d wide at the floor.
  for (const double x : {x0 + 0.2 * length, x1 - 0.2 * length}) {
    drafter.Outline(Rect(x - 0.03 * d, casing_r, x + 0.03 * d, foot_bottom - 0.03 * d));
    drafter.Outline(Rect(x - 0.09 * d, foot_bottom - 0.03 * d, x + 0.09 * d, foot_bottom));
  }
  drafter.Outline(Rect(x0, -casing_r, x1, casing_r), Qt::white);
  drafter.Outline(Rect(x0, -flange_r, x0 + flange_t, flange_r), Qt::white);
  drafter.Outline(Rect(x1 - flange_t, -flange_r, x1, flange_r), Qt::white);
  drafter.Outline(Rect(side_x + 0.02 * d, -casing_r - 0.06 * d, side_x + 0.16 * d, -casing_r));
  drafter.CentreLine({x0 - 0.08 * d, 0}, {x1 + 0.08 * d, 0});
  // Hidden lines show a rectangle inside the casing and the blade profile just behind the inlet
  // flange.
  drafter.Hidden(Rect(side_x - 0.12 * d, -0.18 * d, side_x + 0.32 * d, 0.18 * d));
  drafter.Hidden(Polyline({{side_x - 0.22 * d, -tip_r},
                           {side_x - 0.12 * d, -hub_r},
                           {side_x - 0.12 * d, hub_r},
                           {side_x - 0.22 * d, tip_r}},
                          false));

  drafter.VerticalDimension({0, -flange_r}, {0, flange_r}, -(flange_r * drafter.Scale() + 24),
                            DiameterText(2 * flange_r));
  // At 225° the leader leaves the bore up and to the left, with its shelf to the left.
  drafter.Leader(Polar({0, 0}, bore_r, 225), 225, 0.2 * d * drafter.Scale(),
                 DiameterText(2 * bore_r));
  // The hole nearest to the upper right carries the callout, its shelf in
  // the free space above, between the views.
  int callout_hole = 0;
  // Finds the hole closest to 300°, which is up and to the right with y pointing down. Ties keep
  // the lower index. With 8 holes, hole 6 at 292.5° (7.5° away) beats hole 7 at 337.5°.
  for (int i = 1; i < holes; ++i) {
    const auto distance = [&](int k) { return std::abs(360.0 * (k + 0.5) / holes - 300); };
    if (distance(i) < distance(callout_hole)) callout_hole = i;
  }
  const QPointF hole = Polar({0, 0}, bolt_circle_r, 360.0 * (callout_hole + 0.5) / holes);
  // The shelf height is 10 px above the flange top, converted to millimetres.
  const double knee_y = -flange_r - 10 / drafter.Scale();
  // At −60° the vertical rise of the leader is its length times sin 60°. Dividing the hole's rise
  // to knee_y in pixels by sin(π/3) therefore puts the knee exactly at knee_y. For d = 630 the
  // text holds 12, Ø12 and Ø705.
  drafter.Leader(hole, -60, (hole.y() - knee_y) * drafter.Scale() / std::sin(std::numbers::pi / 3),
                 QStringLiteral("%1 отв. Ø%2 на Ø%3")
                     .arg(holes)
                     .arg(hole_d)
                     .arg(DrawnLength(2 * bolt_circle_r)));
  // The casing length and the height from the axis to the floor, on the side view.
  drafter.HorizontalDimension({x0, foot_bottom}, {x1, foot_bottom}, 22, LengthText(length));
  drafter.VerticalDimension({x1, 0}, {x1, foot_bottom}, 22, LengthText(foot_bottom));
}

}  // namespace

QImage DrawFanDrawing(FanKind kind, const QString& designation, int diameter_mm) {
  QImage image(kDrawingWidth, kDrawingHeight, QImage::Format_RGB32);
  // The image starts uninitialised, so it is filled white before anything is drawn.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  const QRectF frame =
      QRectF(image.rect()).adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
  painter.setPen(QPen(kInk, 1.5));
  painter.drawRect(frame);
  painter.setFont(SansFont(16, true));
  // The designation and the units note share one rectangle, one aligned left and one aligned
  // right. A long designation can therefore reach the note.
  painter.drawText(QRectF(frame.left() + 10, frame.top(), frame.width() - 20, kTitleBand - 6),
                   Qt::AlignLeft | Qt::AlignVCenter, designation);
  painter.setFont(SansFont(12));
  painter.drawText(QRectF(frame.left() + 10, frame.top(), frame.width() - 20, kTitleBand - 6),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Размеры в мм"));
  painter.setPen(QPen(kInk, 1));
  painter.drawLine(QPointF(frame.left(), frame.top() + kTitleBand - 6),
                   QPointF(frame.right(), frame.top() + kTitleBand - 6));

  // The drawing area starts below the title band's rule and takes the rest of the frame.
  const QRectF area(frame.left(), frame.top() + kTitleBand, frame.width(),
                    frame.height() - kTitleBand);
  painter.setFont(SansFont(12));
  // A zero or negative diameter would give an empty or inverted model box and an unusable scale in
  // Drafter. Clamping to 1 mm keeps the scale finite.
  const double d = std::max(diameter_mm, 1);
  switch (kind) {
    case FanKind::kRoof:
      DrawRoofFan(painter, area, d);
      break;
    case FanKind::kRadial:
      DrawRadialFan(painter, area, d);
      break;
    case FanKind::kAxial:
      DrawAxialFan(painter, area, d);
      break;
  }
  painter.end();
  return image;
}

}  // namespace fan_pictures
