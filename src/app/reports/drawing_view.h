#pragma once
// «Схема»: the schematic of the system beside the report, at the zoom the
// user picks or fitted to the window, and its export as SVG, PDF or PNG.
#include <QWidget>
#include <optional>

#include "drawings/system_drawing_layout.h"

class QPushButton;
class QScrollArea;

namespace loris {

class DrawingCanvas;

class DrawingView : public QWidget {
  Q_OBJECT
 public:
  explicit DrawingView(QWidget* parent = nullptr);

  // Shows the drawing (none: an empty page), fitted to the window.
  void Show(const std::optional<SystemDrawing>& drawing);
  const std::optional<SystemDrawing>& Drawing() const { return drawing_; }

  void FitToWindow();
  void ZoomIn();
  void ZoomOut();
  double Zoom() const;
  // «Экспорт...»: the save dialog, then ExportTo.
  void Export();
  // Writes the drawing (SVG, PDF or PNG by the extension); a failure is
  // shown in a box, success in the status bar.
  bool ExportTo(const QString& path);

  QPushButton* bFit = nullptr;
  QPushButton* bZoomIn = nullptr;
  QPushButton* bZoomOut = nullptr;
  QPushButton* bExport = nullptr;
  QScrollArea* Area = nullptr;

 protected:
  // Fitted to the window, it stays fitted while the window changes size.
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetZoom(double zoom);
  bool fitted_ = true;

  std::optional<SystemDrawing> drawing_;
  DrawingCanvas* canvas_ = nullptr;
};

}  // namespace loris
