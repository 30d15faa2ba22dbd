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
  void AddLine(std::string_view line);

  // Assembles the document buffer: header, the text buffer when not empty,
  // "\par ", the formula buffer when not empty, and the closing brace.
  void Show();

  const RtfDocument& TextBuffer() const { return text_; }
  RtfDocument& FormulaBuffer() { return formula_; }
  const RtfDocument& FormulaBuffer() const { return formula_; }
  // What the viewer shows (code page 1251 RTF bytes).
  const RtfDocument& Document() const { return document_; }

 private:
  RtfDocument text_;
  RtfDocument formula_;
  RtfDocument document_;
};

// The preamble: program note, title, heading "ИСХОДНЫЕ ДАННЫЕ".
void AddSmokeReportPreamble(RtfDocument& text);

// Room geometry block, appended to the formula buffer right after the heading
// of the calculated values: floor area and volume with their formulas (size
// variant 0), or the volume alone (size variant 1).
void AddRoomGeometryBlock(RtfDocument& formula, const SmokeProject& project, double room_volume,
                          char separator);

// ---- input lines. Each returns the whole string that one RTFAddText call
// appends; a group returns its lines concatenated.
namespace smoke_lines {

// "\par\b " + caption + value + "\b0\par ": the usual shape of an input line,
// the caption ending in its colon and four blanks.
std::string Line(std::string_view head, std::string_view value_and_unit);

// Page 1.
std::string ProjectName(std::string_view name);
std::string Variant(SmokeVariant variant);
std::string BuildingType(bool living);
std::string Location(bool in_town);
std::string Sprinklers(int aupt);  // only for a system with sprinklers
std::string RoomSizeByLengths(double a, double b, double h, char separator);
std::string FloorArea(double floor_area, char separator);
std::string MinimalWidth(double b, char separator);
std::string RoomHeight(double h, char separator);
std::string OpeningsHeading();
std::string Opening(double width, double height, char separator);
std::string NoSmokeZoneHeight(double h_nz, char separator);
std::string RoomSmokeLayer(double h_sm, char separator);

// Page 2.
std::string FirePower(double q_f, char separator);
std::string FireLoadsHeading();
// The two lines of one slot: name (with the user suffix) and m, Q_н, ψ.
std::string FireLoadSlot(const FireLoadCatalogue& catalogue, int index, double mass,
                         char separator);
std::string RoomAirTemperature(double celsius, char separator);
std::string WoodHeatOfCombustion(char separator);

// Page 3, Corridor.
std::string SmokeK(double k_sm, char separator);
std::string CorridorLength(double l_c, char separator);
std::string CorridorArea(double a_c, char separator);
std::string ExitDoorArea(double a_d, char separator);
std::string DoorHeight(double h_d, char separator);
std::string CorridorHeight(double h_k, char separator);
std::string CorridorNoSmokeZoneHeight(double h_nz, char separator);
std::string CorridorSmokeLayer(double h_sm, char separator);
std::string FirstStoreyLevel(double h_1, char separator);

// Page 3, Room and Gallery.
std::string BurnK(double eta, char separator);
std::string HeatK(double r, char separator);
std::string InitialSmokeWidth(double w, char separator);
std::string GallerySmokeHeight(double z_b, char separator);
std::string GalleryTopHeight(double h_g, char separator);

// Page 3, Parking.
std::string SmokePerimeter(double l_sm, char separator);
std::string SmokeArea(double a_sm, char separator);

// Page 4.
std::string OutsideAirTemperature(double celsius, char separator);
std::string WindSpeed(double v, char separator);
std::string SectionsHeading(int count);
// Section k (1-based) of n: its name line, the valve line (every section but
// the last, and the only one when n = 1), the horizontal and the vertical
// part when their section and length are above 0.
std::string Section(const Ychastok_record& section, int k, int n, char separator);

}  // namespace smoke_lines

}  // namespace loris
