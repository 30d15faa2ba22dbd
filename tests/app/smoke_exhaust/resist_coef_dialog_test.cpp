/*
 * Drives the local-resistance coefficient table (TFormPartResistCoef) through real mouse and key
 * events, then checks what it shows and what it picks. The helpers read cell texts and move the
 * pointer or click through each grid's viewport, so every step goes through the table's own event
 * handling. Execute hands a step function and the table's Execute to RunModal, and the steps run
 * while the table is shown. The tests cover several things: the three grids match core's
 * LocalResistanceGrids cell for cell, hovering selects value cells, a click on a value picks it
 * and closes the table, and Escape or the cancel button picks nothing. They also check that the
 * section dialog's "+" buttons add each pick to a part's coefficient.
 */
#include "smoke_exhaust/resist_coef_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "dialog_driver.h"
#include "smoke_exhaust/section_dialog.h"

using namespace loris;
using loris::testing::Click;
using loris::testing::RunModal;

namespace {

using Rows = QList<QStringList>;

// Reads the cells row by row into one list of rows, so a whole grid can be compared with core's
// table in a single QCOMPARE.
Rows Texts(const QTableWidget* grid) {
  Rows rows;
  for (int r = 0; r < grid->rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < grid->columnCount(); ++c) row << grid->item(r, c)->text();
    rows << row;
  }
  return rows;
}

// The texts of the selected cells of a grid.
QStringList Selected(const QTableWidget* grid) {
  QStringList texts;
  for (const QTableWidgetItem* item : grid->selectedItems()) texts << item->text();
  return texts;
}

// The centre of a cell in viewport coordinates, which is where both mouse helpers aim their
// events.
QPoint CellCentre(const QTableWidget* grid, int row, int column) {
  return grid->visualRect(grid->model()->index(row, column)).center();
}

// The pointer comes to rest over a cell. It moves within the cell first: a
// pointer that is already there (a table shown again) gives no move at all.
void HoverCell(QTableWidget* grid, int row, int column) {
  QTest::mouseMove(grid->viewport(), CellCentre(grid, row, column) + QPoint(2, 1));
  QTest::mouseMove(grid->viewport(), CellCentre(grid, row, column));
}

// A left click with no modifiers at the cell centre, sent to the viewport because that widget
// receives the grid's mouse events.
void ClickCell(QTableWidget* grid, int row, int column) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, row, column));
}

// The result is whatever RunModal gives back from table.Execute; the tests read true as a pick and
// false as Escape or cancel.
bool Execute(TFormPartResistCoef& table, const std::function<void()>& steps) {
  return RunModal(&table, steps, [&] { return table.Execute(); });
}

}  // namespace

class ResistCoefDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void gridsTitlesAndNotes();
  void gridsShowEveryCellWithoutScrollBars();
  void hoverSelectsTheValueCellUnderThePointer();
  void clickOnValuePicksAndCloses_data();
  void clickOnValuePicksAndCloses();
  void escapeAndCancelPickNothing_data();
  void escapeAndCancelPickNothing();
  void sectionDialogAddsPicksToItsCoefficient();
};

void ResistCoefDialogTest::gridsTitlesAndNotes() {
  TFormPartResistCoef table;
  QCOMPARE(table.windowTitle(), QStringLiteral("Коэффициент местного сопротивления"));
  // Equal minimum and maximum sizes fix the table at 748 x 506, so the user cannot resize it.
  QCOMPARE(table.size(), QSize(748, 506));
  QCOMPARE(table.minimumSize(), table.maximumSize());
  QCOMPARE(table.Grid(0)->objectName(), QStringLiteral("sgBranch"));
  QCOMPARE(table.Grid(1)->objectName(), QStringLiteral("sgBend"));
  QCOMPARE(table.Grid(2)->objectName(), QStringLiteral("sgChange"));

  // Each grid shows core's table cell for cell.
  for (std::size_t g = 0; g < kLocalResistanceGridCount; ++g) {
    Rows expected;
    for (const auto& cells : LocalResistanceGrids()[g].cells) {
      QStringList row;
      // Core's cells are UTF-8 string views, decoded with their explicit size because a view need
      // not end in a null.
      for (std::string_view cell : cells) row << QString::fromUtf8(cell.data(), cell.size());
      expected << row;
    }
    QCOMPARE(Texts(table.Grid(g)), expected);
  }
  // Spot checks of what the user reads: the corner headers and a value.
  QCOMPARE(table.Grid(0)->item(0, 0)->text(), QStringLiteral("R/D"));
  // The value in row 1, column 4 of the second grid must read "0,20", with the comma as the
  // decimal sign.
  QCOMPARE(table.Grid(1)->item(1, 4)->text(), QStringLiteral("0,20"));
  QCOMPARE(table.Grid(2)->item(2, 0)->text(), QStringLiteral("Сужение"));

  // Header cells cannot be selected; value cells can; nothing is editable.
  for (std::size_t g = 0; g < 3; ++g) {
    // In each of the three grids, row 0 and column 0 hold headers and cell (1,1) is the first
    // value cell.
    const QTableWidget* grid = table.Grid(g);
    QCOMPARE(grid->editTriggers(),
             QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers));
    QVERIFY(!grid->item(0, 1)->flags().testFlag(Qt::ItemIsSelectable));
    QVERIFY(!grid->item(1, 0)->flags().testFlag(Qt::ItemIsSelectable));
    QVERIFY(grid->item(1, 1)->flags().testFlag(Qt::ItemIsSelectable));
    QVERIFY(!grid->item(1, 1)->flags().testFlag(Qt::ItemIsEditable));
  }

  // Labels are keyed by their text so each expected note is found by what it says; if two labels
  // had the same text, only the last would be kept.
  QHash<QString, const QLabel*> labels;
  for (const QLabel* label : table.findChildren<QLabel*>()) labels[label->text()] = label;
  for (const char* text :
       {"Отвод круглого или квадратного сечения", "Колено прямоугольного сечения",
        "Внезапное расширение/сужение сечения (относится к скорости в меньшем сечении)",
        "R - радиус отвода (по оси воздуховода)", "D - размер сечения воздуховода",
        "Отвод лежит в горизонтальной плоскости", "Поворот вокруг вертикальной оси",
        "H - высота сечения", "W - ширина сечения"}) {
    QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
  }
  // The notes of the first grid stand on the highlight background.
  const QLabel* radius = labels.value(QStringLiteral("R - радиус отвода (по оси воздуховода)"));
  // The radius note fills its background with the dialog's highlight colour, while a note of
  // another grid keeps the plain background.
  QVERIFY(radius->autoFillBackground());
  QCOMPARE(radius->palette().color(QPalette::Window), table.palette().color(QPalette::Highlight));
  QVERIFY(!labels.value(QStringLiteral("H - высота сечения"))->autoFillBackground());
}

void ResistCoefDialogTest::gridsShowEveryCellWithoutScrollBars() {
  TFormPartResistCoef table;
  // These checks run while the table is shown, because scroll-bar visibility and visual rects
  // depend on the layout of a visible widget; reject then closes the table so Execute returns.
  Execute(table, [&] {
    for (std::size_t g = 0; g < 3; ++g) {
      QTableWidget* grid = table.Grid(g);
      QVERIFY(!grid->horizontalScrollBar()->isVisible());
      QVERIFY(!grid->verticalScrollBar()->isVisible());
      const QRect viewport = grid->viewport()->rect();
      for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
          const QRect cell = grid->visualRect(grid->model()->index(r, c));
          QVERIFY2(viewport.contains(cell), qPrintable(grid->item(r, c)->text()));
          // The text fits its cell.
          QVERIFY(grid->fontMetrics().horizontalAdvance(grid->item(r, c)->text()) < cell.width());
        }
      }
      // The grid lies inside the dialog.
      QVERIFY(table.rect().contains(QRect(grid->mapTo(&table, QPoint(0, 0)), grid->size())));
    }
    // The cancel button must also fit inside the dialog, so that no part of the controls is cut
    // off at the fixed size.
    QVERIFY(table.rect().contains(table.bCancel->geometry()));
    table.reject();
  });
}

void ResistCoefDialogTest::hoverSelectsTheValueCellUnderThePointer() {
  TFormPartResistCoef table;
  // Nothing is selected when the table first shows, so a selection seen later comes only from the
  // hover.
  const bool picked = Execute(table, [&] {
    QTableWidget* branch = table.Grid(0);
    QTableWidget* bend = table.Grid(1);
    for (std::size_t g = 0; g < 3; ++g) QCOMPARE(Selected(table.Grid(g)), QStringList());

    HoverCell(branch, 1, 4);
    // QTRY_COMPARE polls because the selection follows the mouse-move event; hovering a value cell
    // also gives that grid the keyboard focus.
    QTRY_COMPARE(Selected(branch), QStringList{"0,21"});
    QCOMPARE(table.focusWidget(), static_cast<QWidget*>(branch));
    // A header cell under the pointer changes nothing.
    HoverCell(branch, 0, 2);
    // (0,2) is a header cell, so the value selected before stays as it was.
    QCOMPARE(Selected(branch), QStringList{"0,21"});

    // Over the next grid: its cell is selected and the first grid's goes as
    // the pointer leaves it.
    HoverCell(bend, 3, 2);
    // Cell (3,2) of the second grid is "0,10", the same value the click test expects to pick as
    // 0.1.
    QTRY_COMPARE(Selected(bend), QStringList{"0,10"});
    QTRY_COMPARE(Selected(branch), QStringList());
    QCOMPARE(table.focusWidget(), static_cast<QWidget*>(bend));
    HoverCell(bend, 9, 4);
    QTRY_COMPARE(Selected(bend), QStringList{"0,14"});

    // Out of every grid: nothing stays selected.
    QTest::mouseMove(table.bCancel, table.bCancel->rect().center());
    QTRY_COMPARE(Selected(bend), QStringList());

    // A click on a header cell does not close the table.
    ClickCell(bend, 0, 1);
    // (2,0) of the third grid is the row header "Сужение" checked above; like the header click
    // before it, it leaves the table open.
    ClickCell(table.Grid(2), 2, 0);
    QVERIFY(table.isVisible());
    QTest::keyClick(&table, Qt::Key_Escape);
  });
  // Escape closes the table without a pick, so Execute gives false and the picked value stays 0.0.
  QVERIFY(!picked);
  QCOMPARE(table.State().picked(), 0.0);
}

void ResistCoefDialogTest::clickOnValuePicksAndCloses_data() {
  QTest::addColumn<int>("grid");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<double>("value");
  // Each row gives a grid, row, column and the value a click there yields. "bend 0,25 30°" is cell
  // (1,1) of the second grid, holding 0.09. "widening 1" picks 0.0, and a zero pick still counts,
  // since Execute must return true.
  QTest::newRow("branch 90°") << 0 << 1 << 4 << 0.21;
  QTest::newRow("bend 0,25 30°") << 1 << 1 << 1 << 0.09;
  QTest::newRow("bend 0,75 45°") << 1 << 3 << 2 << 0.1;
  QTest::newRow("widening 1") << 2 << 1 << 10 << 0.0;
  QTest::newRow("narrowing 0") << 2 << 2 << 1 << 0.5;
}

void ResistCoefDialogTest::clickOnValuePicksAndCloses() {
  QFETCH(int, grid);
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(double, value);
  TFormPartResistCoef table;
  // A value picked before is forgotten when the table is shown again.
  QVERIFY(Execute(table, [&] { ClickCell(table.Grid(1), 4, 4); }));
  QCOMPARE(table.State().picked(), 0.15);

  const bool picked = Execute(table, [&] {
    QCOMPARE(table.State().picked(), 0.0);
    for (std::size_t g = 0; g < 3; ++g) QCOMPARE(Selected(table.Grid(g)), QStringList());
    QTableWidget* target = table.Grid(static_cast<std::size_t>(grid));
    // The hover first selects the cell, as it would for a user, so the click lands on a selected
    // value cell.
    HoverCell(target, row, column);
    ClickCell(target, row, column);
  });
  // Even when the value is 0.0, a click on a value cell makes Execute return true and hides the
  // table.
  QVERIFY(picked);
  QVERIFY(!table.isVisible());
  QCOMPARE(table.State().picked(), value);
}

void ResistCoefDialogTest::escapeAndCancelPickNothing_data() {
  QTest::addColumn<bool>("escape");
  QTest::newRow("Escape") << true;
  QTest::newRow("Отмена") << false;
}

void ResistCoefDialogTest::escapeAndCancelPickNothing() {
  QFETCH(bool, escape);
  TFormPartResistCoef table;
  const bool picked = Execute(table, [&] {
    HoverCell(table.Grid(0), 1, 1);
    // Hovering (1,1) of the first grid selects "0,09" and focuses that grid, which is why the
    // Escape below can be sent to the grid itself.
    QTRY_COMPARE(Selected(table.Grid(0)), QStringList{"0,09"});
    if (escape) {
      // Escape reaches the dialog from the focused grid.
      QTest::keyClick(table.Grid(0), Qt::Key_Escape);
    } else {
      Click(table.bCancel);
    }
  });
  QVERIFY(!picked);
  QVERIFY(!table.isVisible());
  // Escape and the cancel button both leave the state with the kCancel result and make Execute
  // return false.
  QCOMPARE(table.State().result(), ResistCoefDialogState::Result::kCancel);
}

void ResistCoefDialogTest::sectionDialogAddsPicksToItsCoefficient() {
  TFormPartResistCoef table;
  // The section dialog uses ',' as its separator and is given the table. Its one section starts
  // with horizontal coefficient 0 and vertical coefficient 0.4, which are the sums the picks add
  // to.
  TdgSMKCalkYchastok dialog(',', &table);
  SectionList sections(1);
  sections[0].ValveW = 800;
  sections[0].ValveH = 600;
  sections[0].HL = 5;
  sections[0].HF = 0.48;
  sections[0].HZ = 0;
  sections[0].VL = 3;
  sections[0].VF = 0.48;
  sections[0].VZ = 0.4;
  QVERIFY(PrepareEditDialog(sections, 0, dialog.Values()));

  // "+" of a part, then the table driven by `pick` until it closes.
  auto plus = [&](DuctPart part, const std::function<void()>& pick) {
    // The pick is queued with a zero timer before the click, because the click on "+" opens the
    // table modally and returns only once it closes. The timer fires inside that loop, waits for
    // the table to show and runs pick, so the checks after the click see the table closed.
    bool shown = false;
    QObject scope;  // drops the timer if the table never opens
    QTimer::singleShot(0, &scope, [&] {
      QTRY_VERIFY(table.isVisible());
      shown = true;
      pick();
    });
    Click(dialog.Part(part).bAddZeta);
    QVERIFY(shown);
    QVERIFY(!table.isVisible());
  };

  const bool accepted = RunModal(
      &dialog,
      [&] {
        QLineEdit* zeta = dialog.Part(DuctPart::kHorizontal).EditZeta;
        QCOMPARE(zeta->text(), QStringLiteral("0"));
        // The sums build up like this: 0 + 0.21 gives "0,21", then + 0.09 from cell (1,1) of the
        // second grid gives 0.3, shown as "0,3" without a trailing zero. The Escape then adds
        // nothing.
        plus(DuctPart::kHorizontal, [&] { ClickCell(table.Grid(0), 1, 4); });
        QCOMPARE(zeta->text(), QStringLiteral("0,21"));
        plus(DuctPart::kHorizontal, [&] { ClickCell(table.Grid(1), 1, 1); });
        QCOMPARE(zeta->text(), QStringLiteral("0,3"));
        plus(DuctPart::kHorizontal, [&] { QTest::keyClick(&table, Qt::Key_Escape); });
        QCOMPARE(zeta->text(), QStringLiteral("0,3"));
        // The vertical part keeps its own sum.
        QCOMPARE(dialog.Part(DuctPart::kVertical).EditZeta->text(), QStringLiteral("0,4"));
        // 0.4 + 0.5 from the narrowing cell (2,1) of the third grid gives 0.9; the horizontal sum
        // stays at 0.3.
        plus(DuctPart::kVertical, [&] { ClickCell(table.Grid(2), 2, 1); });
        QCOMPARE(dialog.Part(DuctPart::kVertical).EditZeta->text(), QStringLiteral("0,9"));
        Click(dialog.bOk);
      },
      [&] { return dialog.Execute(); });
  QVERIFY(accepted);
  // ApplyEditDialog writes the summed coefficients back into the record, where they are read as
  // 0.3 and 0.9.
  ApplyEditDialog(sections, 0, dialog.Values());
  QCOMPARE(sections[0].HZ, 0.3);
  QCOMPARE(sections[0].VZ, 0.9);
}

QTEST_MAIN(ResistCoefDialogTest)
#include "resist_coef_dialog_test.moc"
