#pragma once
// How a window shows a message of core.
#include <QMessageBox>
#include <QString>
#include <optional>

#include "common/message.h"

class QWidget;

namespace loris {

// A modal box with the text of a core message and a single OK button: a
// critical box for an error, a warning box for a warning.
void ShowMessageBox(QWidget* parent, const Message& message);

// A box or dialog of fixed size: title and close button, no maximise button.
void WithoutMaximiseButton(QWidget* dialog);

// The caption of every box of the program.
QString ApplicationCaption();

// A question box with the application name as its caption and Russian
// buttons ("Да", "Нет", "Отмена"); returns the button pressed, Cancel (or No
// when there is no Cancel) when the box was closed otherwise. The default
// button (Enter) is "Да" unless another is given.
QMessageBox::StandardButton AskQuestion(
    QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton default_button = QMessageBox::NoButton);

// Shows `text` in the status bar of the main window that holds `widget`
// (none when there is no main window, as in a dialog on its own).
void ShowStatusText(QWidget* widget, const QString& text);

// Runs a command that may answer with a question about a value (a message
// of severity kQuestion, which `message_of` finds in its result): each one is
// asked with «Да» and «Нет» («Нет» the default); «Да» calls `confirm` and runs
// the command again. `declined` tells whether the last answer was «Нет»: the
// message in the result then was asked already and is not to be shown again.
template <class Command, class MessageOf, class Confirm>
auto RunAskingQuestions(QWidget* parent, Command command, MessageOf message_of, Confirm confirm,
                        bool& declined) {
  auto result = command();
  declined = false;
  for (;;) {
    const std::optional<Message>& message = message_of(result);
    if (!message || message->severity != Severity::kQuestion) return result;
    if (AskQuestion(parent, QString::fromStdString(message->text),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
      declined = true;
      return result;
    }
    confirm();
    result = command();
  }
}

}  // namespace loris
