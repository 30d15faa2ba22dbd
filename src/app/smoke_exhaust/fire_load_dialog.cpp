/*
 * Builds the two-page fire-load dialog as a view of FireLoadDialogState. Page switches, list
 * choices and button clicks go to state_, and then ShowView reads state_.View and repaints every
 * widget. Typed texts are only stored in state_, without a repaint. ChooseMaterial points
 * catalogue_ at the caller's catalogue for the length of exec and then back to the empty
 * idle_catalogue_, so the handlers and ShowView never dereference a null catalogue. OK goes
 * through RunAskingQuestions. It either shows a message and selects the offending edit, or stores
 * the state's selection in chosen_ and accepts.
 */
#include "smoke_exhaust/fire_load_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

namespace {

const QString kEnergyTitle = QStringLiteral("Низшая рабочая теплота сгорания:");
const QString kFlameSpeedTitle = QStringLiteral("Линейная скорость распространения пламени:");
const QString kBurnRateTitle = QStringLiteral("Удельная скорость выгорания:");

constexpr int kListRows = 16;     // rows of an opened material list
constexpr int kButtonWidth = 75;  // pixels
constexpr int kEditWidth = 72;    // pixels

// Titles sit in column 0 of both pages, aligned right so that each one ends next to its value or
// edit.
QLabel* Title(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// autoDefault is off so that a focused button does not take Enter; only the OK button made default
// by the constructor or PageControlChange answers it.
QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedWidth(kButtonWidth);
  button->setAutoDefault(false);
  return button;
}

// With AdjustToMinimumContentsLengthWithIcon and a minimum of 20 characters, the closed box does
// not grow to the longest material name; WidenPopup widens only the opened list.
QComboBox* MaterialList(const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  LimitListRows(list, kListRows);
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list->setMinimumContentsLength(20);
  return list;
}

// The opened list is as wide as its longest entry, so no name is cut.
void WidenPopup(QComboBox* list) {
  QAbstractItemView* view = list->view();
  // The opened list is the wider of the closed box and the widest entry's hint plus 24 pixels. For
  // example, a box 200 pixels wide with a widest entry of 250 opens 274 pixels wide. It is called
  // after every repaint because cbUser's entries can change.
  view->setMinimumWidth(std::max(list->width(), view->sizeHintForColumn(0) + 24));
}

QLabel* UnitPicture(const char* name, QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(QString::fromLatin1(name));
  // The same picture is built for both pages; the tooltip carries the unit as text, because the
  // pixmap itself has none.
  picture->setPixmap(PaintSquareUnit(DialogFont(), QStringLiteral("кг/(м"), QStringLiteral("·с)")));
  picture->setToolTip(QStringLiteral("кг/(м²·с)"));
  return picture;
}

}  // namespace

// Together with CustomizeWindowHint, these flags give a fixed-size frame with only a title, a
// system menu and a close button.
TFormFireLoad::TFormFireLoad(char separator, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      separator_(separator) {
  setObjectName(QStringLiteral("FormFireLoad"));
  setWindowTitle(ToQt(kFireLoadDialogTitle));
  setFont(DialogFont());
  setFixedSize(kClientWidth, kClientHeight);

  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  // The pages must be built before the connects below, because building them fills cbStandard,
  // EditName and the buttons that the connects use. Tab 0 must stay the standard page, because
  // PageControlChange maps index 0 to FireLoadDialogPage::Standard.
  tshStandard = CreateStandardPage();
  tshUser = CreateUserPage();
  PageControl->addTab(tshStandard, QStringLiteral("Стандартная"));
  PageControl->addTab(tshUser, QStringLiteral("Пользовательская"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(PageControl);

  // The standard list is filled once here; ShowView only moves its current index and never
  // rebuilds its items, unlike cbUser.
  for (const std::string& item : StandardFireLoadListItems()) cbStandard->addItem(ToQt(item));

  // ShowView switches pages with this signal blocked, so only a tab clicked by the user reaches
  // PageControlChange.
  connect(PageControl, &QTabWidget::currentChanged, this, &TFormFireLoad::PageControlChange);
  // Enter starts on the standard page's OK; PageControlChange moves the default button together
  // with the page.
  bOkStandard->setDefault(true);
  // activated is emitted only for a choice made by the user, not for setCurrentIndex, so ShowView
  // does not call back into these handlers.
  connect(cbStandard, &QComboBox::activated, this, &TFormFireLoad::cbStandardChange);
  connect(cbUser, &QComboBox::activated, this, &TFormFireLoad::cbUserChange);
  connect(bAdd, &QPushButton::clicked, this, &TFormFireLoad::bAddClick);
  connect(bOkStandard, &QPushButton::clicked, this, &TFormFireLoad::bOkClick);
  connect(bOkUser, &QPushButton::clicked, this, &TFormFireLoad::bOkClick);
  connect(bCancelStandard, &QPushButton::clicked, this, &QDialog::reject);
  connect(bCancelUser, &QPushButton::clicked, this, &QDialog::reject);
  // textEdited, unlike textChanged, does not fire for SyncText's setText, and these handlers call
  // no ShowView, so typing never rewrites the edit under the cursor.
  connect(EditName, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_.SetNameText(FromQt(text)); });
  connect(EditEnergy, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_.SetEnergyText(FromQt(text)); });
  connect(EditFlameSpeed, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_.SetFlameSpeedText(FromQt(text)); });
  connect(EditBurnRate, &QLineEdit::textEdited, this,
          [this](const QString& text) { state_.SetBurnRateText(FromQt(text)); });

  // With the empty idle catalogue this paints the state before any material is chosen.
  ShowView();
}

QWidget* TFormFireLoad::CreateStandardPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tshStandard"));
  cbStandard = MaterialList("cbStandard", page);

  LabEnergy = new QLabel(page);
  LabEnergy->setObjectName(QStringLiteral("LabEnergy"));
  LabFlameSpeed = new QLabel(page);
  LabFlameSpeed->setObjectName(QStringLiteral("LabFlameSpeed"));
  LabBurnRate = new QLabel(page);
  LabBurnRate->setObjectName(QStringLiteral("LabBurnRate"));
  ImgBurnRateUnit = UnitPicture("ImgBurnRateUnit", page);

  // The unit picture follows the value text directly.
  auto* burn_rate = new QHBoxLayout;
  burn_rate->setSpacing(0);
  burn_rate->addWidget(LabBurnRate);
  burn_rate->addWidget(ImgBurnRateUnit);
  burn_rate->addStretch(1);

  bOkStandard = Button(QStringLiteral("OK"), "bOkStandard", page);
  bCancelStandard = Button(QStringLiteral("Отмена"), "bCancelStandard", page);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(bOkStandard);
  buttons->addWidget(bCancelStandard);

  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(8, 8, 8, 6);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  grid->addWidget(cbStandard, 0, 0, 1, 2);
  grid->setRowMinimumHeight(1, 4);
  grid->addWidget(Title(kEnergyTitle, page), 2, 0);
  grid->addWidget(LabEnergy, 2, 1);
  grid->addWidget(Title(kFlameSpeedTitle, page), 3, 0);
  grid->addWidget(LabFlameSpeed, 3, 1);
  grid->addWidget(Title(kBurnRateTitle, page), 4, 0);
  grid->addLayout(burn_rate, 4, 1);
  grid->setRowStretch(5, 1);
  grid->addLayout(buttons, 6, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  return page;
}

QWidget* TFormFireLoad::CreateUserPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tshUser"));
  cbUser = MaterialList("cbUser", page);

  auto make_edit = [page](const char* name, int width) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QString::fromLatin1(name));
    if (width > 0) edit->setFixedWidth(width);
    return edit;
  };
  EditName = make_edit("EditName", 0);
  EditEnergy = make_edit("EditEnergy", kEditWidth);
  EditFlameSpeed = make_edit("EditFlameSpeed", kEditWidth);
  EditBurnRate = make_edit("EditBurnRate", kEditWidth);
  ImgUserBurnRateUnit = UnitPicture("ImgUserBurnRateUnit", page);

  bAdd = Button(QStringLiteral("Добавить"), "bAdd", page);
  bOkUser = Button(QStringLiteral("OK"), "bOkUser", page);
  bCancelUser = Button(QStringLiteral("Отмена"), "bCancelUser", page);

  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(8, 8, 8, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  grid->addWidget(cbUser, 0, 0, 1, 5);
  grid->addWidget(Title(QStringLiteral("Название:"), page), 1, 0);
  grid->addWidget(EditName, 1, 1, 1, 4);
  grid->addWidget(Title(kEnergyTitle, page), 2, 0);
  grid->addWidget(EditEnergy, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("МДж/кг"), page), 2, 2);
  grid->addWidget(Title(kFlameSpeedTitle, page), 3, 0);
  grid->addWidget(EditFlameSpeed, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("м/с"), page), 3, 2);
  grid->addWidget(Title(kBurnRateTitle, page), 4, 0);
  grid->addWidget(EditBurnRate, 4, 1);
  grid->addWidget(ImgUserBurnRateUnit, 4, 2);
  grid->addWidget(bAdd, 2, 4);
  grid->addWidget(bOkUser, 3, 4);
  grid->addWidget(bCancelUser, 4, 4);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(5, 1);
  return page;
}

// state_.Open must run before ShowView so that the first repaint already shows the slot's
// material. catalogue_ is restored whatever exec returns. chosen_ is set just before accept() in
// bOkClick, so it is read only on the accepted path.
std::optional<int> TFormFireLoad::ChooseMaterial(int current_index, FireLoadCatalogue& catalogue) {
  catalogue_ = &catalogue;
  state_.Open(current_index, catalogue, separator_);
  ShowView();
  CentreOnScreen(this);
  const int result = exec();
  catalogue_ = &idle_catalogue_;
  if (result != QDialog::Accepted) return std::nullopt;
  return chosen_;
}

void TFormFireLoad::ResetUserList() {
  state_.ResetUserList();
  ShowView();
}

// The default button has to follow the page, because both OK buttons sit in the same dialog.
void TFormFireLoad::PageControlChange(int page) {
  // Enter is the "OK" of the page shown.
  bOkStandard->setDefault(PageControl->widget(page) == tshStandard);
  bOkUser->setDefault(PageControl->widget(page) == tshUser);
  // Only index 0 is the standard page; every other index is treated as the user page.
  state_.ShowPage(page == 0 ? FireLoadDialogPage::Standard : FireLoadDialogPage::User, *catalogue_,
                  separator_);
  ShowView();
}

void TFormFireLoad::cbStandardChange(int position) {
  state_.ChooseStandard(position);
  ShowView();
}

void TFormFireLoad::cbUserChange(int position) {
  state_.ChooseUser(position, *catalogue_, separator_);
  ShowView();
}

void TFormFireLoad::bAddClick() {
  state_.Add(*catalogue_, separator_);
  ShowView();
}

// RunAskingQuestions gets PressOk, a reader of the result's message and ConfirmQuestion, and
// reports back through declined. When declined comes back true, no message box is shown.
void TFormFireLoad::bOkClick() {
  bool declined = false;
  const FireLoadDialogOk ok = RunAskingQuestions(
      this, [this] { return state_.PressOk(*catalogue_, separator_); },
      [](const FireLoadDialogOk& r) -> const std::optional<Message>& { return r.Message; },
      [this] { state_.ConfirmQuestion(); }, declined);
  // The repaint comes before the message box, so the box opens over the updated texts and lists.
  ShowView();
  if (ok.Message) {
    if (!declined) ShowMessageBox(this, *ok.Message);
    QLineEdit* const edits[] = {EditEnergy, EditFlameSpeed, EditBurnRate};
    // The message's box index picks the edit to select: 0 energy, 1 flame speed, 2 burning rate.
    // For example, box 1 selects EditFlameSpeed; -1 or 3 moves no focus.
    if (ok.Message->box >= 0 && ok.Message->box < 3) FocusForTyping(edits[ok.Message->box]);
    return;
  }
  // A result with neither a message nor Closed leaves the dialog open on the repainted view.
  if (!ok.Closed) return;
  chosen_ = ok.Selection;
  accept();
}

void TFormFireLoad::ShowView() {
  const FireLoadDialogView view = state_.View(*catalogue_, separator_);
  // The blockers last until ShowView returns, so the page change and index changes below reach no
  // handler.
  const QSignalBlocker block_pages(PageControl);
  const QSignalBlocker block_standard(cbStandard);
  const QSignalBlocker block_user(cbUser);

  PageControl->setCurrentWidget(view.Page == FireLoadDialogPage::Standard ? tshStandard : tshUser);

  cbStandard->setCurrentIndex(view.StandardPosition);
  LabEnergy->setText(ToQt(view.EnergyLabel));
  LabFlameSpeed->setText(ToQt(view.FlameSpeedLabel));
  LabBurnRate->setText(ToQt(view.BurnRateLabel));
  ImgBurnRateUnit->setVisible(view.BurnRateUnitVisible);

  QStringList items;
  for (const std::string& item : view.UserItems) items << ToQt(item);
  QStringList shown;
  for (int i = 0; i < cbUser->count(); ++i) shown << cbUser->itemText(i);
  // The user list is rebuilt only when its texts differ. An unchanged list keeps its items, and
  // setCurrentIndex then places the selection either way.
  if (shown != items) {
    cbUser->clear();
    cbUser->addItems(items);
  }
  cbUser->setCurrentIndex(view.UserPosition);

  SyncText(EditName, view.NameText);
  SyncText(EditEnergy, view.EnergyText);
  SyncText(EditFlameSpeed, view.FlameSpeedText);
  SyncText(EditBurnRate, view.BurnRateText);
  // All four user edits are enabled or greyed together, from the single EditsEnabled flag.
  for (QLineEdit* edit : {EditName, EditEnergy, EditFlameSpeed, EditBurnRate}) {
    SetEditEnabled(edit, view.EditsEnabled);
  }
  WidenPopup(cbStandard);
  WidenPopup(cbUser);
}

}  // namespace loris
