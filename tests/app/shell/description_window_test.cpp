/*
 * Tests the description window that shows the fan series texts. Each test writes RTF files in code
 * page 1251 and BMP pictures into a temporary data folder, points the window at it, then calls
 * ShowFanSeriesDescription or ShowSeriesDescription. It then checks the text shown, any message
 * box raised, the window and print titles, and the picture kept for printing. init fetches the
 * window through DescriptionWindow(nullptr) and sets its data folder before every test, and
 * cleanup only closes it, so text and picture can carry from one call to the next. The last two
 * tests read the program's own data folder and catalogue instead of the temporary one.
 */
#include "shell/description_window.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "../smoke_exhaust/smoke_window_driver.h"
#include "common/cp1251.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_location.h"
#include "fan_selection/fan_designation.h"
#include "reports/rtf_reader.h"

using namespace loris;
using namespace loris::window_testing;

namespace {

// An RTF file in code page 1251 with one paragraph.
QByteArray RtfWith(const QString& text) {
  // The converted bytes go in unescaped after \ansicpg1251, so the reader must map them back
  // through that code page; the texts the tests pass hold no backslash or brace that RTF would
  // read as markup.
  const Cp1251Result bytes = Utf8ToCp1251(text.toStdString());
  return QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\f0 ") +
         QByteArray::fromStdString(bytes.bytes) + "\\par}";
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // QVERIFY here returns from this helper only: after a failed open the failure is recorded, but
  // the calling test keeps running.
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The QFile closes when it leaves scope, so the bytes are on disk before the caller asks the
  // window to read them.
  file.write(bytes);
}

// A 40 by 20 picture of one colour, encoded as BMP in memory, so a test can tell which picture
// file the window loaded from the colour of pixel (0, 0).
QByteArray BmpOf(QColor colour) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

// Trimmed, so a paragraph break or space around the text does not enter the comparisons.
QString Shown(const TFormManual* window) {
  return window->RichEdit_Manual->toPlainText().trimmed();
}

// The first paragraph with text.
QString FirstHeading(const QTextDocument& document) {
  // Walks the paragraphs in order and skips blank ones, so empty lines before the heading do not
  // hide it; a document with no text gives an empty string.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!block.text().trimmed().isEmpty()) return block.text().trimmed();
  }
  return QString();
}

}  // namespace

class DescriptionWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // One temporary folder serves the whole run, because it is made with the test object; a failed
  // creation fails the test here.
  void init() {
    QVERIFY(folder_.isValid());
    // The same window object comes back on every call, so a test that relies on earlier text first
    // sets it to a known value.
    window_ = DescriptionWindow(nullptr);
    // Tests that need a subfolder or the program's data folder set the folder again after this.
    window_->SetDataFolder(folder_.path().toStdString());
  }
  // Only closed, never destroyed: the next test's init gets the same window back.
  void cleanup() { window_->close(); }

  void windowLooksAsDesigned();
  void allSeriesLoadsAndKeepsTextWhenMissing_data();
  void allSeriesLoadsAndKeepsTextWhenMissing();
  void seriesDescription_data();
  void seriesDescription();
  void printPicturePersistsWhenTheNextIsMissing();
  void escapeAndOkClose();
  void shippedFilesFoundFromAnotherCurrentFolder();
  void shippedDescriptionsReadAsExpected();

 private:
  // Files a test writes stay for the tests after it, so a test that needs a file absent removes it
  // first.
  QTemporaryDir folder_;
  TFormManual* window_ = nullptr;
};

void DescriptionWindowTest::windowLooksAsDesigned() {
  QCOMPARE(window_->size(), QSize(696, 480));
  QVERIFY(window_->RichEdit_Manual->isReadOnly());
  QCOMPARE(window_->RichEdit_Manual->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(window_->RichEdit_Manual->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(window_->RichEdit_Manual->palette().color(QPalette::Text), QColor(0, 0, 0x80));
  QCOMPARE(window_->RichEdit_Manual->palette().color(QPalette::Base), QColor(Qt::white));
  QCOMPARE(window_->ButtonOk->text(), QStringLiteral("ОК"));
  QCOMPARE(window_->ButtonPrint->text(), QStringLiteral("Печать"));
  // The hint reaches the window's status bar.
  QStatusTipEvent tip(window_->RichEdit_Manual->statusTip());
  QCoreApplication::sendEvent(window_->RichEdit_Manual, &tip);
  QCOMPARE(window_->statusBar()->currentMessage(),
           QStringLiteral("Описание по сериям вентиляторов"));
}

void DescriptionWindowTest::allSeriesLoadsAndKeepsTextWhenMissing_data() {
  QTest::addColumn<QByteArray>("file");  // Manualsmk.rtf, or none
  QTest::addColumn<QString>("message");  // empty: none expected
  QTest::addColumn<QString>("shown");
  QTest::newRow("present") << RtfWith(QStringLiteral("Все серии")) << QString()
                           << QStringLiteral("Все серии");
  QTest::newRow("missing") << QByteArray() << QStringLiteral("Не удается найти файл Manualsmk.rtf.")
                           << QStringLiteral("Прежний текст");
  // Bytes that do not start as RTF count as a missing file: the same message, and the earlier text
  // is left in place.
  QTest::newRow("not RTF") << QByteArray("plain text")
                           << QStringLiteral("Не удается найти файл Manualsmk.rtf.")
                           << QStringLiteral("Прежний текст");
}

void DescriptionWindowTest::allSeriesLoadsAndKeepsTextWhenMissing() {
  QFETCH(QByteArray, file);
  QFETCH(QString, message);
  QFETCH(QString, shown);
  // A known earlier text, so the failing rows can show that it stayed.
  window_->RichEdit_Manual->setPlainText(QStringLiteral("Прежний текст"));
  // Removed first, because an earlier row may have left the file in the shared folder.
  QFile::remove(folder_.filePath(QStringLiteral("Manualsmk.rtf")));
  if (!file.isEmpty()) WriteFile(folder_.filePath(QStringLiteral("Manualsmk.rtf")), file);
  // A different title is set first, so the check below shows the call sets the title rather than
  // finding it left over.
  window_->setWindowTitle(QStringLiteral("другой"));
  Watchdog watchdog;
  BoxAnswer box;
  ShowFanSeriesDescription(nullptr);
  QVERIFY(window_->isVisible());
  QCOMPARE(window_->windowTitle(), QStringLiteral("Описание серий вентиляторов дымоудаления"));
  // An empty message in the row means no box at all, and box.text() is then expected empty too.
  QCOMPARE(box.count(), message.isEmpty() ? 0 : 1);
  QCOMPARE(box.text(), message);
  QCOMPARE(Shown(window_), shown);
  QCOMPARE(window_->PrintTitle(), QStringLiteral("Описание серий вентиляторов дымоудаления"));
}

void DescriptionWindowTest::seriesDescription_data() {
  QTest::addColumn<QString>("series");
  QTest::addColumn<bool>("present");
  QTest::addColumn<QString>("message");
  QTest::newRow("present") << QStringLiteral("ВИХРЬ-ДУ") << true << QString();
  QTest::newRow("missing") << QStringLiteral("ОСЬ-ДУ") << false
                           << QStringLiteral("Не удается найти файл:ОСЬ-ДУ.rtf  ?!");
  // A name that would leave the data folder is never looked up.
  QTest::newRow("refused") << QStringLiteral("../ВИХРЬ-ДУ") << false
                           << QStringLiteral("Не удается найти файл:../ВИХРЬ-ДУ.rtf  ?!");
}

void DescriptionWindowTest::seriesDescription() {
  QFETCH(QString, series);
  QFETCH(bool, present);
  QFETCH(QString, message);
  // The data folder is moved one level down, so a name starting with "../" would reach the
  // temporary folder itself, where a decoy file with other text is written.
  QDir(folder_.path()).mkdir(QStringLiteral("inner"));
  window_->SetDataFolder(folder_.filePath(QStringLiteral("inner")).toStdString());
  // Beside the data folder: what "../" would reach.
  WriteFile(folder_.filePath(QStringLiteral("ВИХРЬ-ДУ.rtf")), RtfWith(QStringLiteral("Чужой")));
  // Text and picture exist only for the present row; the picture's name is the series name
  // followed by smkw.bmp.
  if (present) {
    WriteFile(folder_.filePath(QStringLiteral("inner/") + series + QStringLiteral(".rtf")),
              RtfWith(QStringLiteral("Серия ") + series));
    WriteFile(folder_.filePath(QStringLiteral("inner/") + series + QStringLiteral("smkw.bmp")),
              BmpOf(Qt::red));
  }
  window_->RichEdit_Manual->setPlainText(QStringLiteral("Прежний текст"));
  Watchdog watchdog;
  BoxAnswer box;
  ShowSeriesDescription(nullptr, series);
  QVERIFY(window_->isVisible());
  QCOMPARE(box.count(), present ? 0 : 1);
  QCOMPARE(box.text(), message);
  // When the file is not found, the viewer keeps the earlier text.
  QCOMPARE(Shown(window_),
           present ? QStringLiteral("Серия ") + series : QStringLiteral("Прежний текст"));
  // For a single series the print title ends with a colon, unlike the all-series title.
  QCOMPARE(window_->PrintTitle(), QStringLiteral("Описание серий вентиляторов дымоудаления:"));
  // Red is the colour of the picture written for this series, so this shows it was loaded.
  if (present) QCOMPARE(window_->PrintPicture().pixelColor(0, 0), QColor(Qt::red));
}

void DescriptionWindowTest::printPicturePersistsWhenTheNextIsMissing() {
  WriteFile(folder_.filePath(QStringLiteral("ГАРТ.rtf")), RtfWith(QStringLiteral("ГАРТ")));
  WriteFile(folder_.filePath(QStringLiteral("ГАРТsmkw.bmp")), BmpOf(Qt::blue));
  WriteFile(folder_.filePath(QStringLiteral("Manualsmk.rtf")), RtfWith(QStringLiteral("Все")));
  // Removed, so the all-series call has no picture that could replace the blue one.
  QFile::remove(folder_.filePath(QStringLiteral("Manualsmk.bmp")));
  BoxAnswer box;
  ShowSeriesDescription(nullptr, QStringLiteral("ГАРТ"));
  QCOMPARE(window_->PrintPicture().pixelColor(0, 0), QColor(Qt::blue));
  ShowFanSeriesDescription(nullptr);
  QCOMPARE(box.count(), 0);
  QCOMPARE(Shown(window_), QStringLiteral("Все"));
  // The text changed, yet the picture is still the one from the series before.
  QCOMPARE(window_->PrintPicture().pixelColor(0, 0), QColor(Qt::blue));
  // The pages print what the viewer shows under the new title.
  const PreparedPages pages = window_->PrintPages();
  QCOMPARE(pages.pages.size(), 1);
  // The page title is shorter than the print title the all-series call sets: it stops before the
  // last word.
  QCOMPARE(pages.title, QStringLiteral("Описание серий вентиляторов"));
}

void DescriptionWindowTest::escapeAndOkClose() {
  WriteFile(folder_.filePath(QStringLiteral("Manualsmk.rtf")), RtfWith(QStringLiteral("Все")));
  // Both ways of closing run in turn on the same window; the second pass reopens the window the
  // first pass closed.
  for (const bool by_escape : {true, false}) {
    ShowFanSeriesDescription(nullptr);
    // Waits until the window is on screen and makes it active, so the key and mouse events below
    // reach a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    window_->activateWindow();
    QVERIFY(window_->isVisible());
    if (by_escape) {
      // Sent to the viewer, so this checks that Escape closes the window even with the focus in
      // the text.
      QTest::keyClick(window_->RichEdit_Manual, Qt::Key_Escape);
    } else {
      QTest::mouseClick(window_->ButtonOk, Qt::LeftButton);
    }
    QVERIFY(!window_->isVisible());
    // Closed, not destroyed: the same window comes back.
    QCOMPARE(DescriptionWindow(nullptr), window_);
    // The text survives the close and shows again on reopening.
    QCOMPARE(Shown(window_), QStringLiteral("Все"));
  }
}

void DescriptionWindowTest::shippedFilesFoundFromAnotherCurrentFolder() {
  window_->SetDataFolder(ProgramDataFolder());
  QTemporaryDir elsewhere;
  const QString previous = QDir::currentPath();
  // The current folder moves to an empty temporary one, so the files can be found only through the
  // data folder, not by a path relative to the current folder.
  QVERIFY(QDir::setCurrent(elsewhere.path()));
  BoxAnswer box;
  ShowFanSeriesDescription(nullptr);
  ShowSeriesDescription(nullptr, QStringLiteral("ТОРОС-ДУ"));
  // Read before restoring, and restored before any check, so a failing check does not leave the
  // process in the temporary folder.
  const QString current = QDir::currentPath();
  QDir::setCurrent(previous);
  QCOMPARE(box.count(), 0);
  // The series description replaced the all-series one: the first heading is the series name.
  QCOMPARE(FirstHeading(*window_->RichEdit_Manual->document()), QStringLiteral("ТОРОС-ДУ"));
  QVERIFY(!window_->PrintPicture().isNull());
  // The user's current folder is left where it was.
  QCOMPARE(current, elsewhere.path());
}

void DescriptionWindowTest::shippedDescriptionsReadAsExpected() {
  // Every series of the shipped catalogue has its description, headed by
  // the series name, with the table of exactly its sizes, and its picture.
  const std::filesystem::path data = ProgramDataFolder();
  // The catalogue from the same data folder lists the series whose files must exist.
  CatalogueOpenResult opened = Catalogue::Open((data / "lorispodbor.sqlite").string());
  QVERIFY(opened.catalogue);
  const std::vector<SeriesEntry> series = opened.catalogue->Series();
  QVERIFY(!series.empty());
  // Returns an empty pointer when the file cannot be opened, so the checks below fail with the
  // file's stem instead of dereferencing nothing.
  auto read = [&data](const std::string& name) {
    QFile file(QString::fromStdString((data / name).string()));
    if (!file.open(QIODevice::ReadOnly)) return std::unique_ptr<QTextDocument>();
    return RtfToDocument(file.readAll());
  };
  std::unique_ptr<QTextDocument> manual = read("Manualsmk.rtf");
  QVERIFY(manual);
  QCOMPARE(FirstHeading(*manual), QStringLiteral("Описание серий вентиляторов дымоудаления"));
  QVERIFY(!QImage(QString::fromStdString((data / "Manualsmk.bmp").string())).isNull());
  for (const SeriesEntry& entry : series) {
    // Files are named by the first word of the series name, while the heading must match the full
    // name.
    const std::string stem(FirstWord(entry.name));
    std::unique_ptr<QTextDocument> text = read(stem + ".rtf");
    QVERIFY2(text, stem.c_str());
    QCOMPARE(FirstHeading(*text), QString::fromStdString(entry.name));
    // Russian letters came through the code page.
    QVERIFY(text->toPlainText().contains(QStringLiteral("Огнестойкость")));
    const QString plain = text->toPlainText();
    const std::vector<CatalogueRow> rows = opened.catalogue->RowsOfSeries(entry.name);
    // Each row's designation, as FanDesignation builds it from the row, must appear in the series
    // text; the stem is printed on failure.
    for (const CatalogueRow& row : rows) {
      QVERIFY2(plain.contains(QString::fromStdString(FanDesignation(row.Name, row.D, row.Polus))),
               stem.c_str());
    }
    // The all-series text must mention each series by its full name.
    QVERIFY(manual->toPlainText().contains(QString::fromStdString(entry.name)));
    const QImage picture(QString::fromStdString((data / (stem + "smkw.bmp")).string()));
    // Every series picture has the same size, 681 by 278.
    QCOMPARE(picture.size(), QSize(681, 278));
  }
}

QTEST_MAIN(DescriptionWindowTest)
#include "description_window_test.moc"
