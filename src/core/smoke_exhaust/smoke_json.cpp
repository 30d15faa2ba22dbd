#include "smoke_exhaust/smoke_json.h"

#include <string_view>

#include "common/json_writer.h"
#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/smoke_fields.h"

namespace loris {
namespace {

void Member(JsonWriter& json, std::string_view key, double value) {
  json.Key(key);
  json.Number(value);
}

void WriteInputs(JsonWriter& json, const SmokeProject& p) {
  json.Key("inputs");
  json.BeginObject();
  WriteFieldsJson(SmokeFields(), p, json);
  json.EndObject();
}

// What the calculation of "Расчет" computed for the project's variant.
void WriteCalculationResults(JsonWriter& json, const SmokeProject& p) {
  switch (p.CalcVariant) {
    case SmokeVariant::kCorridor:
      Member(json, "EnclArea", p.EnclArea);
      Member(json, "OpenArea", p.OpenArea);
      Member(json, "Openness", p.Openness);
      Member(json, "AirNeed", p.AirNeed);
      Member(json, "FloorLoad", p.FloorLoad);
      Member(json, "EnclLoad", p.EnclLoad);
      Member(json, "CritLoad", p.CritLoad);
      Member(json, "TMax", p.TMax);
      Member(json, "TOut", p.TOut);
      break;
    case SmokeVariant::kRoom:
    case SmokeVariant::kGallery:
      Member(json, "SmokePerimeter", p.SmokePerimeter);
      Member(json, "SmokeArea", p.SmokeArea);
      // Sprinklers fix the fire area: no fire diameter then.
      if (p.AUPT == kAuptNone) Member(json, "FireDiam", p.FireDiam);
      Member(json, "FireArea", p.FireArea);
      Member(json, "FirePower", p.FirePower);
      [[fallthrough]];
    case SmokeVariant::kParking:
      Member(json, "FlameH", p.FlameH);
      Member(json, "TPlume", p.TPlume);
      Member(json, "CpPlume", p.CpPlume);
      Member(json, "CpSmoke", p.CpSmoke);
      Member(json, "HeatTransfer", p.HeatTransfer);
      break;
  }
  Member(json, "GSmoke", p.GSmoke);
  Member(json, "TSmoke", p.TSmoke);
  Member(json, "RhoSmoke", p.RhoSmoke);
  Member(json, "LSmoke", p.LSmoke);
  if (p.Sections.empty()) return;  // no network, nothing at its top
  Member(json, "RhoOut", p.RhoOut);
  Member(json, "RhoIn", p.RhoIn);
  Member(json, "TSupply", p.TSupply);
  Member(json, "RhoSupply", p.RhoSupply);
  Member(json, "RhoTop", p.RhoTop);
  Member(json, "GTop", p.GTop);
  Member(json, "EjectLevel", p.EjectLevel);
  Member(json, "PEject", p.PEject);
  Member(json, "FanFlow", p.FanFlow);
  Member(json, "FanPressure", p.FanPressure);
  Member(json, "GCompensation", p.GCompensation);
  Member(json, "LCompensation", p.LCompensation);
}

void WriteResults(JsonWriter& json, const SmokeProject& p, const SmokeComputedValues& computed) {
  json.Key("results");
  json.BeginObject();
  if (computed.RoomV) Member(json, "RoomV", p.RoomV);
  if (computed.SmokeLayerMax) Member(json, "SmokeLayerMax", p.SmokeLayerMax);
  if (computed.MinSmokeLayer) Member(json, "MinSmokeLayer", p.MinSmokeLayer);
  if (computed.SmokeK) Member(json, "SmokeK", p.SmokeK);
  if (computed.FireDevTime) Member(json, "FireDevTime", p.FireDevTime);
  if (computed.FireLoadTotals) {
    Member(json, "TotalMass", p.TotalMass);
    Member(json, "SumMQ", p.SumMQ);
    // The means exist only for a total mass above 0.
    if (p.TotalMass > 0) {
      Member(json, "MeanQ", p.MeanQ);
      Member(json, "MeanPsi", p.MeanPsi);
    }
    Member(json, "MaxFlameSpeed", p.MaxFlameSpeed);
  }
  if (computed.Calculation) WriteCalculationResults(json, p);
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
  if (!wizard.ComputedValues().Calculation || !wizard.FanDuty()) {
    json.Null();
    return;
  }
  const SmokeFanDuty& fan = *wizard.FanDuty();
  json.BeginObject();
  json.Key("RoofFan");
  json.Bool(fan.RoofFan);
  json.Key("Hot600");
  json.Bool(fan.Hot600);
  Member(json, "FanTemp", fan.FanTemp);
  Member(json, "FanFlow", fan.FanFlow);
  Member(json, "FanPressure", fan.FanPressure);
  json.EndObject();
}

void WriteSections(JsonWriter& json, const SectionList& sections, bool calculated) {
  json.Key("sections");
  json.BeginArray();
  for (const Ychastok_record& r : sections) {
    json.BeginObject();
    json.Key("Storey");
    json.String(r.Storey);
    json.Key("ValveW");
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

std::string SmokeReportJson(const SmokeWizard& wizard, const std::optional<Message>& message,
                            std::optional<int> stopped_page) {
  const SmokeProject& p = wizard.Project();
  JsonWriter json;
  BeginReportJson(json, "smoke_exhaust", static_cast<int>(p.CalcVariant),
                  message ? std::optional<std::string>(message->text) : std::nullopt, stopped_page);
  WriteInputs(json, p);
  WriteResults(json, p, wizard.ComputedValues());
  WriteSections(json, p.Sections, wizard.ComputedValues().Calculation);
  WriteFan(json, wizard);
  json.EndObject();
  return json.Text();
}

}  // namespace loris
