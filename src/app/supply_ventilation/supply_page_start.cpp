/*
 * Builds the start page: a project name box with open and save tool buttons, and one radio per
 * supply variant. Name edits and variant clicks go to the wizard and emit Changed(). A refresh
 * hook writes the project's name and chosen variant back into the widgets. The open and save
 * buttons are only created here and left as public members for others to connect.
 */
#include "supply_ventilation/supply_page_start.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/qt_text.h"

namespace loris {

namespace {

// The icon comes from the parent's style, so a parent is required; the hint doubles as tooltip and
// accessible name.
QToolButton* FileButton(QStyle::StandardPixmap icon, const QString& hint, const char* name,
                        QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(parent->style()->standardIcon(icon));
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

SupplyPageStart::SupplyPageStart(SupplyWizard& wizard, QWidget* parent)
    : SupplyPageWidget(wizard, SupplyPage::kStart, parent) {
  auto* name_group = new QGroupBox(QStringLiteral(" Наименование проекта "), this);
  EditProjectName = new QLineEdit(name_group);
  EditProjectName->setObjectName(QStringLiteral("EditProjectName"));
  SpeedButtonOpenFile =
      FileButton(QStyle::SP_DialogOpenButton, QStringLiteral("Загрузить проект из файла"),
                 "SpeedButtonOpenFile", name_group);
  SpeedButtonSaveFile =
      FileButton(QStyle::SP_DialogSaveButton, QStringLiteral("Сохранить проект в файл"),
                 "SpeedButtonSaveFile", name_group);
  auto* name_row = new QHBoxLayout(name_group);
  name_row->addWidget(EditProjectName, 1);
  name_row->addWidget(SpeedButtonOpenFile);
  name_row->addWidget(SpeedButtonSaveFile);
  Body()->addWidget(name_group);

  auto* variant_group =
      new QGroupBox(QStringLiteral(" Вариант приточной противодымной вентиляции "), this);
  auto* variants = new QVBoxLayout(variant_group);
  struct Radio {
    const char* name;
    QString text;
  };
  // Entries must follow the SupplyVariant codes, because the loop index is both the array slot and
  // the value cast to SupplyVariant.
  const std::array<Radio, kSupplyVariantCount> radios{{
      {"rbOverGndStair", QStringLiteral("в лестничную клетку надземной части")},
      {"rbUnderGndStair", QStringLiteral("в лестничную клетку подземной части")},
      {"rbOverGndLift", QStringLiteral("в лифтовую шахту надземной части")},
      {"rbUnderGndLift", QStringLiteral("в лифтовую шахту подземной части")},
      {"rbTambour", QStringLiteral("в тамбур-шлюзы")},
      {"rbSafeZone", QStringLiteral("в помещения зон безопасности")},
  }};
  // All variant radios share variant_group as parent, so Qt's auto-exclusivity lets only one be
  // checked.
  for (int code = 0; code < kSupplyVariantCount; ++code) {
    auto* radio = new QRadioButton(radios[code].text, variant_group);
    radio->setObjectName(QString::fromLatin1(radios[code].name));
    variants->addWidget(radio);
    VariantRadios[code] = radio;
    // clicked rather than toggled, so the refresh hook's setChecked does not count as a user
    // change.
    connect(radio, &QRadioButton::clicked, this, [this, code] {
      Wizard().SelectVariant(static_cast<SupplyVariant>(code));
      emit Changed();
    });
  }
  Body()->addWidget(variant_group);
  Body()->addStretch(1);

  connect(EditProjectName, &QLineEdit::textEdited, this, [this](const QString& text) {
    Wizard().SetProjectName(FromQt(text));
    emit Changed();
  });
  // The stored variant indexes VariantRadios directly, so it must lie in 0..kSupplyVariantCount-1.
  OnRefresh([this](const SupplyWizardState&) {
    ShowEditText(EditProjectName, Wizard().Project().ProjectName);
    VariantRadios[static_cast<int>(Wizard().Project().Choices.variant)]->setChecked(true);
  });
}

}  // namespace loris
