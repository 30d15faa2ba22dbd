/*
 * Builds the JSON report string for a supply ventilation wizard. The shared header comes first
 * from BeginReportJson, then "inputs" from the variant's file fields, then "results" from
 * whichever results alternative the wizard holds, then "tables", and last the compliance "floors"
 * and "checks". A small Results helper lets each per-kind writer chain key/value pairs onto the
 * one JsonWriter. The order of keys is fixed by the order of the writes in SupplyReportJson.
 */
#include "supply_ventilation/supply_json.h"

#include <string_view>

#include "common/json_writer.h"
#include "supply_ventilation/supply_compliance.h"
#include "supply_ventilation/supply_fields.h"

namespace loris {
namespace {

// Wraps a JsonWriter by reference so that calls can be chained as out("a", x)("b", y). Each call
// writes one key followed by its value, so the writer must be inside an open object.
class Results {
 public:
  explicit Results(JsonWriter& json) : json_(json) {}
  // Writes the value as a JSON number and returns *this, so an Int call can be followed by further
  // number pairs.
  Results& operator()(std::string_view key, double value) {
    json_.Key(key);
    json_.Number(value);
    return *this;
  }
  // Writes the value as a JSON integer. The pairs chained after it (such as "Hi" after
  // "DesignFloor") go through operator() again and are written as numbers.
  Results& Int(std::string_view key, std::int64_t value) {
    json_.Key(key);
    json_.Integer(value);
    return *this;
  }

 private:
  JsonWriter& json_;
};

// Keys depend on the variant. DesignFloor, Hi, TopFloor and HeadLevel are written only for the
// above-ground variant, and the window values only when r.Windows is set.
void Stairwell(Results& out, const StairwellResults& r, bool above) {
  out("Ta", r.Ta)("Tr", r.Tr)("ts", r.ts)("Ts", r.Ts)("RhoA", r.RhoA)("RhoR", r.RhoR)(
      "RhoS", r.RhoS)("Pwind", r.Pwind);
  if (above) out.Int("DesignFloor", r.DesignFloor)("Hi", r.Hi);
  out("PsI", r.PsI);
  // Below ground, q is always written. Above ground it is written only when it is non-zero, so a q
  // of 0 leaves the key out altogether.
  if (!above || r.q != 0) out.Int("q", r.q);
  out("GsLK", r.GsLK)("GsNV", r.GsNV)("Gs", r.Gs)("vsI", r.vsI);
  if (r.Windows) out("GammaA", r.GammaA)("GammaR", r.GammaR)("DeltaP", r.DeltaP)("Rp", r.Rp);
  if (above) out.Int("TopFloor", r.TopFloor)("HeadLevel", r.HeadLevel);
  out("SumGs", r.SumGs)("Ps", r.Ps)("vs", r.vs)("hOs", r.hOs)("hsN", r.hsN)("Lv", r.Lv)("Psv",
                                                                                        r.Psv);
}

// Pl2 is the only key that depends on the above-ground flag. Every other lift value is always
// written.
void Lift(Results& out, const LiftResults& r, bool above) {
  out("Xil", r.Xil)("Ta", r.Ta)("Tl", r.Tl)("Tr", r.Tr)("RhoA", r.RhoA)("RhoL", r.RhoL)(
      "RhoR", r.RhoR)("Sdl", r.Sdl)("Sdr", r.Sdr)("Slr", r.Slr)("Wind", r.Wind);
  if (above) out("Pl2", r.Pl2);
  out("hNpe", r.hNpe)("PlNpe", r.PlNpe)("PlI", r.PlI)("Gl1", r.Gl1)("SumDGl", r.SumDGl)(
      "SumGl", r.SumGl)("h0l", r.h0l)("hlN", r.hlN)("Lv", r.Lv)("Psv", r.Psv);
}

void Airlock(Results& out, const AirlockResults& r) {
  out("Ta", r.Ta)("Tr", r.Tr)("RhoA", r.RhoA)("RhoR", r.RhoR)("Sdr", r.Sdr)("Sdl", r.Sdl)(
      "Gr", r.Gr)("hNpe", r.hNpe)("Lv", r.Lv)("HOG", r.HOG)("PrOG", r.PrOG)("HUG", r.HUG)(
      "PrUG", r.PrUG)("Psv", r.Psv);
}

void Zone(Results& out, const ZoneResults& r) {
  out("Ta", r.Ta)("Ts", r.Ts)("Tr", r.Tr)("RhoA", r.RhoA)("RhoS", r.RhoS)("RhoR", r.RhoR)(
      "Sd", r.Sd)("GsfE", r.GsfE)("GsfP", r.GsfP)("LvE", r.LvE)("LvP", r.LvP);
}

// Writes one JSON array of {"Floor", "Pr", "Psv"} objects in the container's order. An empty
// container gives [].
void Table(JsonWriter& json, const TArrayPressForFloors& floors) {
  json.BeginArray();
  for (const TPressForFloor& floor : floors) {
    json.BeginObject();
    json.Key("Floor");
    json.Integer(floor.Floor);
    json.Key("Pr");
    json.Number(floor.Pr);
    json.Key("Psv");
    json.Number(floor.Psv);
    json.EndObject();
  }
  json.EndArray();
}

// "floors" and "checks": what the code's requirements were checked against
// and how each came out.
void Compliance(JsonWriter& json, const SupplyCompliance& compliance) {
  json.Key("floors");
  json.BeginArray();
  for (const SupplyFloor& floor : compliance.floors) {
    json.BeginObject();
    json.Key("Floor");
    json.Integer(floor.Floor);
    json.Key("Level");
    json.Number(floor.Level);
    json.Key("Pressure");
    json.Number(floor.Pressure);
    json.Key("DoorDp");
    json.Number(floor.DoorDp);
    json.Key("Flow");
    json.Number(floor.Flow);
    json.EndObject();
  }
  json.EndArray();
  // Writes an optional requirement bound as a number, or as null when the requirement has no bound
  // on that side.
  const auto bound = [&json](const std::optional<double>& value) {
    if (value) {
      json.Number(*value);
    } else {
      json.Null();
    }
  };
  json.Key("checks");
  json.BeginArray();
  for (const SupplyCheck& check : compliance.checks) {
    json.BeginObject();
    json.Key("id");
    json.String(check.requirement.id);
    json.Key("text");
    json.String(check.requirement.text);
    json.Key("clause");
    json.String(check.requirement.clause);
    json.Key("value");
    json.Number(check.value);
    json.Key("min");
    bound(check.requirement.min);
    json.Key("max");
    bound(check.requirement.max);
    json.Key("pass");
    json.Bool(check.pass);
    json.Key("floor");
    // A check that is not tied to a single floor gets "floor": null.
    if (check.floor) {
      json.Integer(*check.floor);
    } else {
      json.Null();
    }
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

std::string SupplyReportJson(const SupplyWizard& wizard, const WalkResult& walk) {
  const SupplyProject& p = wizard.Project();
  JsonWriter json;
  // BeginReportJson opens the top-level object, and the closing EndObject at the end of this
  // function balances it.
  BeginReportJson(json, ProjectKind::kSupplyVentilation, static_cast<int>(p.Variant), walk);
  json.Key("inputs");
  json.BeginObject();
  json.Key("ProjectName");
  json.String(p.ProjectName);
  WriteFieldsJson(SupplyFileFields(p.Variant), p, json);
  json.EndObject();

  json.Key("results");
  json.BeginObject();
  Results out(json);
  const SupplyResults& results = wizard.Results();
  // Only the two above-ground variants take the extra keys in the stairwell and lift writers.
  const bool above =
      p.Variant == SupplyVariant::kStairwellAbove || p.Variant == SupplyVariant::kLiftAbove;
  // At most one of these four branches writes, because the variant holds a single alternative. If
  // it holds none of them, "results" stays {}.
  if (const auto* r = std::get_if<StairwellResults>(&results)) Stairwell(out, *r, above);
  if (const auto* r = std::get_if<LiftResults>(&results)) Lift(out, *r, above);
  if (const auto* r = std::get_if<AirlockResults>(&results)) Airlock(out, *r);
  if (const auto* r = std::get_if<ZoneResults>(&results)) Zone(out, *r);
  json.EndObject();

  json.Key("tables");
  json.BeginArray();
  // Airlocks add one table and safety zones add two, evacuation first and then stay. Other kinds
  // leave "tables" as [].
  if (const auto* r = std::get_if<AirlockResults>(&results)) Table(json, r->Floors);
  if (const auto* r = std::get_if<ZoneResults>(&results)) {
    Table(json, r->Evacuation);
    Table(json, r->Stay);
  }
  json.EndArray();
  // Compliance is computed from the project and results at the moment the report is written, and
  // it adds the "floors" and "checks" keys to the top-level object.
  Compliance(json, CheckSupplyCompliance(p, results));
  json.EndObject();
  return json.Text();
}

}  // namespace loris
