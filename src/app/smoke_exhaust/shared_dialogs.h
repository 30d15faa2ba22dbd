#pragma once
// The dialogs of the smoke exhaust calculation that belong to no calculation
// window: the network section dialog and the table of local resistance
// coefficients. They are created once, when first needed, and every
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

  // The shared dialogs, created (by Create) on the first call.
  static TdgSMKCalkYchastok* SectionDialog();
  static TFormPartResistCoef* ResistCoefDialog();
};

}  // namespace loris
