/*
 * Builds the duct section dialog and keeps every widget a picture of state_, which is constructed
 * with the decimal separator. Typed texts reach state_ through textEdited handlers without a
 * repaint. Clicks, list choices, menu items and picks from the coefficient table call into state_
 * and then ShowState. ShowState re-reads the caption, what is visible, the list items, texts,
 * check marks and enabled states. The valve panel and the storey panel share the left column, and
 * ShowState decides which of them shows. OK runs the state's checks through RunAskingQuestions,
 * may show a message and select the edit it names, and closes the dialog only when the state
 * accepts. eventFilter filters the keys typed or pasted into the storey list edit through
 * StoreyListKeyAccepted.
 */
#include "smoke_exhaust/section_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "smoke_exhaust/resist_coef_dialog.h"

namespace loris {

namespace {

constexpr int kEditWidth = 72;         // pixels
constexpr int kSizeListWidth = 64;     // pixels
constexpr int kSmallButtonWidth = 24;  // pixels, "..." and "+"
constexpr int kButtonWidth = 75;       // pixels
// The unit of the valve area and of both cross-sections.
const QString kSquareMetre = QStringLiteral("м²");

// Unlike the fire-load dialog's titles, captions here are left-aligned, because they also serve as
// units after the edits.
QLabel* Caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

QLineEdit* Edit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(kEditWidth);
  return edit;
}

// autoDefault is off so that a focused "..." or "+" button does not take Enter away from bOk.
QPushButton* SmallButton(const QString& text, const QString& hint, const char* name,
                         QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->setFixedWidth(kSmallButtonWidth);
  button->setAutoDefault(false);
  return button;
}

// The list is rebuilt only when its texts differ from the wanted items, and the index is set on
// every call. Callers block the list's signals, because clear and addItems move the current index.
void SyncItems(QComboBox* list, const std::vector<std::string>& items, int index) {
  QStringList wanted;
  for (const std::string& item : items) wanted << ToQt(item);
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
  if (shown != wanted) {
    list->clear();
    list->addItems(wanted);
  }
  list->setCurrentIndex(index);
}

}  // namespace

// coefficient_table may be null, in which case the "+" buttons do nothing; the dialog does not own
// the table.
TdgSMKCalkYchastok::TdgSMKCalkYchastok(char separator, TFormPartResistCoef* coefficient_table,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(separator),
      coefficient_table_(coefficient_table) {
  setObjectName(QStringLiteral("dgSMKCalkYchastok"));
  setFont(DialogFont());
  setFixedSize(kSectionDialogClientWidth, kSectionDialogClientHeight);

  EditName = new QLineEdit(this);
  EditName->setObjectName(QStringLiteral("EditName"));
  auto* head = new QHBoxLayout;
  head->addWidget(Caption(QStringLiteral("Название участка:"), this));
  // The name edit and the stretch after it share the spare width of the head row equally.
  head->addWidget(EditName, 1);
  head->addStretch(1);

  // The panels and both part boxes must exist before the connects and ShowState below. CreatePart
  // fills horizontal_ and vertical_ in place.
  PanValve = CreateValvePanel();
  PanStoreys = CreateStoreyPanel();
  QGroupBox* horizontal = CreatePart(DuctPart::kHorizontal, horizontal_);
  QGroupBox* vertical = CreatePart(DuctPart::kVertical, vertical_);

  LabNewCount = Caption(QStringLiteral("Новых этажей:"), this);
  seNewCount = new QSpinBox(this);
  seNewCount->setObjectName(QStringLiteral("seNewCount"));
  // The spin box's range comes from the same limits that ReadNewSectionCount values are shown
  // within.
  seNewCount->setRange(kMinNewSections, kMaxNewSections);
  seNewCount->setFixedWidth(56);
  bOk = new QPushButton(QStringLiteral("ОК"), this);
  bOk->setObjectName(QStringLiteral("bOk"));
  bCancel = new QPushButton(QStringLiteral("Отмена"), this);
  bCancel->setObjectName(QStringLiteral("bCancel"));
  // With autoDefault off on both buttons, Enter keeps reaching bOk whichever control has focus.
  for (QPushButton* button : {bOk, bCancel}) {
    button->setFixedWidth(kButtonWidth);
    button->setAutoDefault(false);
  }
  // Enter is "ОК", Esc "Отмена", as in every dialog.
  bOk->setDefault(true);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(LabNewCount);
  bottom->addWidget(seNewCount);
  bottom->addStretch(1);
  bottom->addWidget(bOk);
  bottom->addWidget(bCancel);

  // The valve panel and the storey panel take turns in the same place.
  auto* left = new QVBoxLayout;
  left->setContentsMargins(0, 0, 0, 0);
  left->addWidget(PanValve);
  left->addWidget(PanStoreys);
  left->addStretch(1);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(8);
  // The spare width is split 10:11:11. For example, 320 spare pixels give the left column 100 and
  // each part box 110.
  middle->addLayout(left, 10);
  middle->addWidget(horizontal, 11);
  middle->addWidget(vertical, 11);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  layout->addLayout(head);
  layout->addLayout(middle, 1);
  layout->addLayout(bottom);

  connect(EditName, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_.SetNameText(FromQt(text)); });
  // The count is handed to state_ as text, like every other value. ShowState sets the spin box
  // with this signal blocked, so the write does not come back.
  connect(seNewCount, &QSpinBox::valueChanged, this,
          [this](int value) { state_.SetNewCountText(FromQt(QString::number(value))); });
  connect(bOk, &QPushButton::clicked, this, &TdgSMKCalkYchastok::bOkClick);
  connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);

  ShowState();
}

QWidget* TdgSMKCalkYchastok::CreateValvePanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PanValve"));

  cbValveWidth = new QComboBox(panel);
  cbValveWidth->setObjectName(QStringLiteral("cbValveWidth"));
  cbValveHeight = new QComboBox(panel);
  cbValveHeight->setObjectName(QStringLiteral("cbValveHeight"));
  for (QComboBox* list : {cbValveWidth, cbValveHeight}) {
    list->setFixedWidth(kSizeListWidth);
    // The 16-row limit matches the fire-load dialog's material lists.
    LimitListRows(list, 16);
  }
  LabValveArea = new QLabel(panel);
  LabValveArea->setObjectName(QStringLiteral("LabValveArea"));
  LabValveAreaUnit = new QLabel(kSquareMetre, panel);
  LabValveAreaUnit->setObjectName(QStringLiteral("LabValveAreaUnit"));
  EditValveZeta = Edit("EditValveZeta", panel);
  bValveZetaMenu =
      SmallButton(QStringLiteral("..."), QStringLiteral("Варианты"), "bValveZetaMenu", panel);

  PopupValveZeta = new QMenu(this);
  PopupValveZeta->setObjectName(QStringLiteral("PopupValveZeta"));
  // The menu is a separate window, so it gets the dialog font here; setting the font on the dialog
  // does not reach it.
  PopupValveZeta->setFont(DialogFont());  // a popup does not take the dialog's font
  for (std::size_t i = 0; i < kValveZetaMenu.size(); ++i) {
    QAction* action = PopupValveZeta->addAction(ToQt(kValveZetaMenu[i].text));
    // The index is captured by value, so each action reports its own entry of kValveZetaMenu to
    // state_.
    const int item = static_cast<int>(i);
    connect(action, &QAction::triggered, this, [this, item] {
      state_.ChooseValveZetaMenuItem(item);
      ShowState();
    });
  }

  auto* area = new QHBoxLayout;
  area->setSpacing(0);
  area->addWidget(LabValveArea);
  area->addWidget(LabValveAreaUnit);
  area->addStretch(1);

  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 4, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  auto* valve = new QLabel(
      QStringLiteral("ЛОРИС-П  (клапан воздушный\nмногофункциональный\nпротивопожарный)"), panel);
  QFont bold = valve->font();
  bold.setBold(true);
  valve->setFont(bold);
  grid->addWidget(valve, 0, 0, 1, 3);
  grid->setRowMinimumHeight(1, 4);
  grid->addWidget(Caption(QStringLiteral("Ширина клапана, A:"), panel), 2, 0);
  grid->addWidget(cbValveWidth, 2, 1);
  grid->addWidget(Caption(QStringLiteral("мм"), panel), 2, 2);
  grid->addWidget(Caption(QStringLiteral("Высота клапана, B:"), panel), 3, 0);
  grid->addWidget(cbValveHeight, 3, 1);
  grid->addWidget(Caption(QStringLiteral("мм"), panel), 3, 2);
  grid->addWidget(Caption(QStringLiteral("Площадь проходного\nсечения клапана:"), panel), 4, 0);
  grid->addLayout(area, 4, 1, 1, 2);
  grid->addWidget(Caption(QStringLiteral("Коэффициент местного\nсопротивления, Zкл:"), panel), 5,
                  0);
  auto* zeta = new QHBoxLayout;
  zeta->setSpacing(4);
  zeta->addWidget(EditValveZeta);
  zeta->addWidget(bValveZetaMenu);
  zeta->addStretch(1);
  grid->addLayout(zeta, 5, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(6, 1);

  // activated fires only for a choice the user makes, so SyncItems' index changes in ShowState do
  // not come back as handler calls.
  connect(cbValveWidth, &QComboBox::activated, this, &TdgSMKCalkYchastok::cbValveWidthChange);
  connect(cbValveHeight, &QComboBox::activated, this, &TdgSMKCalkYchastok::cbValveHeightChange);
  connect(EditValveZeta, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_.SetValveZetaText(FromQt(text)); });
  connect(bValveZetaMenu, &QPushButton::clicked, this, &TdgSMKCalkYchastok::bValveZetaMenuClick);
  return panel;
}

QWidget* TdgSMKCalkYchastok::CreateStoreyPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PanStoreys"));

  auto* hint = new QLabel(QStringLiteral("Введите значения для параметров,\n"
                                         "которые необходимо изменить.\n"
                                         "Параметры с незаданными значениями\n"
                                         "останутся без изменения."),
                          panel);

  auto* box = new QGroupBox(QStringLiteral("Изменить участки"), panel);
  box->setObjectName(QStringLiteral("gbStoreys"));
  // The three radios share the group box as parent, so Qt's auto-exclusive radios keep at most one
  // of them checked.
  rbAll = new QRadioButton(QStringLiteral("Все"), box);
  rbAll->setObjectName(QStringLiteral("rbAll"));
  rbCurrent = new QRadioButton(QStringLiteral("Текущий участок"), box);
  rbCurrent->setObjectName(QStringLiteral("rbCurrent"));
  rbListed = new QRadioButton(QStringLiteral("Участок"), box);
  rbListed->setObjectName(QStringLiteral("rbListed"));
  EditStoreyList = new QLineEdit(box);
  EditStoreyList->setObjectName(QStringLiteral("EditStoreyList"));
  // The filter lets eventFilter drop keys whose characters StoreyListKeyAccepted rejects, before
  // the edit sees them.
  EditStoreyList->installEventFilter(this);
  LabStoreyHint = new QLabel(box);
  LabStoreyHint->setObjectName(QStringLiteral("LabStoreyHint"));
  LabStoreyHint->setWordWrap(true);
  LabStoreyHint->setStyleSheet(QStringLiteral("color: #b00000;"));

  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  grid->addWidget(rbAll, 0, 0, 1, 2);
  grid->addWidget(rbCurrent, 1, 0, 1, 2);
  grid->addWidget(rbListed, 2, 0);
  grid->addWidget(EditStoreyList, 2, 1);
  grid->addWidget(LabStoreyHint, 3, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->setSpacing(10);
  layout->addWidget(hint);
  layout->addWidget(box);
  layout->addStretch(1);

  connect(rbAll, &QRadioButton::clicked, this, [this] { rbStoreyClick(StoreyChoice::kAll); });
  connect(rbCurrent, &QRadioButton::clicked, this,
          [this] { rbStoreyClick(StoreyChoice::kCurrent); });
  connect(rbListed, &QRadioButton::clicked, this, [this] { rbStoreyClick(StoreyChoice::kListed); });
  // Unlike the other edits, the storey list refreshes its hint on every typed change, without a
  // full ShowState.
  connect(EditStoreyList, &QLineEdit::textEdited, this, [this](const QString& text) {
    state_.SetStoreyListText(FromQt(text));
    LabStoreyHint->setText(ToQt(state_.storey_list_hint()));
  });
  return panel;
}

// One builder serves both parts. The captured which sends each handler to the right half of
// state_, and the object names differ per part.
QGroupBox* TdgSMKCalkYchastok::CreatePart(DuctPart which, PartControls& controls) {
  const bool horizontal = which == DuctPart::kHorizontal;
  auto* box = new QGroupBox(horizontal ? QStringLiteral("Горизонтальный участок")
                                       : QStringLiteral("Вертикальный участок"),
                            this);
  box->setObjectName(horizontal ? QStringLiteral("gbHorizontal") : QStringLiteral("gbVertical"));
  controls.Box = box;
  controls.EditSection = Edit(horizontal ? "EditHF" : "EditVF", box);
  controls.EditLength = Edit(horizontal ? "EditHL" : "EditVL", box);
  controls.EditZeta = Edit(horizontal ? "EditHZ" : "EditVZ", box);
  controls.bAddZeta = SmallButton(QStringLiteral("+"), QStringLiteral("Добавить"),
                                  horizontal ? "bAddHZ" : "bAddVZ", box);

  controls.gbMaterial = new QGroupBox(QStringLiteral(" Материал "), box);
  controls.gbMaterial->setObjectName(horizontal ? QStringLiteral("gbHMtrl")
                                                : QStringLiteral("gbVMtrl"));
  // A button's id in Materials is its index in kDuctMaterials; idClicked passes it to
  // SelectMaterial and ShowState uses it to index rbMaterial.
  controls.Materials = new QButtonGroup(box);
  auto* materials = new QGridLayout(controls.gbMaterial);
  materials->setContentsMargins(8, 4, 8, 4);
  materials->setVerticalSpacing(2);
  for (std::size_t i = 0; i < kDuctMaterials.size(); ++i) {
    auto* radio = new QRadioButton(ToQt(kDuctMaterials[i].name), controls.gbMaterial);
    controls.rbMaterial[i] = radio;
    controls.Materials->addButton(radio, static_cast<int>(i));
    // Two columns: "Металл" over "Бетон", "Кирпич" over "Штукатурка".
    materials->addWidget(radio, static_cast<int>(i % 2), static_cast<int>(i / 2));
  }
  controls.cbChange = new QCheckBox(QStringLiteral("Изменить"), box);
  controls.cbChange->setObjectName(horizontal ? QStringLiteral("cbHChange")
                                              : QStringLiteral("cbVChange"));

  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 6, 6, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(6);
  grid->addWidget(Caption(horizontal ? QStringLiteral("Проходное сечение, Fвв:")
                                     : QStringLiteral("Проходное сечение, Fш:"),
                          box),
                  0, 0);
  grid->addWidget(controls.EditSection, 0, 1);
  grid->addWidget(Caption(kSquareMetre, box), 0, 2);
  grid->addWidget(Caption(horizontal ? QStringLiteral("Длина участка, Lвв:")
                                     : QStringLiteral("Длина участка, Lш:"),
                          box),
                  1, 0);
  grid->addWidget(controls.EditLength, 1, 1);
  grid->addWidget(Caption(QStringLiteral("м"), box), 1, 2);
  grid->addWidget(Caption(horizontal ? QStringLiteral("Коэффициент местного\nсопротивления, Zвв:")
                                     : QStringLiteral("Коэффициент местного\nсопротивления, Zш:"),
                          box),
                  2, 0);
  grid->addWidget(controls.EditZeta, 2, 1);
  grid->addWidget(controls.bAddZeta, 2, 2);
  grid->addWidget(controls.gbMaterial, 3, 0, 1, 3);
  grid->addWidget(controls.cbChange, 4, 0, 1, 3);
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(5, 1);

  connect(controls.EditSection, &QLineEdit::textEdited, this,
          [this, which](const QString& text) { state_.SetSectionText(which, FromQt(text)); });
  connect(controls.EditLength, &QLineEdit::textEdited, this,
          [this, which](const QString& text) { state_.SetLengthText(which, FromQt(text)); });
  connect(controls.EditZeta, &QLineEdit::textEdited, this,
          [this, which](const QString& text) { state_.SetZetaText(which, FromQt(text)); });
  connect(controls.bAddZeta, &QPushButton::clicked, this, [this, which] { bAddZetaClick(which); });
  connect(controls.Materials, &QButtonGroup::idClicked, this, [this, which](int index) {
    state_.SelectMaterial(which, index);
    ShowState();
  });
  connect(controls.cbChange, &QCheckBox::clicked, this,
          [this, which](bool checked) { cbChangeClick(which, checked); });
  return box;
}

bool TdgSMKCalkYchastok::Execute() {
  // Activate must come before ShowState so that the first repaint shows the section being edited.
  state_.Activate();
  ShowState();
  CentreOnScreen(this);
  EditName->setFocus();
  return exec() == QDialog::Accepted;
}

bool TdgSMKCalkYchastok::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the storey list edit are examined; every other event goes straight to the
  // base filter at the end.
  if (watched == EditStoreyList && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
        // Moving on and closing the dialog are not typing.
        return QDialog::eventFilter(watched, event);
      default:
        break;
    }
    if (key->matches(QKeySequence::Paste)) {
      // Pasted text passes the same keys as typed text.
      QString kept;
      // Each clipboard character is kept only if StoreyListKeyAccepted takes it. A backspace
      // character is dropped even if accepted, because inserted text must not contain it.
      for (char32_t character : QGuiApplication::clipboard()->text().toUcs4()) {
        if (StoreyListKeyAccepted(character) && character != U'\b') {
          kept += QString::fromUcs4(&character, 1);
        }
      }
      // insert replaces any selection at the cursor. The state and hint are then set here from the
      // whole edit text.
      EditStoreyList->insert(kept);
      state_.SetStoreyListText(FromQt(EditStoreyList->text()));
      LabStoreyHint->setText(ToQt(state_.storey_list_hint()));
      // Returning true consumes the paste, so the edit's own paste cannot insert the unfiltered
      // clipboard.
      return true;
    }
    // These shortcuts add no characters, so they skip the character check below.
    if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy) ||
        key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo)) {
      return QDialog::eventFilter(watched, event);
    }
    // Every character of the key's text must be accepted, or the whole key is dropped. Keys with
    // empty text, such as the arrows or Delete, pass unchecked.
    for (char32_t character : key->text().toUcs4()) {
      if (!StoreyListKeyAccepted(character)) return true;  // swallowed
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TdgSMKCalkYchastok::cbValveWidthChange(int index) {
  state_.SelectWidth(index);
  ShowState();
}

void TdgSMKCalkYchastok::cbValveHeightChange(int index) {
  state_.SelectHeight(index);
  ShowState();
}

void TdgSMKCalkYchastok::bValveZetaMenuClick() {
  // The menu opens just below the "..." button, at its bottom-left corner mapped to screen
  // coordinates.
  PopupValveZeta->popup(bValveZetaMenu->mapToGlobal(QPoint(0, bValveZetaMenu->height())));
}

void TdgSMKCalkYchastok::bAddZetaClick(DuctPart which) {
  if (!coefficient_table_) return;
  // Execute's return value is not used; AddPickedCoefficient reads the outcome from the table's
  // State.
  coefficient_table_->Execute();
  const std::optional<Message> message =
      state_.AddPickedCoefficient(which, coefficient_table_->State());
  // The repaint comes before the message box, so the box opens over the updated coefficient.
  ShowState();
  if (message) ShowMessageBox(this, *message);
}

void TdgSMKCalkYchastok::cbChangeClick(DuctPart which, bool checked) {
  state_.SetChangeChecked(which, checked);
  ShowState();
}

void TdgSMKCalkYchastok::rbStoreyClick(StoreyChoice choice) {
  state_.SelectStoreyChoice(choice);
  ShowState();
}

void TdgSMKCalkYchastok::bOkClick() {
  bool declined = false;
  const SectionDialogOkResult result = RunAskingQuestions(
      this, [this] { return state_.Ok(); },
      [](const SectionDialogOkResult& r) -> const std::optional<Message>& { return r.message; },
      [this] { state_.ConfirmQuestion(); }, declined);
  // When declined comes back true, no message box is shown.
  if (result.message && !declined) ShowMessageBox(this, *result.message);
  // The edit named by result.focus is selected for typing; kNone gives nullptr from FocusEdit.
  FocusForTyping(FocusEdit(result.focus));
  // The dialog closes only when the state reports accepted; otherwise it stays open on its current
  // values.
  if (result.accepted) accept();
}

// Maps the state's focus target to its edit; a value outside the listed enumerators falls through
// to nullptr.
QLineEdit* TdgSMKCalkYchastok::FocusEdit(SectionDialogFocus focus) const {
  switch (focus) {
    case SectionDialogFocus::kNone:
      return nullptr;
    case SectionDialogFocus::kValveZeta:
      return EditValveZeta;
    case SectionDialogFocus::kHorizontalSection:
      return horizontal_.EditSection;
    case SectionDialogFocus::kHorizontalLength:
      return horizontal_.EditLength;
    case SectionDialogFocus::kHorizontalZeta:
      return horizontal_.EditZeta;
    case SectionDialogFocus::kVerticalSection:
      return vertical_.EditSection;
    case SectionDialogFocus::kVerticalLength:
      return vertical_.EditLength;
    case SectionDialogFocus::kVerticalZeta:
      return vertical_.EditZeta;
  }
  return nullptr;
}

void TdgSMKCalkYchastok::ShowState() {
  // The caption comes from state_, so the title follows the state on every repaint.
  setWindowTitle(ToQt(state_.caption()));

  SyncText(EditName, state_.name_text());
  SetEditEnabled(EditName, state_.name_enabled());

  PanValve->setVisible(state_.valve_panel_visible());
  PanStoreys->setVisible(state_.storey_panel_visible());
  LabNewCount->setVisible(state_.new_count_visible());
  seNewCount->setVisible(state_.new_count_visible());
  {
    const QSignalBlocker block(seNewCount);
    // ReadNewSectionCount turns the state's text into the spin box value, with the blocker keeping
    // valueChanged from writing it back.
    seNewCount->setValue(ReadNewSectionCount(state_.new_count_text()));
  }

  {
    const QSignalBlocker block_width(cbValveWidth);
    const QSignalBlocker block_height(cbValveHeight);
    SyncItems(cbValveWidth, state_.width_items(), state_.width_index());
    SyncItems(cbValveHeight, state_.height_items(), state_.height_index());
  }
  LabValveArea->setText(ToQt(state_.area_text()));
  SyncText(EditValveZeta, state_.valve_zeta_text());

  for (DuctPart which : {DuctPart::kHorizontal, DuctPart::kVertical}) {
    const DuctPartControls& shown = state_.part(which);
    PartControls& controls = PartWidgets(which);
    SyncText(controls.EditSection, shown.section_text);
    SyncText(controls.EditLength, shown.length_text);
    SyncText(controls.EditZeta, shown.zeta_text);
    // A negative material_index means no material is chosen.
    if (shown.material_index >= 0) {
      controls.rbMaterial[static_cast<std::size_t>(shown.material_index)]->setChecked(true);
    } else {
      // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
      // all radios are cleared and then restored.
      controls.Materials->setExclusive(false);
      for (QRadioButton* radio : controls.rbMaterial) radio->setChecked(false);
      controls.Materials->setExclusive(true);
    }
    controls.gbMaterial->setEnabled(shown.material_enabled);
    // The change boxes show or hide together for both parts, from one state flag.
    controls.cbChange->setVisible(state_.change_boxes_visible());
    controls.cbChange->setChecked(shown.change_checked);
  }

  rbAll->setChecked(state_.storey_choice() == StoreyChoice::kAll);
  rbCurrent->setChecked(state_.storey_choice() == StoreyChoice::kCurrent);
  rbListed->setChecked(state_.storey_choice() == StoreyChoice::kListed);
  SyncText(EditStoreyList, state_.storey_list_text());
  SetEditEnabled(EditStoreyList, state_.storey_list_enabled());
  // The hint is refreshed here as well, because SyncText sets the edit's text without emitting
  // textEdited, which is the only other place the hint is updated.
  LabStoreyHint->setText(ToQt(state_.storey_list_hint()));
}

}  // namespace loris
