#include "smoke_exhaust/smoke_report.h"

#include <string>
#include <string_view>

#include "common/number_format.h"
#include "smoke_exhaust/smoke_physics.h"

namespace loris {

SmokeReport::SmokeReport() {
  Start();
  Show();
}

void SmokeReport::Start() {
  text_.Clear();
  AddSmokeReportPreamble(text_);
  formula_.Clear();
}

void SmokeReport::AddLine(std::string_view line) { RTFAddText(text_, line); }

void SmokeReport::Show() {
  RTFBegin(document_);
  if (text_.Size() > 0) RTFAddBuffer(document_, text_);
  RTFAddRaw(document_, "\\par ");
  if (formula_.Size() > 0) RTFAddBuffer(document_, formula_);
  RTFFinish(document_);
}

void AddSmokeReportPreamble(RtfDocument& text) {
  RTFAddProgramNote(text);
  RTFAddTitle(text, "РАСЧЕТ СИСТЕМЫ ВЫТЯЖНОЙ\\par ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ");
  RTFAddSection(text, "ИСХОДНЫЕ ДАННЫЕ", RtfSectionText::kHex);
}

void AddRoomGeometryBlock(RtfDocument& formula, const SmokeProject& project, double room_volume,
                          char separator) {
  const std::string a = Cut2(project.RoomL, separator);
  const std::string b = Cut2(project.RoomW, separator);
  const std::string h = Cut2(project.RoomH, separator);
  const std::string f = Cut2(project.FloorA, separator);
  const std::string v = Cut2(room_volume, separator);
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

constexpr std::string_view kTail = "\\b0\\par ";
constexpr std::string_view kSquareMetres = " м\\super 2\\nosupersub ";

std::string Metres(double value, char separator) { return Cut2(value, separator) + " м"; }

std::string SquareMetres(double value, char separator) {
  return Cut2(value, separator) + std::string(kSquareMetres);
}

}  // namespace

std::string Line(std::string_view head, std::string_view value_and_unit) {
  return "\\par\\b " + std::string(head) + std::string(value_and_unit) + std::string(kTail);
}

std::string ProjectName(std::string_view name) {
  return Line("Наименование проекта:  ", RtfEscapeUserText(name));
}

std::string Variant(SmokeVariant variant) {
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
  return Line("Вариант:    ", text);
}

std::string BuildingType(bool living) {
  return Line("Тип здания:    ", living ? "Жилое" : "Общественное");
}

std::string Location(bool in_town) {
  return Line("Местонахождение:    ", in_town ? "в городе" : "за городом");
}

std::string Sprinklers(int aupt) {
  return Line("Система АУПТ:    ",
              aupt == kAuptSprinklers3x3 ? "спринклеры 3 x 3 м" : "спринклеры 4 x 4 м");
}

std::string RoomSizeByLengths(double a, double b, double h, char separator) {
  return Line("Размеры помещения, a x b x h:    ",
              Cut2(a, separator) + " x " + Cut2(b, separator) + " x " + Metres(h, separator));
}

std::string FloorArea(double floor_area, char separator) {
  return Line("Площадь пола, F\\sub f\\nosupersub :    ", SquareMetres(floor_area, separator));
}

std::string MinimalWidth(double b, char separator) {
  return Line("Минимальная ширина, b:    ", Metres(b, separator));
}

std::string RoomHeight(double h, char separator) {
  return Line("Высота помещения, h:    ", Metres(h, separator));
}

std::string OpeningsHeading() {
  return "\\par\\b Размеры проемов, A\\sub i\\nosupersub  x H\\sub i\\nosupersub :\\b0\\par ";
}

std::string Opening(double width, double height, char separator) {
  return "\\tab\\tab " + Cut2(width, separator) + " x " + Metres(height, separator) + "\\par ";
}

std::string NoSmokeZoneHeight(double h_nz, char separator) {
  return Line("Высота незадымляемой зоны, H\\sub НЗ\\nosupersub :    ", Metres(h_nz, separator));
}

std::string RoomSmokeLayer(double h_sm, char separator) {
  return Line(
      "Предельная толщина дымового слоя, H\\sub sm\\nosupersub  = "
      "(h - H\\sub НЗ\\nosupersub ):    ",
      Metres(h_sm, separator));
}

std::string FirePower(double q_f, char separator) {
  return Line("Мощность тепловыделения, Q\\sub f\\nosupersub :    ", Cut2(q_f, separator) + " кВт");
}

std::string FireLoadsHeading() { return "\\par\\b Горючие вещества:\\b0\\par "; }

std::string FireLoadSlot(const FireLoadCatalogue& catalogue, int index, double mass,
                         char separator) {
  return "\\tab " + RtfEscapeUserText(catalogue.GetReportName(index)) + "\\par " + "\\tab     " +
         "m\\sub i\\nosupersub  = " + Cut2(mass, separator) + " кг" +
         "      Q\\sub нi\\nosupersub  = " +
         FormatShortest(catalogue.GetMinBurnEnergy(index), separator) + " МДж/кг" +
         "      \\u0936?\\sub i\\nosupersub  = " +
         FormatShortest(catalogue.GetSpecBurnSpeed(index), separator) +
         " кг/м\\super 2\\nosupersub /с" + "\\par ";
}

std::string RoomAirTemperature(double celsius, char separator) {
  return Line("Температура воздуха в помещении, t\\sub r\\nosupersub :    ",
              Cut2(celsius, separator) + " °C");
}

std::string WoodHeatOfCombustion(char separator) {
  return Line("Теплота сгорания дерева, Q\\sub нд\\nosupersub :    ",
              Cut2(kWoodHeatOfCombustion, separator) + " МДж/кг \\b0 (константа)");
}

std::string SmokeK(double k_sm, char separator) {
  return Line("Коэффициент, k\\sub sm\\nosupersub :    ", Cut2(k_sm, separator));
}

std::string CorridorLength(double l_c, char separator) {
  return Line("Длина коридора, l\\sub c\\nosupersub :    ", Metres(l_c, separator));
}

std::string CorridorArea(double a_c, char separator) {
  return Line("Площадь коридора, A\\sub c\\nosupersub:    ", SquareMetres(a_c, separator));
}

std::string ExitDoorArea(double a_d, char separator) {
  return Line("Площадь двери при выходе из коридора, A\\sub d\\nosupersub:    ",
              SquareMetres(a_d, separator));
}

std::string DoorHeight(double h_d, char separator) {
  return Line("Высота двери, H\\sub d\\nosupersub :    ", Metres(h_d, separator));
}

std::string CorridorHeight(double h_k, char separator) {
  return Line("Высота потолка коридора, h\\sub к\\nosupersub :    ", Metres(h_k, separator));
}

std::string CorridorNoSmokeZoneHeight(double h_nz, char separator) {
  return NoSmokeZoneHeight(h_nz, separator);
}

std::string CorridorSmokeLayer(double h_sm, char separator) {
  return Line(
      "Предельная толщина дымового слоя, H\\sub sm\\nosupersub  = "
      "(h\\sub к\\nosupersub  - H\\sub НЗ\\nosupersub ):    ",
      Metres(h_sm, separator));
}

std::string FirstStoreyLevel(double h_1, char separator) {
  return Line("Отметка первого обслуживаемого этажа, h\\sub 1\\nosupersub :    ",
              Metres(h_1, separator));
}

std::string BurnK(double eta, char separator) {
  return Line("Полнота сгорания, \\u0951?:    ", Cut2(eta, separator));
}

std::string HeatK(double r, char separator) {
  return Line("Коэффициент теплопотерь на излучение, r:    ", Cut2(r, separator));
}

std::string InitialSmokeWidth(double w, char separator) {
  return Line("Начальная ширина струи дыма, W:    ", Metres(w, separator));
}

std::string GallerySmokeHeight(double z_b, char separator) {
  return Line(
      "Высота от потолка галереи до нижней границы дымового слоя, "
      "Z\\sub b\\nosupersub :    ",
      Metres(z_b, separator));
}

std::string GalleryTopHeight(double h_g, char separator) {
  return Line("Высота до потолка галереи, H\\sub g\\nosupersub :    ", Metres(h_g, separator));
}

std::string SmokePerimeter(double l_sm, char separator) {
  return Line(
      "Макс. периметр горизонтального сечения дымового слоя, "
      "l\\sub sm\\nosupersub :    ",
      Metres(l_sm, separator));
}

std::string SmokeArea(double a_sm, char separator) {
  return Line(
      "Эквивалентная площадь горизонтального сечения дымового слоя, "
      "A\\sub sm\\nosupersub :    ",
      SquareMetres(a_sm, separator));
}

std::string OutsideAirTemperature(double celsius, char separator) {
  return Line("Температура наружного воздуха, t\\sub Н\\nosupersub :    ",
              Cut2(celsius, separator) + " °C");
}

std::string WindSpeed(double v, char separator) {
  return Line("Скорость ветра, V\\sub В\\nosupersub :    ", Cut2(v, separator) + " м/с");
}

std::string SectionsHeading(int count) {
  return "\\par\\b Участки сети вытяжной противодымной вентиляции (всего " + std::to_string(count) +
         ")" + std::string(kTail);
}

std::string Section(const Ychastok_record& section, int k, int n, char separator) {
  std::string out = "Участок " + std::to_string(k);
  if (!section.Storey.empty()) out += " - " + RtfEscapeUserText(section.Storey);
  out += ":\\par ";
  if (k < n || n == 1) {
    out += "    Клапан " + std::to_string(section.ValveW) + " x " + std::to_string(section.ValveH) +
           " мм,     Сечение " + Cut3(section.ValveA, separator) + std::string(kSquareMetres) +
           "\\par ";
  }
  if (section.HF > 0 && section.HL > 0) {
    out += "    Горизонтальный участок\\par ";
    out += "\\tab F\\sub ВВ\\nosupersub  = " + Cut2(section.HF, separator) +
           " м\\super 2\\nosupersub ," +
           "     L\\sub ВВ\\nosupersub  = " + Cut2(section.HL, separator) + " м," +
           "     \\u0950?\\sub ВВ\\nosupersub  = " + Cut2(section.HZ, separator) + "," + "     " +
           RtfEscapeUserText(section.HMtrl) + "," +
           "     k\\sub c\\nosupersub  = " + Cut2(section.HMtrlK, separator) + "\\par ";
  }
  if (section.VF > 0 && section.VL > 0) {
    out += "    Вертикальный участок\\par ";
    out += "\\tab F\\sub Ш\\nosupersub  = " + Cut2(section.VF, separator) +
           " м\\super 2\\nosupersub ," +
           "     L\\sub Ш\\nosupersub  = " + Cut2(section.VL, separator) + " м," +
           "     \\u0950?\\sub Ш\\nosupersub  = " + Cut2(section.VZ, separator) + "," + "     " +
           RtfEscapeUserText(section.VMtrl) + "," +
           "     K\\sub c\\nosupersub  = " + Cut2(section.VMtrlK, separator) + "\\par ";
  }
  return out;
}

}  // namespace smoke_lines

}  // namespace loris
