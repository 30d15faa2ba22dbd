/*
 * Tests ReadInputFile. A regular file, a link to one, an empty file and a file of exactly
 * kMaxInputFileBytes come back whole; anything else gives empty bytes and an error text that names
 * the path. The fixture gives each test its own temporary folder, and TearDown drops any injected
 * file failure so it cannot reach the next test. Files at and over the limit are made sparse with
 * truncate, so the limit is tested without filling the disk.
 */
#include "common/file_reader.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../support/temp_folder.h"
#include "common/file_fault_injection.h"

namespace loris {
namespace {

namespace fs = std::filesystem;

class FileReaderTest : public ::testing::Test {
 protected:
  // Every helper builds its names under folder_, so an empty one would put files into the working
  // folder; the test stops before that can happen.
  void SetUp() override { ASSERT_FALSE(folder_.empty()); }
  void TearDown() override { ClearFileFailures(); }

  fs::path Write(const std::string& name, std::string_view bytes) {
    const fs::path path = folder_ / name;
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // A file of `size` bytes that takes no room on the disk.
  fs::path Sparse(const std::string& name, std::size_t size) {
    const fs::path path = Write(name, "");
    // truncate grows the empty file to `size` without writing data. A failing truncate is
    // reported, but the path is still returned.
    EXPECT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
    return path;
  }

  loris::testing::TempFolder temp_;
  // A reference into temp_, which is declared first and so is built before this binding; swapping
  // the two members would bind to an object not yet built.
  const fs::path& folder_ = temp_.Path();
};

TEST_F(FileReaderTest, ReadsEveryByteOfARegularFileAndThroughALink) {
  // The explicit length keeps the embedded NUL and the bytes after it. The 200000 appended bytes
  // make the reader go round its read loop more than once.
  const std::string bytes = std::string("[Project]\r\nName=\xd1\xea\xeb\xe0\xe4\r\n\0tail", 27) +
                            std::string(200000, 'z');  // more than one read
  const fs::path path = Write("project.smkprj", bytes);
  // A relative link target resolves against the link's own folder, so the link points at
  // project.smkprj beside it.
  fs::create_symlink(path.filename(), folder_ / "link.smkprj");
  for (const fs::path& name : {path, folder_ / "link.smkprj"}) {
    const FileReadResult result = ReadInputFile(name.string());
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.bytes, bytes);
  }
  const FileReadResult empty = ReadInputFile(Write("empty", "").string());
  EXPECT_TRUE(empty.ok());
  EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(FileReaderTest, FileOfExactlyTheLimitIsRead) {
  // The limit is inclusive: this size is read, and the case below shows that one byte more is
  // refused.
  const FileReadResult result = ReadInputFile(Sparse("limit", kMaxInputFileBytes).string());
  EXPECT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.bytes.size(), kMaxInputFileBytes);
}

// Everything that is not a regular file of a sane size is refused at once,
// with the file named: nothing blocks, nothing is read forever.
TEST_F(FileReaderTest, WhatIsNoSaneFileIsRefusedAtOnce) {
  fs::create_directory(folder_ / "folder.smkprj");
  // Opening a FIFO for reading with no writer would block, so the expected error shows the reader
  // refuses it without opening and waiting.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.rtf").c_str(), 0600), 0);
  // Through a link, /dev/zero gets the same refusal as when named directly, so the check looks at
  // what the link points to.
  fs::create_symlink("/dev/zero", folder_ / "zero.smkprj");
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {(folder_ / "absent.smkprj").string(), "Нет такого файла или каталога"},
      {(folder_ / "folder.smkprj").string(), "Это каталог"},
      {"/dev/zero", "Это не обычный файл (устройство или канал)"},
      {(folder_ / "zero.smkprj").string(), "Это не обычный файл (устройство или канал)"},
      {(folder_ / "pipe.rtf").string(), "Это не обычный файл (устройство или канал)"},
      {Sparse("huge.smkprj", kMaxInputFileBytes + 1).string(),
       "Файл больше 64 МБ, такой файл программа не читает"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const FileReadResult result = ReadInputFile(c.path);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.bytes.empty());
    // Every error has the same shape: fixed prefix, path in quotes, reason, final period.
    EXPECT_EQ(result.error, "Не удается открыть файл \"" + c.path + "\": " + c.reason + ".");
  }
}

TEST_F(FileReaderTest, FailedReadIsReported) {
  const fs::path path = Write("project.smkprj", std::string(300000, 'a'));
  // The second read fails half way through the file.
  const ScopedFileFailure failure(FileStep::kRead, 2, EIO);
  const FileReadResult result = ReadInputFile(path.string());
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.bytes.empty());
  EXPECT_EQ(result.error,
            "Не удается прочитать файл \"" + path.string() + "\": Ошибка ввода/вывода.");
}

}  // namespace
}  // namespace loris
