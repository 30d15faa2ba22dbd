/*
 * Shows how a supply calculation fares against its requirements. A table has a row per check
 * (requirement, value, limit, pass mark, floor), with a note on what was left unchecked and the
 * pressure chart below. The panel starts hidden; Show rebuilds the table and chart from a
 * SupplyCompliance and shows the panel only when there are checks. The table is sized to its rows
 * without scroll bars, so the chart takes the remaining height. The two buttons are only created
 * and laid out here.
 */
#include "supply_ventilation/supply_compliance_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/number_format.h"
#include "shell/qt_text.h"
#include "supply_ventilation/pressure_chart_view.h"
#include "supply_ventilation/supply_pressure_chart.h"

namespace loris {
namespace {

const QColor kFailBackground(0xff, 0xd8, 0xd8);
const QColor kPassBackground(0xdc, 0xf2, 0xdc);

// "≥ 20 Па", "> 0 Па", "≤ 150 Па": the limit in a narrow column.
QString ShortLimit(const SupplyRequirement& r, char separator) {
  // Each defined bound adds a part. For example, a closed minimum of 20 and a maximum of 150 give
  // «≥ 20, ≤ 150 Па», and an open minimum of 0 gives «> 0 Па».
  QStringList parts;
  if (r.min) {
    parts << (r.min_open ? QStringLiteral("> ") : QStringLiteral("≥ ")) +
                 ToQt(FormatShortest(*r.min, separator));
  }
  if (r.max) parts << QStringLiteral("≤ ") + ToQt(FormatShortest(*r.max, separator));
  return parts.join(QStringLiteral(", ")) + QLatin1Char(' ') + ToQt(r.unit);
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Enabled and selectable but not editable, on top of the table's NoEditTriggers.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

SupplyCompliancePanel::SupplyCompliancePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CompliancePanel"));
  auto* heading = new QLabel(QStringLiteral("<b>Проверка требований</b>"), this);

  Checks = new QTableWidget(0, kColumnCount, this);
  Checks->setObjectName(QStringLiteral("ComplianceChecks"));
  Checks->setHorizontalHeaderLabels({QStringLiteral("Требование"), QStringLiteral("Значение"),
                                     QStringLiteral("Предел"), QStringLiteral("Выполнено"),
                                     QStringLiteral("Этаж")});
  Checks->verticalHeader()->hide();
  Checks->setWordWrap(true);
  Checks->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Checks->setSelectionBehavior(QAbstractItemView::SelectRows);
  QHeaderView* header = Checks->horizontalHeader();
  // The requirement column takes the spare width and wraps its text; the other columns fit their
  // content.
  header->setSectionResizeMode(kRequirement, QHeaderView::Stretch);
  for (int column : {kValue, kLimit, kResult, kFloor}) {
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  // Scroll bars are off and the height is fixed, because Show sets the height to fit every row.
  Checks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Checks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Checks->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  Checks->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  Unchecked = new QLabel(this);
  Unchecked->setObjectName(QStringLiteral("ComplianceUnchecked"));
  Unchecked->setWordWrap(true);
  Unchecked->hide();

  Chart = new PressureChartView(this);

  Limits = new QPushButton(QStringLiteral("&Пределы проекта..."), this);
  Limits->setObjectName(QStringLiteral("bbRequirementLimits"));
  // Not auto-default, so neither button becomes the default button of a dialog the panel sits in.
  Limits->setAutoDefault(false);
  Limits->setToolTip(QStringLiteral("Принять в проекте свои пределы вместо пределов СП"));
  SaveChart = new QPushButton(QStringLiteral("Сохранить &график..."), this);
  SaveChart->setObjectName(QStringLiteral("bbSaveChart"));
  SaveChart->setAutoDefault(false);
  SaveChart->setToolTip(QStringLiteral("График давлений в файл PNG или PDF"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Limits);
  buttons->addStretch(1);
  buttons->addWidget(SaveChart);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 0);
  layout->addWidget(heading);
  layout->addWidget(Checks);
  layout->addWidget(Unchecked);
  // A stretch of 3 gives the chart the spare height.
  layout->addWidget(Chart, 3);
  layout->addLayout(buttons);
  // Stays hidden until Show has checks to display.
  hide();
}

void SupplyCompliancePanel::Show(const SupplyCompliance& compliance, char separator) {
  // With no checks the panel hides, but the table still drops to zero rows and the chart is still
  // rebuilt.
  setVisible(!compliance.checks.empty());
  // Existing rows are kept; each setItem below replaces the row's item, and the table deletes the
  // old one.
  Checks->setRowCount(static_cast<int>(compliance.checks.size()));
  int row = 0;
  for (const SupplyCheck& check : compliance.checks) {
    const SupplyRequirement& r = check.requirement;
    QTableWidgetItem* requirement = Cell(ToQt(r.name));
    requirement->setToolTip(ToQt(r.text) + QStringLiteral("\n") + ToQt(r.clause));
    Checks->setItem(row, kRequirement, requirement);
    Checks->setItem(row, kValue, Cell(ToQt(CheckValueText(check, separator))));
    QTableWidgetItem* limit =
        Cell(ShortLimit(r, separator) + (check.overridden ? QStringLiteral(" *") : QString()));
    limit->setToolTip(check.overridden
                          ? ToQt(OverrideText(check, separator))
                          : QStringLiteral("требуется ") + ToQt(LimitText(r, separator)));
    Checks->setItem(row, kLimit, limit);
    QTableWidgetItem* result = Cell(check.pass ? QStringLiteral("да") : QStringLiteral("НЕТ"));
    result->setToolTip(check.pass ? QStringLiteral("выполнено") : QStringLiteral("НЕ ВЫПОЛНЕНО"));
    result->setBackground(check.pass ? kPassBackground : kFailBackground);
    Checks->setItem(row, kResult, result);
    Checks->setItem(row, kFloor,
                    Cell(check.floor ? QString::number(*check.floor) : QStringLiteral("—")));
    ++row;
  }
  // As tall as its rows: the picture takes the rest.
  Checks->resizeRowsToContents();
  // The height is the header, the top and bottom frame, and every row. For example, a 24 px
  // header, 1 px frames and three rows of 30 px make 116 px.
  int height = Checks->horizontalHeader()->height() + 2 * Checks->frameWidth();
  for (int r = 0; r < Checks->rowCount(); ++r) height += Checks->rowHeight(r);
  Checks->setFixedHeight(height);
  Unchecked->setText(ToQt(compliance.unchecked));
  Unchecked->setVisible(!compliance.unchecked.empty());
  // The chart is built from the same compliance as the table.
  Chart->Show(SupplyPressureChart(compliance));
}

}  // namespace loris
