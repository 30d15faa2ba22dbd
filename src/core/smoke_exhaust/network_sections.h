#pragma once
// The exhaust network of a smoke exhaust project: an ordered list of sections,
// one per storey served, from the storey on fire (index 0) to the top.
//
// A section is a smoke valve on its storey, a horizontal duct from the valve
// to the shaft and the vertical shaft part that rises to the next section. In
// the last section the horizontal part stands for the duct from the shaft to
// the fan and the vertical part for the ejection part above the top valve.
//
// This file holds the section record, the duct materials, the list commands
// ("Добавить", "Изменить", "Группа", "Удалить") as operations on the list and
// on the working values of the section dialog, and the rows of the section
// grid on page 4.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loris {

// One network section. Inputs first (from `Storey` to `VMtrlCode`, results
// excepted), then what the network calculation fills. A new record is all
// zeros and empty texts.
struct Ychastok_record {
  std::string Storey;          // section name as typed; may be empty
  std::int32_t ValveW = 0;     // mm, valve width A
  std::int32_t ValveH = 0;     // mm, valve height B
  double ValveA = 0;           // m², free flow area F_кл of the valve
  double ValveZ = 0;           // –, local resistance coefficient ζ_кл of the valve
  double ValveS = 0;           // m³/kg, result: air-permeation resistance S_КЛ of a closed valve
  double ValveVel = 0;         // m/s, result: velocity V_кл in the open valve
  double ValveDP = 0;          // Pa, result: loss ΔP_кл in the open valve
  double HL = 0;               // m, length L_ВВ of the horizontal part
  double HF = 0;               // m², cross-section F_ВВ of the horizontal part
  double HZ = 0;               // –, sum of local resistance coefficients ζ_ВВ
  std::string HMtrl;           // material name of the horizontal part, or empty
  std::uint8_t HMtrlCode = 0;  // material code of the horizontal part (0 none, 1..4)
  double HMtrlK = 0;           // –, material coefficient k_c of the horizontal part
  double HDe = 0;              // m, result: equivalent diameter D_ЭВВ
  double HPerim = 0;           // m, result: perimeter π·D_ЭВВ
  double HLeakA = 0;           // –, result: wall leakage coefficient a
  double HLeakB = 0;           // –, result: wall leakage exponent b
  double HLambda = 0;          // –, result: friction coefficient λ_ВВ
  double HDP = 0;              // Pa, result: loss ΔP_ВВ (last section: ΔP_сети to the fan)
  double HLeak = 0;            // kg/s, result: leakage G_фВВ into the horizontal part
  double VL = 0;               // m, length L_Ш of the vertical part
  double VF = 0;               // m², cross-section F_Ш of the vertical part
  double VZ = 0;               // –, sum of local resistance coefficients ζ_Ш
  double VMtrlK = 0;           // –, material coefficient K_c of the vertical part
  std::string VMtrl;           // material name of the vertical part, or empty
  std::uint8_t VMtrlCode = 0;  // material code of the vertical part (0 none, 1..4)
  double VDe = 0;              // m, result: equivalent diameter D_ЭШ
  double VPerim = 0;           // m, result: perimeter π·D_ЭШ
  double VLeakA = 0;           // –, result: wall leakage coefficient a
  double VLeakB = 0;           // –, result: wall leakage exponent b
  double VLambda = 0;          // –, result: friction coefficient λ_Ш
  double Level = 0;            // m, result: level h (last section: ejection level)
  double PWind = 0;            // Pa, result: outside pressure P_НН, windward
  double PLee = 0;             // Pa, result: outside pressure P_НЗ, leeward
  double PIn = 0;              // Pa, result: pressure P_В inside the building
  double PShaft = 0;           // Pa, result: pressure P_Ш in the shaft
  double LeakSum = 0;          // kg/s, result: leakage G_a of this and all lower sections
  double GShaft = 0;           // kg/s, result: mass flow G_Ш in the shaft above
  double TShaft = 0;           // K, result: its temperature T_Ш
  double LShaft = 0;           // m³/h, result: its volume flow L_ПГ
  double VShaftVel = 0;        // m/s, result: velocity V_Ш in the vertical part
  double LeakSpec = 0;         // kg/(s·m²), result: specific wall leakage G_фШуд
  double VLeak = 0;            // kg/s, result: leakage G_фШ into the vertical part
  double ValveLeak = 0;        // kg/s, result: leakage G_фКЛ through the closed valve
  double Leak = 0;             // kg/s, result: total leakage G_ф of the section
  double RhoShaft = 0;         // kg/m³, result: gas density in the shaft at the section
  double VDP = 0;              // Pa, result: loss ΔP_Ш of the vertical part
};

using SectionList = std::vector<Ychastok_record>;

// The valve of a first section, and what a project file leaves out of a
// section: an 800 × 600 mm valve with ζ 1,8, duct parts of the valve's
// cross-section, a vertical part of one storey.
inline constexpr std::int32_t kDefaultValveWidth = 800;   // mm
inline constexpr std::int32_t kDefaultValveHeight = 600;  // mm
inline constexpr double kDefaultValveArea = 0.42;         // m², free area of that valve
inline constexpr double kDefaultValveZeta = 1.8;          // –
inline constexpr double kDefaultPartSection = 0.48;       // m², 0,8 · 0,6
inline constexpr double kDefaultVerticalLength = 3;       // m

// ------------------------------------------------------------ materials

// A duct wall material. The coefficient is shown in the input report and
// saved; the network calculation works from the code.
struct DuctMaterial {
  std::uint8_t code;
  std::string_view name;
  double k;                 // –, coefficient k_c
  std::string_view letter;  // how a project file writes it
};

inline constexpr std::array<DuctMaterial, 4> kDuctMaterials = {{
    {1, "Металл", 1.0, "М"},
    {2, "Бетон", 1.7, "Б"},
    {3, "Кирпич", 2.1, "К"},
    {4, "Штукатурка", 2.7, "Ш"},
}};

// Code of a material name, from its first letter: М 1, Б 2, К 3, Ш 4; any
// other first letter and the empty name give 0 (no material).
std::uint8_t DuctMaterialCode(std::string_view name);

// Coefficient k_c of a material code; 1.0 for no material.
double DuctMaterialK(std::uint8_t code);

// Letter written for a material code: "М", "Б", "К", "Ш", "-" for any other.
std::string_view DuctMaterialLetter(std::uint8_t code);

// Material name for a letter read back: the first character "Б"/"б",
// "К"/"к", "Ш"/"ш" gives concrete, brick, plaster; anything else, the empty
// text included, metal.
std::string_view DuctMaterialNameFromLetter(std::string_view letter);

// Sets the material name and the code and coefficient that follow from it.
void SetHorizontalMaterial(Ychastok_record& record, std::string_view name);
void SetVerticalMaterial(Ychastok_record& record, std::string_view name);

// ------------------------------------------------------------ dialog values

// Name that tells the copying step to keep each section's own name (used
// when a group of sections is edited at once).
inline constexpr std::string_view GroupMarker = "@#$%^&";

enum class SectionDialogMode { kNew = 0, kEdit = 1, kGroup = 2 };

// One duct part as the section dialog hands it over.
struct DuctPartDialogValues {
  double length = 0;        // m; negative: leave the section's value unchanged
  double section = 0;       // m²; negative: unchanged
  double zeta = 0;          // –; negative: unchanged
  std::string material;     // material name; empty: unchanged
  double material_k = 1.0;  // –, coefficient of `material`
};

// The working values of the section dialog: what a command puts in before
// showing it and what "ОК" leaves in it. The dialog keeps them between uses.
struct SectionDialogValues {
  SectionDialogMode mode = SectionDialogMode::kNew;
  std::string name;           // section name, or GroupMarker
  int new_count = 1;          // sections to append, 1..100
  int section_count = 0;      // sections in the list (group mode)
  int current_index = 0;      // 0-based section the command started from
  std::vector<int> chosen;    // 0-based sections chosen in group mode, in order
  int valve_w = 800;          // mm
  int valve_h = 600;          // mm
  double valve_area = 0.453;  // m², free flow area of valve_w x valve_h
  double valve_zeta = 1.8;    // –, ζ_кл
  DuctPartDialogValues horizontal;
  DuctPartDialogValues vertical;
};

// Copies the dialog's values into a record: the name unless it is
// GroupMarker; the valve outside group mode; each length, cross-section and ζ
// that is not negative; each material that is not empty (with its code and
// coefficient).
void CopyDialogIntoRecord(const SectionDialogValues& values, Ychastok_record& record);

// ------------------------------------------------------------ list commands

// "Добавить", before the dialog: empty name, the valve of the last section
// (800 x 600 for an empty list), ζ_кл 1.8, a metal horizontal part of length
// 0 and a metal vertical part of length 3, both of cross-section W·H/10⁶ and
// ζ 0; new mode.
void PrepareAddDialog(const SectionList& sections, SectionDialogValues& values);

// "Добавить", after "ОК": appends `new_count` (1..100) records filled from the
// same values. Returns the index of the last one (the one to select).
int AppendSections(SectionList& sections, const SectionDialogValues& values);

// "Изменить", before the dialog: the record's name, valve size, ζ_кл and both
// parts (length, cross-section, ζ, material name); edit mode, current index.
// False (nothing prepared) when `index` is not a section of the list.
bool PrepareEditDialog(const SectionList& sections, int index, SectionDialogValues& values);

// "Изменить", after "ОК": copies the dialog into the record at `index`.
void ApplyEditDialog(SectionList& sections, int index, const SectionDialogValues& values);

// "Группа", before the dialog: the name of the current section (the first
// when `index` is not a section), group mode, the section count and the
// current index.
void PrepareGroupDialog(const SectionList& sections, int index, SectionDialogValues& values);

// "Группа", after "ОК": copies the dialog into every chosen section in turn.
// Returns the index to select (the dialog's current index).
int ApplyGroupDialog(SectionList& sections, const SectionDialogValues& values);

// "Удалить": the question asked before removing section `index`.
std::string RemoveSectionQuestion(int index);

// "Удалить", after "Да": removes the section and moves the following ones
// down. The grid then selects the same index, which falls back to the first
// section when it is past the end. False (nothing removed) when `index` is
// not a section.
bool RemoveSection(SectionList& sections, int index);

// "Изменить", "Группа" and "Удалить" are enabled exactly when there is a section.
bool SectionEditButtonsEnabled(const SectionList& sections);

// ------------------------------------------------------------ chosen sections

// The sections named by the text of the group list edit («2 4-6, 9»): 0-based
// indices in the order named, a section named twice chosen twice; numbers
// outside 1..count are ignored; a range written backwards («7-3») names its
// first number only.
std::vector<int> ParseChosenSections(std::string_view text, int count);

// The list edit's text for "Все": empty, "1", "1, 2" or "1 - N".
std::string AllSectionsText(int count);

// True for the keys the list edit lets through: digits, space, comma,
// hyphen and backspace.
bool StoreyListKeyAccepted(char32_t key);

// ------------------------------------------------------------ grid

inline constexpr int kSectionGridColumns = 9;
inline constexpr std::array<int, kSectionGridColumns> kSectionGridColumnWidths = {
    63, 40, 62, 54, 79, 65, 2, 2, 2};  // pixels
inline constexpr int kSectionGridFixedRows = 2;
inline constexpr int kSectionGridRowHeight = 20;  // pixels

using SectionGridRow = std::array<std::string, kSectionGridColumns>;

struct SectionGrid {
  std::vector<SectionGridRow> rows;  // the two header rows included
  int selected_row = 2;
};

// The grid for the list, with the row of `wanted_index` selected (row 2, the
// first section, when it is not in the list).
SectionGrid BuildSectionGrid(const SectionList& sections, int wanted_index, char separator);

// The section a grid row belongs to (both rows of a section select it);
// nullopt for a header row or a row past the list.
std::optional<int> SectionOfGridRow(int row, int count);

}  // namespace loris
