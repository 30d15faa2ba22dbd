// Finds damaged copies of a help file that crash chmlib while it is read:
//   find_damaged_help build/data/LORIS_Smoke.chm tests/data/help [copies] [wanted]
// Copy number i has bytes overwritten at places drawn from a generator seeded
// with i, so a run is repeatable. Each copy is read in a child
// process; a copy whose reading ends by a signal in every one of several runs
// is written to the output folder as crash_<i>.chm. The tests use these to
// show that a damaged help file never brings the program down.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "common/chm_archive.h"

namespace {

// The signal that ended reading `path` in a child, 0 when it ended normally.
int ReadInChild(const std::filesystem::path& path) {
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (child == 0) {
    const loris::ChmOpenResult opened = loris::ChmArchive::Open(path);
    ::_exit(opened.ok() && opened.archive->ReadsEveryEntry() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return out.good();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s HELP.chm OUTPUT_FOLDER [copies [wanted]]\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string original{std::istreambuf_iterator<char>(in), {}};
  if (original.size() < 1024) {
    std::fprintf(stderr, "%s is no help file\n", argv[1]);
    return 2;
  }
  const std::filesystem::path out_folder = argv[2];
  const int copies = argc > 3 ? std::atoi(argv[3]) : 400;
  const int wanted = argc > 4 ? std::atoi(argv[4]) : 3;
  constexpr int kRepeats = 20;  // a crash that comes only now and then is no good test

  const std::filesystem::path candidate = out_folder / "candidate.chm.tmp";
  int crashed = 0;
  int found = 0;
  for (int i = 0; i < copies && found < wanted; ++i) {
    std::mt19937 random(static_cast<unsigned>(i));
    std::string damaged = original;
    // Even copies get bytes scattered over the file, odd ones a short run of
    // random bytes in one place: a torn write or a bad sector.
    if (i % 2 == 0) {
      const int changes = 1 + static_cast<int>(random() % 64);
      for (int c = 0; c < changes; ++c) {
        damaged[random() % damaged.size()] = static_cast<char>(random() & 0xFF);
      }
    } else {
      const std::size_t length = 1 + random() % 32;
      const std::size_t at = random() % (damaged.size() - length);
      for (std::size_t c = 0; c < length; ++c) damaged[at + c] = static_cast<char>(random() & 0xFF);
    }
    if (!Write(candidate, damaged)) {
      std::fprintf(stderr, "cannot write %s\n", candidate.c_str());
      return 2;
    }
    const int signal = ReadInChild(candidate);
    if (signal == 0) continue;
    ++crashed;
    int again = 1;
    while (again < kRepeats && ReadInChild(candidate) != 0) ++again;
    std::printf("copy %d: signal %d, %d of %d runs\n", i, signal, again, kRepeats);
    if (again == kRepeats) {
      std::filesystem::rename(candidate, out_folder / ("crash_" + std::to_string(i) + ".chm"));
      ++found;
    }
  }
  std::filesystem::remove(candidate);
  std::printf("%d copies crashed the reader, %d kept\n", crashed, found);
  return found == wanted ? 0 : 1;
}
