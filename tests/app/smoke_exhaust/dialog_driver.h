#pragma once
// Driving dialogs from a test as a user would: typing any text (Cyrillic
// included), clicking buttons, running the steps of a test inside a modal
// dialog's own event loop and answering its message boxes. A watchdog closes
// whatever a failed step left open so that no test hangs.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace loris::testing {

// Closes every modal window still open, innermost first.
inline void CloseModalWindows() {
  while (QWidget* modal = QApplication::activeModalWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    QCoreApplication::processEvents();
    if (QApplication::activeModalWidget() == modal) break;
  }
}

// Runs `steps` once `dialog` is shown by `run` (which shows it modally and
// returns when it closes), and returns what `run` returned. Whatever the
// steps leave open is closed after `timeout_ms`.
template <class Run>
auto RunModal(QDialog* dialog, const std::function<void()>& steps, Run run,
              int timeout_ms = 10000) {
  QObject scope;  // cancels the timers below if `run` never shows the dialog
  QTimer::singleShot(0, &scope, [dialog, steps] {
    if (!QTest::qWaitFor([dialog] { return dialog->isVisible(); }, 5000)) return;
    steps();
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, &scope, [] {
    QTest::qFail("a modal window was still open when its test ran out of time", __FILE__, __LINE__);
    CloseModalWindows();
  });
  watchdog.start(timeout_ms);
  return run();
}

// Types `text` into a widget key by key. QTest::keyClicks knows Latin-1
// only; other characters are sent as the key events a keyboard layout gives.
inline void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                          QString(c), Qt::NoModifier);
    }
  }
}

// Replaces the text of an edit by selecting it all and typing over it.
inline void Retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  Type(edit, text);
}

// Clicks a button where a user would: on the indicator of a radio button or
// check box, anywhere on a push button.
inline void Click(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The next message box: reads it and presses its OK button. Create it before
// the action that brings the box up.
class MessageBoxAnswer {
 public:
  MessageBoxAnswer() : timer_(std::make_unique<QTimer>()) {
    timer_->setInterval(10);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Poll(); });
    timer_->start();
  }

  bool answered() const { return answered_; }
  const QString& text() const { return text_; }
  QMessageBox::Icon icon() const { return icon_; }
  int buttons() const { return buttons_; }

 private:
  void Poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      timer_->stop();
      text_ = box->text();
      icon_ = box->icon();
      buttons_ = static_cast<int>(box->buttons().size());
      answered_ = true;
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
      } else {
        box->reject();
      }
      return;
    }
  }

  std::unique_ptr<QTimer> timer_;
  bool answered_ = false;
  QString text_;
  QMessageBox::Icon icon_ = QMessageBox::NoIcon;
  int buttons_ = 0;
};

}  // namespace loris::testing
