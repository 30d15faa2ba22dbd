/*
 * Checks the manual pages that PaintManualPages builds. Each prepared page picture is replayed
 * onto a paint device that only records: it keeps the drawn texts with their positions and the
 * drawn image rectangles, both mapped through the painter's current transform. From those records
 * the tests check the A4 layout and its margins, the header with its own page number on every
 * page, and the picture on the first page only. They also check that the body texts of all pages,
 * with blanks removed, join up to exactly the document's text.
 */
#include "reports/manual_pages.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <vector>

#include "common/maker.h"

namespace loris {
namespace {

// What a page picture draws, as replayed on a device that only records: the
// texts with their positions and the images with their rectangles.
struct DrawnText {
  QString text;
  QPointF at;
};
struct Drawn {
  std::vector<DrawnText> texts;
  std::vector<QRectF> images;
};

// Advertising AllFeatures makes QPainter hand its calls straight to this engine instead of
// breaking them into simpler primitives, so text arrives as whole text items. Lines, polygons and
// fills are accepted and dropped.
class RecordingEngine : public QPaintEngine {
 public:
  explicit RecordingEngine(Drawn* drawn) : QPaintEngine(AllFeatures), drawn_(drawn) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    // Only the transform is tracked; every recorded point and rectangle is mapped through it, so
    // positions are in device coordinates whatever translations the picture applies.
    if (state.state() & DirtyTransform) transform_ = state.transform();
  }
  void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
    drawn_->images.push_back(transform_.mapRect(r));
  }
  void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    drawn_->images.push_back(transform_.mapRect(r));
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    // The point is where QPainter places the text item, so the tests compare its y against band
    // edges to sort items into header and body.
    drawn_->texts.push_back({item.text(), transform_.map(p)});
  }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  Type type() const override { return User; }

 private:
  Drawn* drawn_;
  QTransform transform_;
};

class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(Drawn* drawn) : engine_(drawn) {}
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  // The reported size is the A4 sheet in the sheet units the tests use: 794 x 1123, so 794 / 2 is
  // the centre and 1123 - kBandTop is the bottom margin. Any metric not listed here reads as 1000.
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return 794;
      case PdmHeight:
        return 1123;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return kSheetDpi;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      default:
        return 1000;
    }
  }

 private:
  // Mutable because paintEngine() is const but has to return a non-const engine pointer.
  mutable RecordingEngine engine_;
};

Drawn Replay(const PreparedPages& pages, int index) {
  Drawn drawn;
  RecordingDevice device(&drawn);
  QPainter painter(&device);
  painter.drawPicture(0, 0, pages.pages[index]);
  // Ending the painter before returning makes sure every pending call has reached the recording
  // engine.
  painter.end();
  return drawn;
}

QString WithoutBlanks(QString text) {
  // Line separators U+2028 and U+2029 are removed along with ordinary whitespace. Page text is
  // then compared regardless of where lines wrap or how spaces are split between text items.
  text.remove(QRegularExpression(QStringLiteral("[\\s\\x{2028}\\x{2029}]")));
  return text;
}

// The text the page draws below its header (and title) bands, in drawing
// order.
QString BodyText(const Drawn& drawn, double body_top) {
  // Items are joined in the order they were drawn, not sorted by position, so text drawn out of
  // order shows up as a mismatch.
  QString text;
  for (const DrawnText& item : drawn.texts) {
    if (item.at.y() > body_top) text += item.text;
  }
  return WithoutBlanks(text);
}

// Numbered paragraphs of different lengths and sizes, with a table in the
// middle, long enough for several pages.
void FillLongDocument(QTextDocument* document, int paragraphs) {
  QTextCursor cursor(document);
  // Every token carries the paragraph number i and word number w, so a lost or repeated line
  // changes the joined text. For example, i = 14 gives 14 % 7 == 0, so the paragraph is 14 pt
  // bold, and 14 % 9 = 5, so it gets six word pairs.
  for (int i = 1; i <= paragraphs; ++i) {
    QTextCharFormat format;
    format.setFontPointSize(i % 7 == 0 ? 14 : 10);
    format.setFontWeight(i % 7 == 0 ? QFont::Bold : QFont::Normal);
    QString words;
    for (int w = 0; w <= i % 9; ++w)
      words += QStringLiteral(" слово%1x%2 вентилятор").arg(i).arg(w);
    cursor.insertText(QStringLiteral("Абзац%1%2").arg(i).arg(words), format);
    cursor.insertBlock();
    // The 12 x 3 table goes in after paragraph paragraphs / 2, so for 160 paragraphs it comes
    // after paragraph 80, mid-document, and table rows must also flow across pages.
    if (i == paragraphs / 2) {
      QTextTable* table = cursor.insertTable(12, 3);
      for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 3; ++c) {
          table->cellAt(r, c).firstCursorPosition().insertText(
              QStringLiteral("Я%1с%2").arg(r).arg(c));
        }
      }
      // insertTable leaves the cursor inside the table; moving it to End makes the next paragraph
      // follow the table instead of going into a cell.
      cursor.movePosition(QTextCursor::End);
    }
  }
}

// Margin of the band area in sheet units: 48 of 794 units across a 210 mm sheet is 12.7 mm.
constexpr double kBandTop = 48;  // 12.7 mm

TEST(ManualPages, A4PortraitWithTheReportTitle) {
  QTextDocument document;
  document.setPlainText(QStringLiteral("Короткое описание."));
  const PreparedPages pages = PaintManualPages(document, QStringLiteral("Заголовок"), QImage());
  // The expected title is a fixed one and differs from the title text passed in.
  EXPECT_EQ(pages.title.toStdString(), "Описание серий вентиляторов");
  EXPECT_EQ(pages.layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(pages.layout.orientation(), QPageLayout::Portrait);
  const QMarginsF margins = pages.layout.margins(QPageLayout::Millimeter);
  EXPECT_DOUBLE_EQ(margins.left(), 12.7);
  EXPECT_DOUBLE_EQ(margins.top(), 12.7);
  EXPECT_DOUBLE_EQ(margins.right(), 12.7);
  EXPECT_DOUBLE_EQ(margins.bottom(), 12.7);
  ASSERT_EQ(pages.pages.size(), 1);
}

TEST(ManualPages, LongTextFlowsOverPagesWithoutLosingOrRepeatingLines) {
  QTextDocument document;
  FillLongDocument(&document, 160);
  std::vector<ManualPageText> texts;
  QImage picture(kManualPictureWidth, kManualPictureHeight, QImage::Format_RGB32);
  picture.fill(Qt::darkGray);
  const QString title = QStringLiteral("Описание серий вентиляторов дымоудаления");
  const PreparedPages pages = PaintManualPages(document, title, picture, &texts);
  ASSERT_GE(pages.pages.size(), 4);
  ASSERT_EQ(texts.size(), std::size_t(pages.pages.size()));

  const QString whole = document.toPlainText();
  QString drawn_text;
  // Text positions must stay above the bottom margin: 1123 - 48 = 1075.
  const double sheet_bottom = 1123 - kBandTop;
  for (int index = 0; index < pages.pages.size(); ++index) {
    SCOPED_TRACE(index);
    const Drawn drawn = Replay(pages, index);
    // Only the first page has the title band below the header, so its body starts
    // kManualTitleBandHeight lower.
    const double body_top =
        kBandTop + kManualHeaderHeight + (index == 0 ? kManualTitleBandHeight : 0);

    // The header on every page with its own number.
    QStringList header;
    for (const DrawnText& item : drawn.texts) {
      if (item.at.y() < kBandTop + kManualHeaderHeight) header << item.text;
    }
    EXPECT_TRUE(header.contains(QString::fromUtf8(kMakerName)));
    EXPECT_TRUE(header.contains(QString::fromUtf8(kMakerWebAddress)));
    EXPECT_TRUE(header.contains(QStringLiteral("Стр. %1").arg(index + 1)))
        << header.join('|').toStdString();
    EXPECT_TRUE(header.contains(title));

    // The picture on the first page only, centred between the margins.
    if (index == 0) {
      bool found = false;
      for (const QRectF& image : drawn.images) {
        // The picture is recognised by its exact size; the logo and other images are told apart
        // from it this way.
        if (image.size() != QSizeF(kManualPictureWidth, kManualPictureHeight)) continue;
        found = true;
        EXPECT_NEAR(image.center().x(), 794 / 2.0, 1.0);
        EXPECT_GE(image.top(), kBandTop + kManualHeaderHeight);
      }
      EXPECT_TRUE(found);
    } else {
      for (const QRectF& image : drawn.images) {
        EXPECT_NE(image.size(), QSizeF(kManualPictureWidth, kManualPictureHeight));
      }
    }

    // The page draws exactly the document's text of its share, inside the
    // text area.
    const ManualPageText& share = texts[std::size_t(index)];
    EXPECT_LT(share.first_char, share.end_char);
    const QString expected =
        WithoutBlanks(whole.mid(share.first_char, share.end_char - share.first_char));
    // One unit of slack is subtracted so a first line sitting right on the band edge still counts
    // as body text.
    const QString body = BodyText(drawn, body_top - 1);
    EXPECT_EQ(body.toStdString(), expected.toStdString());
    for (const DrawnText& item : drawn.texts) {
      EXPECT_LT(item.at.y(), sheet_bottom) << item.text.toStdString();
    }
    drawn_text += body;
  }
  EXPECT_EQ(texts.front().first_char, 0);
  // characterCount includes the document's final paragraph separator, so the last share ends one
  // past the last plain character.
  EXPECT_EQ(texts.back().end_char, document.characterCount());
  // Joined over all pages, the bodies must equal the whole text: nothing lost, nothing drawn
  // twice.
  EXPECT_EQ(drawn_text.toStdString(), WithoutBlanks(whole).toStdString());
}

TEST(ManualPages, MissingPictureLeavesTheTitleBandEmpty) {
  QTextDocument document;
  document.setPlainText(QStringLiteral("Текст под рисунком."));
  const PreparedPages pages = PaintManualPages(document, QStringLiteral("Т"), QImage());
  const Drawn drawn = Replay(pages, 0);
  for (const QRectF& image : drawn.images) {
    EXPECT_LT(image.bottom(), kBandTop + kManualHeaderHeight) << "only the logo is drawn";
  }
  // The text still starts below the title band.
  ASSERT_FALSE(drawn.texts.empty());
  EXPECT_EQ(WithoutBlanks(drawn.texts.back().text).toStdString(), "Текстподрисунком.");
  // Even without a picture, the text begins below where the picture would end, so the title band
  // keeps its height.
  EXPECT_GT(drawn.texts.back().at.y(), kBandTop + kManualHeaderHeight + kManualPictureHeight);
}

}  // namespace
}  // namespace loris
