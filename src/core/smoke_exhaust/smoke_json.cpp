#include "smoke_exhaust/smoke_json.h"

#include <string_view>

#include "common/json_writer.h"

namespace loris {
namespace {

void Member(JsonWriter& json, std::string_view key, double value) {
  json.Key(key);
  json.Number(value);
}

void WriteInputs(JsonWriter& json, const SmokeProject& p) {
  json.Key("inputs");
  json.BeginObject();
  json.Key("ProjectName");
  json.String(p.ProjectName);
  json.Key("Living");
  json.Bool(p.Living);
  json.Key("InTown");
  json.Bool(p.InTown);
  json.Key("AUPT");
  json.Integer(p.AUPT);
  json.Key("RoomSizeVariant");
  json.Integer(p.RoomSizeVariant);
  Member(json, "RoomL", p.RoomL);
  Member(json, "RoomW", p.RoomW);
  Member(json, "RoomH", p.RoomH);
  Member(json, "FloorA", p.FloorA);
  json.Key("OpeningW");
  json.BeginArray();
  for (double w : p.OpeningW) json.Number(w);
  json.EndArray();
  json.Key("OpeningH");
  json.BeginArray();
  for (double h : p.OpeningH) json.Number(h);
  json.EndArray();
  Member(json, "NoSmkH", p.NoSmkH);
  Member(json, "AirTemp", p.AirTemp);
  json.Key("FireLoads");
  json.BeginArray();
  for (const FireLoadSlot& slot : p.FireLoads) {
    json.BeginObject();
    json.Key("Index");
    json.Integer(slot.Index);
    Member(json, "Mass", slot.Mass);
    json.EndObject();
  }
  json.EndArray();
  json.Key("UserFireLoads");
  json.BeginArray();
  for (const TFireLoad& material : p.FireLoadMaterials.UserMaterials()) {
    json.BeginObject();
    json.Key("Name");
    json.String(material.Name);
    Member(json, "MinBurnEnergy", material.MinBurnEnergy);
    Member(json, "FireSpeed", material.FireSpeed);
    Member(json, "SpecBurnSpeed", material.SpecBurnSpeed);
    json.EndObject();
  }
  json.EndArray();
  Member(json, "FirePower", p.FirePower);
  Member(json, "CrdrL", p.CrdrL);
  Member(json, "CrdrA", p.CrdrA);
  Member(json, "DoorA", p.DoorA);
  Member(json, "DoorH", p.DoorH);
  Member(json, "CrdrH", p.CrdrH);
  Member(json, "Floor1Lvl", p.Floor1Lvl);
  Member(json, "BurnK", p.BurnK);
  Member(json, "HeatK", p.HeatK);
  Member(json, "ISmkW", p.ISmkW);
  Member(json, "GlrSmkH", p.GlrSmkH);
  Member(json, "GTopH", p.GTopH);
  if (p.CalcVariant == SmokeVariant::kParking) {
    Member(json, "SmokePerimeter", p.SmokePerimeter);
    Member(json, "SmokeArea", p.SmokeArea);
  }
  Member(json, "OutAirTemp", p.OutAirTemp);
  Member(json, "WindSpeed", p.WindSpeed);
  json.EndObject();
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
  json.EndObject();
}

void WriteSections(JsonWriter& json, const SectionList& sections) {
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
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

std::string SmokeReportJson(const SmokeWizard& wizard,
                            const std::optional<SmokeWizardMessage>& message,
                            std::optional<int> stopped_page) {
  const SmokeProject& p = wizard.Project();
  JsonWriter json;
  json.BeginObject();
  json.Key("kind");
  json.String("smoke_exhaust");
  json.Key("variant");
  json.Integer(static_cast<int>(p.CalcVariant));
  json.Key("message");
  if (message) {
    json.String(message->text);
  } else {
    json.Null();
  }
  json.Key("page");
  if (stopped_page) {
    json.Integer(*stopped_page);
  } else {
    json.Null();
  }
  WriteInputs(json, p);
  WriteResults(json, p, wizard.ComputedValues());
  WriteSections(json, p.Sections);
  // Fan duty comes with the network calculation.
  json.Key("fan");
  json.Null();
  json.EndObject();
  return json.Text();
}

}  // namespace loris
