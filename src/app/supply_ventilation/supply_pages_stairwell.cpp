/*
 * Builds the four stairwell pages of the supply ventilation wizard. Each page is a
 * SupplyPageWidget tied to one SupplyPage id (kOG1, kUG1, kStair2 or kStair3) and is handed back
 * to the caller for the window's page stack. Each page is filled through calls on the page itself:
 * AddFlagPair makes a pair of radios for one SupplyFlag, AddGroup makes a titled group and returns
 * its grid, and AddRow adds a captioned row for one SupplyEdit, with a unit where one is passed.
 * Only the openings page reacts to the wizard state later, showing or hiding three of its groups
 * on each refresh.
 */
#include "supply_ventilation/supply_pages_stairwell.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace loris {

using E = SupplyEdit;
using F = SupplyFlag;

// The above-ground page puts five yes-or-no choices straight into the body, then one building
// group. For each choice the caption and object name for the flag being true come first, and those
// for its opposite come second.
SupplyPageWidget* CreateStairwellAbovePage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kOG1, parent);
  QVBoxLayout* body = page->Body();
  page->AddFlagPair(body, F::kSWJoinWall,
                    QStringLiteral("Лестничная клетка примыкает к наружной стене\n"
                                   "с окнами на каждом этаже"),
                    "rbSWJoinWall",
                    QStringLiteral("Лестничная клетка не примыкает к наружной стене"),
                    "rbSWNotJoinWall");
  page->AddFlagPair(
      body, F::kSWWithExit, QStringLiteral("Лестничная клетка с обособленным наружным выходом"),
      "rbSWWithExit", QStringLiteral("Лестничная клетка не имеет выхода наружу"), "rbSWWOExit");
  page->AddFlagPair(body, F::kFirstFloorNotJoinSW,
                    QStringLiteral("первый этаж не сообщается с лестничной клеткой, либо\n"
                                   "сообщается через тамбур-шлюзы, защищённые ППДВ"),
                    "rbFirstFloorNotJoinSW",
                    QStringLiteral("первый этаж сообщается с лестничной клеткой\n"
                                   "через одинарную дверь"),
                    "rbFirstFloorJoinSW");
  page->AddFlagPair(body, F::kExitsToSWViaDoor,
                    QStringLiteral("Поэтажные выходы в лестничную клетку - через одинарные двери"),
                    "rbExitsToSWViaDoor",
                    QStringLiteral("Поэтажные выходы в лестничную клетку - через тамбур-шлюзы,\n"
                                   "защищённые ППДВ"),
                    "rbExitsToSWViaTambour");
  page->AddFlagPair(body, F::kSWWithoutSection, QStringLiteral("Лестничная клетка без рассечек"),
                    "rbSWWithoutSection", QStringLiteral("Выделенная зона лестничной клетки"),
                    "rbSWWithSection");
  // The building group is added after the five radio pairs, so the choices sit above the building
  // data on the page.
  QGridLayout* building = page->AddGroup(QStringLiteral(" Характеристики здания "), "gbOGBuilding");
  page->AddRow(building, QStringLiteral("Число этажей, Nнэ:"), E::kOGFloorQty);
  page->AddRow(building, QStringLiteral("Высота здания, Hзд:"), E::kBuildingHeight,
               kSupplyUnitMetre);
  page->AddRow(building, QStringLiteral("Отметка уровня первого этажа, h1:"), E::kFirstFloorLevel,
               kSupplyUnitMetre);
  page->AddRow(building, QStringLiteral("Отметка уровня второго этажа, h2:"), E::kSecondFloorLevel,
               kSupplyUnitMetre);
  page->AddRow(building, QStringLiteral("Высота этажей (второго и выше), dhнэ:"), E::kOGFloorHeight,
               kSupplyUnitMetre);
  page->AddRow(building, QStringLiteral("Количество лестничных клеток, p:"), E::kOGStairWellQty);
  // The stretch after the last group takes the spare height, so the choices and groups stay packed
  // at the top of the page.
  body->addStretch(1);
  return page;
}

// The under-ground page has no choices, only one group, so Body() is fetched just for the closing
// stretch.
SupplyPageWidget* CreateStairwellUnderPage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kUG1, parent);
  QGridLayout* building =
      page->AddGroup(QStringLiteral(" Характеристики подземной части здания "), "gbUGBuilding");
  page->AddRow(building, QStringLiteral("Число этажей, Nпэ:"), E::kUGFloorQty);
  page->AddRow(building, QStringLiteral("Отметка уровня первого надземного этажа, h1:"),
               E::kUGFirstFloorLevel, kSupplyUnitMetre);
  page->AddRow(building, QStringLiteral("Высота подземных этажей, dhпэ:"), E::kUGFloorHeight,
               kSupplyUnitMetre);
  page->AddRow(building, QStringLiteral("Количество лестничных клеток, p:"), E::kUGStairWellQty);
  page->Body()->addStretch(1);
  return page;
}

// The air page has three groups in order: wind coefficients, air parameters, then the stairwell.
// None of them depends on the wizard state.
SupplyPageWidget* CreateStairwellAirPage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kStair2, parent);
  QGridLayout* wind =
      page->AddGroup(QStringLiteral(" Коэффициенты ветрового напора "), "gbWindKoef");
  page->AddRow(wind, QStringLiteral("Наветренная сторона, Kww:"), E::kKoefWW);
  page->AddRow(wind, QStringLiteral("Боковая сторона, Kws:"), E::kKoefWS);
  page->AddRow(wind, QStringLiteral("Заветренная сторона, Kwo:"), E::kKoefW0);
  QGridLayout* air = page->AddGroup(QStringLiteral(" Параметры воздуха "), "gbAirParams");
  page->AddRow(air, QStringLiteral("Температура внутреннего воздуха, tr:"), E::kInsideAirTemp,
               kSupplyUnitCelsius);
  page->AddRow(air, QStringLiteral("Температура наружного воздуха, ta:"), E::kOutsideAirTemp,
               kSupplyUnitCelsius);
  page->AddRow(air, QStringLiteral("Скорость ветра, va:"), E::kWindSpeed, kSupplyUnitVelocity);
  page->AddRow(air, QStringLiteral("Массовый расход удаляемых\nпродуктов горения, Gsm:"),
               E::kGasMassExps, kSupplyUnitMassFlow);
  QGridLayout* stair = page->AddGroup(QStringLiteral(" Лестничная клетка "), "gbStairWell");
  page->AddRow(stair, QStringLiteral("Площадь горизонтальной проекции\nмаршей и площадок л/к, Fs:"),
               E::kSWProjArea, kSupplyUnitSquareMetre);
  page->AddRow(stair, QStringLiteral("Коэффициент местного сопротивления л/к:"), E::kSWKoefXis);
  // The lower and upper floor of the stairwell zone are two separate boxes, nэ1 and nэ2.
  page->AddRow(stair, QStringLiteral("Нижний этаж выделенной зоны л/к, nэ1:"),
               E::kSWZoneLowerFloor);
  page->AddRow(stair, QStringLiteral("Верхний этаж выделенной зоны л/к, nэ2:"),
               E::kSWZoneUpperFloor);
  page->Body()->addStretch(1);
  return page;
}

// The openings page has five groups: outside exit, floor doorways, windows, and two fan-data
// groups. Three of these are shown or hidden by the refresh hook at the end.
SupplyPageWidget* CreateStairwellOpeningsPage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kStair3, parent);
  QGridLayout* exit =
      page->AddGroup(QStringLiteral(" Наружный выход лестничной клетки "), "gbOutsideExit");
  page->AddRow(exit, QStringLiteral("Площадь двери наружного выхода, Fda:"), E::kOutsideDoorArea,
               kSupplyUnitSquareMetre, true);
  page->AddRow(exit, QStringLiteral("Высота двери наружного выхода, hda:"), E::kOutsideDoorHeight,
               kSupplyUnitMetre);
  page->AddRow(exit,
               QStringLiteral("Количество последовательно расположенных\n"
                              "дверей наружного выхода, n:"),
               E::kOutDoorSeriesQty);
  page->AddRow(exit, QStringLiteral("КМС проема дверей наружного выхода:"), E::kOutsideDoorKoefXid);
  page->AddRow(exit, QStringLiteral("КМС тамбура наружного выхода:"), E::kOutsideTambourKoefXir);

  QGridLayout* doors = page->AddGroup(
      QStringLiteral(" Дверные проёмы поэтажных выходов на лестничную клетку "), "gbDoorways");
  page->AddRow(doors, QStringLiteral("Площадь каждого проёма, Fd:"), E::kDoorwayArea,
               kSupplyUnitSquareMetre);
  page->AddRow(doors, QStringLiteral("Высота каждого проёма, hd:"), E::kDoorwayHeight,
               kSupplyUnitMetre);
  // The door type takes a row of its own: its radios are wider than a box.
  auto* door_type = new QWidget(doors->parentWidget());
  door_type->setObjectName(QStringLiteral("PanelDoorType"));
  auto* door_type_row = new QHBoxLayout(door_type);
  door_type_row->setContentsMargins(0, 0, 0, 0);
  door_type_row->addWidget(new QLabel(QStringLiteral("Тип двери:"), door_type), 0, Qt::AlignTop);
  door_type_row->addStretch(1);
  // The radios stack vertically with no spacing, to the right of the label and the stretch.
  auto* door_type_radios = new QVBoxLayout;
  door_type_radios->setSpacing(0);
  door_type_row->addLayout(door_type_radios);
  // AddFlagPair gets this inner layout instead of the body, so the two door radios land beside the
  // "Тип двери:" label and not as separate rows of the page.
  page->AddFlagPair(door_type_radios, SupplyFlag::kDoorGasProof,
                    QStringLiteral("дымогазонепроницаемая"), "rbDoorIsGasProof",
                    QStringLiteral("обычная"), "rbDoorIsOrdinary");
  // "обычная" stands first, as the default does.
  door_type_radios->insertWidget(0, page->RadioOf(SupplyFlag::kDoorGasProof, false));
  // Placed at the next free row, after the area and height rows, spanning three grid columns. The
  // Sd row added next therefore comes below the door type.
  doors->addWidget(door_type, doors->rowCount(), 0, 1, 3);
  page->AddRow(doors,
               QStringLiteral("Характеристика удельного сопротивления\n"
                              "воздухопроницанию закрытой двери, Sd:"),
               E::kClosedDoorSpecResist, kSupplyUnitResistance);

  QGridLayout* windows =
      page->AddGroup(QStringLiteral(" Оконные проёмы лестничной клетки "), "gbWindows");
  page->AddRow(windows, QStringLiteral("Нормируемая воздухопроницаемость\nпроёмов, Gн:"),
               E::kWinAirPenetration, kSupplyUnitPenetration, true);
  page->AddRow(windows, QStringLiteral("Площадь проёма на каждом этаже, Fw:"), E::kWindowArea,
               kSupplyUnitSquareMetre, true);

  // Both fan groups carry the same title. They are told apart only by their object names and by
  // the state flag that shows each one.
  QGridLayout* og_fan =
      page->AddGroup(QStringLiteral(" Данные для подбора вентилятора "), "gbOGFanSelect");
  page->AddRow(og_fan,
               QStringLiteral("Возвышение воздухоприёмного устройства\n"
                              "над перекрытием последнего этажа:"),
               E::kAirEntryHeight, kSupplyUnitMetre);
  page->AddRow(og_fan,
               QStringLiteral("Потери давления в сети от воздухоприёмного\n"
                              "устройства до оголовка лестничной клетки:"),
               E::kOGEntryHeadPress, kSupplyUnitPascal);
  QGridLayout* ug_fan =
      page->AddGroup(QStringLiteral(" Данные для подбора вентилятора "), "gbUGFanSelect");
  page->AddRow(ug_fan,
               QStringLiteral("Разность уровней воздухоприёмного\n"
                              "устройства и оголовка лестничной клетки:"),
               E::kAirEntryHeadInterval, kSupplyUnitMetre);
  page->AddRow(ug_fan,
               QStringLiteral("Потери давления в сети от воздухоприёмного\n"
                              "устройства до оголовка лестничной клетки:"),
               E::kUGEntryHeadPress, kSupplyUnitPascal);
  // The stretch keeps the remaining groups at the top when some of them are hidden.
  page->Body()->addStretch(1);

  // The group widgets are taken from the grids now and captured by value, so the callback needs no
  // lookup when it runs.
  QWidget* window_group = windows->parentWidget();
  QWidget* og_group = og_fan->parentWidget();
  QWidget* ug_group = ug_fan->parentWidget();
  // Runs with each wizard state. The window refreshes every page on every state, so these groups
  // already match the state before the page is brought up.
  page->OnRefresh([=](const SupplyWizardState& state) {
    window_group->setVisible(state.window_group_visible);
    og_group->setVisible(state.og_fan_data_visible);
    ug_group->setVisible(state.ug_fan_data_visible);
  });
  return page;
}

}  // namespace loris
