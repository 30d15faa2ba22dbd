// «Сводка по зданию» on a copy of the example projects with a damaged file,
// a file that is no project and a project whose walk stops: the rows and
// their marks, sorting, cancelling and closing during the fill, «Обновить»,
// opening a row, and the CSV and PDF exports read back. The expected cells
// are those `loris-smoke-cli summary data/examples` prints.
#include "summary/building_summary_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <atomic>
#include <memory>

#include "shell/main_window.h"
#include "shell/task_window.h"
#include "summary/summary_pages.h"
#include "summary/summary_table_model.h"

using namespace loris;

namespace {

// Subfolder that receives every example ending in .isrprj; Supply() and the expected paths in the
// tests are built from it.
const QString kSupplyFolder = QStringLiteral("ПД");

// The examples, the supply projects in a subfolder, plus three files a
// building's folder may well hold.
void MakeBuildingFolder(const QString& root) {
  // LORIS_EXAMPLES_DIR is a macro giving the folder of example projects that each test copies
  // from.
  QDir examples(QStringLiteral(LORIS_EXAMPLES_DIR));
  QVERIFY(QDir(root).mkpath(kSupplyFolder));
  const QStringList files = examples.entryList({"*.smkprj", "*.isrprj"}, QDir::Files);
  // The examples must number exactly 10, because kFolderRows counts on them. Checking here makes a
  // changed example set fail at once, not somewhere in the counts of a later test.
  QCOMPARE(files.size(), 10);
  for (const QString& name : files) {
    // The .isrprj examples go into the subfolder and the .smkprj ones into the root. This checks
    // that the fill walks subfolders and that rows show paths relative to the root.
    const QString target = name.endsWith(QStringLiteral(".isrprj"))
                               ? QDir(root).filePath(kSupplyFolder + QLatin1Char('/') + name)
                               : QDir(root).filePath(name);
    QVERIFY(QFile::copy(examples.filePath(name), target));
  }
  QFile damaged(QDir(root).filePath(QStringLiteral("damaged.smkprj")));
  QVERIFY(damaged.open(QIODevice::WriteOnly));
  QByteArray garbage;
  // Writes 300 bytes from a fixed formula, so the file is the same on every run and cannot be read
  // as a project.
  for (int i = 0; i < 300; ++i) garbage.append(char((i * 73 + 11) % 256));
  damaged.write(garbage);
  damaged.close();
  // Has a project extension but holds plain text. It is picked up by its name and then marked as
  // not read, like damaged.smkprj.
  QFile notes(QDir(root).filePath(kSupplyFolder + QStringLiteral("/notes.isrprj")));
  QVERIFY(notes.open(QIODevice::WriteOnly));
  notes.write("Это не проект\n");
  notes.close();
  // Has no project extension. fillsOneRowAProjectWithItsMarks checks that it gets no row at all.
  QFile readme(QDir(root).filePath(QStringLiteral("readme.txt")));
  QVERIFY(readme.open(QIODevice::WriteOnly));
  readme.write("not a project\n");
  readme.close();
  // A storey height below zero stops the walk on its first page.
  QFile corridor(examples.filePath(QStringLiteral("office_corridor.smkprj")));
  QVERIFY(corridor.open(QIODevice::ReadOnly));
  QByteArray bytes = corridor.readAll();
  // Without this check a changed example would leave the replace below doing nothing.
  // stopped_corridor.smkprj would then be an ordinary project and the stopped mark would go
  // untested.
  QVERIFY(bytes.contains("\nRoomH=3,3"));
  bytes.replace("\nRoomH=3,3", "\nRoomH=-5");
  QFile stopped(QDir(root).filePath(QStringLiteral("stopped_corridor.smkprj")));
  QVERIFY(stopped.open(QIODevice::WriteOnly));
  stopped.write(bytes);
}

// The 10 copied examples plus damaged.smkprj, notes.isrprj and stopped_corridor.smkprj make 13;
// readme.txt adds no row.
constexpr int kFolderRows = 13;

// Gives the relative path of a file in the supply subfolder with native separators, the form the
// file column shows it in.
QString Supply(const char* name) {
  return QDir::toNativeSeparators(kSupplyFolder + QLatin1Char('/') + QString::fromUtf8(name));
}

// Fills the window and waits for the end of the fill.
void Fill(BuildingSummaryWindow& w) {
  // The spy is made before Refresh(), so a FillFinished sent during the call is still caught. The
  // wait allows up to 120 s.
  QSignalSpy finished(&w, &BuildingSummaryWindow::FillFinished);
  w.Refresh();
  QVERIFY(finished.wait(120000));
}

// Searches the model the table shows, so the result is a row in the current sort order. It returns
// -1 when no row shows the file.
int ViewRowOf(const BuildingSummaryWindow& w, const QString& relative_file) {
  const QAbstractItemModel* view = w.Table->model();
  for (int r = 0; r < view->rowCount(); ++r) {
    if (view->index(r, 0).data().toString() == relative_file) return r;
  }
  return -1;
}

// For a file with no row, ViewRowOf gives -1, so the index is invalid. Cell() then returns an
// empty string instead of failing.
QModelIndex CellIndex(const BuildingSummaryWindow& w, const QString& file, SummaryColumn c) {
  return w.Table->model()->index(ViewRowOf(w, file), int(c));
}

QString Cell(const BuildingSummaryWindow& w, const QString& file, SummaryColumn c) {
  return CellIndex(w, file, c).data().toString();
}

QStringList Column(const BuildingSummaryWindow& w, SummaryColumn c) {
  QStringList texts;
  const QAbstractItemModel* view = w.Table->model();
  for (int r = 0; r < view->rowCount(); ++r) texts << view->index(r, int(c)).data().toString();
  return texts;
}

double Number(QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

// The status label holds rich text. It is converted to plain text with its whitespace collapsed,
// so the tests compare the words alone.
QString PlainStatus(const BuildingSummaryWindow& w) {
  QTextDocument document;
  document.setHtml(w.StatusLabel->text());
  return document.toPlainText().simplified();
}

// Clicks 5 px inside the left edge of the section, halfway down the header, so the click lands on
// that column in whatever order the columns are.
void ClickHeader(QTableView* table, int section) {
  QHeaderView* header = table->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
}

// Returns an empty string when pdfinfo is not installed or does not end within 60 s.
// pdfExportIsALandscapeA4Table then skips instead of failing.
QString Pdfinfo(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  if (tool.isEmpty()) return QString();
  QProcess process;
  process.start(tool, {path});
  if (!process.waitForFinished(60000)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class BuildingSummaryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // A fresh folder for every test: some change its files.
  void init() {
    // Replacing the pointer destroys the previous QTemporaryDir, which removes the folder an
    // earlier test may have changed.
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    root_ = folder_->path();
    MakeBuildingFolder(root_);
  }

  void fillsOneRowAProjectWithItsMarks_data() {
    // The same projects are filled with a comma and then with a point as the separator. Only the
    // decimal sign of the expected numbers changes.
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("lift_flow");
    QTest::addColumn<QString>("atrium_smoke_temperature");
    QTest::addColumn<QString>("car_park_air");
    QTest::newRow("comma") << ',' << "22193,15"
                           << "65,62"
                           << "0,13";
    QTest::newRow("point") << '.' << "22193.15"
                           << "65.62"
                           << "0.13";
  }
  void fillsOneRowAProjectWithItsMarks() {
    QFETCH(char, separator);
    QFETCH(QString, lift_flow);
    QFETCH(QString, atrium_smoke_temperature);
    QFETCH(QString, car_park_air);
    // The empty third argument means no callback for opening a row; this test never opens one.
    BuildingSummaryWindow w(root_, separator, {});
    Fill(w);
    // 13 rows, none for readme.txt, and the progress bar hidden once the fill has ended.
    QCOMPARE(w.Table->model()->rowCount(), kFolderRows);
    QVERIFY(ViewRowOf(w, QStringLiteral("readme.txt")) < 0);
    QVERIFY(w.Progress->isHidden());

    const QString lift = Supply("residential_lift_shaft.isrprj");
    QCOMPARE(Cell(w, lift, SummaryColumn::kFanFlow), lift_flow);
    QCOMPARE(Cell(w, lift, SummaryColumn::kKind),
             QStringLiteral("Приточная противодымная вентиляция"));
    QCOMPARE(Cell(w, lift, SummaryColumn::kName),
             QStringLiteral("Жилой дом поз. 3. Лифт для пожарных подразделений"));
    QCOMPARE(Cell(w, QStringLiteral("atrium_gallery.smkprj"), SummaryColumn::kSmokeTemperature),
             atrium_smoke_temperature);
    QCOMPARE(Cell(w, QStringLiteral("atrium_gallery.smkprj"), SummaryColumn::kKind),
             QStringLiteral("Дымоудаление"));
    QCOMPARE(Cell(w, Supply("car_park_airlocks.isrprj"), SummaryColumn::kSupplyMassFlow),
             car_park_air);
    // The hospital project fails two requirements, the only row whose count is above one.
    QCOMPARE(Cell(w, Supply("hospital_safety_zones.isrprj"), SummaryColumn::kFailedChecks),
             QStringLiteral("2"));

    // Each row's mark: the colour and the reason in the tooltip.
    struct Expected {
      QString file;
      // An invalid colour means the row must have no background role at all, and its tooltip is
      // not checked.
      QColor background;  // invalid: none
      QString tip_part;
      bool italic;
    };
    // Three marks, each with its own background colour: failed requirements, stopped walk and file
    // not read.
    const QColor failed(0xf6, 0xcc, 0xcc), stopped(0xff, 0xe2, 0xa0), unread(0xe4, 0xe4, 0xe4);
    const QString not_read = QStringLiteral("Файл не прочитан: ");
    const QString checks = QStringLiteral("Не выполнено требований: ");
    // The notes.isrprj tooltip quotes the file's path, which begins with the temporary root. Only
    // that prefix is compared, because the rest is the reader's message.
    const std::vector<Expected> marks = {
        {Supply("arcade_underground_lift.isrprj"), failed, checks + "1", false},
        {Supply("car_park_airlocks.isrprj"), failed, checks + "1", false},
        {Supply("residential_lift_shaft.isrprj"), failed, checks + "1", false},
        {Supply("hospital_safety_zones.isrprj"), failed, checks + "2", false},
        {Supply("office_stairwell.isrprj"), QColor(), QString(), false},
        {Supply("parking_stairwell.isrprj"), QColor(), QString(), false},
        {QStringLiteral("shopping_hall.smkprj"), QColor(), QString(), false},
        {QStringLiteral("stopped_corridor.smkprj"), stopped,
         QStringLiteral("Расчет остановлен: «Высота, h»: значение -5 м недопустимо."), false},
        {QStringLiteral("damaged.smkprj"), unread, not_read, true},
        {Supply("notes.isrprj"), unread, not_read + "Файл \"" + root_, true},
    };
    for (const Expected& e : marks) {
      const QModelIndex index = CellIndex(w, e.file, SummaryColumn::kName);
      QVERIFY2(index.isValid(), qPrintable(e.file));
      const QVariant background = index.data(Qt::BackgroundRole);
      if (e.background.isValid()) {
        QCOMPARE(background.value<QBrush>().color(), e.background);
        QVERIFY2(index.data(Qt::ToolTipRole).toString().startsWith(e.tip_part),
                 qPrintable(e.file + ": " + index.data(Qt::ToolTipRole).toString()));
      } else {
        QVERIFY2(!background.isValid(), qPrintable(e.file));
      }
      // Italics belong to the unread rows alone; each other listed row must be upright.
      QCOMPARE(index.data(Qt::FontRole).value<QFont>().italic(), e.italic);
    }
    // A stopped walk leaves the fan flow empty; it shows no partial result.
    QCOMPARE(Cell(w, QStringLiteral("stopped_corridor.smkprj"), SummaryColumn::kFanFlow),
             QString());
    QVERIFY(Cell(w, QStringLiteral("damaged.smkprj"), SummaryColumn::kMessage)
                .contains(QStringLiteral("не является проектом программы")));

    // Totals are counted from the marks above: 4 rows with failed requirements (lift, car park,
    // arcade, hospital), 1 stopped walk, and 2 files not read (damaged, notes).
    QCOMPARE(PlainStatus(w),
             QStringLiteral("Проектов: 13, не выполнены требования: 4, остановлены: 1, "
                            "не прочитаны: 2"));
    QVERIFY(w.ButtonCsv->isEnabled());
    QVERIFY(w.ButtonPdf->isEnabled());
    // Once the fill ends, cancelling has nothing left to stop, while both exports become
    // available.
    QVERIFY(!w.ButtonCancel->isEnabled());
  }

  void headerClickSortsNumbersAsNumbersEmptyLast() {
    BuildingSummaryWindow w(root_, ',', {});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Fill(w);
    const auto column = SummaryColumn::kFanFlow;
    // Three rows have no fan flow: the two files not read and the stop.
    const int empty = 3;
    // The first click on the header sorts ascending. The click at the end of each loop pass
    // reverses the order for the next pass.
    ClickHeader(w.Table, int(column));
    QCOMPARE(w.Table->horizontalHeader()->sortIndicatorSection(), int(column));
    // In both orders the 10 filled rows come first and are monotonic by value, not by text, and
    // the 3 empty cells stay last.
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
      QCOMPARE(w.Table->horizontalHeader()->sortIndicatorOrder(), order);
      const QStringList flows = Column(w, column);
      QCOMPARE(flows.size(), kFolderRows);
      for (int r = 0; r < kFolderRows - empty; ++r) {
        QVERIFY2(!flows[r].isEmpty(), qPrintable(flows.join(QLatin1Char(' '))));
        if (r > 0) {
          QVERIFY2(order == Qt::AscendingOrder ? Number(flows[r - 1]) <= Number(flows[r])
                                               : Number(flows[r - 1]) >= Number(flows[r]),
                   qPrintable(flows.join(QLatin1Char(' '))));
        }
      }
      for (int r = kFolderRows - empty; r < kFolderRows; ++r) QVERIFY(flows[r].isEmpty());
      // 331,01 is the smallest flow, 110822,83 the largest.
      QCOMPARE(flows[order == Qt::AscendingOrder ? 0 : kFolderRows - empty - 1],
               QStringLiteral("331,01"));
      ClickHeader(w.Table, int(column));
    }

    // Texts in the order of the alphabet.
    ClickHeader(w.Table, int(SummaryColumn::kName));
    QCOMPARE(w.Table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Takes the first 11 of the 13 names in sorted order and leaves out the last two rows.
    const QStringList names = Column(w, SummaryColumn::kName).mid(0, kFolderRows - 2);
    QCOMPARE(names.first(), QStringLiteral("Автостоянка закрытого типа на 240 машино-мест. "
                                           "Тамбур-шлюзы"));
    QVERIFY(names.indexOf(QStringLiteral("Бизнес-центр «Меридиан». Атриум, пожар под галереей "
                                         "1 яруса")) <
            names.indexOf(QStringLiteral("Больничный корпус. Зоны безопасности МГН")));
    // Letters compared as letters, not as code points of their case.
    QVERIFY(names.indexOf(QStringLiteral("Жилой дом поз. 3. Лифт для пожарных подразделений")) <
            names.indexOf(QStringLiteral("ЖК «Северный». Подземная автостоянка, лестничная "
                                         "клетка")));
  }

  void cancelStopsAfterTheCurrentProject() {
    BuildingSummaryWindow w(root_, ',', {});
    // Holds the third project until released, so the cancel is pressed with exactly two rows done
    // and the third under way.
    QSemaphore third_may_end;
    std::atomic<int> calls{0};
    w.SetSummarizer([&](const std::filesystem::path& file, char separator) {
      // The test thread goes on polling the table while this call blocks. This works only because
      // the summariser is called away from the GUI thread.
      if (++calls == 3) third_may_end.acquire();
      return SummarizeProject(file, separator);
    });
    QSignalSpy finished(&w, &BuildingSummaryWindow::FillFinished);
    w.Refresh();
    // Two rows shown with the progress at 2 of 13 proves the fill is waiting inside the third
    // call.
    QTRY_COMPARE_WITH_TIMEOUT(w.Table->model()->rowCount(), 2, 60000);
    QVERIFY(w.IsFilling());
    QVERIFY(w.ButtonCancel->isEnabled());
    QVERIFY(!w.ButtonCsv->isEnabled());
    QCOMPARE(w.Progress->maximum(), kFolderRows);
    QCOMPARE(w.Progress->value(), 2);
    QTest::mouseClick(w.ButtonCancel, Qt::LeftButton);
    // The cancel button turns off at once, before the project under way has ended.
    QVERIFY(!w.ButtonCancel->isEnabled());
    third_may_end.release();
    QVERIFY(finished.wait(60000));
    // Exactly three calls: the third project is finished and kept, and no fourth is started.
    QCOMPARE(calls.load(), 3);
    QCOMPARE(w.Table->model()->rowCount(), 3);
    QVERIFY2(PlainStatus(w).startsWith(
                 QStringLiteral("Расчет отменен: рассчитано 3 из 13 проектов. Проектов: 3,")),
             qPrintable(PlainStatus(w)));
    QVERIFY(w.ButtonCsv->isEnabled());
  }

  void closingDuringTheFillStopsItWithoutWaitingForTheRest() {
    // Each window's summariser holds its first project until told.
    struct Gate {
      // inside_first tells the test that the first call has begun. first_may_end lets that call
      // return.
      QSemaphore inside_first, first_may_end;
      std::atomic<int> calls{0};
    };
    // Each summariser holds a reference to its Gate. That is why each Gate is declared before its
    // window: the Gate must outlive the window's use of it.
    const auto gated = [](Gate& gate) {
      return [&gate](const std::filesystem::path& file, char separator) {
        if (++gate.calls == 1) {
          gate.inside_first.release();
          gate.first_may_end.acquire();
        }
        return SummarizeProject(file, separator);
      };
    };

    // Closed, the window stops its run after the project under way.
    Gate kept;
    BuildingSummaryWindow w(root_, ',', {});
    w.SetSummarizer(gated(kept));
    w.show();
    QSignalSpy finished(&w, &BuildingSummaryWindow::FillFinished);
    w.Refresh();
    kept.inside_first.acquire();
    // The window has no delete-on-close flag, so it survives the close. This shows that closing
    // alone ends the run.
    QVERIFY(w.close());
    kept.first_may_end.release();
    QVERIFY(finished.wait(60000));
    // One call and one row: the project under way is finished, and nothing after it runs.
    QCOMPARE(kept.calls.load(), 1);
    QCOMPARE(w.Table->model()->rowCount(), 1);

    // Closed for good, it goes without waiting for the rest and without a
    // row arriving at a window that is no more.
    Gate deleted;
    auto* gone = new BuildingSummaryWindow(root_, ',', {});
    // With this flag, close() deletes the window. The QPointer turns null once it is gone, which
    // is what the wait below watches for.
    gone->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<BuildingSummaryWindow> guard(gone);
    gone->SetSummarizer(gated(deleted));
    gone->show();
    gone->Refresh();
    deleted.inside_first.acquire();
    QVERIFY(gone->close());
    deleted.first_may_end.release();
    // The window must be deleted while the summariser has had only its one call, without running
    // the other 12 projects.
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 60000);
    QCOMPARE(deleted.calls.load(), 1);
    // Runs any events still queued after the deletion, so a row sent to the deleted window would
    // show up within this test.
    QCoreApplication::processEvents();
  }

  void refreshShowsAChangedFileAndKeepsTheSort() {
    BuildingSummaryWindow w(root_, ',', {});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Fill(w);
    const QString corridor = QStringLiteral("office_corridor.smkprj");
    // The corridor's fan flow before the file is replaced. The value after Refresh must differ
    // from it.
    QCOMPARE(Cell(w, corridor, SummaryColumn::kFanFlow), QStringLiteral("14699,86"));
    w.Table->sortByColumn(int(SummaryColumn::kFanFlow), Qt::DescendingOrder);

    // The corridor's project becomes the shopping hall's.
    const QString path = QDir(root_).filePath(corridor);
    QVERIFY(QFile::remove(path));
    // Copying the shopping hall over the corridor gives two rows with 56738,08. The top three in
    // descending order are then 110822,83 and that value twice.
    QVERIFY(QFile::copy(QDir(root_).filePath(QStringLiteral("shopping_hall.smkprj")), path));
    QSignalSpy finished(&w, &BuildingSummaryWindow::FillFinished);
    QTest::mouseClick(w.ButtonRefresh, Qt::LeftButton);
    QVERIFY(finished.wait(120000));
    QCOMPARE(w.Table->model()->rowCount(), kFolderRows);
    QCOMPARE(Cell(w, corridor, SummaryColumn::kFanFlow), QStringLiteral("56738,08"));
    // The column and order set before «Обновить» still apply once the table is filled again.
    QCOMPARE(w.Table->horizontalHeader()->sortIndicatorSection(), int(SummaryColumn::kFanFlow));
    QCOMPARE(w.Table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    const QStringList flows = Column(w, SummaryColumn::kFanFlow);
    QCOMPARE(flows.mid(0, 3), (QStringList{"110822,83", "56738,08", "56738,08"}));
  }

  void doubleClickAndEnterOpenTheRowsProject() {
    QStringList opened;
    BuildingSummaryWindow w(root_, ',', [&](const QString& file) { opened << file; });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Fill(w);
    // Sorting by pressure makes the view row differ from the model row, so the open must map the
    // row it is given back to its own file.
    w.Table->sortByColumn(int(SummaryColumn::kFanPressure), Qt::AscendingOrder);

    const int lift = ViewRowOf(w, Supply("residential_lift_shaft.isrprj"));
    // Column 3 is used to show that a double click on any cell of the row opens the project, not
    // only the file column.
    const QRect cell = w.Table->visualRect(w.Table->model()->index(lift, 3));
    // A double click as the system sends one: a press, then the double click.
    QTest::mouseClick(w.Table->viewport(), Qt::LeftButton, {}, cell.center());
    // A single click only selects; opening needs the double click.
    QVERIFY(opened.isEmpty());
    QTest::mouseDClick(w.Table->viewport(), Qt::LeftButton, {}, cell.center());
    // The callback gets the absolute path under the root, with forward slashes, not the relative
    // text shown in the cell.
    QCOMPARE(opened,
             QStringList{QDir(root_).filePath(kSupplyFolder + "/residential_lift_shaft.isrprj")});

    opened.clear();
    w.Table->setFocus();
    w.Table->setCurrentIndex(
        w.Table->model()->index(ViewRowOf(w, QStringLiteral("shopping_hall.smkprj")), 0));
    QTest::keyClick(w.Table, Qt::Key_Return);
    QCOMPARE(opened, QStringList{QDir(root_).filePath(QStringLiteral("shopping_hall.smkprj"))});
  }

  void csvExportWritesTheTableAsShown() {
    BuildingSummaryWindow w(root_, ',', {});
    Fill(w);
    // Sorted by descending pressure, so the CSV must follow the shown order, not the order the
    // folder was read in.
    w.Table->sortByColumn(int(SummaryColumn::kFanPressure), Qt::DescendingOrder);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("сводка.csv"));
    QVERIFY(w.ExportCsv(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    // Each line, the last one included, ends in CRLF, so splitting leaves an empty last element;
    // the loop below skips it.
    QVERIFY(csv.endsWith(QStringLiteral("\r\n")));
    // Fields are separated by semicolons, and the numbers keep the window's comma, e.g. 22193,15.
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(),
             QStringLiteral("file;kind;variant;name;message;fan_flow;fan_pressure;fan_temperature;"
                            "chosen_fan;failed_checks;smoke_mass_flow;smoke_volume_flow;"
                            "smoke_temperature;supply_mass_flow"));
    QVERIFY(lines.contains(
        QStringLiteral("ПД/residential_lift_shaft.isrprj;supply_ventilation;2;Жилой дом поз. 3. "
                       "Лифт для пожарных подразделений;;22193,15;269,13;;;1;;;;8,84")));
    QVERIFY(lines.contains(
        QStringLiteral("atrium_gallery.smkprj;smoke_exhaust;3;Бизнес-центр «Меридиан». Атриум, "
                       "пожар под галереей 1 яруса;;110822,83;378,88;64,01;;;31,1;107433,25;"
                       "65,62;")));
    // The rows in the table's order; a message of several lines is one quoted
    // field, so the rows of the files that were not read start on their own.
    QStringList files;
    // A line counts as the start of a row only when its first field ends in "prj". This leaves out
    // the header and the continuation lines of a quoted message that spans several lines.
    for (const QString& line : lines) {
      if (line.isEmpty() || line == lines.first()) continue;
      const QString first = line.section(QLatin1Char(';'), 0, 0);
      if (first.endsWith(QStringLiteral("prj"))) files << first;
    }
    QStringList shown = Column(w, SummaryColumn::kFile);
    // The CSV writes paths with forward slashes, so the shown paths are converted before they are
    // compared.
    for (QString& f : shown) f = QDir::fromNativeSeparators(f);
    QCOMPARE(files, shown);
    QCOMPARE(files.first(), QStringLiteral("atrium_gallery.smkprj"));  // 378,88 Па
  }

  void pdfExportIsALandscapeA4Table() {
    BuildingSummaryWindow w(root_, ',', {});
    Fill(w);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("сводка.pdf"));
    QVERIFY(w.ExportPdf(path));
    const QString info = Pdfinfo(path);
    if (info.isEmpty()) QSKIP("pdfinfo (poppler-utils) is needed to read the PDF back");
    // The whole 13-row table must fit on a single page.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // 841 or 842 by 595 points is A4 on its side, with some leeway for how the width is rounded.
    QVERIFY2(
        info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595"))),
        qPrintable(info));
    // The document's title holds the root in native form, as the window's caption does.
    QVERIFY2(info.contains(QStringLiteral("Сводка по зданию: ") + QDir::toNativeSeparators(root_)),
             qPrintable(info));
    // The printed table is the shown one, marks and all.
    const SummaryPrint print = w.PrintTable();
    // PrintTable follows the view, so its rows are indexed by the view row from ViewRowOf, marks
    // included.
    QCOMPARE(int(print.rows.size()), kFolderRows);
    const int lift = ViewRowOf(w, Supply("residential_lift_shaft.isrprj"));
    QCOMPARE(print.rows[std::size_t(lift)].cells[int(SummaryColumn::kFanFlow)],
             QStringLiteral("22193,15"));
    QCOMPARE(print.rows[std::size_t(lift)].mark, SummaryMark::kFailedChecks);
    QCOMPARE(print.columns[std::size_t(SummaryColumn::kFanFlow)].heading,
             QStringLiteral("Расход вентилятора, м³/ч"));
  }

  void mainWindowMenuOpensOneSummaryAFolderAndItsRowsOpenProjects() {
    TFormMain main;
    main.SkipFirstActivation();
    main.resize(1000, 700);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The first menu of the main window must offer the summary action.
    QMenu* file_menu = main.menuBar()->actions().first()->menu();
    QVERIFY(file_menu->actions().contains(main.ActionBuildingSummary));

    // The folder dialog answered from inside its own event loop.
    QTimer::singleShot(0, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(dialog->objectName(), QStringLiteral("SummaryFolderDialog"));
      QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
      dialog->setDirectory(root_);
      dialog->selectFile(root_);
      static_cast<QDialog*>(dialog)->accept();  // as "Choose" does
    });
    // trigger() stays inside the folder dialog's own event loop. The zero-delay timer queued above
    // fires there and accepts the dialog, so trigger() can return.
    main.ActionBuildingSummary->trigger();
    QList<BuildingSummaryWindow*> windows = main.findChildren<BuildingSummaryWindow*>();
    QCOMPARE(windows.size(), 1);
    BuildingSummaryWindow* summary = windows.first();
    QVERIFY(summary->isWindow());
    // The folder is stored in cleaned form, which lets the same folder written another way be
    // recognised below.
    QCOMPARE(summary->Folder(), QDir::cleanPath(root_));
    QCOMPARE(summary->windowTitle(), QStringLiteral("Сводка по зданию: ") + root_);
    QTRY_VERIFY_WITH_TIMEOUT(!summary->IsFilling(), 120000);
    QCOMPARE(summary->Table->model()->rowCount(), kFolderRows);

    // The same folder again: the same window.
    QCOMPARE(main.ShowBuildingSummary(root_ + QStringLiteral("/.")), summary);
    QCOMPARE(main.findChildren<BuildingSummaryWindow*>().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!summary->IsFilling(), 120000);

    // A row opens its project in the window of its kind, whose own "&Файл"
    // still offers the summary.
    summary->OpenViewRow(ViewRowOf(*summary, Supply("office_stairwell.isrprj")));
    // Opening a row creates a task window of the project's own kind, here supply ventilation.
    QCOMPARE(main.TaskWindows().size(), 1);
    TaskWindow* task = main.TaskWindows().first();
    QCOMPARE(task->kind(), TaskKind::SupplyVentilation);
    QCOMPARE(QFileInfo(task->ProjectFileName()).absoluteFilePath(),
             QDir(root_).filePath(kSupplyFolder + "/office_stairwell.isrprj"));
    // The menu bar may change once a task window is active. The check therefore waits until the
    // first menu is again the one named "MenuFile" and still offers the summary.
    QTRY_COMPARE(main.menuBar()->actions().first()->menu()->objectName(),
                 QStringLiteral("MenuFile"));
    QVERIFY(
        main.menuBar()->actions().first()->menu()->actions().contains(main.ActionBuildingSummary));

    // Esc puts the summary away.
    QPointer<BuildingSummaryWindow> guard(summary);
    summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summary));
    // Esc on the table closes the summary, and the window is deleted, as the null QPointer shows.
    QTest::keyClick(summary->Table, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
  }

 private:
  // Owns the per-test copy of the building folder; root_ is its path.
  std::unique_ptr<QTemporaryDir> folder_;
  QString root_;
};

QTEST_MAIN(BuildingSummaryWindowTest)
#include "building_summary_window_test.moc"
