#include "reports/jpeg_io.h"

#include <gtest/gtest.h>

#include <QImage>

namespace loris {
namespace {

// A picture with large flat areas and a few edges, like a report page.
QImage TestPicture(QImage::Format format) {
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 40; y < 160; ++y) {
    for (int x = 30; x < 120; ++x) image.setPixel(x, y, qRgb(20, 20, 20));
    for (int x = 180; x < 270; ++x) image.setPixel(x, y, qRgb(200, 60, 40));
  }
  return image.convertToFormat(format);
}

// The first value of the first quantisation table (DQT marker) in a JPEG.
int FirstQuantiser(const QByteArray& jpeg) {
  const qsizetype marker = jpeg.indexOf("\xff\xdb");
  if (marker < 0 || marker + 5 >= jpeg.size()) return -1;
  return static_cast<unsigned char>(jpeg[marker + 5]);
}

TEST(Jpeg, RoundTripKeepsSizeKindAndContent) {
  struct Case {
    QImage::Format input;
    QImage::Format decoded;
  };
  for (const Case& c : {Case{QImage::Format_Grayscale8, QImage::Format_Grayscale8},
                        Case{QImage::Format_RGB32, QImage::Format_RGB888},
                        Case{QImage::Format_ARGB32, QImage::Format_RGB888}}) {
    SCOPED_TRACE(static_cast<int>(c.input));
    const QImage original = TestPicture(c.input);
    QByteArray jpeg;
    QString error;
    ASSERT_TRUE(EncodeJpeg(original, &jpeg, 150, &error)) << error.toStdString();
    ASSERT_TRUE(jpeg.startsWith("\xff\xd8\xff"));
    const QImage decoded = DecodeJpeg(jpeg, &error);
    ASSERT_FALSE(decoded.isNull()) << error.toStdString();
    EXPECT_EQ(decoded.size(), original.size());
    EXPECT_EQ(decoded.format(), c.decoded);
    EXPECT_EQ(qRound(decoded.dotsPerMeterX() * 0.0254), 150);
    for (const QPoint p : {QPoint(5, 5), QPoint(75, 100), QPoint(225, 100)}) {
      EXPECT_NEAR(qGray(decoded.pixel(p)), qGray(original.pixel(p)), 6) << p.x() << "," << p.y();
    }
  }
}

TEST(Jpeg, EncodesWithLibjpegDefaultQuality) {
  // Quality 75 scales the standard luminance table by one half: its first
  // value 16 becomes 8.
  QByteArray jpeg;
  ASSERT_TRUE(EncodeJpeg(TestPicture(QImage::Format_RGB32), &jpeg));
  EXPECT_EQ(FirstQuantiser(jpeg), 8);
}

TEST(Jpeg, DamagedDataIsAnErrorNotACrash) {
  QByteArray jpeg;
  ASSERT_TRUE(EncodeJpeg(TestPicture(QImage::Format_RGB32), &jpeg));
  QByteArray flipped = jpeg;
  for (qsizetype i = flipped.size() / 2; i < flipped.size() - 2; i += 7) flipped[i] = '\x00';
  const QByteArray cases[] = {
      {},
      QByteArray("not a picture at all"),
      jpeg.left(20),               // header cut short
      jpeg.left(jpeg.size() / 2),  // picture cut short
      flipped,
  };
  for (const QByteArray& data : cases) {
    SCOPED_TRACE(data.size());
    QString error;
    EXPECT_TRUE(DecodeJpeg(data, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(Jpeg, NoPictureIsAnError) {
  QByteArray jpeg("old");
  QString error;
  EXPECT_FALSE(EncodeJpeg(QImage(), &jpeg, 0, &error));
  EXPECT_TRUE(jpeg.isEmpty());
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace loris
