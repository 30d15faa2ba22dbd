/*
 * Builds four pages from the shared page helpers: the airlock kind chooser, the airlock building
 * and air page, the airlock doors, curtain and fan floor page, and the safety zone page. Each
 * factory creates a plain SupplyPageWidget with its SupplyPage code, fills Body() with groups of
 * rows bound to SupplyEdit codes, and returns it under `parent`. The kind page and the doors page
 * add refresh hooks that read wizard state to set the chosen radio, collapse groups and show floor
 * hints. AddBuildingRows gives the airlock and safety zone pages the same six building rows, each
 * bound to its own edit codes.
 */
#include "supply_ventilation/supply_pages_airlock.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "shell/qt_text.h"

namespace loris {

using E = SupplyEdit;

namespace {

// IsCollapsedGroup tests for this same height, so both depend on this one constant.
constexpr int kCollapsedHeight = 2;  // pixels

// Collapses a group to a line or gives it back the height its rows need.
void SetCollapsed(QWidget* group, bool collapsed) {
  // findChild searches recursively for the inner holder that AddGroup makes only for collapsible
  // groups. A group without one changes height only.
  if (QWidget* rows = group->findChild<QWidget*>(QStringLiteral("GroupRows"))) {
    rows->setVisible(!collapsed);
  }
  if (collapsed) {
    // setFixedHeight sets both minimum and maximum to 2, and IsCollapsedGroup later reads that
    // maximum.
    group->setFixedHeight(kCollapsedHeight);
  } else {
    // Resetting both bounds undoes setFixedHeight, so the layout can again give the group the
    // height its rows ask for.
    group->setMinimumHeight(0);
    group->setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

// Adds the rows in a fixed order: first and second floor levels, then count and height above
// ground, then count and height below ground. Floor counts get no unit.
void AddBuildingRows(SupplyPageWidget* page, QGridLayout* grid, E first_level, E second_level,
                     E og_qty, E og_height, E ug_qty, E ug_height) {
  page->AddRow(grid, QStringLiteral("Отметка уровня первого этажа, h1:"), first_level,
               kSupplyUnitMetre);
  page->AddRow(grid, QStringLiteral("Отметка уровня второго этажа, h2:"), second_level,
               kSupplyUnitMetre);
  page->AddRow(grid, QStringLiteral("Число надземных этажей, Nнэ:"), og_qty);
  page->AddRow(grid, QStringLiteral("Высота надземных этажей\n(второго и выше), dhнэ:"), og_height,
               kSupplyUnitMetre);
  page->AddRow(grid, QStringLiteral("Число подземных этажей, Nпэ:"), ug_qty);
  page->AddRow(grid, QStringLiteral("Высота подземных этажей, dhпэ:"), ug_height, kSupplyUnitMetre);
}

}  // namespace

// Reads only the maximum height. A group never collapsed keeps QWIDGETSIZE_MAX, while any group
// whose maximum was set to 2 counts as collapsed.
bool IsCollapsedGroup(const QWidget* group) { return group->maximumHeight() == kCollapsedHeight; }

SupplyPageWidget* CreateAirlockKindPage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kAirlock1, parent);
  QVBoxLayout* body = page->Body();
  // Radios and heading are parented to the widget that owns the body layout.
  QWidget* owner = body->parentWidget();
  body->addWidget(new QLabel(QStringLiteral("Подача воздуха"), owner));
  // The position of each caption is its variant number: the value passed to SelectTmbrVariant and
  // the button id.
  const std::array<QString, 10> captions{
      QStringLiteral("в тамбур-шлюзы при выходах в незадымляемые\n"
                     "лестничные клетки типа Н3 или Н2"),
      QStringLiteral("в тамбур-шлюзы при выходах во внутренние\n"
                     "открытые лестницы 2-го типа"),
      QStringLiteral("в тамбур-шлюзы на входах в атриумы и пассажи с уровней\n"
                     "подвальных и цокольных этажей"),
      QStringLiteral("в тамбур-шлюзы перед лифтовыми холлами\n"
                     "подземных автостоянок"),
      QStringLiteral("в тамбур-шлюзы при выходах в вестибюли из незадымляемых\n"
                     "лестничных клеток типа Н2, сообщающихся\n"
                     "с надземными этажами зданий"),
      QStringLiteral("в тамбур-шлюзы, отделяющие помещения хранения автомобилей\n"
                     "закрытых надземных и подземных автостоянок"),
      QStringLiteral("в тамбур-шлюзы, отделяющие помещения хранения автомобилей\n"
                     "от изолированных рамп подземных автостоянок"),
      QStringLiteral("в настильные завесы (взамен тамбур-шлюзов), отделяющие\n"
                     "помещения хранения автомобилей от изолированных\n"
                     "рамп подземных автостоянок"),
      QStringLiteral("в тамбур-шлюзы и лифтовые холлы при выходах из лифтов\n"
                     "с режимом управления \"пожарная опасность\"\n"
                     "в цокольные, подвальные, подземные этажи"),
      QStringLiteral("в тамбур-шлюзы и лифтовые холлы при выходах из лифтов с\n"
                     "режимом управления \"перевозка пожарных подразделений\""),
  };
  // The button group keeps the ten radios exclusive and gives each one the id i.
  auto* group = new QButtonGroup(page);
  std::array<QRadioButton*, 10> radios{};
  for (int i = 0; i < 10; ++i) {
    auto* radio = new QRadioButton(captions[i], owner);
    radio->setObjectName(QStringLiteral("rbTmbrVar%1").arg(i));
    group->addButton(radio, i);
    body->addWidget(radio);
    radios[i] = radio;
    // Using the page as context ends the connection when the page is destroyed. The wizard is
    // captured by reference and must outlive the page.
    QObject::connect(radio, &QRadioButton::clicked, page, [page, &wizard, i] {
      wizard.SelectTmbrVariant(i);
      emit page->Changed();
    });
  }
  body->addStretch(1);
  // The pointer array is copied into the hook. The stored TmbrVariant indexes it directly, so it
  // must be 0..9.
  page->OnRefresh([radios, &wizard](const SupplyWizardState&) {
    radios[wizard.Project().Choices.TmbrVariant]->setChecked(true);
  });
  return page;
}

SupplyPageWidget* CreateAirlockBuildingPage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kAirlock2, parent);
  QGridLayout* building =
      page->AddGroup(QStringLiteral(" Характеристики здания "), "gbTmbrBuilding");
  AddBuildingRows(page, building, E::kTmbrFirstFloorLevel, E::kTmbrSecondFloorLevel,
                  E::kTmbrOGFloorQty, E::kTmbrOGFloorHeight, E::kTmbrUGFloorQty,
                  E::kTmbrUGFloorHeight);
  QGridLayout* air = page->AddGroup(QStringLiteral(" Параметры воздуха "), "gbTmbrAirParams");
  page->AddRow(air, QStringLiteral("Температура наружного воздуха, ta:"), E::kTmbrOutsideAirTemp,
               kSupplyUnitCelsius);
  page->AddRow(air, QStringLiteral("Температура воздуха во внутренних\nпомещениях, tr:"),
               E::kTmbrInsideAirTemp, kSupplyUnitCelsius);
  page->Body()->addStretch(1);
  return page;
}

SupplyPageWidget* CreateAirlockDoorsPage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kAirlock3, parent);
  // The airlock and curtain groups are built collapsible so the refresh hook can fold them to 2
  // pixels.
  QGridLayout* airlock =
      page->AddGroup(QStringLiteral(" Параметры тамбур-шлюза "), "gbTmbrTambourParams", true);
  page->AddRow(airlock, QStringLiteral("Площадь двери тамбур-шлюза, Fdr:"), E::kTmbrDoorArea,
               kSupplyUnitSquareMetre);
  page->AddRow(airlock, QStringLiteral("Высота двери тамбур-шлюза, hdr:"), E::kTmbrDoorHeight,
               kSupplyUnitMetre);
  page->AddRow(airlock, QStringLiteral("Количество дверей тамбур-шлюза, m:"), E::kTmbrDoorQty);
  page->AddRow(airlock,
               QStringLiteral("Скорость воздуха через одну открытую\nдверь тамбур-шлюза, vr:"),
               E::kTmbrDoorAirSpeed, kSupplyUnitVelocity);
  page->AddRow(airlock,
               QStringLiteral("Характеристика удельного сопротивления\n"
                              "воздухопроницанию дверей тамбур-шлюза, Sdr:"),
               E::kTmbrDoorSpecResist, kSupplyUnitResistance);
  page->AddRow(airlock, QStringLiteral("Площадь двери лифтовой шахты, Fdl:"), E::kTmbrShaftDoorArea,
               kSupplyUnitSquareMetre);
  page->AddRow(airlock, QStringLiteral("Количество дверей лифтовой шахты, n:"),
               E::kTmbrShaftDoorQty);
  page->AddRow(airlock,
               QStringLiteral("Характеристика удельного сопротивления\n"
                              "воздухопроницанию дверей лифтовой шахты, Sdl:"),
               E::kTmbrShaftDoorSpecResist, kSupplyUnitResistance);
  QGridLayout* curtain =
      page->AddGroup(QStringLiteral(" Параметры настильной завесы "), "gbTmbrScreenParams", true);
  page->AddRow(curtain, QStringLiteral("Скорость истечения воздуха из\nсоплового аппарата, va:"),
               E::kTmbrNozzleAirSpeed, kSupplyUnitVelocity);
  page->AddRow(curtain, QStringLiteral("Длина сопла в горизонтальной проекции:"),
               E::kTmbrNozzleLength, kSupplyUnitMetre);
  page->AddRow(curtain, QStringLiteral("Ширина сопла в горизонтальной проекции:"),
               E::kTmbrNozzleWidth, kSupplyUnitMetre);

  QGridLayout* fan =
      page->AddGroup(QStringLiteral(" Данные для подбора вентилятора "), "gbTmbrFanSelect");
  // The heading spans all three columns of row 0, so the rows added next start at row 1.
  fan->addWidget(
      new QLabel(QStringLiteral("Определять давление в тамбур-шлюзе"), fan->parentWidget()), 0, 0,
      1, 3);
  page->AddRow(fan, QStringLiteral("надземной части над этажом:"), E::kTmbrOGPressFloor);
  auto* og_hint = new QLabel(fan->parentWidget());
  og_hint->setObjectName(QStringLiteral("LabTmbrOGPressFloorTip"));
  // The hint goes in column 2 of the row just added, the same cell as that row's empty unit label.
  fan->addWidget(og_hint, fan->rowCount() - 1, 2);
  page->AddRow(fan, QStringLiteral("подземной части под этажом:"), E::kTmbrUGPressFloor);
  auto* ug_hint = new QLabel(fan->parentWidget());
  ug_hint->setObjectName(QStringLiteral("LabTmbrUGPressFloorTip"));
  fan->addWidget(ug_hint, fan->rowCount() - 1, 2);
  // Must come after the last AddRow on this grid, since each AddRow sets column 2's minimum back
  // to 52.
  fan->setColumnMinimumWidth(2, 80);
  page->Body()->addStretch(1);

  // Rows of a collapsible group live in the inner holder, so the grid's parent's parent is the
  // group box that SetCollapsed resizes.
  QWidget* airlock_group = airlock->parentWidget()->parentWidget();
  QWidget* curtain_group = curtain->parentWidget()->parentWidget();
  // The hook copies the pointers. Core's state decides which groups are folded and gives the hint
  // texts on every refresh.
  page->OnRefresh([=](const SupplyWizardState& state) {
    SetCollapsed(airlock_group, state.airlock_group_collapsed);
    SetCollapsed(curtain_group, state.curtain_group_collapsed);
    og_hint->setText(ToQt(state.og_press_floor_hint));
    ug_hint->setText(ToQt(state.ug_press_floor_hint));
  });
  return page;
}

// No refresh hook here: everything shown comes from the rows. The building rows reuse the shared
// order with the zone's own edit codes.
SupplyPageWidget* CreateSafetyZonePage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kZone1, parent);
  QGridLayout* building =
      page->AddGroup(QStringLiteral(" Характеристики здания "), "gbZoneBuilding");
  AddBuildingRows(page, building, E::kZoneFirstFloorLevel, E::kZoneSecondFloorLevel,
                  E::kZoneOGFloorQty, E::kZoneOGFloorHeight, E::kZoneUGFloorQty,
                  E::kZoneUGFloorHeight);
  QGridLayout* air = page->AddGroup(QStringLiteral(" Параметры воздуха "), "gbZoneAirParams");
  page->AddRow(air, QStringLiteral("Температура наружного воздуха, ta:"), E::kZoneOutsideAirTemp,
               kSupplyUnitCelsius);
  page->AddRow(air, QStringLiteral("Температура приточного воздуха, ts:"), E::kZoneInflowAirTemp,
               kSupplyUnitCelsius);
  page->AddRow(air, QStringLiteral("Температура воздуха в помещениях, tr:"), E::kZoneInsideAirTemp,
               kSupplyUnitCelsius);
  QGridLayout* room =
      page->AddGroup(QStringLiteral(" Параметры защищаемого помещения "), "gbZoneRoom");
  page->AddRow(room, QStringLiteral("Количество дверей, nd:"), E::kZoneDoorQty);
  page->AddRow(room, QStringLiteral("Скорость воздуха через одну\nоткрытую дверь, vr:"),
               E::kZoneDoorAirSpeed, kSupplyUnitVelocity);
  page->AddRow(room, QStringLiteral("Площадь двери, Fd:"), E::kZoneDoorArea,
               kSupplyUnitSquareMetre);
  page->AddRow(room, QStringLiteral("Высота двери, hd:"), E::kZoneDoorHeight, kSupplyUnitMetre);
  page->AddRow(room,
               QStringLiteral("Характеристика удельного сопротивления\n"
                              "воздухопроницанию закрытой двери, Sd:"),
               E::kZoneDoorSpecResist, kSupplyUnitResistance);
  page->Body()->addStretch(1);
  return page;
}

}  // namespace loris
