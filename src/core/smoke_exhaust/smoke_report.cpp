/*
 * Builds the RTF pieces of the smoke exhaust report. SmokeReport keeps three separate buffers
 * (text, formula, closing) and assembles them into the document buffer the viewer shows. The free
 * functions fill those buffers: the preamble, the room geometry block, and, in smoke_lines, one
 * input line or group per function through a FormulaWriter. Start has to run before a new walk
 * appends its lines, so the previous walk's text, formula and closing parts are gone. Show has to
 * run after appending, because the document holds only what the buffers held at that call.
 */
#include "smoke_exhaust/smoke_report.h"

#include <string>
#include <string_view>

#include "common/number_format.h"
#include "reports/formula_writer.h"
#include "smoke_exhaust/smoke_physics.h"

namespace loris {

// Show follows Start at once, so a new window already has a document: header, preamble, the
// separating "\par " and the closing brace, with no formula or closing part.
SmokeReport::SmokeReport() {
  Start();
  Show();
}

// The text buffer is cleared before the preamble goes in, so repeated "Далее" presses never stack
// preambles. The closing buffer is cleared too, so an accepted-fan line from an earlier
// calculation does not outlive it.
void SmokeReport::Start() {
  text_.Clear();
  AddSmokeReportPreamble(text_);
  formula_.Clear();
  closing_.Clear();
}

// Empty buffers are skipped, but the "\par " between the text and formula parts is written on
// every call. The formula part always follows the input lines, and the closing lines always come
// last.
void SmokeReport::Show() {
  RTFBegin(document_);
  if (text_.Size() > 0) RTFAddBuffer(document_, text_);
  RTFAddRaw(document_, "\\par ");
  if (formula_.Size() > 0) RTFAddBuffer(document_, formula_);
  if (closing_.Size() > 0) RTFAddBuffer(document_, closing_);
  RTFFinish(document_);
}

// The "\par" inside the title breaks it over two lines. The heading uses RtfSectionText::kHex, the
// same hex route as the Cyrillic captions below.
void AddSmokeReportPreamble(RtfDocument& text) {
  RTFAddProgramNote(text);
  RTFAddTitle(text, "РАСЧЕТ СИСТЕМЫ ВЫТЯЖНОЙ\\par ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ");
  RTFAddSection(text, "ИСХОДНЫЕ ДАННЫЕ", RtfSectionText::kHex);
}

// All five numbers are formatted with Cut2 before any branch. The printed results are
// project.FloorA and the room_volume passed in; nothing is multiplied here, so the caller must
// pass values that agree with the factors shown.
void AddRoomGeometryBlock(RtfDocument& formula, const SmokeProject& project, double room_volume,
                          char separator) {
  const std::string a = Cut2(project.RoomL, separator);
  const std::string b = Cut2(project.RoomW, separator);
  const std::string h = Cut2(project.RoomH, separator);
  const std::string f = Cut2(project.FloorA, separator);
  const std::string v = Cut2(room_volume, separator);
  // Floor-area variant: F_f was entered rather than derived, so only the volume formula V = F_f ·
  // h is written, and the early return skips the a · b line.
  if (project.RoomSizeVariant == kRoomSizeFloorArea) {
    RTFAddRaw(formula, "\\par\\par\\b ");
    RTFAddHexText(formula, "Объем помещения");
    RTFAddRaw(formula, "\\par V\\b0  = F\\sub f\\nosupersub  \\u8729? h = ");
    RTFAddRaw(formula, f + " \\u8729? " + h + " = \\b " + v);
    RTFAddHexText(formula, " м");
    RTFAddRaw(formula, "\\super 3\\nosupersub ");
    return;
  }
  RTFAddRaw(formula, "\\par\\b ");
  RTFAddHexText(formula, "Площадь пола");
  RTFAddRaw(formula, "\\par F\\sub f\\nosupersub\\b0  = a \\u8729? b = ");
  RTFAddRaw(formula, a + " \\u8729? " + b + " = \\b " + f);
  RTFAddHexText(formula, " м");
  RTFAddRaw(formula, "\\super 2\\nosupersub ");
  RTFAddRaw(formula, "\\par\\par\\b ");
  RTFAddHexText(formula, "Объем помещения");
  RTFAddRaw(formula, "\\par V\\b0  = a \\u8729? b \\u8729? h = ");
  RTFAddRaw(formula, a + " \\u8729? " + b + " \\u8729? " + h);
  RTFAddRaw(formula, " = \\b " + v);
  RTFAddHexText(formula, " м");
  RTFAddRaw(formula, "\\super 3\\nosupersub ");
}

namespace smoke_lines {
namespace {

// Unit suffix shared by the valve cross-section in Section.
constexpr std::string_view kSquareMetres = " м\\super 2\\nosupersub ";

// "\par\b " + caption: an input line begins; w.EndLine() ends it.
FormulaWriter& Caption(FormulaWriter& w, std::string_view caption) {
  return w.Raw("\\par\\b ").Raw(caption);
}

}  // namespace

void ProjectName(FormulaWriter& w, std::string_view name) {
  Caption(w, "Наименование проекта:  ").UserText(name).EndLine();
}

// Each long description continues on a second line indented by two tabs. The switch has no
// default, so a value outside the four enumerators leaves text empty and only the caption is
// printed.
void Variant(FormulaWriter& w, SmokeVariant variant) {
  std::string_view text;
  switch (variant) {
    case SmokeVariant::kCorridor:
      text =
          "Удаление дыма из вестибюлей, холлов, коридоров, торговых моллов,"
          "\\par\\tab\\tab атриумов и т.п., смежных с горящим помещением";
      break;
    case SmokeVariant::kRoom:
      text =
          "Удаление дыма из зальных помещений различного назначения и"
          "\\par\\tab\\tab атриумов";
      break;
    case SmokeVariant::kGallery:
      text =
          "Удаление дыма из залов атриумов, при пожаре непосредственно"
          "\\par\\tab\\tab под галереей на уровне основания атриума";
      break;
    case SmokeVariant::kParking:
      text = "Удаление дыма из закрытых надземных и подземных автостоянок";
      break;
  }
  Caption(w, "Вариант:    ").Raw(text).EndLine();
}

void BuildingType(FormulaWriter& w, bool living) {
  Caption(w, "Тип здания:    ").Raw(living ? "Жилое" : "Общественное").EndLine();
}

void Location(FormulaWriter& w, bool in_town) {
  Caption(w, "Местонахождение:    ").Raw(in_town ? "в городе" : "за городом").EndLine();
}

// Only kAuptSprinklers3x3 prints the 3 x 3 m grid; every other value of aupt prints 4 x 4 m.
void Sprinklers(FormulaWriter& w, int aupt) {
  Caption(w, "Система АУПТ:    ")
      .Raw(aupt == kAuptSprinklers3x3 ? "спринклеры 3 x 3 м" : "спринклеры 4 x 4 м")
      .EndLine();
}

void RoomSizeByLengths(FormulaWriter& w, double a, double b, double h) {
  w.InputLine("Размеры помещения, a x b x h:    ", "{2} x {2} x {2} м", a, b, h);
}

void FloorArea(FormulaWriter& w, double floor_area) {
  w.InputLine("Площадь пола, F\\sub f\\nosupersub :    ", "{2} м\\super 2\\nosupersub ",
              floor_area);
}

void MinimalWidth(FormulaWriter& w, double b) {
  w.InputLine("Минимальная ширина, b:    ", "{2} м", b);
}

void RoomHeight(FormulaWriter& w, double h) { w.InputLine("Высота помещения, h:    ", "{2} м", h); }

void OpeningsHeading(FormulaWriter& w) {
  w.Raw("\\par\\b Размеры проемов, A\\sub i\\nosupersub  x H\\sub i\\nosupersub :\\b0\\par ");
}

// A row has no caption or bold, only two tabs. It reads as part of the list only when
// OpeningsHeading was written before it.
void Opening(FormulaWriter& w, double width, double height) {
  w.Raw("\\tab\\tab ").Number("{2} x {2} м", width, height).Raw("\\par ");
}

void NoSmokeZoneHeight(FormulaWriter& w, double h_nz) {
  w.InputLine("Высота незадымляемой зоны, H\\sub НЗ\\nosupersub :    ", "{2} м", h_nz);
}

void RoomSmokeLayer(FormulaWriter& w, double h_sm) {
  w.InputLine(
      "Предельная толщина дымового слоя, H\\sub sm\\nosupersub  = "
      "(h - H\\sub НЗ\\nosupersub ):    ",
      "{2} м", h_sm);
}

void FirePower(FormulaWriter& w, double q_f) {
  w.InputLine("Мощность тепловыделения, Q\\sub f\\nosupersub :    ", "{2} кВт", q_f);
}

void FireLoadsHeading(FormulaWriter& w) { w.Raw("\\par\\b Горючие вещества:\\b0\\par "); }

// The material name goes through UserText because it can carry a suffix the user typed. The
// second, indented line takes Q_н and ψ from the catalogue, not from the project; only the mass
// comes from the caller.
void FireLoadSlot(FormulaWriter& w, const FireLoadCatalogue& catalogue, int index, double mass) {
  w.Raw("\\tab ").UserText(catalogue.GetReportName(index)).Raw("\\par \\tab     ");
  w.Number("m\\sub i\\nosupersub  = {2} кг      Q\\sub нi\\nosupersub  = {s} МДж/кг", mass,
           catalogue.GetMinBurnEnergy(index));
  w.Number("      \\u0936?\\sub i\\nosupersub  = {s} кг/м\\super 2\\nosupersub /с",
           catalogue.GetSpecBurnSpeed(index));
  w.Raw("\\par ");
}

void RoomAirTemperature(FormulaWriter& w, double celsius) {
  w.InputLine("Температура воздуха в помещении, t\\sub r\\nosupersub :    ", "{2} °C", celsius);
}

// The value is the kWoodHeatOfCombustion constant, not a project input. "(константа)" follows \b0
// so it prints unbolded.
void WoodHeatOfCombustion(FormulaWriter& w) {
  w.InputLine("Теплота сгорания дерева, Q\\sub нд\\nosupersub :    ", "{2} МДж/кг \\b0 (константа)",
              kWoodHeatOfCombustion);
}

void SmokeK(FormulaWriter& w, double k_sm) {
  w.InputLine("Коэффициент, k\\sub sm\\nosupersub :    ", "{2}", k_sm);
}

void CorridorLength(FormulaWriter& w, double l_c) {
  w.InputLine("Длина коридора, l\\sub c\\nosupersub :    ", "{2} м", l_c);
}

void CorridorArea(FormulaWriter& w, double a_c) {
  w.InputLine("Площадь коридора, A\\sub c\\nosupersub:    ", "{2} м\\super 2\\nosupersub ", a_c);
}

void ExitDoorArea(FormulaWriter& w, double a_d) {
  w.InputLine("Площадь двери при выходе из коридора, A\\sub d\\nosupersub:    ",
              "{2} м\\super 2\\nosupersub ", a_d);
}

void DoorHeight(FormulaWriter& w, double h_d) {
  w.InputLine("Высота двери, H\\sub d\\nosupersub :    ", "{2} м", h_d);
}

void CorridorHeight(FormulaWriter& w, double h_k) {
  w.InputLine("Высота потолка коридора, h\\sub к\\nosupersub :    ", "{2} м", h_k);
}

// Same caption and format as the room's no-smoke-zone line; only the page it is written for
// differs.
void CorridorNoSmokeZoneHeight(FormulaWriter& w, double h_nz) { NoSmokeZoneHeight(w, h_nz); }

// Differs from RoomSmokeLayer only in the formula shown: the corridor ceiling height h_к takes the
// place of h.
void CorridorSmokeLayer(FormulaWriter& w, double h_sm) {
  w.InputLine(
      "Предельная толщина дымового слоя, H\\sub sm\\nosupersub  = "
      "(h\\sub к\\nosupersub  - H\\sub НЗ\\nosupersub ):    ",
      "{2} м", h_sm);
}

void FirstStoreyLevel(FormulaWriter& w, double h_1) {
  w.InputLine("Отметка первого обслуживаемого этажа, h\\sub 1\\nosupersub :    ", "{2} м", h_1);
}

void BurnK(FormulaWriter& w, double eta) {
  w.InputLine("Полнота сгорания, \\u0951?:    ", "{2}", eta);
}

void HeatK(FormulaWriter& w, double r) {
  w.InputLine("Коэффициент теплопотерь на излучение, r:    ", "{2}", r);
}

void InitialSmokeWidth(FormulaWriter& w, double width) {
  w.InputLine("Начальная ширина струи дыма, W:    ", "{2} м", width);
}

void GallerySmokeHeight(FormulaWriter& w, double z_b) {
  w.InputLine(
      "Высота от потолка галереи до нижней границы дымового слоя, "
      "Z\\sub b\\nosupersub :    ",
      "{2} м", z_b);
}

void GalleryTopHeight(FormulaWriter& w, double h_g) {
  w.InputLine("Высота до потолка галереи, H\\sub g\\nosupersub :    ", "{2} м", h_g);
}

void SmokePerimeter(FormulaWriter& w, double l_sm) {
  w.InputLine(
      "Макс. периметр горизонтального сечения дымового слоя, "
      "l\\sub sm\\nosupersub :    ",
      "{2} м", l_sm);
}

void SmokeArea(FormulaWriter& w, double a_sm) {
  w.InputLine(
      "Эквивалентная площадь горизонтального сечения дымового слоя, "
      "A\\sub sm\\nosupersub :    ",
      "{2} м\\super 2\\nosupersub ", a_sm);
}

void OutsideAirTemperature(FormulaWriter& w, double celsius) {
  w.InputLine("Температура наружного воздуха, t\\sub Н\\nosupersub :    ", "{2} °C", celsius);
}

void WindSpeed(FormulaWriter& w, double v) {
  w.InputLine("Скорость ветра, V\\sub В\\nosupersub :    ", "{2} м/с", v);
}

// The total goes in brackets on the caption line; the Section calls follow it.
void SectionsHeading(FormulaWriter& w, int count) {
  Caption(w, "Участки сети вытяжной противодымной вентиляции (всего ")
      .Count(count)
      .Raw(")")
      .EndLine();
}

// The name line always comes first; the storey name is added after " - " only when it is not
// empty.
void Section(FormulaWriter& w, const Ychastok_record& section, int k, int n) {
  w.Raw("Участок ").Count(k);
  if (!section.Storey.empty()) w.Raw(" - ").UserText(section.Storey);
  w.Raw(":\\par ");
  // Example: with n = 3, sections 1 and 2 get a valve line and section 3 does not; with n = 1, the
  // single section gets one.
  if (k < n || n == 1) {
    w.Raw("    Клапан ").Count(section.ValveW).Raw(" x ").Count(section.ValveH);
    w.Number(" мм,     Сечение {3}", section.ValveA).Raw(kSquareMetres).Raw("\\par ");
  }
  // A horizontal part with zero area or zero length is left out entirely, including its material
  // and k_c.
  if (section.HF > 0 && section.HL > 0) {
    w.Raw("    Горизонтальный участок\\par ");
    w.Number(
        "\\tab F\\sub ВВ\\nosupersub  = {2} м\\super 2\\nosupersub ,"
        "     L\\sub ВВ\\nosupersub  = {2} м,     \\u0950?\\sub ВВ\\nosupersub  = {2},     ",
        section.HF, section.HL, section.HZ);
    w.UserText(section.HMtrl).Number(",     k\\sub c\\nosupersub  = {2}\\par ", section.HMtrlK);
  }
  // The vertical part follows the same rule as the horizontal one, with the shaft values VF, VL,
  // VZ and its own material.
  if (section.VF > 0 && section.VL > 0) {
    w.Raw("    Вертикальный участок\\par ");
    w.Number(
        "\\tab F\\sub Ш\\nosupersub  = {2} м\\super 2\\nosupersub ,"
        "     L\\sub Ш\\nosupersub  = {2} м,     \\u0950?\\sub Ш\\nosupersub  = {2},     ",
        section.VF, section.VL, section.VZ);
    w.UserText(section.VMtrl).Number(",     K\\sub c\\nosupersub  = {2}\\par ", section.VMtrlK);
  }
}

}  // namespace smoke_lines

}  // namespace loris
