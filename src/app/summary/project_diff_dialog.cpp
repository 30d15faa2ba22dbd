/*
 * Builds a read-only dialog that sets out the values in which two projects differ. It shows a
 * label with both file names, a verdict line, and a tree with one bold, expanded group for
 * differing inputs and one for differing results. Each tree row holds the value's name and its A
 * and B texts. When both lists are empty the tree is hidden and the dialog is made smaller. The
 * only button closes the dialog through reject.
 */
#include "summary/project_diff_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/qt_text.h"

namespace loris {
namespace {

// An empty list adds nothing, so a section without differences gets no heading. Otherwise the
// heading carries the count, e.g. «Результаты (3)» for three lines.
void AddGroup(QTreeWidget* tree, const QString& title, const std::vector<DiffLine>& lines) {
  if (lines.empty()) return;
  auto* group = new QTreeWidgetItem(tree, {QStringLiteral("%1 (%2)").arg(title).arg(lines.size())});
  // The heading spans all three columns, so its text is not cut to the width of the name column.
  group->setFirstColumnSpanned(true);
  QFont bold = group->font(0);
  bold.setBold(true);
  group->setFont(0, bold);
  // Read once per group, so every value in the group is written with the same decimal separator.
  const char separator = LocaleDecimalSeparator();
  for (const DiffLine& line : lines) {
    auto* item =
        new QTreeWidgetItem(group, {ToQt(line.name), ToQt(DiffValueText(line.a, separator)),
                                    ToQt(DiffValueText(line.b, separator))});
    // A long text (a name, a message) is read in full in the tooltip.
    for (int column = 1; column <= 2; ++column) item->setToolTip(column, item->text(column));
  }
  group->setExpanded(true);
}

}  // namespace

ProjectDiffDialog::ProjectDiffDialog(const ProjectDiff& diff, const QString& a_name,
                                     const QString& b_name, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ProjectDiffDialog"));
  setWindowTitle(QStringLiteral("Сравнение проектов"));
  auto* layout = new QVBoxLayout(this);
  auto* files = new QLabel(QStringLiteral("A: %1\nB: %2").arg(a_name, b_name), this);
  files->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(files);

  // Counts the differing lines of both sections. Zero hides the tree and picks the smaller dialog
  // size below.
  const int differ = static_cast<int>(diff.inputs.size() + diff.results.size());
  LabVerdict = new QLabel(this);
  LabVerdict->setObjectName(QStringLiteral("LabVerdict"));
  // The verdict text follows diff.Equal(), while the tree's visibility and the dialog size follow
  // the line counts.
  LabVerdict->setText(diff.Equal()
                          ? QStringLiteral("Исходные данные и результаты совпадают.")
                          : QStringLiteral("Различаются: исходных данных - %1, результатов - %2.")
                                .arg(diff.inputs.size())
                                .arg(diff.results.size()));
  layout->addWidget(LabVerdict);

  Lines = new QTreeWidget(this);
  Lines->setObjectName(QStringLiteral("Lines"));
  Lines->setHeaderLabels({QStringLiteral("Величина"), QStringLiteral("A"), QStringLiteral("B")});
  Lines->setRootIsDecorated(false);
  Lines->setAlternatingRowColors(true);
  Lines->setUniformRowHeights(true);
  AddGroup(Lines, QStringLiteral("Исходные данные"), diff.inputs);
  AddGroup(Lines, QStringLiteral("Результаты"), diff.results);
  Lines->header()->setSectionResizeMode(QHeaderView::Interactive);
  // Each column starts at the width of its content but stays resizable by the user.
  for (int column = 0; column < 3; ++column) Lines->resizeColumnToContents(column);
  Lines->setVisible(differ > 0);
  layout->addWidget(Lines, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(differ > 0 ? 760 : 460, differ > 0 ? 560 : 160);
}

}  // namespace loris
