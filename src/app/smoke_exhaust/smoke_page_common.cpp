/*
 * A base class for the smoke wizard pages: a bold title strip in the palette's highlight colours,
 * and line edits bound to SmokeEdit values. The user's typing goes straight to the wizard through
 * SetText and emits Changed. ShowProject writes the wizard's current texts back into every bound
 * edit. ClickLabel is a label that reports a left click. FirePageGrid is the shared grid layout
 * for the fire pages.
 */
#include "smoke_exhaust/smoke_page_common.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>

#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Emitted only if the left button is released inside the label, so pressing and then dragging
  // off it cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
}

SmokePage::SmokePage(SmokeWizard& wizard, SmokePageView view, QWidget* parent)
    : CalculationPage(parent), wizard_(wizard), view_(view) {
  title_ = new QLabel(ToQt(SmokePageTitle(view)), this);
  title_->setObjectName(QStringLiteral("LabelTitle"));
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  title_->setFixedHeight(22);
  title_->setFrameShape(QFrame::Panel);
  title_->setFrameShadow(QFrame::Raised);
  title_->setAutoFillBackground(true);
  QPalette strip = title_->palette();
  // Taken from the palette's Highlight pair, so the strip follows the system colours rather than
  // fixed ones.
  strip.setColor(QPalette::Window, strip.color(QPalette::Highlight));
  strip.setColor(QPalette::WindowText, strip.color(QPalette::HighlightedText));
  title_->setPalette(strip);

  AddHeader(title_);
}

void SmokePage::ShowProject() {
  for (const auto& [widget, edit] : edits_) ShowEditText(widget, Wizard().Text(edit));
}

void SmokePage::ShowState(const SmokeWizardState& /*state*/) {}

QLineEdit* SmokePage::EditOf(SmokeEdit edit) const {
  for (const auto& [widget, bound] : edits_) {
    // Returns the first widget bound to that value, or null when this page has none.
    if (bound == edit) return widget;
  }
  return nullptr;
}

QLineEdit* SmokePage::AddNumberRow(QGridLayout* grid, int row, const QString& caption,
                                   SmokeEdit edit, const QString& unit, const char* name) {
  // The widgets belong to the grid's widget when it has one, else to the page, so the labels and
  // edits go away with it.
  QWidget* owner = grid->parentWidget() ? grid->parentWidget() : this;
  auto* label = new QLabel(caption, owner);
  auto* widget = new QLineEdit(owner);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setFixedWidth(kPageEditWidth);
  label->setBuddy(widget);
  grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
  grid->addWidget(widget, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
  if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, owner), row, 2, Qt::AlignLeft);
  BindEdit(widget, edit);
  return widget;
}

void SmokePage::BindEdit(QLineEdit* widget, SmokeEdit edit) {
  edits_.emplace_back(widget, edit);
  // textEdited fires only on user edits, not on setText, so ShowProject filling the edits does not
  // write back into the wizard or mark the project changed.
  connect(widget, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
    wizard_.SetText(edit, FromQt(text));
    emit Changed();
  });
}

QGridLayout* FirePageGrid(QWidget* panel) {
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(8);
  // Column 3 takes all spare width, which keeps the caption, edit and unit columns packed at the
  // left.
  grid->setColumnStretch(3, 1);
  return grid;
}

}  // namespace loris
