/*
 * Builds the start menu widget: a logo strip on top, then a panel of links, then a stretch taking
 * any extra height. Each link triggers one of the main window's actions when clicked, and may show
 * a hint in the status bar while hovered. The strip and the panel have fixed heights from the
 * shared geometry constants; NominalHeight adds them up, which lets the main window size the menu.
 */
#include "shell/start_menu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>

#include "common/maker_logo.h"
#include "common/start_menu_geometry.h"
#include "shell/link_label.h"

namespace loris {

namespace {
// Window colour of the logo strip's palette.
const QColor kStripColour(0x58, 0x0C, 0x0C);
// Windows' Arial and MS Sans Serif are stood in for by the metric-compatible Liberation Sans.
const char kSansFamily[] = "Liberation Sans";
}  // namespace

TFormStartMenu::TFormStartMenu(QAction* del_smk_calc, QAction* inflow_smk_vent,
                               QAction* smk_fan_select, QAction* smk_fan_params,
                               QStatusBar* status_bar, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("FormStartMenu"));
  // Without auto fill the widget would not paint its palette's background over the MDI area behind
  // it.
  setAutoFillBackground(true);

  PanelLogo = new QWidget(this);
  PanelLogo->setObjectName(QStringLiteral("PanelLogo"));
  // setFixedHeight sets the minimum height as well, which NominalHeight reads back.
  PanelLogo->setFixedHeight(kStartMenuLogoStripHeight);
  // The strip paints its own palette colour only with auto fill on.
  PanelLogo->setAutoFillBackground(true);
  QPalette strip = PanelLogo->palette();
  strip.setColor(QPalette::Window, kStripColour);
  PanelLogo->setPalette(strip);

  auto* logo = new QLabel(PanelLogo);
  // The logo is 6 px shorter than the strip, matching the strip layout's 3 px top and bottom
  // margins.
  logo->setPixmap(QPixmap::fromImage(PaintMakerLogo(kStartMenuLogoStripHeight - 6)));
  auto* firm = new QLabel(QStringLiteral("Производственное  объединение  ЛОРИСПРОМ"), PanelLogo);
  firm->setObjectName(QStringLiteral("LabelFirm"));
  QFont firm_font(QString::fromLatin1(kSansFamily));
  // A pixel size keeps the text the same size whatever the screen's DPI.
  firm_font.setPixelSize(16);
  firm->setFont(firm_font);
  QPalette white = firm->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  firm->setPalette(white);
  auto* strip_layout = new QHBoxLayout(PanelLogo);
  strip_layout->setContentsMargins(6, 3, 6, 3);
  strip_layout->setSpacing(10);
  strip_layout->addWidget(logo);
  strip_layout->addWidget(firm);
  // The stretch keeps the logo and the text at the left of the strip.
  strip_layout->addStretch(1);

  PanNormal = new QWidget(this);
  PanNormal->setObjectName(QStringLiteral("PanNormal"));
  // The links are placed by absolute position inside this panel, not by a layout, so the panel
  // needs a fixed height of its own.
  PanNormal->setFixedHeight(kStartMenuLinkPanelHeight);

  // The links stand 32 px apart (tops 24, 56, 88, 120), all 24 px from the left.
  LabelDelSmkCalc =
      AddLink(PanNormal, 24, QStringLiteral("Расчет системы дымоудаления"), del_smk_calc,
              QStringLiteral("Расчет системы дымоудаления"), true, status_bar);
  // No status text and no hand cursor for this link, so hovering it shows no hint.
  LabelInflowSmkVent =
      AddLink(PanNormal, 56, QStringLiteral("Расчет системы приточной противодымной вентиляции"),
              inflow_smk_vent, QString(), false, status_bar);
  LabelSmkFanSelect =
      AddLink(PanNormal, 88, QStringLiteral("Подбор вентиляторов дымоудаления"), smk_fan_select,
              QStringLiteral("Выберите для подбора вентиляторов дымоудаления"), true, status_bar);
  LabelSmkFanParams = AddLink(
      PanNormal, 120,
      QStringLiteral("Групповые характеристики вентиляторов дымоудаления по сериям"),
      smk_fan_params,
      QStringLiteral(
          "Выберите для просмотра групповых характеристик по сериям вентиляторов дымоудаления"),
      true, status_bar);
  // The object names are set here, after AddLink has created the links.
  LabelDelSmkCalc->setObjectName(QStringLiteral("LabelDelSmkCalc"));
  LabelInflowSmkVent->setObjectName(QStringLiteral("LabelInflowSmkVent"));
  LabelSmkFanSelect->setObjectName(QStringLiteral("LabelSmkFanSelect"));
  LabelSmkFanParams->setObjectName(QStringLiteral("LabelSmkFanParams"));

  auto* layout = new QVBoxLayout(this);
  // The main window sizes the menu itself, smaller than its contents in a tiny window.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The stretch after the two panels takes any extra height, so both stay at the top.
  layout->addWidget(PanelLogo);
  layout->addWidget(PanNormal);
  layout->addStretch(1);
}

// The stretch is not counted, so this is the menu's height without any extra space.
int TFormStartMenu::NominalHeight() const {
  return PanelLogo->minimumHeight() + PanNormal->minimumHeight();
}

LinkLabel* TFormStartMenu::AddLink(QWidget* panel, int top, const QString& caption, QAction* action,
                                   const QString& status_text, bool hand_cursor,
                                   QStatusBar* status_bar) {
  // Parented to the panel with no layout, so move and adjustSize alone give its place and size.
  auto* link = new LinkLabel(caption, panel);
  QFont font(QString::fromLatin1(kSansFamily));
  font.setPixelSize(13);
  link->setFont(font);
  link->move(24, top);
  link->adjustSize();
  if (hand_cursor) link->setCursor(Qt::PointingHandCursor);
  // Strong focus lets Tab reach each link.
  link->setFocusPolicy(Qt::StrongFocus);  // the menu works without a mouse
  // The click triggers the main window's action, so the link runs the same command as the menu.
  connect(link, &LinkLabel::clicked, action, &QAction::trigger);
  // A hint is wired only when there is a text and a status bar. Leaving the link clears whatever
  // message the bar then shows.
  if (!status_text.isEmpty() && status_bar) {
    connect(link, &LinkLabel::hovered, status_bar,
            [status_bar, status_text] { status_bar->showMessage(status_text); });
    connect(link, &LinkLabel::left, status_bar, &QStatusBar::clearMessage);
  }
  return link;
}

}  // namespace loris
