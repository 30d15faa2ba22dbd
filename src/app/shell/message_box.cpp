#include "shell/message_box.h"

#include <QMessageBox>

#include "shell/qt_text.h"

namespace loris {

void ShowMessageBox(QWidget* parent, const Message& message) {
  QMessageBox box(
      message.severity == Severity::kError ? QMessageBox::Critical : QMessageBox::Warning,
      QStringLiteral("ЛОРИС-Дым"), ToQt(message.text), QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("MessageBox"));
  box.exec();
}

}  // namespace loris
