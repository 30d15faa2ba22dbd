/*
 * Describes how a smoke project is stored and which wizard edit shows which value. kFields ties
 * each project member, coded choice or repeated block to its JSON name and its INI section and
 * key. CodedField entries translate enum choices to and from file codes. FieldBlock entries read,
 * write and emit JSON for repeated sections. kLayout orders the INI sections, with "#" marking the
 * indexed families. kBoxes binds each SmokeEdit to a member, unit, filter, wizard page and
 * predicates over SmokeChoices. Callers reach the tables only through the span accessors and
 * SmokeBoxOf.
 */
#include "smoke_exhaust/smoke_fields.h"

#include <array>
#include <cstddef>
#include <string>

#include "smoke_exhaust/smoke_wizard.h"

namespace loris {
namespace {

using P = SmokeProject;

// ------------------------------------------------------------ coded choices

// AUPT as the file writes it.
constexpr std::int32_t kFileAupt3x3 = 3;
// File codes for the two sprinkler grids. Any other AUPT value is written as 0.
constexpr std::int32_t kFileAupt4x4 = 4;

// Memory and file use the same cast of the enum. Loading passes the raw code to
// SmokeVariantFromCode.
const CodedField<P> kVariantCode{
    [](const P& p) { return static_cast<std::int32_t>(p.CalcVariant); },
    [](const P& p) { return static_cast<std::int32_t>(p.CalcVariant); },
    [](P& p, std::int32_t code) { p.CalcVariant = SmokeVariantFromCode(code); }};

// The first lambda gives the in-memory value and the second the file code; the third maps a file
// code back. A file code of 7, say, matches neither 3 nor 4, so it loads as kAuptNone and is saved
// back as 0.
const CodedField<P> kAuptCode{[](const P& p) { return static_cast<std::int32_t>(p.AUPT); },
                              [](const P& p) {
                                return p.AUPT == kAuptSprinklers3x3   ? kFileAupt3x3
                                       : p.AUPT == kAuptSprinklers4x4 ? kFileAupt4x4
                                                                      : std::int32_t{0};
                              },
                              [](P& p, std::int32_t code) {
                                p.AUPT = code == kFileAupt3x3   ? kAuptSprinklers3x3
                                         : code == kFileAupt4x4 ? kAuptSprinklers4x4
                                                                : kAuptNone;
                              }};

// Only the floor-area variant is stored as 1. On load, every code other than 1 gives
// kRoomSizeLengths.
const CodedField<P> kRoomSizeCode{
    [](const P& p) { return static_cast<std::int32_t>(p.RoomSizeVariant); },
    [](const P& p) { return std::int32_t{p.RoomSizeVariant == kRoomSizeFloorArea ? 1 : 0}; },
    [](P& p, std::int32_t code) {
      p.RoomSizeVariant = code == 1 ? kRoomSizeFloorArea : kRoomSizeLengths;
    }};

// ------------------------------------------------------------ blocks

std::string Indexed(std::string_view prefix, std::size_t i) {
  // Builds the per-index section names, for example "UFLoad" and 2 giving "UFLoad2".
  return std::string(prefix) + std::to_string(i);
}

// Writes the key followed by all kOpeningRowCount values, including rows that are zero.
void NumberArray(JsonWriter& json, std::string_view key,
                 const std::array<double, kOpeningRowCount>& values) {
  json.Key(key);
  json.BeginArray();
  for (double value : values) json.Number(value);
  json.EndArray();
}

// The openings of the burning room, "Door<i>W" and "Door<i>H" in [Room]. A
// row the file leaves out is no opening.
const FieldBlock<P> kOpenings{
    [](P& p, const IniFile& ini, LoadNotes& notes) {
      // Both arrays have kOpeningRowCount entries, so one index walks widths and heights together.
      // A missing key reads as 0, which leaves that row as no opening.
      for (std::size_t i = 0; i < p.OpeningW.size(); ++i) {
        p.OpeningW[i] = ReadNumberKey(ini, "Room", OpeningKey(i, kOpeningWidthColumn), 0, notes);
        p.OpeningH[i] = ReadNumberKey(ini, "Room", OpeningKey(i, kOpeningHeightColumn), 0, notes);
      }
    },
    [](const P& p, IniFile& ini, char separator) {
      for (std::size_t i = 0; i < p.OpeningW.size(); ++i) {
        ini.WriteFloat("Room", OpeningKey(i, kOpeningWidthColumn), p.OpeningW[i], separator);
        ini.WriteFloat("Room", OpeningKey(i, kOpeningHeightColumn), p.OpeningH[i], separator);
      }
    },
    [](const P& p, JsonWriter& json) {
      NumberArray(json, "OpeningW", p.OpeningW);
      NumberArray(json, "OpeningH", p.OpeningH);
    }};

// The user materials, sections "UFLoad<k>" up to the first one that is
// missing or not "Actual".
const FieldBlock<P> kUserMaterials{
    [](P& p, const IniFile& ini, LoadNotes& notes) {
      // Cleared first, so the file's list replaces the project's user materials instead of adding
      // to them.
      p.FireLoadMaterials.ClearUserMaterials();
      for (std::size_t k = 0;; ++k) {
        const std::string section = Indexed("UFLoad", k);
        // A missing "Actual" reads as 0 and stops the loop. If UFLoad1 is not actual, UFLoad2 is
        // never read even when present.
        if (ReadIntegerKey(ini, section, "Actual", 0, notes) == 0) break;
        TFireLoad material;
        material.Name = ReadTextKey(ini, section, "FLName", "", notes);
        material.MinBurnEnergy = ReadNumberKey(ini, section, "MBEnergy", 0, notes);
        material.FireSpeed = ReadNumberKey(ini, section, "FSpeed", 0, notes);
        material.SpecBurnSpeed = ReadNumberKey(ini, section, "SBSpeed", 0, notes);
        p.FireLoadMaterials.AppendUserMaterial(material);
      }
    },
    [](const P& p, IniFile& ini, char separator) {
      const std::vector<TFireLoad>& materials = p.FireLoadMaterials.UserMaterials();
      for (std::size_t k = 0; k < materials.size(); ++k) {
        const std::string section = Indexed("UFLoad", k);
        // Every saved material is marked actual, so the loader reads back exactly materials.size()
        // sections before it stops.
        ini.WriteBool(section, "Actual", true);
        ini.WriteString(section, "FLName", materials[k].Name);
        ini.WriteFloat(section, "MBEnergy", materials[k].MinBurnEnergy, separator);
        ini.WriteFloat(section, "FSpeed", materials[k].FireSpeed, separator);
        ini.WriteFloat(section, "SBSpeed", materials[k].SpecBurnSpeed, separator);
      }
    },
    [](const P& p, JsonWriter& json) {
      json.Key("UserFireLoads");
      json.BeginArray();
      for (const TFireLoad& material : p.FireLoadMaterials.UserMaterials()) {
        json.BeginObject();
        json.Key("Name");
        json.String(material.Name);
        json.Key("MinBurnEnergy");
        json.Number(material.MinBurnEnergy);
        json.Key("FireSpeed");
        json.Number(material.FireSpeed);
        json.Key("SpecBurnSpeed");
        json.Number(material.SpecBurnSpeed);
        json.EndObject();
      }
      json.EndArray();
    }};

// The fire-load slots, sections "FLoad<i>".
const FieldBlock<P> kFireLoadSlots{
    [](P& p, const IniFile& ini, LoadNotes& notes) {
      // The slot count is fixed by p.FireLoads. A missing section leaves the slot at
      // kNoFireLoadIndex with mass 0.
      for (std::size_t i = 0; i < p.FireLoads.size(); ++i) {
        const std::string section = Indexed("FLoad", i);
        p.FireLoads[i].Index = ReadIntegerKey(ini, section, "Indx", kNoFireLoadIndex, notes);
        p.FireLoads[i].Mass = ReadNumberKey(ini, section, "Mass", 0, notes);
      }
    },
    [](const P& p, IniFile& ini, char separator) {
      for (std::size_t i = 0; i < p.FireLoads.size(); ++i) {
        const std::string section = Indexed("FLoad", i);
        ini.WriteInteger(section, "Indx", p.FireLoads[i].Index);
        ini.WriteFloat(section, "Mass", p.FireLoads[i].Mass, separator);
      }
    },
    [](const P& p, JsonWriter& json) {
      json.Key("FireLoads");
      json.BeginArray();
      for (const FireLoadSlot& slot : p.FireLoads) {
        json.BeginObject();
        json.Key("Index");
        json.Integer(slot.Index);
        json.Key("Mass");
        json.Number(slot.Mass);
        json.EndObject();
      }
      json.EndArray();
    }};

// The network, sections "Shaft<i>" up to the first missing one. The JSON has
// the sections with their results, outside the inputs.
const FieldBlock<P> kNetworkSections{
    [](P& p, const IniFile& ini, LoadNotes& notes) {
      // Cleared first, so the file's network fully replaces the current one, and a file without
      // "Shaft0" leaves no sections.
      p.Sections.clear();
      for (std::size_t i = 0;; ++i) {
        const std::string section = Indexed("Shaft", i);
        if (!ini.HasSection(section)) break;
        Ychastok_record r;
        r.Storey = ReadTextKey(ini, section, "Storey", "", notes);
        // A key missing from a present Shaft section takes these k-prefixed defaults. The
        // materials default to the letter "-" before DuctMaterialNameFromLetter maps it.
        r.ValveW = ReadIntegerKey(ini, section, "ValveW", kDefaultValveWidth, notes);
        r.ValveH = ReadIntegerKey(ini, section, "ValveH", kDefaultValveHeight, notes);
        r.ValveA = ReadNumberKey(ini, section, "ValveA", kDefaultValveArea, notes);
        r.ValveZ = ReadNumberKey(ini, section, "ValveZ", kDefaultValveZeta, notes);
        SetHorizontalMaterial(
            r, DuctMaterialNameFromLetter(ReadTextKey(ini, section, "HMtrl", "-", notes)));
        r.HF = ReadNumberKey(ini, section, "HF", kDefaultPartSection, notes);
        r.HL = ReadNumberKey(ini, section, "HL", 0, notes);
        r.HZ = ReadNumberKey(ini, section, "HZ", 0, notes);
        SetVerticalMaterial(
            r, DuctMaterialNameFromLetter(ReadTextKey(ini, section, "VMtrl", "-", notes)));
        r.VF = ReadNumberKey(ini, section, "VF", kDefaultPartSection, notes);
        r.VL = ReadNumberKey(ini, section, "VL", kDefaultVerticalLength, notes);
        r.VZ = ReadNumberKey(ini, section, "VZ", 0, notes);
        // Sections are appended in file order, so Shaft<i> becomes section i+1 in the 1-based
        // numbering used by the section checks.
        p.Sections.push_back(std::move(r));
      }
    },
    [](const P& p, IniFile& ini, char separator) {
      for (std::size_t i = 0; i < p.Sections.size(); ++i) {
        const Ychastok_record& r = p.Sections[i];
        const std::string section = Indexed("Shaft", i);
        ini.WriteString(section, "Storey", r.Storey);
        ini.WriteInteger(section, "ValveW", r.ValveW);
        ini.WriteInteger(section, "ValveH", r.ValveH);
        ini.WriteFloat(section, "ValveA", r.ValveA, separator);
        ini.WriteFloat(section, "ValveZ", r.ValveZ, separator);
        // Materials are stored as the letter of their code, the form the loader turns back with
        // DuctMaterialNameFromLetter.
        ini.WriteString(section, "HMtrl", DuctMaterialLetter(r.HMtrlCode));
        ini.WriteFloat(section, "HF", r.HF, separator);
        ini.WriteFloat(section, "HL", r.HL, separator);
        ini.WriteFloat(section, "HZ", r.HZ, separator);
        ini.WriteString(section, "VMtrl", DuctMaterialLetter(r.VMtrlCode));
        ini.WriteFloat(section, "VF", r.VF, separator);
        ini.WriteFloat(section, "VL", r.VL, separator);
        ini.WriteFloat(section, "VZ", r.VZ, separator);
      }
    },
    nullptr};

// Passed as the last member of the FirePower, SmokePerimeter and SmokeArea fields, the three
// values the car park types.
bool IsParking(const P& p) { return p.CalcVariant == SmokeVariant::kParking; }

// Car parks type the heat release power and the smoke layer; the hall
// calculation computes them, so they are results there.
const std::array<SmokeField, 32> kFields{{
    {"ProjectName", "Project", "Name", &P::ProjectName},
    {"", "Room", "Variant", kVariantCode},
    {"Living", "Room", "Living", &P::Living},
    {"InTown", "Room", "InTown", &P::InTown},
    {"AUPT", "Room", "AUPT", kAuptCode},
    {"RoomSizeVariant", "Room", "RSVrnt", kRoomSizeCode},
    {"RoomL", "Room", "RoomL", &P::RoomL},
    {"RoomW", "Room", "RoomW", &P::RoomW},
    {"RoomH", "Room", "RoomH", &P::RoomH},
    {"FloorA", "Room", "FloorA", &P::FloorA},
    {"", "Room", "", kOpenings},
    {"NoSmkH", "Room", "NoSmkH", &P::NoSmkH},
    {"AirTemp", "Room", "AirTmp", &P::AirTemp, FieldUnit::kKelvin},
    {"", "FLoad#", "", kFireLoadSlots},
    {"", "UFLoad#", "", kUserMaterials},
    {"FirePower", "FLoad", "FHPwr", &P::FirePower, FieldUnit::kPlain, IsParking},
    {"CrdrL", "Corridor", "CrdrL", &P::CrdrL},
    {"CrdrA", "Corridor", "CrdrA", &P::CrdrA},
    {"DoorA", "Corridor", "DoorA", &P::DoorA},
    {"DoorH", "Corridor", "DoorH", &P::DoorH},
    {"CrdrH", "Corridor", "CrdrH", &P::CrdrH},
    {"Floor1Lvl", "Corridor", "Floor1Lvl", &P::Floor1Lvl},
    {"BurnK", "FPlace", "BurnK", &P::BurnK},
    {"HeatK", "FPlace", "HeatK", &P::HeatK},
    {"ISmkW", "FPlace", "ISmkW", &P::ISmkW},
    {"GlrSmkH", "FPlace", "GlrSmkH", &P::GlrSmkH},
    {"GTopH", "FPlace", "GTopH", &P::GTopH},
    {"SmokePerimeter", "", "", &P::SmokePerimeter, FieldUnit::kPlain, IsParking},
    {"SmokeArea", "", "", &P::SmokeArea, FieldUnit::kPlain, IsParking},
    {"OutAirTemp", "Outside", "AirTmp", &P::OutAirTemp, FieldUnit::kKelvin},
    {"WindSpeed", "Outside", "WindSpeed", &P::WindSpeed},
    {"", "Shaft#", "", kNetworkSections},
}};

// The nine section names in file order. User materials come before the single "FLoad" section and
// the fire-load slots, unlike their order in kFields.
const std::array<std::string_view, 9> kLayout{"Project",  "Room",   "UFLoad#", "FLoad", "FLoad#",
                                              "Corridor", "FPlace", "Outside", "Shaft#"};

// ------------------------------------------------------------ boxes

using C = SmokeChoices;

// Turns a page enum into the int page number the box table holds.
constexpr int View(SmokePageView view) { return static_cast<int>(view); }

// ByLengths is the exact negation of ByFloorArea, so for any choice just one of the kRoomL and
// kFloorA boxes passes its predicates.
bool ByLengths(const C& c) { return c.RoomSizeVariant != kRoomSizeFloorArea; }
bool ByFloorArea(const C& c) { return c.RoomSizeVariant == kRoomSizeFloorArea; }
bool HasRoomSmokeLayer(const C& c) { return SmokeLayerIsInRoom(c.Variant); }
bool IsCorridor(const C& c) { return c.Variant == SmokeVariant::kCorridor; }
bool ParkingChosen(const C& c) { return c.Variant == SmokeVariant::kParking; }
bool NotParking(const C& c) { return c.Variant != SmokeVariant::kParking; }
bool GalleryChosen(const C& c) { return c.Variant == SmokeVariant::kGallery; }

constexpr FieldUnit kPlain = FieldUnit::kPlain;
constexpr FieldUnit kKelvin = FieldUnit::kKelvin;
constexpr BoxFilter kDecimal = BoxFilter::kDecimal;

// Page numbers computed once for the rows of kBoxes.
const int kRoomPage = View(SmokePageView::kBurningRoom);
const int kFireLoadPage = View(SmokePageView::kFireLoad);
const int kCorridorPage = View(SmokePageView::kCorridor);
const int kFirePlacePage = View(SmokePageView::kFirePlace);
const int kParkingPage = View(SmokePageView::kParking);
const int kNetworkPage = View(SmokePageView::kNetwork);

// The first size box stands for a or F_f, as the size list says; H_НЗ and r
// have a box on two pages each, and the one of the chosen variant is saved.
const std::array<SmokeBox, kSmokeEditCount> kBoxes{{
    {SmokeEdit::kRoomL, &P::RoomL, kPlain, kDecimal, kRoomPage, ByLengths, ByLengths},
    {SmokeEdit::kFloorA, &P::FloorA, kPlain, kDecimal, kRoomPage, ByFloorArea, ByFloorArea},
    {SmokeEdit::kRoomW, &P::RoomW, kPlain, kDecimal, kRoomPage},
    {SmokeEdit::kRoomH, &P::RoomH, kPlain, kDecimal, kRoomPage},
    {SmokeEdit::kNoSmkH, &P::NoSmkH, kPlain, kDecimal, kRoomPage, HasRoomSmokeLayer,
     HasRoomSmokeLayer},
    {SmokeEdit::kFirePower, &P::FirePower, kPlain, kDecimal, kFireLoadPage, ParkingChosen},
    {SmokeEdit::kAirTemp, &P::AirTemp, kKelvin, kDecimal, kFireLoadPage},
    {SmokeEdit::kCrdrL, &P::CrdrL, kPlain, kDecimal, kCorridorPage},
    {SmokeEdit::kCrdrA, &P::CrdrA, kPlain, kDecimal, kCorridorPage},
    {SmokeEdit::kDoorA, &P::DoorA, kPlain, kDecimal, kCorridorPage},
    {SmokeEdit::kDoorH, &P::DoorH, kPlain, kDecimal, kCorridorPage},
    {SmokeEdit::kCrdrH, &P::CrdrH, kPlain, kDecimal, kCorridorPage},
    {SmokeEdit::kCrdrNoSmkH, &P::NoSmkH, kPlain, kDecimal, kCorridorPage, nullptr, IsCorridor},
    {SmokeEdit::kFloor1Lvl, &P::Floor1Lvl, kPlain, kDecimal, kCorridorPage},
    {SmokeEdit::kBurnK, &P::BurnK, kPlain, kDecimal, kFirePlacePage},
    {SmokeEdit::kHeatK, &P::HeatK, kPlain, kDecimal, kFirePlacePage, nullptr, NotParking},
    {SmokeEdit::kISmkW, &P::ISmkW, kPlain, kDecimal, kFirePlacePage, GalleryChosen},
    {SmokeEdit::kGlrSmkH, &P::GlrSmkH, kPlain, kDecimal, kFirePlacePage, GalleryChosen},
    {SmokeEdit::kGTopH, &P::GTopH, kPlain, kDecimal, kFirePlacePage, GalleryChosen},
    {SmokeEdit::kSmokePerimeter, &P::SmokePerimeter, kPlain, kDecimal, kParkingPage, nullptr,
     nullptr, false},
    {SmokeEdit::kSmokeArea, &P::SmokeArea, kPlain, kDecimal, kParkingPage, nullptr, nullptr, false},
    {SmokeEdit::kParkingHeatK, &P::HeatK, kPlain, kDecimal, kParkingPage, nullptr, ParkingChosen},
    {SmokeEdit::kOutAirTemp, &P::OutAirTemp, kKelvin, kDecimal, kNetworkPage},
    {SmokeEdit::kWindSpeed, &P::WindSpeed, kPlain, kDecimal, kNetworkPage},
}};

}  // namespace

// Exposes kFields as a read-only span.
std::span<const SmokeField> SmokeFields() { return kFields; }

std::string OpeningKey(std::size_t row, int column) {
  // Row 2, width column gives "Door2W". Any column other than kOpeningWidthColumn gives the "H"
  // key.
  return "Door" + std::to_string(row) + (column == kOpeningWidthColumn ? "W" : "H");
}

std::span<const std::string_view> SmokeFileLayout() { return kLayout; }

// Exposes kBoxes as a read-only span.
std::span<const SmokeBox> SmokeBoxes() { return kBoxes; }

const SmokeBox& SmokeBoxOf(SmokeEdit edit) {
  // A linear search over the kSmokeEditCount boxes. An edit without a box would get
  // kBoxes.front(), the kRoomL box.
  for (const SmokeBox& box : kBoxes) {
    if (box.edit == edit) return box;
  }
  return kBoxes.front();  // every edit has a box (a test checks it)
}

}  // namespace loris
