#pragma once
// What a schematic of a smoke ventilation system shows, made from a project
// and its results: the shaft (or the protected space) storey by storey from
// the lowest up, what each storey's row says on either side of it, and the
// fan. Content only: laying it out and painting it is the render library's
// (it measures the texts), so the command line draws without windows.
#include <optional>
#include <string>
#include <vector>

namespace loris {

class SmokeWizard;
class SupplyWizard;

// How a storey's row is marked.
enum class StoreyMark {
  kPlain,
  kBurning,  // the storey on fire
  kPass,     // its pressure meets the requirements
  kFail,     // it does not
};

struct DrawingStorey {
  std::string name;  // "2 этаж"
  double level = 0;  // m
  StoreyMark mark = StoreyMark::kPlain;
  bool open = false;               // the door (or valve) the method takes open
  std::vector<std::string> left;   // beside the shaft on the left: valve, door
  std::vector<std::string> right;  // on the right: flows, temperatures, losses, pressures
};

struct DrawingFan {
  std::string title;               // "Крышный вентилятор дымоудаления"
  std::vector<std::string> lines;  // its flow, pressure, temperature
  bool at_top = true;  // exhaust and supply above the shaft; below for underground supply
};

struct SystemDrawing {
  std::string title;     // the project's name or the kind
  std::string subtitle;  // the variant
  std::string shaft;  // "Шахта дымоудаления", "Лестничная клетка", …
  std::vector<DrawingStorey> storeys;  // lowest first
  std::optional<DrawingFan> fan;
  std::vector<std::string> notes;  // under the drawing: the band, a stop, floors not walked
  bool supply = false;             // air goes in (arrow down the shaft) instead of out

  bool Empty() const { return storeys.empty(); }
};

// A value as a drawing writes it: one decimal at most, "6,9", "62".
std::string DrawingNumber(double value);

// The exhaust network of the last "Расчет" (every section with its values),
// or the sections as typed when the walk stopped before one.
SystemDrawing SmokeSystemDrawing(const SmokeWizard& wizard);

// The floors the last supply calculation walked with their pressures marked
// against the requirements, or the building's floors when it stopped.
SystemDrawing SupplySystemDrawing(const SupplyWizard& wizard);

}  // namespace loris
