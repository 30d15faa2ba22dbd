/*
 * Builds RTF report bytes for tests that need a realistic or a searchable document.
 * MakeSyntheticReport writes a program note, a title and a run of room sections. Each section has
 * input lines, formula lines, a six-row table and a closing fan line. Its numbers come from one
 * seeded Numbers generator that is passed through every section, so the same seed and page count
 * give the same bytes, and reordering the Value calls changes every later number.
 * MakeNumberedReport writes lines labelled with zero-padded numbers, mixed with long lines,
 * formula lines and small tables, so a test can search the output for each number. Both follow the
 * same order: RTFBegin, the added content, RTFFinish, then Bytes.
 */
#include "synthetic_report.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "reports/rtf_document.h"

namespace loris::test {
namespace {

// A small deterministic generator (the numbers only have to look plausible).
class Numbers {
 public:
  // The product is computed in unsigned int, so it wraps at 32 bits before being widened into the
  // 64-bit state.
  explicit Numbers(unsigned seed) : state_(seed * 2654435761u + 1) {}

  // A value between `low` and `high`, written with a decimal comma and
  // `decimals` digits after it, as the reports show numbers.
  std::string Value(double low, double high, int decimals) {
    // A 64-bit linear congruential step; the arithmetic wraps modulo 2^64.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Shifting off the low 11 bits leaves 53 bits, and dividing by 2^53 puts unit in [0, 1), so
    // the value lies in [low, high).
    const double unit = static_cast<double>(state_ >> 11) / 9007199254740992.0;
    char text[64];
    // Precision comes from decimals, and the value is rounded there; for example low 80, high 2400
    // and unit 0.5 give 1240, written as "1240.0" with decimals 1.
    std::snprintf(text, sizeof text, "%.*f", decimals, low + (high - low) * unit);
    std::string result = text;
    // Under the C locale that the test mains set, snprintf writes '.', and this loop turns it into
    // ',', so "1240.0" becomes "1240,0".
    for (char& c : result) {
      if (c == '.') c = ',';
    }
    return result;
  }

 private:
  std::uint64_t state_;
};

// One input line as the wizard pages write them: bold label, value, unit.
void AddInputLine(RtfDocument& doc, const std::string& label, const std::string& value,
                  const std::string& unit) {
  // \b turns bold on for the label and \b0 turns it off; an empty unit still leaves a trailing
  // space after the value.
  RTFAddText(doc, "\\par\\b " + label + ":    \\b0 " + value + " " + unit);
}

// Each call draws 34 values: 8 inputs, 7 formula results, 18 table cells and the fan line. The
// room number appears only in text, not in any draw.
void AddRoomSection(RtfDocument& doc, int room, Numbers& numbers) {
  const std::string n = std::to_string(room);
  RTFAddSection(doc, "Помещение " + n + ". Исходные данные");
  AddInputLine(doc, "Наименование помещения", "Торговый зал " + n, "");
  AddInputLine(doc, "Площадь пола, F\\sub f\\nosupersub ", numbers.Value(80, 2400, 1),
               "м\\super 2\\nosupersub ");
  AddInputLine(doc, "Высота помещения, H", numbers.Value(3, 12, 2), "м");
  AddInputLine(doc, "Высота незадымляемой зоны, y\\sub кр\\nosupersub ", numbers.Value(2, 3, 1),
               "м");
  AddInputLine(doc, "Периметр очага пожара, P\\sub f\\nosupersub ", numbers.Value(6, 24, 2), "м");
  AddInputLine(doc, "Удельная пожарная нагрузка, q", numbers.Value(100, 1400, 0),
               "МДж/м\\super 2\\nosupersub ");
  AddInputLine(doc, "Температура наружного воздуха, t\\sub н\\nosupersub ",
               numbers.Value(-35, 30, 1), "\\u176?C");
  AddInputLine(doc, "Плотность наружного воздуха, \\u961?\\sub н\\nosupersub ",
               numbers.Value(1.1, 1.5, 3), "кг/м\\super 3\\nosupersub ");
  AddInputLine(doc, "Коэффициент теплопотерь, \\u966?", numbers.Value(0.4, 0.8, 2), "");
  RTFAddText(doc, "\\par ");

  RTFAddSection(doc, "Помещение " + n + ". Расчет");
  RTFAddText(doc, "\\par\\b Массовый расход продуктов горения, удаляемых из помещения:\\b0 ");
  RTFAddText(doc,
             "\\par\\tab G\\sub 1\\nosupersub  = 0,071\\u8729?Q\\sub k\\nosupersub "
             "\\super 1/3\\nosupersub \\u8729?(Z\\sub k\\nosupersub )\\super 5/3\\nosupersub "
             " + 0,0018\\u8729?Q\\sub k\\nosupersub  = " +
                 numbers.Value(1, 40, 3) + " кг/с");
  RTFAddText(doc,
             "\\par\\tab Q\\sub k\\nosupersub  = (1 - \\u966?)\\u8729?\\u951?\\u8729?Q\\sub "
             "p\\nosupersub  = " +
                 numbers.Value(200, 9000, 1) + " кВт");
  RTFAddText(doc,
             "\\par\\tab T\\sub sm\\nosupersub  = T\\sub 0\\nosupersub  + \\{Q\\sub "
             "k\\nosupersub  / (c\\sub p\\nosupersub \\u8729?G\\sub 1\\nosupersub )\\} = " +
                 numbers.Value(320, 900, 1) + " К");
  RTFAddText(doc, "\\par\\tab \\u961?\\sub sm\\nosupersub  = 353 / T\\sub sm\\nosupersub  = " +
                      numbers.Value(0.3, 1.1, 3) + " кг/м\\super 3\\nosupersub ");
  RTFAddText(doc,
             "\\par\\tab L\\sub sm\\nosupersub  = 3600\\u8729?G\\sub 1\\nosupersub  / "
             "\\u961?\\sub sm\\nosupersub  = " +
                 numbers.Value(5000, 90000, 0) + " м\\super 3\\nosupersub /ч");
  RTFAddText(doc,
             "\\par\\tab \\u916?P = \\f1\\fs24\\u931?\\f0\\fs20 (\\u955?\\u8729?l/d + "
             "\\f1\\fs24\\u931?\\f0\\fs20 \\u958?)\\u8729?\\u961?\\u8729?v\\super "
             "2\\nosupersub /2 = " +
                 numbers.Value(50, 900, 1) + " Па");
  RTFAddText(doc,
             "\\par\\tab \\u948? = \\u8730?(\\u916?P / \\u947?) = " + numbers.Value(0.1, 3, 3));
  RTFAddText(doc, "\\par ");

  // The first row is the header, with its flag set to true; the six body rows below it are
  // labelled "Участок room.r".
  TRTFTable table;
  table.push_back({{900, "N", true},
                   {2200, "Участок сети", true},
                   {1600, "L, м\\super 3\\nosupersub /ч", true},
                   {1300, "v, м/с", true},
                   {1500, "\\u916?P, Па", true}});
  for (int r = 1; r <= 6; ++r) {
    table.push_back({{900, std::to_string(r), false},
                     {2200, "Участок " + n + "." + std::to_string(r), false},
                     {1600, numbers.Value(1000, 60000, 0), false},
                     {1300, numbers.Value(2, 18, 2), false},
                     {1500, numbers.Value(5, 300, 1), false}});
  }
  RTFAddTable(doc, table);
  RTFAddText(doc,
             "\\par\\b Требуемая производительность вентилятора:    \\b0 L\\sub "
             "v\\nosupersub  = " +
                 numbers.Value(5000, 90000, 0) + " м\\super 3\\nosupersub /ч");
  RTFAddText(doc, "\\par ");
}

}  // namespace

// Zero-pads the number to at least four digits: 7 gives "Строка 0007", and 12345 keeps all five
// digits.
std::string NumberedLineLabel(int number) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d", number);
  return "Строка " + std::string(text);
}

std::string MakeSyntheticReport(int pages, unsigned seed) {
  RtfDocument doc;
  Numbers numbers(seed);
  RTFBegin(doc);
  RTFAddProgramNote(doc);
  RTFAddTitle(doc, "Расчет параметров системы вытяжной противодымной вентиляции");
  // Three rooms fill about two pages.
  const int rooms = pages < 1 ? 1 : (pages * 3 + 1) / 2;
  for (int room = 1; room <= rooms; ++room) AddRoomSection(doc, room, numbers);
  RTFFinish(doc);
  return doc.Bytes();
}

std::string MakeNumberedReport(int count) {
  RtfDocument doc;
  RTFBegin(doc);
  RTFAddRaw(doc, "\\pard\\f0\\fs20 ");
  for (int number = 1; number <= count; ++number) {
    std::string line = NumberedLineLabel(number);
    // The %5 test comes first, so a number such as 35 gets the long sentence and not the formula.
    if (number % 5 == 0) {
      line +=
          " Объемный расход продуктов горения, удаляемых из помещения, определяется по "
          "массовому расходу и плотности дыма при его температуре; значение округляется "
          "вверх до целого числа кубических метров в час, и по нему подбирается вентилятор.";
    } else if (number % 7 == 0) {
      line += " \\b G\\sub 1\\nosupersub \\b0  = 0,071\\u8729?Q\\super 1/3\\nosupersub  кг/с";
    }
    RTFAddText(doc, line + "\\par ");
    if (number % 40 == 0 && number < count) {
      TRTFTable table;
      for (int row = 0; row < 6 && number < count; ++row) {
        ++number;
        // Only the first cell of the first table row is flagged true; the third cell is number ×
        // 37, for example 41 gives 1517.
        table.push_back({{2400, NumberedLineLabel(number), row == 0},
                         {1800, "L, м\\super 3\\nosupersub /ч", false},
                         {1800, std::to_string(number * 37), false}});
      }
      RTFAddTable(doc, table);
    }
  }
  RTFFinish(doc);
  return doc.Bytes();
}

}  // namespace loris::test
