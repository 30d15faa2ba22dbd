// The print preview window on real widgets: its pages, page by page, the
// files it saves, loads and exports, and Esc.
#include "reports/print_preview.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "reports/fan_sheets.h"

namespace loris {
namespace {

// Builds a series sheet with one curve, one label and one table row for each size from 1 to
// `sizes`, then sets the title to `name`, which the windows use as their title. The tests expect
// 90 sizes to fill three pages and two or three sizes to fill one.
PreparedPages SeriesPages(int sizes, const std::string& name) {
  SeriesSheetData data;
  data.report_title = "ЛОРИС: Печать характеристик выбранной серии вентиляторов:";
  data.heading = "Характеристики вентиляторов: " + name;
  data.left_axis = "Полное давление при т-ре 20°C, Па";
  for (int i = 1; i <= sizes; ++i) {
    // Curve i runs from (1000·i, 300) to (2000·i, 100). For i = 2 that is (2000, 300) to (4000,
    // 100), and its label sits between them at (3000, 200).
    data.curves.push_back({{1000.0 * i, 300}, {2000.0 * i, 100}});
    data.labels.push_back({{1500.0 * i, 200}, std::to_string(i)});
    data.rows.push_back({std::to_string(i), name + " " + std::to_string(i), "1400", "+", "-"});
  }
  // The title is overwritten after printing, so it does not depend on what PrintSeriesSheet puts
  // there.
  PreparedPages pages = PrintSeriesSheet(data, QString());
  pages.title = QString::fromStdString(name);
  return pages;
}

// Runs each of `steps` on the next modal window that opens (a file dialog,
// a message box) while `trigger` runs, in turn; a watchdog closes what a
// failed step leaves open.
void WithModals(const std::function<void()>& trigger,
                const std::vector<std::function<void(QWidget*)>>& steps) {
  // `done` counts the steps already run and indexes the next one. `last` holds the modal that was
  // already handed to a step, so a dialog still closing is not handled twice.
  std::size_t done = 0;
  QWidget* last = nullptr;
  QTimer poll;
  poll.setInterval(20);
  // Timers keep firing inside the nested event loop a modal dialog runs, so the poll reaches the
  // dialog while trigger() is still blocked in it.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // Waits while no new, visible modal is up, and does nothing once every step has run.
    if (done == steps.size() || modal == nullptr || modal == last || !modal->isVisible()) return;
    // The preview can itself be the modal window when opened by ShowPrintPreview, and it is never
    // a step's target.
    if (qobject_cast<PrintPreviewWindow*>(modal)) return;
    last = modal;
    steps[done++](modal);
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    // Closes modals one by one, letting each close take effect before the next check, and stops at
    // the preview so the window under test survives.
    while (QWidget* modal = QApplication::activeModalWidget()) {
      if (qobject_cast<PrintPreviewWindow*>(modal)) break;
      modal->close();
      QCoreApplication::processEvents();
    }
  });
  poll.start();
  watchdog.start(10000);
  trigger();
  // Stopped at once, so no step runs on a modal that opens after trigger() has returned.
  poll.stop();
  // A step whose modal never opened, or opened only after the watchdog fired, leaves `done` short
  // and fails here.
  QCOMPARE(done, steps.size());
}

void WithModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& steps) {
  WithModals(trigger, {steps});
}

// Types the file's name into the dialog and accepts it. Typed, not through
// selectFile(), which leaves the name field alone once it has the focus.
void ChooseFile(QWidget* modal, const QString& path, QFileDialog::AcceptMode mode) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  // QVERIFY in a helper returns only from the helper; the test goes on but is marked failed.
  QVERIFY(dialog != nullptr);
  QCOMPARE(dialog->acceptMode(), mode);
  // The folder is set and then only the bare name is typed, so the field holds a plain name.
  dialog->setDirectory(QFileInfo(path).absolutePath());
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(name != nullptr);
  name->setText(QFileInfo(path).fileName());
  static_cast<QDialog*>(dialog)->accept();
  // A dialog that refuses the name stays visible, and that is caught here rather than by the
  // watchdog.
  QVERIFY2(!dialog->isVisible(), "the dialog did not take the file");
}

// Each private slot is one test, run in the order declared.
class PrintPreviewTest : public QObject {
  Q_OBJECT
 private slots:
  void pagesAreWalkedByTheToolbar();
  void zoomCommands();
  void savedPagesLoadBackAndLoadingReplacesThePages();
  void damagedFileIsRefusedWithAMessage();
  void pdfExport();
  void escapeClosesTheModalPreview();
};

void PrintPreviewTest::pagesAreWalkedByTheToolbar() {
  PrintPreviewWindow window(SeriesPages(90, "ГАРТ"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.PageCount(), 3);
  QCOMPARE(window.CurrentPage(), 1);
  // The label shows the total after "из", with the padding trimmed.
  QCOMPARE(window.PageTotal->text().trimmed(), QStringLiteral("из 3"));
  QCOMPARE(window.windowTitle(), QStringLiteral("ГАРТ"));
  // On the first page the backward commands are disabled.
  QVERIFY(!window.ActionFirst->isEnabled());
  QVERIFY(!window.ActionPrevious->isEnabled());

  struct Step {
    QAction* action;
    int page;
  };
  // The third Next, already on the last page, must stay on page 3.
  const Step steps[] = {{window.ActionNext, 2},  {window.ActionNext, 3},
                        {window.ActionNext, 3},  {window.ActionPrevious, 2},
                        {window.ActionFirst, 1}, {window.ActionLast, 3}};
  for (const Step& step : steps) {
    step.action->trigger();
    QCOMPARE(window.CurrentPage(), step.page);
    // The page number box follows every move made from the toolbar.
    QCOMPARE(window.PageNumber->value(), step.page);
  }
  QVERIFY(!window.ActionNext->isEnabled());
  QVERIFY(!window.ActionLast->isEnabled());
  QVERIFY(window.ActionFirst->isEnabled());

  // The page number box goes to the page typed.
  window.PageNumber->setValue(2);
  QCOMPARE(window.CurrentPage(), 2);
  QVERIFY(window.ActionNext->isEnabled() && window.ActionPrevious->isEnabled());
}

void PrintPreviewTest::zoomCommands() {
  PrintPreviewWindow window(SeriesPages(3, "ВИХРЬ-ДУ"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.ActionFitPage->trigger();
  QCOMPARE(window.Preview->zoomMode(), QPrintPreviewWidget::FitInView);
  // The fit-to-page factor is the reference the custom zooms are measured against.
  const double whole = window.Preview->zoomFactor();
  window.ActionZoomIn->trigger();
  QCOMPARE(window.Preview->zoomMode(), QPrintPreviewWidget::CustomZoom);
  QVERIFY(window.Preview->zoomFactor() > whole);
  // Two steps out are taken, since one may only undo the step in.
  window.ActionZoomOut->trigger();
  window.ActionZoomOut->trigger();
  QVERIFY(window.Preview->zoomFactor() < whole);
  window.ActionFitWidth->trigger();
  QCOMPARE(window.Preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
}

void PrintPreviewTest::savedPagesLoadBackAndLoadingReplacesThePages() {
  QTemporaryDir dir;
  // A non-ASCII file name checks that paths survive the save and the dialog.
  const QString saved = dir.filePath(QStringLiteral("гарт.qrp"));
  PrintPreviewWindow window(SeriesPages(90, "ГАРТ"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  WithModal([&] { window.ActionSave->trigger(); },
            [&](QWidget* m) { ChooseFile(m, saved, QFileDialog::AcceptSave); });
  PreparedPages read;
  QString error;
  // The file is read back on its own, apart from the window, to prove what was written.
  QVERIFY2(LoadPreparedPages(saved, &read, &error), qPrintable(error));
  QCOMPARE(read.pages.size(), 3);
  QCOMPARE(window.Status->currentMessage(), QStringLiteral("Страницы сохранены в файл ") + saved);
  QCOMPARE(read.title, QStringLiteral("ГАРТ"));

  // Another sheet's file replaces what the preview shows.
  const QString other = dir.filePath(QStringLiteral("вихрь.qrp"));
  // SavePreparedPages reports success through an empty `error`.
  QVERIFY(SavePreparedPages(SeriesPages(2, "ВИХРЬ-ДУ"), other).error.isEmpty());
  // Moving to the last page first shows that loading resets the position to page 1.
  window.ActionLast->trigger();
  WithModal([&] { window.ActionLoad->trigger(); },
            [&](QWidget* m) { ChooseFile(m, other, QFileDialog::AcceptOpen); });
  QCOMPARE(window.PageCount(), 1);
  QCOMPARE(window.CurrentPage(), 1);
  QCOMPARE(window.windowTitle(), QStringLiteral("ВИХРЬ-ДУ"));
  QCOMPARE(window.PageTotal->text().trimmed(), QStringLiteral("из 1"));
  QCOMPARE(window.Status->currentMessage(), QStringLiteral("Страницы загружены из файла ") + other);

  // And the first file brings the three pages back.
  QVERIFY(window.LoadPagesFrom(saved));
  QCOMPARE(window.PageCount(), 3);
  QCOMPARE(window.Pages().title, QStringLiteral("ГАРТ"));
}

void PrintPreviewTest::damagedFileIsRefusedWithAMessage() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("damaged.qrp"));
  QVERIFY(SavePreparedPages(SeriesPages(90, "ГАРТ"), path).error.isEmpty());
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  // The damaged copy is written back at the same length, so only the flipped byte differs.
  QByteArray bytes = file.readAll();
  // A byte inside the first page picture: its checksum no longer holds.
  bytes[bytes.size() / 3] = char(bytes[bytes.size() / 3] ^ 0x5a);
  file.seek(0);
  file.write(bytes);
  file.close();

  PrintPreviewWindow window(SeriesPages(2, "ВИХРЬ-ДУ"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QString text;
  // Two modals in turn: the open dialog, then the box that refuses the file.
  WithModals([&] { window.ActionLoad->trigger(); },
             {[&](QWidget* m) { ChooseFile(m, path, QFileDialog::AcceptOpen); },
              [&](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                QVERIFY(box != nullptr);
                text = box->text();
                box->accept();
              }});
  QCOMPARE(text, QStringLiteral("Файл \"%1\" не является файлом подготовленных страниц или "
                                "поврежден.")
                     .arg(path));
  // A refused file leaves the shown pages, the title and the status bar as they were.
  QCOMPARE(window.PageCount(), 1);
  QCOMPARE(window.windowTitle(), QStringLiteral("ВИХРЬ-ДУ"));
  QVERIFY(window.Status->currentMessage().isEmpty());
}

void PrintPreviewTest::pdfExport() {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("лист.pdf"));
  PrintPreviewWindow window(SeriesPages(90, "ГАРТ"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  WithModal([&] { window.ActionPdf->trigger(); },
            [&](QWidget* m) { ChooseFile(m, pdf, QFileDialog::AcceptSave); });
  QFile file(pdf);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  QVERIFY(bytes.startsWith("%PDF-"));
  // Counts page objects under either line ending; "/Type /Pages" is not matched, because an "s"
  // follows instead of a line end.
  QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 3);
  QCOMPARE(window.Status->currentMessage(), QStringLiteral("Страницы сохранены в PDF ") + pdf);
}

void PrintPreviewTest::escapeClosesTheModalPreview() {
  bool shown = false;
  // Queued before ShowPrintPreview blocks, so it runs inside the preview's modal loop. QTRY_VERIFY
  // waits until the preview is the active modal.
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY(qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget()));
    QWidget* preview = QApplication::activeModalWidget();
    shown = preview->isVisible();
    QTest::keyClick(preview, Qt::Key_Escape);
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    // Closes the preview only if Esc failed, so the test cannot hang.
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  watchdog.start(10000);
  ShowPrintPreview(nullptr, SeriesPages(2, "ВИХРЬ-ДУ"));
  // The watchdog still running means the preview returned before its ten seconds.
  QVERIFY2(watchdog.isActive(), "Esc did not close the preview");
  QVERIFY(shown);
}

}  // namespace
}  // namespace loris

// QTEST_MAIN creates the QApplication the widgets need. The moc include is required because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(loris::PrintPreviewTest)
#include "print_preview_test.moc"
