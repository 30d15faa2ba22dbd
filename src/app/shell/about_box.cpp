/*
 * Builds a fixed-size about dialog and shows a single reused instance of it. All children sit at
 * absolute pixel positions within a 361 by 184 client area, with no layouts. A coloured strip at
 * the top carries the logo, two name lines and a web link. Below it are three centred lines and an
 * OK button. ShowAboutBox creates the dialog on first use, then re-centres it on its screen and
 * runs it modally on each call.
 */
#include "shell/about_box.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "common/maker.h"
#include "common/maker_logo.h"
#include "shell/link_label.h"
#include "shell/message_box.h"

namespace loris {

namespace {

// Every child geometry below assumes this client size, so changing it means rechecking each
// rectangle.
constexpr int kClientWidth = 361;
constexpr int kClientHeight = 184;
// The logo is 12 pixels smaller than the strip (52 by 52 at 8,6), and the name text starts at
// 64+8=72 with a width of 361-72-8=281.
constexpr int kStripHeight = 64;
const QColor kStripColour(0x58, 0x0C, 0x0C);
const char kSansFamily[] = "Liberation Sans";

// Sizes are in pixels, not points, so the text height matches the fixed pixel geometry.
QFont SansFont(int pixels, bool bold = false) {
  QFont font(QString::fromLatin1(kSansFamily));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void SetTextColour(QWidget* widget, QColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// A panel without bevel: a flat label with its text centred.
QLabel* Panel(const QString& name, const QString& text, const QRect& bounds, const QFont& font,
              QWidget* parent) {
  auto* panel = new QLabel(text, parent);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::NoFrame);
  panel->setAlignment(Qt::AlignCenter);
  panel->setFont(font);
  panel->setGeometry(bounds);
  return panel;
}

// QPointer becomes null once the dialog is destroyed, for example with its parent, so ShowAboutBox
// then builds a new one instead of using a dangling pointer.
QPointer<TFormAbout> g_about;

}  // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormAbout"));
  setWindowTitle(QStringLiteral("О программе"));
  WithoutMaximiseButton(this);
  setFixedSize(kClientWidth, kClientHeight);

  PanelLogo = new QWidget(this);
  PanelLogo->setObjectName(QStringLiteral("PanelLogo"));
  PanelLogo->setGeometry(0, 0, kClientWidth, kStripHeight);
  // Without auto-fill, a plain QWidget would not paint the Window colour set below.
  PanelLogo->setAutoFillBackground(true);
  QPalette strip = PanelLogo->palette();
  strip.setColor(QPalette::Window, kStripColour);
  PanelLogo->setPalette(strip);

  auto* logo = new QLabel(PanelLogo);
  logo->setObjectName(QStringLiteral("ImageLogo"));
  logo->setPixmap(QPixmap::fromImage(PaintMakerLogo(kStripHeight - 12)));
  logo->setGeometry(8, 6, kStripHeight - 12, kStripHeight - 12);

  constexpr int kTextLeft = kStripHeight + 8;
  const int text_width = kClientWidth - kTextLeft - 8;
  LabelFirm1 = new QLabel(QStringLiteral("Производственное объединение"), PanelLogo);
  LabelFirm1->setObjectName(QStringLiteral("LabelFirm1"));
  LabelFirm1->setFont(SansFont(13));
  LabelFirm1->setGeometry(kTextLeft, 5, text_width, 17);
  LabelFirm2 = new QLabel(QStringLiteral("ЛОРИСПРОМ"), PanelLogo);
  LabelFirm2->setObjectName(QStringLiteral("LabelFirm2"));
  LabelFirm2->setFont(SansFont(16, true));
  LabelFirm2->setGeometry(kTextLeft, 22, text_width, 20);
  // The name lines are white against the strip colour.
  for (QLabel* label : {LabelFirm1, LabelFirm2}) SetTextColour(label, Qt::white);

  LabelWeb = new LinkLabel(QString::fromUtf8(kMakerWebAddress), PanelLogo);
  LabelWeb->setObjectName(QStringLiteral("LabelWeb"));
  LabelWeb->setFont(SansFont(12));
  LabelWeb->SetColours(Qt::white, Qt::yellow);
  LabelWeb->setCursor(Qt::PointingHandCursor);
  LabelWeb->move(kTextLeft, 43);
  LabelWeb->adjustSize();
  // The link's colours come with the label; the underline goes with the
  // yellow while the mouse is over it.
  connect(LabelWeb, &LinkLabel::hovered, this, [this] {
    QFont font = LabelWeb->font();
    font.setUnderline(true);
    LabelWeb->setFont(font);
  });
  connect(LabelWeb, &LinkLabel::left, this, [this] {
    QFont font = LabelWeb->font();
    font.setUnderline(false);
    LabelWeb->setFont(font);
  });
  // The visible text and the opened URL come from two separate constants.
  connect(LabelWeb, &LinkLabel::clicked, this,
          [] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(kMakerWebUrl))); });

  // Rows at y 70, 98 and 120 (heights 26, 20, 20) leave 2-pixel gaps and end at 140; the button
  // spans 148 to 174.
  PanelProg = Panel(QStringLiteral("PanelProg"), QStringLiteral("ЛОРИС - Дым"),
                    QRect(0, 70, kClientWidth, 26), SansFont(16, true), this);
  PanelMission =
      Panel(QStringLiteral("PanelMission"), QStringLiteral("Системы противодымной вентиляции"),
            QRect(0, 98, kClientWidth, 20), SansFont(13), this);
  PanelVersion = Panel(QStringLiteral("PanelVersion"), QString(), QRect(0, 120, kClientWidth, 20),
                       SansFont(13), this);
  // Two blanks after the comma, as the version has always been written.
  PanelVersion->setText(QStringLiteral("Версия 14.06,  июнь 2016"));

  ButtonOk = new QPushButton(QStringLiteral("OK"), this);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonOk->setDefault(true);
  // (361-75)/2 = 143 centres the 75-pixel button; as the default button, Enter accepts the dialog.
  ButtonOk->setGeometry((kClientWidth - 75) / 2, 148, 75, 26);
  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowAboutBox(QWidget* parent) {
  // Parenting to the top-level window keeps the dialog owned by it; the parent matters only on the
  // first call.
  if (!g_about) g_about = new TFormAbout(parent != nullptr ? parent->window() : nullptr);
  // Centred on the screen, not on the main window.
  if (const QScreen* screen = g_about->screen()) {
    // This runs on every call, so the box reopens centred even if the user moved it.
    g_about->move(screen->availableGeometry().center() - g_about->rect().center());
  }
  // exec blocks until the box is closed; the dialog is kept and reused afterwards.
  g_about->exec();
}

}  // namespace loris
