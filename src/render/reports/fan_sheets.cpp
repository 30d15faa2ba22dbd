/*
 * Builds print-ready page pictures for three fan report sheets: selection, size and series. Each
 * returns PreparedPages with a title, an A4 layout and QPictures recorded through a PagePainter.
 * PagePainter keeps antialiasing on and resets font and pen for each text. The selection and size
 * sheets place a header, a chart of the fan curve with power and efficiency, a framed label/value
 * table and a dimension drawing at fixed sheet-pixel positions. The series sheet draws one chart
 * of all curves on its first page and spreads its table rows over as many pages as they need.
 */
#include "reports/fan_sheets.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>

#include "reports/sheet_chart.h"
#include "reports/sheet_painting.h"

namespace loris {
namespace {

QString ToText(const std::string& text) { return QString::fromStdString(text); }

QList<QPointF> Points(const std::vector<CurvePoint>& curve) {
  QList<QPointF> points;
  points.reserve(qsizetype(curve.size()));
  for (const CurvePoint& p : curve) points << QPointF(p.x, p.y);
  return points;
}

const QString kFlowAxis = QStringLiteral("Расход, м3/час");
const QString kPowerAxis = QStringLiteral("Мощность, кВт");
const QString kDrawingHeading = QStringLiteral("Основные размеры вентилятора дымоудаления:");
constexpr double kFrameMillimetres = 12.7;

QPageLayout A4Layout() {
  return QPageLayout(
      QPageSize(QPageSize::A4), QPageLayout::Portrait,
      QMarginsF(kFrameMillimetres, kFrameMillimetres, kFrameMillimetres, kFrameMillimetres),
      QPageLayout::Millimeter);
}

// A page picture with a painter ready for sheet texts.
class PagePainter {
 public:
  // The painter records into the picture until the PagePainter is destroyed, which ends painting.
  explicit PagePainter(QPicture* picture) : painter_(picture) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setPen(Qt::black);
  }
  QPainter* operator->() { return &painter_; }
  QPainter* get() { return &painter_; }
  // Font and pen are set on every call because chart and drawing calls in between may have changed
  // them.
  void Text(double x, double y, const QString& text, int pixels = kSheetTextPixels) {
    painter_.setFont(SheetFont(pixels));
    painter_.setPen(Qt::black);
    DrawSheetText(&painter_, {x, y}, text);
  }
  void Rule(double x1, double y1, double x2, double y2) {
    painter_.setPen(QPen(Qt::black, 1));
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }

 private:
  QPainter painter_;
};

// A table frame's geometry in sheet pixels: its outline, a vertical rule, horizontal rules between
// rows and each line's text top, plus the x where labels and values start.
struct DataFrame {
  QRectF rect;
  double value_rule;  // x of the rule between labels and values
  std::vector<double> rules;
  double label_x;
  double value_x;
  std::vector<double> line_tops;
};

void PaintDataFrame(PagePainter& page, const DataFrame& frame,
                    const std::vector<SheetDataLine>& lines) {
  page->setPen(QPen(Qt::black, 1));
  page->setBrush(Qt::NoBrush);
  page->drawRect(frame.rect);
  page.Rule(frame.value_rule, frame.rect.top(), frame.value_rule, frame.rect.bottom());
  for (double y : frame.rules) page.Rule(frame.rect.left(), y, frame.rect.right(), y);
  // Lines beyond the frame's line tops are not drawn, nor are tops without a line; the selection
  // frame has 13 tops, the size frame 9.
  for (std::size_t i = 0; i < lines.size() && i < frame.line_tops.size(); ++i) {
    page.Text(frame.label_x, frame.line_tops[i], ToText(lines[i].label));
    page.Text(frame.value_x, frame.line_tops[i], ToText(lines[i].value));
  }
}

SheetChartLine FanCurveLine(const std::vector<CurvePoint>& curve) {
  return {Points(curve), QPen(Qt::black, 2), SheetAxis::kLeft};
}

// The power on the power axis, the efficiency on one of its own beyond it;
// a catalogue without power leaves the axis as a title alone.
void AddPowerAndEfficiency(SheetChart& chart, const std::vector<CurvePoint>& power,
                           const std::vector<CurvePoint>& efficiency,
                           const std::string& efficiency_axis) {
  // Without power neither line is added, even when efficiency data exist; the outer right axis
  // gets its title only together with an efficiency line.
  if (power.empty()) return;
  chart.lines.push_back(
      {Points(power), QPen(QColor(0x1f, 0x4e, 0xa8), 1.5, Qt::DashLine), SheetAxis::kRight});
  if (efficiency.empty()) return;
  chart.outer_right_title = ToText(efficiency_axis);
  chart.lines.push_back({Points(efficiency), QPen(QColor(0x10, 0x80, 0x30), 1.5, Qt::DotLine),
                         SheetAxis::kOuterRight});
}

}  // namespace

PreparedPages PrintSelectionSheet(const SelectionSheetData& data, const QString& data_folder) {
  PreparedPages pages;
  pages.title = ToText(data.report_title);
  pages.layout = A4Layout();
  QPicture picture;
  {
    PagePainter page(&picture);
    PaintSheetHeader(page.get(), {QRectF(94, 59, 90, 45), {227, 62}, {395, 84}});
    page.Rule(56, 112, 56 + 677, 112);
    page.Text(193, 118, ToText(data.title), kSheetTitlePixels);
    page.Text(343, 136, ToText(data.designation), kSheetTitlePixels);

    SheetChart chart;
    chart.area = QRectF(53, 167, 326, 334);
    chart.bottom_title = kFlowAxis;
    chart.left_title = ToText(data.left_axis);
    chart.right_title = kPowerAxis;
    // The lines are added as fan curve, then power and efficiency if present, then the network
    // curve on the left axis.
    chart.lines.push_back(FanCurveLine(data.fan_curve));
    AddPowerAndEfficiency(chart, data.power_curve, data.efficiency_curve, data.efficiency_axis);
    const QColor network(0x40, 0x00, 0x40);
    chart.lines.push_back(
        {Points(data.network_curve), QPen(network, 1, Qt::DotLine), SheetAxis::kLeft});
    SheetChartMarks required;
    required.points << QPointF(data.required.x, data.required.y);
    required.shape = MarkShape::kDiamond;
    required.size = 3;
    required.brush = network;
    required.pen = network;
    SheetChartMarks working;
    working.points << QPointF(data.working.x, data.working.y);
    working.shape = MarkShape::kCircle;
    working.size = 6;
    working.brush = Qt::white;
    // The working point is labelled with its y value rounded to a whole number, for example 1234.6
    // becomes "1235".
    working.labels << QString::number(data.working.y, 'f', 0);
    chart.marks = {required, working};
    PaintSheetChart(page.get(), chart);

    PaintDataFrame(page,
                   {QRectF(384, 168, 355, 273),
                    676,
                    {185, 205, 227, 246, 266, 285, 304, 323, 342, 362, 384, 407},
                    390,
                    680,
                    {173, 192, 214, 233, 253, 272, 291, 310, 329, 350, 370, 392, 416}},
                   data.lines);

    page.Text(224, 523, kDrawingHeading, kSheetTitlePixels);
    PaintSheetDrawing(page.get(), QRectF(32, 553, 665, 367), data_folder, data.drawing_file);
  }
  // The picture is appended only after the block has closed, when painting has ended and the
  // picture holds every command.
  pages.pages << picture;
  return pages;
}

PreparedPages PrintSizeSheet(const SizeSheetData& data, const QString& data_folder) {
  PreparedPages pages;
  pages.title = ToText(data.report_title);
  pages.layout = A4Layout();
  QPicture picture;
  {
    PagePainter page(&picture);
    PaintSheetHeader(page.get(), {QRectF(75, 61, 90, 45), {227, 62}, {395, 84}});
    page.Rule(56, 112, 56 + 675, 112);
    page.Text(206, 118, ToText(data.title), kSheetTitlePixels);
    page.Text(343, 136, ToText(data.designation), kSheetTitlePixels);

    SheetChart chart;
    chart.area = QRectF(53, 167, 319, 334);
    chart.bottom_title = kFlowAxis;
    chart.left_title = ToText(data.left_axis);
    chart.right_title = kPowerAxis;
    chart.lines.push_back(FanCurveLine(data.fan_curve));
    AddPowerAndEfficiency(chart, data.power_curve, data.efficiency_curve, data.efficiency_axis);
    PaintSheetChart(page.get(), chart);

    PaintDataFrame(page,
                   {QRectF(379, 168, 363, 198),
                    613,
                    {191, 211, 231, 251, 271, 294, 315, 336},
                    385,
                    622,
                    {176, 196, 215, 235, 256, 276, 298, 320, 344}},
                   data.lines);

    page.Text(243, 509, kDrawingHeading, kSheetTitlePixels);
    PaintSheetDrawing(page.get(), QRectF(58, 534, 679, 380), data_folder, data.drawing_file);
  }
  pages.pages << picture;
  return pages;
}

namespace {

// The series sheet's columns: left edges, and where the number column ends.
constexpr double kNumRight = 150;
constexpr double kNameLeft = 160;
constexpr double kSpeedLeft = 420;
constexpr double kFire400Left = 540;
constexpr double kFire600Left = 640;
constexpr double kRowHeight = 18;
constexpr double kFirstPageHeadings = 562;
// On the first page the headings start below the chart, whose area ends at 147 + 403 = 550; later
// pages put them right under the header.
constexpr double kNextPageHeadings = 100;

void PaintSeriesHeader(PagePainter& page, const QString& heading) {
  PaintSheetHeader(page.get(), {QRectF(46, 6, 90, 45), {173, 12}, {341, 32}});
  page.Text(113, 67, heading, kSheetTitlePixels);
}

// The two rows of column headings under a rule; returns where lines start.
double PaintSeriesHeadings(PagePainter& page, double top) {
  // The rules run from 120 to 740, framing the number column through the second fire column.
  page.Rule(kNumRight - 30, top, kFire600Left + 100, top);
  page.Text(kNameLeft, top + 10, QStringLiteral("Наименование"));
  page.Text(kSpeedLeft, top + 3, QStringLiteral("Частота"));
  page.Text(kSpeedLeft, top + 17, QStringLiteral("n, об/мин"));
  page.Text(kFire400Left + 30, top + 3, QStringLiteral("Огнестойкость"));
  page.Text(kFire400Left, top + 17, QStringLiteral("400°C / 2ч"));
  page.Text(kFire600Left, top + 17, QStringLiteral("600°C / 2ч"));
  page.Rule(kNumRight - 30, top + 33, kFire600Left + 100, top + 33);
  // Rows start 38 pixels below the top rule, which is 5 below the lower rule.
  return top + 38;
}

void PaintSeriesRow(PagePainter& page, double top, const SeriesSheetRow& row) {
  page->setFont(SheetFont(kSheetTextPixels));
  const QString num = ToText(row.Num);
  // The number is right-aligned at kNumRight by starting it its own advance width to the left.
  DrawSheetText(page.get(), {kNumRight - QFontMetricsF(page->font()).horizontalAdvance(num), top},
                num);
  page.Text(kNameLeft, top, ToText(row.Naimenovanie));
  page.Text(kSpeedLeft, top, ToText(row.N));
  page.Text(kFire400Left + 30, top, ToText(row.Stoikost400));
  page.Text(kFire600Left + 30, top, ToText(row.Stoikost));
}

}  // namespace

PreparedPages PrintSeriesSheet(const SeriesSheetData& data, const QString& /*data_folder*/) {
  PreparedPages pages;
  pages.title = ToText(data.report_title);
  // Russian offices print on A4: the sheet keeps its layout on that paper.
  pages.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(20.32, kFrameMillimetres, 20.32, kFrameMillimetres),
                             QPageLayout::Millimeter);
  // This is the page height in sheet pixels less the bottom margin converted from millimetres:
  // 12.7 / 25.4 * 96 = 48 pixels.
  const double last_line_bottom =
      SheetPixelSize(pages).height() -
      pages.layout.margins(QPageLayout::Millimeter).bottom() / 25.4 * kSheetDpi;
  const QString heading = ToText(data.heading);

  std::size_t next = 0;
  // A do-while loop gives at least one page even with no rows; the first page is the one drawn
  // while pages is still empty.
  do {
    QPicture picture;
    {
      PagePainter page(&picture);
      PaintSeriesHeader(page, heading);
      double top = kNextPageHeadings;
      if (pages.pages.isEmpty()) {
        SheetChart chart;
        chart.area = QRectF(122, 147, 577, 403);
        chart.bottom_title = kFlowAxis;
        chart.left_title = ToText(data.left_axis);
        for (const std::vector<CurvePoint>& curve : data.curves) {
          chart.lines.push_back(FanCurveLine(curve));
        }
        SheetChartMarks labels;
        labels.shape = MarkShape::kTriangle;
        labels.size = 3;
        labels.brush = Qt::black;
        for (const SeriesSheetLabel& label : data.labels) {
          labels.points << QPointF(label.at.x, label.at.y);
          labels.labels << ToText(label.text);
        }
        chart.marks.push_back(labels);
        PaintSheetChart(page.get(), chart);
        top = kFirstPageHeadings;
      }
      double y = PaintSeriesHeadings(page, top);
      // A row is drawn only if its bottom stays within last_line_bottom; `next` persists across
      // pages, so each new page resumes at the first row not yet drawn.
      for (; next < data.rows.size() && y + kRowHeight <= last_line_bottom; ++next) {
        PaintSeriesRow(page, y, data.rows[next]);
        y += kRowHeight;
      }
    }
    pages.pages << picture;
  } while (next < data.rows.size());
  return pages;
}

}  // namespace loris
