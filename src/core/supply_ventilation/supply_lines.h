/*
 * Provides the unit suffixes and the line writer used to build the report lines of the supply
 * ventilation calculations. SupplyLines holds an RtfDocument and a decimal separator by reference
 * and value. Value appends prefix, then the number formatted by FormatFixed2, then the unit and
 * the line end, as a single text piece.
 */
#pragma once
// The pieces the supply ventilation calculations write their report with: a
// computed line is its literal prefix, the value, the unit and the end.
#include <string>
#include <string_view>

#include "common/numeric_input.h"
#include "reports/rtf_document.h"

namespace loris {

// Turns bold off and ends the paragraph. It is the default end for every Value line.
inline constexpr std::string_view kLineEnd = "\\b0\\par ";
inline constexpr std::string_view kKelvinUnit = " °K";
inline constexpr std::string_view kDensityUnit = " кг/м\\super 3\\nosupersub ";
inline constexpr std::string_view kPascalUnit = " Па";
inline constexpr std::string_view kMetreUnit = " м";
inline constexpr std::string_view kMassFlowUnit = " кг/с";
inline constexpr std::string_view kVelocityUnit = " м/с";
inline constexpr std::string_view kVolumeFlowUnit = " м\\super 3\\nosupersub /ч";
inline constexpr std::string_view kResistanceUnit = " м\\super 3\\nosupersub /кг";
inline constexpr std::string_view kFanDataHeading =
    "\\par\\b Данные для подбора вентилятора \\b0\\par ";

class SupplyLines {
 public:
  // Keeps a reference to the document, so the document must outlive this object.
  SupplyLines(RtfDocument& doc, char separator) : doc_(doc), separator_(separator) {}

  // With the defaults, a line reads prefix + number + "\b0\par ", with no unit.
  void Value(std::string_view prefix, double value, std::string_view unit = {},
             std::string_view end = kLineEnd) {
    Text(std::string(prefix) + FormatFixed2(value, separator_) + std::string(unit) +
         std::string(end));
  }
  void Text(std::string_view text) { RTFAddText(doc_, text); }
  // Formats the same way as Value, using the same separator, but writes nothing to the document.
  std::string Number(double value) const { return FormatFixed2(value, separator_); }
  RtfDocument& Doc() { return doc_; }
  char Separator() const { return separator_; }

 private:
  RtfDocument& doc_;
  char separator_;
};

}  // namespace loris
