/*
 * Turns core messages and questions into modal boxes, and writes status texts into the main window
 * that holds a widget. ShowMessageBox and AskQuestion both build a QMessageBox with the shared
 * caption, strip its maximise button through WithoutMaximiseButton and run it modally. AskQuestion
 * also gives the buttons Russian texts and maps every way of leaving the box without a standard
 * button to one fallback answer.
 */
#include "shell/message_box.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

#include "shell/qt_text.h"

namespace loris {

void ShowMessageBox(QWidget* parent, const Message& message) {
  // kError gives a critical box and kQuestion a question box; any other severity falls to a
  // warning box.
  const QMessageBox::Icon icon = message.severity == Severity::kError      ? QMessageBox::Critical
                                 : message.severity == Severity::kQuestion ? QMessageBox::Question
                                                                           : QMessageBox::Warning;
  QMessageBox box(icon, ApplicationCaption(), ToQt(message.text), QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("MessageBox"));
  // The flags are set before exec, so the box is first shown already without the maximise button.
  WithoutMaximiseButton(&box);
  box.exec();
}

void WithoutMaximiseButton(QWidget* dialog) {
  // A window manager offers what the hints allow: a title and the close
  // button for a box of fixed size.
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
}

QString ApplicationCaption() { return QStringLiteral("ЛОРИС-Дым"); }

QMessageBox::StandardButton AskQuestion(QWidget* parent, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton default_button) {
  QMessageBox box(QMessageBox::Question, ApplicationCaption(), text, buttons, parent);
  box.setObjectName(QStringLiteral("QuestionBox"));
  WithoutMaximiseButton(&box);
  const std::pair<QMessageBox::StandardButton, QString> captions[] = {
      {QMessageBox::Yes, QStringLiteral("Да")},
      {QMessageBox::No, QStringLiteral("Нет")},
      {QMessageBox::Cancel, QStringLiteral("Отмена")},
  };
  // button() returns null for a button not in `buttons`, so only the buttons actually offered are
  // renamed.
  for (const auto& [button, caption] : captions) {
    if (QAbstractButton* b = box.button(button)) b->setText(caption);
  }
  // Cancel when it is offered, else No: Yes|No|Cancel gives Cancel, Yes|No gives No.
  const QMessageBox::StandardButton fallback =
      buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
  // With no default given, Yes becomes the default when offered, else the fallback. Yes|No|Cancel
  // gives Yes; RunAskingQuestions passes No explicitly.
  if (default_button != QMessageBox::NoButton) {
    box.setDefaultButton(default_button);
  } else {
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : fallback);
  }
  // Esc and the title bar's close button answer with the fallback.
  box.setEscapeButton(fallback);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // No button was clicked, so the box was left some other way; the answer is the fallback.
  if (!clicked) return fallback;
  const QMessageBox::StandardButton pressed = box.standardButton(clicked);
  return pressed == QMessageBox::NoButton ? fallback : pressed;
}

// showMessage without a timeout keeps the text until it is replaced or cleared. A widget whose
// top-level window is not a QMainWindow, or a null widget, shows nothing.
void ShowStatusText(QWidget* widget, const QString& text) {
  // Status texts last until the next one; menu hints pass over them.
  if (auto* main = qobject_cast<QMainWindow*>(widget ? widget->window() : nullptr)) {
    main->statusBar()->showMessage(text);
  }
}

}  // namespace loris
