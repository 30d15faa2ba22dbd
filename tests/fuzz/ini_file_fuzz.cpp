// Any bytes read as a profile file, some keys written, the file serialised and
// read again: what was written must come back, what was not written must stay
// as it was, and a second round trip must not change a byte.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1251.h"
#include "common/ini_file.h"
#include "common/ini_file_error.h"
#include "common/number_format.h"
#include "common/numeric_input.h"

namespace {

using loris::IniFile;
using loris::IniFileError;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "ini_file_fuzz: %s\n", what);
  std::abort();
}

// The input also drives the choice of writes, read from its start so that a
// mutation of the file mutates the script as well.
class Script {
 public:
  Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  std::string Bytes(std::size_t count) {
    std::string bytes;
    while (count-- > 0 && pos_ < size_) bytes.push_back(static_cast<char>(data_[pos_++]));
    return bytes;
  }

  template <typename T>
  T Value() {
    const std::string bytes = Bytes(sizeof(T));
    T value{};
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// What a reader gets back from a written value: line breaks turned into
// blanks, blanks at both ends gone.
std::string AsRead(std::string_view written) {
  std::string value(written);
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  const std::size_t first = value.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = value.find_last_not_of(" \t");
  return value.substr(first, last - first + 1);
}

std::string Serialise(const IniFile& ini) {
  try {
    return ini.ToBytes();
  } catch (const IniFileError&) {
    // Every character came from code page 1251 or from the keys below.
    Fail("ToBytes refused text that came from code page 1251");
  }
}

struct Entry {
  std::string section;
  std::string key;
  bool present = false;
  std::string value;
};

// No value read from a file can hold a line break, so this default tells a
// missing key from any value.
constexpr std::string_view kMissing = "\n";

const char* const kKeys[] = {"Name", "Имя", "Version", "ВЫСОТА", "высота", "", "k]", "Ёж"};
const char* const kNewSections[] = {"Fuzz", "Раздел", "РАЗДЕЛ", "", "[x"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniFile ini = IniFile::FromBytes(bytes);

  // Parsing and writing back what was parsed is stable.
  const std::string first = Serialise(ini);
  if (Serialise(IniFile::FromBytes(first)) != first) Fail("round trip of an unchanged file");

  std::vector<std::string> sections = ini.SectionNames();
  if (sections.size() > 4) sections.resize(4);
  for (const char* name : kNewSections) sections.emplace_back(name);

  // Every (section, key) pair the writes may touch, as it stands now.
  std::vector<Entry> entries;
  for (const std::string& section : sections) {
    for (const char* key : kKeys) {
      Entry entry{section, key, ini.HasKey(section, key), ini.ReadString(section, key, kMissing)};
      if (entry.present == (entry.value == kMissing)) Fail("HasKey disagrees with ReadString");
      entries.push_back(std::move(entry));
    }
  }

  // Every entry of that name, in whatever letter case, now reads `value`.
  const auto expect = [&entries](std::string_view section, std::string_view key,
                                 const std::string& value) {
    for (Entry& entry : entries) {
      if (loris::ProfileNamesEqual(entry.section, section) &&
          loris::ProfileNamesEqual(entry.key, key)) {
        entry.present = true;
        entry.value = value;
      }
    }
  };

  Script script(data, size);
  const int writes = 1 + script.Byte() % 6;
  for (int i = 0; i < writes; ++i) {
    const std::string& section = sections[script.Byte() % sections.size()];
    const char* key = kKeys[script.Byte() % std::size(kKeys)];
    try {
      switch (script.Byte() % 4) {
        case 0: {
          const std::string value = loris::Cp1251ToUtf8(script.Bytes(script.Byte() % 24));
          ini.WriteString(section, key, value);
          expect(section, key, AsRead(value));
          break;
        }
        case 1: {
          const auto value = script.Value<std::int32_t>();
          ini.WriteInteger(section, key, value);
          if (ini.ReadInteger(section, key, value ^ 1) != value) Fail("integer read back");
          expect(section, key, std::to_string(value));
          break;
        }
        case 2: {
          const bool value = script.Byte() & 1;
          ini.WriteBool(section, key, value);
          if (ini.ReadBool(section, key, !value) != value) Fail("boolean read back");
          expect(section, key, value ? "1" : "0");
          break;
        }
        default: {
          const auto value = script.Value<double>();
          const char separator = script.Byte() & 1 ? ',' : '.';
          ini.WriteFloat(section, key, value, separator);
          expect(section, key, AsRead(loris::FormatShortest(value, separator)));
          // Up to 15 significant digits are written: close, not exact.
          const double magnitude = std::fabs(value);
          if (std::isfinite(value) && magnitude > 1e-300 && magnitude < 1e300) {
            const double read = loris::ReadIniFloat(ini, section, key, NAN);
            if (!(std::fabs(read - value) <= 1e-14 * magnitude)) Fail("real read back");
          }
          break;
        }
      }
    } catch (const std::invalid_argument&) {
      // Section names from the file and the keys above can all be written.
      Fail("a name that reads back the same was refused");
    }
  }

  // What was written reads back, in memory and after a round trip through
  // bytes; what was not written reads as before.
  const std::string written = Serialise(ini);
  const IniFile reread = IniFile::FromBytes(written);
  if (Serialise(reread) != written) Fail("round trip of a written file");
  for (const IniFile* file : {static_cast<const IniFile*>(&ini), &reread}) {
    for (const Entry& entry : entries) {
      if (file->HasKey(entry.section, entry.key) != entry.present) {
        Fail("key appeared or vanished");
      }
      if (file->ReadString(entry.section, entry.key, kMissing) !=
          (entry.present ? entry.value : std::string(kMissing))) {
        Fail("value differs from what was written or read before");
      }
    }
  }
  if (reread.SectionNames() != ini.SectionNames()) Fail("section names changed");
  return 0;
}
