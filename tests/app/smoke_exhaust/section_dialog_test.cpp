/*
 * Tests the section-parameters dialog TdgSMKCalkYchastok in its new, edit and group modes. Each
 * test fills the dialog's working values with PrepareAddDialog, PrepareEditDialog or
 * PrepareGroupDialog, then drives the shown dialog through Execute with real clicks and typing.
 * After OK, it writes the values back with AppendSections, ApplyEditDialog or ApplyGroupDialog and
 * checks the section records. The helpers build sample records, find material radio buttons by
 * their text and read the chosen storey indices. Other tests cover the fixed layout and captions,
 * the storey-list key filter, the warning for a missing vertical part, the valve size lists with
 * their area and cross-sections, the valve coefficient menu and the shared dialog instances.
 */
#include "smoke_exhaust/section_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "dialog_driver.h"
#include "smoke_exhaust/resist_coef_dialog.h"
#include "smoke_exhaust/shared_dialogs.h"

using namespace loris;
using loris::testing::Click;
using loris::testing::MessageBoxAnswer;
using loris::testing::Retype;
using loris::testing::RunModal;
using loris::testing::Type;

namespace {

// Puts the dialog's separator in place of each comma, so one expected text serves both separators;
// for example "1,8" with '.' becomes "1.8".
QString WithSeparator(QString text, char separator) {
  return text.replace(QChar(','), QChar(separator));
}

// A section as the list holds it after "Добавить" or a loaded project.
Ychastok_record Section(const char* name, int w, int h, double hl, double vl, const char* hm,
                        const char* vm) {
  // Every record built here shares valve area 0.1, valve coefficient 1.8, horizontal section 0.48
  // with coefficient 0.2, and vertical section 0.5 with coefficient 0.1. Only the name, valve
  // size, lengths and materials vary, and the materials are set through SetHorizontalMaterial and
  // SetVerticalMaterial rather than by assigning the name fields.
  Ychastok_record r;
  r.Storey = name;
  r.ValveW = w;
  r.ValveH = h;
  r.ValveA = 0.1;
  r.ValveZ = 1.8;
  r.HL = hl;
  r.HF = 0.48;
  r.HZ = 0.2;
  SetHorizontalMaterial(r, hm);
  r.VL = vl;
  r.VF = 0.5;
  r.VZ = 0.1;
  SetVerticalMaterial(r, vm);
  return r;
}

SectionList FourSections() {
  // Storeys 3 and 4 have a 1000 x 500 valve and other materials than storeys 1 and 2; the edit
  // tests use index 2, which is "3 этаж".
  return {Section("1 этаж", 800, 600, 10, 3, "Металл", "Бетон"),
          Section("2 этаж", 800, 600, 11, 3.1, "Металл", "Бетон"),
          Section("3 этаж", 1000, 500, 12, 3.2, "Кирпич", "Бетон"),
          Section("4 этаж", 1000, 500, 13, 3.3, "Металл", "Штукатурка")};
}

// The radio button of a material in a part's group.
QRadioButton* Material(const TdgSMKCalkYchastok& dialog, DuctPart part, const char* name) {
  // Returns null when no radio in the part's group carries that text.
  for (QRadioButton* radio : dialog.Part(part).rbMaterial) {
    if (radio->text() == QString::fromUtf8(name)) return radio;
  }
  return nullptr;
}

QString CheckedMaterial(const TdgSMKCalkYchastok& dialog, DuctPart part) {
  // Returns an empty string when no radio is checked, which is how group mode shows that no
  // material is chosen.
  for (QRadioButton* radio : dialog.Part(part).rbMaterial) {
    if (radio->isChecked()) return radio->text();
  }
  return QString();
}

QList<int> Chosen(const TdgSMKCalkYchastok& dialog) {
  // Copies the zero-based indices of the chosen sections into a QList so QCOMPARE can print both
  // sides.
  const std::vector<int>& chosen = dialog.Values().chosen;
  return QList<int>(chosen.begin(), chosen.end());
}

bool Execute(TdgSMKCalkYchastok& dialog, const std::function<void()>& steps) {
  return RunModal(&dialog, steps, [&] { return dialog.Execute(); });
}

}  // namespace

class SectionDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void layoutAndCaptions();
  void modesShowTheirPanels_data();
  void modesShowTheirPanels();
  void addsThreeStoreysAtOnce();
  void editsOneSection();
  void cancelLeavesSectionsAlone();
  void changesGroupWithListAndEmptyLength();
  void groupRadiosFillTheList();
  void storeyListRefusesLetters();
  void verticalPartWarningKeepsDialogOpen();
  void valveSizesGiveAreaAndCrossSections_data();
  void valveSizesGiveAreaAndCrossSections();
  void valveZetaMenuSetsTheCoefficient_data();
  void valveZetaMenuSetsTheCoefficient();
  void sharedDialogsAreCreatedOnce();
};

void SectionDialogTest::layoutAndCaptions() {
  TdgSMKCalkYchastok dialog(',', nullptr);
  // Equal minimum and maximum sizes fix the dialog at 770 x 350.
  QCOMPARE(dialog.size(), QSize(770, 350));
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  QCOMPARE(dialog.bOk->text(), QStringLiteral("ОК"));
  QCOMPARE(dialog.bCancel->text(), QStringLiteral("Отмена"));
  // Enter is "ОК"; no maximise button on a dialog of fixed size.
  QVERIFY(dialog.bOk->isDefault());
  QVERIFY(!dialog.bCancel->isDefault());
  QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // CustomizeWindowHint makes Qt use only the title-bar hints that are set, so leaving out the
  // maximise hint removes that button.
  QVERIFY(dialog.windowFlags().testFlag(Qt::CustomizeWindowHint));
  QCOMPARE(dialog.bValveZetaMenu->text(), QStringLiteral("..."));
  QCOMPARE(dialog.bValveZetaMenu->toolTip(), QStringLiteral("Варианты"));
  QCOMPARE(dialog.seNewCount->minimum(), 1);
  QCOMPARE(dialog.seNewCount->maximum(), 100);
  for (DuctPart part : {DuctPart::kHorizontal, DuctPart::kVertical}) {
    QCOMPARE(dialog.Part(part).bAddZeta->text(), QStringLiteral("+"));
    QCOMPARE(dialog.Part(part).bAddZeta->toolTip(), QStringLiteral("Добавить"));
    QCOMPARE(dialog.Part(part).gbMaterial->title(), QStringLiteral(" Материал "));
    QCOMPARE(dialog.Part(part).cbChange->text(), QStringLiteral("Изменить"));
  }
  QCOMPARE(dialog.Part(DuctPart::kHorizontal).Box->title(),
           QStringLiteral("Горизонтальный участок"));
  QCOMPARE(dialog.Part(DuctPart::kVertical).Box->title(), QStringLiteral("Вертикальный участок"));

  // As created: widths 100..1500 with 800 chosen, heights up to 800 with 600.
  QCOMPARE(dialog.cbValveWidth->count(), 29);
  QCOMPARE(dialog.cbValveWidth->itemText(0), QStringLiteral("100"));
  QCOMPARE(dialog.cbValveWidth->itemText(28), QStringLiteral("1500"));
  QCOMPARE(dialog.cbValveWidth->currentText(), QStringLiteral("800"));
  QCOMPARE(dialog.cbValveHeight->count(), 15);
  QCOMPARE(dialog.cbValveHeight->currentText(), QStringLiteral("600"));
  // The area label ends in a space and is checked only as shown text; the cross-section edits, by
  // contrast, hold W·H.
  QCOMPARE(dialog.LabValveArea->text(), QStringLiteral("0,453 "));
  QCOMPARE(dialog.EditValveZeta->text(), QStringLiteral("1,8"));

  QStringList captions;
  for (QLabel* label : dialog.findChildren<QLabel*>()) captions << label->text();
  for (const char* caption :
       {"Название участка:", "ЛОРИС-П  (клапан воздушный\nмногофункциональный\nпротивопожарный)",
        "Ширина клапана, A:", "Высота клапана, B:", "Площадь проходного\nсечения клапана:",
        "Коэффициент местного\nсопротивления, Zкл:", "Проходное сечение, Fвв:",
        "Длина участка, Lвв:", "Коэффициент местного\nсопротивления, Zвв:",
        "Проходное сечение, Fш:", "Длина участка, Lш:", "Коэффициент местного\nсопротивления, Zш:",
        "Новых этажей:",
        "Введите значения для параметров,\nкоторые необходимо изменить.\n"
        "Параметры с незаданными значениями\nостанутся без изменения."}) {
    QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
  }

  // Every caption is shown whole in each mode.
  for (SectionDialogMode mode :
       {SectionDialogMode::kNew, SectionDialogMode::kEdit, SectionDialogMode::kGroup}) {
    // Mode and section_count are set directly, without a Prepare call, so that each mode's layout
    // can be shown and measured.
    dialog.Values().mode = mode;
    dialog.Values().section_count = 3;
    Execute(dialog, [&] {
      for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
          QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
          QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->text()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
          // Push buttons may be narrower than their size hint; every other visible button must
          // have room for its whole text.
          QVERIFY2(
              button->width() >= button->sizeHint().width() || qobject_cast<QPushButton*>(button),
              qPrintable(button->text()));
        }
        // Every visible widget, label or not, must lie wholly inside the dialog's rect.
        QVERIFY2(
            dialog.rect().contains(QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size())),
            qPrintable(widget->objectName()));
      }
      dialog.reject();
    });
  }
}

void SectionDialogTest::modesShowTheirPanels_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("valve");
  QTest::addColumn<bool>("name_enabled");
  QTest::newRow("new") << 0 << QStringLiteral("Параметры участка сети - Новый") << true << true;
  // Editing index 2 gives the caption "3", because the caption numbers sections from one.
  QTest::newRow("edit") << 1 << QStringLiteral("Параметры участка сети 3") << true << true;
  QTest::newRow("group") << 2 << QStringLiteral("Параметры участка сети - Группа") << false
                         << false;
}

void SectionDialogTest::modesShowTheirPanels() {
  QFETCH(int, mode);
  QFETCH(QString, caption);
  QFETCH(bool, valve);
  QFETCH(bool, name_enabled);
  TdgSMKCalkYchastok dialog(',', nullptr);
  SectionList sections = FourSections();
  // The row's integer is cast to SectionDialogMode; rows 0, 1 and 2 are the new, edit and group
  // cases their names give, and the checks below compare against those numbers.
  switch (static_cast<SectionDialogMode>(mode)) {
    case SectionDialogMode::kNew:
      PrepareAddDialog(sections, dialog.Values());
      break;
    case SectionDialogMode::kEdit:
      QVERIFY(PrepareEditDialog(sections, 2, dialog.Values()));
      break;
    case SectionDialogMode::kGroup:
      PrepareGroupDialog(sections, 2, dialog.Values());
      break;
  }
  const bool accepted = Execute(dialog, [&] {
    QCOMPARE(dialog.windowTitle(), caption);
    // The valve panel and the storey panel take turns: only group mode shows the storey choice and
    // hides the valve.
    QCOMPARE(dialog.PanValve->isVisible(), valve);
    QCOMPARE(dialog.PanStoreys->isVisible(), !valve);
    QCOMPARE(dialog.seNewCount->isVisible(), mode == 0);
    QCOMPARE(dialog.LabNewCount->isVisible(), mode == 0);
    QCOMPARE(dialog.Part(DuctPart::kHorizontal).cbChange->isVisible(), mode == 2);
    QCOMPARE(dialog.Part(DuctPart::kVertical).cbChange->isVisible(), mode == 2);
    QCOMPARE(dialog.EditName->isEnabled(), name_enabled);
    QCOMPARE(dialog.Part(DuctPart::kVertical).gbMaterial->isEnabled(), mode != 2);
    if (mode == 0) QCOMPARE(dialog.seNewCount->value(), 1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  // Escape closes the dialog without accepting it in every mode.
  QVERIFY(!accepted);
}

void SectionDialogTest::addsThreeStoreysAtOnce() {
  TdgSMKCalkYchastok dialog(',', nullptr);
  SectionList sections = {Section("1 этаж", 1000, 500, 10, 3, "Металл", "Металл")};
  // A previous use left another count; "Добавить" starts from one again.
  PrepareAddDialog(sections, dialog.Values());
  Execute(dialog, [&] {
    // selectAll comes before typing so that "5" replaces the count instead of being added to its
    // digits.
    dialog.seNewCount->selectAll();
    Type(dialog.seNewCount, QStringLiteral("5"));
    QCOMPARE(dialog.seNewCount->value(), 5);
    Click(dialog.bCancel);
  });
  PrepareAddDialog(sections, dialog.Values());
  const bool accepted = Execute(dialog, [&] {
    // The count typed into the cancelled run is back at 1 after PrepareAddDialog.
    QCOMPARE(dialog.seNewCount->value(), 1);
    // The new section takes the valve of the last one.
    QCOMPARE(dialog.cbValveWidth->currentText(), QStringLiteral("1000"));
    QCOMPARE(dialog.cbValveHeight->currentText(), QStringLiteral("500"));
    // For 1000 x 500 the area label reads "0,46 ", the same 0.46 later stored in ValveA.
    QCOMPARE(dialog.LabValveArea->text(), QStringLiteral("0,46 "));
    QCOMPARE(dialog.EditValveZeta->text(), QStringLiteral("1,8"));
    QCOMPARE(dialog.EditName->text(), QString());
    const auto& h = dialog.Part(DuctPart::kHorizontal);
    const auto& v = dialog.Part(DuctPart::kVertical);
    QCOMPARE(h.EditLength->text(), QStringLiteral("0"));
    // In new mode both cross-sections come from the valve, 1.0 m x 0.5 m = 0.5 m². The horizontal
    // length and coefficient start at 0, while the vertical length 3 is carried over from the last
    // section.
    QCOMPARE(h.EditSection->text(), QStringLiteral("0,5"));
    QCOMPARE(h.EditZeta->text(), QStringLiteral("0"));
    QCOMPARE(v.EditLength->text(), QStringLiteral("3"));
    QCOMPARE(v.EditSection->text(), QStringLiteral("0,5"));
    QCOMPARE(CheckedMaterial(dialog, DuctPart::kHorizontal), QStringLiteral("Металл"));
    QCOMPARE(CheckedMaterial(dialog, DuctPart::kVertical), QStringLiteral("Металл"));

    Type(dialog.EditName, QStringLiteral("Типовой этаж"));
    dialog.seNewCount->selectAll();
    Type(dialog.seNewCount, QStringLiteral("3"));
    QCOMPARE(dialog.seNewCount->value(), 3);
    // "0.35" written with a point and "3,3 м" with a unit both end up in the records as 0.35 and
    // 3.3.
    Retype(h.EditLength, QStringLiteral("12,5"));
    Retype(h.EditZeta, QStringLiteral("0.35"));
    Retype(v.EditLength, QStringLiteral("3,3 м"));
    Click(Material(dialog, DuctPart::kVertical, "Бетон"));
    QCOMPARE(CheckedMaterial(dialog, DuctPart::kVertical), QStringLiteral("Бетон"));
    Click(dialog.bOk);
  });
  QVERIFY(accepted);
  QCOMPARE(dialog.Values().new_count, 3);
  // AppendSections adds new_count copies after the one existing section and returns the index of
  // the last one: 1 + 3 records, so the last is at index 3.
  const int last = AppendSections(sections, dialog.Values());
  QCOMPARE(last, 3);
  QCOMPARE(sections.size(), std::size_t{4});
  for (int i = 1; i <= 3; ++i) {
    const Ychastok_record& r = sections[static_cast<std::size_t>(i)];
    QCOMPARE(QString::fromStdString(r.Storey), QStringLiteral("Типовой этаж"));
    QCOMPARE(r.ValveW, 1000);
    QCOMPARE(r.ValveH, 500);
    QCOMPARE(r.ValveA, 0.46);
    QCOMPARE(r.ValveZ, 1.8);
    QCOMPARE(r.HL, 12.5);
    QCOMPARE(r.HF, 0.5);
    QCOMPARE(r.HZ, 0.35);
    QCOMPARE(QString::fromStdString(r.HMtrl), QStringLiteral("Металл"));
    QCOMPARE(r.VL, 3.3);
    QCOMPARE(r.VF, 0.5);
    QCOMPARE(QString::fromStdString(r.VMtrl), QStringLiteral("Бетон"));
    // Choosing the vertical material fills its code 2 and its coefficient 1.7 as well as its name.
    QCOMPARE(int{r.VMtrlCode}, 2);
    QCOMPARE(r.VMtrlK, 1.7);
  }
}

void SectionDialogTest::editsOneSection() {
  TdgSMKCalkYchastok dialog(',', nullptr);
  SectionList sections = FourSections();
  const SectionList before = sections;
  QVERIFY(PrepareEditDialog(sections, 2, dialog.Values()));
  const bool accepted = Execute(dialog, [&] {
    // Index 2 is the third section, hence "3" in the caption.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Параметры участка сети 3"));
    QCOMPARE(dialog.EditName->text(), QStringLiteral("3 этаж"));
    QCOMPARE(dialog.cbValveWidth->currentText(), QStringLiteral("1000"));
    QCOMPARE(dialog.cbValveHeight->currentText(), QStringLiteral("500"));
    const auto& h = dialog.Part(DuctPart::kHorizontal);
    const auto& v = dialog.Part(DuctPart::kVertical);
    // The section's own cross-section, not the valve's W·H.
    QCOMPARE(h.EditSection->text(), QStringLiteral("0,48"));
    QCOMPARE(h.EditLength->text(), QStringLiteral("12"));
    QCOMPARE(h.EditZeta->text(), QStringLiteral("0,2"));
    QCOMPARE(v.EditLength->text(), QStringLiteral("3,2"));
    QCOMPARE(CheckedMaterial(dialog, DuctPart::kHorizontal), QStringLiteral("Кирпич"));
    QCOMPARE(CheckedMaterial(dialog, DuctPart::kVertical), QStringLiteral("Бетон"));

    Retype(dialog.EditName, QStringLiteral("Третий"));
    Retype(h.EditLength, QStringLiteral("7,25"));
    Click(Material(dialog, DuctPart::kHorizontal, "Штукатурка"));
    Click(dialog.bOk);
  });
  QVERIFY(accepted);
  ApplyEditDialog(sections, 2, dialog.Values());
  const Ychastok_record& r = sections[2];
  QCOMPARE(QString::fromStdString(r.Storey), QStringLiteral("Третий"));
  QCOMPARE(r.HL, 7.25);
  // HF stays 0.48 although the valve is 1000 x 500, because only the section's own cross-section
  // was shown and nothing changed it.
  QCOMPARE(r.HF, 0.48);
  QCOMPARE(QString::fromStdString(r.HMtrl), QStringLiteral("Штукатурка"));
  // The material code follows the newly chosen material.
  QCOMPARE(int{r.HMtrlCode}, 4);
  QCOMPARE(r.VL, 3.2);
  QCOMPARE(QString::fromStdString(r.VMtrl), QStringLiteral("Бетон"));
  QCOMPARE(r.ValveA, 0.46);
  // The sections that were not edited keep their names and lengths.
  for (int i : {0, 1, 3}) {
    QCOMPARE(sections[i].Storey, before[i].Storey);
    QCOMPARE(sections[i].HL, before[i].HL);
  }
}

void SectionDialogTest::cancelLeavesSectionsAlone() {
  TdgSMKCalkYchastok dialog(',', nullptr);
  SectionList sections = FourSections();
  QVERIFY(PrepareEditDialog(sections, 0, dialog.Values()));
  // The working values are copied before the run. After cancel, the typed name and vertical length
  // have not reached them, so only OK stores what the edits hold.
  const SectionDialogValues prepared = dialog.Values();
  const bool accepted = Execute(dialog, [&] {
    Retype(dialog.EditName, QStringLiteral("не нужно"));
    Retype(dialog.Part(DuctPart::kVertical).EditLength, QStringLiteral("99"));
    Click(dialog.bCancel);
  });
  QVERIFY(!accepted);
  QCOMPARE(dialog.Values().name, prepared.name);
  QCOMPARE(dialog.Values().vertical.length, prepared.vertical.length);
}

void SectionDialogTest::changesGroupWithListAndEmptyLength() {
  TdgSMKCalkYchastok dialog(',', nullptr);
  SectionList sections = FourSections();
  const SectionList before = sections;
  // The previous use left numbers in the working values: none may be applied.
  QVERIFY(PrepareEditDialog(sections, 3, dialog.Values()));
  PrepareGroupDialog(sections, 0, dialog.Values());
  const bool accepted = Execute(dialog, [&] {
    // In group mode the name shows the current storey but cannot be edited, the "current" radio is
    // on, and the list holds its one-based number "1".
    QCOMPARE(dialog.EditName->text(), QStringLiteral("1 этаж"));
    QVERIFY(!dialog.EditName->isEnabled());
    QVERIFY(dialog.rbCurrent->isChecked());
    QCOMPARE(dialog.EditStoreyList->text(), QStringLiteral("1"));
    QVERIFY(!dialog.EditStoreyList->isEnabled());
    const auto& h = dialog.Part(DuctPart::kHorizontal);
    const auto& v = dialog.Part(DuctPart::kVertical);
    // Every numeric edit starts empty, which means "leave unchanged", so the numbers left by the
    // earlier edit preparation must not show.
    for (QLineEdit* edit :
         {h.EditLength, h.EditSection, h.EditZeta, v.EditLength, v.EditSection, v.EditZeta}) {
      QCOMPARE(edit->text(), QString());
    }
    QCOMPARE(CheckedMaterial(dialog, DuctPart::kHorizontal), QString());
    QVERIFY(!h.gbMaterial->isEnabled());
    QVERIFY(!h.cbChange->isChecked());

    Click(dialog.rbListed);
    QVERIFY(dialog.EditStoreyList->isEnabled());
    // "2-3" is one-based, so Chosen gives indices 1 and 2.
    Retype(dialog.EditStoreyList, QStringLiteral("2-3"));
    Retype(h.EditZeta, QStringLiteral("0,5"));
    Retype(v.EditSection, QStringLiteral("0"));  // "0" is a value, unlike an empty edit

    // "Изменить" opens the material group on "Металл".
    Click(v.cbChange);
    QVERIFY(v.cbChange->isChecked());
    QVERIFY(v.gbMaterial->isEnabled());
    QCOMPARE(CheckedMaterial(dialog, DuctPart::kVertical), QStringLiteral("Металл"));
    Click(Material(dialog, DuctPart::kVertical, "Кирпич"));
    Click(dialog.bOk);
  });
  QVERIFY(accepted);
  QCOMPARE(Chosen(dialog), (QList<int>{1, 2}));
  // The chosen sections get only what was filled in: HZ 0.5, VF 0 and the vertical material. Every
  // field left empty, and the horizontal material, keep their old values.
  QCOMPARE(ApplyGroupDialog(sections, dialog.Values()), 0);
  for (int i : {1, 2}) {
    const Ychastok_record& r = sections[static_cast<std::size_t>(i)];
    QCOMPARE(r.Storey, before[i].Storey);  // names stay
    QCOMPARE(r.HL, before[i].HL);          // empty length: unchanged
    QCOMPARE(r.VL, before[i].VL);
    QCOMPARE(r.HF, before[i].HF);
    QCOMPARE(r.HZ, 0.5);
    QCOMPARE(r.VF, 0.0);
    QCOMPARE(r.VZ, before[i].VZ);
    QCOMPARE(r.HMtrl, before[i].HMtrl);  // horizontal material not asked to change
    QCOMPARE(QString::fromStdString(r.VMtrl), QStringLiteral("Кирпич"));
    QCOMPARE(r.ValveW, before[i].ValveW);  // no valve in group mode
  }
  for (int i : {0, 3}) {
    // Sections outside the list, indices 0 and 3, keep every field the group changed elsewhere.
    QCOMPARE(sections[i].HZ, before[i].HZ);
    QCOMPARE(sections[i].VF, before[i].VF);
    QCOMPARE(sections[i].VMtrl, before[i].VMtrl);
  }
}

void SectionDialogTest::groupRadiosFillTheList() {
  TdgSMKCalkYchastok dialog(',', nullptr);
  SectionList sections;
  // Twelve identical sections, so that "all" spans a range of two-digit numbers.
  for (int i = 0; i < 12; ++i)
    sections.push_back(Section("этаж", 800, 600, 1, 3, "Металл", "Металл"));
  PrepareGroupDialog(sections, 4, dialog.Values());
  const bool accepted = Execute(dialog, [&] {
    // The current index 4 shows as the one-based "5".
    QCOMPARE(dialog.EditStoreyList->text(), QStringLiteral("5"));
    Click(dialog.rbAll);
    QVERIFY(dialog.rbAll->isChecked());
    // "All" writes the whole range with spaces around the hyphen and locks the edit; "current"
    // puts the single number back.
    QCOMPARE(dialog.EditStoreyList->text(), QStringLiteral("1 - 12"));
    QVERIFY(!dialog.EditStoreyList->isEnabled());
    Click(dialog.rbCurrent);
    QCOMPARE(dialog.EditStoreyList->text(), QStringLiteral("5"));
    Click(dialog.rbListed);
    // With twelve sections, the list 2, 4-6, 9, 40 becomes indices 1, 3, 4, 5, 8. The 40 names no
    // section and is dropped, and spaces and commas both separate entries.
    Retype(dialog.EditStoreyList, QStringLiteral("2 4-6, 9, 40"));
    // "Изменить" cleared again closes the group with nothing chosen.
    const auto& h = dialog.Part(DuctPart::kHorizontal);
    Click(h.cbChange);
    Click(h.cbChange);
    QVERIFY(!h.gbMaterial->isEnabled());
    QCOMPARE(CheckedMaterial(dialog, DuctPart::kHorizontal), QString());
    Click(dialog.bOk);
  });
  QVERIFY(accepted);
  QCOMPARE(Chosen(dialog), (QList<int>{1, 3, 4, 5, 8}));
  // Clearing "Изменить" leaves the horizontal material as an empty string in the values, so the
  // group changes no material.
  QCOMPARE(dialog.Values().horizontal.material, std::string());
}

void SectionDialogTest::storeyListRefusesLetters() {
  TdgSMKCalkYchastok dialog(',', nullptr);
  SectionList sections = FourSections();
  PrepareGroupDialog(sections, 0, dialog.Values());
  Execute(dialog, [&] {
    Click(dialog.rbListed);
    Retype(dialog.EditStoreyList, QString());
    // The edit keeps only digits, space, hyphen and comma: "1ж2 -Q3,.;4" loses ж, Q, the point and
    // the semicolon and reads "12 -3,4".
    Type(dialog.EditStoreyList, QStringLiteral("1ж2 -Q3,.;4"));
    QCOMPARE(dialog.EditStoreyList->text(), QStringLiteral("12 -3,4"));
    QTest::keyClick(dialog.EditStoreyList, Qt::Key_Backspace);
    QCOMPARE(dialog.EditStoreyList->text(), QStringLiteral("12 -3,"));
    // Select all and paste work; pasted text passes the same filter.
    QGuiApplication::clipboard()->setText(QStringLiteral("2, этаж 4"));
    QTest::keyClick(dialog.EditStoreyList, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(dialog.EditStoreyList->hasSelectedText());
    QTest::keyClick(dialog.EditStoreyList, Qt::Key_V, Qt::ControlModifier);
    // The pasted "2, этаж 4" loses the word but keeps the spaces on both sides of it, giving "2,
    // 4".
    QCOMPARE(dialog.EditStoreyList->text(), QStringLiteral("2,  4"));
    QVERIFY(dialog.LabStoreyHint->text().isEmpty());
    // A text that names no section of the four says so.
    Retype(dialog.EditStoreyList, QStringLiteral("7-9"));
    // The hint shows the text of kNoSectionChosenHint, decoded from UTF-8 with its explicit size.
    QCOMPARE(dialog.LabStoreyHint->text(),
             QString::fromUtf8(kNoSectionChosenHint.data(), kNoSectionChosenHint.size()));
    // Only this edit filters keys: the others take what is typed.
    Retype(dialog.Part(DuctPart::kHorizontal).EditZeta, QStringLiteral("0,1a"));
    // The coefficient edit keeps the letter, so any check of that text happens elsewhere than in
    // the key filter.
    QCOMPARE(dialog.Part(DuctPart::kHorizontal).EditZeta->text(), QStringLiteral("0,1a"));
    dialog.reject();
  });
}

void SectionDialogTest::verticalPartWarningKeepsDialogOpen() {
  TdgSMKCalkYchastok dialog(',', nullptr);
  SectionList sections;
  PrepareAddDialog(sections, dialog.Values());
  // MessageBoxAnswer is created before the run so that it can answer the warning box OK raises and
  // record its text, icon and button count for the checks after Execute.
  MessageBoxAnswer answer;
  const bool accepted = Execute(dialog, [&] {
    const auto& v = dialog.Part(DuctPart::kVertical);
    // An empty vertical length fails the check made on OK.
    Retype(v.EditLength, QString());
    Click(dialog.bOk);
    QTRY_VERIFY(answer.answered());
    QVERIFY(dialog.isVisible());
    // After the warning the dialog stays open and the focus is on the vertical length edit, ready
    // for typing.
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(v.EditLength));
    Type(v.EditLength, QStringLiteral("2,8"));
    Click(dialog.bOk);
  });
  QVERIFY(accepted);
  QCOMPARE(answer.text(), QStringLiteral("Необходимо задать проходное сечение\n"
                                         "и длину для вертикального участка."));
  QCOMPARE(answer.icon(), QMessageBox::Warning);
  // The warning offers a single button.
  QCOMPARE(answer.buttons(), 1);
  QCOMPARE(dialog.Values().vertical.length, 2.8);
}

void SectionDialogTest::valveSizesGiveAreaAndCrossSections_data() {
  QTest::addColumn<char>("separator");
  QTest::addColumn<QString>("width");   // typed into the closed width list
  QTest::addColumn<QString>("height");  // typed into the height list, or nothing
  QTest::addColumn<QString>("shown_height");
  QTest::addColumn<QString>("area");
  QTest::addColumn<QString>("section");
  // From 800 x 600: 300 has no height 600, so the list falls back to 100.
  QTest::newRow("300 falls back to 100") << ',' << "300"
                                         << ""
                                         << "100"
                                         << "0,019 "
                                         << "0,03";
  // 1500 x 1500 gives a cross-section of 1.5 m x 1.5 m = 2.25 m², shown as "2,25".
  QTest::newRow("1500 x 1500") << ',' << "1500"
                               << "1500"
                               << "1500"
                               << "2,184 "
                               << "2,25";
  // Width 900 still offers height 600, so the height stays and the cross-section is 0.9 x 0.6 =
  // 0.54.
  QTest::newRow("900 keeps 600") << ',' << "900"
                                 << ""
                                 << "600"
                                 << "0,505 "
                                 << "0,54";
  // Same sizes as the first row, with every number written with a point.
  QTest::newRow("point") << '.' << "300"
                         << ""
                         << "100"
                         << "0.019 "
                         << "0.03";
}

void SectionDialogTest::valveSizesGiveAreaAndCrossSections() {
  QFETCH(char, separator);
  QFETCH(QString, width);
  QFETCH(QString, height);
  QFETCH(QString, shown_height);
  QFETCH(QString, area);
  QFETCH(QString, section);
  TdgSMKCalkYchastok dialog(separator, nullptr);
  SectionList sections;
  PrepareAddDialog(sections, dialog.Values());
  const bool accepted = Execute(dialog, [&] {
    const auto& h = dialog.Part(DuctPart::kHorizontal);
    const auto& v = dialog.Part(DuctPart::kVertical);
    // "9" shows that a valve change overwrites the cross-sections of both parts.
    Retype(h.EditSection, QStringLiteral("9"));  // overwritten by the valve
    Type(dialog.cbValveWidth, width);
    // The pause lets the keyboard-search interval run out, so the typed width counts as one
    // finished search before the lists are read.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QCOMPARE(dialog.cbValveWidth->currentText(), width);
    if (!height.isEmpty()) Type(dialog.cbValveHeight, height);
    QCOMPARE(dialog.cbValveHeight->currentText(), shown_height);
    // The height list's last item equals the width, so heights go up to the chosen width; that is
    // why width 300 cannot keep height 600.
    QCOMPARE(dialog.cbValveHeight->itemText(dialog.cbValveHeight->count() - 1), width);
    QCOMPARE(dialog.LabValveArea->text(), area);
    QCOMPARE(h.EditSection->text(), section);
    QCOMPARE(v.EditSection->text(), section);
    // The m² sign stands right after the area.
    QVERIFY(dialog.LabValveAreaUnit->x() <= dialog.LabValveArea->geometry().right() + 2);
    Click(dialog.bOk);
  });
  QVERIFY(accepted);
  // After OK the chosen sizes are stored as integers whose text matches what the lists showed.
  QCOMPARE(QString::number(dialog.Values().valve_w), width);
  QCOMPARE(QString::number(dialog.Values().valve_h), shown_height);
}

void SectionDialogTest::valveZetaMenuSetsTheCoefficient_data() {
  QTest::addColumn<char>("separator");
  QTest::addColumn<int>("item");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<double>("value");
  // The item is a zero-based action index, so 1 is the second action, "3,5".
  QTest::newRow("side, grille") << ',' << 1 << "3,5" << 3.5;
  QTest::newRow("end, no grille") << ',' << 2 << "1,07" << 1.07;
  QTest::newRow("end, grille, point") << '.' << 3 << "2.7" << 2.7;
}

void SectionDialogTest::valveZetaMenuSetsTheCoefficient() {
  QFETCH(char, separator);
  QFETCH(int, item);
  QFETCH(QString, shown);
  QFETCH(double, value);
  TdgSMKCalkYchastok dialog(separator, nullptr);
  SectionList sections;
  PrepareAddDialog(sections, dialog.Values());
  const bool accepted = Execute(dialog, [&] {
    QCOMPARE(dialog.EditValveZeta->text(), WithSeparator(QStringLiteral("1,8"), separator));
    Click(dialog.bValveZetaMenu);
    // QTRY waits because the popup opens through the event loop after the click.
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(dialog.PopupValveZeta));
    QMenu* menu = dialog.PopupValveZeta;
    // Opened under the button.
    QVERIFY(menu->y() >= dialog.bValveZetaMenu->mapToGlobal(QPoint(0, 0)).y() +
                             dialog.bValveZetaMenu->height() - 1);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions[0]->text(),
             QStringLiteral("Боковой вход через клапан без декоративной решетки - 1,8"));
    QCOMPARE(actions[1]->text(),
             QStringLiteral("Боковой вход через клапан с декоративной решеткой - 3,5"));
    QCOMPARE(actions[2]->text(),
             QStringLiteral("Торцевой вход через клапан без декоративной решетки - 1,07"));
    QCOMPARE(actions[3]->text(),
             QStringLiteral("Торцевой вход через клапан с декоративной решеткой - 2,7"));
    // The click lands at the centre of the chosen action; the menu closes and writes its value
    // with the dialog's separator, so the '.' row shows "2.7".
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions[item]).center());
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(dialog.EditValveZeta->text(), shown);
    Click(dialog.bOk);
  });
  QVERIFY(accepted);
  QCOMPARE(dialog.Values().valve_zeta, value);
}

void SectionDialogTest::sharedDialogsAreCreatedOnce() {
  // The shared dialog writes numbers with the user's separator. Made on
  // first use: asking for one makes both, hidden.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  // Asking for the section dialog creates both dialogs, hidden; a later Create returns the same
  // two pointers, so no second pair is made.
  TdgSMKCalkYchastok* section = SharedDialogs::SectionDialog();
  TFormPartResistCoef* table = SharedDialogs::ResistCoefDialog();
  QVERIFY(section != nullptr);
  QVERIFY(table != nullptr);
  QVERIFY(!section->isVisible());
  QVERIFY(!table->isVisible());
  SharedDialogs::Create();
  QCOMPARE(SharedDialogs::SectionDialog(), section);
  QCOMPARE(SharedDialogs::ResistCoefDialog(), table);

  // Its "+" buttons open the shared table.
  SectionList sections = FourSections();
  // Section 0 has vertical coefficient 0.1, shown as "0,1" with the Russian locale's comma.
  QVERIFY(PrepareEditDialog(sections, 0, section->Values()));
  Execute(*section, [&] {
    QLineEdit* zeta = section->Part(DuctPart::kVertical).EditZeta;
    QCOMPARE(zeta->text(), QStringLiteral("0,1"));
    bool table_shown = false;
    QObject scope;  // drops the timer if the table never opens
    // The Escape is queued before the click, because "+" opens the shared table modally and the
    // timer has to fire inside that loop.
    QTimer::singleShot(0, &scope, [table, &table_shown] {
      QTRY_VERIFY(table->isVisible());
      table_shown = true;
      QTest::keyClick(table, Qt::Key_Escape);
    });
    Click(section->Part(DuctPart::kVertical).bAddZeta);
    QVERIFY(table_shown);
    QVERIFY(!table->isVisible());
    // Escape adds nothing, so the vertical coefficient still reads "0,1" after the table closes.
    QCOMPARE(zeta->text(), QStringLiteral("0,1"));
    section->reject();
  });
}

QTEST_MAIN(SectionDialogTest)
#include "section_dialog_test.moc"
