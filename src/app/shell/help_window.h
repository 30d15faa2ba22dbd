#pragma once
// The help window: the table of contents of the help file on the left, the
// page on the right, read straight from the compiled help archive.
#include <QMainWindow>
#include <QUrl>
#include <memory>

#include "common/chm_archive.h"

class QAction;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace loris {

class THelpBrowser;

class THelpWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Takes an opened archive and shows its start page.
  explicit THelpWindow(std::unique_ptr<ChmArchive> archive, QWidget* parent = nullptr);
  ~THelpWindow() override;

  // "Инструкция" of the main window: opens the help file anew (it may have
  // been replaced since), shows its start page in the one help window of the
  // program and raises it. The file is read through in a child process
  // first (help_file_check). A missing or damaged file is reported in a box
  // over `parent`; null then.
  static THelpWindow* ShowContents(QWidget* parent);
  // The same for a help file of the caller's choosing.
  static THelpWindow* ShowContents(QWidget* parent, const std::filesystem::path& help_file);

  // Replaces the archive and shows its start page.
  void SetArchive(std::unique_ptr<ChmArchive> archive);
  // Shows a page by its archive path ("/smoke_exhaust.html", a fragment may follow).
  void ShowPage(const QString& archive_path);
  void ShowHome();

  QTextBrowser* Browser() const;
  QTreeWidget* ContentsTree() const { return contents_; }
  // The archive path of the page shown ("/index.html").
  QString CurrentPage() const;

  QAction* ActionBack = nullptr;
  QAction* ActionForward = nullptr;
  QAction* ActionHome = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillContents();
  void FollowLink(const QUrl& url);
  void SelectInContents(const QString& page);

  std::unique_ptr<ChmArchive> archive_;
  QTreeWidget* contents_ = nullptr;
  THelpBrowser* browser_ = nullptr;
};

}  // namespace loris
