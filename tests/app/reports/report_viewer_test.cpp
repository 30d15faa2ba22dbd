/*
 * Checks the report viewer and the export around it, using RTF read from the test data folder:
 * read-only display and copying, the stale banner, refusal of bytes that are not RTF, a centred
 * heading after the scroll bar goes, export to pages, PDF and RTF through the file dialog, the
 * error box when a write fails, and the proposed file name. Dialogs are answered by WhenModal,
 * which polls on a timer. It must therefore be armed before the call that opens the modal dialog,
 * because that call does not return until the dialog closes.
 */
#include "reports/report_viewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <functional>

#include "reports/report_export.h"
#include "reports/rtf_page_setup.h"

using namespace loris;

namespace {

QByteArray ReadTestFile(const char* name) {
  // The folder comes from a compile-time string macro. A file that cannot be opened gives empty
  // bytes, which the tests catch with isEmpty() or a failing LoadRtf.
  QFile file(QStringLiteral(LORIS_TEST_DATA_DIR "/reports/") + QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Runs `handle` on the next modal window once it is shown (polling, bounded).
void WhenModal(std::function<void(QWidget*)> handle, int tries = 500) {
  // Tries every 10 ms, up to 500 times, or about five seconds. `handle` is copied into each timer,
  // because the caller's frame is blocked in, or already past, the dialog. When the tries run out
  // it gives up without running `handle`.
  QTimer::singleShot(10, [handle, tries] {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
      handle(modal);
    } else if (tries > 0) {
      WhenModal(handle, tries - 1);
    }
  });
}

// What the user types into the dialog's file name box.
void TypeFileName(QFileDialog* dialog, const QString& name) {
  // The same approach as ChooseFile: the name is typed into the dialog's own field, found by its
  // object name.
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(edit);
  edit->setText(name);
}

}  // namespace

class ReportViewerTest : public QObject {
  Q_OBJECT
 private slots:
  void showsReportReadOnlyAndCopiesText();
  void staleBannerShowsUntilTheNextReport();
  void refusesBytesThatAreNotRtf();
  void shorterReportKeepsItsHeadingCentred();
  void exportsPagesPdfAndRtfThroughTheDialog();
  void failedExportNamesTheFile();
  void typedNameWithPathIsNotProposed();
};

void ReportViewerTest::showsReportReadOnlyAndCopiesText() {
  ReportViewer viewer;
  viewer.SetBackgroundColour(QColor(255, 251, 240));
  const QByteArray rtf = ReadTestFile("short_report.rtf");
  QVERIFY(!rtf.isEmpty());
  // The colour is set before the report is loaded and must survive the load.
  QVERIFY(viewer.LoadRtf(rtf));
  viewer.resize(600, 400);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));

  QVERIFY(viewer.toPlainText().contains(QStringLiteral("Площадь пола, Ff:")));
  QVERIFY(viewer.toPlainText().contains(QStringLiteral("5 ∙ 4 ∙ 3,9 = 78 м3")));
  // The viewer keeps exactly the bytes it was given, not a re-encoding of the document.
  QCOMPARE(viewer.RtfBytes(), rtf);
  QVERIFY(viewer.isReadOnly());
  QCOMPARE(viewer.lineWrapMode(), QTextEdit::NoWrap);
  QCOMPARE(viewer.BackgroundColour(), QColor(255, 251, 240));
  QCOMPARE(viewer.focusPolicy(), Qt::StrongFocus);

  // Engineers copy values into their notes: select all and copy.
  QApplication::clipboard()->setText(QStringLiteral("before"));
  viewer.setFocus();
  QTest::keyClick(&viewer, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&viewer, Qt::Key_C, Qt::ControlModifier);
  QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("5 ∙ 4 ∙ 3,9 = 78 м3")));
  // Nothing can be typed, cut or pasted into the report.
  const QString text = viewer.toPlainText();
  // Cut, paste and typing must all leave both the text and the stored bytes unchanged.
  QTest::keyClick(&viewer, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(&viewer, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(&viewer, QStringLiteral("abc"));
  QCOMPARE(viewer.toPlainText(), text);
  QCOMPARE(viewer.RtfBytes(), rtf);
}

void ReportViewerTest::staleBannerShowsUntilTheNextReport() {
  ReportViewer viewer;
  QVERIFY(viewer.LoadRtf(ReadTestFile("short_report.rtf")));
  viewer.resize(600, 400);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  QVERIFY(!viewer.IsStale());
  QVERIFY(!viewer.StaleBanner()->isVisible());

  viewer.SetStale(true);
  QVERIFY(viewer.StaleBanner()->isVisible());
  QCOMPARE(viewer.StaleBanner()->text(), StaleReportText());
  // The banner stands over the report, not over its text.
  QVERIFY(viewer.StaleBanner()->geometry().bottom() < viewer.viewport()->geometry().top());

  // Loading any new report clears the stale state.
  QVERIFY(viewer.LoadRtf(ReadTestFile("short_report.rtf")));
  QVERIFY(!viewer.IsStale());
  QVERIFY(!viewer.StaleBanner()->isVisible());
  // With the banner gone, the viewport moves back to the top of the contents.
  QCOMPARE(viewer.viewport()->geometry().top(), viewer.contentsRect().top());
}

void ReportViewerTest::refusesBytesThatAreNotRtf() {
  ReportViewer viewer;
  QVERIFY(viewer.LoadRtf(ReadTestFile("short_report.rtf")));
  // A refused load empties the viewer instead of keeping the previous report.
  QVERIFY(!viewer.LoadRtf(ReadTestFile("not_rtf.txt")));
  QVERIFY(viewer.toPlainText().isEmpty());
  QVERIFY(viewer.RtfBytes().isEmpty());
}

void ReportViewerTest::shorterReportKeepsItsHeadingCentred() {
  // A report long enough for a scroll bar, then the short one: the scroll bar
  // goes, and the centred title must still stand in the middle.
  QByteArray longer = ReadTestFile("short_report.rtf");
  longer.chop(1);  // the closing brace
  // Adds 200 short paragraph pairs, enough for a vertical scroll bar at 400 pixels high.
  for (int i = 0; i < 200; ++i) longer += "\\par line \\par ";
  longer += "}";
  ReportViewer viewer;
  viewer.resize(700, 400);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  QVERIFY(viewer.LoadRtf(longer));
  // Lets the layout and the scroll bar settle before the next load.
  QCoreApplication::processEvents();
  QVERIFY(viewer.LoadRtf(ReadTestFile("short_report.rtf")));
  QCoreApplication::processEvents();

  const QTextBlock title = viewer.document()->findBlock(
      viewer.toPlainText().indexOf(QStringLiteral("РАСЧЕТ СИСТЕМЫ ВЫТЯЖНОЙ")));
  QVERIFY(title.isValid());
  QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QVERIFY(title.layout()->lineCount() > 0);
  // Where the first character is drawn, alignment included.
  const qreal left = title.layout()->lineAt(0).cursorToX(0);
  // A left-aligned line would start near 0. In a 700-pixel viewer a centred title starts well past
  // 100.
  QVERIFY2(left > 100, qPrintable(QString::number(left)));
}

void ReportViewerTest::exportsPagesPdfAndRtfThroughTheDialog() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  ReportViewer viewer;
  QVERIFY(viewer.LoadRtf(ReadTestFile("short_report.rtf")));

  struct Case {
    QString filter;
    QString typed;     // what the user types, without extension
    QString expected;  // the file that must appear
    QByteArray starts;
  };
  // With the page filter, pages get a numbered suffix starting at _1. With the other filters, the
  // typed name simply gets the filter's extension.
  const QList<Case> cases{
      {ReportFileFilters().at(0), "Отчет", "Отчет_1.jpg", QByteArray("\xFF\xD8\xFF", 3)},
      {ReportFileFilters().at(1), "Отчет", "Отчет.pdf", "%PDF-"},
      {ReportFileFilters().at(2), "Отчет", "Отчет.rtf", "{\\rtf1\\ansi\\ansicpg1251"},
      // A typed extension decides, whatever the filter.
      {ReportFileFilters().at(0), "Сводка.pdf", "Сводка.pdf", "%PDF-"},
      {ReportFileFilters().at(1), "Сводка.rtf", "Сводка.rtf", "{\\rtf1\\ansi\\ansicpg1251"},
      {ReportFileFilters().at(2), "Лист.JPG", "Лист_1.jpg", QByteArray("\xFF\xD8\xFF", 3)},
  };
  for (const Case& c : cases) {
    QString seen_title, seen_prefill;
    QStringList seen_filters;
    // Armed before ExportReport, which blocks in the dialog.
    WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      seen_title = dialog->windowTitle();
      seen_filters = dialog->nameFilters();
      // The pre-filled name is read before anything is typed over it.
      seen_prefill = dialog->selectedFiles().value(0);
      dialog->setDirectory(dir.path());
      dialog->selectNameFilter(c.filter);
      // Choosing a type makes its extension the default one.
      emit dialog->filterSelected(c.filter);
      TypeFileName(dialog, dir.filePath(c.typed));
      // accept is called as a slot, as the Save button would.
      QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    QVERIFY(ExportReport(nullptr, viewer, QStringLiteral("Сохранить отчет как текстовый файл"),
                         QStringLiteral("Корпус 1")));
    QCOMPARE(seen_title, QStringLiteral("Сохранить отчет как текстовый файл"));
    QCOMPARE(seen_filters, ReportFileFilters());
    // The proposed name is built from ExportReport's last argument.
    QVERIFY2(seen_prefill.contains(QStringLiteral("/Корпус 1")), qPrintable(seen_prefill));
    QFile written(dir.filePath(c.expected));
    QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(c.expected));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.startsWith(c.starts));
    if (c.expected.endsWith(QStringLiteral(".rtf"))) {
      // A word processor opens it on A4; apart from that, the viewer's bytes.
      QByteArray without = bytes;
      QVERIFY(
          without.contains("\\paperw11906\\paperh16838\\margl783\\margr783\\margt2659"
                           "\\margb1939\\viewkind4"));
      // Removing only the page-setup words must give back the viewer's bytes, so the export adds
      // those words and nothing else.
      without.replace(QByteArray::fromStdString(A4PageControlWords()), "");
      QCOMPARE(without, viewer.RtfBytes());
    }
  }
}

void ReportViewerTest::failedExportNamesTheFile() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // A folder where the first page should go: the write must fail.
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Сбой_1.jpg")));
  ReportViewer viewer;
  QVERIFY(viewer.LoadRtf(ReadTestFile("short_report.rtf")));

  QString box_text;
  // The inner WhenModal is armed from inside the dialog handler, so it catches the error box that
  // opens after the dialog closes.
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    TypeFileName(dialog, dir.filePath(QStringLiteral("Сбой.jpg")));
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    WhenModal([&](QWidget* next) {
      auto* box = qobject_cast<QMessageBox*>(next);
      QVERIFY2(box, next->metaObject()->className());
      QCOMPARE(box->icon(), QMessageBox::Critical);
      box_text = box->text();
      box->button(QMessageBox::Ok)->click();
    });
  });
  QVERIFY(!ExportReport(nullptr, viewer, QStringLiteral("Отчет"), QString()));
  // The message names the page file that failed, not the name that was typed.
  QVERIFY2(box_text.contains(QStringLiteral("Сбой_1.jpg")), qPrintable(box_text));
}

void ReportViewerTest::typedNameWithPathIsNotProposed() {
  // Braces are kept, surrounding blanks are trimmed, any slash or backslash yields no proposal,
  // and an empty name stays empty.
  const QList<QPair<QString, QString>> cases{
      {"Корпус 1}", "Корпус 1}"},
      {"  Склад  ", "Склад"},
      {"../../etc/passwd", ""},
      {"a/b", ""},
      {"a\\b", ""},
      {"", ""},
  };
  for (const auto& [typed, proposed] : cases) {
    QCOMPARE(SuggestedReportFileName(typed), proposed);
  }
}

QTEST_MAIN(ReportViewerTest)
#include "report_viewer_test.moc"
