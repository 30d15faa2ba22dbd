#pragma once
#include "shell/task_window.h"

namespace loris {

// The smoke exhaust fan selection window. For now it is the frame only: its
// title, number and lifecycle inside the main window; the selection controls,
// the catalogue and the results come as they are built.
class TMDIChildSMK : public TaskWindow {
  Q_OBJECT
 public:
  explicit TMDIChildSMK(QWidget* parent = nullptr);

  static QString TitleFor(int number);
};

}  // namespace loris
