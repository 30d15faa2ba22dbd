/*
 * Lets the user enter a project's own limits in place of the code's. A grid has one row per
 * defined bound of each requirement, holding the requirement text, the code's limit and an edit
 * box. Bound entries are pushed in the same order as the rows and keep pointers to their boxes.
 * accept reads every box into its entry and closes the dialog only when each filled box parses;
 * the caller then reads Bounds().
 */
#include "supply_ventilation/requirement_limits_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/number_format.h"
#include "common/numeric_input.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

RequirementLimitsDialog::RequirementLimitsDialog(const RequirementOverrides& overrides,
                                                 char separator, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("RequirementLimitsDialog"));
  setWindowTitle(QStringLiteral("Пределы проекта"));
  WithoutMaximiseButton(this);
  auto* intro = new QLabel(
      QStringLiteral("Пустое поле - предел по СП. Заданный предел проверяется вместо него, "
                     "и отчет называет его."),
      this);
  intro->setWordWrap(true);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("<b>Требование</b>"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("<b>По СП</b>"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("<b>В проекте</b>"), this), 0, 2);
  int row = 1;
  // Each requirement gives up to two rows, its minimum first and then its maximum. A bound the
  // code leaves undefined gets no row.
  for (const SupplyRequirement& r : SupplyRequirements()) {
    const AppliedRequirement applied = ApplyOverrides(r, overrides);
    for (const bool max : {false, true}) {
      const std::optional<double>& code = max ? r.max : r.min;
      if (!code) continue;
      auto* text = new QLabel(ToQt(r.text), this);
      text->setWordWrap(true);
      text->setToolTip(ToQt(r.clause));
      // The code's limit is worded by bound: an open minimum reads «выше», a closed one «не
      // менее», and a maximum «не более».
      const std::string kind = max ? "не более " : (r.min_open ? "выше " : "не менее ");
      auto* edit = new QLineEdit(this);
      // The name joins the requirement id and the bound's side, e.g. Limit_<id>_max, so each box
      // can be found by name.
      edit->setObjectName(QStringLiteral("Limit_") + ToQt(r.id) +
                          (max ? QStringLiteral("_max") : QStringLiteral("_min")));
      const std::optional<double>& own = max ? applied.requirement.max : applied.requirement.min;
      // The box is filled only when the project's own limit differs from the code's. Otherwise it
      // stays empty and the placeholder shows the code's value, so an untouched box keeps the
      // code's limit.
      if (applied.overridden && own != code) edit->setText(ToQt(FormatShortest(*own, separator)));
      edit->setPlaceholderText(ToQt(FormatShortest(*code, separator)));
      edit->setMaximumWidth(90);
      text->setBuddy(edit);
      grid->addWidget(text, row, 0);
      grid->addWidget(
          new QLabel(ToQt(kind + FormatShortest(*code, separator) + " " + std::string(r.unit)),
                     this),
          row, 1);
      grid->addWidget(edit, row, 2);
      // The entry's value starts empty; accept fills it from the box.
      bounds_.push_back({std::string(r.id), max, edit, std::nullopt, std::string(r.text)});
      ++row;
    }
  }
  grid->setColumnStretch(0, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  resize(560, sizeHint().height());
}

void RequirementLimitsDialog::accept() {
  for (Bound& bound : bounds_) {
    // A blank or whitespace-only box clears the value, which means the code's limit.
    const std::string text = FromQt(bound.edit->text().trimmed());
    if (text.empty()) {
      bound.value.reset();
      continue;
    }
    // Either separator reads, whatever the desktop's.
    bound.value = ParseDecimal(text);
    // At the first box that does not parse, the dialog stays open with focus on that box. Entries
    // before it already hold their new values, and the next «ОК» reads every box again.
    if (!bound.value) {
      ShowMessageBox(this, Message{Severity::kError,
                                   "«" + bound.text + "»: в проекте «" + text +
                                       "» - не число.\nВведите предел числом или оставьте поле "
                                       "пустым (предел по СП)."});
      FocusForTyping(bound.edit);
      return;
    }
  }
  QDialog::accept();
}

}  // namespace loris
