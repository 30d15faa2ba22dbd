// «Сравнить с...» of a calculation window: the project as the window holds it
// (an edit not yet saved included) against a file chosen in the open dialog;
// a project of the other kind refused in a box that names no temporary file.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "../smoke_exhaust/smoke_window_driver.h"
#include "../supply_ventilation/supply_window_driver.h"
#include "shell/qt_text.h"
#include "smoke_exhaust/smoke_page_room.h"
#include "summary/project_diff_dialog.h"

using namespace loris;
using namespace loris::window_testing;

namespace {

// The examples folder macro is glued to "/" by string-literal concatenation, so LORIS_EXAMPLES_DIR
// must expand to a string literal for this to compile.
QString Example(const char* name) {
  return QStringLiteral(LORIS_EXAMPLES_DIR "/") + QString::fromUtf8(name);
}

// The rows under a group of the dialog: name, A, B.
QList<QStringList> Rows(const QTreeWidget* tree, const QString& group_prefix) {
  QList<QStringList> rows;
  for (int g = 0; g < tree->topLevelItemCount(); ++g) {
    const QTreeWidgetItem* group = tree->topLevelItem(g);
    if (!group->text(0).startsWith(group_prefix)) continue;
    for (int i = 0; i < group->childCount(); ++i) {
      const QTreeWidgetItem* row = group->child(i);
      rows << QStringList{row->text(0), row->text(1), row->text(2)};
    }
  }
  return rows;
}

}  // namespace

class CompareProjectsTest : public QObject {
  Q_OBJECT
 private slots:
  // The window's RoomL is retyped to 7,5 and left unsaved, then compared with the very file it was
  // loaded from. Every difference shown therefore comes from that one edit.
  void UnsavedEditAgainstTheFileChosen() {
    auto window = NewWindow();
    QVERIFY(window);
    QVERIFY(window->LoadProjectFile(Example("office_corridor.smkprj")));
    Retype(window->tshRoom->EditRoomL, QStringLiteral("7,5"));
    QVERIFY(window->IsModified());

    QString verdict;
    QList<QStringList> inputs, results;
    QString heads;
    // Both handlers are set up before the trigger because the dialogs are modal. Escape closes the
    // diff dialog so that ActionCompare->trigger() can return.
    WhenShown<ProjectDiffDialog> shown([&](ProjectDiffDialog* dialog) {
      verdict = dialog->LabVerdict->text();
      inputs = Rows(dialog->Lines, QStringLiteral("Исходные данные"));
      results = Rows(dialog->Lines, QStringLiteral("Результаты"));
      // This takes the first QLabel that findChild finds. The check below expects it to hold the
      // heading marked «(с изменениями)».
      heads = dialog->findChild<QLabel*>()->text();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    WhenShown<QFileDialog> chooser(
        [&](QFileDialog* d) {
          d->selectFile(Example("office_corridor.smkprj"));
          auto* buttons = d->findChild<QDialogButtonBox*>();
          QVERIFY(buttons);
          QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
        },
        QStringLiteral("ProjectOpenDialog"));
    // One trigger runs both handlers in turn: the open dialog first, then the diff dialog built
    // from the file chosen there.
    window->ActionCompare->trigger();
    QVERIFY(chooser.ran());
    QVERIFY(shown.ran());

    // Only the two differing inputs are pinned. The count of differing results is left open.
    QVERIFY2(verdict.startsWith(QStringLiteral("Различаются: исходных данных - 2, результатов - ")),
             qPrintable(verdict));
    // Numbers with the separator the window shows numbers with.
    const QString sep(QChar::fromLatin1(LocaleDecimalSeparator()));
    // Column A is the window's edited value, written with the locale's separator; column B is the
    // file's value.
    QCOMPARE(inputs.value(0), (QStringList{"RoomL", "7" + sep + "5", "6"}));
    QCOMPARE(inputs.value(1), (QStringList{"FloorA", "33" + sep + "75", "27"}));
    bool fan_flow = false;
    for (const QStringList& row : results) {
      // Only column B, the file's fan flow, is checked, and as exact text. If no fan.FanFlow row
      // exists, fan_flow stays false.
      if (row[0] == "fan.FanFlow") fan_flow = row[2] == "14699" + sep + "85628875357";
    }
    QVERIFY(fan_flow);
    QVERIFY2(heads.contains(QStringLiteral("(с изменениями)")), qPrintable(heads));
    // Comparing changes nothing in the window.
    QVERIFY(window->IsModified());
    QCOMPARE(window->tshRoom->EditRoomL->text(), QStringLiteral("7,5"));
  }

  void TheSameProjectIsEqual() {
    auto window = NewWindow();
    QVERIFY(window);
    QVERIFY(window->LoadProjectFile(Example("office_corridor.smkprj")));
    QString verdict;
    // table_shown starts true, so the check below passes only if the handler actually saw a hidden
    // table.
    bool table_shown = true;
    WhenShown<ProjectDiffDialog> shown([&](ProjectDiffDialog* dialog) {
      verdict = dialog->LabVerdict->text();
      table_shown = dialog->Lines->isVisible();
      dialog->reject();
    });
    // CompareWithProjectFile takes the path directly, so no open dialog is involved.
    window->CompareWithProjectFile(Example("office_corridor.smkprj"));
    QVERIFY(shown.ran());
    QCOMPARE(verdict, QStringLiteral("Исходные данные и результаты совпадают."));
    QVERIFY(!table_shown);
  }

  void SupplyProjectsOfTwoVariants() {
    auto window = NewSupplyWindow();
    QVERIFY(window);
    QVERIFY(window->LoadProjectFile(Example("office_stairwell.isrprj")));
    QList<QStringList> inputs;
    WhenShown<ProjectDiffDialog> shown([&](ProjectDiffDialog* dialog) {
      inputs = Rows(dialog->Lines, QStringLiteral("Исходные данные"));
      dialog->reject();
    });
    window->CompareWithProjectFile(Example("parking_stairwell.isrprj"));
    QVERIFY(shown.ran());
    // The stairwell above ground against the one below: the variant first.
    QCOMPARE(inputs.value(0), (QStringList{"variant", "0", "1"}));
    QVERIFY(!window->IsModified());
  }

  void AProjectOfTheOtherKindIsRefused() {
    auto window = NewWindow();
    QVERIFY(window);
    // box counts the message boxes raised while it lives and keeps their text.
    BoxAnswer box;
    window->CompareWithProjectFile(Example("office_stairwell.isrprj"));
    // Exactly one box is raised. Its text names the window's own project kind first and then the
    // chosen file.
    QCOMPARE(box.count(), 1);
    QVERIFY2(box.text().startsWith(QStringLiteral("Проекты разного вида не сравниваются:\n"
                                                  "\"проект окна\" - проект расчета дымоудаления")),
             qPrintable(box.text()));
    QVERIFY(box.text().contains(QStringLiteral("office_stairwell.isrprj")));
  }
};

QTEST_MAIN(CompareProjectsTest)
#include "compare_projects_test.moc"
