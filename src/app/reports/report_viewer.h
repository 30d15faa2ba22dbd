#pragma once
// The read-only report viewer of the calculation windows: shows the RTF report
// as the program wrote it, without word wrap, clipboard commands or a context
// menu of its own; the window chooses its background colour.
#include <QByteArray>
#include <QTextEdit>

namespace loris {

class ReportViewer : public QTextEdit {
  Q_OBJECT
 public:
  explicit ReportViewer(QWidget* parent = nullptr);

  // Shows the document; the bytes are kept as they are for export. Returns
  // false (and shows nothing) when the bytes are not RTF.
  bool LoadRtf(const QByteArray& rtf);
  const QByteArray& RtfBytes() const { return rtf_; }

  void SetBackgroundColour(const QColor& colour);
  QColor BackgroundColour() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QByteArray rtf_;
};

}  // namespace loris
