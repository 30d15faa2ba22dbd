// Speed of project files with a long exhaust network: loading a ".smkprj"
// with N network sections (Shaft0 ... ShaftN-1, 13 keys each) from disk and
// reading every field, and writing such a project back to file bytes. Both
// have to grow with the file, not with its square.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/cp1251.h"
#include "common/ini_file.h"
#include "smoke_exhaust/smoke_project.h"
#include "smoke_exhaust/smoke_project_file.h"

namespace {

using namespace loris;

// The file bytes (code page 1251, CR LF) of a hall project with `sections`
// network sections, written out directly so that making the input costs the
// same whatever the IniFile under test does.
std::string ProjectBytes(int sections) {
  std::string text =
      "; ЛОРИС-Дым\r\n\r\n[Project]\r\nName=Торговый центр\r\n\r\n"
      "[Room]\r\nVariant=0\r\nRoomL=48\r\nRoomW=30\r\nRoomH=6\r\nNoSmkH=3\r\nAirTmp=20\r\n\r\n"
      "[Outside]\r\nAirTmp=26\r\nWindSpeed=4,9\r\n";
  for (int i = 0; i < sections; ++i) {
    const std::string n = std::to_string(i);
    text += "\r\n[Shaft" + n + "]\r\nStorey=" + n +
            " этаж\r\nValveW=800\r\nValveH=600\r\nValveA=0,42\r\nValveZ=1,8\r\n"
            "HMtrl=M\r\nHF=0,48\r\nHL=6\r\nHZ=1,2\r\nVMtrl=K\r\nVF=0,48\r\nVL=3\r\nVZ=0,5\r\n";
  }
  return Utf8ToCp1251(text).bytes;
}

// A project file in a folder of its own under the system's temporary folder,
// removed at the end.
class TemporaryProject {
 public:
  explicit TemporaryProject(int sections) {
    std::string pattern = (std::filesystem::temp_directory_path() / "loris_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    path_ = (folder_ / "network.smkprj").string();
    std::ofstream(path_, std::ios::binary) << ProjectBytes(sections);
  }
  ~TemporaryProject() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

void BM_LoadProjectWithSections(benchmark::State& state) {
  const int sections = static_cast<int>(state.range(0));
  const TemporaryProject file(sections);
  for (auto _ : state) {
    const SmokeProject project = LoadSmokeProjectFile(file.path(), ',');
    if (project.Sections.size() != static_cast<std::size_t>(sections)) {
      state.SkipWithError("sections lost");
      break;
    }
    benchmark::DoNotOptimize(project.Sections.back().VZ);
  }
  state.SetItemsProcessed(state.iterations() * sections);
}
BENCHMARK(BM_LoadProjectWithSections)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond);

void BM_WriteProjectWithSections(benchmark::State& state) {
  const int sections = static_cast<int>(state.range(0));
  const SmokeProject project = ReadSmokeProject(IniFile::FromBytes(ProjectBytes(sections)), ',');
  for (auto _ : state) {
    const std::string bytes = WriteSmokeProject(project, ',', "14.06.2024").ToBytes();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * sections);
}
BENCHMARK(BM_WriteProjectWithSections)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
