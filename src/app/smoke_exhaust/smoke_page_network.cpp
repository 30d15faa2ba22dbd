/*
 * Builds page 4: outside air and wind rows, a read-only table of network sections and four command
 * buttons. Core turns the project's section list into a SectionGrid. Its first
 * kSectionGridFixedRows rows become the two-line horizontal header and the remaining rows become
 * table rows; TableRowOf and GridRowOf convert between the two numberings. Each command gets the
 * shared section dialog and has core prepare and apply the dialog's values against the list.
 * SectionsChanged then redraws the table with the wanted section selected, refreshes the button
 * state and emits Changed. A missing dialog, a cancelled dialog or an answer other than Yes
 * returns before SectionsChanged.
 */
#include "smoke_exhaust/smoke_page_network.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstddef>

#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "smoke_exhaust/section_dialog.h"
#include "smoke_exhaust/shared_dialogs.h"

namespace loris {

namespace {

// Auto-default is off, so none of these buttons takes the Enter key as a default button.
QPushButton* Button(const QString& text, const QString& hint, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->setAutoDefault(false);
  return button;
}

// The grid's first two rows are header rows; the table's own rows start below.
int TableRowOf(int grid_row) { return grid_row - kSectionGridFixedRows; }
// With the two fixed rows, table row 0 is grid row 2, and grid row 5 is table row 3.
int GridRowOf(int table_row) { return table_row + kSectionGridFixedRows; }

}  // namespace

SmokePageNetwork::SmokePageNetwork(SmokeWizard& wizard, QWidget* parent)
    : SmokePage(wizard, SmokePageView::kNetwork, parent) {
  setObjectName(QStringLiteral("tshNetwork"));
  auto* outside = new QWidget(this);
  auto* grid = new QGridLayout(outside);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(8);
  EditOutAirTemp = AddNumberRow(grid, 0, QStringLiteral("Температура наружного воздуха, tн:"),
                                SmokeEdit::kOutAirTemp, kUnitCelsius, "EditOutAirTemp");
  EditWindSpeed = AddNumberRow(grid, 1, QStringLiteral("Скорость ветра:"), SmokeEdit::kWindSpeed,
                               QStringLiteral("м/с"), "EditWindSpeed");
  grid->setColumnStretch(3, 1);
  Body()->addWidget(outside);
  Body()->addSpacing(4);
  // Stretch 1 gives the table all the page's spare height, while the rows above and the buttons
  // below keep their size.
  Body()->addWidget(CreateGrid(), 1);

  bAdd = Button(QStringLiteral("Добавить"), QStringLiteral("Добавить этаж"), "bAdd", this);
  bEdit = Button(QStringLiteral("Изменить"), QStringLiteral("Изменить этаж"), "bEdit", this);
  bEditGroup = Button(QStringLiteral("Группа"), QStringLiteral("Изменить группу этажей"),
                      "bEditGroup", this);
  bRemove = Button(QStringLiteral("Удалить"), QStringLiteral("Удалить этаж"), "bRemove", this);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  for (QPushButton* button : {bAdd, bEdit, bEditGroup, bRemove}) buttons->addWidget(button);
  buttons->addStretch(1);
  Body()->addLayout(buttons);

  connect(bAdd, &QPushButton::clicked, this, &SmokePageNetwork::bAddClick);
  connect(bEdit, &QPushButton::clicked, this, &SmokePageNetwork::bEditClick);
  connect(bEditGroup, &QPushButton::clicked, this, &SmokePageNetwork::bEditGroupClick);
  connect(bRemove, &QPushButton::clicked, this, &SmokePageNetwork::bRemoveClick);
  // A double click on any cell runs the same command as "Изменить". The row and column the signal
  // carries are dropped, since bEditClick uses the current row.
  connect(StringGrid_Ychastki, &QTableWidget::cellDoubleClicked, this,
          &SmokePageNetwork::bEditClick);

  // The table is filled once at creation, with section 0 wanted.
  ShowSections(0);
}

QWidget* SmokePageNetwork::CreateGrid() {
  StringGrid_Ychastki = new QTableWidget(0, kSectionGridColumns, this);
  StringGrid_Ychastki->setObjectName(QStringLiteral("StringGrid_Ychastki"));
  QTableWidget* grid = StringGrid_Ychastki;
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(kSectionGridRowHeight);
  QHeaderView* header = grid->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
  header->setSectionsClickable(false);
  header->setMinimumSectionSize(2);
  // The two header rows of the grid stay in place as a header of two lines.
  header->setFixedHeight(kSectionGridFixedRows * kSectionGridRowHeight);
  for (int column = 0; column < kSectionGridColumns; ++column) {
    grid->setColumnWidth(column, kSectionGridColumnWidths[static_cast<std::size_t>(column)]);
  }
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells cannot be edited in place; sections change only through the dialog commands.
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setWordWrap(false);
  // The minimum height fits the header plus six table rows, which is three sections at two rows
  // each.
  grid->setMinimumHeight(kSectionGridFixedRows * kSectionGridRowHeight + 6 * kSectionGridRowHeight);
  return grid;
}

void SmokePageNetwork::ShowSections(int wanted_index) {
  const SectionGrid shown =
      BuildSectionGrid(Wizard().Project().Sections, wanted_index, Wizard().Separator());
  QTableWidget* grid = StringGrid_Ychastki;
  QStringList headers;
  for (int column = 0; column < kSectionGridColumns; ++column) {
    const auto c = static_cast<std::size_t>(column);
    // Each column header is that column's cell from the first grid row, a newline, then its cell
    // from the second grid row.
    headers << ToQt(shown.rows[0][c]) + QLatin1Char('\n') + ToQt(shown.rows[1][c]);
  }
  grid->setHorizontalHeaderLabels(headers);
  // Only rows past the header become table rows. For example, two sections at two rows each give 2
  // + 4 = 6 grid rows, so 4 table rows.
  const int rows = static_cast<int>(shown.rows.size()) - kSectionGridFixedRows;
  // setRowCount drops rows past the new count, so removed sections leave no stale rows behind.
  grid->setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    const SectionGridRow& cells = shown.rows[static_cast<std::size_t>(GridRowOf(row))];
    for (int column = 0; column < kSectionGridColumns; ++column) {
      const QString text = ToQt(cells[static_cast<std::size_t>(column)]);
      // Existing items are reused, so a redraw only changes their texts; new items are made only
      // for rows the table did not have before.
      QTableWidgetItem* item = grid->item(row, column);
      if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
      }
      item->setText(text);
    }
  }
  // Core reports the selection as a grid row, so it is converted to a table row before the table
  // is told.
  const int selected = TableRowOf(shown.selected_row);
  grid->setCurrentCell(selected, 0);
  grid->selectRow(selected);
  grid->scrollToItem(grid->item(selected, 0));
}

std::optional<int> SmokePageNetwork::CurrentSection() const {
  // currentRow is -1 when no row is current, which gives no section.
  const int row = StringGrid_Ychastki->currentRow();
  if (row < 0) return std::nullopt;
  // Core decides which section a grid row belongs to, given the number of sections, so either row
  // of a section maps to it.
  return SectionOfGridRow(GridRowOf(row), static_cast<int>(Wizard().Project().Sections.size()));
}

void SmokePageNetwork::bAddClick() {
  TdgSMKCalkYchastok* dialog = SharedDialogs::SectionDialog();
  if (!dialog) return;
  SectionList& sections = Wizard().Project().Sections;
  // Core fills the dialog's values for a new section. The list itself is extended only after OK,
  // and AppendSections returns the index to select.
  PrepareAddDialog(sections, dialog->Values());
  if (!dialog->Execute()) return;
  SectionsChanged(AppendSections(sections, dialog->Values()));
}

void SmokePageNetwork::bEditClick() {
  TdgSMKCalkYchastok* dialog = SharedDialogs::SectionDialog();
  const std::optional<int> index = CurrentSection();
  if (!dialog || !index) return;
  SectionList& sections = Wizard().Project().Sections;
  // Editing stops if core declines to prepare the dialog for this section.
  if (!PrepareEditDialog(sections, *index, dialog->Values())) return;
  if (!dialog->Execute()) return;
  // The values are written into the list only after OK, and the same section stays selected.
  ApplyEditDialog(sections, *index, dialog->Values());
  SectionsChanged(*index);
}

void SmokePageNetwork::bEditGroupClick() {
  TdgSMKCalkYchastok* dialog = SharedDialogs::SectionDialog();
  if (!dialog) return;
  SectionList& sections = Wizard().Project().Sections;
  // The group dialog starts from the current section, or from section 0 when no row is current.
  PrepareGroupDialog(sections, CurrentSection().value_or(0), dialog->Values());
  if (!dialog->Execute()) return;
  SectionsChanged(ApplyGroupDialog(sections, dialog->Values()));
}

void SmokePageNetwork::bRemoveClick() {
  const std::optional<int> index = CurrentSection();
  if (!index) return;
  // The question text comes from core for this section. Any answer but Yes leaves the list alone.
  if (AskQuestion(this, ToQt(RemoveSectionQuestion(*index)), QMessageBox::Yes | QMessageBox::No) !=
      QMessageBox::Yes) {
    return;
  }
  // The table is redrawn only when RemoveSection reports a change. The removed index is passed as
  // the wanted one, and ShowSections falls back to the first section when no section has that
  // index.
  if (RemoveSection(Wizard().Project().Sections, *index)) SectionsChanged(*index);
}

// The table is redrawn before the state is read and before Changed is emitted, so anything
// reacting to Changed sees the new list and buttons.
void SmokePageNetwork::SectionsChanged(int wanted_index) {
  ShowSections(wanted_index);
  ShowState(Wizard().State());
  emit Changed();
}

void SmokePageNetwork::ShowState(const SmokeWizardState& state) {
  // "Добавить" is never disabled here; the other three buttons follow section_buttons_enabled.
  for (QPushButton* button : {bEdit, bEditGroup, bRemove}) {
    button->setEnabled(state.section_buttons_enabled);
  }
}

}  // namespace loris
