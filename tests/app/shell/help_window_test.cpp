#include "shell/help_window.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "shell/help_file_check.h"

using namespace loris;

namespace {

const std::filesystem::path kHelpFile = LORIS_SHIPPED_HELP;

// Runs `handle` on the next modal window once it is shown (polling, bounded).
void WhenModal(std::function<void(QWidget*)> handle, int tries = 500) {
  QTimer::singleShot(10, [handle, tries] {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
      handle(modal);
    } else if (tries > 0) {
      WhenModal(handle, tries - 1);
    }
  });
}

QString FirstHeading(const QTextBrowser* browser) {
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 1) return block.text();
  }
  return {};
}

QTreeWidgetItem* ItemFor(QTreeWidget* tree, const QString& page) {
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    if ((*it)->data(0, Qt::UserRole).toString() == page) return *it;
  }
  return nullptr;
}

// Clicks the first link of the page shown whose target ends with `target`.
bool ClickLink(QTextBrowser* browser, const QString& target) {
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isAnchor() ||
          !fragment.charFormat().anchorHref().endsWith(target)) {
        continue;
      }
      QTextCursor cursor(browser->document());
      cursor.setPosition(fragment.position() + 1);
      const QRect place = browser->cursorRect(cursor);
      QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, place.center());
      return true;
    }
  }
  return false;
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void showsStartPageContentsFollowsLinksAndGoesBack();
  void reusesTheOneWindowAndReopensTheFile();
  void missingOrDamagedFileIsReported();
  void fileThatCrashesTheReaderIsReportedNotOpened();
};

void HelpWindowTest::initTestCase() { SetHelpCheckProgram(QStringLiteral(LORIS_PROGRAM)); }

void HelpWindowTest::showsStartPageContentsFollowsLinksAndGoesBack() {
  THelpWindow* w = THelpWindow::ShowContents(nullptr, kHelpFile);
  QVERIFY(w);
  QVERIFY(QTest::qWaitForWindowExposed(w));
  QVERIFY(!w->parentWidget());  // a window of its own
  QCOMPARE(w->CurrentPage(), QStringLiteral("/index.html"));
  QCOMPARE(FirstHeading(w->Browser()), QStringLiteral("ЛОРИС-Дым"));
  QVERIFY(!w->ActionBack->isEnabled());

  // The tree holds the Russian titles and marks the page shown.
  QTreeWidget* tree = w->ContentsTree();
  QTreeWidgetItem* start = ItemFor(tree, QStringLiteral("/index.html"));
  QVERIFY(start);
  QCOMPARE(start->text(0), QStringLiteral("ЛОРИС-Дым: справка"));
  QCOMPARE(tree->currentItem(), start);

  // A contents item opens its page.
  QTreeWidgetItem* method = ItemFor(tree, QStringLiteral("/smoke_method.html"));
  QVERIFY(method);
  QCOMPARE(method->parent(), ItemFor(tree, QStringLiteral("/smoke_exhaust.html")));
  tree->scrollToItem(method);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(method).center());
  QCOMPARE(w->CurrentPage(), QStringLiteral("/smoke_method.html"));
  QCOMPARE(FirstHeading(w->Browser()), QStringLiteral("Методика расчета дымоудаления"));
  // Its picture comes from the archive too.
  QVERIFY(!w->Browser()
               ->document()
               ->resource(QTextDocument::ImageResource,
                          QUrl(QStringLiteral("pictures/smoke_layer.png")))
               .isNull());

  // A link of the page leads on, and the tree follows.
  QVERIFY(ClickLink(w->Browser(), QStringLiteral("fan_selection.html")));
  QTRY_COMPARE(w->CurrentPage(), QStringLiteral("/fan_selection.html"));
  QCOMPARE(FirstHeading(w->Browser()), QStringLiteral("Подбор вентиляторов дымоудаления"));
  QCOMPARE(tree->currentItem(), ItemFor(tree, QStringLiteral("/fan_selection.html")));

  // Back (Alt+Left) returns, Forward (Alt+Right) goes again.
  QTest::keyClick(w, Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(w->CurrentPage(), QStringLiteral("/smoke_method.html"));
  QCOMPARE(tree->currentItem(), method);
  QVERIFY(w->ActionForward->isEnabled());
  QTest::keyClick(w, Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(w->CurrentPage(), QStringLiteral("/fan_selection.html"));
  w->ActionHome->trigger();
  QCOMPARE(w->CurrentPage(), QStringLiteral("/index.html"));
  // Esc puts the window away.
  QTest::keyClick(w->Browser(), Qt::Key_Escape);
  QVERIFY(!w->isVisible());
}

void HelpWindowTest::reusesTheOneWindowAndReopensTheFile() {
  QTemporaryDir folder;
  const std::filesystem::path copy =
      folder.filePath(QStringLiteral("LORIS_Smoke.chm")).toStdString();
  std::filesystem::copy_file(kHelpFile, copy);
  QPointer<THelpWindow> first = THelpWindow::ShowContents(nullptr, copy);
  QVERIFY(first);
  first->ShowPage(QStringLiteral("/supply.html"));
  // The file is replaced while the window is open (a help update): the menu
  // opens it anew and shows its start page in the same window.
  std::filesystem::remove(copy);
  std::filesystem::copy_file(kHelpFile, copy);
  THelpWindow* second = THelpWindow::ShowContents(nullptr, copy);
  QCOMPARE(second, first.data());
  QCOMPARE(second->CurrentPage(), QStringLiteral("/index.html"));
  QVERIFY(!second->ActionBack->isEnabled());
  second->close();
  QTRY_VERIFY(first.isNull());  // closing frees it; the next use makes a new one
}

void HelpWindowTest::missingOrDamagedFileIsReported() {
  QTemporaryDir folder;
  const QString damaged = folder.filePath(QStringLiteral("damaged.chm"));
  {
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("ITSF and nothing else");
  }
  const struct {
    QString path;
    QString reason;
  } cases[] = {{folder.filePath(QStringLiteral("LORIS_Smoke.chm")), QStringLiteral("не найден")},
               {damaged, QStringLiteral("поврежден")}};
  for (const auto& c : cases) {
    QString shown;
    WhenModal([&shown](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        shown = box->text();
        box->accept();
      }
    });
    QVERIFY(!THelpWindow::ShowContents(nullptr, c.path.toStdString()));
    QVERIFY2(shown.contains(c.path), qPrintable(shown));
    QVERIFY2(shown.contains(c.reason), qPrintable(shown));
  }
}

// These copies crash chmlib when it reads them in this process; the window
// reports them as damaged, and the test's own process lives on to show the
// good file in the window that was open before.
void HelpWindowTest::fileThatCrashesTheReaderIsReportedNotOpened() {
  QPointer<THelpWindow> open = THelpWindow::ShowContents(nullptr, kHelpFile);
  QVERIFY(open);
  open->ShowPage(QStringLiteral("/supply.html"));
  for (const char* name : {"crash_320.chm", "crash_1432.chm", "crash_2226.chm"}) {
    const QString path = QStringLiteral(LORIS_TEST_DATA_DIR "/help/") + QLatin1String(name);
    QVERIFY(QFile::exists(path));
    QString shown;
    WhenModal([&shown](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        shown = box->text();
        box->accept();
      }
    });
    QVERIFY(!THelpWindow::ShowContents(nullptr, path.toStdString()));
    QVERIFY2(shown.contains(path), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("поврежден")), qPrintable(shown));
    QVERIFY(open);
    QCOMPARE(open->CurrentPage(), QStringLiteral("/supply.html"));
  }
  QCOMPARE(THelpWindow::ShowContents(nullptr, kHelpFile), open.data());
  open->close();
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
