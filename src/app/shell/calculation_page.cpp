/*
 * Gives each page a frameless scroll area that resizes its content to the page width, with
 * horizontal scrolling off, so a short window scrolls the content vertically. The scroll area
 * fills an outer layout, and headers added later sit above it.
 */
#include "shell/calculation_page.h"

#include <QFrame>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "shell/qt_text.h"

namespace loris {

CalculationPage::CalculationPage(QWidget* parent) : QWidget(parent) {
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget(scroll);
  content->setObjectName(QStringLiteral("PageContent"));
  body_ = new QVBoxLayout(content);
  body_->setContentsMargins(6, 6, 6, 6);
  body_->setSpacing(6);
  scroll->setWidget(content);

  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  layout_->addWidget(scroll, 1);
}

// Index 0 places each later header above those added before it.
void CalculationPage::AddHeader(QWidget* header) { layout_->insertWidget(0, header); }

void ShowEditText(QLineEdit* edit, const std::string& text) {
  const QString wanted = ToQt(text);
  // Skipping equal text keeps the cursor and selection of an edit the user is typing in.
  if (edit->text() == wanted) return;
  edit->setText(wanted);
  // A number longer than the edit shows its first digits, as typed ones would.
  edit->setCursorPosition(0);
}

}  // namespace loris
