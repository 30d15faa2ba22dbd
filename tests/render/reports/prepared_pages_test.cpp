// The file of prepared pages: what the preview saves comes back whole, and a
// damaged file is refused with the Russian message before any page of it
// reaches a painter.
#include "reports/prepared_pages.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>

namespace loris {
namespace {

PreparedPages TwoPages() {
  PreparedPages pages;
  pages.title = QStringLiteral("Лист");
  // Letter paper and these millimetre margins are checked after loading (left margin within 1e-9
  // mm), so both must survive a save unchanged.
  pages.layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(20.32, 12.7, 20.32, 12.7), QPageLayout::Millimeter);
  for (int i = 0; i < 2; ++i) {
    QPicture picture;
    QPainter painter(&picture);
    painter.drawText(QPointF(100, 100 + 10 * i), QStringLiteral("Страница"));
    painter.drawRect(50, 50, 200, 20 * (i + 1));
    // Ending the painter finishes recording the picture before it is copied into the list.
    painter.end();
    pages.pages << picture;
  }
  return pages;
}

// Builds the head of a file by hand, with nothing after the page count: a 10-byte tag (the nine
// letters and the literal's closing NUL), number 1, the title, then paper size id, size,
// orientation, margins and page count. Each of the last cases below bends one of these fields.
QByteArray Head(qint32 size_id, QSizeF size, qint32 orientation, QMarginsF margins, qint32 count) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // Fixing the stream version fixes how the QString, QSizeF and QMarginsF values are encoded in
  // these bytes.
  out.setVersion(QDataStream::Qt_6_4);
  out.writeRawData("LORIS-QRP", 10);
  out << qint32(1) << QStringLiteral("Лист") << size_id << size << orientation << margins << count;
  return bytes;
}

// Each test gets its own temporary directory, removed with the fixture; Path names a file inside
// it.
class PreparedPagesFile : public testing::Test {
 protected:
  QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
  // An ASSERT failing here only returns from this helper, so the calling test goes on and reports
  // its own failures.
  void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // The bytes of a well-formed file of TwoPages, from which the damaged cases are cut or altered.
  QByteArray Saved() {
    const QString path = Path("saved.qrp");
    EXPECT_TRUE(SavePreparedPages(TwoPages(), path).error.isEmpty());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  QTemporaryDir dir_;
};

TEST_F(PreparedPagesFile, SavedPagesLoadBackWithTheirPaper) {
  const QString path = Path("лист.qrp");
  ASSERT_TRUE(SavePreparedPages(TwoPages(), path).error.isEmpty());
  PreparedPages loaded;
  QString error;
  ASSERT_TRUE(LoadPreparedPages(path, &loaded, &error)) << error.toStdString();
  EXPECT_EQ(loaded.title, QStringLiteral("Лист"));
  EXPECT_EQ(loaded.layout.pageSize().id(), QPageSize::Letter);
  EXPECT_NEAR(loaded.layout.margins(QPageLayout::Millimeter).left(), 20.32, 1e-9);
  ASSERT_EQ(loaded.pages.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(QByteArray(loaded.pages[i].data(), loaded.pages[i].size()),
              QByteArray(TwoPages().pages[i].data(), TwoPages().pages[i].size()));
  }
}

TEST_F(PreparedPagesFile, DamagedFilesAreRefusedWithTheMessage) {
  const QByteArray good = Saved();
  struct Case {
    const char* what;
    std::function<QByteArray()> bytes;
  };
  const Case cases[] = {
      {"empty", [] { return QByteArray(); }},
      {"another kind of file", [] { return QByteArray("{\\rtf1 text}"); }},
      {"cut short", [&] { return good.left(good.size() * 2 / 3); }},
      {"a byte of a page picture changed",
       [&] {
         // XOR with 0x21 always changes the byte; 30 bytes from the end lies inside the last
         // page's picture data.
         QByteArray b = good;
         b[b.size() - 30] = char(b[b.size() - 30] ^ 0x21);
         return b;
       }},
      {"bytes after the last page", [&] { return good + QByteArray("more"); }},
      {"unknown paper size",
       [] { return Head(100000, QSizeF(210, 297), 0, QMarginsF(1, 1, 1, 1), 0); }},
      {"paper without size",
       [] { return Head(QPageSize::Custom, QSizeF(qQNaN(), 297), 0, QMarginsF(1, 1, 1, 1), 0); }},
      {"margins wider than the paper",
       [] { return Head(QPageSize::A4, QSizeF(210, 297), 0, QMarginsF(150, 1, 150, 1), 0); }},
      {"unknown orientation",
       [] { return Head(QPageSize::A4, QSizeF(210, 297), 7, QMarginsF(1, 1, 1, 1), 0); }},
      {"pages announced but missing",
       [] { return Head(QPageSize::A4, QSizeF(210, 297), 0, QMarginsF(1, 1, 1, 1), 3); }},
  };
  for (const Case& c : cases) {
    const QString path = Path("damaged.qrp");
    // bytes() builds the input afresh each time it is called, here and again for the empty check
    // below.
    Write(path, c.bytes());
    PreparedPages pages = TwoPages();
    QString error;
    EXPECT_FALSE(LoadPreparedPages(path, &pages, &error)) << c.what;
    // An empty file needs only some message; every other case must give the exact message naming
    // the path.
    if (c.bytes().isEmpty()) {
      EXPECT_FALSE(error.isEmpty()) << c.what;
    } else {
      EXPECT_EQ(error, QStringLiteral(
                           "Файл \"%1\" не является файлом подготовленных страниц или поврежден.")
                           .arg(path))
          << c.what;
    }
    // The target was filled with two pages before the load, so a refused file must leave them as
    // they were.
    EXPECT_EQ(pages.pages.size(), 2) << c.what << ": the pages shown stay";
  }
}

// A file that does not exist is refused with a message that contains its path.
TEST_F(PreparedPagesFile, MissingFileIsNamedInTheMessage) {
  PreparedPages pages;
  QString error;
  EXPECT_FALSE(LoadPreparedPages(Path("нет.qrp"), &pages, &error));
  EXPECT_TRUE(error.contains(Path("нет.qrp"))) << error.toStdString();
}

}  // namespace
}  // namespace loris
