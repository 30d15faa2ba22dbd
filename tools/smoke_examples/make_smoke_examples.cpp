// Writes the example smoke exhaust projects of data/examples through the
// project writer of the core, then walks each through the wizard with the
// calculation and prints its main results; stops with status 1 when a
// project does not calculate to the end.
//
//   make_smoke_examples data/examples
//
// The files are written with the decimal comma, as on a Russian system, and
// with a fixed creation stamp, so that running the tool again gives the same
// bytes.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/network_sections.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_wizard.h"
#include "smoke_exhaust/valve_areas.h"

namespace {

using namespace loris;

constexpr char kSeparator = ',';
constexpr const char* kCreated = "01.06.2024 12:00:00";

// Material indices of the fire-load catalogue (row number − 1).
constexpr int kOffice = 6;   // "Кабинет; мебель + бумага"
constexpr int kCarpet = 64;  // "Отделка; ковролин"
constexpr int kShops = 75;   // "Магазины"
constexpr int kFurniturePaper = 65;  // "Мебель+бумага (0.8) + ковровое покрытие (0.2)"

struct Duct {
  double length;  // m
  double area;    // m²
  double zeta;    // –
  const char* material;
};

struct Storey {
  std::string name;
  Duct horizontal;
  Duct vertical;
};

// A room variant has no openings: the default door row is emptied.
void NoOpenings(SmokeWizard& w) {
  w.SetOpeningText(0, 0, "");
  w.SetOpeningText(0, 1, "");
}

// Appends one section per storey through the section dialog's values, with
// the same valve on every storey.
void AddNetwork(SmokeProject& project, int valve_w, int valve_h, double valve_zeta,
                const std::vector<Storey>& storeys) {
  SectionDialogValues values;
  PrepareAddDialog(project.Sections, values);
  values.valve_w = valve_w;
  values.valve_h = valve_h;
  values.valve_area = LookupValveArea(valve_w, valve_h);
  values.valve_zeta = valve_zeta;
  for (const Storey& storey : storeys) {
    values.name = storey.name;
    const auto part = [](DuctPartDialogValues& to, const Duct& from) {
      to.length = from.length;
      to.section = from.area;
      to.zeta = from.zeta;
      to.material = from.material;
      to.material_k = DuctMaterialK(DuctMaterialCode(from.material));
    };
    part(values.horizontal, storey.horizontal);
    part(values.vertical, storey.vertical);
    AppendSections(project.Sections, values);
  }
}

struct Example {
  const char* file;
  std::function<void(SmokeWizard&)> fill;
};

// Offices on storeys 2 to 9; the corridor of the 2nd storey next to a
// burning office, a concrete shaft with a valve on each storey and a roof
// fan.
void OfficeCorridor(SmokeWizard& w) {
  w.SetProjectNameText("Офисный центр «Северный». Коридор 2 этажа");
  w.SelectVariant(SmokeVariant::kCorridor);
  w.SelectLiving(false);
  w.SetText(SmokeEdit::kRoomL, "6");
  w.SetText(SmokeEdit::kRoomW, "4,5");
  w.SetText(SmokeEdit::kRoomH, "3,3");
  w.SetOpeningText(0, 0, "0,9");  // door
  w.SetOpeningText(0, 1, "2,1");
  w.SetOpeningText(1, 0, "1,5");  // two windows
  w.SetOpeningText(1, 1, "1,5");
  w.SetOpeningText(2, 0, "1,5");
  w.SetOpeningText(2, 1, "1,5");
  SmokeProject& p = w.Project();
  p.FireLoads[0].Index = kOffice;
  w.SetMassText(0, "350");
  p.FireLoads[1].Index = kCarpet;
  w.SetMassText(1, "40");
  w.SetText(SmokeEdit::kAirTemp, "20");
  w.SetText(SmokeEdit::kCrdrL, "42");
  w.SetText(SmokeEdit::kCrdrA, "84");
  w.SetText(SmokeEdit::kDoorA, "2,31");
  w.SetText(SmokeEdit::kDoorH, "2,1");
  w.SetText(SmokeEdit::kCrdrH, "3");
  w.SetText(SmokeEdit::kCrdrNoSmkH, "1,5");
  w.SetText(SmokeEdit::kFloor1Lvl, "3,6");
  w.SetText(SmokeEdit::kOutAirTemp, "-26");
  w.SetText(SmokeEdit::kWindSpeed, "4,9");
  std::vector<Storey> storeys;
  for (int storey = 2; storey <= 8; ++storey) {
    storeys.push_back(
        {std::to_string(storey) + " этаж", {3.5, 0.36, 1.2, "Металл"}, {3.6, 0.5, 0, "Бетон"}});
  }
  // The top storey: the duct from the shaft to the roof fan and the shaft
  // part above the top valve.
  storeys.push_back({"9 этаж", {4, 0.36, 1.5, "Металл"}, {4.5, 0.5, 0, "Бетон"}});
  AddNetwork(p, 600, 600, 1.8, storeys);
}

// The sales hall on the ground floor of a four-storey shopping centre, given
// by its lengths, without sprinklers.
void ShoppingHall(SmokeWizard& w) {
  w.SetProjectNameText("Торговый центр «Радуга». Торговый зал 1 этажа");
  w.SelectVariant(SmokeVariant::kRoom);
  NoOpenings(w);
  w.SelectInTown(true);
  w.SelectAupt(kAuptNone);
  w.SetText(SmokeEdit::kRoomL, "48");
  w.SetText(SmokeEdit::kRoomW, "30");
  w.SetText(SmokeEdit::kRoomH, "6");
  w.SetText(SmokeEdit::kNoSmkH, "2,5");
  SmokeProject& p = w.Project();
  p.FireLoads[0].Index = kShops;
  w.SetMassText(0, "15000");
  w.SetText(SmokeEdit::kAirTemp, "18");
  w.SetText(SmokeEdit::kBurnK, "0,85");
  w.SetText(SmokeEdit::kHeatK, "0,7");
  w.SetText(SmokeEdit::kOutAirTemp, "-26");
  w.SetText(SmokeEdit::kWindSpeed, "4,9");
  std::vector<Storey> storeys;
  for (int storey = 1; storey <= 3; ++storey) {
    storeys.push_back(
        {std::to_string(storey) + " этаж", {10, 1.2, 1.8, "Металл"}, {6, 2.0, 0, "Бетон"}});
  }
  storeys.push_back({"4 этаж", {6, 1.2, 1.2, "Металл"}, {3.5, 2.0, 0, "Бетон"}});
  AddNetwork(p, 1500, 1000, 1.8, storeys);
}

// A five-tier atrium of an office centre, fire under the first gallery,
// sprinklers 4 x 4 m; the room is given by its floor area and width.
void AtriumGallery(SmokeWizard& w) {
  w.SetProjectNameText("Бизнес-центр «Меридиан». Атриум, пожар под галереей 1 яруса");
  w.SelectVariant(SmokeVariant::kGallery);
  NoOpenings(w);
  w.SelectInTown(true);
  w.SelectAupt(kAuptSprinklers4x4);
  w.Project().RoomL = 24;  // kept with the floor area: 24 x 18 m
  w.SelectRoomSizeVariant(kRoomSizeFloorArea);
  w.SetText(SmokeEdit::kFloorA, "432");
  w.SetText(SmokeEdit::kRoomW, "18");
  w.SetText(SmokeEdit::kRoomH, "18");
  w.SetText(SmokeEdit::kNoSmkH, "10");
  SmokeProject& p = w.Project();
  p.FireLoads[0].Index = kFurniturePaper;
  w.SetMassText(0, "2500");
  w.SetText(SmokeEdit::kAirTemp, "20");
  w.SetText(SmokeEdit::kBurnK, "0,85");
  w.SetText(SmokeEdit::kHeatK, "0,75");
  w.SetText(SmokeEdit::kISmkW, "1");
  w.SetText(SmokeEdit::kGlrSmkH, "6");
  w.SetText(SmokeEdit::kGTopH, "4");
  w.SetText(SmokeEdit::kOutAirTemp, "-28");
  w.SetText(SmokeEdit::kWindSpeed, "3,8");
  std::vector<Storey> storeys;
  for (int tier = 1; tier <= 4; ++tier) {
    storeys.push_back(
        {std::to_string(tier) + " ярус", {4, 2.25, 1.0, "Металл"}, {3.6, 3.0, 0, "Бетон"}});
  }
  storeys.push_back({"5 ярус", {5, 2.25, 1.4, "Металл"}, {2.5, 3.0, 0, "Бетон"}});
  AddNetwork(p, 1500, 1500, 1.8, storeys);
}

// Three underground levels of a car park under a residential complex; one
// smoke zone of 2400 m² per level, a brick shaft rising above the ground.
void UndergroundCarPark(SmokeWizard& w) {
  w.SetProjectNameText("Жилой комплекс «Озёрный». Подземная автостоянка, уровень -3");
  w.SelectVariant(SmokeVariant::kParking);
  NoOpenings(w);
  w.Project().RoomL = 60;  // kept with the floor area: 60 x 40 m
  w.SelectRoomSizeVariant(kRoomSizeFloorArea);
  w.SetText(SmokeEdit::kFloorA, "2400");
  w.SetText(SmokeEdit::kRoomW, "40");
  w.SetText(SmokeEdit::kRoomH, "3,3");
  w.SetText(SmokeEdit::kNoSmkH, "2");
  w.SetText(SmokeEdit::kFirePower, "5000");
  w.SetText(SmokeEdit::kAirTemp, "5");
  w.SetText(SmokeEdit::kParkingHeatK, "0,75");
  w.SetText(SmokeEdit::kOutAirTemp, "-26");
  w.SetText(SmokeEdit::kWindSpeed, "4,9");
  AddNetwork(w.Project(), 1000, 1000, 1.8,
             {{"Уровень -3", {6, 0.8, 1.2, "Металл"}, {3.3, 1.2, 0, "Кирпич"}},
              {"Уровень -2", {6, 0.8, 1.2, "Металл"}, {3.3, 1.2, 0, "Кирпич"}},
              {"Уровень -1", {8, 0.8, 1.5, "Металл"}, {5.3, 1.2, 0, "Кирпич"}}});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_smoke_examples FOLDER\n");
    return 1;
  }
  const std::string folder = argv[1];
  const Example examples[] = {
      {"office_corridor.smkprj", OfficeCorridor},
      {"shopping_hall.smkprj", ShoppingHall},
      {"atrium_gallery.smkprj", AtriumGallery},
      {"underground_car_park.smkprj", UndergroundCarPark},
  };
  int status = 0;
  for (const Example& example : examples) {
    const std::string path = folder + "/" + example.file;
    SmokeWizard wizard(kSeparator);
    example.fill(wizard);
    if (const std::optional<Message> refused = wizard.SaveProjectFile(path, kCreated)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), refused->text.c_str());
      return 1;
    }

    // What the program makes of the saved file.
    SmokeWizard check(kSeparator);
    check.SetCalculation(CalculateSmokeExhaust);
    if (const std::optional<Message> error = check.LoadProjectFile(path)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error->text.c_str());
      return 1;
    }
    const SmokeWalkResult walk = WalkToCalculation(check);
    const SmokeResults& p = check.Results();
    if (walk.message) {
      std::fprintf(stderr, "%s: stopped on page %d: %s\n", path.c_str(),
                   walk.stopped_page.value_or(0), walk.message->text.c_str());
      status = 1;
      continue;
    }
    const Ychastok_record& first = p.Sections.front();
    const SmokeFanDuty duty = check.FanDuty().value_or(SmokeFanDuty{});
    std::printf(
        "%s\n  G = %.3f kg/s, T_sm = %.1f K, L = %.0f m3/h, valve %.1f m/s, "
        "shaft %.1f m/s\n  fan: L = %.0f m3/h, P = %.0f Pa, T = %.1f K%s\n",
        example.file, p.GSmoke, p.TSmoke, p.LSmoke, first.ValveVel, first.VShaftVel, p.FanFlow,
        p.FanPressure, duty.FanTemp, duty.Hot600 ? ", 600 °C class" : "");
  }
  return status;
}
