#pragma once
// What the wizard pages of both calculation windows share: content that
// scrolls rather than squeezes when the window is lower than the page, and
// the announcement of every change the user makes, which the window counts
// as unsaved work.
#include <QWidget>
#include <string>

class QLineEdit;
class QVBoxLayout;

namespace loris {

class CalculationPage : public QWidget {
  Q_OBJECT
 public:
  // The page content, inside the scrolling area.
  QVBoxLayout* Body() const { return body_; }

 signals:
  // The user changed an input of the project.
  void Changed();

 protected:
  explicit CalculationPage(QWidget* parent = nullptr);
  // A strip that stays above the scrolling content (a page's title).
  void AddHeader(QWidget* header);

 private:
  QVBoxLayout* layout_ = nullptr;
  QVBoxLayout* body_ = nullptr;
};

// Shows a text core keeps in an edit; an edit that already shows it (the one
// being typed into) is left alone.
void ShowEditText(QLineEdit* edit, const std::string& text);

}  // namespace loris
