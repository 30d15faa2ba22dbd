/*
 * Builds the small "Идет анализ..." dialog, which stays on top, with an indeterminate progress
 * bar, and shows it before a long selection run. Its title bar gets only a title, because
 * CustomizeWindowHint replaces the default buttons.
 */
#include "fan_selection/selection_progress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "shell/widget_kit.h"

namespace loris {

TForm_Animate::TForm_Animate(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form_Animate"));
  setWindowTitle(QStringLiteral("Идет анализ..."));
  setFont(DialogFont());
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(QStringLiteral("Идет анализ..."), this);
  text->setAlignment(Qt::AlignCenter);
  // A bar without range is the toolkit's own "working" animation.
  auto* busy = new QProgressBar(this);
  busy->setObjectName(QStringLiteral("Animate"));
  busy->setRange(0, 0);
  busy->setTextVisible(false);
  layout->addWidget(text);
  layout->addWidget(busy);
  setFixedSize(280, 80);
}

void TForm_Animate::ShowWhileRunning() {
  CentreOnScreen(this);
  show();
  raise();
  // Only non-input events such as painting are handled here. Clicks and keys stay queued, so
  // nothing the user does runs before the selection starts.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace loris
