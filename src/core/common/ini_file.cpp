#include "common/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "common/cp1251.h"
#include "common/ini_file_error.h"
#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool IsBlankLine(std::string_view line) { return Trim(line).empty(); }

// Lower-case partner of a letter the profile functions compare without regard
// to case: Latin A-Z and the Cyrillic capitals of code page 1251 (А-Я, Ё, and
// the Ukrainian, Belarusian and Serbian letters Ђ..Џ, Ґ).
char32_t FoldCodePoint(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
  if (c >= U'\u0410' && c <= U'\u042F') return c + 0x20;  // А..Я
  if (c >= U'\u0400' && c <= U'\u040F') return c + 0x50;  // Ѐ..Џ, Ё among them
  if (c == U'\u0490') return U'\u0491';                   // Ґ
  return c;
}

// The form in which two names are equal exactly when the profile functions
// take them for the same name. Bytes that are not valid UTF-8 are kept as
// they are, so such names still compare by their bytes.
std::string FoldName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  std::size_t pos = 0;
  while (pos < name.size()) {
    const auto byte = static_cast<unsigned char>(name[pos]);
    if (byte < 0x80) {
      folded.push_back(static_cast<char>(FoldCodePoint(byte)));
      ++pos;
      continue;
    }
    const std::optional<char32_t> code_point = DecodeUtf8(name, pos);
    if (code_point) {
      AppendUtf8(folded, FoldCodePoint(*code_point));
    } else {
      folded.push_back(name[pos]);
      ++pos;
    }
  }
  return folded;
}

// The name of a section header line: the trimmed line starts with '[' and
// holds a ']'; the name is what stands between '[' and the first ']', trimmed.
std::optional<std::string_view> SectionHeaderName(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
  const std::size_t close = trimmed.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(trimmed.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// Key and value of a line inside a section; nullopt for a comment (';') and
// for a line without '='.
std::optional<KeyLine> SplitKeyLine(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Splits text at CR LF, lone LF and lone CR. A line end at the very end of
// the text does not start another line.
template <typename Consumer>
void ForEachLine(std::string_view text, Consumer&& consume) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      consume(text.substr(pos));
      return;
    }
    consume(text.substr(pos, end - pos));
    pos = end + 1;
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
}

// A section or key name must come back as the same name after a save and a
// load; anything else would silently split or lose data in the file.
void CheckSectionName(std::string_view name) {
  if (name.find_first_of("\r\n]") != std::string_view::npos || Trim(name) != name) {
    throw std::invalid_argument("IniFile: section name \"" + std::string(name) +
                                "\" cannot be stored in a section header");
  }
}

// A key may not start with '[' either: with a ']' anywhere in the value the
// line would read as a section header.
void CheckKeyName(std::string_view key) {
  if (key.find_first_of("\r\n=") != std::string_view::npos || Trim(key) != key ||
      (!key.empty() && (key.front() == ';' || key.front() == '['))) {
    throw std::invalid_argument("IniFile: key name \"" + std::string(key) +
                                "\" cannot be stored in a key line");
  }
}

// A value has to stay on its line: line breaks become blanks.
std::string SingleLineValue(std::string_view value) {
  std::string line(value);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

std::string FormatCodePoint(char32_t code_point) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code_point));
  return buffer;
}

// Why the text cannot be written in code page 1251, as the end of a sentence
// (`capital` for a sentence of its own).
std::string DescribeEncodingFailure(const Cp1251Result& result, bool capital) {
  if (result.bad_character.empty()) {
    return std::string(capital ? "Текст" : "текст") +
           " содержит неверную последовательность байтов UTF-8 (смещение " +
           std::to_string(result.error_offset) + ")";
  }
  return std::string(capital ? "Символ" : "символ") + " «" + result.bad_character + "» (" +
         FormatCodePoint(result.bad_code_point) +
         ") нельзя сохранить в файле: кодовая страница 1251 его не содержит";
}

// The system error in words for the user.
std::string DescribeErrno(int error) {
  switch (error) {
    case ENOENT:
      return "нет такого файла или папки";
    case ENOTDIR:
      return "часть пути не является папкой";
    case EACCES:
    case EPERM:
      return "нет прав доступа";
    case EISDIR:
      return "по этому пути находится папка";
    case ENOSPC:
      return "на диске нет места";
#ifdef EDQUOT
    case EDQUOT:
      return "превышена дисковая квота";
#endif
    case EROFS:
      return "диск доступен только для чтения";
    case ENAMETOOLONG:
      return "слишком длинное имя файла";
    case EFBIG:
      return "файл слишком велик";
    case EIO:
      return "ошибка ввода-вывода";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case ELOOP:
      return "слишком много символических ссылок";
    default:
      return std::error_code(error, std::generic_category()).message();
  }
}

[[noreturn]] void ThrowWriteFailure(const std::string& path, const std::string& reason) {
  throw IniFileError("Не удается записать файл \"" + path + "\": " + reason + ".");
}

std::string RandomSuffix() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937_64 engine = [] {
    std::seed_seq seed{
        static_cast<std::uint64_t>(std::random_device{}()), static_cast<std::uint64_t>(::getpid()),
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
        static_cast<std::uint64_t>(counter.fetch_add(1))};
    return std::mt19937_64(seed);
  }();
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string suffix(6, ' ');
  for (char& c : suffix) c = kAlphabet[pick(engine)];
  return suffix;
}

// The temporary file of a save: closed and removed unless the save got as far
// as renaming it over the target.
class TemporaryFile {
 public:
  TemporaryFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  // Closes the descriptor; errno on failure (a late write error shows here).
  int Close() {
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0 ? 0 : errno;
  }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_;
  bool kept_ = false;
};

// Writes every byte; errno on failure.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Makes the rename itself durable. A folder that cannot be synced (some
// network file systems) does not make the save fail: the data are on disk.
void SyncFolderOf(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ProfileNamesEqual(std::string_view a, std::string_view b) {
  return FoldName(a) == FoldName(b);
}

IniFile IniFile::FromBytes(std::string_view cp1251_bytes) {
  IniFile ini;
  // Line ends are ASCII and code page 1251 is one byte a character, so the
  // whole file converts at once and splits afterwards.
  const std::string text = Cp1251ToUtf8(cp1251_bytes);
  ForEachLine(text, [&ini](std::string_view line) {
    if (const std::optional<std::string_view> name = SectionHeaderName(line)) {
      Section section;
      section.name = std::string(*name);
      section.folded_name = FoldName(*name);
      section.header = std::string(line);
      ini.sections_.push_back(std::move(section));
      return;
    }
    Line parsed;
    parsed.text = std::string(line);
    if (ini.sections_.empty()) {
      ini.preamble_.push_back(std::move(parsed));
      return;
    }
    if (const std::optional<KeyLine> key_line = SplitKeyLine(line)) {
      parsed.is_key = true;
      parsed.folded_key = FoldName(key_line->key);
    }
    ini.sections_.back().lines.push_back(std::move(parsed));
  });
  return ini;
}

IniFile IniFile::Load(const std::string& path) {
  const auto open_failure = [&path](int error) {
    return IniFileError("Не удается открыть файл \"" + path + "\": " + DescribeErrno(error) + ".");
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw open_failure(errno);

  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    throw open_failure(error);
  }
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw open_failure(EISDIR);
  }

  std::string bytes;
  if (S_ISREG(info.st_mode) && info.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      throw IniFileError("Не удается прочитать файл \"" + path + "\": " + DescribeErrno(error) +
                         ".");
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return FromBytes(bytes);
}

std::string IniFile::JoinLines() const {
  std::size_t size = 0;
  for (const Line& line : preamble_) size += line.text.size() + 2;
  for (const Section& section : sections_) {
    size += section.header.size() + 2;
    for (const Line& line : section.lines) size += line.text.size() + 2;
  }

  std::string text;
  text.reserve(size);
  const auto append = [&text](const std::string& line) {
    text += line;
    text += "\r\n";
  };
  for (const Line& line : preamble_) append(line.text);
  for (const Section& section : sections_) {
    append(section.header);
    for (const Line& line : section.lines) append(line.text);
  }
  return text;
}

std::string IniFile::ToBytes() const {
  Cp1251Result result = Utf8ToCp1251(JoinLines());
  if (!result.ok) throw IniFileError(DescribeEncodingFailure(result, true) + ".");
  return std::move(result.bytes);
}

void IniFile::Save(const std::string& path) const {
  // Converted before anything touches the disk: a character the code page
  // lacks leaves the old file and its folder as they were.
  Cp1251Result converted = Utf8ToCp1251(JoinLines());
  if (!converted.ok) ThrowWriteFailure(path, DescribeEncodingFailure(converted, false));
  const std::string bytes = std::move(converted.bytes);

  // A link to a project file keeps pointing at it: the file it names is
  // replaced, not the link.
  std::string target = path;
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    if (!error) target = resolved.string();
  }
  const bool replaces_file = ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode);

  // Created with O_EXCL under a fresh name rather than by mkstemp, so that a
  // new project file gets the usual permissions under the user's umask
  // instead of mkstemp's owner-only ones.
  int fd = -1;
  std::string temporary_path;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary_path = target + ".tmp-" + RandomSuffix();
    fd = ::open(temporary_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) ThrowWriteFailure(path, DescribeErrno(errno));
  TemporaryFile temporary(temporary_path, fd);

  if (replaces_file) {
    // Best effort: a file system without Unix permissions refuses these, and
    // that must not stop the project from being saved.
    if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(fd, info.st_uid, info.st_gid);
    }
    ::fchmod(fd, info.st_mode & 07777);
  }

  if (const int error = WriteAll(fd, bytes)) ThrowWriteFailure(path, DescribeErrno(error));
  if (::fsync(fd) != 0) ThrowWriteFailure(path, DescribeErrno(errno));
  if (const int error = temporary.Close()) ThrowWriteFailure(path, DescribeErrno(error));
  if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
    ThrowWriteFailure(path, DescribeErrno(errno));
  }
  temporary.Keep();
  SyncFolderOf(target);
}

void IniFile::AppendRawLine(std::string_view line) {
  bool appended = false;
  ForEachLine(line, [this, &appended](std::string_view part) {
    preamble_.push_back(Line{std::string(part), false, {}});
    appended = true;
  });
  if (!appended) preamble_.push_back(Line{});
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  const std::string folded = FoldName(name);
  for (const Section& section : sections_) {
    if (section.folded_name == folded) return &section;
  }
  return nullptr;
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const IniFile::Line* IniFile::FindKey(const Section& section, std::string_view key) {
  const std::string folded = FoldName(key);
  for (const Line& line : section.lines) {
    if (line.is_key && line.folded_key == folded) return &line;
  }
  return nullptr;
}

IniFile::Line* IniFile::FindKey(Section& section, std::string_view key) {
  return const_cast<Line*>(FindKey(std::as_const(section), key));
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  return found != nullptr && FindKey(*found, key) != nullptr;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view default_value) const {
  const Section* found_section = FindSection(section);
  if (found_section == nullptr) return std::string(default_value);
  const Line* line = FindKey(*found_section, key);
  if (line == nullptr) return std::string(default_value);
  return std::string(SplitKeyLine(line->text)->value);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t default_value) const {
  // A missing key reads as "", which is no integer either.
  return ParseInteger(ReadString(section, key, {})).value_or(default_value);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool default_value) const {
  return ReadInteger(section, key, default_value ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  CheckSectionName(section);
  CheckKeyName(key);
  const std::string line_value = SingleLineValue(value);

  if (Section* found = FindSection(section)) {
    if (Line* line = FindKey(*found, key)) {
      // The key keeps the spelling it has in the file.
      line->text = std::string(SplitKeyLine(line->text)->key) + "=" + line_value;
      return;
    }
    // After the last key line, so that blank lines and comments that end the
    // section (often about the next one) stay where they are. A section
    // without keys gets it right under its header.
    std::size_t insert_at = 0;
    for (std::size_t i = 0; i < found->lines.size(); ++i) {
      if (found->lines[i].is_key) insert_at = i + 1;
    }
    found->lines.insert(found->lines.begin() + static_cast<std::ptrdiff_t>(insert_at),
                        Line{std::string(key) + "=" + line_value, true, FoldName(key)});
    return;
  }

  // A new section goes to the end of the file, one empty line apart.
  const bool file_empty = preamble_.empty() && sections_.empty();
  if (!file_empty) {
    std::vector<Line>& last_lines = sections_.empty() ? preamble_ : sections_.back().lines;
    const bool ends_with_blank = !last_lines.empty() && IsBlankLine(last_lines.back().text);
    if (!ends_with_blank) last_lines.push_back(Line{});
  }
  Section added;
  added.name = std::string(section);
  added.folded_name = FoldName(section);
  added.header = "[" + added.name + "]";
  added.lines.push_back(Line{std::string(key) + "=" + line_value, true, FoldName(key)});
  sections_.push_back(std::move(added));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteFloat(std::string_view section, std::string_view key, double value,
                         char separator) {
  WriteString(section, key, FormatShortest(value, separator));
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const Section& section : sections_) {
    if (seen.insert(section.folded_name).second) names.push_back(section.name);
  }
  return names;
}

}  // namespace loris
