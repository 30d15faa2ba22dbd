/*
 * Tests the fire load dialog TFormFireLoad through ChooseMaterial, which shows the dialog modally
 * for one slot. It returns the chosen index, or nullopt when the user cancels. Choose runs each
 * test's steps inside that modal loop through RunModal, and every lambda ends by pressing OK,
 * Cancel or Esc. A standard index i shows as list row i + 1, below "НЕ ЗАДАНО". The tests expect
 * user materials as 1000 + (row − 1), so the first user material is 1000 and the empty user row
 * gives 999. Numbers show with the separator passed to the dialog's constructor.
 */
#include "smoke_exhaust/fire_load_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <optional>
#include <string>

#include "dialog_driver.h"

using namespace loris;
using loris::testing::MessageBoxAnswer;
using loris::testing::Retype;
using loris::testing::RunModal;

namespace {

// The text the combo box shows for its current row.
QString Shown(const QComboBox* list) { return list->currentText(); }

// A number text written with the dialog's decimal separator.
QString WithSeparator(QString text, char separator) {
  return text.replace(QChar(','), QChar(separator));
}

// Clicks the tab of a page as the user does.
void ClickTab(TFormFireLoad& dialog, int page) {
  // Clicks the centre of the tab's rectangle, so the switch goes through the tab bar as a user's
  // click would.
  QTabBar* tabs = dialog.PageControl->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

std::optional<int> Choose(TFormFireLoad& dialog, int current, FireLoadCatalogue& catalogue,
                          const std::function<void()>& steps) {
  // Returns ChooseMaterial's result once the dialog closes. The steps start when the dialog is
  // visible, and RunModal's default 10000 ms watchdog closes whatever they leave open.
  return RunModal(&dialog, steps, [&] { return dialog.ChooseMaterial(current, catalogue); });
}

}  // namespace

class FireLoadDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void layoutAndCaptions();
  void standardPageShowsMaterialAndOkReturnsIt_data();
  void standardPageShowsMaterialAndOkReturnsIt();
  void notSetShowsNoValuesAndOkKeepsSlotEmpty();
  void cancelKeepsSlot_data();
  void cancelKeepsSlot();
  void addCreatesUserMaterialAndOkStoresEdits();
  void addedMaterialStaysWhenCancelled();
  void userMaterialOpensUserPageAndSelectionFollowsPage();
  void userPageWithoutMaterialGivesEmptySlot();
  void unreadableNumberKeepsDialogOpen();
  void loadedProjectResetsUserList();
};

void FireLoadDialogTest::layoutAndCaptions() {
  TFormFireLoad dialog(',');
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Горючая нагрузка"));
  QCOMPARE(dialog.size(), QSize(TFormFireLoad::kClientWidth, TFormFireLoad::kClientHeight));
  // Equal minimum and maximum sizes make the dialog fixed-size.
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  QCOMPARE(dialog.PageControl->count(), 2);
  QCOMPARE(dialog.PageControl->tabText(0), QStringLiteral("Стандартная"));
  QCOMPARE(dialog.PageControl->tabText(1), QStringLiteral("Пользовательская"));
  QCOMPARE(dialog.bAdd->text(), QStringLiteral("Добавить"));
  QCOMPARE(dialog.bOkStandard->text(), QStringLiteral("OK"));
  QCOMPARE(dialog.bCancelStandard->text(), QStringLiteral("Отмена"));
  // Enter is the OK of the page shown.
  QVERIFY(dialog.bOkStandard->isDefault());
  QVERIFY(!dialog.bOkUser->isDefault());
  // The default button follows the page: switching tabs moves Enter to that page's OK.
  dialog.PageControl->setCurrentIndex(1);
  QVERIFY(dialog.bOkUser->isDefault());
  QVERIFY(!dialog.bOkStandard->isDefault());
  dialog.PageControl->setCurrentIndex(0);

  // The standard list: "НЕ ЗАДАНО" and the 81 materials, 16 rows when opened.
  QCOMPARE(dialog.cbStandard->count(), 82);
  QCOMPARE(dialog.cbStandard->itemText(0), QStringLiteral("НЕ ЗАДАНО"));
  QCOMPARE(dialog.cbStandard->itemText(1),
           QStringLiteral("1.  Здание 1-2 степени огнестойкости; мебель + бытовые изделия"));
  QCOMPARE(dialog.cbStandard->itemText(8),
           QStringLiteral("8.  Помещение, облицованное панелями ДВП"));
  QCOMPARE(dialog.cbStandard->itemText(81), QStringLiteral("81.  Спортзалы"));
  QCOMPARE(dialog.cbStandard->maxVisibleItems(), 16);

  // The three titles, each shown whole.
  QStringList titles;
  for (QLabel* label : dialog.tshStandard->findChildren<QLabel*>()) {
    // Only labels ending in ':' count as titles; they come in findChildren order.
    if (label->text().endsWith(':')) titles << label->text();
  }
  QCOMPARE(titles, (QStringList{QStringLiteral("Низшая рабочая теплота сгорания:"),
                                QStringLiteral("Линейная скорость распространения пламени:"),
                                QStringLiteral("Удельная скорость выгорания:")}));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  for (QWidget* page : {dialog.tshStandard, dialog.tshUser}) {
    // A page's labels are only visible while it is the current page, so each page is shown before
    // its labels are measured.
    dialog.PageControl->setCurrentWidget(page);
    for (QLabel* label : page->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      // A label narrower than its size hint would show cut text.
      QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
  }
  // The unit picture of kg/(m²·s) is a real picture, not an empty label.
  QVERIFY(!dialog.ImgUserBurnRateUnit->pixmap().isNull());
  QVERIFY(dialog.ImgUserBurnRateUnit->pixmap().width() > 20);
  dialog.hide();
}

void FireLoadDialogTest::standardPageShowsMaterialAndOkReturnsIt_data() {
  // The standard-page test runs once for each decimal mark.
  QTest::addColumn<char>("separator");
  QTest::newRow("comma") << ',';
  QTest::newRow("point") << '.';
}

void FireLoadDialogTest::standardPageShowsMaterialAndOkReturnsIt() {
  QFETCH(char, separator);
  TFormFireLoad dialog(separator);
  FireLoadCatalogue catalogue;
  const std::optional<int> chosen = Choose(dialog, 19, catalogue, [&] {
    // Slot 19 opens the standard page at row 20, one below its index because row 0 is "НЕ ЗАДАНО".
    QCOMPARE(dialog.PageControl->currentWidget(), dialog.tshStandard);
    QCOMPARE(Shown(dialog.cbStandard), QStringLiteral("20.  Мебель; дерево + облицовка"));
    QCOMPARE(dialog.LabEnergy->text(), WithSeparator(QStringLiteral("14,4  МДж/кг"), separator));
    QCOMPARE(dialog.LabFlameSpeed->text(), WithSeparator(QStringLiteral("0,0154  м/с"), separator));
    // The burn rate text ends in two spaces, with no unit written; the unit is the picture placed
    // right after it.
    QCOMPARE(dialog.LabBurnRate->text(), WithSeparator(QStringLiteral("0,0135  "), separator));
    QVERIFY(dialog.ImgBurnRateUnit->isVisible());
    // The picture stands right after the value text.
    QVERIFY(dialog.ImgBurnRateUnit->x() <= dialog.LabBurnRate->geometry().right() + 2);

    // The next row of the list, chosen with the keyboard.
    QTest::keyClick(dialog.cbStandard, Qt::Key_Down);
    QCOMPARE(Shown(dialog.cbStandard), QStringLiteral("21.  Промтовары; текстильные изделия"));
    QCOMPARE(dialog.LabEnergy->text(), WithSeparator(QStringLiteral("16,7  МДж/кг"), separator));
    QCOMPARE(dialog.LabBurnRate->text(), WithSeparator(QStringLiteral("0,0244  "), separator));
    QTest::mouseClick(dialog.bOkStandard, Qt::LeftButton);
  });
  // OK returns the index of the row shown, 21 − 1 = 20.
  QCOMPARE(chosen, std::optional<int>(20));
}

void FireLoadDialogTest::notSetShowsNoValuesAndOkKeepsSlotEmpty() {
  TFormFireLoad dialog(',');
  FireLoadCatalogue catalogue;
  const std::optional<int> chosen = Choose(dialog, kNoFireLoadIndex, catalogue, [&] {
    QCOMPARE(dialog.PageControl->currentWidget(), dialog.tshStandard);
    QCOMPARE(Shown(dialog.cbStandard), QStringLiteral("НЕ ЗАДАНО"));
    QCOMPARE(dialog.LabEnergy->text(), QString());
    QCOMPARE(dialog.LabFlameSpeed->text(), QString());
    QCOMPARE(dialog.LabBurnRate->text(), QString());
    // With no material, the value labels are empty and the unit picture is hidden.
    QVERIFY(!dialog.ImgBurnRateUnit->isVisible());
    QTest::mouseClick(dialog.bOkStandard, Qt::LeftButton);
  });
  QCOMPARE(chosen, std::optional<int>(kNoFireLoadIndex));

  // Choosing "НЕ ЗАДАНО" for a slot that had a material hides its values.
  const std::optional<int> cleared = Choose(dialog, 5, catalogue, [&] {
    QVERIFY(dialog.ImgBurnRateUnit->isVisible());
    // Home moves to row 0, "НЕ ЗАДАНО".
    QTest::keyClick(dialog.cbStandard, Qt::Key_Home);
    QCOMPARE(Shown(dialog.cbStandard), QStringLiteral("НЕ ЗАДАНО"));
    QCOMPARE(dialog.LabEnergy->text(), QString());
    QVERIFY(!dialog.ImgBurnRateUnit->isVisible());
    QTest::mouseClick(dialog.bOkStandard, Qt::LeftButton);
  });
  QCOMPARE(cleared, std::optional<int>(kNoFireLoadIndex));
}

void FireLoadDialogTest::cancelKeepsSlot_data() {
  QTest::addColumn<bool>("escape");
  QTest::newRow("Отмена") << false;
  QTest::newRow("Esc") << true;
}

void FireLoadDialogTest::cancelKeepsSlot() {
  QFETCH(bool, escape);
  TFormFireLoad dialog(',');
  FireLoadCatalogue catalogue;
  const std::optional<int> chosen = Choose(dialog, 19, catalogue, [&] {
    QTest::keyClick(dialog.cbStandard, Qt::Key_Down);
    QCOMPARE(Shown(dialog.cbStandard), QStringLiteral("21.  Промтовары; текстильные изделия"));
    if (escape) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      QTest::mouseClick(dialog.bCancelStandard, Qt::LeftButton);
    }
  });
  // Both Esc and Cancel return nullopt even though the selection was changed, and both hide the
  // dialog.
  QCOMPARE(chosen, std::nullopt);
  QVERIFY(!dialog.isVisible());
}

void FireLoadDialogTest::addCreatesUserMaterialAndOkStoresEdits() {
  TFormFireLoad dialog(',');
  FireLoadCatalogue catalogue;
  const std::optional<int> chosen = Choose(dialog, 19, catalogue, [&] {
    ClickTab(dialog, 1);
    QCOMPARE(dialog.PageControl->currentWidget(), dialog.tshUser);
    // No user material exists yet, so the list holds only "НЕ ЗАДАНО" and the edits are empty,
    // disabled and not white.
    QCOMPARE(dialog.cbUser->count(), 1);
    QCOMPARE(Shown(dialog.cbUser), QStringLiteral("НЕ ЗАДАНО"));
    for (QLineEdit* edit :
         {dialog.EditName, dialog.EditEnergy, dialog.EditFlameSpeed, dialog.EditBurnRate}) {
      QVERIFY(!edit->isEnabled());
      QCOMPARE(edit->text(), QString());
      QVERIFY(edit->palette().color(QPalette::Base) != QColor(Qt::white));
    }

    // Add makes a material with default values, selects it and enables the edits.
    QTest::mouseClick(dialog.bAdd, Qt::LeftButton);
    QCOMPARE(dialog.cbUser->count(), 2);
    QCOMPARE(Shown(dialog.cbUser), QStringLiteral("1.  Пользовательская 1"));
    QCOMPARE(dialog.EditName->text(), QStringLiteral("Пользовательская 1"));
    QCOMPARE(dialog.EditEnergy->text(), QStringLiteral("13,8"));
    QCOMPARE(dialog.EditFlameSpeed->text(), QStringLiteral("0,022"));
    QCOMPARE(dialog.EditBurnRate->text(), QStringLiteral("0,0145"));
    for (QLineEdit* edit :
         {dialog.EditName, dialog.EditEnergy, dialog.EditFlameSpeed, dialog.EditBurnRate}) {
      QVERIFY(edit->isEnabled());
      QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::white));
    }

    Retype(dialog.EditName, QStringLiteral("Склад мебели"));
    // The dialog's mark is ',', yet "20.5" is read as 20.5.
    Retype(dialog.EditEnergy, QStringLiteral("20.5"));  // either mark is read
    // The number is read even with text after it, and 0.02 is stored.
    Retype(dialog.EditBurnRate, QStringLiteral("0,02 кг"));
    QTest::mouseClick(dialog.bOkUser, Qt::LeftButton);
  });
  // The first user material, at row 1, is returned as 1000.
  QCOMPARE(chosen, std::optional<int>(1000));
  QCOMPARE(catalogue.UserCount(), 1);
  const TFireLoad stored = catalogue.UserMaterial(0);
  QCOMPARE(QString::fromStdString(stored.Name), QStringLiteral("Склад мебели"));
  QCOMPARE(stored.MinBurnEnergy, 20.5);
  // The flame speed was not edited, so it keeps Add's default.
  QCOMPARE(stored.FireSpeed, 0.022);
  QCOMPARE(stored.SpecBurnSpeed, 0.02);

  // Opened again for that slot, the dialog shows the renamed material.
  const std::optional<int> again = Choose(dialog, 1000, catalogue, [&] {
    QCOMPARE(dialog.PageControl->currentWidget(), dialog.tshUser);
    QCOMPARE(Shown(dialog.cbUser), QStringLiteral("1.  Склад мебели"));
    QCOMPARE(dialog.EditEnergy->text(), QStringLiteral("20,5"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  QCOMPARE(again, std::nullopt);
}

void FireLoadDialogTest::addedMaterialStaysWhenCancelled() {
  TFormFireLoad dialog(',');
  FireLoadCatalogue catalogue;
  const std::optional<int> chosen = Choose(dialog, 3, catalogue, [&] {
    ClickTab(dialog, 1);
    QTest::mouseClick(dialog.bAdd, Qt::LeftButton);
    QTest::mouseClick(dialog.bAdd, Qt::LeftButton);
    QCOMPARE(Shown(dialog.cbUser), QStringLiteral("2.  Пользовательская 2"));
    Retype(dialog.EditName, QStringLiteral("не сохранится"));
    // Cancel does not undo the two Adds, but the renamed text of the second material is not
    // stored.
    QTest::mouseClick(dialog.bCancelUser, Qt::LeftButton);
  });
  QCOMPARE(chosen, std::nullopt);
  QCOMPARE(catalogue.UserCount(), 2);
  QCOMPARE(QString::fromStdString(catalogue.UserMaterial(1).Name),
           QStringLiteral("Пользовательская 2"));
}

void FireLoadDialogTest::userMaterialOpensUserPageAndSelectionFollowsPage() {
  TFormFireLoad dialog(',');
  FireLoadCatalogue catalogue;
  // Fields as read back below: name, two empty strings, energy, flame speed, burn rate.
  catalogue.AppendUserMaterial({"Первый", "", "", 10, 0.01, 0.011});
  catalogue.AppendUserMaterial({"Второй", "", "", 12.25, 0.03, 0.04});
  // Slot 1001 is the second user material, shown at row 2.
  const std::optional<int> chosen = Choose(dialog, 1001, catalogue, [&] {
    QCOMPARE(dialog.PageControl->currentWidget(), dialog.tshUser);
    QCOMPARE(dialog.cbUser->count(), 3);
    QCOMPARE(Shown(dialog.cbUser), QStringLiteral("2.  Второй"));
    QCOMPARE(dialog.EditName->text(), QStringLiteral("Второй"));
    QCOMPARE(dialog.EditEnergy->text(), QStringLiteral("12,25"));
    QCOMPARE(dialog.EditFlameSpeed->text(), QStringLiteral("0,03"));
    QCOMPARE(dialog.EditBurnRate->text(), QStringLiteral("0,04"));

    // The first user material, chosen in the list.
    QTest::keyClick(dialog.cbUser, Qt::Key_Up);
    QCOMPARE(dialog.EditName->text(), QStringLiteral("Первый"));
    QCOMPARE(dialog.EditEnergy->text(), QStringLiteral("10"));

    // The standard page was never given a material: its OK gives none.
    ClickTab(dialog, 0);
    QCOMPARE(dialog.PageControl->currentWidget(), dialog.tshStandard);
    // The standard page was never given a material, so its combo stays at "НЕ ЗАДАНО" whatever the
    // user page shows.
    QCOMPARE(Shown(dialog.cbStandard), QStringLiteral("НЕ ЗАДАНО"));
    QTest::mouseClick(dialog.bOkStandard, Qt::LeftButton);
  });
  // The OK of the page shown decides, so the standard page's empty row gives kNoFireLoadIndex.
  QCOMPARE(chosen, std::optional<int>(kNoFireLoadIndex));

  // A user index past the end of the list opens the standard page empty.
  const std::optional<int> stale = Choose(dialog, 1005, catalogue, [&] {
    QCOMPARE(dialog.PageControl->currentWidget(), dialog.tshStandard);
    QCOMPARE(Shown(dialog.cbStandard), QStringLiteral("НЕ ЗАДАНО"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  QCOMPARE(stale, std::nullopt);
}

void FireLoadDialogTest::userPageWithoutMaterialGivesEmptySlot() {
  TFormFireLoad dialog(',');
  FireLoadCatalogue catalogue;
  // A user material exists, but the standard slot 19 leaves the user combo at "НЕ ЗАДАНО".
  catalogue.AddNewUserMaterial();
  const std::optional<int> chosen = Choose(dialog, 19, catalogue, [&] {
    ClickTab(dialog, 1);
    QCOMPARE(Shown(dialog.cbUser), QStringLiteral("НЕ ЗАДАНО"));
    QVERIFY(!dialog.EditName->isEnabled());
    QTest::mouseClick(dialog.bOkUser, Qt::LeftButton);
  });
  // The empty user row gives 999, one below the first user index, and the catalogue rejects it as
  // invalid.
  QCOMPARE(chosen, std::optional<int>(999));
  QVERIFY(!catalogue.IsValid(*chosen));
}

void FireLoadDialogTest::unreadableNumberKeepsDialogOpen() {
  TFormFireLoad dialog(',');
  FireLoadCatalogue catalogue;
  catalogue.AddNewUserMaterial();
  // "1" followed by 400 zeros, a 401-character number above the allowed range.
  const QString huge = QStringLiteral("1") + QString(400, QChar('0'));
  // Created before the dialog runs so that its 10 ms timer polls from inside the modal loops and
  // finds the box when it appears.
  MessageBoxAnswer answer;
  const std::optional<int> chosen = Choose(dialog, 1000, catalogue, [&] {
    Retype(dialog.EditName, QStringLiteral("Новое имя"));
    Retype(dialog.EditEnergy, huge);
    QTest::mouseClick(dialog.bOkUser, Qt::LeftButton);
    // The error box was answered, yet the dialog stays open.
    QTRY_VERIFY(answer.answered());
    QVERIFY(dialog.isVisible());
    // The focus is back in the edit named, its text selected for typing over.
    QCOMPARE(dialog.focusWidget(), dialog.EditEnergy);
    QCOMPARE(dialog.EditEnergy->selectedText(), huge);
    QTest::mouseClick(dialog.bCancelUser, Qt::LeftButton);
  });
  QCOMPARE(chosen, std::nullopt);
  // The message quotes only the first 24 characters of the value, followed by "…".
  QCOMPARE(answer.text(), QStringLiteral("«Низшая рабочая теплота сгорания»: значение «") +
                              huge.left(24) +
                              QStringLiteral("…» недопустимо.\nДопустимо: больше 0 и не больше "
                                             "100 МДж/кг."));
  QCOMPARE(answer.icon(), QMessageBox::Critical);
  QCOMPARE(answer.buttons(), 1);
  // Nothing was stored, not even the new name.
  QCOMPARE(QString::fromStdString(catalogue.UserMaterial(0).Name),
           QStringLiteral("Пользовательская 1"));
  QCOMPARE(catalogue.UserMaterial(0).MinBurnEnergy, 13.8);
}

void FireLoadDialogTest::loadedProjectResetsUserList() {
  TFormFireLoad dialog(',');
  FireLoadCatalogue catalogue;
  catalogue.AddNewUserMaterial();
  catalogue.AddNewUserMaterial();
  // Selects the second material so that the dialog's list holds rows that the reset below must
  // replace.
  Choose(dialog, 1001, catalogue, [&] {
    QCOMPARE(Shown(dialog.cbUser), QStringLiteral("2.  Пользовательская 2"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });

  // The project file brings materials of its own.
  catalogue.ClearUserMaterials();
  catalogue.AppendUserMaterial({"Из файла", "", "", 15, 0.01, 0.02});
  catalogue.AppendUserMaterial({"Ещё из файла", "", "", 16, 0.01, 0.02});
  dialog.ResetUserList();
  const std::optional<int> chosen = Choose(dialog, kNoFireLoadIndex, catalogue, [&] {
    ClickTab(dialog, 1);
    // Three rows: "НЕ ЗАДАНО" and the two new materials, with none of the old ones left.
    QCOMPARE(dialog.cbUser->count(), 3);
    QCOMPARE(dialog.cbUser->itemText(1), QStringLiteral("1.  Из файла"));
    // The slot has no material, so the rebuilt list opens at "НЕ ЗАДАНО" with empty edits.
    QCOMPARE(Shown(dialog.cbUser), QStringLiteral("НЕ ЗАДАНО"));
    QCOMPARE(dialog.EditName->text(), QString());
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  QCOMPARE(chosen, std::nullopt);
}

QTEST_MAIN(FireLoadDialogTest)
#include "fire_load_dialog_test.moc"
