// The supply ventilation window's project files: the file dialogs,
// "Сохранить" (Ctrl+S), the question before unsaved work is lost, and
// ".isrprj" files opened by the main window.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "common/ini_file.h"
#include "common/load_notes.h"
#include "shell/main_window.h"
#include "supply_ventilation/supply_project_file.h"
#include "supply_window_driver.h"

using namespace loris;
using namespace loris::window_testing;

namespace {

// Values read from the file are laid over a fresh NewSupplyProject, both using ',' as the decimal
// separator. The notes that ReadSupplyProject fills are dropped here.
SupplyProject ReadSupplyFile(const QString& file_name) {
  SupplyProject project = NewSupplyProject(',');
  LoadNotes notes;
  ReadSupplyProject(IniFile::Load(file_name.toStdString()), project, ',', notes);
  return project;
}

// Chooses `file` in the open dialog and accepts it. Not through its button:
// the button waits for the dialog's folder listing, which loads in the
// background.
void OpenInDialog(QFileDialog* d, const QString& file) {
  d->selectFile(file);
  static_cast<QDialog*>(d)->accept();
}

}  // namespace

class SupplyVentilationWindowFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void saveAndLoadThroughFileDialogs();
  void ctrlSSavesToTheFileLoaded();
  void loadOverUnsavedChangesAsks_data();
  void loadOverUnsavedChangesAsks();
  void mainWindowOpensSupplyProjects();
};

// The Russian locale makes ',' the decimal separator, which is why "3,9" is typed and expected
// below.
void SupplyVentilationWindowFilesTest::initTestCase() {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

// Any modal window left open by a failed check is closed here, so it cannot block the next test.
void SupplyVentilationWindowFilesTest::cleanup() { CloseModalWindows(); }

void SupplyVentilationWindowFilesTest::saveAndLoadThroughFileDialogs() {
  Watchdog watchdog;
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  auto source = NewSupplyWindow();
  QVERIFY(source);
  Retype(source->tshStart->EditProjectName, QStringLiteral("Гостиница «Заря»"));
  // The third variant radio is the one saved as SupplyVariant::kLiftAbove, as checked below.
  Click(source->tshStart->VariantRadios[2]);
  NextSupplyPages(*source, 1);
  Click(RadioOf(*source, SupplyPage::kLiftOG1, SupplyFlag::kLiftJoinWall, false));
  Retype(BoxOf(*source, SupplyEdit::kLiftOGFloorQty), QStringLiteral("17"));
  Retype(BoxOf(*source, SupplyEdit::kLiftSecondFloorLevel), QStringLiteral("3,9"));
  QVERIFY(source->IsModified());

  // "Сохранить проект как...": its dialog, a name typed without extension.
  {
    // The handler checks the title, the single filter, save mode and the suggested name (project
    // name plus ".isrprj"). It then types "hotel" with no extension, and the file must appear as
    // hotel.isrprj.
    WhenShown<QFileDialog> dialog(
        [&](QFileDialog* d) {
          QCOMPARE(d->windowTitle(), QStringLiteral("Сохранить файл проекта приточного ДУ"));
          QCOMPARE(d->nameFilters(),
                   QStringList({QStringLiteral("Проект приточного ДУ (*.isrprj)")}));
          QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
          auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          QVERIFY(name);
          QCOMPARE(name->text(), QStringLiteral("Гостиница «Заря».isrprj"));
          // The folder is set before the name is typed, so the bare name is saved inside the
          // temporary directory.
          d->setDirectory(dir.path());
          Retype(name, QStringLiteral("hotel"));
          auto* buttons = d->findChild<QDialogButtonBox*>();
          QVERIFY(buttons);
          QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
        },
        QStringLiteral("ProjectSaveDialog"));
    // The window has no file name yet, so "Сохранить" opens the save dialog.
    source->ActionSaveFile->trigger();
    QVERIFY(dialog.ran());
  }
  const QString file = dir.filePath(QStringLiteral("hotel.isrprj"));
  QVERIFY(QFileInfo::exists(file));
  // Comparing as QFileInfo lets two spellings of the same path count as equal.
  QCOMPARE(QFileInfo(source->ProjectFileName()), QFileInfo(file));
  QVERIFY(!source->IsModified());
  const SupplyProject saved = ReadSupplyFile(file);
  QCOMPARE(QString::fromStdString(saved.ProjectName), QStringLiteral("Гостиница «Заря»"));
  QCOMPARE(saved.Choices.variant, SupplyVariant::kLiftAbove);
  QVERIFY(!saved.LiftJoinWall);
  QCOMPARE(saved.OGFloorQty, 17);
  // QCOMPARE on doubles is a fuzzy comparison, so the 3.9 read back from the file need not match
  // bit for bit.
  QCOMPARE(saved.SecondFloorLevel, 3.9);

  // Another window, walked to a last page, loads it through the start page's button.
  auto target = NewSupplyWindow();
  QVERIFY(target);
  // Choosing a variant and stepping forward and back leaves the target modified, so the open
  // button must ask about unsaved work first.
  Click(target->tshStart->VariantRadios[5]);
  NextSupplyPages(*target, 1);
  Click(target->bbPrev);
  {
    WhenShown<QFileDialog> dialog(
        [&](QFileDialog* d) {
          QCOMPARE(d->windowTitle(), QStringLiteral("Открыть файл проекта приточного ДУ"));
          QCOMPARE(d->acceptMode(), QFileDialog::AcceptOpen);
          OpenInDialog(d, file);
        },
        QStringLiteral("ProjectOpenDialog"));
    // The variant chosen is unsaved work: the window asks first.
    BoxAnswer discard(QStringLiteral("Нет"));
    QTest::mouseClick(target->tshStart->SpeedButtonOpenFile, Qt::LeftButton);
    QVERIFY(dialog.ran());
    QCOMPARE(discard.count(), 1);
  }
  // After loading, the start page is shown with every field taken from the file, and the window is
  // unmodified.
  QCOMPARE(ShownPage(*target), SupplyPage::kStart);
  QCOMPARE(target->tshStart->EditProjectName->text(), QStringLiteral("Гостиница «Заря»"));
  QVERIFY(target->tshStart->VariantRadios[2]->isChecked());
  QCOMPARE(BoxOf(*target, SupplyEdit::kLiftOGFloorQty)->text(), QStringLiteral("17"));
  QCOMPARE(BoxOf(*target, SupplyEdit::kLiftSecondFloorLevel)->text(), QStringLiteral("3,9"));
  QVERIFY(RadioOf(*target, SupplyPage::kLiftOG1, SupplyFlag::kLiftJoinWall, false)->isChecked());
  QVERIFY(!target->IsModified());
  QCOMPARE(QFileInfo(target->ProjectFileName()), QFileInfo(file));
  // The report shown belongs to the zone walk before the load.
  QVERIFY(target->JvRichEditOut->IsStale());
}

void SupplyVentilationWindowFilesTest::ctrlSSavesToTheFileLoaded() {
  Watchdog watchdog;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("zone.isrprj"));
  auto window = NewSupplyWindow();
  QVERIFY(window);
  Click(window->tshStart->VariantRadios[5]);
  NextSupplyPages(*window, 1);
  // SaveProjectFile both writes the file and gives the window its file name, which Ctrl+S reuses
  // below.
  QVERIFY(window->SaveProjectFile(file));
  QCOMPARE(ReadSupplyFile(file).ZoneDoorQty, 2);

  QLineEdit* doors = BoxOf(*window, SupplyEdit::kZoneDoorQty);
  Retype(doors, QStringLiteral("4"));
  QVERIFY(window->IsModified());
  // If a dialog did appear, it would be rejected instead of hanging the test; ran() staying false
  // proves Ctrl+S saved without asking for a name.
  WhenShown<QFileDialog> no_dialog([](QFileDialog* d) { d->reject(); });
  // The shortcut is sent to the door box itself, so it works while an input field has the focus.
  QTest::keyClick(doors, Qt::Key_S, Qt::ControlModifier);
  QVERIFY(!no_dialog.ran());
  QVERIFY(!window->IsModified());
  QCOMPARE(ReadSupplyFile(file).ZoneDoorQty, 4);
}

void SupplyVentilationWindowFilesTest::loadOverUnsavedChangesAsks_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("dialog_shown");
  // With "Нет", the work is discarded and the file is loaded. With "Отмена", no dialog appears and
  // the window keeps "Мой" and stays modified.
  QTest::newRow("Нет discards and loads") << "Нет" << true;
  QTest::newRow("Отмена keeps the work") << "Отмена" << false;
}

void SupplyVentilationWindowFilesTest::loadOverUnsavedChangesAsks() {
  QFETCH(QString, answer);
  QFETCH(bool, dialog_shown);

  Watchdog watchdog;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("other.isrprj"));
  {
    auto writer = NewSupplyWindow();
    QVERIFY(writer);
    Retype(writer->tshStart->EditProjectName, QStringLiteral("Другой"));
    QVERIFY(writer->SaveProjectFile(file));
  }

  auto window = NewSupplyWindow();
  QVERIFY(window);
  Retype(window->tshStart->EditProjectName, QStringLiteral("Мой"));
  // The answer must be armed before the trigger, because the question box is modal.
  BoxAnswer box(answer);
  WhenShown<QFileDialog> dialog([&](QFileDialog* d) { OpenInDialog(d, file); },
                                QStringLiteral("ProjectOpenDialog"));
  window->ActionOpenFile->trigger();
  QCOMPARE(box.count(), 1);
  QVERIFY2(box.text().startsWith(QStringLiteral("Сохранить изменения в проекте?")),
           qPrintable(box.text()));
  // Exactly one box is raised, and it is a Question whatever the answer.
  QCOMPARE(box.icon(), QMessageBox::Question);
  QCOMPARE(dialog.ran(), dialog_shown);
  QCOMPARE(window->tshStart->EditProjectName->text(),
           dialog_shown ? QStringLiteral("Другой") : QStringLiteral("Мой"));
  QCOMPARE(window->IsModified(), !dialog_shown);
}

void SupplyVentilationWindowFilesTest::mainWindowOpensSupplyProjects() {
  Watchdog watchdog;
  QTemporaryDir dir;
  const QString supply = dir.filePath(QStringLiteral("stair.isrprj"));
  {
    auto writer = NewSupplyWindow();
    QVERIFY(writer);
    Retype(writer->tshStart->EditProjectName, QStringLiteral("Лестница"));
    Click(writer->tshStart->VariantRadios[1]);
    QVERIFY(writer->SaveProjectFile(supply));
  }

  TFormMain main_window;
  main_window.resize(1200, 800);
  // The startup project is opened after show(), so QTRY_COMPARE polls until the task window
  // appears.
  main_window.SetStartupProjects({supply});
  main_window.show();
  main_window.activateWindow();
  QVERIFY(QTest::qWaitForWindowExposed(&main_window));
  QTRY_COMPARE(main_window.TaskWindows().size(), 1);
  // qobject_cast gives null if the task opened is not a supply window, and QVERIFY then fails.
  auto* opened = qobject_cast<TMDIChildInflowSmkVent*>(main_window.TaskWindows().first());
  QVERIFY(opened);
  QCOMPARE(opened->tshStart->EditProjectName->text(), QStringLiteral("Лестница"));
  QVERIFY(opened->tshStart->VariantRadios[1]->isChecked());

  // "Загрузить проект..." of the main window offers both kinds and opens
  // a supply project in a supply window.
  WhenShown<QFileDialog> dialog(
      [&](QFileDialog* d) {
        QVERIFY(d->nameFilters().join(' ').contains(QStringLiteral("*.isrprj")));
        QVERIFY(d->nameFilters().join(' ').contains(QStringLiteral("*.smkprj")));
        OpenInDialog(d, supply);
      },
      QStringLiteral("ProjectOpenDialog"));
  main_window.OpenProject();
  QVERIFY(dialog.ran());
  // Opening the same file again adds a second window rather than reusing the first, so two tasks
  // of the supply kind are expected.
  QTRY_COMPARE(main_window.TaskWindows().size(), 2);
  for (TaskWindow* task : main_window.TaskWindows()) {
    QCOMPARE(task->kind(), TaskKind::SupplyVentilation);
  }
  // Each task's modified flag is cleared before main_window leaves scope, so unsaved-work
  // questions have nothing to ask about.
  for (TaskWindow* task : main_window.TaskWindows()) task->SetModified(false);
}

QTEST_MAIN(SupplyVentilationWindowFilesTest)
#include "supply_ventilation_window_files_test.moc"
