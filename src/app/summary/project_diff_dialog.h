#pragma once
// «Сравнение проектов»: the inputs and results in which the project of a
// calculation window differs from another file, side by side, under the
// names of the report document.
#include <QDialog>
#include <QString>

#include "summary/project_diff.h"

class QLabel;
class QTreeWidget;

namespace loris {

class ProjectDiffDialog : public QDialog {
  Q_OBJECT
 public:
  // `a_name` and `b_name` head the value columns.
  ProjectDiffDialog(const ProjectDiff& diff, const QString& a_name, const QString& b_name,
                    QWidget* parent = nullptr);

  QLabel* LabVerdict = nullptr;  // how many values differ, or that none does
  QTreeWidget* Lines = nullptr;  // «Исходные данные», «Результаты», a row per value
};

}  // namespace loris
