#pragma once
#include "shell/task_window.h"

namespace loris {

// The window of the smoke fan series characteristics. For now it is the frame
// only: its title, number and lifecycle inside the main window; the series
// chart and its controls come as they are built.
class TFormChildUtilitySMK : public TaskWindow {
  Q_OBJECT
 public:
  explicit TFormChildUtilitySMK(QWidget* parent = nullptr);

  static QString TitleFor(int number);
};

}  // namespace loris
