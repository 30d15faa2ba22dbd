#pragma once
// The read-only report viewer of the calculation windows: shows the RTF report
// as the program wrote it, without word wrap; its text can be selected and
// copied (engineers copy values into their notes); the window chooses its
// background colour.
//
// A report built from inputs that have changed since is marked out of date by
// a banner over it, until the window builds it anew.
#include <QByteArray>
#include <QTextEdit>

class QLabel;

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

  // The report no longer matches the inputs (a project was loaded or an
  // input changed): the banner shows until the next report is loaded.
  void SetStale(bool stale);
  bool IsStale() const { return stale_; }
  QLabel* StaleBanner() const { return banner_; }

  // Scrolls so that the first paragraph that reads `text` (a heading)
  // stands at the top.
  void ShowFrom(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceBanner();

  QByteArray rtf_;
  QLabel* banner_ = nullptr;
  bool stale_ = false;
};

// The banner's text.
QString StaleReportText();

}  // namespace loris
