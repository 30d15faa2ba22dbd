// Writes the example supply ventilation projects of data/examples through
// the project writer of the core, one per variant, then walks each through
// the wizard to "Расчет" and prints its fan duty; stops with status 1 when a
// project does not calculate to the end.
//
//   make_supply_examples data/examples
//
// The files are written with the decimal comma, as on a Russian system, and
// with a fixed creation stamp, so that running the tool again gives the same
// bytes.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "supply_ventilation/supply_json.h"
#include "supply_ventilation/supply_wizard.h"

namespace {

using namespace loris;
using E = SupplyEdit;

constexpr char kSeparator = ',';
constexpr const char* kCreated = "01.06.2024 12:00:00";

struct Example {
  const char* file;
  std::function<void(SupplyWizard&)> fill;
};

// A 16-storey office building: two stairwells on the outer wall with windows,
// floor exits through single doors, an own outside exit.
void OfficeStairwell(SupplyWizard& w) {
  w.SetProjectName("Бизнес-центр «Орион». Лестничная клетка Н2");
  w.SelectVariant(SupplyVariant::kStairwellAbove);
  w.SelectFlag(SupplyFlag::kSWWithExit, true);
  w.SelectFlag(SupplyFlag::kExitsToSWViaDoor, true);
  w.SelectFlag(SupplyFlag::kDoorGasProof, true);
  w.SetText(E::kOGFloorQty, "16");
  w.SetText(E::kBuildingHeight, "54,6");
  w.SetText(E::kFirstFloorLevel, "0");
  w.SetText(E::kSecondFloorLevel, "4,8");
  w.SetText(E::kOGFloorHeight, "3,3");
  w.SetText(E::kOGStairWellQty, "2");
  w.SetText(E::kInsideAirTemp, "18");
  w.SetText(E::kOutsideAirTemp, "-25");
  w.SetText(E::kWindSpeed, "4,9");
  w.SetText(E::kGasMassExps, "5,2");
  w.SetText(E::kSWProjArea, "18,6");
  w.SetText(E::kOutsideDoorArea, "2,1");
  w.SetText(E::kOutsideDoorHeight, "2,1");
  w.SetText(E::kOutsideTambourKoefXir, "0,99");
  w.SetText(E::kDoorwayArea, "1,89");
  w.SetText(E::kWindowArea, "1,8");
  w.SetText(E::kAirEntryHeight, "2,5");
  w.SetText(E::kOGEntryHeadPress, "45");
}

// A car park of three underground levels under a residential block.
void ParkingStairwell(SupplyWizard& w) {
  w.SetProjectName("ЖК «Северный». Подземная автостоянка, лестничная клетка");
  w.SelectVariant(SupplyVariant::kStairwellUnder);
  w.SetText(E::kUGFloorQty, "3");
  w.SetText(E::kUGFirstFloorLevel, "0");
  w.SetText(E::kUGFloorHeight, "3,6");
  w.SetText(E::kUGStairWellQty, "2");
  w.SetText(E::kInsideAirTemp, "5");
  w.SetText(E::kOutsideAirTemp, "-28");
  w.SetText(E::kWindSpeed, "4,5");
  w.SetText(E::kGasMassExps, "8,4");
  w.SetText(E::kSWProjArea, "15,2");
  w.SetText(E::kAirEntryHeadInterval, "12");
  w.SetText(E::kUGEntryHeadPress, "40");
}

// A 17-storey residential block: the lift shaft runs down to two car park
// levels, halls fenced on every floor.
void ResidentialLift(SupplyWizard& w) {
  w.SetProjectName("Жилой дом поз. 3. Лифт для пожарных подразделений");
  w.SelectVariant(SupplyVariant::kLiftAbove);
  w.SelectFlag(SupplyFlag::kLiftFenceHallAll, true);
  w.SetText(E::kLiftOGFloorQty, "17");
  w.SetText(E::kLiftFirstFloorLevel, "0");
  w.SetText(E::kLiftSecondFloorLevel, "3,6");
  w.SetText(E::kLiftOGFloorHeight, "2,9");
  w.SetText(E::kLiftUGFloorQty, "2");
  w.SetText(E::kLiftUGFloorHeight, "3,3");
  w.SetText(E::kLiftCageQty, "1");
  w.SetText(E::kLiftHallDoorQty, "1");
  w.SetText(E::kLiftShaftDoorArea, "2,2");
  w.SetText(E::kLiftHallDoorArea, "2,4");
  w.SetText(E::kLiftCageArea, "3,1");
  w.SetText(E::kLiftShaftArea, "5,3");
  w.SetText(E::kLiftOutsideAirTemp, "-27");
  w.SetText(E::kLiftInsideAirTemp, "20");
  w.SetText(E::kLiftShaftAirTemp, "16");
  w.SetText(E::kLiftWindSpeed, "3,8");
  w.SetText(E::kLiftAirEntryHeadInterval, "3");
  w.SetText(E::kLiftEntryShaftPress, "80");
}

// The lift of a two-level underground shopping arcade.
void UndergroundLift(SupplyWizard& w) {
  w.SetProjectName("ТЦ «Пассаж». Лифт подземной части");
  w.SelectVariant(SupplyVariant::kLiftUnder);
  w.SetText(E::kLiftUUGFirstFloorLevel, "0,3");
  w.SetText(E::kLiftUUGFloorQty, "2");
  w.SetText(E::kLiftUUGFloorHeight, "4,2");
  w.SetText(E::kLiftCageQty, "2");
  w.SetText(E::kLiftHallDoorQty, "2");
  w.SetText(E::kLiftShaftDoorArea, "1,89");
  w.SetText(E::kLiftHallDoorArea, "2,1");
  w.SetText(E::kLiftCageArea, "2,4");
  w.SetText(E::kLiftShaftArea, "4,8");
  w.SetText(E::kLiftOutsideAirTemp, "-24");
  w.SetText(E::kLiftInsideAirTemp, "18");
  w.SetText(E::kLiftShaftAirTemp, "15");
  w.SetText(E::kLiftWindSpeed, "4");
  w.SetText(E::kLiftAirEntryHeadInterval, "11");
  w.SetText(E::kLiftEntryShaftPress, "60");
}

// Airlocks that separate the car storage of a closed car park.
void CarParkAirlocks(SupplyWizard& w) {
  w.SetProjectName("Автостоянка закрытого типа на 240 машино-мест. Тамбур-шлюзы");
  w.SelectVariant(SupplyVariant::kAirlock);
  w.SelectTmbrVariant(5);
  w.SetText(E::kTmbrFirstFloorLevel, "0");
  w.SetText(E::kTmbrSecondFloorLevel, "3,3");
  w.SetText(E::kTmbrOGFloorQty, "4");
  w.SetText(E::kTmbrOGFloorHeight, "3,3");
  w.SetText(E::kTmbrUGFloorQty, "2");
  w.SetText(E::kTmbrUGFloorHeight, "3,3");
  w.SetText(E::kTmbrOutsideAirTemp, "-26");
  w.SetText(E::kTmbrInsideAirTemp, "5");
  w.SetText(E::kTmbrDoorArea, "1,6");
  w.SetText(E::kTmbrDoorHeight, "2,1");
  w.SetText(E::kTmbrDoorQty, "2");
  w.SetText(E::kTmbrShaftDoorArea, "0");
  w.SetText(E::kTmbrShaftDoorQty, "0");
  w.SetText(E::kTmbrOGPressFloor, "2");
  w.SetText(E::kTmbrUGPressFloor, "-2");
}

// Safety zones for people with limited mobility in a hospital block.
void HospitalZone(SupplyWizard& w) {
  w.SetProjectName("Больничный корпус. Зоны безопасности МГН");
  w.SelectVariant(SupplyVariant::kSafetyZone);
  w.SetText(E::kZoneFirstFloorLevel, "0");
  w.SetText(E::kZoneSecondFloorLevel, "4,2");
  w.SetText(E::kZoneOGFloorQty, "7");
  w.SetText(E::kZoneOGFloorHeight, "3,6");
  w.SetText(E::kZoneUGFloorQty, "1");
  w.SetText(E::kZoneUGFloorHeight, "3");
  w.SetText(E::kZoneOutsideAirTemp, "-25");
  w.SetText(E::kZoneInflowAirTemp, "18");
  w.SetText(E::kZoneInsideAirTemp, "20");
  w.SetText(E::kZoneDoorQty, "1");
  w.SetText(E::kZoneDoorAirSpeed, "1,5");
  w.SetText(E::kZoneDoorArea, "2,2");
  w.SetText(E::kZoneDoorHeight, "2,1");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_supply_examples FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::vector<Example> examples{
      {"office_stairwell.isrprj", OfficeStairwell},
      {"parking_stairwell.isrprj", ParkingStairwell},
      {"residential_lift_shaft.isrprj", ResidentialLift},
      {"arcade_underground_lift.isrprj", UndergroundLift},
      {"car_park_airlocks.isrprj", CarParkAirlocks},
      {"hospital_safety_zones.isrprj", HospitalZone},
  };
  int status = 0;
  for (const Example& example : examples) {
    const std::string path = folder + "/" + example.file;
    SupplyWizard writer(kSeparator);
    example.fill(writer);
    if (std::optional<Message> failed = writer.SaveProjectFile(path, kCreated)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), failed->text.c_str());
      return 1;
    }
    SupplyWizard reader(kSeparator);
    if (std::optional<Message> failed = reader.LoadProjectFile(path)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), failed->text.c_str());
      return 1;
    }
    const SupplyWalkResult walk = WalkToCalculation(reader);
    if (walk.message || std::holds_alternative<std::monostate>(reader.Results())) {
      std::fprintf(stderr, "%s does not calculate: %s\n", path.c_str(),
                   walk.message ? walk.message->text.c_str() : "no results");
      status = 1;
      continue;
    }
    std::printf("%s\n", example.file);
    std::printf("%s\n", SupplyReportJson(reader, walk).c_str());
  }
  return status;
}
