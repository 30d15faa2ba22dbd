#pragma once
// How a window shows a message of core.
#include "common/message.h"

class QWidget;

namespace loris {

// A modal box with the text of a core message and a single OK button: a
// critical box for an error, a warning box for a warning.
void ShowMessageBox(QWidget* parent, const Message& message);

}  // namespace loris
