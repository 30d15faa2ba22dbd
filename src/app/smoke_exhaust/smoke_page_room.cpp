/*
 * Builds page 1, the burning room. It has the project name with load and save buttons, the four
 * calculation variants, building type and location, the sprinkler system, the room sizes beside
 * the ten-row openings table, and the smoke-free zone height. Each radio, combo choice and table
 * edit calls the matching wizard setter and emits Changed. Variant and size-variant choices also
 * redraw the state, because they decide which controls are shown. ShowProject sets every control
 * from the project's choices and texts, and ShowState applies the enabled and visible flags. The
 * showing_ flag stops table cells written by ShowProject from being sent back to the wizard as
 * typed input.
 */
#include "smoke_exhaust/smoke_page_room.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstddef>

#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

namespace {

constexpr int kOpeningColumnWidth = 96;  // pixels
constexpr int kOpeningRowHeight = 18;    // pixels
constexpr int kFileButtonSize = 24;      // pixels

QRadioButton* Radio(const QString& text, const char* name, QWidget* parent) {
  auto* radio = new QRadioButton(text, parent);
  radio->setObjectName(QString::fromLatin1(name));
  return radio;
}

// Makes an icon-only square button. The hint serves as both tooltip and accessible name because
// the button has no text, and parent must not be null because its style supplies the icon.
QPushButton* FileButton(QStyle::StandardPixmap icon, const QString& hint, const char* name,
                        QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(parent->style()->standardIcon(icon));
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  button->setFixedSize(kFileButtonSize, kFileButtonSize);
  return button;
}

}  // namespace

SmokePageRoom::SmokePageRoom(SmokeWizard& wizard, QWidget* parent)
    : SmokePage(wizard, SmokePageView::kBurningRoom, parent) {
  setObjectName(QStringLiteral("tshRoom"));
  // Widgets are added in top-to-bottom page order; the size and openings groups share one row
  // further down.
  Body()->addWidget(CreateProjectName());
  Body()->addWidget(CreateVariants());
  Body()->addWidget(CreateBuildingAndPlace());
  Body()->addWidget(CreateAupt());

  auto* sizes = new QHBoxLayout;
  sizes->setSpacing(6);
  // The room size group takes the row's spare width while the fixed-size openings table keeps its
  // size. Both are aligned to the top because their heights differ.
  sizes->addWidget(CreateRoomSize(), 1, Qt::AlignTop);
  sizes->addWidget(CreateOpenings(), 0, Qt::AlignTop);
  Body()->addLayout(sizes);
  Body()->addWidget(CreateNoSmokeZone());
  Body()->addStretch(1);
}

QGroupBox* SmokePageRoom::CreateProjectName() {
  auto* box = new QGroupBox(QStringLiteral(" Наименование проекта "), this);
  box->setObjectName(QStringLiteral("gbProjectName"));
  EditProjectName = new QLineEdit(box);
  EditProjectName->setObjectName(QStringLiteral("EditProjectName"));
  bLoadProject = FileButton(QStyle::SP_DialogOpenButton,
                            QStringLiteral("Загрузить проект из файла"), "bLoadProject", box);
  bSaveProject = FileButton(QStyle::SP_DialogSaveButton, QStringLiteral("Сохранить проект в файл"),
                            "bSaveProject", box);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(6, 4, 6, 6);
  row->setSpacing(4);
  row->addWidget(EditProjectName, 1);
  row->addWidget(bLoadProject);
  row->addWidget(bSaveProject);

  // The name goes to the wizard on every keystroke. textEdited is not emitted when code sets the
  // text, so ShowProject writing the name does not loop back here.
  connect(EditProjectName, &QLineEdit::textEdited, this, [this](const QString& text) {
    Wizard().SetProjectNameText(FromQt(text));
    emit Changed();
  });
  return box;
}

QGroupBox* SmokePageRoom::CreateVariants() {
  auto* box = new QGroupBox(this);
  box->setObjectName(QStringLiteral("gbVariant"));
  auto* group = new QButtonGroup(box);
  // Each variant's caption is split over a radio and a ClickLabel below it. The parking variant
  // fits on the radio alone, so its row has no second line.
  rbCalcCorridor = Radio(QStringLiteral("из вестибюлей, холлов, коридоров, торговых моллов,"),
                         "rbCalcCorridor", box);
  LabelCalcCorridor =
      new ClickLabel(QStringLiteral("атриумов и т.п., смежных с горящим помещением"), box);
  rbCalcRoom =
      Radio(QStringLiteral("из зальных помещений различного назначения и"), "rbCalcRoom", box);
  LabelCalcRoom = new ClickLabel(QStringLiteral("атриумов"), box);
  rbCalcGallery =
      Radio(QStringLiteral("из залов атриумов, при пожаре непосредственно"), "rbCalcGallery", box);
  LabelCalcGallery =
      new ClickLabel(QStringLiteral("под галереей на уровне основания атриума"), box);
  rbCalcParking =
      Radio(QStringLiteral("из закрытых надземных и подземных автостоянок"), "rbCalcParking", box);

  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(0);
  // Each row ties a radio, its optional second line and the variant it selects, so one loop can
  // lay them out and connect them.
  const struct {
    QRadioButton* radio;
    ClickLabel* second_line;
    SmokeVariant variant;
  } rows[] = {{rbCalcCorridor, LabelCalcCorridor, SmokeVariant::kCorridor},
              {rbCalcRoom, LabelCalcRoom, SmokeVariant::kRoom},
              {rbCalcGallery, LabelCalcGallery, SmokeVariant::kGallery},
              {rbCalcParking, nullptr, SmokeVariant::kParking}};
  for (const auto& row : rows) {
    group->addButton(row.radio);
    layout->addWidget(row.radio);
    const SmokeVariant variant = row.variant;
    // clicked is not emitted by setChecked, so ShowProject checking a radio does not call
    // ChooseVariant.
    connect(row.radio, &QRadioButton::clicked, this, [this, variant] { ChooseVariant(variant); });
    if (row.second_line) {
      // The second line stands under the text of the first, past the indicator.
      const int indent = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                         style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
      row.second_line->setContentsMargins(indent, 0, 0, 2);
      row.second_line->setCursor(Qt::ArrowCursor);
      layout->addWidget(row.second_line);
      // A click on the second line checks the radio itself, since setChecked emits no clicked, and
      // then selects the variant.
      QRadioButton* radio = row.radio;
      connect(row.second_line, &ClickLabel::Clicked, this, [this, radio, variant] {
        radio->setChecked(true);
        ChooseVariant(variant);
      });
    }
  }
  return box;
}

QWidget* SmokePageRoom::CreateBuildingAndPlace() {
  auto* panel = new QWidget(this);
  gbBuildingType = new QGroupBox(QStringLiteral(" Тип здания "), panel);
  gbBuildingType->setObjectName(QStringLiteral("gbBuildingType"));
  rbPublic = Radio(QStringLiteral("Общественное"), "rbPublic", gbBuildingType);
  rbLiving = Radio(QStringLiteral("Жилое"), "rbLiving", gbBuildingType);
  auto* type_layout = new QVBoxLayout(gbBuildingType);
  type_layout->setContentsMargins(6, 2, 6, 4);
  type_layout->setSpacing(2);
  type_layout->addWidget(rbPublic);
  type_layout->addWidget(rbLiving);
  auto* type_group = new QButtonGroup(gbBuildingType);
  type_group->addButton(rbPublic);
  type_group->addButton(rbLiving);

  auto* place = new QGroupBox(QStringLiteral(" Местонахождение "), panel);
  place->setObjectName(QStringLiteral("gbLocation"));
  rbInTown = Radio(QStringLiteral("В городе"), "rbInTown", place);
  rbOutOfTown = Radio(QStringLiteral("За городом"), "rbOutOfTown", place);
  auto* place_layout = new QVBoxLayout(place);
  place_layout->setContentsMargins(6, 2, 6, 4);
  place_layout->setSpacing(2);
  place_layout->addWidget(rbInTown);
  place_layout->addWidget(rbOutOfTown);
  auto* place_group = new QButtonGroup(place);
  place_group->addButton(rbInTown);
  place_group->addButton(rbOutOfTown);

  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  row->addWidget(gbBuildingType, 1);
  row->addWidget(place, 1);

  // choose connects a radio so that a click runs apply on the wizard and emits Changed. Unlike a
  // variant choice, this does not redraw the state.
  const auto choose = [this](QRadioButton* radio, auto apply) {
    connect(radio, &QRadioButton::clicked, this, [this, apply] {
      apply(Wizard());
      emit Changed();
    });
  };
  // "Общественное" means Living is false and "За городом" means InTown is false. This matches
  // ShowProject, which checks rbPublic and rbOutOfTown for false.
  choose(rbPublic, [](SmokeWizard& w) { w.SelectLiving(false); });
  choose(rbLiving, [](SmokeWizard& w) { w.SelectLiving(true); });
  choose(rbInTown, [](SmokeWizard& w) { w.SelectInTown(true); });
  choose(rbOutOfTown, [](SmokeWizard& w) { w.SelectInTown(false); });
  return panel;
}

QGroupBox* SmokePageRoom::CreateAupt() {
  auto* box = new QGroupBox(QStringLiteral(" Система АУПТ "), this);
  box->setObjectName(QStringLiteral("gbAupt"));
  rbAuptNone = Radio(QStringLiteral("Нет"), "rbAuptNone", box);
  rbAupt3x3 = Radio(QStringLiteral("Спринклеры 3x3 м"), "rbAupt3x3", box);
  rbAupt4x4 = Radio(QStringLiteral("Спринклеры 4x4 м"), "rbAupt4x4", box);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(6, 2, 6, 4);
  layout->setSpacing(12);
  auto* group = new QButtonGroup(box);
  // Each radio is paired with core's AUPT code; the loop copies the code into each click handler.
  const std::pair<QRadioButton*, int> radios[] = {
      {rbAuptNone, kAuptNone}, {rbAupt3x3, kAuptSprinklers3x3}, {rbAupt4x4, kAuptSprinklers4x4}};
  for (const auto& [radio, aupt] : radios) {
    group->addButton(radio);
    layout->addWidget(radio);
    const int value = aupt;
    connect(radio, &QRadioButton::clicked, this, [this, value] {
      Wizard().SelectAupt(value);
      emit Changed();
    });
  }
  layout->addStretch(1);
  return box;
}

QGroupBox* SmokePageRoom::CreateRoomSize() {
  auto* box = new QGroupBox(QStringLiteral(" Размеры помещения "), this);
  box->setObjectName(QStringLiteral("gbRoomSize"));
  cbRoomSizeVariant = new QComboBox(box);
  cbRoomSizeVariant->setObjectName(QStringLiteral("cbRoomSizeVariant"));
  cbRoomSizeVariant->addItem(QStringLiteral("Длина + Ширина + Высота"));
  cbRoomSizeVariant->addItem(QStringLiteral("Площадь пола + Ширина + Высота"));
  // The combo is sized for 12 characters instead of its longest item, so the long item texts do
  // not widen the group.
  cbRoomSizeVariant->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbRoomSizeVariant->setMinimumContentsLength(12);

  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  // The caption and the combo span all three columns above the number rows.
  grid->addWidget(new QLabel(QStringLiteral("Вариант:"), box), 0, 0, 1, 3);
  grid->addWidget(cbRoomSizeVariant, 1, 0, 1, 3);
  // Rows 2 and 3 hold the length and floor area. ShowState shows each row by its own flag in the
  // state.
  EditRoomL =
      AddNumberRow(grid, 2, QStringLiteral("a:"), SmokeEdit::kRoomL, kUnitMetre, "EditRoomL");
  EditFloorA = AddNumberRow(grid, 3, QStringLiteral("Площадь, Ff:"), SmokeEdit::kFloorA,
                            kUnitSquareMetre, "EditFloorA");
  EditRoomW =
      AddNumberRow(grid, 4, QStringLiteral("b:"), SmokeEdit::kRoomW, kUnitMetre, "EditRoomW");
  EditRoomH = AddNumberRow(grid, 5, QStringLiteral("Высота, h:"), SmokeEdit::kRoomH, kUnitMetre,
                           "EditRoomH");
  grid->setColumnStretch(2, 1);
  // The caption, edit and unit of rows 2 and 3 are kept, so ShowState can hide a whole row. This
  // relies on AddNumberRow filling columns 0 to 2.
  for (int column = 0; column < 3; ++column) {
    length_row_[static_cast<std::size_t>(column)] = grid->itemAtPosition(2, column)->widget();
    area_row_[static_cast<std::size_t>(column)] = grid->itemAtPosition(3, column)->widget();
  }

  // activated is emitted only for a choice by the user, not for setCurrentIndex in ShowProject.
  // After the wizard takes the variant, the whole page is refilled and its state redrawn before
  // Changed, so the edits and the shown rows match the new variant.
  connect(cbRoomSizeVariant, &QComboBox::activated, this, [this](int variant) {
    Wizard().SelectRoomSizeVariant(variant);
    ShowProject();
    ShowState(Wizard().State());
    emit Changed();
  });
  return box;
}

QWidget* SmokePageRoom::CreateNoSmokeZone() {
  PanelNoSmkH = new QWidget(this);
  PanelNoSmkH->setObjectName(QStringLiteral("PanelNoSmkH"));
  auto* grid = new QGridLayout(PanelNoSmkH);
  grid->setContentsMargins(6, 0, 6, 0);
  grid->setHorizontalSpacing(6);
  EditNoSmkH = AddNumberRow(grid, 0, QStringLiteral("Высота незадымляемой зоны, Hнз:"),
                            SmokeEdit::kNoSmkH, kUnitMetre, "EditNoSmkH");
  grid->setColumnStretch(2, 1);
  return PanelNoSmkH;
}

QGroupBox* SmokePageRoom::CreateOpenings() {
  gbOpenings = new QGroupBox(QStringLiteral(" Размеры проемов "), this);
  gbOpenings->setObjectName(QStringLiteral("gbOpenings"));
  OpeningGrid = new QTableWidget(kOpeningRowCount, 2, gbOpenings);
  OpeningGrid->setObjectName(QStringLiteral("OpeningGrid"));
  OpeningGrid->setHorizontalHeaderLabels(
      {QStringLiteral("Ширина Ai, м"), QStringLiteral("Высота Hi, м")});
  OpeningGrid->verticalHeader()->hide();
  OpeningGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  OpeningGrid->horizontalHeader()->setHighlightSections(false);
  OpeningGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  OpeningGrid->verticalHeader()->setDefaultSectionSize(kOpeningRowHeight);
  OpeningGrid->setColumnWidth(0, kOpeningColumnWidth);
  OpeningGrid->setColumnWidth(1, kOpeningColumnWidth);
  OpeningGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  // Editing starts on a double click, the edit key, any typed key, or a click on the already
  // selected cell.
  OpeningGrid->setEditTriggers(
      QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
      QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  OpeningGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  OpeningGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every cell gets an item at creation, so OpeningCellChanged and ShowProject can use item(row,
  // column) without a null check.
  for (int row = 0; row < kOpeningRowCount; ++row) {
    for (int column = 0; column < 2; ++column) {
      OpeningGrid->setItem(row, column, new QTableWidgetItem);
    }
  }
  // All ten rows without scrolling.
  const int frame = 2 * OpeningGrid->frameWidth();
  // The table is sized to two columns and all rows plus the frame on both sides. With a frame
  // width of 1, it is 2·96 + 2 = 194 pixels wide, and as tall as the header's hint plus 10·18 =
  // 180 plus 2.
  OpeningGrid->setFixedSize(2 * kOpeningColumnWidth + frame,
                            OpeningGrid->horizontalHeader()->sizeHint().height() +
                                kOpeningRowCount * kOpeningRowHeight + frame);

  auto* layout = new QVBoxLayout(gbOpenings);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->addWidget(OpeningGrid);
  // cellChanged is emitted for a user's edit and also for setText from code. OpeningCellChanged
  // uses showing_ to tell the two apart.
  connect(OpeningGrid, &QTableWidget::cellChanged, this, &SmokePageRoom::OpeningCellChanged);
  return gbOpenings;
}

// The wizard takes the variant first. Then this page's ShowState runs with the new state, and
// Changed is emitted last.
void SmokePageRoom::ChooseVariant(SmokeVariant variant) {
  Wizard().SelectVariant(variant);
  ShowState(Wizard().State());
  emit Changed();
}

// Table writes made by ShowProject are ignored. Otherwise the cell's text goes to the wizard as
// typed, at its table row and column.
void SmokePageRoom::OpeningCellChanged(int row, int column) {
  if (showing_) return;
  Wizard().SetOpeningText(row, column, FromQt(OpeningGrid->item(row, column)->text()));
  emit Changed();
}

void SmokePageRoom::CommitOpeningEdit() {
  // Leaving the cell hands the text of an open editor over; the cell stays
  // the current one.
  const QModelIndex current = OpeningGrid->currentIndex();
  if (!current.isValid()) return;
  // Moving the current index away closes an open editor, and its text then reaches
  // OpeningCellChanged. Setting the index back makes the same cell current again.
  OpeningGrid->setCurrentIndex(QModelIndex());
  OpeningGrid->setCurrentIndex(current);
}

void SmokePageRoom::ShowProject() {
  SmokePage::ShowProject();
  const SmokeProject& project = Wizard().Project();
  ShowEditText(EditProjectName, project.Edits.ProjectName);

  const SmokeChoices& choices = project.Choices;
  // The switch covers all four variants and has no default, so any other value leaves the radios
  // as they were.
  switch (choices.Variant) {
    case SmokeVariant::kCorridor:
      rbCalcCorridor->setChecked(true);
      break;
    case SmokeVariant::kRoom:
      rbCalcRoom->setChecked(true);
      break;
    case SmokeVariant::kGallery:
      rbCalcGallery->setChecked(true);
      break;
    case SmokeVariant::kParking:
      rbCalcParking->setChecked(true);
      break;
  }
  (choices.Living ? rbLiving : rbPublic)->setChecked(true);
  (choices.InTown ? rbInTown : rbOutOfTown)->setChecked(true);
  // Any AUPT value other than the two sprinkler codes is shown as "Нет".
  switch (choices.AUPT) {
    case kAuptSprinklers3x3:
      rbAupt3x3->setChecked(true);
      break;
    case kAuptSprinklers4x4:
      rbAupt4x4->setChecked(true);
      break;
    default:
      rbAuptNone->setChecked(true);
      break;
  }
  // Index 1 is shown only for kRoomSizeFloorArea; any other value shows index 0, following the
  // order of the combo's items.
  cbRoomSizeVariant->setCurrentIndex(choices.RoomSizeVariant == kRoomSizeFloorArea ? 1 : 0);

  // showing_ is set only while the table is filled, so the cellChanged signals caused here are not
  // sent back to the wizard.
  showing_ = true;
  for (int row = 0; row < kOpeningRowCount; ++row) {
    for (int column = 0; column < 2; ++column) {
      const QString text = ToQt(
          project.Edits.Openings[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
      QTableWidgetItem* item = OpeningGrid->item(row, column);
      // Cells whose text is already equal are skipped, so they emit no cellChanged.
      if (item->text() != text) item->setText(text);
    }
  }
  showing_ = false;
}

// Each flag comes from the wizard state. The length and floor area rows have separate flags, so
// the state alone decides whether one or both are shown.
void SmokePageRoom::ShowState(const SmokeWizardState& state) {
  gbBuildingType->setEnabled(state.building_type_enabled);
  gbOpenings->setVisible(state.openings_visible);
  PanelNoSmkH->setVisible(state.no_smoke_zone_visible);
  for (QWidget* widget : length_row_) widget->setVisible(state.room_length_visible);
  for (QWidget* widget : area_row_) widget->setVisible(state.floor_area_visible);
}

}  // namespace loris
