#pragma once
// What the four wizard pages of the smoke exhaust window have in common: the
// bold title strip, the rows of a caption, an edit and its unit, and the
// binding of an edit to the text core keeps for it.
//
// A page holds widgets only. What the user types goes to the SmokeWizard as
// typed; what the page shows (edit texts, labels, which controls are visible)
// comes from the wizard.
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "shell/calculation_page.h"
#include "smoke_exhaust/smoke_project.h"
#include "smoke_exhaust/smoke_wizard.h"

class QGridLayout;
class QLineEdit;

namespace loris {

// A label that acts on a click: the slot panels of page 2 and the second
// caption lines of the variant radios.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr);

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class SmokePage : public CalculationPage {
  Q_OBJECT
 public:
  SmokePage(SmokeWizard& wizard, SmokePageView view, QWidget* parent = nullptr);

  SmokePageView View() const { return view_; }
  QLabel* Title() const { return title_; }

  // Fills every control from what core keeps: at creation, after "Далее"
  // (which may refill edits) and after loading a project.
  virtual void ShowProject();
  // Visibility and enabled state of the controls.
  virtual void ShowState(const SmokeWizardState& state);

  // The edit of a field on this page, or null.
  QLineEdit* EditOf(SmokeEdit edit) const;

 protected:
  SmokeWizard& Wizard() const { return wizard_; }

  // A row of `grid`: caption, an edit bound to `edit`, the unit. Returns the
  // edit; its object name is `name`.
  QLineEdit* AddNumberRow(QGridLayout* grid, int row, const QString& caption, SmokeEdit edit,
                          const QString& unit, const char* name);
  // Binds an edit made elsewhere to a field.
  void BindEdit(QLineEdit* widget, SmokeEdit edit);

 private:
  SmokeWizard& wizard_;
  SmokePageView view_;
  QLabel* title_ = nullptr;
  std::vector<std::pair<QLineEdit*, SmokeEdit>> edits_;
};

// Width of the number edits of the pages, in pixels.
inline constexpr int kPageEditWidth = 64;

// Units written beside the edits.
inline const QString kUnitMetre = QStringLiteral("м");

// The radiation heat loss caption of both fire-place pages.
inline const QString kHeatKCaption = QStringLiteral("Коэффициент\nтеплопотерь на излучение:");

// The caption, edit and unit grid of the fire-place pages.
QGridLayout* FirePageGrid(QWidget* panel);
inline const QString kUnitSquareMetre = QStringLiteral("м²");
inline const QString kUnitCelsius = QStringLiteral("°C");

}  // namespace loris
