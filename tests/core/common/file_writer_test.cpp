#include "common/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "../../support/temp_folder.h"
#include "common/file_errors.h"
#include "common/file_fault_injection.h"

namespace loris {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// A folder of the test's own; every entry, hidden ones included, is listed,
// so a temporary file left behind shows.
class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.empty()); }
  void TearDown() override { ClearFileFailures(); }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  loris::testing::TempFolder temp_;
  const fs::path& folder_ = temp_.Path();
};

// Sets the umask for the time of a test (the test may; the writer never does).
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

TEST_F(FileWriterTest, NewFileGetsTheUsualPermissionsUnderTheUmask) {
  struct Case {
    mode_t umask;
    mode_t mode;
  };
  for (const Case c : {Case{022, 0644}, Case{027, 0640}, Case{077, 0600}, Case{002, 0664}}) {
    SCOPED_TRACE(c.umask);
    const fs::path path = folder_ / ("new-" + std::to_string(c.umask) + ".txt");
    {
      const ScopedUmask umask(c.umask);
      ASSERT_EQ(WriteFileReplacing(path.string(), "данные"), 0);
      // The writer leaves the process umask as it found it.
      EXPECT_EQ(::umask(c.umask), c.umask);
    }
    EXPECT_EQ(ReadBytes(path), "данные");
    EXPECT_EQ(ModeOf(path), c.mode);
  }
}

TEST_F(FileWriterTest, ReplacedFileKeepsItsPermissionsAndLosesItsOldTail) {
  const fs::path path = folder_ / "report.rtf";
  WriteBytes(path, std::string(10000, 'x'));
  for (const mode_t mode : {0600u, 0640u, 0604u, 0755u}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    const std::string bytes = "{\\rtf1 " + std::to_string(mode) + "}";
    ASSERT_EQ(WriteFileReplacing(path.string(), bytes), 0);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(ModeOf(path), mode);
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"report.rtf"});
}

TEST_F(FileWriterTest, LinksAreFollowedAndStayLinks) {
  fs::create_directory(folder_ / "real");
  WriteBytes(folder_ / "real" / "file.txt", "old");
  ASSERT_EQ(::chmod((folder_ / "real" / "file.txt").c_str(), 0640), 0);
  // link -> chain -> real/file.txt, one relative and one absolute link.
  fs::create_symlink(folder_ / "real" / "file.txt", folder_ / "chain");
  fs::create_symlink("chain", folder_ / "link");
  // A link to a file that does not exist yet.
  fs::create_symlink("real/later.txt", folder_ / "dangling");

  ASSERT_EQ(WriteFileReplacing((folder_ / "link").string(), "new"), 0);
  ASSERT_EQ(WriteFileReplacing((folder_ / "dangling").string(), "later"), 0);

  EXPECT_TRUE(fs::is_symlink(folder_ / "link"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "chain"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "dangling"));
  EXPECT_EQ(ReadBytes(folder_ / "real" / "file.txt"), "new");
  EXPECT_EQ(ModeOf(folder_ / "real" / "file.txt"), 0640u);
  EXPECT_EQ(ReadBytes(folder_ / "real" / "later.txt"), "later");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"chain", "dangling", "link", "real"}));
  std::vector<std::string> real;
  for (const auto& entry : fs::directory_iterator(folder_ / "real")) {
    real.push_back(entry.path().filename().string());
  }
  std::sort(real.begin(), real.end());
  EXPECT_EQ(real, (std::vector<std::string>{"file.txt", "later.txt"}));
}

// The null (1, 3) or full (1, 7) device as a node of the test's own where the
// user may make one (root), so that a writer that wrongly replaced it would
// replace only that node; otherwise a link to the system's device, which a
// user who cannot make nodes cannot replace either.
fs::path MakeDevice(const fs::path& path, unsigned minor) {
  if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) {
    fs::create_symlink(minor == 3 ? "/dev/null" : "/dev/full", path);
  }
  return path;
}

TEST_F(FileWriterTest, DeviceIsWrittenNotReplaced) {
  const fs::path null = MakeDevice(folder_ / "null", 3);
  const fs::path full = MakeDevice(folder_ / "full", 7);
  fs::create_symlink("null", folder_ / "link-to-null");
  EXPECT_EQ(WriteFileReplacing(null.string(), "discarded"), 0);
  EXPECT_EQ(WriteFileReplacing((folder_ / "link-to-null").string(), "discarded"), 0);
  // A device that refuses the bytes says so.
  EXPECT_EQ(WriteFileReplacing(full.string(), "too much"), ENOSPC);

  EXPECT_TRUE(fs::is_character_file(null));
  EXPECT_TRUE(fs::is_character_file(full));
  EXPECT_TRUE(fs::is_symlink(folder_ / "link-to-null"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"full", "link-to-null", "null"}));
}

// /dev/fd/N and /proc/self/fd/N name an open descriptor: its stream gets the
// bytes, after what it holds, and is not replaced by a new file.
TEST_F(FileWriterTest, DescriptorNameWritesToTheOpenStream) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(WriteFileReplacing("/dev/fd/" + std::to_string(ends[1]), "through the pipe"), 0);
  ::close(ends[1]);
  char buffer[64] = {};
  EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 16);
  ::close(ends[0]);
  EXPECT_EQ(std::string(buffer), "through the pipe");

  const fs::path log = folder_ / "log.txt";
  WriteBytes(log, "earlier;");
  struct stat before {};
  ASSERT_EQ(::stat(log.c_str(), &before), 0);
  const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(WriteFileReplacing("/proc/self/fd/" + std::to_string(fd), "later"), 0);
  ::close(fd);
  struct stat after {};
  ASSERT_EQ(::stat(log.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadBytes(log), "earlier;later");
  EXPECT_EQ(Entries(), std::vector<std::string>{"log.txt"});
}

TEST_F(FileWriterTest, NamedPipeHandsItsReaderTheBytes) {
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string bytes(200000, 'j');  // more than a pipe holds at once
  std::string received;
  std::thread reader([&] { received = ReadBytes(pipe); });
  const int result = WriteFileReplacing(pipe.string(), bytes);
  reader.join();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(received, bytes);
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(Entries(), std::vector<std::string>{"pipe"});
}

TEST_F(FileWriterTest, WhatCannotBeWrittenToIsRefusedWithItsCause) {
  fs::create_directory(folder_ / "folder");
  WriteBytes(folder_ / "plain", "not a folder");
  fs::create_symlink("loop-b", folder_ / "loop-a");
  fs::create_symlink("loop-a", folder_ / "loop-b");
  struct Case {
    fs::path path;
    int error;
  };
  const Case cases[] = {
      {folder_ / "folder", EISDIR},
      {folder_ / "missing" / "file.txt", ENOENT},
      {folder_ / "plain" / "file.txt", ENOTDIR},
      {folder_ / "loop-a", ELOOP},
      {folder_ / std::string(300, 'n'), ENAMETOOLONG},
      {"", ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(WriteFileReplacing(c.path.string(), "bytes"), c.error);
  }
  EXPECT_TRUE(fs::is_empty(folder_ / "folder"));
  EXPECT_EQ(ReadBytes(folder_ / "plain"), "not a folder");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "loop-a", "loop-b", "plain"}));
}

TEST_F(FileWriterTest, LongNameThatFitsIsWritten) {
  // The temporary name is longer than the target's would be in full.
  const fs::path path = folder_ / std::string(250, 'n');
  ASSERT_EQ(WriteFileReplacing(path.string(), "bytes"), 0);
  EXPECT_EQ(ReadBytes(path), "bytes");
  EXPECT_EQ(Entries(), std::vector<std::string>{std::string(250, 'n')});
}

// Every step that can fail, as root too: the previous file keeps its bytes,
// a new file does not appear, nothing else is left in the folder.
TEST_F(FileWriterTest, InjectedFailureAtEveryStepLeavesThePreviousState) {
  struct Case {
    FileStep step;
    int error;
  };
  const Case cases[] = {
      {FileStep::kOpen, EACCES},  {FileStep::kOpen, EROFS},   {FileStep::kWrite, ENOSPC},
      {FileStep::kWrite, EDQUOT}, {FileStep::kSync, EIO},     {FileStep::kClose, EIO},
      {FileStep::kRename, EPERM}, {FileStep::kRename, EXDEV},
  };
  const fs::path existing = folder_ / "project.smkprj";
  const fs::path fresh = folder_ / "new.smkprj";
  WriteBytes(existing, "old bytes");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    SCOPED_TRACE(c.error);
    {
      const ScopedFileFailure failure(c.step, 1, c.error);
      EXPECT_EQ(WriteFileReplacing(existing.string(), "new bytes"), c.error);
    }
    {
      const ScopedFileFailure failure(c.step, 1, c.error);
      EXPECT_EQ(WriteFileOrMessage(fresh.string(), "new bytes"),
                CannotWriteFileMessage(fresh.string(), c.error));
    }
    EXPECT_EQ(ReadBytes(existing), "old bytes");
    EXPECT_EQ(Entries(), std::vector<std::string>{"project.smkprj"});
  }
  // Unarmed again, the same write goes through.
  ASSERT_EQ(WriteFileReplacing(existing.string(), "new bytes"), 0);
  EXPECT_EQ(ReadBytes(existing), "new bytes");
}

TEST_F(FileWriterTest, InjectedFailureWaitsForItsOccurrence) {
  // The third write() from now fails: the first two files are written, the
  // third keeps its old content, and the failure is used up.
  const ScopedFileFailure failure(FileStep::kWrite, 3, ENOSPC);
  for (const char* name : {"a", "b", "c"}) WriteBytes(folder_ / name, "old");
  EXPECT_EQ(WriteFileReplacing((folder_ / "a").string(), "new"), 0);
  EXPECT_EQ(WriteFileReplacing((folder_ / "b").string(), "new"), 0);
  EXPECT_EQ(WriteFileReplacing((folder_ / "c").string(), "new"), ENOSPC);
  EXPECT_EQ(WriteFileReplacing((folder_ / "c").string(), "new"), 0);
  EXPECT_EQ(ReadBytes(folder_ / "b"), "new");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(FileWriterTest, DeviceWriteFailureIsReported) {
  const fs::path null = MakeDevice(folder_ / "null", 3);
  const ScopedFileFailure failure(FileStep::kWrite, 1, EIO);
  EXPECT_EQ(WriteFileReplacing(null.string(), "bytes"), EIO);
  EXPECT_TRUE(fs::is_character_file(null));
}

TEST(FileErrors, OneRussianTextPerCause) {
  struct Case {
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {ENOSPC, "Нет места на устройстве"},
      {EDQUOT, "Превышена дисковая квота"},
      {EACCES, "Отказано в доступе"},
      {EPERM, "Операция не позволена"},
      {EROFS, "Файловая система доступна только для чтения"},
      {ENOENT, "Нет такого файла или каталога"},
      {ENOTDIR, "Это не каталог"},
      {EISDIR, "Это каталог"},
      {ENAMETOOLONG, "Слишком длинное имя файла"},
      {EFBIG, "Файл слишком велик"},
      {EIO, "Ошибка ввода/вывода"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileErrorReason(c.error), c.reason);
    EXPECT_EQ(
        CannotWriteFileMessage("/home/ivanov/Отчет_2.jpg", c.error),
        std::string("Не удается записать файл \"/home/ivanov/Отчет_2.jpg\": ") + c.reason + ".");
  }
  EXPECT_EQ(CannotOpenFileMessage("a.smkprj", ENOENT),
            "Не удается открыть файл \"a.smkprj\": Нет такого файла или каталога.");
  EXPECT_EQ(CannotReadFileMessage("a.smkprj", EIO),
            "Не удается прочитать файл \"a.smkprj\": Ошибка ввода/вывода.");
  // A cause without a text of its own still names its number.
  EXPECT_NE(FileErrorReason(EPROTO).find(std::to_string(EPROTO)), std::string::npos);
}

}  // namespace
}  // namespace loris
