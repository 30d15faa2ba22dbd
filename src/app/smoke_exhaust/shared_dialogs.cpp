/*
 * Keeps one network section dialog and one table of local resistance coefficients for the whole
 * application, made by Create on the first call to either accessor. The pointers are QPointer, so
 * if a dialog is deleted its pointer becomes null and the next accessor call builds a new one. The
 * table is made first because the section dialog is given it for its "+" buttons.
 */
#include "smoke_exhaust/shared_dialogs.h"

#include <QCoreApplication>
#include <QPointer>

#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "smoke_exhaust/resist_coef_dialog.h"
#include "smoke_exhaust/section_dialog.h"

namespace loris {

namespace {
QPointer<TFormPartResistCoef> g_resist_coef;
QPointer<TdgSMKCalkYchastok> g_section;
}  // namespace

void SharedDialogs::Create() {
  if (g_section && g_resist_coef) return;
  // The dialogs have no parent window: they are centred on the screen and
  // outlive any one calculation window.
  if (!g_resist_coef) g_resist_coef = new TFormPartResistCoef;
  if (!g_section) g_section = new TdgSMKCalkYchastok(LocaleDecimalSeparator(), g_resist_coef);
  // Static, so the quit handler is connected only once even if Create runs again after a dialog
  // was rebuilt. If no application object exists yet, nothing is connected and a later call tries
  // again.
  static bool freed_at_quit = false;
  QCoreApplication* app = QCoreApplication::instance();
  if (app && !freed_at_quit) {
    freed_at_quit = true;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
      delete g_section.data();
      delete g_resist_coef.data();
    });
  }
}

TdgSMKCalkYchastok* SharedDialogs::SectionDialog() {
  if (!g_section) Create();
  return g_section;
}

TFormPartResistCoef* SharedDialogs::ResistCoefDialog() {
  if (!g_resist_coef) Create();
  return g_resist_coef;
}

}  // namespace loris
