// Any bytes loaded as a supply ventilation project into a window, saved,
// loaded into another window and saved again: the two saves must write the
// same bytes (a load shows every value as the boxes hold it, so what one
// save normalised the next keeps), and the second load must hold exactly
// the quantities the first save took.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/ini_file.h"
#include "common/ini_file_error.h"
#include "common/json_writer.h"
#include "common/load_notes.h"
#include "supply_ventilation/supply_fields.h"
#include "supply_ventilation/supply_project_file.h"
#include "supply_ventilation/supply_wizard.h"

namespace {

using loris::SupplyProject;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "isrprj_fuzz: %s\n", what);
  std::abort();
}

constexpr std::string_view kCreated = "01.01.2024 0:00:00";

// Loads the bytes into a new window and takes the project as a save does.
SupplyProject LoadAndTake(std::string_view bytes, char separator) {
  loris::SupplyWizard wizard(separator);
  SupplyProject project = wizard.Project();
  loris::LoadNotes notes;
  loris::ReadSupplyProject(loris::IniFile::FromBytes(bytes), project, separator, notes);
  wizard.LoadProject(project);
  SupplyProject taken;
  if (wizard.TakeForSave(taken)) Fail("a loaded value does not read back from its box");
  return taken;
}

std::string Inputs(const SupplyProject& p) {
  loris::JsonWriter json;
  json.BeginObject();
  loris::WriteFieldsJson(loris::SupplyFileFields(p.Variant), p, json);
  json.EndObject();
  return json.Text();
}

void RoundTrip(std::string_view bytes, char separator) {
  const SupplyProject first = LoadAndTake(bytes, separator);
  std::string saved;
  try {
    saved = loris::WriteSupplyProject(first, separator, kCreated).ToBytes();
  } catch (const loris::IniFileError&) {
    Fail("a name read from code page 1251 cannot be written back");
  }
  const SupplyProject second = LoadAndTake(saved, separator);
  if (second.Variant != first.Variant) Fail("the variant changed");
  if (second.ProjectName != first.ProjectName) Fail("the project name changed");
  if (Inputs(second) != Inputs(first)) Fail("a value changed on the way through the file");
  if (loris::WriteSupplyProject(second, separator, kCreated).ToBytes() != saved) {
    Fail("a second save writes other bytes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  RoundTrip(bytes, ',');
  RoundTrip(bytes, '.');
  return 0;
}
