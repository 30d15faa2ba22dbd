#pragma once
#include <QList>

#include "shell/task_window.h"

class QMenu;

namespace loris {

// The supply smoke ventilation calculation window. For now it is the frame
// only: its title, number, own "&Файл" menu and lifecycle inside the main
// window; its wizard, report and project commands come as they are built, and
// until then the project commands stay disabled.
class TMDIChildInflowSmkVent : public TaskWindow {
  Q_OBJECT
 public:
  explicit TMDIChildInflowSmkVent(QWidget* parent = nullptr);

  static QString TitleFor(int variant_id);
  QList<MenuEntry> OwnMenus() const override;

 private:
  QMenu* menu_file_ = nullptr;
};

}  // namespace loris
