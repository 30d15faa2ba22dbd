/*
 * Builds the report JSON of a smoke exhaust wizard. BeginReportJson writes the header, followed by
 * the inputs from the field table, the results computed so far, the network sections, the fan duty
 * and the accepted fan, if there is one. Each result group is written only when its
 * SmokeComputedValues flag is set, and the calculation's members depend on the variant. Once the
 * calculation has run, the sections come from the results and carry their result fields; before
 * that they come from the project. The top-level object that BeginReportJson opens is closed at
 * the end of SmokeReportJson.
 */
#include "smoke_exhaust/smoke_json.h"

#include <string_view>

#include "common/json_writer.h"
#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/smoke_fields.h"

namespace loris {
namespace {

// Every double in the report goes through here as one key and its number.
void Member(JsonWriter& json, std::string_view key, double value) {
  json.Key(key);
  json.Number(value);
}

void WriteInputs(JsonWriter& json, const SmokeProject& p) {
  json.Key("inputs");
  json.BeginObject();
  // The members and their order come from SmokeFields, the same table the project file is written
  // from.
  WriteFieldsJson(SmokeFields(), p, json);
  json.EndObject();
}

// What the calculation of "Расчет" computed for the project's variant.
void WriteCalculationResults(JsonWriter& json, const SmokeProject& p, const SmokeResults& r) {
  // Corridor writes its own nine values and none of the plume members. Room and Gallery write the
  // smoke layer and fire values, then fall through to the plume members. Parking writes only the
  // plume members.
  switch (p.CalcVariant) {
    case SmokeVariant::kCorridor:
      Member(json, "EnclArea", r.EnclArea);
      Member(json, "OpenArea", r.OpenArea);
      Member(json, "Openness", r.Openness);
      Member(json, "AirNeed", r.AirNeed);
      Member(json, "FloorLoad", r.FloorLoad);
      Member(json, "EnclLoad", r.EnclLoad);
      Member(json, "CritLoad", r.CritLoad);
      Member(json, "TMax", r.TMax);
      Member(json, "TOut", r.TOut);
      break;
    case SmokeVariant::kRoom:
    case SmokeVariant::kGallery:
      Member(json, "SmokePerimeter", r.SmokePerimeter);
      Member(json, "SmokeArea", r.SmokeArea);
      // Sprinklers fix the fire area: no fire diameter then.
      if (p.AUPT == kAuptNone) Member(json, "FireDiam", r.FireDiam);
      Member(json, "FireArea", r.FireArea);
      Member(json, "FirePower", r.FirePower);
      // Room and Gallery also get the five plume members that Parking writes.
      [[fallthrough]];
    case SmokeVariant::kParking:
      Member(json, "FlameH", r.FlameH);
      Member(json, "TPlume", r.TPlume);
      Member(json, "CpPlume", r.CpPlume);
      Member(json, "CpSmoke", r.CpSmoke);
      Member(json, "HeatTransfer", r.HeatTransfer);
      break;
  }
  // Written for every variant.
  Member(json, "GSmoke", r.GSmoke);
  Member(json, "TSmoke", r.TSmoke);
  Member(json, "RhoSmoke", r.RhoSmoke);
  Member(json, "LSmoke", r.LSmoke);
  if (r.Sections.empty()) return;  // no network, nothing at its top
  Member(json, "RhoOut", r.RhoOut);
  Member(json, "RhoIn", r.RhoIn);
  Member(json, "TSupply", r.TSupply);
  Member(json, "RhoSupply", r.RhoSupply);
  Member(json, "RhoTop", r.RhoTop);
  Member(json, "GTop", r.GTop);
  Member(json, "EjectLevel", r.EjectLevel);
  Member(json, "PEject", r.PEject);
  Member(json, "FanFlow", r.FanFlow);
  Member(json, "FanPressure", r.FanPressure);
  Member(json, "GCompensation", r.GCompensation);
  Member(json, "LCompensation", r.LCompensation);
}

void WriteResults(JsonWriter& json, const SmokeProject& p, const SmokeResults& r) {
  // Each flag tells whether its value was reached, so an unreached value is left out rather than
  // written as 0.
  const SmokeComputedValues& computed = r.computed;
  json.Key("results");
  json.BeginObject();
  if (computed.RoomV) Member(json, "RoomV", r.RoomV);
  if (computed.SmokeLayerMax) Member(json, "SmokeLayerMax", r.SmokeLayerMax);
  if (computed.MinSmokeLayer) Member(json, "MinSmokeLayer", r.MinSmokeLayer);
  if (computed.SmokeK) Member(json, "SmokeK", r.SmokeK);
  if (computed.FireDevTime) Member(json, "FireDevTime", r.FireDevTime);
  // The fire-load totals are one group under one flag.
  if (computed.FireLoadTotals) {
    Member(json, "TotalMass", r.TotalMass);
    Member(json, "SumMQ", r.SumMQ);
    // The means exist only for a total mass above 0.
    if (r.TotalMass > 0) {
      Member(json, "MeanQ", r.MeanQ);
      Member(json, "MeanPsi", r.MeanPsi);
    }
    Member(json, "MaxFlameSpeed", r.MaxFlameSpeed);
  }
  // The variant's calculation results, and the network values after them, appear only after
  // "Расчет".
  if (computed.Calculation) WriteCalculationResults(json, p, r);
  json.EndObject();
}

// The result fields the network calculation fills in a section record.
void WriteSectionResults(JsonWriter& json, const Ychastok_record& r) {
  Member(json, "ValveS", r.ValveS);
  Member(json, "ValveVel", r.ValveVel);
  Member(json, "ValveDP", r.ValveDP);
  Member(json, "HDe", r.HDe);
  Member(json, "HPerim", r.HPerim);
  Member(json, "HLeakA", r.HLeakA);
  Member(json, "HLeakB", r.HLeakB);
  Member(json, "HLambda", r.HLambda);
  Member(json, "HDP", r.HDP);
  Member(json, "HLeak", r.HLeak);
  Member(json, "VDe", r.VDe);
  Member(json, "VPerim", r.VPerim);
  Member(json, "VLeakA", r.VLeakA);
  Member(json, "VLeakB", r.VLeakB);
  Member(json, "VLambda", r.VLambda);
  Member(json, "Level", r.Level);
  Member(json, "PWind", r.PWind);
  Member(json, "PLee", r.PLee);
  Member(json, "PIn", r.PIn);
  Member(json, "PShaft", r.PShaft);
  Member(json, "LeakSum", r.LeakSum);
  Member(json, "GShaft", r.GShaft);
  Member(json, "TShaft", r.TShaft);
  Member(json, "LShaft", r.LShaft);
  Member(json, "VShaftVel", r.VShaftVel);
  Member(json, "LeakSpec", r.LeakSpec);
  Member(json, "VLeak", r.VLeak);
  Member(json, "ValveLeak", r.ValveLeak);
  Member(json, "Leak", r.Leak);
  Member(json, "RhoShaft", r.RhoShaft);
  Member(json, "VDP", r.VDP);
}

// The fan duty of this wizard's calculation ("Подбор вентилятора" enabled);
// else null.
void WriteFan(JsonWriter& json, const SmokeWizard& wizard) {
  json.Key("fan");
  // The "fan" key is written in every case; it is null when the calculation has not run or the
  // wizard has no fan duty.
  if (!wizard.ComputedValues().Calculation || !wizard.FanDuty()) {
    json.Null();
    return;
  }
  const SmokeFanDuty& fan = *wizard.FanDuty();
  json.BeginObject();
  json.Key("RoofFan");
  // RoofFan and Hot600 are JSON booleans; the temperature, flow and pressure are numbers.
  json.Bool(fan.RoofFan);
  json.Key("Hot600");
  json.Bool(fan.Hot600);
  Member(json, "FanTemp", fan.FanTemp);
  Member(json, "FanFlow", fan.FanFlow);
  Member(json, "FanPressure", fan.FanPressure);
  json.EndObject();
}

// The input members of each section are written in every case. The result members are added only
// when `calculated` is true, that is, when the sections are the calculated ones.
void WriteSections(JsonWriter& json, const SectionList& sections, bool calculated) {
  json.Key("sections");
  json.BeginArray();
  for (const Ychastok_record& r : sections) {
    json.BeginObject();
    json.Key("Storey");
    json.String(r.Storey);
    json.Key("ValveW");
    // The valve sizes and material codes are written as integers, the other sizes as numbers.
    json.Integer(r.ValveW);
    json.Key("ValveH");
    json.Integer(r.ValveH);
    Member(json, "ValveA", r.ValveA);
    Member(json, "ValveZ", r.ValveZ);
    Member(json, "HL", r.HL);
    Member(json, "HF", r.HF);
    Member(json, "HZ", r.HZ);
    json.Key("HMtrl");
    json.String(r.HMtrl);
    json.Key("HMtrlCode");
    json.Integer(r.HMtrlCode);
    Member(json, "HMtrlK", r.HMtrlK);
    Member(json, "VL", r.VL);
    Member(json, "VF", r.VF);
    Member(json, "VZ", r.VZ);
    Member(json, "VMtrlK", r.VMtrlK);
    json.Key("VMtrl");
    json.String(r.VMtrl);
    json.Key("VMtrlCode");
    json.Integer(r.VMtrlCode);
    if (calculated) WriteSectionResults(json, r);
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

std::string SmokeReportJson(const SmokeWizard& wizard, const WalkResult& walk) {
  const SmokeProject& p = wizard.Project();
  JsonWriter json;
  // The variant goes into the header as its stored code, for example 5 for Parking.
  BeginReportJson(json, ProjectKind::kSmokeExhaust, static_cast<int>(p.CalcVariant), walk);
  WriteInputs(json, p);
  const SmokeResults& results = wizard.Results();
  WriteResults(json, p, results);
  // Once calculated, the sections as the network calculation left them.
  const bool calculated = results.computed.Calculation;
  // `calculated` selects both the source list and whether the section results are written, so the
  // two always agree.
  WriteSections(json, calculated ? results.Sections : p.Sections, calculated);
  WriteFan(json, wizard);
  // The fan accepted for this project: absent when none was.
  if (const std::optional<AcceptedFan>& fan = wizard.Accepted()) {
    json.Key("chosen_fan");
    json.BeginObject();
    json.Key("designation");
    json.String(fan->designation);
    Member(json, "Qw", fan->Qw);
    json.Key("Pw");
    // Pw is written as an integer and Qw as a number.
    json.Integer(fan->Pw);
    json.Key("stale");
    // The stale flag comes from the wizard, not from the accepted fan record.
    json.Bool(wizard.AcceptedFanIsStale());
    json.EndObject();
  }
  json.EndObject();
  return json.Text();
}

}  // namespace loris
