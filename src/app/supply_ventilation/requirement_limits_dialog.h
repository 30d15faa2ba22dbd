#pragma once
// «Пределы проекта»: the code's limit of each requirement beside a box for
// the project's own; an empty box takes the code's. «ОК» takes the boxes
// only when every filled one holds a number, else it says which and puts the
// focus there.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "supply_ventilation/supply_requirements.h"

class QLineEdit;

namespace loris {

class RequirementLimitsDialog : public QDialog {
  Q_OBJECT
 public:
  RequirementLimitsDialog(const RequirementOverrides& overrides, char separator,
                          QWidget* parent = nullptr);

  // One bound of one requirement as the dialog edits it.
  struct Bound {
    std::string id;
    bool max = false;
    QLineEdit* edit = nullptr;
    std::optional<double> value;  // taken by «ОК»; none: the code's
    std::string text;             // the requirement, as a message names it
  };
  const std::vector<Bound>& Bounds() const { return bounds_; }

  void accept() override;

 private:
  std::vector<Bound> bounds_;
};

}  // namespace loris
