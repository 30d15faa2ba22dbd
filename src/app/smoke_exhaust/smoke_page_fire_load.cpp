/*
 * Builds page 2 with kFireLoadSlotCount material slots, a heat release power row and a room air
 * temperature row. Each slot is a clickable panel naming its material, two value labels and a mass
 * edit. Mass edits are not made by AddNumberRow: their text goes to the wizard by slot index
 * through SetMassText, and ShowProject writes each stored MassText back. A click on a panel runs
 * ChooseSlotMaterial. It gets the dialog from the injected factory and lets the dialog change the
 * slot's material index and the project's material catalogue. It then redraws the slot and emits
 * Changed only when something differs. ShowState shows the slots or the power row as the wizard
 * state says.
 */
#include "smoke_exhaust/smoke_page_fire_load.h"

#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstddef>
#include <optional>
#include <utility>

#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "smoke_exhaust/fire_load_dialog.h"

namespace loris {

namespace {

constexpr int kSlotPanelHeight = 20;  // pixels

}  // namespace

SmokePageFireLoad::SmokePageFireLoad(SmokeWizard& wizard, std::function<TFormFireLoad*()> dialog,
                                     QWidget* parent)
    : SmokePage(wizard, SmokePageView::kFireLoad, parent), dialog_(std::move(dialog)) {
  setObjectName(QStringLiteral("tshFireLoad"));
  Body()->addWidget(CreateSlots());

  PanelFirePower = new QWidget(this);
  PanelFirePower->setObjectName(QStringLiteral("PanelFirePower"));
  auto* power = new QGridLayout(PanelFirePower);
  power->setContentsMargins(0, 0, 0, 0);
  power->setHorizontalSpacing(6);
  EditFirePower = AddNumberRow(power, 0, QStringLiteral("Мощность тепловыделения:"),
                               SmokeEdit::kFirePower, QStringLiteral("кВт"), "EditFirePower");
  power->setColumnStretch(2, 1);
  Body()->addWidget(PanelFirePower);

  auto* air = new QWidget(this);
  auto* air_grid = new QGridLayout(air);
  air_grid->setContentsMargins(0, 6, 0, 0);
  air_grid->setHorizontalSpacing(6);
  EditAirTemp = AddNumberRow(air_grid, 0, QStringLiteral("Температура воздуха в помещении, tr:"),
                             SmokeEdit::kAirTemp, kUnitCelsius, "EditAirTemp");
  air_grid->setColumnStretch(2, 1);
  Body()->addWidget(air);
  Body()->addStretch(1);
}

QWidget* SmokePageFireLoad::CreateSlots() {
  PanelSlots = new QWidget(this);
  PanelSlots->setObjectName(QStringLiteral("PanelSlots"));
  auto* grid = new QGridLayout(PanelSlots);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  // Each slot takes two grid rows: the panel on row 2i and its values on row 2i+1. For example,
  // the third slot (i = 2) uses rows 4 and 5.
  for (int i = 0; i < kFireLoadSlotCount; ++i) {
    SlotControls& slot = slots_[static_cast<std::size_t>(i)];
    const int row = 2 * i;
    slot.Panel = new ClickLabel(QString(), PanelSlots);
    slot.Panel->setObjectName(QStringLiteral("PanelSlot%1").arg(i + 1));
    slot.Panel->setFrameShape(QFrame::StyledPanel);
    slot.Panel->setFrameShadow(QFrame::Sunken);
    slot.Panel->setFixedHeight(kSlotPanelHeight);
    slot.Panel->setCursor(Qt::PointingHandCursor);
    slot.Panel->setAutoFillBackground(true);
    slot.Panel->setBackgroundRole(QPalette::Base);
    // Long material names are cut at the panel's edge, the whole name is the hint.
    slot.Panel->setMinimumWidth(1);
    slot.Panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    slot.Energy = new QLabel(PanelSlots);
    slot.Energy->setObjectName(QStringLiteral("LabelEnergy%1").arg(i + 1));
    slot.BurnRate = new QLabel(PanelSlots);
    slot.BurnRate->setObjectName(QStringLiteral("LabelBurnRate%1").arg(i + 1));
    slot.Mass = new QLineEdit(PanelSlots);
    slot.Mass->setObjectName(QStringLiteral("EditMass%1").arg(i + 1));
    slot.Mass->setFixedWidth(kPageEditWidth);

    // The panel spans all five columns of its row, over the two value labels, the "Масса:"
    // caption, the mass edit and the unit below it.
    grid->addWidget(slot.Panel, row, 0, 1, 5);
    grid->addWidget(slot.Energy, row + 1, 0);
    grid->addWidget(slot.BurnRate, row + 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Масса:"), PanelSlots), row + 1, 2,
                    Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(slot.Mass, row + 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("кг"), PanelSlots), row + 1, 4);
    // Every value row except the last gets a 24-pixel minimum height, which puts a gap between one
    // slot and the next slot's panel.
    if (i + 1 < kFireLoadSlotCount) grid->setRowMinimumHeight(row + 1, 24);

    // The slot index is captured by value, so each panel opens the dialog for its own slot.
    connect(slot.Panel, &ClickLabel::Clicked, this, [this, i] { ChooseSlotMaterial(i); });
    // The mass goes to the wizard as typed on every keystroke. textEdited is not emitted when code
    // sets the text, so ShowProject filling this edit does not come back here.
    connect(slot.Mass, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      Wizard().SetMassText(i, FromQt(text));
      emit Changed();
    });
  }
  // The energy and burn rate columns share the spare width equally. The caption, mass and unit
  // columns keep their natural width.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return PanelSlots;
}

void SmokePageFireLoad::ChooseSlotMaterial(int index) {
  // With no factory, or a factory that gives null, a click does nothing.
  TFormFireLoad* dialog = dialog_ ? dialog_() : nullptr;
  if (index < 0 || index >= kFireLoadSlotCount || dialog == nullptr) return;
  SmokeProject& project = Wizard().Project();
  // This is a reference into the project, so writing slot.Index below changes the stored slot
  // directly.
  FireLoadSlot& slot = project.FireLoads[static_cast<std::size_t>(index)];
  // The catalogue is copied before the dialog runs. This lets changes to user materials be found
  // afterwards, even when the dialog returns no choice.
  const FireLoadCatalogue before = project.FireLoadMaterials;
  const std::optional<int> chosen = dialog->ChooseMaterial(slot.Index, project.FireLoadMaterials);
  // Only a different index counts as a change. Choosing the material the slot already has (say
  // index 4 again) still redraws the slot, but does not by itself emit Changed.
  const bool slot_changed = chosen && *chosen != slot.Index;
  if (chosen) {
    slot.Index = *chosen;
    ShowSlot(index);
  }
  // "Добавить" keeps its material even when the dialog is cancelled, and
  // "OK" on the user page may have renamed or changed one.
  if (slot_changed || !SameUserMaterials(before, project.FireLoadMaterials)) emit Changed();
}

// Core turns the slot and catalogue into a panel text and two label texts, using the wizard's
// separator; the page only copies them. The hint is the panel text with surrounding blanks
// trimmed, so a name cut at the panel's edge can still be read in full.
void SmokePageFireLoad::ShowSlot(int index) {
  const SmokeProject& project = Wizard().Project();
  const FireLoadSlotView view = ShowFireLoadSlot(project.FireLoads[static_cast<std::size_t>(index)],
                                                 project.FireLoadMaterials, Wizard().Separator());
  const SlotControls& slot = slots_[static_cast<std::size_t>(index)];
  slot.Panel->setText(ToQt(view.Panel));
  slot.Panel->setToolTip(ToQt(view.Panel).trimmed());
  slot.Energy->setText(ToQt(view.EnergyLabel));
  slot.BurnRate->setText(ToQt(view.BurnRateLabel));
}

// The base fills the bound edits first. The slots' panels, labels and mass edits are not bound
// through AddNumberRow, so they are filled here, slot by slot.
void SmokePageFireLoad::ShowProject() {
  SmokePage::ShowProject();
  const SmokeProject& project = Wizard().Project();
  for (int i = 0; i < kFireLoadSlotCount; ++i) {
    ShowSlot(i);
    ShowEditText(slots_[static_cast<std::size_t>(i)].Mass,
                 project.FireLoads[static_cast<std::size_t>(i)].MassText);
  }
}

// The wizard state sets the visibility of both panels; the air temperature row is always shown.
void SmokePageFireLoad::ShowState(const SmokeWizardState& state) {
  PanelSlots->setVisible(state.fire_load_slots_visible);
  PanelFirePower->setVisible(state.fire_power_visible);
}

}  // namespace loris
