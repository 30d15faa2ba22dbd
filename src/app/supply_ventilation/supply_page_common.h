#pragma once
// What the pages of the supply ventilation window have in common: groups of
// rows of a caption, a box and its unit, radio pairs bound to the condition
// flags, and the showing of what core keeps for each.
//
// A page holds widgets only. What the user types and chooses goes to the
// SupplyWizard as it is; which boxes are enabled and what they show comes
// back from it in Refresh().
#include <QString>
#include <functional>
#include <vector>

#include "shell/calculation_page.h"
#include "supply_ventilation/supply_wizard.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace loris {

// Units written beside the boxes.
inline const QString kSupplyUnitMetre = QStringLiteral("м");
inline const QString kSupplyUnitSquareMetre = QStringLiteral("м²");
inline const QString kSupplyUnitCelsius = QStringLiteral("°C");
inline const QString kSupplyUnitVelocity = QStringLiteral("м/с");
inline const QString kSupplyUnitPascal = QStringLiteral("Па");
inline const QString kSupplyUnitMassFlow = QStringLiteral("кг/с");
inline const QString kSupplyUnitResistance = QStringLiteral("м³/кг");
inline const QString kSupplyUnitPenetration = QStringLiteral("кг/(м²·ч)");

// Width of the number boxes, in pixels.
inline constexpr int kSupplyEditWidth = 56;

class SupplyPageWidget : public CalculationPage {
  Q_OBJECT
 public:
  SupplyPageWidget(SupplyWizard& wizard, SupplyPage page, QWidget* parent = nullptr);

  SupplyPage Page() const { return page_; }

  // Shows what core keeps: box texts and enabled state, the radios, and
  // whatever the page adds through OnRefresh.
  void Refresh(const SupplyWizardState& state);

  QLineEdit* EditOf(SupplyEdit edit) const;
  QRadioButton* RadioOf(SupplyFlag flag, bool value) const;

  // ---- building the page (into Body())
  // A titled group at the end of the body; rows go into the grid returned.
  // A collapsible group holds its rows in an inner panel that can be hidden.
  QGridLayout* AddGroup(const QString& title, const char* name, bool collapsible = false);
  // A row of caption, box bound to `edit` and unit. `unit_goes_with_box`:
  // the unit is hidden while the box is disabled.
  QLineEdit* AddRow(QGridLayout* grid, const QString& caption, SupplyEdit edit,
                    const QString& unit = QString(), bool unit_goes_with_box = false);
  // Two radio buttons for one flag, one under the other, in `layout`.
  void AddFlagPair(QVBoxLayout* layout, SupplyFlag flag, const QString& on_text,
                   const char* on_name, const QString& off_text, const char* off_name);
  // Something more the page shows from core's state.
  void OnRefresh(std::function<void(const SupplyWizardState&)> hook);

 protected:
  SupplyWizard& Wizard() const { return wizard_; }

 private:
  struct Row {
    QLineEdit* box;
    SupplyEdit edit;
    QLabel* caption;
    QLabel* unit;
    bool unit_goes_with_box;
  };
  struct Pair {
    SupplyFlag flag;
    QRadioButton* on;
    QRadioButton* off;
  };

  SupplyWizard& wizard_;
  SupplyPage page_;
  std::vector<Row> rows_;
  std::vector<Pair> pairs_;
  std::vector<std::function<void(const SupplyWizardState&)>> hooks_;
};

}  // namespace loris
