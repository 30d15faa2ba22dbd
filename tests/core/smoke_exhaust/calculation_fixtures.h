#pragma once
// Projects and report helpers shared by the calculation tests.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "reports/rtf_document.h"
#include "smoke_exhaust/network_sections.h"
#include "smoke_exhaust/smoke_project.h"
#include "smoke_exhaust/smoke_results.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris::testing_calc {

// A text as the report's bytes hold it (code page 1251, RTF escapes).
inline std::string RtfEncoded(std::string_view text) {
  RtfDocument doc;
  RTFAddText(doc, text);
  return doc.Bytes();
}

// The worked network: `count` equal sections, valve 800 x 600 mm (0.453 m²,
// ζ 1.8), horizontal part 5 m of 0.48 m² with ζ 0.5 in metal, vertical part
// 3 m of 0.48 m² with ζ 0 in metal, each named "N этаж".
inline SectionList WorkedSections(int count) {
  SectionList sections;
  SectionDialogValues values;
  PrepareAddDialog(sections, values);
  values.horizontal.length = 5;
  values.horizontal.zeta = 0.5;
  for (int i = 1; i <= count; ++i) {
    values.name = std::to_string(i) + " этаж";
    AppendSections(sections, values);
  }
  return sections;
}

// The project as the wizard holds it once page 4 has been accepted, and the
// values its pages derived (fire-load totals among them), without any
// calculation.
struct AcceptedCase {
  SmokeProject p;
  SmokeResults r;
};

// The default project with `variant`, the worked network of `sections`
// sections and whatever `edit` types or chooses, accepted.
inline AcceptedCase AcceptedProject(SmokeVariant variant, int sections = 3,
                                    const std::function<void(SmokeWizard&)>& edit = {}) {
  SmokeWizard wizard(',');
  wizard.SelectVariant(variant);
  wizard.Project().Sections = WorkedSections(sections);
  if (edit) edit(wizard);
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  if (walk.message) throw std::runtime_error("walk stopped: " + walk.message->text);
  return {wizard.Project(), wizard.Results()};
}

// Report fragments as RTFAddRaw writes them (code page 1251 bytes).
inline std::string Raw(std::string_view fragments) {
  RtfDocument doc;
  RTFAddRaw(doc, fragments);
  return doc.Bytes();
}

// The bytes split before every "\par" (the first piece is what precedes the
// first one), so that a difference shows as one line.
inline std::vector<std::string> ParLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t next = bytes.find("\\par", start + 1);
    if (next == std::string::npos) {
      lines.push_back(bytes.substr(start));
      return lines;
    }
    lines.push_back(bytes.substr(start, next - start));
    start = next;
  }
}

inline bool Contains(const std::string& bytes, std::string_view utf8_fragment) {
  return bytes.find(Raw(utf8_fragment)) != std::string::npos;
}

// Position of a fragment in the bytes, npos when absent.
inline std::size_t Find(const std::string& bytes, std::string_view utf8_fragment) {
  return bytes.find(Raw(utf8_fragment));
}

}  // namespace loris::testing_calc
