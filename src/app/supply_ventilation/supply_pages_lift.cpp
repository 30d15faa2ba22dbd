/*
 * Builds four lift shaft pages: conditions and building above ground, building below ground, shaft
 * and hall doors, and air, wind and fan data. Each factory makes a SupplyPageWidget with its
 * SupplyPage code and lays out groups of rows bound to SupplyEdit codes. The above-ground page
 * also adds three radio pairs for SupplyFlag conditions. None of these pages adds a refresh hook,
 * so everything they show comes from the rows and pairs that the shared Refresh walks.
 */
#include "supply_ventilation/supply_pages_lift.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace loris {

using E = SupplyEdit;
using F = SupplyFlag;

namespace {

// The heading is neither recorded nor named, so no refresh ever changes or hides it.
void AddHeading(QVBoxLayout* body, const QString& text) {
  body->addWidget(new QLabel(text, body->parentWidget()));
}

}  // namespace

SupplyPageWidget* CreateLiftAbovePage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kLiftOG1, parent);
  QVBoxLayout* body = page->Body();
  AddHeading(body, QStringLiteral("Надземная часть лифтовой шахты"));
  // The pair goes straight into the body. Its own button group keeps this choice apart from the
  // other two pairs that share the same parent.
  page->AddFlagPair(body, F::kLiftJoinWall, QStringLiteral("примыкает к наружной стене"),
                    "rbLiftJoinWall", QStringLiteral("не примыкает к наружной стене"),
                    "rbLiftNotJoinWall");
  AddHeading(body, QStringLiteral("Надземная часть лифтовой шахты с выгороженными\n"
                                  "лифтовыми холлами"));
  // Second condition: whether the fenced lift halls are on every floor or on every floor but the
  // lowest.
  page->AddFlagPair(body, F::kLiftFenceHallAll, QStringLiteral("на всех этажах"),
                    "rbLiftFenceHallAll", QStringLiteral("на каждом этаже, кроме нижнего"),
                    "rbLiftFenceHallExBot");
  AddHeading(body, QStringLiteral("Надземная часть лифтовой шахты"));
  // Third condition: whether the above-ground shaft communicates with the underground part.
  page->AddFlagPair(body, F::kLiftJoinUG, QStringLiteral("сообщается с подземной частью"),
                    "rbLiftJoinUG", QStringLiteral("не сообщается с подземной частью"),
                    "rbLiftNotJoinUG");
  // Rows are written out here with the floor count first, unlike the airlock order where levels
  // come first. Their edit codes are separate from the airlock and zone ones.
  QGridLayout* building =
      page->AddGroup(QStringLiteral(" Характеристики здания "), "gbLiftOGBuilding");
  page->AddRow(building, QStringLiteral("Число надземных этажей, Nнэ:"), E::kLiftOGFloorQty);
  page->AddRow(building, QStringLiteral("Отметка уровня первого этажа, h1:"),
               E::kLiftFirstFloorLevel, kSupplyUnitMetre);
  page->AddRow(building, QStringLiteral("Отметка уровня второго этажа, h2:"),
               E::kLiftSecondFloorLevel, kSupplyUnitMetre);
  page->AddRow(building, QStringLiteral("Высота надземных этажей\n(второго и выше), dhнэ:"),
               E::kLiftOGFloorHeight, kSupplyUnitMetre);
  // Underground count and height on this page are bound to kLiftUG codes, distinct from the
  // kLiftUUG codes of the below-ground page.
  page->AddRow(building, QStringLiteral("Число подземных этажей, Nпэ:"), E::kLiftUGFloorQty);
  page->AddRow(building, QStringLiteral("Высота подземных этажей, dhпэ:"), E::kLiftUGFloorHeight,
               kSupplyUnitMetre);
  body->addStretch(1);
  return page;
}

// Only the first floor level and the underground floor count and height: the below-ground variant
// needs no above-ground rows.
SupplyPageWidget* CreateLiftUnderPage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kLiftUG1, parent);
  QGridLayout* building =
      page->AddGroup(QStringLiteral(" Характеристики здания "), "gbLiftUGBuilding");
  page->AddRow(building, QStringLiteral("Отметка уровня первого этажа, h1:"),
               E::kLiftUUGFirstFloorLevel, kSupplyUnitMetre);
  page->AddRow(building, QStringLiteral("Число подземных этажей, Nпэ:"), E::kLiftUUGFloorQty);
  page->AddRow(building, QStringLiteral("Высота подземных этажей, dhпэ:"), E::kLiftUUGFloorHeight,
               kSupplyUnitMetre);
  page->Body()->addStretch(1);
  return page;
}

SupplyPageWidget* CreateLiftShaftPage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kLift2, parent);
  QGridLayout* shaft =
      page->AddGroup(QStringLiteral(" Характеристики лифтовой шахты "), "gbLiftShaft");
  page->AddRow(shaft, QStringLiteral("Площадь дверей лифтовой шахты, Fdl:"), E::kLiftShaftDoorArea,
               kSupplyUnitSquareMetre);
  page->AddRow(shaft, QStringLiteral("Площадь дверей лифтового холла, Fdr:"), E::kLiftHallDoorArea,
               kSupplyUnitSquareMetre);
  page->AddRow(shaft, QStringLiteral("Высота дверей лифтовой шахты, hdl:"), E::kLiftShaftDoorHeight,
               kSupplyUnitMetre);
  // Counts of cages and hall doors are plain numbers and get no unit label.
  page->AddRow(shaft, QStringLiteral("Количество кабин лифтов в шахте, n:"), E::kLiftCageQty);
  page->AddRow(shaft, QStringLiteral("Количество дверей лифтового холла, m:"), E::kLiftHallDoorQty);
  // Both local resistance coefficient rows are dimensionless, so they show an empty unit column
  // that still keeps the boxes aligned.
  page->AddRow(shaft,
               QStringLiteral("КМС узла \"кабина-шахта\" при открытых дверях\n"
                              "на основном посадочном этаже:"),
               E::kLiftCageKoefXil);
  page->AddRow(shaft,
               QStringLiteral("КМС проема дверей выгороженного лифтового\n"
                              "холла на основном посадочном этаже:"),
               E::kLiftHallDoorKoefXid);
  // The cage and shaft cross-section areas are entered in square metres, the shaft's along its
  // inner outline.
  page->AddRow(shaft,
               QStringLiteral("Площадь поперечного сечения кабины лифта\n"
                              "по внешнему контуру ограждений:"),
               E::kLiftCageArea, kSupplyUnitSquareMetre);
  page->AddRow(shaft,
               QStringLiteral("Площадь поперечного сечения шахты лифта\n"
                              "по внутреннему контуру ограждений:"),
               E::kLiftShaftArea, kSupplyUnitSquareMetre);
  page->AddRow(shaft,
               QStringLiteral("Характеристика удельного сопротивления\n"
                              "воздухопроницанию дверей лифтовой шахты, Sdl:"),
               E::kLiftShaftDoorSpecResist, kSupplyUnitResistance);
  page->AddRow(shaft,
               QStringLiteral("Характеристика удельного сопротивления\n"
                              "воздухопроницанию дверей лифтового холла, Sdr:"),
               E::kLiftHallDoorSpecResist, kSupplyUnitResistance);
  page->Body()->addStretch(1);
  return page;
}

SupplyPageWidget* CreateLiftAirPage(SupplyWizard& wizard, QWidget* parent) {
  auto* page = new SupplyPageWidget(wizard, SupplyPage::kLift3, parent);
  // Outside, shaft and room temperatures plus wind speed share one air group.
  QGridLayout* air = page->AddGroup(QStringLiteral(" Параметры воздуха "), "gbLiftAirParams");
  page->AddRow(air, QStringLiteral("Температура наружного воздуха, ta:"), E::kLiftOutsideAirTemp,
               kSupplyUnitCelsius);
  page->AddRow(air, QStringLiteral("Температура воздуха в лифтовой шахте, tl:"),
               E::kLiftShaftAirTemp, kSupplyUnitCelsius);
  page->AddRow(air, QStringLiteral("Температура воздуха во внутренних\nпомещениях, tr:"),
               E::kLiftInsideAirTemp, kSupplyUnitCelsius);
  page->AddRow(air, QStringLiteral("Скорость ветра, va:"), E::kLiftWindSpeed, kSupplyUnitVelocity);
  // The three wind pressure coefficients, for the windward, side and leeward faces, have no unit.
  QGridLayout* wind =
      page->AddGroup(QStringLiteral(" Коэффициенты ветрового напора "), "gbLiftWindKoef");
  page->AddRow(wind, QStringLiteral("Наветренная сторона, Kww:"), E::kLiftKoefWW);
  page->AddRow(wind, QStringLiteral("Боковая сторона, Kws:"), E::kLiftKoefWS);
  page->AddRow(wind, QStringLiteral("Заветренная сторона, Kwo:"), E::kLiftKoefW0);
  QGridLayout* fan =
      page->AddGroup(QStringLiteral(" Данные для подбора вентилятора "), "gbLiftFanSelect");
  // The fan group holds the level difference in metres and the network pressure loss up to the
  // shaft in pascals.
  page->AddRow(fan,
               QStringLiteral("Разность уровней воздухоприёмного\n"
                              "устройства и оголовка лифтовой шахты:"),
               E::kLiftAirEntryHeadInterval, kSupplyUnitMetre);
  page->AddRow(fan,
               QStringLiteral("Потери давления в сети от воздухоприёмного\n"
                              "устройства до лифтовой шахты, Pdl:"),
               E::kLiftEntryShaftPress, kSupplyUnitPascal);
  page->Body()->addStretch(1);
  return page;
}

}  // namespace loris
