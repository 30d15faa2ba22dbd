/*
 * Builds the smoke exhaust fan selection window and keeps its controls in step with a
 * FanSelectionForm held in form_. Each control's signal hands the change to form_. Where the form
 * may rewrite other values, the handler then calls ShowForm, which writes the whole form back into
 * the controls under the showing_ flag so the signals this raises are ignored. The catalogue is
 * opened when the window is built, and again on "Подбор" if that failed. A run then fills the
 * shared results window and shows the run's messages. TextSpinBox is a spin box whose text stays
 * free until the run reads it.
 */
#include "fan_selection/fan_selection_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "common/number_format.h"
#include "common/numeric_input.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_location.h"
#include "fan_selection/selection_progress.h"
#include "fan_selection/selection_results_window.h"
#include "fan_selection/selection_windows.h"
#include "fan_selection/series_icon.h"
#include "fan_selection/sqlite_database.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

namespace {

// The active series list on window ground in blue, the other one on the
// grey of a button face in shadow grey.
void SetListColours(QListWidget* list, bool active) {
  // Ground and text are set in all three colour groups. The list of the inactive group is also
  // disabled by ShowGroup, so it keeps these colours rather than the style's disabled ones.
  QPalette palette = list->palette();
  const QColor ground = active ? palette.color(QPalette::Active, QPalette::Base)
                               : palette.color(QPalette::Active, QPalette::Button);
  const QColor text = active ? QColor(Qt::blue) : QColor(0x80, 0x80, 0x80);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, ground);
    palette.setColor(group, QPalette::Text, text);
  }
  list->setPalette(palette);
}

// Captions of the six pole checkboxes, in the order of the pole indices 0 to 5 that TickPole and
// PoleTicked take.
const char* const kPoleCaptions[6] = {
    "2-х полюсные      (3000 об/мин)", "4-х полюсные      (1500 об/мин)",
    "6-ти полюсные   (1000 об/мин)",   "8-ми полюсные   (750 об/мин)",
    "12-ти полюсные   (500 об/мин)",   "16-ти полюсные   (375 об/мин)",
};

// Creates a group box owned by parent, with an object name so it can be found by name through the
// usual QObject lookup.
QGroupBox* Group(const QString& caption, const char* name, QWidget* parent) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

// The 90-pixel minimum width keeps each button at least that wide whatever its caption.
QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setMinimumWidth(90);
  return button;
}

// Single selection only; the user's choice is carried by the tick boxes, reported through
// itemChanged, not by the selection.
QListWidget* CheckList(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

// Rows are rebuilt only when their count differs from items; otherwise only the tick states are
// rewritten, and the rows keep their scroll position and current row. Example: 5 rows and 5 items
// keep the rows; 5 rows and 7 items clear the list and add 7 rows with icon and caption.
void FillCheckList(QListWidget* list, const std::vector<CheckItem>& items,
                   const QIcon& icon = QIcon()) {
  // Blocking the list's signals stops the itemChanged handlers from feeding these writes back into
  // the form.
  const QSignalBlocker blocker(list);
  if (list->count() != static_cast<int>(items.size())) {
    list->clear();
    for (const CheckItem& item : items) {
      auto* row = new QListWidgetItem(icon, ToQt(item.caption), list);
      row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
  }
  for (int i = 0; i < list->count(); ++i) {
    list->item(i)->setCheckState(items[static_cast<std::size_t>(i)].ticked ? Qt::Checked
                                                                           : Qt::Unchecked);
  }
}

// The highlighted caption is blue, the other takes the application palette's window text colour;
// only the active and inactive groups change, so the disabled look stays the style's own.
void SetCaptionColour(QRadioButton* radio, bool highlighted) {
  QPalette palette = radio->palette();
  const QColor text =
      highlighted ? QColor(Qt::blue) : QApplication::palette().color(QPalette::WindowText);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, text);
  }
  radio->setPalette(palette);
}

}  // namespace

// ------------------------------------------------------------ spin box of text

TextSpinBox::TextSpinBox(int step, QWidget* parent) : QAbstractSpinBox(parent), step_(step) {
  // The arrows are always enabled, because stepEnabled answers both directions; acceleration makes
  // a held arrow step faster.
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setAccelerated(true);
}

void TextSpinBox::stepBy(int steps) {
  // The arrows step the number the box holds; text that is no number steps
  // from 0, as an empty box reads.
  const double value = ReadDecimal(FromQt(text()), LocaleDecimalSeparator()).value_or(0);
  // Example with step 10: text "125" and one step up gives 135, and text "abc" with one step down
  // gives -10. The sum goes through FormatRoundedInteger, so a fractional value comes back as a
  // rounded integer.
  setText(ToQt(FormatRoundedInteger(value + static_cast<double>(steps) * step_)));
}

QString TextSpinBox::text() const { return lineEdit()->text(); }

void TextSpinBox::setText(const QString& text) {
  // Setting the same text would move the cursor to the end of the field being typed in. ShowForm
  // runs after every keystroke in the temperature field and writes that field back.
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

// ------------------------------------------------------------ window

TMDIChildSMK::TMDIChildSMK(QWidget* parent)
    : TaskWindow(TaskKind::FanSelection, parent), form_(LocaleDecimalSeparator()) {
  setObjectName(QStringLiteral("MDIChildSMK"));
  setFont(DialogFont());

  auto* right = new QVBoxLayout;
  right->setSpacing(6);
  // The range group takes the spare height of the right column (stretch 1); the other groups keep
  // their natural size.
  right->addWidget(CreateRangeGroup(), 1);
  right->addWidget(CreateBandGroup());
  right->addWidget(CreateFireGroup());
  right->addWidget(CreateDutyGroup());
  auto* buttons = new QHBoxLayout;
  Button1 = Button(QStringLiteral("Подбор"), "Button1", this);
  // Button1 is the default button and Button2 opts out of auto-default, so Enter never lands on
  // "Закрыть".
  Button1->setDefault(true);
  Button1->setStatusTip(QStringLiteral("Щелкните для начала подбора"));
  Button2 = Button(QStringLiteral("Закрыть"), "Button2", this);
  Button2->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  right->addLayout(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(8);
  // The series column and the right column share the width 2 to 3.
  layout->addWidget(CreateSeriesGroup(), 2);
  layout->addLayout(right, 3);

  connect(Button1, &QPushButton::clicked, this, &TMDIChildSMK::Button1Click);
  // Closing goes to the containing widget when there is one, so the frame around this window
  // closes with it; a window without a parent closes itself.
  connect(Button2, &QPushButton::clicked, this, [this] {
    if (QWidget* sub = parentWidget()) {
      sub->close();
    } else {
      close();
    }
  });

  // The catalogue is read before the first ShowForm, so the series and diameter lists come from
  // it. If it fails, form_ keeps its constructed state and the lists show that.
  LoadCatalogue();
  ShowForm();
}

TMDIChildSMK::~TMDIChildSMK() = default;

void TMDIChildSMK::keyPressEvent(QKeyEvent* event) {
  // "Подбор" is the window's default button: Enter in a field that does
  // not use it runs the selection.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier) {
    // click() rather than a direct call, so the button's press look and its clicked signal run as
    // for a mouse click.
    Button1->click();
    return;
  }
  // Other keys, and Enter with a modifier, get TaskWindow's handling.
  TaskWindow::keyPressEvent(event);
}

// Window caption for a variant; for example 3 gives the caption ending in "Вариант 3".
QString TMDIChildSMK::TitleFor(int number) {
  return QStringLiteral("Подбор вентиляторов дымоудаления - Вариант ") + QString::number(number);
}

QGroupBox* TMDIChildSMK::CreateSeriesGroup() {
  QGroupBox* group = Group(QStringLiteral(" Серии вентиляторов "), "GroupSeries", this);
  RadioButtonKrysh = new QRadioButton(QStringLiteral("Крышные и пристенные"), group);
  RadioButtonKrysh->setObjectName(QStringLiteral("RadioButtonKrysh"));
  LabKryshNote = new QLabel(QStringLiteral("(Свободный выход из вентилятора)"), group);
  LabKryshNote->setIndent(20);
  ListViewCheckKr = CheckList("ListViewCheckKr", group);
  RadioButton4 = new QRadioButton(QStringLiteral("Радиальные и осевые"), group);
  RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
  ListViewCheckRadial = CheckList("ListViewCheckRadial", group);
  // The button group makes the two series radios exclusive; which one is checked is still set from
  // form_ by ShowGroup.
  auto* radios = new QButtonGroup(group);
  radios->addButton(RadioButtonKrysh);
  radios->addButton(RadioButton4);

  auto* layout = new QVBoxLayout(group);
  layout->addWidget(RadioButtonKrysh);
  layout->addWidget(LabKryshNote);
  layout->addWidget(ListViewCheckKr, 1);
  layout->addSpacing(6);
  layout->addWidget(RadioButton4);
  layout->addWidget(ListViewCheckRadial, 1);

  // Only RadioButtonKrysh is watched, because checking RadioButton4 unchecks it and reaches this
  // handler too. ShowForm follows because the group decides which list and which pressure field
  // are enabled.
  connect(RadioButtonKrysh, &QRadioButton::toggled, this, [this](bool on) {
    if (showing_) return;
    form_.SelectRoofGroup(on);
    ShowForm();
  });
  // One itemChanged handler per series list. A row maps to the same index in that group's series
  // vector, which FillCheckList lays out in the same order. Rows beyond the vector are ignored.
  auto ticks = [this](QListWidget* list, bool roof) {
    connect(list, &QListWidget::itemChanged, this, [this, list, roof](QListWidgetItem* item) {
      if (showing_) return;
      auto& items = roof ? form_.RoofSeries() : form_.RadialSeries();
      const auto row = static_cast<std::size_t>(list->row(item));
      if (row < items.size()) items[row].ticked = item->checkState() == Qt::Checked;
    });
  };
  ticks(ListViewCheckKr, true);
  ticks(ListViewCheckRadial, false);
  return group;
}

QGroupBox* TMDIChildSMK::CreateRangeGroup() {
  QGroupBox* group = Group(QStringLiteral(" Диапазон поиска по: "), "GroupRange", this);

  QGroupBox* diameters =
      Group(QStringLiteral(" -Диаметрам рабочих колес: "), "GroupDiameters", group);
  RadioButton1 = new QRadioButton(QStringLiteral("Всем"), diameters);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral("Отмеченным"), diameters);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  CheckListBox_D = CheckList("CheckListBox_D", diameters);
  auto* d_radios = new QButtonGroup(diameters);
  d_radios->addButton(RadioButton1);
  d_radios->addButton(RadioButton2);
  auto* d_layout = new QGridLayout(diameters);
  d_layout->addWidget(RadioButton1, 0, 0);
  d_layout->addWidget(RadioButton2, 1, 0);
  d_layout->addWidget(CheckListBox_D, 0, 1, 3, 1);
  d_layout->setRowStretch(2, 1);
  d_layout->setColumnStretch(1, 1);

  QGroupBox* poles =
      Group(QStringLiteral(" - Частотам вращения рабочего колеса: "), "GroupPoles", group);
  auto* p_layout = new QVBoxLayout(poles);
  p_layout->addWidget(new QLabel(QStringLiteral("Полюсность электродвигателя:"), poles));
  // Checkbox i feeds pole index i, in the order of kPoleCaptions.
  for (int i = 0; i < 6; ++i) {
    CheckBox[i] = new QCheckBox(QString::fromUtf8(kPoleCaptions[i]), poles);
    CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
    p_layout->addWidget(CheckBox[i]);
    connect(CheckBox[i], &QCheckBox::toggled, this, [this, i](bool on) {
      // No ShowForm follows, so a pole tick refreshes no other control.
      if (!showing_) form_.TickPole(i, on);
    });
  }
  p_layout->addStretch(1);

  auto* layout = new QHBoxLayout(group);
  layout->addWidget(diameters, 1);
  layout->addWidget(poles, 1);

  // RadioButton1's toggle covers both diameter radios. ShowForm then enables or disables the
  // diameter list to match.
  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    if (showing_) return;
    form_.SetAllDiameters(on);
    ShowForm();
  });
  // A diameter is passed to the form by its caption text, not by its row.
  connect(CheckListBox_D, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!showing_) form_.TickDiameter(FromQt(item->text()), item->checkState() == Qt::Checked);
  });
  return group;
}

QGroupBox* TMDIChildSMK::CreateBandGroup() {
  QGroupBox* group = Group(QStringLiteral(" Диапазон поиска от требуемого объема удаляемого дыма "),
                           "GroupBand", this);
  TrackBar1 = new QSlider(Qt::Horizontal, group);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  // The range runs from kMinBand to kMaxBand percent, with page steps and tick marks every 5.
  TrackBar1->setRange(kMinBand, kMaxBand);
  TrackBar1->setPageStep(5);
  TrackBar1->setSingleStep(1);
  TrackBar1->setTickInterval(5);
  TrackBar1->setTickPosition(QSlider::TicksBothSides);
  Input_DIAP = new QLineEdit(group);
  Input_DIAP->setObjectName(QStringLiteral("Input_DIAP"));
  // Read-only mirror of the slider value, written by ShowForm.
  Input_DIAP->setReadOnly(true);
  Input_DIAP->setFixedWidth(40);
  Input_DIAP->setAlignment(Qt::AlignRight);

  // The three marks under the track: its ends and its default.
  auto* marks = new QWidget(group);
  auto* marks_layout = new QHBoxLayout(marks);
  marks_layout->setContentsMargins(0, 0, 0, 0);
  // The 2 to 3 stretch puts the middle mark two fifths along the track, as 15 lies on a track from
  // 5 to 30: (15 − 5) / (30 − 5) = 0.4.
  marks_layout->addWidget(new QLabel(QStringLiteral("5%"), marks));
  marks_layout->addStretch(2);
  marks_layout->addWidget(new QLabel(QStringLiteral("15%"), marks));
  marks_layout->addStretch(3);
  marks_layout->addWidget(new QLabel(QStringLiteral("30%"), marks));

  auto* layout = new QGridLayout(group);
  layout->addWidget(TrackBar1, 0, 0);
  layout->addWidget(marks, 1, 0);
  layout->addWidget(Input_DIAP, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("%"), group), 0, 2);
  layout->setColumnStretch(0, 1);

  // ShowForm is what copies the new band into Input_DIAP, since the slider has no direct link to
  // that field.
  connect(TrackBar1, &QSlider::valueChanged, this, [this](int value) {
    if (showing_) return;
    form_.SetBand(value);
    ShowForm();
  });
  return group;
}

QGroupBox* TMDIChildSMK::CreateFireGroup() {
  QGroupBox* group = Group(QStringLiteral(" Требуемая огнестойкость "), "RadioGroupStoikost", this);
  Stoikost400 = new QRadioButton(QStringLiteral("400 °C"), group);
  Stoikost400->setObjectName(QStringLiteral("Stoikost400"));
  Stoikost600 = new QRadioButton(QStringLiteral("600 °C"), group);
  Stoikost600->setObjectName(QStringLiteral("Stoikost600"));
  auto* radios = new QButtonGroup(group);
  radios->addButton(Stoikost400);
  radios->addButton(Stoikost600);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(Stoikost400, 1);
  layout->addWidget(Stoikost600, 1);
  // Only the 600 radio is watched; checking 400 unchecks 600, which reaches this handler with
  // false. No other control is refreshed.
  connect(Stoikost600, &QRadioButton::toggled, this, [this](bool on) {
    if (!showing_) form_.SetFireClass600(on);
  });
  return group;
}

QGroupBox* TMDIChildSMK::CreateDutyGroup() {
  QGroupBox* group = Group(QStringLiteral(" Требуемый режим работы "), "GroupDuty", this);
  auto* layout = new QGridLayout(group);
  // Fields next to their captions on a wide screen, not at its far edge.
  layout->setColumnStretch(3, 1);
  int row = 0;
  // Adds one row: caption, a fixed-width spin box that steps by step, and the unit. The caption
  // and unit labels are handed back only when asked for; only the two pressure rows ask, because
  // ShowGroup enables those labels together with their field.
  auto field = [&](const char* name, const QString& caption, const QString& unit, int step,
                   QLabel** caption_label, QLabel** unit_label) {
    auto* box = new TextSpinBox(step, group);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(110);
    auto* label = new QLabel(caption, group);
    auto* units = new QLabel(unit, group);
    label->setBuddy(box);
    layout->addWidget(label, row, 0);
    layout->addWidget(box, row, 1);
    layout->addWidget(units, row, 2);
    ++row;
    if (caption_label) *caption_label = label;
    if (unit_label) *unit_label = units;
    return box;
  };
  // The steps are 10 for the temperature, 100 for the flow and 10 for each pressure.
  Input_T = field("Input_T", QStringLiteral("Температура удаляемого дыма:"), QStringLiteral("°C"),
                  10, nullptr, nullptr);
  Input_Q = field("Input_Q", QStringLiteral("Требуемый объем удаляемого дыма:"),
                  QStringLiteral("м3/час"), 100, nullptr, nullptr);
  Input_Pst =
      field("Input_Pst", QStringLiteral("Статическое давление преодолеваемое вентилятором:"),
            QStringLiteral("Па"), 10, &LabPst, &LabPstUnit);
  Input_Ptotal =
      field("Input_Ptotal", QStringLiteral("Полное давление преодолеваемое вентилятором:"),
            QStringLiteral("Па"), 10, &LabPtotal, &LabPtotalUnit);

  // Setting the temperature applies the form's rule, which may rewrite the
  // fire class and the pressure field; the others only keep their text.
  connect(Input_T->Edit(), &QLineEdit::textChanged, this, [this](const QString& text) {
    if (showing_) return;
    form_.SetTemperatureText(FromQt(text));
    ShowForm();
  });
  // The flow and pressure fields pass their text on without a ShowForm, so typing in them never
  // triggers a refresh of the window.
  connect(Input_Q->Edit(), &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!showing_) form_.SetFlowText(FromQt(text));
  });
  connect(Input_Pst->Edit(), &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!showing_) form_.SetStaticPressureText(FromQt(text));
  });
  connect(Input_Ptotal->Edit(), &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!showing_) form_.SetTotalPressureText(FromQt(text));
  });
  return group;
}

// Opens the catalogue at its default path and loads its series and diameters into form_.
// catalogue_ is set only when both succeed, and Button1Click relies on that to know when to try
// again. A SqliteError during the read replaces the open's error with one naming the path.
void TMDIChildSMK::LoadCatalogue() {
  const std::filesystem::path path = DefaultCataloguePath();
  CatalogueOpenResult opened = Catalogue::Open(path);
  std::string error = opened.error;
  if (opened.catalogue) {
    try {
      form_.Load(opened.catalogue->Series(), opened.catalogue->DiameterTexts());
      // Moved only after form_.Load has returned, so a failed read leaves catalogue_ empty.
      catalogue_ = std::move(opened.catalogue);
    } catch (const SqliteError& e) {
      error = "\"" + path.string() + "\": " + e.what();
    }
  }
  if (!error.empty()) {
    // After the window is up, so that the box has it as its owner.
    QTimer::singleShot(0, this, [this, error] { ShowMessageBox(this, {Severity::kError, error}); });
  }
}

// The roof group works with static pressure and the radial group with total pressure. Each
// pressure field and its two labels are enabled together with their group's list.
void TMDIChildSMK::ShowGroup() {
  const bool roof = form_.RoofGroup();
  RadioButtonKrysh->setChecked(roof);
  RadioButton4->setChecked(!roof);
  SetCaptionColour(RadioButtonKrysh, roof);
  SetCaptionColour(RadioButton4, !roof);
  ListViewCheckKr->setEnabled(roof);
  SetListColours(ListViewCheckKr, roof);
  ListViewCheckRadial->setEnabled(!roof);
  SetListColours(ListViewCheckRadial, !roof);
  for (QWidget* widget : {static_cast<QWidget*>(Input_Pst), static_cast<QWidget*>(LabPst),
                          static_cast<QWidget*>(LabPstUnit)}) {
    widget->setEnabled(roof);
  }
  for (QWidget* widget : {static_cast<QWidget*>(Input_Ptotal), static_cast<QWidget*>(LabPtotal),
                          static_cast<QWidget*>(LabPtotalUnit)}) {
    widget->setEnabled(!roof);
  }
}

void TMDIChildSMK::ShowForm() {
  // showing_ is raised first: every toggled, itemChanged and textChanged handler returns early
  // while it is set. Without it they would write the same values back into form_ or call ShowForm
  // again. Example: setting TrackBar1 to 15 fires valueChanged, which sees showing_ and returns.
  showing_ = true;
  ShowGroup();
  FillCheckList(ListViewCheckKr, form_.RoofSeries(), SeriesIcon(true));
  FillCheckList(ListViewCheckRadial, form_.RadialSeries(), SeriesIcon(false));
  // Both radios are set from the one flag, so each call agrees with the button group's
  // exclusivity.
  RadioButton1->setChecked(form_.AllDiameters());
  RadioButton2->setChecked(!form_.AllDiameters());
  FillCheckList(CheckListBox_D, form_.Diameters());
  CheckListBox_D->setEnabled(!form_.AllDiameters());
  for (int i = 0; i < 6; ++i) CheckBox[i]->setChecked(form_.PoleTicked(i));
  TrackBar1->setValue(form_.Band());
  Input_DIAP->setText(QString::number(form_.Band()));
  Stoikost400->setChecked(!form_.FireClass600());
  Stoikost600->setChecked(form_.FireClass600());
  Input_T->setText(ToQt(form_.TemperatureText()));
  Input_Q->setText(ToQt(form_.FlowText()));
  Input_Pst->setText(ToQt(form_.StaticPressureText()));
  Input_Ptotal->setText(ToQt(form_.TotalPressureText()));
  showing_ = false;
}

// form_ is filled first and the accept target kept for the next run's results window; only then
// are the controls refreshed.
void TMDIChildSMK::Prefill(const FanSelectionPrefill& prefill, AcceptTarget target) {
  form_.Prefill(prefill);
  accept_target_ = std::move(target);
  ShowForm();
}

// Puts the cursor in the field the run named and selects its text, so the value can be retyped at
// once. kNone leaves the focus where it is.
void TMDIChildSMK::FocusField(SelectionField field) {
  TextSpinBox* box = nullptr;
  switch (field) {
    case SelectionField::kTemperature:
      box = Input_T;
      break;
    case SelectionField::kFlow:
      box = Input_Q;
      break;
    case SelectionField::kStaticPressure:
      box = Input_Pst;
      break;
    case SelectionField::kTotalPressure:
      box = Input_Ptotal;
      break;
    case SelectionField::kNone:
      return;
  }
  box->setFocus();
  box->selectAll();
}

void TMDIChildSMK::Button1Click() {
  // Without a catalogue the load is tried again, and the run is skipped if it fails again. The
  // failed load has already queued its own error box.
  if (!catalogue_) {
    LoadCatalogue();
    ShowForm();
    if (!catalogue_) return;
  }
  // The progress window is shown and painted before RunFanSelection, which holds this thread until
  // it returns.
  TForm_Animate* progress = SelectionWindows::Progress();
  progress->ShowWhileRunning();
  try {
    outcome_ = RunFanSelection(form_, *catalogue_, SelectionWindows::Work());
  } catch (const SqliteError& e) {
    progress->hide();
    ShowMessageBox(this, {Severity::kError,
                          "\"" + catalogue_->Path().string() + "\": " + std::string(e.what())});
    return;
  }
  progress->hide();
  TFormGrPodborSMK* results = SelectionWindows::Results();
  // Once the band matched anything the results window is refilled, also
  // when too many sizes end the run before it is shown.
  if (!outcome_.network.empty()) results->Fill(outcome_, accept_target_);
  // Each message gets its own box, shown before the focus moves and before the results window
  // comes up.
  for (const Message& message : outcome_.messages) ShowMessageBox(this, message);
  FocusField(outcome_.focus);
  // The results window is brought up only when the run says so; otherwise it stays as it was,
  // refilled or not.
  if (outcome_.shown) results->ShowResults();
}

}  // namespace loris
