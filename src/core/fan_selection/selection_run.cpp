/*
 * Runs the fan selection from the form's state. It reads the temperature, flow and pressure texts,
 * derives a flow band and a network curve k·Q² through the duty point, and tests every catalogue
 * row of the ticked series that passes the diameter and pole filters. Rows are corrected for smoke
 * temperature and written to the kRazmchek work table. Rows that cross the network curve within
 * the band go into kRAZMDIAP under their full designation, and the rows read back from it become
 * the listed sizes. Each failed check leaves its messages and focus field in the outcome and ends
 * the run, so `shown` is set only at the end. ResultTableCells and SelectionJson render the
 * finished outcome.
 */
#include "fan_selection/selection_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>
#include <utility>

#include "common/json_writer.h"
#include "common/number_format.h"
#include "common/numeric_input.h"
#include "common/trim_blanks.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/curve_colours.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/work_database.h"

namespace loris {
namespace {

// Flows tested across the band, and samples of a drawn curve.
constexpr int kBandSteps = 30;
// 101 samples per drawn curve, against 31 flows for the band test.
constexpr int kChartSteps = 100;
// The working point search stops when a step moves less than this, m³/h.
constexpr double kWorkingPointTolerance = 0.5;

// Chosen by group at the end of the run: the roof group is rated on static pressure, the radial
// group on total pressure.
constexpr char kStaticAxisTitle[] = "Статическое давление при заданной т-ре дыма, Па";
constexpr char kTotalAxisTitle[] = "Полное давление при заданной т-ре дыма, Па";

Message Warning(std::string text) { return {Severity::kWarning, std::move(text)}; }

// A field whose text is no number: the three boxes the window shows in turn.
std::vector<Message> NumberErrorMessages(std::string_view text) {
  return {
      {Severity::kError, "Ошибочная запись числа: " + std::string(text)},
      {Severity::kError,
       " В десятичной записи числа используйте \".\" или \",\" взависимости от настройки вашей "
       "Операционной Системы! "},
      {Severity::kError,
       " Разделитель (допустим \",\") можно указать в Пуск/Настройка/Панель "
       "управления/Язык и стандарты/Числа/Разделитель целой и дробной части числа! "},
  };
}

// The run converts the trimmed text as it stands (no filter): an empty box
// or a letter is an error here, unlike in the temperature rule.
std::optional<double> ReadField(const std::string& text, SelectionField field,
                                SelectionOutcome& outcome) {
  // ParseDecimal gets no separator here. On failure this field's messages and focus replace
  // whatever the outcome held, and the caller returns, so at most one field is reported.
  const std::string_view trimmed = TrimBlanks(text);
  const std::optional<double> value = ParseDecimal(trimmed);
  if (!value) {
    outcome.messages = NumberErrorMessages(trimmed);
    outcome.focus = field;
  }
  return value;
}

// Polus 4 matches index 1, so the row passes only when the second box is ticked.
bool PolePasses(const FanSelectionForm& form, int poles) {
  for (std::size_t i = 0; i < kPoleChoices.size(); ++i) {
    if (kPoleChoices[i] == poles) return form.PoleTicked(static_cast<int>(i));
  }
  return true;  // motors of other pole numbers are never filtered out
}

// The first of the 31 band flows where the size meets the working point.
bool MeetsBand(const FanCurve& c, const SelectionOutcome& o) {
  // Curve points are indexed from 1 to n, so with n below 1 there is nothing to test.
  const int n = c.n;
  if (n < 1) return false;
  // Two tests that do not depend on the flow: the curve must end below the
  // network curve, and stay below Pmax at the top of the band.
  if (!(o.k * c.X[n] * c.X[n] > c.P[n])) return false;
  bool end_below = false;
  // A curve that stops short of Qmax is judged by its last point. A longer one is judged by its
  // value at Qmax, and no value there counts as failing.
  if (c.X[n] < o.Qmax) {
    end_below = c.P[n] < o.Pmax;
  } else {
    const std::optional<double> end = CurveValueAtEnd(c.X, c.P, n, o.Qmax);
    end_below = end && *end < o.Pmax;
  }
  if (!end_below) return false;
  // Q 1000 m³/h with a 15 % band tests 850, 860, … 1150. Flows outside the curve are skipped, and
  // the first flow with the fan pressure between the network pressure and Pmax accepts the size.
  for (int s = 0; s <= kBandSteps; ++s) {
    const double q = o.Qmin + (o.Qmax - o.Qmin) * s / kBandSteps;
    const std::optional<double> pf = CurveValueAt(c.X, c.P, n, q);
    if (!pf) continue;
    if (*pf < o.Pmax && o.k * q * q < *pf) return true;
  }
  return false;
}

// Bisection for the flow where the fan curve meets the network curve.
double WorkingFlow(const FanCurve& c, const SelectionOutcome& o) {
  double lo = o.Qmin;
  double hi = o.Qmax;
  // The search is held within the curve's own flow range X[1] … X[n].
  if (hi >= c.X[c.n]) hi = c.X[c.n];
  if (lo <= c.X[1]) lo = c.X[1];
  double q = (hi - lo) / 2 + lo;
  double pf = 0;
  double previous = 0;
  do {
    // Outside the curve pf keeps its last value, which is 0 on the first step, so the network
    // counts as higher and the upper bound moves down.
    if (const std::optional<double> value = CurveValueAt(c.X, c.P, c.n, q)) pf = *value;
    // Where the network is at or above the fan, the crossing lies at lower flows.
    if (o.k * q * q >= pf) {
      hi = q;
    } else {
      lo = q;
    }
    previous = q;
    q = (hi - lo) / 2 + lo;
  } while (std::fabs(q - previous) >= kWorkingPointTolerance);
  return q;
}

std::string PowerText(double kw, char separator) {
  // The suffix marks the value as shaft power.
  return FormatGeneral(kw, 4, separator) + " (на валу)";
}

// One decimal with its sign: how far off the duty a size works.
std::string DeviationText(double percent, char separator) {
  char text[32];
  // The sign is always written, so 2.345 gives "+2.3", and with ',' as separator "+2,3".
  std::snprintf(text, sizeof text, "%+.1f", percent);
  std::string out = text;
  // A deviation that rounds to zero from below would read "-0.0".
  if (out == "-0.0") out = "+0.0";
  for (char& c : out) {
    if (c == '.') c = separator;
  }
  return out;
}

std::string EfficiencyText(const std::optional<double>& eff, EfficiencyKind kind, char separator) {
  // "-" when FanEfficiency gave no value.
  if (!eff) return "-";
  return EfficiencyPercent(*eff, separator) + " (" + std::string(EfficiencyMark(kind)) + ")";
}

ListedSize ListSize(const CatalogueRow& record, int number, const SelectionOutcome& o, bool hot600,
                    char separator) {
  ListedSize size;
  size.number = number;
  size.designation = record.Name;
  size.curve = ReadCurve(record);
  const FanCurve& c = size.curve;
  size.Qw = WorkingFlow(c, o);
  // Network pressure at the working flow: k 0.0005 and Qw 1000 give 500.
  size.Pw = RoundHalfEven(o.k * size.Qw * size.Qw);
  size.D = record.D;
  size.N = record.N;
  size.Polus = record.Polus;
  size.Fazkol = record.Fazkol;
  size.Stoikost = record.Stoikost;
  size.Money = record.Money;
  size.Money600 = record.Money600;
  size.Massa = record.Massa;
  size.Ny = record.Ny;
  // Power is read from the W column at the working flow, and is 0 when that flow lies outside the
  // curve.
  size.power = CurveValueAt(c.X, c.W, c.n, size.Qw).value_or(0);
  // The maximum runs over W[1] … W[n]; W[0] is no point.
  size.power_max = c.n > 0 ? *std::max_element(c.W.begin() + 1, c.W.begin() + c.n + 1) : 0;
  size.power_text = PowerText(size.power, separator);
  size.pmax_text = PowerText(size.power_max, separator);
  // Any nonzero Fazkol reads as three phases.
  size.phases = std::string(1, record.Fazkol ? '3' : '1');
  // Every size is rated for 400 °C; sizes without the 600 °C rating are
  // listed all the same, marked "-".
  size.fire = std::string(10, ' ') + (!hot600 || record.Stoikost ? "+" : "-");
  size.mass = RoundHalfEven(record.Massa);

  // The working point against the duty asked for, and the efficiency there.
  const double working_pressure = o.k * size.Qw * size.Qw;
  // Q and P were checked to be above zero, so the divisions are defined. Qw 1030 against Q 1000
  // gives +3.0 %. dP uses the unrounded working pressure, not Pw.
  size.dQ = (size.Qw - o.Q) / o.Q * 100;
  size.dP = (working_pressure - o.P) / o.P * 100;
  size.eff = FanEfficiency(size.Qw, working_pressure, size.power);
  // Passes true for the radial group.
  size.eff_kind = EfficiencyKindOf(size.designation, !o.roof_group);
  size.dq_text = DeviationText(size.dQ, separator);
  size.dp_text = DeviationText(size.dP, separator);
  size.eff_text = EfficiencyText(size.eff, size.eff_kind, separator);

  size.colour = CurveColours(number);
  // The label moves to each sample that has a curve value, even one above Pmax, while only points
  // below Pmax are drawn.
  for (int s = 0; s <= kChartSteps; ++s) {
    const double q = o.Qmin + (o.Qmax - o.Qmin) * s / kChartSteps;
    const std::optional<double> pf = CurveValueAt(c.X, c.P, c.n, q);
    if (!pf) continue;
    size.label = CurvePoint{q, *pf};
    if (*pf < o.Pmax) size.chart_points.push_back({q, *pf});
  }
  return size;
}

}  // namespace

SelectionOutcome RunFanSelection(const FanSelectionForm& form, const Catalogue& catalogue,
                                 SelectionWorkDatabase& work) {
  SelectionOutcome o;
  o.roof_group = form.RoofGroup();

  // Fields are checked in the window's order: temperature, flow, then the pressure of the selected
  // group.
  const std::optional<double> t =
      ReadField(form.TemperatureText(), SelectionField::kTemperature, o);
  if (!t) return o;
  const std::optional<double> q = ReadField(form.FlowText(), SelectionField::kFlow, o);
  if (!q) return o;
  // Zero or a negative flow gets this warning.
  if (*q <= 0) {
    // "должено" is the window's own spelling.
    o.messages = {Warning("Количество подаваемого воздуха должено быть больше нуля!!!")};
    o.focus = SelectionField::kFlow;
    return o;
  }
  const SelectionField pressure_field =
      o.roof_group ? SelectionField::kStaticPressure : SelectionField::kTotalPressure;
  const std::optional<double> p = ReadField(
      o.roof_group ? form.StaticPressureText() : form.TotalPressureText(), pressure_field, o);
  if (!p) return o;
  if (*p <= 0) {
    o.messages = {Warning(o.roof_group
                              ? "Статическое давление преодолеваемое вентилятором должно быть "
                                "больше нуля!!!"
                              : "Полное давление преодолеваемое вентилятором должно быть больше "
                                "нуля!!!")};
    o.focus = pressure_field;
    return o;
  }
  // The duty is stored only after all three fields have passed.
  o.T = *t;
  o.Q = *q;
  o.P = *p;

  const bool any_diameter = std::any_of(form.Diameters().begin(), form.Diameters().end(),
                                        [](const CheckItem& item) { return item.ticked; });
  if (!any_diameter) {
    o.messages = {
        Warning("Отметьте галочкой хотя бы один! диаметр колеса, чтобы произвести "
                "подбор?!")};
    return o;
  }
  bool any_pole = false;
  for (std::size_t i = 0; i < kPoleChoices.size(); ++i) {
    any_pole = any_pole || form.PoleTicked(static_cast<int>(i));
  }
  if (!any_pole) {
    // "Диапазопа" is the window's own spelling.
    o.messages = {
        Warning("Отметьте галочкой хотя бы одну! позицию Диапазопа подбора по частоте "
                "вращения рабочих колес (по полюсности электродвигателя рабочих колес)")};
    return o;
  }

  // The band and the network curve through the required point.
  const double d = form.Band();
  // Q 1000, P 500 and a 15 % band give Qmin 850, Qmax 1150, k 0.0005 and Pmax 661.25.
  o.Qmin = (1 - d / 100) * o.Q;
  o.Qmax = (1 + d / 100) * o.Q;
  o.k = o.P / (o.Q * o.Q);
  o.Pmax = o.k * o.Qmax * o.Qmax;

  // Candidates: the ticked series of the selected group, filtered by
  // diameter and poles, corrected for the smoke density. Each is tested
  // against the band as it goes into its work table, in the same order
  // the table holds them, rather than read back from it.
  std::set<std::string> unticked_diameters;
  // A row is dropped only when std::to_string of its D equals an unticked caption exactly.
  for (const CheckItem& item : form.Diameters()) {
    if (!item.ticked) unticked_diameters.insert(item.caption);
  }
  // The table is emptied and refilled in one transaction, even when no series turns out to be
  // ticked.
  work.Recreate(WorkTable::kRazmchek);
  bool any_series = false;
  // Copies of the corrected rows with their point counts, in insertion order.
  std::vector<std::pair<CatalogueRow, int>> matches;  // record, points
  work.Begin();
  for (const CheckItem& item : form.ActiveSeries()) {
    if (!item.ticked) continue;
    any_series = true;
    // The caption is trimmed and cut by Utf8Prefix to kNameChars before the catalogue lookup.
    const std::string name(Utf8Prefix(TrimBlanks(item.caption), kNameChars));
    const std::string first_word(FirstWord(name));
    catalogue.ForEachRowOfSeries(name, [&](CatalogueRow& row) {
      if (unticked_diameters.count(std::to_string(row.D)) != 0) return;
      if (!PolePasses(form, row.Polus)) return;
      // The row takes the series' first word before it is stored. FanDesignation builds the full
      // name from it, D and Polus only for the matches.
      row.Name = first_word;
      // Both the stored row and the band test see the curve at the smoke temperature.
      CorrectForSmoke(row, o.T);
      work.Insert(WorkTable::kRazmchek, row);
      const FanCurve curve = ReadCurve(row);
      if (MeetsBand(curve, o)) matches.emplace_back(row, curve.n);
    });
  }
  work.Commit();
  if (!any_series) {
    o.messages = {
        Warning("Отметьте галочкой, из каких серий вентиляторов необходимо произвести подбор?!")};
    return o;
  }
  // The class comes from the form as it stands, which may be the one set by Prefill rather than
  // one derived from T.
  o.fire_index = form.FireClass600() ? 1 : 0;
  o.temperature_text = std::string(Utf8Prefix(form.TemperatureText(), 15));

  // Recreated before the match check, so a run with no match leaves this table empty.
  work.Recreate(WorkTable::kRAZMDIAP);
  const bool any_match = !matches.empty();
  work.Begin();
  for (auto& [match, points] : matches) {
    match.Name = FanDesignation(match.Name, match.D, match.Polus);
    work.Insert(WorkTable::kRAZMDIAP, match, points);
  }
  work.Commit();
  if (!any_match) {
    o.messages = {
        Warning("В область заданной рабочей точки с выбранным диапазоном не попала ни одна "
                "характеристика ?!"),
        Warning("Измените (увеличьте) диапазон / выделите больше серий вентиляторов / обратите "
                "внимание на положение рабочей точки (Расход/Давление)?!"),
    };
    return o;
  }

  o.axis_title = o.roof_group ? kStaticAxisTitle : kTotalAxisTitle;
  // The same 31 flows as the band test.
  for (int i = 0; i <= kBandSteps; ++i) {
    const double qi = o.Qmin + (o.Qmax - o.Qmin) * i / kBandSteps;
    o.network.push_back({qi, o.k * qi * qi});
  }
  // k·Q² equals P here, so the required point sits at P rounded.
  o.required = CurvePoint{o.Q, static_cast<double>(RoundHalfEven(o.k * o.Q * o.Q))};

  int number = 0;
  // Sizes are numbered from 1 in the order kRAZMDIAP returns them.
  for (const CatalogueRow& record : work.Records(WorkTable::kRAZMDIAP)) {
    ++number;
    o.names.push_back(record.Name);
    // Past kMaxListedSizes the run stops: names keeps that extra name, listed keeps only the sizes
    // before it, and shown stays false.
    if (number > kMaxListedSizes) {
      o.messages = {
          Warning("Отобрано свыше 30 вариантов !!! Уменьшите диапазон подбора или "
                  "количество отмеченных серий вентиляторов!")};
      return o;
    }
    o.listed.push_back(ListSize(record, number, o, form.FireClass600(), form.Separator()));
  }
  o.shown = true;
  return o;
}

// One cell for each column of ResultTableColumns after the first, in order, with the empty cell
// under the headerless column, followed by the three appended columns.
std::vector<std::string> ResultTableCells(const ListedSize& size) {
  return {size.designation,
          FormatRoundedInteger(size.Qw),
          std::to_string(size.Pw),
          std::to_string(size.D),
          std::to_string(size.N),
          size.power_text,
          std::to_string(size.Polus),
          size.phases,
          size.pmax_text,
          size.fire,
          "",
          size.Ny,
          std::to_string(size.mass),
          size.dq_text,
          size.dp_text,
          size.eff_text};
}

std::string SelectionJson(const SelectionOutcome& outcome) {
  JsonWriter json;
  json.BeginObject();
  json.Key("message");
  // Only the message texts are written; severity is dropped.
  if (outcome.messages.empty()) {
    json.Null();
  } else {
    json.BeginArray();
    for (const Message& message : outcome.messages) json.String(message.text);
    json.EndArray();
  }
  json.Key("listed");
  json.BeginArray();
  for (const ListedSize& size : outcome.listed) {
    json.BeginObject();
    json.Key("designation");
    json.String(size.designation);
    json.Key("Qw");
    // Qw is written unrounded, unlike its table cell.
    json.Number(size.Qw);
    json.Key("Pw");
    json.Integer(size.Pw);
    json.Key("D");
    json.Integer(size.D);
    json.Key("N");
    // N is written as a string.
    json.String(std::to_string(size.N));
    json.Key("power");
    json.String(size.power_text);
    json.Key("poles");
    json.Integer(size.Polus);
    json.Key("phases");
    json.String(size.phases);
    json.Key("pmax");
    json.String(size.pmax_text);
    json.Key("fire");
    json.String(size.fire);
    json.Key("Ny");
    json.String(size.Ny);
    json.Key("mass");
    json.Integer(size.mass);
    json.Key("dQ");
    json.Number(size.dQ);
    json.Key("dP");
    json.Number(size.dP);
    json.Key("eff");
    if (size.eff) {
      json.Number(*size.eff);
    } else {
      json.Null();
    }
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

}  // namespace loris
