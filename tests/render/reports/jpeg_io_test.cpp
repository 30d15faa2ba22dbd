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

TEST(Jpeg, EveryColourFormatGivesTheBytesOfItsRgbPixels) {
  // Whatever form the pixels come in (page pictures are RGB32), the same
  // pixels give the same file. Noise makes every block and every colour
  // count.
  QImage noisy(203, 117, QImage::Format_RGB32);
  quint32 state = 12345;
  for (int y = 0; y < noisy.height(); ++y) {
    for (int x = 0; x < noisy.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      noisy.setPixel(x, y, qRgb(state >> 24, (state >> 16) & 0xff, (state >> 8) & 0xff));
    }
  }
  for (const QImage& picture : {TestPicture(QImage::Format_RGB32), noisy}) {
    QByteArray reference;
    ASSERT_TRUE(EncodeJpeg(picture.convertToFormat(QImage::Format_RGB888), &reference, 150));
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGBX8888}) {
      QByteArray jpeg;
      ASSERT_TRUE(EncodeJpeg(picture.convertToFormat(format), &jpeg, 150));
      EXPECT_EQ(jpeg, reference) << "format " << format;
    }
  }
}

// The payload of the first marker `marker` (0xFF, marker) in a JPEG, after
// its length; empty when there is none.
QByteArray Segment(const QByteArray& jpeg, char marker) {
  const qsizetype at = jpeg.indexOf(QByteArray("\xff") + marker);
  if (at < 0 || at + 4 > jpeg.size()) return {};
  const int length =
      (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
  return jpeg.mid(at + 4, length - 2);
}

TEST(Jpeg, PagePicturesKeepTheirHeaderAndSampling) {
  // As a page is written: a colour picture at 150 dots per inch.
  QByteArray jpeg;
  ASSERT_TRUE(EncodeJpeg(TestPicture(QImage::Format_RGB32), &jpeg, 150));
  // JFIF 1.01, density in dots per inch (unit 1), 150 x 150, no thumbnail.
  EXPECT_EQ(Segment(jpeg, '\xe0'), QByteArray("JFIF\0\x01\x01\x01\x00\x96\x00\x96\x00\x00", 14));
  // Baseline (SOF0, not progressive): 8 bits, 200 rows of 300, three components,
  // luminance sampled 2x2 and both chroma components 1x1.
  EXPECT_EQ(Segment(jpeg, '\xc0'),
            QByteArray("\x08\x00\xc8\x01\x2c\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 15));
  EXPECT_EQ(jpeg.indexOf("\xff\xc2"), -1) << "progressive";
  EXPECT_EQ(jpeg.indexOf("\xff\xfe"), -1) << "comment";
  EXPECT_EQ(jpeg.indexOf("\xff\xe2"), -1) << "colour profile";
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
