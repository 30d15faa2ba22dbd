/*
 * Shows a CHM help archive in a window with a contents tree beside a browser that reads resources
 * only from the archive. ShowContents checks the file in a child process and opens it, then gives
 * the archive to the one live window or creates that window. SetArchive rebuilds the tree and goes
 * to the default topic. Help-scheme links are resolved inside the archive and other links go to
 * the desktop. Each page change selects the matching tree item, and the browser's history drives
 * Back and Forward.
 */
#include "shell/help_window.h"

#include <QAction>
#include <QDesktopServices>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>

#include "common/help_update.h"
#include "shell/help_file_check.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"

namespace loris {
namespace {

// Pages are addressed as "help:/page.html", so that QUrl resolves relative
// links against the page shown exactly as a browser would.
const QString kScheme = QStringLiteral("help");

// Splits off a fragment: "dir/page.html#part" gives path "dir/page.html" and fragment "part";
// without a '#', the whole string is the path.
QUrl PageUrl(const QString& archive_path) {
  QUrl url;
  url.setScheme(kScheme);
  const qsizetype hash = archive_path.indexOf(QLatin1Char('#'));
  url.setPath(hash < 0 ? archive_path : archive_path.left(hash));
  if (hash >= 0) url.setFragment(archive_path.mid(hash + 1));
  return url;
}

constexpr int kPathRole = Qt::UserRole;

// Guarded pointer to the single help window; it turns null when the window deletes itself on
// close.
QPointer<THelpWindow>& TheWindow() {
  static QPointer<THelpWindow> window;
  return window;
}

}  // namespace

// Reads every resource of a page (the page itself, its pictures and style
// sheet) from the archive; nothing is read from the disk or the network.
class THelpBrowser : public QTextBrowser {
 public:
  explicit THelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

  // Not owned: the window holds the archive and resets this pointer whenever the archive changes.
  const ChmArchive* archive = nullptr;

  QVariant loadResource(int type, const QUrl& name) override {
    if (archive == nullptr) return {};
    QUrl url = name;
    // Relative names are resolved against the page shown, then mapped to an archive path by
    // ResolveChmLink from the root. Any other scheme, or a path that cannot be resolved, gives no
    // resource.
    if (url.isRelative()) url = source().resolved(name);
    if (url.scheme() != kScheme) return {};
    const std::optional<std::string> path = ResolveChmLink("/", FromQt(url.path()));
    if (!path) return {};
    const std::optional<std::string> bytes = archive->Read(*path);
    if (!bytes) return {};
    const QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
    // Pages and style sheets are returned as text decoded from UTF-8; other resources, such as
    // pictures, are returned as raw bytes.
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
      return QString::fromUtf8(data);
    }
    return data;
  }
};

THelpWindow::THelpWindow(std::unique_ptr<ChmArchive> archive, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName(QStringLiteral("THelpWindow"));
  setWindowTitle(QStringLiteral("ЛОРИС-Дым: справка"));
  // Deleted when closed, which clears the guarded pointer, so the next ShowContents builds a new
  // window.
  setAttribute(Qt::WA_DeleteOnClose);

  contents_ = new QTreeWidget(this);
  contents_->setObjectName(QStringLiteral("ContentsTree"));
  contents_->setHeaderHidden(true);
  contents_->setColumnCount(1);
  browser_ = new THelpBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  // Links are followed here: pages come from the archive, web addresses go
  // to the user's browser.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({300, 880});
  setCentralWidget(splitter);

  auto* bar = addToolBar(QStringLiteral("Навигация"));
  bar->setObjectName(QStringLiteral("HelpToolBar"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ActionBack = bar->addAction(QStringLiteral("Назад"));
  ActionBack->setObjectName(QStringLiteral("ActionBack"));
  ActionBack->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  ActionBack->setToolTip(QStringLiteral("Назад (Alt+Влево)"));
  ActionForward = bar->addAction(QStringLiteral("Вперед"));
  ActionForward->setObjectName(QStringLiteral("ActionForward"));
  ActionForward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  ActionForward->setToolTip(QStringLiteral("Вперед (Alt+Вправо)"));
  ActionHome = bar->addAction(QStringLiteral("Содержание"));
  ActionHome->setObjectName(QStringLiteral("ActionHome"));
  ActionHome->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
  ActionHome->setToolTip(QStringLiteral("Начальная страница (Alt+Home)"));
  bar->addSeparator();
  QAction* close = bar->addAction(QStringLiteral("Закрыть"));
  close->setObjectName(QStringLiteral("ActionClose"));
  // Disabled until the browser reports history; the signals connected below keep them in step.
  ActionBack->setEnabled(false);
  ActionForward->setEnabled(false);

  connect(ActionBack, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(ActionForward, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(ActionHome, &QAction::triggered, this, &THelpWindow::ShowHome);
  connect(close, &QAction::triggered, this, &QWidget::close);
  connect(browser_, &QTextBrowser::backwardAvailable, ActionBack, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, ActionForward, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &THelpWindow::FollowLink);
  // Every page change, whether by link, history or tree, selects the page's entry in the contents.
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this](const QUrl& url) { SelectInContents(url.path()); });
  // Skipping the page already shown keeps a click that also raises itemClicked from loading the
  // current page again.
  connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    const QString path = item->data(0, kPathRole).toString();
    if (!path.isEmpty() && path != CurrentPage()) ShowPage(path);
  });
  connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const QString path = item->data(0, kPathRole).toString();
    if (!path.isEmpty() && path != CurrentPage()) ShowPage(path);
  });

  resize(1180, 720);
  // Called last, once the browser and tree exist, since SetArchive fills both.
  SetArchive(std::move(archive));
}

THelpWindow::~THelpWindow() = default;

THelpWindow* THelpWindow::ShowContents(QWidget* parent) {
  // The help file comes from HelpFileToShow over the program's help folders.
  return ShowContents(parent, HelpFileToShow(ProgramHelpFolders()));
}

THelpWindow* THelpWindow::ShowContents(QWidget* parent, const std::filesystem::path& help_file) {
  // Read through in a child first: a file that would crash the reader never
  // gets into this process.
  if (std::optional<std::string> refused = CheckHelpFile(help_file)) {
    ShowMessageBox(parent, Message{Severity::kError, *refused});
    return nullptr;
  }
  // Opened again here after the child's check; an error still ends in a message box and no window.
  ChmOpenResult opened = ChmArchive::Open(help_file);
  if (!opened.ok()) {
    ShowMessageBox(parent, Message{Severity::kError, opened.error});
    return nullptr;
  }
  QPointer<THelpWindow>& window = TheWindow();
  if (window) {
    window->SetArchive(std::move(opened.archive));
  } else {
    // A window of its own, not a child of the main window: it stays usable
    // beside the task windows and has its own place in the task bar.
    window = new THelpWindow(std::move(opened.archive));
  }
  window->show();
  // Clears only the minimized flag, so a minimized window is restored and a maximized one stays
  // maximized.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
  return window;
}

void THelpWindow::SetArchive(std::unique_ptr<ChmArchive> archive) {
  // Cleared before the assignment below releases the old archive, so the browser holds no pointer
  // to it meanwhile; history of the old archive's pages is dropped too.
  browser_->archive = nullptr;
  browser_->clearHistory();
  archive_ = std::move(archive);
  browser_->archive = archive_.get();
  if (!archive_->Title().empty()) {
    setWindowTitle(ToQt(archive_->Title()));
  }
  FillContents();
  // A new archive may hold a page of the same name with other text: the page
  // shown is read again even when its address stays.
  const bool same_page = CurrentPage() == ToQt(archive_->DefaultTopic());
  ShowHome();
  if (same_page) browser_->reload();
  // Cleared again so the home page starts a fresh history and Back stays disabled.
  browser_->clearHistory();
}

void THelpWindow::FillContents() {
  contents_->clear();
  // The std::function refers to itself by reference to recurse into children; a null parent makes
  // a top-level item.
  std::function<void(const std::vector<ChmTopic>&, QTreeWidgetItem*)> add =
      [&](const std::vector<ChmTopic>& topics, QTreeWidgetItem* parent) {
        for (const ChmTopic& topic : topics) {
          auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
          item->setText(0, ToQt(topic.title));
          item->setData(0, kPathRole, ToQt(topic.local));
          add(topic.children, item);
        }
      };
  add(archive_->Contents(), nullptr);
  contents_->expandAll();
}

void THelpWindow::ShowPage(const QString& archive_path) {
  browser_->setSource(PageUrl(archive_path), QTextDocument::HtmlResource);
}

void THelpWindow::ShowHome() { ShowPage(ToQt(archive_->DefaultTopic())); }

QTextBrowser* THelpWindow::Browser() const { return browser_; }

QString THelpWindow::CurrentPage() const { return browser_->source().path(); }

void THelpWindow::FollowLink(const QUrl& url) {
  // Relative links are resolved against the current page, the same way loadResource resolves them.
  const QUrl target = url.isRelative() ? browser_->source().resolved(url) : url;
  if (target.scheme() != kScheme) {
    // Any other scheme, such as http or mailto, is handed to the desktop's default handler.
    QDesktopServices::openUrl(target);
    return;
  }
  const std::optional<std::string> path = ResolveChmLink("/", FromQt(target.path()));
  if (!path) return;
  QUrl page = PageUrl(ToQt(*path));
  // The fragment is carried over so the browser scrolls to the anchor on the target page.
  page.setFragment(target.fragment());
  browser_->setSource(page, QTextDocument::HtmlResource);
}

void THelpWindow::SelectInContents(const QString& page) {
  for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
    if ((*it)->data(0, kPathRole).toString() == page) {
      // The tree's signals are blocked while the browser's page drives the selection.
      const QSignalBlocker quiet(contents_);
      contents_->setCurrentItem(*it);
      contents_->scrollToItem(*it);
      return;
    }
  }
  // A page absent from the contents leaves no item selected.
  contents_->clearSelection();
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
  // Esc puts the help away, as it does every window that is opened to be read.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace loris
