#pragma once
#include <QList>

#include "shell/task_window.h"

class QMenu;
class QAction;

namespace loris {

// The smoke exhaust calculation window. For now it is the frame only: its
// title, number, own "&Файл" menu and lifecycle inside the main window. The
// wizard pages, the report and the project commands fill it as they are built;
// until then the two project commands stay disabled.
class TMDIChildSmkCalk : public TaskWindow {
  Q_OBJECT
 public:
  explicit TMDIChildSmkCalk(QWidget* parent = nullptr);

  static QString TitleFor(int variant_id);
  QList<MenuEntry> OwnMenus() const override;

 private:
  QMenu* menu_file_ = nullptr;
  QAction* ActionOpenFile = nullptr;
  QAction* ActionSaveFile = nullptr;
};

}  // namespace loris
