/*
 * Shows a data-folder RTF file in one reused, read-only viewer window and prints it through a
 * print preview. ShowFile drives each display: it centres and raises the window, loads the text,
 * warns when loading fails, then sets the print title and picture. PrintPages later combines that
 * title and picture with the viewer's document. DescriptionWindow creates the window once and
 * returns the same one while it lives, so the two Show functions share its text, title, picture
 * and position. ReadDataFile checks and reads each file name before the text or picture is
 * touched.
 */
#include "shell/description_window.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <optional>

#include "common/file_reader.h"
#include "fan_selection/catalogue_location.h"
#include "reports/manual_pages.h"
#include "reports/print_preview.h"
#include "reports/rtf_reader.h"
#include "shell/message_box.h"

namespace loris {

namespace {

constexpr int kWidth = 696;
constexpr int kHeight = 480;
const QString kAllSeriesTitle = QStringLiteral("Описание серий вентиляторов дымоудаления");

// The bytes of `file_name` in `folder`; empty when the name could leave the
// folder or the file cannot be read.
std::optional<std::string> ReadDataFile(const std::filesystem::path& folder,
                                        const QString& file_name) {
  const std::string name = file_name.toStdString();
  // A refused name gives the same empty result as an unreadable file, so callers handle both cases
  // alike.
  if (!IsSafeDataFileName(name)) return std::nullopt;
  FileReadResult read = ReadInputFile((folder / std::filesystem::path(name)).string());
  if (!read.ok()) return std::nullopt;
  return std::move(read.bytes);
}

// Guarded pointer: it turns null when the window is destroyed, and DescriptionWindow then builds a
// new one.
QPointer<TFormManual> g_window;

}  // namespace

// Builds the viewer above a strip with OK and Print centred in it. The folder starts as the
// program data folder; SetDataFolder can replace it before anything is loaded.
TFormManual::TFormManual(QWidget* parent) : QMainWindow(parent), folder_(ProgramDataFolder()) {
  setObjectName(QStringLiteral("FormManual"));
  setWindowFlag(Qt::Window);
  setWindowTitle(kAllSeriesTitle);
  resize(kWidth, kHeight);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  RichEdit_Manual = new QTextEdit(central);
  RichEdit_Manual->setObjectName(QStringLiteral("RichEdit_Manual"));
  // Read-only, with selection by mouse and keyboard only, so the text can be copied but not
  // edited, and no undo history is kept for loaded documents.
  RichEdit_Manual->setReadOnly(true);
  RichEdit_Manual->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
  RichEdit_Manual->setUndoRedoEnabled(false);
  RichEdit_Manual->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit_Manual->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // MS Sans Serif has no metric twin here; the program's sans serif stands in.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(12);
  RichEdit_Manual->setFont(font);
  QPalette colours = RichEdit_Manual->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
  RichEdit_Manual->setPalette(colours);
  RichEdit_Manual->setStatusTip(QStringLiteral("Описание по сериям вентиляторов"));
  layout->addWidget(RichEdit_Manual, 1);

  auto* strip = new QWidget(central);
  strip->setObjectName(QStringLiteral("PanelButtons"));
  auto* buttons = new QHBoxLayout(strip);
  buttons->setContentsMargins(8, 6, 8, 6);
  ButtonOk = new QPushButton(QStringLiteral("ОК"), strip);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonPrint = new QPushButton(QStringLiteral("Печать"), strip);
  ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
  buttons->addStretch(1);
  buttons->addWidget(ButtonOk);
  buttons->addWidget(ButtonPrint);
  buttons->addStretch(1);
  layout->addWidget(strip);
  setCentralWidget(central);
  statusBar()->setObjectName(QStringLiteral("StatusBarManual"));
  statusBar()->setSizeGripEnabled(false);

  // OK and Escape only close, which hides the window without deleting it, so the next show reuses
  // it with its last text.
  connect(ButtonOk, &QPushButton::clicked, this, &QWidget::close);
  connect(ButtonPrint, &QPushButton::clicked, this, &TFormManual::Print);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

bool TFormManual::ShowFile(const QString& file_name, const QString& missing_message,
                           const QString& print_title, const QString& picture_name) {
  // The window is shown first, so the warning box below, parented to this window, opens over a
  // visible window.
  ShowCentred();
  const bool loaded = LoadText(file_name);
  if (!loaded) ShowMessageBox(this, {Severity::kWarning, missing_message.toStdString()});
  // Title and picture are set even when the text failed, so printing then pairs the new title with
  // whatever text the viewer kept.
  print_title_ = print_title;
  LoadPicture(picture_name);
  return loaded;
}

void TFormManual::ShowCentred() {
  // Only a hidden window is placed; an open one stays where the user left it. Example: a 1920×1080
  // screen area has centre (959, 539) and the 696×480 rect has centre (347, 239), so the window
  // moves to (612, 300).
  if (!isVisible()) {
    // Centred on the window it belongs to, or on the screen without one.
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QRect around = owner != nullptr && owner->isVisible() ? owner->frameGeometry()
                         : screen() != nullptr                  ? screen()->availableGeometry()
                                                                : QRect();
    if (around.isValid()) move(around.center() - rect().center());
  }
  show();
  raise();
  activateWindow();
}

bool TFormManual::LoadText(const QString& file_name) {
  const std::optional<std::string> bytes = ReadDataFile(folder_, file_name);
  if (!bytes) return false;
  // Read aside first: the viewer keeps its text when the file is no RTF.
  QTextDocument probe;
  // Parsed into a throwaway document first. Only when that succeeds is the viewer's document
  // overwritten, by parsing the same bytes a second time.
  if (!ReadRtf(QByteArrayView(bytes->data(), qsizetype(bytes->size())), &probe)) return false;
  ReadRtf(QByteArrayView(bytes->data(), qsizetype(bytes->size())), RichEdit_Manual->document());
  // Scrolls back to the start so a newly loaded file does not open at the old scroll position.
  RichEdit_Manual->moveCursor(QTextCursor::Start);
  return true;
}

void TFormManual::LoadPicture(const QString& file_name) {
  const std::optional<std::string> bytes = ReadDataFile(folder_, file_name);
  if (!bytes) return;
  QImage picture;
  // The image format is taken from the bytes; a failed decode leaves the previous picture in place
  // for printing.
  if (picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), int(bytes->size()))) {
    print_picture_ = picture;
  }
}

PreparedPages TFormManual::PrintPages() const {
  // The pages reflect whatever the viewer, title and picture hold at the moment of the call.
  return PaintManualPages(*RichEdit_Manual->document(), print_title_, print_picture_);
}

void TFormManual::Print() { ShowPrintPreview(this, PrintPages()); }

TFormManual* DescriptionWindow(QWidget* parent) {
  if (!g_window) {
    // Parented to the top-level window of `parent`; with the Qt::Window flag set in the
    // constructor it stays a separate window owned by that top-level.
    g_window = new TFormManual(parent != nullptr ? parent->window() : nullptr);
  }
  return g_window;
}

void ShowFanSeriesDescription(QWidget* parent) {
  TFormManual* window = DescriptionWindow(parent);
  // The title is reset here because ShowSeriesDescription leaves whatever title the shared window
  // already had.
  window->setWindowTitle(kAllSeriesTitle);
  window->ShowFile(QStringLiteral("Manualsmk.rtf"),
                   QStringLiteral("Не удается найти файл Manualsmk.rtf."), kAllSeriesTitle,
                   QStringLiteral("Manualsmk.bmp"));
}

void ShowSeriesDescription(QWidget* parent, const QString& series) {
  TFormManual* window = DescriptionWindow(parent);
  // For series "X", this loads "X.rtf" and the picture "Xsmkw.bmp".
  window->ShowFile(series + QStringLiteral(".rtf"),
                   QStringLiteral("Не удается найти файл:") + series + QStringLiteral(".rtf  ?!"),
                   QStringLiteral("Описание серий вентиляторов дымоудаления:"),
                   series + QStringLiteral("smkw.bmp"));
}

}  // namespace loris
