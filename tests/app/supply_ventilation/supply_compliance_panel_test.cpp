// «Проверка требований» beside the supply report: what it shows after
// «Расчет», the project's own limits set in their dialog (and refused when no
// number), the picture saved, and the report's PDF ending with it.
#include "supply_ventilation/supply_compliance_panel.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/ini_file.h"
#include "common/load_notes.h"
#include "drawings/system_drawing.h"
#include "reports/drawing_view.h"
#include "reports/page_render.h"
#include "reports/report_export.h"
#include "supply_ventilation/pressure_chart_view.h"
#include "supply_ventilation/requirement_limits_dialog.h"
#include "supply_ventilation/supply_project_file.h"
#include "supply_window_driver.h"

using namespace loris;
using namespace loris::window_testing;

namespace {

QString Example(const char* name) {
  return QStringLiteral(LORIS_EXAMPLES_DIR "/") + QString::fromUtf8(name);
}

// The example loaded and walked to its calculation, as a user would.
std::unique_ptr<TMDIChildInflowSmkVent> Calculated(const char* example, int pages) {
  auto window = NewSupplyWindow();
  if (!window || !window->LoadProjectFile(Example(example))) return nullptr;
  NextSupplyPages(*window, pages);
  BoxAnswer boxes;
  Click(window->bbNext);  // «Расчет»
  if (boxes.answered()) return nullptr;
  return window;
}

QStringList Row(const QTableWidget* table, int row) {
  QStringList texts;
  for (int c = 0; c < table->columnCount(); ++c) texts << table->item(row, c)->text();
  return texts;
}

int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

}  // namespace

class SupplyCompliancePanelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void calculationShowsTheChecksAndThePicture();
  void projectLimitRewritesTheChecksAndIsSaved();
  void limitThatIsNoNumberIsRefusedInTheDialog();
  void pictureAndReportPdfAreWritten();
  void drawingTabShowsTheSystemAndExportsIt();
};

void SupplyCompliancePanelTest::initTestCase() {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void SupplyCompliancePanelTest::cleanup() { CloseModalWindows(); }

void SupplyCompliancePanelTest::calculationShowsTheChecksAndThePicture() {
  auto window = NewSupplyWindow();
  QVERIFY(window);
  // Nothing calculated, nothing to show.
  QVERIFY(!window->Compliance->isVisible());
  window = Calculated("hospital_safety_zones.isrprj", 3);
  QVERIFY(window);
  SupplyCompliancePanel* panel = window->Compliance;
  QVERIFY(panel->isVisible());
  // Shown beside the report with a share of the width, not squeezed away.
  QVERIFY2(panel->width() > 300, qPrintable(QString::number(panel->width())));
  QCOMPARE(panel->Checks->rowCount(), 4);
  QCOMPARE(Row(panel->Checks, 0),
           QStringList({"Давление, двери закрыты", "18,11 Па", "≥ 20 Па", "НЕТ", "7"}));
  QCOMPARE(Row(panel->Checks, 1),
           QStringList({"Давление, двери закрыты", "19,91 Па", "≤ 150 Па", "да", "1"}));
  QCOMPARE(Row(panel->Checks, 2),
           QStringList({"Давление, дверь открыта", "-29,81 Па", "> 0 Па", "НЕТ", "7"}));
  QCOMPARE(Row(panel->Checks, 3),
           QStringList({"Скорость в открытой двери", "1,50 м/с", "≥ 1,5 м/с", "да", "—"}));
  QVERIFY(panel->Checks->item(0, SupplyCompliancePanel::kRequirement)
              ->toolTip()
              .contains(QStringLiteral("п. 7.16 б")));
  // Every floor fails with the doors closed, floors 4 to 7 with one open.
  QCOMPARE(panel->Chart->FailingMarks(), 8 + 4);
  QVERIFY(!panel->Unchecked->isVisible());

  // The lift shaft names the underground floors its method does not walk.
  window = Calculated("residential_lift_shaft.isrprj", 3);
  QVERIFY(window);
  QVERIFY(window->Compliance->Unchecked->isVisible());
  QVERIFY(window->Compliance->Unchecked->text().contains(QStringLiteral("с -1 по -2")));
}

void SupplyCompliancePanelTest::projectLimitRewritesTheChecksAndIsSaved() {
  auto window = Calculated("hospital_safety_zones.isrprj", 3);
  QVERIFY(window);
  QVERIFY(!window->IsModified());
  WhenShown<RequirementLimitsDialog> dialog([](RequirementLimitsDialog* d) {
    QLineEdit* minimum = d->Bounds().front().edit;
    QCOMPARE(minimum->placeholderText(), QStringLiteral("20"));
    TypeText(minimum, QStringLiteral("18"));
    QTest::keyClick(minimum, Qt::Key_Return);  // «ОК» is the default button
  });
  Click(window->Compliance->Limits);
  QVERIFY(dialog.ran());

  QCOMPARE(Row(window->Compliance->Checks, 0),
           QStringList({"Давление, двери закрыты", "18,11 Па", "≥ 18 Па *", "да", "7"}));
  QCOMPARE(window->Compliance->Chart->FailingMarks(), 4);
  QVERIFY(window->IsModified());
  QVERIFY(!window->JvRichEditOut->IsStale());
  QVERIFY(window->JvRichEditOut->document()->toPlainText().contains(
      QStringLiteral("предел принят в проекте: не менее 18 Па вместо не менее 20 Па по СП")));

  // Saved with the project, in a section of its own.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("зоны.isrprj"));
  QVERIFY(window->SaveProjectFile(file));
  const IniFile ini = IniFile::Load(file.toStdString());
  QCOMPARE(QString::fromStdString(
               ini.ReadString(kRequirementsSection, "closed_door_overpressure_min.min", "")),
           QStringLiteral("18"));

  // Opened again and calculated, the dialog shows the project's limit; a box
  // changed after «Расчет» leaves the report older than the inputs, and a
  // limit set then keeps it marked so.
  auto reopened = NewSupplyWindow();
  QVERIFY(reopened && reopened->LoadProjectFile(file));
  NextSupplyPages(*reopened, 3);
  Click(reopened->bbNext);
  QVERIFY(!reopened->IsModified());
  Retype(BoxOf(*reopened, SupplyEdit::kZoneDoorQty), QStringLiteral("2"));
  QVERIFY(reopened->JvRichEditOut->IsStale());
  WhenShown<RequirementLimitsDialog> shown([](RequirementLimitsDialog* d) {
    QCOMPARE(d->Bounds().front().edit->text(), QStringLiteral("18"));
    QLineEdit* maximum = d->Bounds()[1].edit;
    TypeText(maximum, QStringLiteral("140"));
    QTest::keyClick(maximum, Qt::Key_Return);
  });
  Click(reopened->Compliance->Limits);
  QVERIFY(shown.ran());
  QCOMPARE(reopened->Wizard().Requirements().size(),
           std::size_t{2});  // the minimum and the maximum
  QCOMPARE(Row(reopened->Compliance->Checks, 1).at(SupplyCompliancePanel::kLimit),
           QStringLiteral("≤ 140 Па *"));
  QVERIFY(reopened->JvRichEditOut->IsStale());
}

void SupplyCompliancePanelTest::limitThatIsNoNumberIsRefusedInTheDialog() {
  auto window = Calculated("office_stairwell.isrprj", 4);
  QVERIFY(window);
  QString refused;
  bool still_open = false;
  bool focused = false;
  WhenShown<RequirementLimitsDialog> dialog([&](RequirementLimitsDialog* d) {
    QLineEdit* maximum = d->Bounds()[1].edit;
    TypeText(maximum, QStringLiteral("сто"));
    {
      BoxAnswer box;
      QTest::keyClick(maximum, Qt::Key_Return);
      refused = box.text();
    }
    still_open = d->isVisible();
    focused = d->focusWidget() == maximum && maximum->selectedText() == QStringLiteral("сто");
    d->reject();
  });
  Click(window->Compliance->Limits);
  QVERIFY(dialog.ran());
  QVERIFY2(refused.contains(QStringLiteral("«сто» - не число")), qPrintable(refused));
  QVERIFY(still_open);
  // The box with the text to correct has the focus, its text selected.
  QVERIFY(focused);
  QVERIFY(window->Wizard().Requirements().empty());
  QVERIFY(!window->IsModified());
}

void SupplyCompliancePanelTest::pictureAndReportPdfAreWritten() {
  auto window = Calculated("hospital_safety_zones.isrprj", 3);
  QVERIFY(window);
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("давления.png"));
  QVERIFY(window->SaveChartTo(png));
  QVERIFY(!QImage(png).isNull());

  // «Отчет в файл» as PDF: the report's pages, the picture, the drawing.
  const QString pdf = dir.filePath(QStringLiteral("отчет.pdf"));
  QString pdf_filter;
  for (const QString& f : ReportFileFilters()) {
    if (f.contains(QStringLiteral("pdf"), Qt::CaseInsensitive)) pdf_filter = f;
  }
  WhenShown<QFileDialog> save([&](QFileDialog* d) {
    d->selectNameFilter(pdf_filter);
    emit d->filterSelected(pdf_filter);
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(pdf);
    QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
  });
  Click(window->bbSaveToFile);
  QVERIFY(save.ran());
  const ReportPaginator pages(*window->JvRichEditOut->document());
  QCOMPARE(PdfPages(pdf), pages.PageCount() + 2);
}

void SupplyCompliancePanelTest::drawingTabShowsTheSystemAndExportsIt() {
  auto window = NewSupplyWindow();
  QVERIFY(window);
  QCOMPARE(window->ReportTabs->count(), 2);
  QCOMPARE(window->ReportTabs->tabText(1), QStringLiteral("Схема"));
  // Before a calculation: the building's floors as typed, nothing to fail.
  QVERIFY(window->Drawing->Drawing().has_value());
  QVERIFY(!window->Drawing->Drawing()->fan.has_value());

  window = Calculated("hospital_safety_zones.isrprj", 3);
  QVERIFY(window);
  const std::optional<SystemDrawing>& drawing = window->Drawing->Drawing();
  QVERIFY(drawing.has_value());
  QCOMPARE(drawing->storeys.size(), std::size_t{8});
  QVERIFY(drawing->fan.has_value());
  window->ReportTabs->setCurrentWidget(window->Drawing);
  QVERIFY(window->Drawing->isVisible());
  window->Drawing->FitToWindow();
  const double fitted = window->Drawing->Zoom();
  // Ctrl++ zooms in where the drawing has the focus; «−» zooms out.
  window->activateWindow();
  window->Drawing->Area->setFocus();
  QTest::keyClick(window->Drawing->Area, Qt::Key_Plus, Qt::ControlModifier);
  QVERIFY(window->Drawing->Zoom() > fitted);
  Click(window->Drawing->bZoomOut);
  Click(window->Drawing->bZoomOut);
  QVERIFY(window->Drawing->Zoom() < fitted);
  Click(window->Drawing->bFit);
  QCOMPARE(window->Drawing->Zoom(), fitted);

  QTemporaryDir dir;
  const QString svg = dir.filePath(QStringLiteral("зоны.svg"));
  QVERIFY(window->Drawing->ExportTo(svg));
  QFile file(svg);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.readAll().contains("<svg"));
}

QTEST_MAIN(SupplyCompliancePanelTest)
#include "supply_compliance_panel_test.moc"
