#pragma once
// Driving the smoke exhaust window from a test as a user would: typing key
// by key, clicking where a user clicks, answering message boxes and file
// dialogs from inside their own event loops. A watchdog closes whatever a
// failed step left open, so that no test hangs.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "smoke_exhaust/section_dialog.h"
#include "smoke_exhaust/smoke_exhaust_window.h"
#include "smoke_exhaust/smoke_page_common.h"
#include "smoke_exhaust/smoke_page_network.h"
#include "smoke_exhaust/smoke_project_file.h"

namespace loris::window_testing {

inline const QString kCaption = QStringLiteral("ЛОРИС-Дым");

inline QString Qt8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// ------------------------------------------------------------ modal windows

// Closes every modal window still open, innermost first.
inline void CloseModalWindows() {
  for (int i = 0; i < 10; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    QCoreApplication::processEvents();
  }
}

// Fails the test and closes what a broken step left open, so nothing hangs.
class Watchdog {
 public:
  explicit Watchdog(int ms = 20000) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QTest::qFail("a modal window was still open when the test ran out of time", __FILE__,
                   __LINE__);
      CloseModalWindows();
    });
    timer_.start(ms);
  }

 private:
  QTimer timer_;
};

// Answers every message box that shows while it lives: reads it and presses
// the button with the given caption ("OK" for the boxes with one button).
class BoxAnswer {
 public:
  explicit BoxAnswer(QString button = QStringLiteral("OK")) : button_(std::move(button)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  int count() const { return static_cast<int>(texts_.size()); }
  bool answered() const { return !texts_.isEmpty(); }
  QString text() const { return texts_.isEmpty() ? QString() : texts_.last(); }
  QString title() const { return title_; }
  QMessageBox::Icon icon() const { return icon_; }
  QStringList buttons() const { return buttons_; }

 private:
  void Poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      texts_ << box->text();
      title_ = box->windowTitle();
      icon_ = box->icon();
      buttons_.clear();
      QAbstractButton* wanted = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        buttons_ << button->text();
        if (button->text() == button_) wanted = button;
      }
      if (wanted) {
        QTest::mouseClick(wanted, Qt::LeftButton);
      } else {
        box->reject();
      }
      return;
    }
  }

  QString button_;
  QTimer timer_;
  QStringList texts_;
  QString title_;
  QMessageBox::Icon icon_ = QMessageBox::NoIcon;
  QStringList buttons_;
};

// Runs `steps` on the first visible top-level window of type W (with the
// object name, when one is given) as soon as it shows.
template <class W>
class WhenShown {
 public:
  WhenShown(std::function<void(W*)> steps, QString name = QString())
      : steps_(std::move(steps)), name_(std::move(name)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  bool ran() const { return ran_; }

 private:
  void Poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<W*>(widget);
      if (!window || !window->isVisible()) continue;
      if (!name_.isEmpty() && window->objectName() != name_) continue;
      timer_.stop();
      ran_ = true;
      steps_(window);
      return;
    }
  }

  std::function<void(W*)> steps_;
  QString name_;
  QTimer timer_;
  bool ran_ = false;
};

// ------------------------------------------------------------ typing and clicking

inline void Click(QAbstractButton* button) {
  QVERIFY(button->isVisible());
  QVERIFY(button->isEnabled());
  // On the indicator of a radio button or check box, anywhere on a push button.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Key by key, Cyrillic letters included (QTest::keyClicks knows only ASCII).
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

inline void Retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  TypeText(edit, text);
}

inline void ClickCell(QTableWidget* grid, int row, int column) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualRect(grid->model()->index(row, column)).center());
}

// Opens the cell's editor, types, and (with `finish`) presses Enter, which
// hands the text over once the events have run.
inline void TypeInCell(QTableWidget* grid, int row, int column, const QString& text,
                       bool finish = true) {
  grid->setCurrentCell(row, column);
  grid->editItem(grid->item(row, column));
  QLineEdit* editor = nullptr;
  for (QLineEdit* child : grid->viewport()->findChildren<QLineEdit*>()) {
    if (child->isVisible()) editor = child;
  }
  QVERIFY(editor);
  editor->selectAll();
  TypeText(editor, text);
  if (!finish) return;
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline std::unique_ptr<TMDIChildSmkCalk> NewWindow() {
  auto window = std::make_unique<TMDIChildSmkCalk>();
  window->resize(1200, 720);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

// "Далее" as often as asked; every step must pass without a box.
inline void NextPages(TMDIChildSmkCalk& window, int count) {
  BoxAnswer boxes;
  for (int i = 0; i < count; ++i) Click(window.bbNext);
  QVERIFY2(!boxes.answered(), qPrintable(boxes.text()));
}

// Appends `count` sections through "Добавить" and the section dialog.
inline void AddSections(TMDIChildSmkCalk& window, int count, const QString& name,
                        const QString& horizontal_length) {
  WhenShown<TdgSMKCalkYchastok> dialog([&](TdgSMKCalkYchastok* d) {
    Retype(d->EditName, name);
    Retype(d->Part(DuctPart::kHorizontal).EditLength, horizontal_length);
    d->seNewCount->selectAll();
    TypeText(d->seNewCount, QString::number(count));
    Click(d->bOk);
  });
  Click(window.tshNetwork->bAdd);
  QVERIFY(dialog.ran());
}

inline QList<QStringList> GridTexts(const QTableWidget* grid) {
  QList<QStringList> rows;
  for (int row = 0; row < grid->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < grid->columnCount(); ++column) {
      cells << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
    }
    rows << cells;
  }
  return rows;
}

// What core's grid holds below its two header rows, and the table row that
// shows its selection.
inline QList<QStringList> CoreGridTexts(const SectionList& sections, int wanted, char separator,
                                        int* selected_table_row = nullptr) {
  const SectionGrid grid = BuildSectionGrid(sections, wanted, separator);
  QList<QStringList> rows;
  for (std::size_t row = kSectionGridFixedRows; row < grid.rows.size(); ++row) {
    QStringList cells;
    for (const std::string& cell : grid.rows[row]) cells << Qt8(cell);
    rows << cells;
  }
  if (selected_table_row) *selected_table_row = grid.selected_row - kSectionGridFixedRows;
  return rows;
}

inline QByteArray CoreReport(const SmokeWizard& wizard) {
  const std::string& bytes = wizard.Report().Document().Bytes();
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline SmokeProject ReadProject(const QString& file_name) {
  return LoadSmokeProjectFile(file_name.toStdString(), ',');
}

inline const std::vector<SmokeEdit>& AllEdits() {
  static const std::vector<SmokeEdit> edits = [] {
    std::vector<SmokeEdit> all;
    for (int i = 0; i < kSmokeEditCount; ++i) all.push_back(static_cast<SmokeEdit>(i));
    return all;
  }();
  return edits;
}

// The edit of a field on whichever page holds it.
inline QLineEdit* EditOf(const TMDIChildSmkCalk& window, SmokeEdit edit) {
  for (int i = 0; i < window.PageControl->count(); ++i) {
    auto* page = static_cast<SmokePage*>(window.PageControl->widget(i));
    if (QLineEdit* widget = page->EditOf(edit)) return widget;
  }
  return nullptr;
}

}  // namespace loris::window_testing
