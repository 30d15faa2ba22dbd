// The pictures the build draws for the fan viewers: every size of the shipped
// catalogue has its drawing and every series its photograph under the names
// the viewers look up, and the outline follows the kind of fan.
#include "fan_selection/fan_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "fan_kind.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/fan_designation.h"

namespace {

using fan_pictures::FanKind;

QImage Picture(const std::string& file_name) {
  return QImage(
      QDir(QStringLiteral(LORIS_SHIPPED_DATA_DIR)).filePath(QString::fromStdString(file_name)));
}

std::unique_ptr<loris::Catalogue> Shipped() {
  loris::CatalogueOpenResult opened =
      loris::Catalogue::Open(std::string(LORIS_SHIPPED_DATA_DIR) + "/lorispodbor.sqlite");
  EXPECT_TRUE(opened.catalogue) << opened.error;
  return std::move(opened.catalogue);
}

// Pixels that are not near white: the ink of a drawing.
int InkPixels(const QImage& image, const QRect& region) {
  int ink = 0;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) ++ink;
    }
  }
  return ink;
}

int DifferingPixels(const QImage& a, const QImage& b, const QRect& region) {
  int differing = 0;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64) ++differing;
    }
  }
  return differing;
}

// Below the title band, where the outline and its dimensions are.
const QRect kOutlineArea(0, 40, 665, 327);

TEST(ShippedFanPictures, EverySizeHasItsDrawingUnderItsDesignation) {
  const auto catalogue = Shipped();
  ASSERT_TRUE(catalogue);
  const std::vector<loris::CatalogueRow> rows = catalogue->Rows();
  ASSERT_FALSE(rows.empty());
  for (const loris::CatalogueRow& row : rows) {
    const std::string name =
        loris::DrawingFileName(loris::FanDesignation(row.Name, row.D, row.Polus));
    const QImage drawing = Picture(name);
    ASSERT_FALSE(drawing.isNull()) << name;
    EXPECT_EQ(drawing.size(), QSize(665, 367)) << name;
    // A title and an outline with dimensions, not an empty sheet.
    EXPECT_GT(InkPixels(drawing, QRect(8, 8, 300, 24)), 50) << name;
    EXPECT_GT(InkPixels(drawing, kOutlineArea), 2000) << name;
  }
}

TEST(ShippedFanPictures, EverySeriesHasItsPhotographsAndTheVariantDiffers) {
  const auto catalogue = Shipped();
  ASSERT_TRUE(catalogue);
  std::set<std::string> names;
  for (const loris::SeriesEntry& series : catalogue->Series()) {
    // The series window asks for the plain photograph, the size sheet for
    // the one its designation names.
    names.insert(std::string(loris::FirstWord(series.name)) + ".bmp");
    for (const loris::CatalogueRow& row : catalogue->RowsOfSeries(series.name)) {
      names.insert(loris::PhotoFileName(loris::FanDesignation(row.Name, row.D, row.Polus)));
    }
  }
  ASSERT_TRUE(names.count("ГАРТb.bmp")) << "the ГАРТ sizes from 3,15 to 4 take the variant";
  for (const std::string& name : names) {
    const QImage photo = Picture(name);
    ASSERT_FALSE(photo.isNull()) << name;
    EXPECT_EQ(photo.size(), QSize(400, 300)) << name;
  }
  const QImage plain = Picture("ГАРТ.bmp");
  const QImage variant = Picture("ГАРТb.bmp");
  EXPECT_GT(DifferingPixels(plain, variant, QRect(0, 0, 400, 260)), 5000);
}

TEST(ShippedFanPictures, TheOutlineFollowsTheKindOfFan) {
  // Sizes of one diameter: a radial, a roof and an axial fan.
  const QImage radial = Picture("ВИХРЬ-ДУ 4ДУ-4.bmp");
  const QImage roof = Picture("КРОВ-ДУ 4ДУ-4.bmp");
  const QImage axial = Picture("ОСЬ-ДУ 4ДУ-2.bmp");
  ASSERT_FALSE(radial.isNull());
  ASSERT_FALSE(roof.isNull());
  ASSERT_FALSE(axial.isNull());
  EXPECT_GT(DifferingPixels(radial, roof, kOutlineArea), 3000);
  EXPECT_GT(DifferingPixels(radial, axial, kOutlineArea), 3000);
  EXPECT_GT(DifferingPixels(roof, axial, kOutlineArea), 3000);
}

TEST(ShippedFanPictures, SizesOfOneSeriesShowTheirOwnDimensions) {
  // Same outline, other numbers: the two differ only where the numbers are.
  const QImage small = Picture("ВИХРЬ-ДУ 4ДУ-4.bmp");
  const QImage large = Picture("ВИХРЬ-ДУ 10ДУ-8.bmp");
  ASSERT_FALSE(small.isNull());
  ASSERT_FALSE(large.isNull());
  const int differing = DifferingPixels(small, large, kOutlineArea);
  EXPECT_GT(differing, 50);
  EXPECT_LT(differing, DifferingPixels(small, Picture("КРОВ-ДУ 4ДУ-4.bmp"), kOutlineArea));
}

// A row whose curve reaches `flow` m³/h at D = 500 mm, n = 1000 rpm, where
// u = 26.18 m/s and the impeller's disc is 0.19635 m², so a flow coefficient
// of 0.3 is 5551.6 m³/h.
loris::CatalogueRow Row(bool total_pressure, double flow) {
  loris::CatalogueRow row;
  row.Name = "ТЕСТ";
  row.D = 500;
  row.N = 1000;
  row.Davlen = total_pressure;
  row.Column(1) = flow / 4;
  row.Column(2) = flow;
  return row;
}

TEST(FanKind, FlowCoefficientOfTheCurvesEnd) {
  EXPECT_NEAR(fan_pictures::MaxFlowCoefficient(Row(true, 5551.6)), 0.3, 1e-4);
  EXPECT_NEAR(fan_pictures::MaxFlowCoefficient(Row(true, 4000)), 0.21616, 1e-4);
  loris::CatalogueRow no_speed = Row(true, 4000);
  no_speed.N = 0;
  EXPECT_EQ(fan_pictures::MaxFlowCoefficient(no_speed), 0);
}

TEST(FanKind, StaticPressureMeansRoofElseAxialByItsLargeFlow) {
  struct Case {
    std::vector<loris::CatalogueRow> rows;
    FanKind kind;
  };
  const Case cases[] = {
      {{Row(false, 8000)}, FanKind::kRoof},  // static pressure even with an axial flow
      {{Row(true, 4000)}, FanKind::kRadial},
      {{Row(true, 5551.6)}, FanKind::kAxial},
      {{Row(true, 4000), Row(true, 7000)}, FanKind::kAxial},  // the largest of the series
      {{}, FanKind::kRoof},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fan_pictures::KindOfSeries(c.rows), c.kind) << c.rows.size();
  }
}

// The tool on a catalogue of its own, in a folder of its own.
class MakeFanPictures : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  // Runs the tool on `rows`; its exit code.
  int Run(const std::vector<loris::CatalogueRow>& rows) {
    const std::string catalogue = folder_.filePath(QStringLiteral("in.sqlite")).toStdString();
    EXPECT_EQ(loris::WriteCatalogue(catalogue, rows), std::nullopt);
    QDir(folder_.path()).mkdir(QStringLiteral("out"));
    QProcess tool;
    tool.start(QStringLiteral(LORIS_MAKE_FAN_PICTURES),
               {QString::fromStdString(catalogue), Out().path()});
    EXPECT_TRUE(tool.waitForFinished(60000));
    return tool.exitCode();
  }
  QDir Out() const { return QDir(folder_.filePath(QStringLiteral("out"))); }
  QStringList Written() const { return Out().entryList(QDir::Files, QDir::Name); }

  static loris::CatalogueRow Size(const std::string& series, int d, int poles, bool total) {
    loris::CatalogueRow row = Row(total, 3000);
    row.Name = series;
    row.D = d;
    row.Polus = poles;
    return row;
  }

 private:
  QTemporaryDir folder_;
};

TEST_F(MakeFanPictures, WritesEachDrawingOnceAndThePhotographsTheSizesAskFor) {
  // ГАРТ 3,55 takes the variant photograph, ГАРТ 5,6 the plain one; the two
  // rows of 3,55 with four poles share one drawing.
  ASSERT_EQ(Run({Size("ГАРТ крышный", 355, 4, false), Size("ГАРТ крышный", 355, 4, false),
                 Size("ГАРТ крышный", 560, 6, false), Size("ВИХРЬ-ДУ", 400, 4, true)}),
            0);
  EXPECT_EQ(Written(), QStringList({"ВИХРЬ-ДУ 4ДУ-4.bmp", "ВИХРЬ-ДУ.bmp", "ГАРТ 3,55ДУ-4.bmp",
                                    "ГАРТ 5,6ДУ-6.bmp", "ГАРТ.bmp", "ГАРТb.bmp"}));
  EXPECT_EQ(QImage(Out().filePath("ГАРТ 3,55ДУ-4.bmp")).size(), QSize(665, 367));
  EXPECT_EQ(QImage(Out().filePath("ГАРТb.bmp")).size(), QSize(400, 300));
}

TEST_F(MakeFanPictures, RefusesANameThatLeavesTheFolder) {
  EXPECT_NE(Run({Size("../ДУ", 400, 4, true)}), 0);
  EXPECT_NE(Run({Size("ДУ/ВНИЗ", 400, 4, true)}), 0);
  EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
  EXPECT_FALSE(QDir(Out().filePath("..")).exists(QStringLiteral("ДУ 4ДУ-4.bmp")));
}

}  // namespace
