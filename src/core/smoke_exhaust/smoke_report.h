#pragma once
// The report of a smoke exhaust calculation window.
//
// Three buffers: the text buffer with the preamble and the input lines, the
// formula buffer with the calculated values and results (written by the
// calculations; it starts with its own document header and ends with a
// closing brace, a nested group of the document), and the document buffer,
// the assembled document the viewer shows.
//
// The input lines are built here, byte for byte, one function per line or
// group of lines; the wizard appends them in page order between its checks.
// Every line goes into the text buffer whole through RTFAddText. Values the
// user typed (project name, section names, material names) are escaped with
// RtfEscapeUserText first.
#include <string>
#include <string_view>

#include "reports/formula_writer.h"
#include "reports/rtf_document.h"
#include "smoke_exhaust/fire_load_catalogue.h"
#include "smoke_exhaust/network_sections.h"
#include "smoke_exhaust/smoke_project.h"

namespace loris {

// "Отчет в файл": the save dialog of the page export. The default extension
// only matters before the extension is removed to form the base name.
inline constexpr std::string_view kReportExportTitle = "Сохранить отчет как текстовый файл";
inline constexpr std::string_view kReportExportFilter = "Рисунок JPEG (*.jpg)|*.jpg";
inline constexpr std::string_view kReportExportDefaultExtension = "txt";

class SmokeReport {
 public:
  // A new window's report: the preamble in the text buffer, shown.
  SmokeReport();

  // Report start (every "Далее"): the text buffer becomes the preamble, the
  // formula buffer is emptied.
  void Start();

  // Appends one input line to the text buffer through RTFAddText.

  // Assembles the document buffer: header, the text buffer when not empty,
  // "\par ", the formula buffer when not empty, the closing lines when not
  // empty, and the closing brace.
  void Show();

  // The input lines go here (smoke_lines, FormulaBytes::kEscaped).
  RtfDocument& TextBuffer() { return text_; }
  const RtfDocument& TextBuffer() const { return text_; }
  RtfDocument& FormulaBuffer() { return formula_; }
  const RtfDocument& FormulaBuffer() const { return formula_; }
  // Lines after the calculation (the accepted fan); emptied by Start.
  RtfDocument& ClosingBuffer() { return closing_; }
  // What the viewer shows (code page 1251 RTF bytes).
  const RtfDocument& Document() const { return document_; }

 private:
  RtfDocument text_;
  RtfDocument formula_;
  RtfDocument closing_;
  RtfDocument document_;
};

// The preamble: program note, title, heading "ИСХОДНЫЕ ДАННЫЕ".
void AddSmokeReportPreamble(RtfDocument& text);

// Room geometry block, appended to the formula buffer right after the heading
// of the calculated values: floor area and volume with their formulas (size
// variant 0), or the volume alone (size variant 1).
void AddRoomGeometryBlock(RtfDocument& formula, const SmokeProject& project, double room_volume,
                          char separator);

// ---- input lines, written through the report's one writer onto the text
// buffer (FormulaBytes::kEscaped): "\par\b caption value unit\b0\par " each.
namespace smoke_lines {

// Page 1.
void ProjectName(FormulaWriter& w, std::string_view name);
void Variant(FormulaWriter& w, SmokeVariant variant);
void BuildingType(FormulaWriter& w, bool living);
void Location(FormulaWriter& w, bool in_town);
void Sprinklers(FormulaWriter& w, int aupt);  // only for a system with sprinklers
void RoomSizeByLengths(FormulaWriter& w, double a, double b, double h);
void FloorArea(FormulaWriter& w, double floor_area);
void MinimalWidth(FormulaWriter& w, double b);
void RoomHeight(FormulaWriter& w, double h);
void OpeningsHeading(FormulaWriter& w);
void Opening(FormulaWriter& w, double width, double height);
void NoSmokeZoneHeight(FormulaWriter& w, double h_nz);
void RoomSmokeLayer(FormulaWriter& w, double h_sm);

// Page 2.
void FirePower(FormulaWriter& w, double q_f);
void FireLoadsHeading(FormulaWriter& w);
// The two lines of one slot: name (with the user suffix) and m, Q_н, ψ.
void FireLoadSlot(FormulaWriter& w, const FireLoadCatalogue& catalogue, int index, double mass);
void RoomAirTemperature(FormulaWriter& w, double celsius);
void WoodHeatOfCombustion(FormulaWriter& w);

// Page 3, Corridor.
void SmokeK(FormulaWriter& w, double k_sm);
void CorridorLength(FormulaWriter& w, double l_c);
void CorridorArea(FormulaWriter& w, double a_c);
void ExitDoorArea(FormulaWriter& w, double a_d);
void DoorHeight(FormulaWriter& w, double h_d);
void CorridorHeight(FormulaWriter& w, double h_k);
void CorridorNoSmokeZoneHeight(FormulaWriter& w, double h_nz);
void CorridorSmokeLayer(FormulaWriter& w, double h_sm);
void FirstStoreyLevel(FormulaWriter& w, double h_1);

// Page 3, Room and Gallery.
void BurnK(FormulaWriter& w, double eta);
void HeatK(FormulaWriter& w, double r);
void InitialSmokeWidth(FormulaWriter& w, double width);
void GallerySmokeHeight(FormulaWriter& w, double z_b);
void GalleryTopHeight(FormulaWriter& w, double h_g);

// Page 3, Parking.
void SmokePerimeter(FormulaWriter& w, double l_sm);
void SmokeArea(FormulaWriter& w, double a_sm);

// Page 4.
void OutsideAirTemperature(FormulaWriter& w, double celsius);
void WindSpeed(FormulaWriter& w, double v);
void SectionsHeading(FormulaWriter& w, int count);
// Section k (1-based) of n: its name line, the valve line (every section but
// the last, and the only one when n = 1), the horizontal and the vertical
// part when their section and length are above 0.
void Section(FormulaWriter& w, const Ychastok_record& section, int k, int n);

}  // namespace smoke_lines

}  // namespace loris
