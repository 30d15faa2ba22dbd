/*
 * Builds the shared parts of a supply ventilation page and keeps them in step with the
 * SupplyWizard. AddGroup, AddRow and AddFlagPair create widgets in Body() and record each box and
 * radio pair in rows_ and pairs_. Edits and clicks go straight to the wizard and emit Changed().
 * Refresh walks the same records to pull enabled state, texts and flag choices back from the
 * wizard, then runs the OnRefresh hooks in the order they were added.
 */
#include "supply_ventilation/supply_page_common.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/qt_text.h"

namespace loris {

SupplyPageWidget::SupplyPageWidget(SupplyWizard& wizard, SupplyPage page, QWidget* parent)
    : CalculationPage(parent), wizard_(wizard), page_(page) {}

void SupplyPageWidget::Refresh(const SupplyWizardState& state) {
  for (const Row& row : rows_) {
    const bool enabled = wizard_.Enabled(row.edit);
    row.box->setEnabled(enabled);
    row.caption->setEnabled(enabled);
    row.unit->setEnabled(enabled);
    // A unit bound to its box disappears with it; every other unit stays visible but greyed out
    // with its row.
    if (row.unit_goes_with_box) row.unit->setVisible(enabled);
    // The text is rewritten from the wizard on each refresh, so the box shows what the wizard
    // holds rather than what was last typed.
    ShowEditText(row.box, wizard_.Text(row.edit));
  }
  for (const Pair& pair : pairs_) {
    const bool on = wizard_.FlagChecked(pair.flag);
    (on ? pair.on : pair.off)->setChecked(true);
  }
  // Hooks run after rows and pairs, so a hook sees the boxes and radios already refreshed.
  for (const auto& hook : hooks_) hook(state);
}

// Linear search that returns the first row bound to `edit`, or nullptr when this page has no such
// row.
QLineEdit* SupplyPageWidget::EditOf(SupplyEdit edit) const {
  for (const Row& row : rows_) {
    if (row.edit == edit) return row.box;
  }
  return nullptr;
}

// Returns the "on" radio for true and the "off" radio for false, or nullptr when the flag has no
// pair on this page.
QRadioButton* SupplyPageWidget::RadioOf(SupplyFlag flag, bool value) const {
  for (const Pair& pair : pairs_) {
    if (pair.flag == flag) return value ? pair.on : pair.off;
  }
  return nullptr;
}

QGridLayout* SupplyPageWidget::AddGroup(const QString& title, const char* name, bool collapsible) {
  auto* group = new QGroupBox(title, this);
  group->setObjectName(QString::fromLatin1(name));
  QWidget* holder = group;
  // A collapsible group puts its rows in an inner "GroupRows" widget with zero margins. The
  // returned grid then belongs to that widget, and the group box is two parents up from the grid.
  if (collapsible) {
    auto* outer = new QVBoxLayout(group);
    outer->setContentsMargins(0, 0, 0, 0);
    holder = new QWidget(group);
    holder->setObjectName(QStringLiteral("GroupRows"));
    outer->addWidget(holder);
  }
  auto* grid = new QGridLayout(holder);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  // Only the caption column stretches, so extra width goes to captions while boxes and units keep
  // their size.
  grid->setColumnStretch(0, 1);
  Body()->addWidget(group);
  return grid;
}

QLineEdit* SupplyPageWidget::AddRow(QGridLayout* grid, const QString& caption, SupplyEdit edit,
                                    const QString& unit, bool unit_goes_with_box) {
  // Widgets are parented to the grid's widget, which is the inner holder for a collapsible group,
  // so hiding that holder hides the rows too.
  QWidget* owner = grid->parentWidget();
  const int row = grid->rowCount();
  auto* label = new QLabel(caption, owner);
  auto* box = new QLineEdit(owner);
  box->setFixedWidth(kSupplyEditWidth);
  label->setBuddy(box);
  // Every row has its unit column, empty or not, so the boxes of all groups line up.
  auto* unit_label = new QLabel(unit, owner);
  grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
  grid->addWidget(box, row, 1, Qt::AlignVCenter);
  grid->addWidget(unit_label, row, 2, Qt::AlignLeft | Qt::AlignVCenter);
  grid->setColumnMinimumWidth(2, 52);
  rows_.push_back({box, edit, label, unit_label, unit_goes_with_box});
  // textEdited fires only on user typing, not on the setText of a refresh, so showing core's text
  // never writes it back.
  connect(box, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
    wizard_.SetText(edit, FromQt(text));
    emit Changed();
  });
  return box;
}

void SupplyPageWidget::AddFlagPair(QVBoxLayout* layout, SupplyFlag flag, const QString& on_text,
                                   const char* on_name, const QString& off_text,
                                   const char* off_name) {
  // Falls back to the page itself when the layout is not yet installed on a widget.
  QWidget* owner = layout->parentWidget() ? layout->parentWidget() : this;
  auto* on = new QRadioButton(on_text, owner);
  auto* off = new QRadioButton(off_text, owner);
  on->setObjectName(QString::fromLatin1(on_name));
  off->setObjectName(QString::fromLatin1(off_name));
  // Each pair gets its own button group. Several pairs in one parent therefore stay independent
  // instead of becoming one exclusive set through Qt's auto-exclusivity.
  auto* group = new QButtonGroup(this);
  group->addButton(on);
  group->addButton(off);
  layout->addWidget(on);
  layout->addWidget(off);
  layout->addSpacing(6);
  pairs_.push_back({flag, on, off});
  for (QRadioButton* button : {on, off}) {
    const bool value = button == on;
    // clicked, not toggled: a refresh from core must not count as a change.
    connect(button, &QRadioButton::clicked, this, [this, flag, value] {
      wizard_.SelectFlag(flag, value);
      emit Changed();
    });
  }
}

void SupplyPageWidget::OnRefresh(std::function<void(const SupplyWizardState&)> hook) {
  hooks_.push_back(std::move(hook));
}

}  // namespace loris
