// The schematic of the examples laid out and painted: every storey there,
// every text inside the page and clear of every other, 60 storeys still on
// the paper, SVG that parses with its texts as text, and the inputs drawn
// when the walk stops.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <string>

#include "common/calculation_task.h"
#include "drawings/system_drawing_painting.h"
#include "reports/sheet_painting.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_wizard.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {
namespace {

// Example files are found under LORIS_EXAMPLES_DIR, a path the build defines, with the name joined
// after a slash.
std::string Example(const char* name) { return std::string(LORIS_EXAMPLES_DIR) + "/" + name; }

// The wizard is chosen by extension: ".smkprj" goes through a SmokeWizard given
// CalculateSmokeExhaust, any other name through a SupplyWizard. Both are built with ',' and walked
// to the calculation before the drawing is taken. A true result from LoadProjectFile fails the
// test, but the drawing is still built, so the asserts that follow report what is missing.
SystemDrawing DrawingOf(const char* example) {
  const std::string path = Example(example);
  if (path.ends_with(".smkprj")) {
    SmokeWizard wizard(',');
    wizard.SetCalculation(CalculateSmokeExhaust);
    EXPECT_FALSE(wizard.LoadProjectFile(path));
    WalkToCalculation(wizard);
    return SmokeSystemDrawing(wizard);
  }
  SupplyWizard wizard(',');
  EXPECT_FALSE(wizard.LoadProjectFile(path));
  WalkToCalculation(wizard);
  return SupplySystemDrawing(wizard);
}

// Inside the page, clear of one another, each as wide as its text.
void ExpectReadable(const DrawingLayout& layout) {
  // The page rectangle starts at the origin, so each text box must lie wholly between (0, 0) and
  // the page size.
  const QRectF page(QPointF(0, 0), layout.page);
  for (std::size_t i = 0; i < layout.texts.size(); ++i) {
    const DrawingText& t = layout.texts[i];
    EXPECT_TRUE(page.contains(t.box)) << t.text.toStdString();
    EXPECT_GE(t.pixels, kDrawingMinPixels) << t.text.toStdString();
    // Nothing cut short: the texts are laid out to fit whole.
    EXPECT_FALSE(t.text.contains(QChar(0x2026))) << t.text.toStdString();
    // Each text is measured with the font the sheet paints it in, bold where the text is. The half
    // pixel of slack absorbs rounding in the font metrics.
    QFont font = SheetFont(t.pixels);
    font.setBold(t.bold);
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(t.text), t.box.width() + 0.5)
        << t.text.toStdString();
    EXPECT_LE(QFontMetricsF(font).height(), t.box.height() + 0.5) << t.text.toStdString();
    // Each pair is checked once, j running from i + 1, so n texts give n·(n−1)/2 overlap checks.
    for (std::size_t j = i + 1; j < layout.texts.size(); ++j) {
      EXPECT_FALSE(t.box.intersects(layout.texts[j].box))
          << t.text.toStdString() << " / " << layout.texts[j].text.toStdString();
    }
  }
}

// Only a whole, exact match counts, so a storey name inside a longer text is not found.
bool HasText(const DrawingLayout& layout, const QString& text) {
  for (const DrawingText& t : layout.texts) {
    if (t.text == text) return true;
  }
  return false;
}

// Every example, smoke and supply alike, must lay out on the smaller paper (a3 false), with one
// row for each storey.
TEST(SystemDrawing, EveryExampleHasEveryStoreyReadable) {
  for (const char* example :
       {"office_corridor.smkprj", "shopping_hall.smkprj", "atrium_gallery.smkprj",
        "underground_car_park.smkprj", "office_stairwell.isrprj", "parking_stairwell.isrprj",
        "residential_lift_shaft.isrprj", "arcade_underground_lift.isrprj",
        "car_park_airlocks.isrprj", "hospital_safety_zones.isrprj"}) {
    SCOPED_TRACE(example);
    const SystemDrawing drawing = DrawingOf(example);
    // An ASSERT here returns from the whole test body, so a failing example also skips the
    // examples after it.
    ASSERT_FALSE(drawing.Empty());
    ASSERT_TRUE(drawing.fan.has_value());
    const DrawingLayout layout = LayOutDrawing(drawing);
    EXPECT_FALSE(layout.a3);
    ASSERT_EQ(layout.rows.size(), drawing.storeys.size());
    for (const DrawingStorey& s : drawing.storeys) {
      EXPECT_TRUE(HasText(layout, QString::fromStdString(s.name))) << s.name;
    }
    ExpectReadable(layout);
  }
}

TEST(SystemDrawing, TheHospitalZonesAreMarkedAgainstTheBand) {
  const SystemDrawing drawing = DrawingOf("hospital_safety_zones.isrprj");
  // The hospital example yields eight storeys. Every one must be marked kFail, while every storey
  // of the office stairwell must be marked kPass.
  ASSERT_EQ(drawing.storeys.size(), 8u);
  EXPECT_EQ(drawing.storeys.front().name, "-1 этаж");  // lowest first
  for (const DrawingStorey& s : drawing.storeys) EXPECT_EQ(s.mark, StoreyMark::kFail) << s.name;
  // The expected text uses decimal commas, matching the ',' that DrawingOf builds its wizards
  // with.
  EXPECT_EQ(drawing.storeys.back().right.front(), "ΔP = 18,1 Па; при эвакуации -29,8 Па");
  const SystemDrawing stairwell = DrawingOf("office_stairwell.isrprj");
  for (const DrawingStorey& s : stairwell.storeys) EXPECT_EQ(s.mark, StoreyMark::kPass) << s.name;
  EXPECT_TRUE(stairwell.storeys.front().open);  // the design floor
}

// The sixty storeys stand 3 m apart, at 3 to 180. Only storey 1 is kBurning and has its flag set.
// The paper size is not checked here, so the layout may take either sheet, but it must keep all 60
// rows and show the top storey's name.
TEST(SystemDrawing, SixtyStoreysStillFitThePaper) {
  SystemDrawing drawing;
  drawing.title = "Высотное здание";
  drawing.shaft = "Шахта дымоудаления";
  drawing.fan = DrawingFan{"Крышный вентилятор дымоудаления", {"L = 98000 м³/ч", "Pст = 900 Па"}};
  for (int i = 1; i <= 60; ++i) {
    drawing.storeys.push_back({std::to_string(i) + " этаж",
                               3.0 * i,
                               i == 1 ? StoreyMark::kBurning : StoreyMark::kPlain,
                               i == 1,
                               {"клапан 800×800 мм"},
                               {"L = 98000 м³/ч, t = 85,5 °C", "ΔP ш = 12,5 Па"}});
  }
  const DrawingLayout layout = LayOutDrawing(drawing);
  ASSERT_EQ(layout.rows.size(), 60u);
  EXPECT_TRUE(HasText(layout, QStringLiteral("60 этаж")));
  ExpectReadable(layout);
}

// The SVG is written under a Cyrillic file name, so export must handle such a path.
// readElementText with IncludeChildElements gathers the text of nested elements, so a storey name
// split over child elements still matches.
TEST(SystemDrawing, SvgParsesAndKeepsItsTextsAsText) {
  QTemporaryDir dir;
  const QString svg = dir.filePath(QStringLiteral("схема.svg"));
  const ExportResult result = ExportDrawing(DrawingOf("office_corridor.smkprj"), svg);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  int texts = 0;
  bool named = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
      ++texts;
      named |= xml.readElementText(QXmlStreamReader::IncludeChildElements)
                   .contains(QStringLiteral("2 этаж"));
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(texts, 20);
  EXPECT_TRUE(named);
  // PNG and PDF by their extensions.
  ASSERT_TRUE(ExportDrawing(DrawingOf("office_corridor.smkprj"), dir.filePath("s.png")).ok());
  EXPECT_FALSE(QImage(dir.filePath("s.png")).isNull());
  ASSERT_TRUE(ExportDrawing(DrawingOf("office_corridor.smkprj"), dir.filePath("s.pdf")).ok());
  QFile pdf(dir.filePath("s.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
}

// This wizard is never loaded or walked, so the drawing comes from a new project's inputs:
// thirteen storeys, no fan, and a leading note.
TEST(SystemDrawing, AStoppedWalkDrawsTheInputs) {
  SupplyWizard wizard(',');
  const SystemDrawing drawing = SupplySystemDrawing(wizard);  // nothing calculated
  EXPECT_EQ(drawing.storeys.size(), 13u);  // floors −4…−1 and 1…9 of a new project
  EXPECT_FALSE(drawing.fan.has_value());
  ASSERT_FALSE(drawing.notes.empty());
  EXPECT_EQ(drawing.notes.front(), "Расчет не выполнен: показаны этажи здания, как они заданы.");
}

}  // namespace
}  // namespace loris
