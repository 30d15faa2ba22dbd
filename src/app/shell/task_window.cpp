#include "shell/task_window.h"

namespace loris {

TaskWindow::TaskWindow(TaskKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

}  // namespace loris
