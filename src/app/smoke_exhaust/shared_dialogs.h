#pragma once
// The dialogs of the smoke exhaust calculation that belong to no calculation
// window: the network section dialog and the table of local resistance
// coefficients. They are created once, at program start, and every
// calculation window fills them anew before each use.
namespace loris {

class TdgSMKCalkYchastok;
class TFormPartResistCoef;

class SharedDialogs {
 public:
  // Creates the shared dialogs (hidden) with the user's decimal separator;
  // later calls keep the ones already there. They are freed when the
  // application is about to quit.
  static void Create();

  // The shared dialogs; null before Create().
  static TdgSMKCalkYchastok* SectionDialog();
  static TFormPartResistCoef* ResistCoefDialog();
};

}  // namespace loris
