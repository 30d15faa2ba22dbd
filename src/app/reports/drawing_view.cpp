/*
 * Shows a system schematic on a white page inside a scroll area, and lets the user zoom it, fit it
 * to the viewport or write it to a file. DrawingView holds the drawing and the fitted flag, while
 * DrawingCanvas holds the laid-out page and the zoom and sizes itself to page times zoom so the
 * scroll area can scroll it. Show lays the drawing out once and hands that layout to the canvas.
 * While fitted_ is set, a new drawing, showing the view and each resize recompute the zoom; the
 * explicit zoom commands clear the flag. Export is enabled only while a non-empty drawing is held.
 */
#include "reports/drawing_view.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "drawings/system_drawing_painting.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"

namespace loris {

// The page of the drawing at the view's zoom.
class DrawingCanvas : public QWidget {
 public:
  explicit DrawingCanvas(QWidget* parent) : QWidget(parent) {}

  // A new layout, or none, changes the page size, so the fixed widget size is recomputed at once.
  void SetLayout(std::optional<DrawingLayout> layout) {
    layout_ = std::move(layout);
    Resize();
  }
  void SetZoom(double zoom) {
    zoom_ = zoom;
    Resize();
  }
  double ZoomLevel() const { return zoom_; }
  // Without a layout the page keeps a default size of 794 by 1123 units, so fitting and zooming
  // still have a page to measure.
  QSizeF Page() const { return layout_ ? layout_->page : QSizeF(794, 1123); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!layout_) return;
    // Scaling the painter lets PaintDrawing work in page units; at zoom 2 a page 794 units wide
    // fills 1588 pixels.
    painter.scale(zoom_, zoom_);
    PaintDrawing(&painter, *layout_);
  }

 private:
  void Resize() {
    // The fixed size is what the scroll area scrolls; a 794×1123 page at zoom 0.5 gives 397×561.5,
    // which toSize rounds to a 397×562 widget.
    setFixedSize((Page() * zoom_).toSize());
    update();
  }

  std::optional<DrawingLayout> layout_;
  double zoom_ = 1;
};

namespace {

QPushButton* Button(const QString& text, const char* name, const QString& hint, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(hint);
  // Not auto-default, so these buttons never become the default button of an enclosing dialog when
  // they take focus.
  b->setAutoDefault(false);
  return b;
}

// Each zoom step multiplies or divides by 1.25, and SetZoom holds the result between 0.2 and 6:
// from 1, eight steps in give about 5.96, and a ninth is clamped to 6.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.2, kMaxZoom = 6;

}  // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DrawingView"));
  canvas_ = new DrawingCanvas(this);
  Area = new QScrollArea(this);
  Area->setObjectName(QStringLiteral("DrawingArea"));
  Area->setWidget(canvas_);
  Area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Area->setBackgroundRole(QPalette::Dark);
  bFit =
      Button(QStringLiteral("По &размеру окна"), "bFit", QStringLiteral("Вся схема в окне"), this);
  bZoomIn = Button(QStringLiteral("+"), "bZoomIn", QStringLiteral("Крупнее (Ctrl++)"), this);
  bZoomOut = Button(QStringLiteral("−"), "bZoomOut", QStringLiteral("Мельче (Ctrl+-)"), this);
  bExport = Button(QStringLiteral("&Экспорт..."), "bExport",
                   QStringLiteral("Схема в файл SVG, PDF или PNG"), this);
  auto* strip = new QHBoxLayout;
  strip->addWidget(bFit);
  strip->addWidget(bZoomIn);
  strip->addWidget(bZoomOut);
  strip->addStretch(1);
  strip->addWidget(bExport);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Area, 1);
  layout->addLayout(strip);
  connect(bFit, &QPushButton::clicked, this, &DrawingView::FitToWindow);
  connect(bZoomIn, &QPushButton::clicked, this, &DrawingView::ZoomIn);
  connect(bZoomOut, &QPushButton::clicked, this, &DrawingView::ZoomOut);
  connect(bExport, &QPushButton::clicked, this, &DrawingView::Export);
  for (const auto& [keys, zoom] : {std::pair(QKeySequence::ZoomIn, &DrawingView::ZoomIn),
                                   std::pair(QKeySequence::ZoomOut, &DrawingView::ZoomOut)}) {
    auto* shortcut = new QShortcut(keys, this);
    // Ctrl++ and Ctrl+- act only while focus is inside this view or its children, so other widgets
    // in the same window keep those keys.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, zoom);
  }
  // Stays disabled until Show receives a drawing with content.
  bExport->setEnabled(false);
}

void DrawingView::Show(const std::optional<SystemDrawing>& drawing) {
  // An empty drawing is treated like none: the canvas shows a blank page and Export does nothing.
  drawing_ = drawing && !drawing->Empty() ? drawing : std::nullopt;
  canvas_->SetLayout(drawing_ ? std::optional(LayOutDrawing(*drawing_)) : std::nullopt);
  bExport->setEnabled(drawing_.has_value());
  // Refitted only while fitted: a zoom the user chose by hand survives a new drawing.
  if (fitted_) FitToWindow();
}

double DrawingView::Zoom() const { return canvas_->ZoomLevel(); }

void DrawingView::SetZoom(double zoom) { canvas_->SetZoom(std::clamp(zoom, kMinZoom, kMaxZoom)); }

void DrawingView::FitToWindow() {
  fitted_ = true;
  // Worked example: an 800×600 viewport leaves 796×596 of room; with the default page, 796/794 ≈
  // 1.003 and 596/1123 ≈ 0.531, so the height decides and the zoom is 0.531.
  const QSize room = Area->viewport()->size() - QSize(4, 4);
  const QSizeF page = canvas_->Page();
  SetZoom(std::min(room.width() / page.width(), room.height() / page.height()));
}

void DrawingView::ZoomIn() {
  // Zooming by hand ends fitting, so later resizes no longer change the zoom.
  fitted_ = false;
  SetZoom(Zoom() * kZoomStep);
}

void DrawingView::ZoomOut() {
  fitted_ = false;
  SetZoom(Zoom() / kZoomStep);
}

void DrawingView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Refitted on show as well as on resize, so a view that stays fitted follows the viewport's
  // current size.
  if (fitted_) FitToWindow();
}

void DrawingView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (fitted_) FitToWindow();
}

void DrawingView::Export() {
  // No drawing means no dialog; a cancelled dialog gives an empty path and nothing is written.
  if (!drawing_) return;
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Сохранить схему системы"), QStringLiteral("Схема.svg"),
      QStringLiteral("Рисунок SVG (*.svg);;Документ PDF (*.pdf);;Рисунок PNG (*.png)"));
  if (!path.isEmpty()) ExportTo(path);
}

bool DrawingView::ExportTo(const QString& path) {
  // Without a drawing this returns false and shows no message.
  if (!drawing_) return false;
  const ExportResult result = ExportDrawing(*drawing_, path);
  if (!result.ok()) {
    ShowMessageBox(this, Message{Severity::kError, FromQt(result.error)});
    return false;
  }
  ShowStatusText(this, QStringLiteral("Схема сохранена: ") + path);
  return true;
}

}  // namespace loris
