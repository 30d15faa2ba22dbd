/*
 * Opens a compiled HTML Help archive through chmlib and serves its entries, start page, title and
 * table of contents. Open checks the file on disk and its header itself before handing it to
 * chm_open, validates the LZX control data, then reads "#SYSTEM" for the contents file, default
 * topic, title and language, and fills in whatever is missing or points at an absent entry. The
 * language chooses the fallback code page used whenever text declares no charset and is not valid
 * UTF-8. Sitemap parsing runs a small tag scanner, charset detection and entity resolution over
 * the raw contents file, and links and the default topic are normalised by ResolveChmLink into
 * "/dir/name" form.
 */
#include "common/chm_archive.h"

#include <chm_lib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "common/cp1251.h"
#include "common/file_errors.h"

namespace loris {
namespace {

// Wraps the path's narrow string in double quotes for the Russian error messages.
std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = path.string();
  quoted.insert(quoted.begin(), '"');
  quoted.push_back('"');
  return quoted;
}

// Casts through unsigned char so bytes above 0x7F, as in UTF-8 or CP1251 text, never reach
// std::tolower as negative values.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// ASCII case-insensitive comparison used for file extensions, attribute values and param names.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && EqualsNoCase(text.substr(text.size() - tail.size()), tail);
}

std::string LowerCopy(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

// Valid only when DecodeUtf8 accepts every sequence up to the end; an empty text counts as valid.
// DecodeUtf8 leaves pos unchanged on failure, so the loop returns at the first bad sequence
// instead of stalling.
bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (!DecodeUtf8(bytes, pos)) return false;
  }
  return true;
}

enum class Charset { kUtf8, kCp1251, kLatin1 };

// Produces UTF-8 from bytes in the given charset. For Latin-1 each byte becomes the code point of
// the same value, so 0xE9 gives U+00E9.
std::string DecodeAs(std::string_view bytes, Charset charset) {
  switch (charset) {
    case Charset::kCp1251:
      return Cp1251ToUtf8(bytes);
    case Charset::kLatin1: {
      std::string out;
      for (const char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
      return out;
    }
    case Charset::kUtf8:
      break;
  }
  // Declared UTF-8 that is not: every byte that breaks it stands for itself
  // in code page 1251 rather than being lost.
  std::string out;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Example: "\xC0A" has a two-byte lead followed by a non-continuation byte, so DecodeUtf8
    // fails; 0xC0 becomes U+0410 and 'A' is then decoded normally.
    if (const auto code_point = DecodeUtf8(bytes, pos)) {
      AppendUtf8(out, *code_point);
    } else {
      AppendUtf8(out, Cp1251ToCodePoint(static_cast<unsigned char>(bytes[pos])));
      ++pos;
    }
  }
  return out;
}

// Text of undeclared charset: UTF-8 when it is valid UTF-8, else the fallback.
std::string DecodeGuessing(std::string_view bytes, Charset fallback) {
  // Returns the bytes unchanged when they are valid UTF-8, so pure ASCII text never goes through
  // the fallback.
  return IsValidUtf8(bytes) ? std::string(bytes) : DecodeAs(bytes, fallback);
}

// Maps the public enum onto the internal one; any value not listed falls to CP1251.
Charset FromFallback(ChmTextEncoding encoding) {
  switch (encoding) {
    case ChmTextEncoding::kUtf8:
      return Charset::kUtf8;
    case ChmTextEncoding::kLatin1:
      return Charset::kLatin1;
    case ChmTextEncoding::kCp1251:
      break;
  }
  return Charset::kCp1251;
}

// The charset a <meta> of the document declares ("charset=…" anywhere in a
// tag before the body), none when it declares none or one we do not know.
std::optional<Charset> DeclaredCharset(std::string_view bytes) {
  // Only the first 4096 bytes are searched, lower-cased, so the declaration must sit near the
  // start of the file.
  const std::string head = LowerCopy(bytes.substr(0, std::min<std::size_t>(bytes.size(), 4096)));
  // Only the first occurrence counts; a "charset=" anywhere in that head, in text or any
  // attribute, is taken as the declaration.
  const std::size_t at = head.find("charset=");
  if (at == std::string::npos) return std::nullopt;
  // Steps past the eight characters of "charset=" and any opening quote; the name runs over
  // letters, digits, '-' and '_', so a closing quote or ';' ends it.
  std::size_t begin = at + 8;
  while (begin < head.size() && (head[begin] == '"' || head[begin] == '\'')) ++begin;
  std::size_t end = begin;
  while (end < head.size() && (std::isalnum(static_cast<unsigned char>(head[end])) ||
                               head[end] == '-' || head[end] == '_')) {
    ++end;
  }
  const std::string name = head.substr(begin, end - begin);
  // Example: content="text/html; charset=Windows-1251" yields "windows-1251" and so kCp1251; an
  // unlisted name such as koi8-r gives none, leaving the caller to guess.
  if (name == "utf-8" || name == "utf8") return Charset::kUtf8;
  if (name == "windows-1251" || name == "cp1251" || name == "x-cp1251") return Charset::kCp1251;
  if (name == "iso-8859-1" || name == "windows-1252" || name == "us-ascii") {
    return Charset::kLatin1;
  }
  return std::nullopt;
}

// Resolves the character references of an attribute value (already decoded
// to UTF-8): the numeric ones and the few named ones help authors use.
std::string ResolveEntities(std::string_view text) {
  // The named references recognised; anything else, including these names written in another case,
  // is left as written.
  static constexpr struct {
    std::string_view name;
    char32_t code_point;
  } kNamed[] = {{"amp", U'&'},        {"lt", U'<'},         {"gt", U'>'},
                {"quot", U'"'},       {"apos", U'\''},      {"nbsp", U'\u00A0'},
                {"laquo", U'\u00AB'}, {"raquo", U'\u00BB'}, {"mdash", U'\u2014'},
                {"ndash", U'\u2013'}, {"deg", U'\u00B0'}};
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Text between references is copied as is; each '&' either becomes one code point or stays a
    // literal '&', and scanning resumes right after it.
    const std::size_t amp = text.find('&', pos);
    if (amp == std::string_view::npos) break;
    out.append(text.substr(pos, amp - pos));
    const std::size_t semi = text.find(';', amp);
    std::optional<char32_t> code_point;
    // A ';' more than ten bytes past the '&' is taken as not belonging to it, so a stray '&' in
    // prose does not swallow the text that follows.
    if (semi != std::string_view::npos && semi - amp <= 10) {
      const std::string_view name = text.substr(amp + 1, semi - amp - 1);
      if (name.size() > 1 && name[0] == '#') {
        // Example: "&#x41;" gives digits "41" read in base 16, so 0x41; "&#1078;" gives U+0436.
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t value = 0;
        bool good = !digits.empty();
        for (const char c : digits) {
          const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                            : hex && std::isxdigit(static_cast<unsigned char>(c))
                                ? Lower(c) - 'a' + 10
                                : -1;
          // Checking before the multiply keeps value within uint32: at most 0x10FFFF * 16 + 15. A
          // final value just above 0x10FFFF still passes and is turned into U+FFFD by AppendUtf8.
          if (digit < 0 || value > 0x10FFFF) {
            good = false;
            break;
          }
          value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        }
        // "&#0;" and "&#;" are not resolved and stay literal.
        if (good && value > 0) code_point = static_cast<char32_t>(value);
      } else {
        for (const auto& entry : kNamed) {
          if (name == entry.name) code_point = entry.code_point;
        }
      }
    }
    if (code_point) {
      AppendUtf8(out, *code_point);
      pos = semi + 1;
    } else {
      out.push_back('&');
      pos = amp + 1;
    }
  }
  // Copies whatever follows the last reference; pos may equal the size when the text ends with a
  // reference.
  out.append(text.substr(std::min(pos, text.size())));
  return out;
}

// One scanned tag; attribute values are kept exactly as they appear between the quotes, without
// decoding.
struct Tag {
  std::string name;  // lower case, "/ul" for a closing tag
  std::vector<std::pair<std::string, std::string>> attributes;  // names lower case, raw values

  // The first attribute with that lower-case name; a later duplicate is ignored.
  std::optional<std::string_view> Attribute(std::string_view key) const {
    for (const auto& [name, value] : attributes) {
      if (name == key) return value;
    }
    return std::nullopt;
  }
};

// The tags of an HTML text in order, comments skipped; text between tags is
// of no interest to a sitemap.
std::vector<Tag> Tags(std::string_view html) {
  std::vector<Tag> tags;
  std::size_t pos = 0;
  auto is_space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  // Each '<' starts a tag, so a '<' in plain text also yields a tag, whose name the sitemap parser
  // ignores.
  while ((pos = html.find('<', pos)) != std::string_view::npos) {
    if (html.substr(pos, 4) == "<!--") {
      const std::size_t end = html.find("-->", pos + 4);
      // An unterminated comment ends scanning, dropping everything after it.
      if (end == std::string_view::npos) break;
      pos = end + 3;
      continue;
    }
    ++pos;
    Tag tag;
    std::size_t i = pos;
    // The name runs up to whitespace or '>', so "<ul>" gives "ul", "</UL>" gives "/ul" and "<br/>"
    // gives "br/".
    while (i < html.size() && !is_space(html[i]) && html[i] != '>')
      tag.name.push_back(Lower(html[i++]));
    while (i < html.size() && html[i] != '>') {
      while (i < html.size() && (is_space(html[i]) || html[i] == '/')) ++i;
      std::string key;
      while (i < html.size() && !is_space(html[i]) && html[i] != '=' && html[i] != '>') {
        key.push_back(Lower(html[i++]));
      }
      while (i < html.size() && is_space(html[i])) ++i;
      std::string value;
      // An attribute without '=' is kept with an empty value.
      if (i < html.size() && html[i] == '=') {
        ++i;
        while (i < html.size() && is_space(html[i])) ++i;
        if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
          const char quote = html[i++];
          const std::size_t end = html.find(quote, i);
          // An unclosed quote ends scanning; the tag being read is dropped along with the rest.
          if (end == std::string_view::npos) return tags;
          value = html.substr(i, end - i);
          i = end + 1;
        } else {
          // Unquoted values stop at whitespace or '>'.
          while (i < html.size() && !is_space(html[i]) && html[i] != '>')
            value.push_back(html[i++]);
        }
      }
      if (!key.empty()) tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    tags.push_back(std::move(tag));
    // Scanning resumes at the '>' or the end; the next find moves past it.
    pos = i;
  }
  return tags;
}

// A contents file nested deeper than this is no real one; its deeper levels
// are flattened into this one instead of growing without bound.
constexpr std::size_t kMaxContentsDepth = 32;

bool IsCyrillicLanguage(unsigned language_id) {
  // The low ten bits of an LCID are its primary language, so 0x0419 and 0x0819 both give 0x19.
  switch (language_id & 0x3FF) {
    case 0x02:  // Bulgarian
    case 0x19:  // Russian
    case 0x22:  // Ukrainian
    case 0x23:  // Belarusian
    case 0x2F:  // Macedonian
    case 0x3F:  // Kazakh
    case 0x40:  // Kyrgyz
    case 0x44:  // Tatar
    case 0x50:  // Mongolian
      return true;
    default:
      return false;
  }
}

// Entry names in chmlib start with '/'; an entry without one gets it, so "index.html" and
// "/index.html" name the same page.
std::string ArchivePath(std::string_view entry) {
  if (!entry.empty() && entry.front() == '/') return std::string(entry);
  std::string path;
  path.reserve(entry.size() + 1);
  path.push_back('/');
  path.append(entry);
  return path;
}

bool IsPage(std::string_view entry) {
  return EndsWithNoCase(entry, ".html") || EndsWithNoCase(entry, ".htm");
}

// chm_enumerate callback collecting authored entries into the vector passed as context. Paths not
// starting with '/' (such as "::DataSpace/…"), those under "/#" or "/$", folders ending in '/' and
// names shorter than two characters are skipped; enumeration always continues.
int CollectEntry(chmFile*, chmUnitInfo* unit, void* context) {
  const std::string_view path = unit->path;
  const bool bookkeeping = path.size() < 2 || path.front() != '/' || path[1] == '#' ||
                           path[1] == '$' || path.back() == '/';
  if (!bookkeeping) static_cast<std::vector<std::string>*>(context)->emplace_back(path);
  return CHM_ENUMERATOR_CONTINUE;
}

// Reads four bytes at `at` as a little-endian unsigned value; the caller must ensure at + 4 lies
// within bytes.
std::uint32_t Dword(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// chmlib trusts the window size of the LZX control data: with one its
// decompressor cannot take it dereferences a null state on the first
// compressed read. The control data is stored uncompressed and is checked
// here before anything compressed is read.
bool CompressionIsReadable(chmFile* file) {
  chmUnitInfo unit{};
  if (chm_resolve_object(file, "::DataSpace/Storage/MSCompressed/ControlData", &unit) !=
      CHM_RESOLVE_SUCCESS) {
    return true;  // nothing compressed to read
  }
  // The length bounds keep the Dword reads at offsets 8 and 16 inside the buffer and the block
  // small.
  if (unit.length < 24 || unit.length > 4096) return false;
  std::string bytes(static_cast<std::size_t>(unit.length), '\0');
  if (chm_retrieve_object(file, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                          unit.length) != static_cast<LONGINT64>(unit.length)) {
    return false;
  }
  // The signature sits at offset 4; offset 8 holds a version and offset 16 the window size.
  if (bytes.compare(4, 4, "LZXC") != 0) return false;
  std::uint64_t window = Dword(bytes, 16);
  // With version 2 the window is counted in units of 0x8000 bytes, so a stored 2 becomes 0x10000.
  // The result must be a power of two from 32 KiB to 2 MiB.
  if (Dword(bytes, 8) == 2) window *= 0x8000;
  return window >= (1u << 15) && window <= (1u << 21) && (window & (window - 1)) == 0;
}

// Value of one hex digit of a %XX escape, or -1 for any other character.
int PercentValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string ChmDamagedMessage(const std::filesystem::path& path) {
  return "Файл справки " + Quoted(path) +
         " поврежден или не является файлом справки HTML Help (.chm).";
}

// The cheap checks on disk come first because chmlib reports nothing but failure; the archive
// object takes ownership of the chmFile only after the compression check, so the failure before it
// closes the file itself.
ChmOpenResult ChmArchive::Open(const std::filesystem::path& path) {
  struct stat info {};
  // stat tells a missing path (ENOENT, or ENOTDIR when a parent component is a file) from other
  // failures, whose errno is described.
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      return {nullptr, "Файл справки " + Quoted(path) + " не найден."};
    }
    return {nullptr, "Не удается открыть файл справки " + Quoted(path) + ": " +
                         FileErrorReason(errno) + "."};
  }
  if (!S_ISREG(info.st_mode)) {
    return {nullptr, "Не удается открыть файл справки " + Quoted(path) + ": это не обычный файл."};
  }
  // The size limit is checked before any read, so an oversized file is never handed to chmlib.
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxChmFileBytes) {
    return {nullptr, "Не удается открыть файл справки " + Quoted(path) + ": файл больше " +
                         std::to_string(kMaxChmFileBytes / (1024 * 1024)) + " МБ."};
  }
  {
    // chmlib reports nothing but failure; telling an unreadable file from a
    // damaged one needs a look of our own.
    std::ifstream probe(path, std::ios::binary);
    if (!probe) {
      // ifstream does not guarantee that errno is set; 0 is reported as EACCES.
      return {nullptr, "Не удается открыть файл справки " + Quoted(path) + ": " +
                           FileErrorReason(errno != 0 ? errno : EACCES) + "."};
    }
    char magic[4] = {};
    probe.read(magic, sizeof magic);
    // A CHM file starts with "ITSF"; a shorter file or another signature is reported as damaged
    // without calling chmlib.
    if (probe.gcount() != 4 || std::memcmp(magic, "ITSF", 4) != 0)
      return {nullptr, ChmDamagedMessage(path)};
  }
  chmFile* file = chm_open(path.c_str());
  if (file == nullptr) return {nullptr, ChmDamagedMessage(path)};
  if (!CompressionIsReadable(file)) {
    chm_close(file);
    return {nullptr, ChmDamagedMessage(path)};
  }
  // From here the archive owns the file and its destructor closes it on every return path.
  std::unique_ptr<ChmArchive> archive(new ChmArchive(path, file));
  archive->ReadSystemFile();

  // Entries are listed once and reused by both fallbacks below.
  const std::vector<std::string> entries = archive->Entries();
  // A contents file named in "#SYSTEM" but absent is replaced by the first ".hhc" entry in
  // enumeration order, or left empty.
  if (archive->contents_file_.empty() || !archive->Contains(archive->contents_file_)) {
    archive->contents_file_.clear();
    const auto hhc = std::find_if(entries.begin(), entries.end(),
                                  [](const std::string& e) { return EndsWithNoCase(e, ".hhc"); });
    if (hhc != entries.end()) archive->contents_file_ = *hhc;
  }
  // Default topic fallback chain: the first contents item whose page exists, then "/index.html",
  // then the first ".htm" or ".html" entry; with none of these the archive is rejected and its
  // destructor closes the file.
  if (archive->default_topic_.empty() || !archive->Contains(archive->default_topic_)) {
    archive->default_topic_.clear();
    for (const ChmTopic& topic : archive->Contents()) {
      if (!topic.local.empty() && archive->Contains(topic.local)) {
        archive->default_topic_ = topic.local;
        break;
      }
    }
  }
  if (archive->default_topic_.empty() && archive->Contains("/index.html")) {
    archive->default_topic_ = "/index.html";
  }
  if (archive->default_topic_.empty()) {
    const auto page = std::find_if(entries.begin(), entries.end(),
                                   [](const std::string& e) { return IsPage(e); });
    if (page == entries.end()) {
      return {nullptr, "Файл справки " + Quoted(path) + " не содержит ни одной страницы."};
    }
    archive->default_topic_ = *page;
  }
  return {std::move(archive), {}};
}

// Private; only Open constructs an archive, after chm_open has succeeded.
ChmArchive::ChmArchive(std::filesystem::path path, chmFile* file)
    : path_(std::move(path)), file_(file) {}

// file_ is non-null here, because Open creates the object only with an opened file.
ChmArchive::~ChmArchive() { chm_close(file_); }

std::optional<std::string> ChmArchive::Read(std::string_view entry, std::size_t max_bytes) const {
  const std::string path = ArchivePath(entry);
  chmUnitInfo unit{};
  if (chm_resolve_object(file_, path.c_str(), &unit) != CHM_RESOLVE_SUCCESS) return std::nullopt;
  // A path ending in '/' names a folder and is never read as an entry.
  if (unit.length > max_bytes || path.back() == '/') return std::nullopt;
  std::string bytes(static_cast<std::size_t>(unit.length), '\0');
  // An empty entry is returned without calling chmlib.
  if (bytes.empty()) return bytes;
  const LONGINT64 got = chm_retrieve_object(
      file_, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0, unit.length);
  // A short read is accepted and the string is shrunk to what was retrieved; only zero or a
  // negative result counts as failure.
  if (got <= 0) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

bool ChmArchive::Contains(std::string_view entry) const {
  const std::string path = ArchivePath(entry);
  chmUnitInfo unit{};
  // Folders are excluded, as in Read.
  return path.back() != '/' &&
         chm_resolve_object(file_, path.c_str(), &unit) == CHM_RESOLVE_SUCCESS;
}

std::vector<std::string> ChmArchive::Entries() const {
  std::vector<std::string> entries;
  // Enumeration order is chmlib's; Open's fallbacks take the first match in it.
  chm_enumerate(file_, CHM_ENUMERATE_ALL, CollectEntry, &entries);
  return entries;
}

// "#SYSTEM" is a version word followed by records {code, length, data}; the
// ones read here: 0 contents file, 2 default topic, 3 title, 4 language.
void ChmArchive::ReadSystemFile() {
  // Capped at 1 MiB, well below the general entry limit.
  const std::optional<std::string> system = Read("/#SYSTEM", 1024 * 1024);
  if (!system) return;
  const std::string_view bytes = *system;
  // 16-bit little-endian value at `at`; the loop bound ensures both bytes exist.
  auto word = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  // Record text ends at its first NUL; without one the whole data is used.
  auto text = [](std::string_view data) { return data.substr(0, data.find('\0')); };
  std::string raw_title;
  // Skips the leading version word.
  std::size_t pos = 4;
  while (pos + 4 <= bytes.size()) {
    const unsigned code = word(pos);
    const std::size_t length = word(pos + 2);
    pos += 4;
    // A record whose length runs past the end stops parsing; records already read are kept.
    if (length > bytes.size() - pos) break;
    const std::string_view data = bytes.substr(pos, length);
    pos += length;
    switch (code) {
      case 0:
        if (!text(data).empty()) contents_file_ = ArchivePath(text(data));
        break;
      case 2:
        if (!text(data).empty()) {
          // The topic is resolved from the root, so "html\start.htm" becomes "/html/start.htm"; a
          // link that leaves the archive leaves it empty.
          default_topic_ = ResolveChmLink("/", text(data)).value_or(std::string());
        }
        break;
      case 3:
        raw_title = text(data);
        break;
      case 4:
        // The record's data starts at pos - length; only the low 16 bits of the LCID are read.
        if (data.size() >= 4) language_id_ = word(pos - length);
        break;
      default:
        break;
    }
  }
  // Decoded after the loop because the language record may come after the title and it selects the
  // fallback code page.
  title_ = Decode(raw_title);
}

// An archive without a language is taken for a Russian one, like the
// program's own help.
ChmTextEncoding ChmArchive::FallbackEncoding() const {
  // Example: LCID 0x0419 gives 0x19, a Cyrillic language, so CP1251; 0x0409 gives Latin-1.
  return language_id_ == 0 || IsCyrillicLanguage(language_id_) ? ChmTextEncoding::kCp1251
                                                               : ChmTextEncoding::kLatin1;
}

std::string ChmArchive::Decode(std::string_view bytes) const {
  // Valid UTF-8 is kept as is, anything else is decoded by the archive's fallback code page.
  return DecodeGuessing(bytes, FromFallback(FallbackEncoding()));
}

std::vector<ChmTopic> ChmArchive::Contents() const {
  if (contents_file_.empty()) return {};
  // The contents file is read and parsed again on every call; nothing is cached.
  const std::optional<std::string> bytes = Read(contents_file_);
  if (!bytes) return {};
  return ParseChmSitemap(*bytes, FallbackEncoding());
}

bool ChmArchive::ReadsEveryEntry() const {
  // Reading every entry through is what exposes damaged compressed data.
  for (const std::string& entry : Entries()) {
    if (!Read(entry)) return false;
  }
  if (!contents_file_.empty() && !Read(contents_file_)) return false;
  // Parses the contents only to exercise that path; the result is not kept.
  Contents();
  // The default topic must still resolve after everything has been read.
  return Contains(default_topic_);
}

std::vector<ChmTopic> ParseChmSitemap(std::string_view bytes, ChmTextEncoding fallback) {
  // A declared charset applies to every title; only without one is each title guessed separately.
  const std::optional<Charset> declared = DeclaredCharset(bytes);
  auto decode = [&](std::string_view raw) {
    // Entities are resolved after charset decoding, so numeric references yield UTF-8 whatever the
    // file's charset.
    return ResolveEntities(declared ? DecodeAs(raw, *declared)
                                    : DecodeGuessing(raw, FromFallback(fallback)));
  };

  std::vector<ChmTopic> root;
  // The lists open at this point; a <UL> right after an item holds its
  // children, a <UL> before any item (the outermost one) adds no level.
  std::vector<std::vector<ChmTopic>*> levels{&root};
  // One flag per open <UL>, telling whether it pushed a level, so each </UL> pops only what its
  // <UL> pushed; an unmatched </UL> is ignored.
  std::vector<bool> added_level;
  bool in_object = false;
  ChmTopic item;
  for (const Tag& tag : Tags(bytes)) {
    if (tag.name == "ul") {
      std::vector<ChmTopic>* current = levels.back();
      // Example: in "<UL><LI>A<UL><LI>B</UL></UL>", with A and B sitemap objects, the first <UL>
      // finds root empty and adds no level, A goes to root, the second <UL> nests under A and B
      // becomes A's child. Once kMaxContentsDepth levels are open, further <UL> add none and their
      // items stay at the deepest level.
      const bool nest = !current->empty() && levels.size() < kMaxContentsDepth;
      if (nest) levels.push_back(&current->back().children);
      added_level.push_back(nest);
    } else if (tag.name == "/ul") {
      if (!added_level.empty()) {
        if (added_level.back()) levels.pop_back();
        added_level.pop_back();
      }
    } else if (tag.name == "object") {
      const auto type = tag.Attribute("type");
      // Objects of any other type are ignored entirely, including their params.
      in_object = type && EqualsNoCase(*type, "text/sitemap");
      item = ChmTopic{};
    } else if (tag.name == "param" && in_object) {
      const auto name = tag.Attribute("name");
      const auto value = tag.Attribute("value");
      if (!name || !value) continue;
      // Only the first Name and the first Local of an object count.
      if (EqualsNoCase(*name, "Name") && item.title.empty()) {
        item.title = decode(*value);
      } else if (EqualsNoCase(*name, "Local") && item.local.empty()) {
        // Local values are not charset-decoded; only entities are resolved before the link becomes
        // an archive path, and one that leaves the archive gives an empty local.
        item.local = ResolveChmLink("/", ResolveEntities(*value)).value_or(std::string());
      }
    } else if (tag.name == "/object" && in_object) {
      in_object = false;
      // An object is added at the current level when it closes, even with no title or page.
      levels.back()->push_back(std::move(item));
      item = ChmTopic{};
    }
  }
  return root;
}

std::optional<std::string> ResolveChmLink(std::string_view page, std::string_view link) {
  std::string_view target = link;
  // Fragment and query are dropped first, so "page.html#top" and "page.html?x" resolve alike.
  if (const std::size_t cut = target.find_first_of("#?"); cut != std::string_view::npos) {
    target = target.substr(0, cut);
  }
  // A link into a help archive names the entry after "::".
  if (const std::size_t colon = target.find(':'); colon != std::string_view::npos) {
    const std::string_view scheme = target.substr(0, colon);
    const bool has_scheme =
        !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme[0])) &&
        std::all_of(scheme.begin(), scheme.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        });
    if (has_scheme) {
      const std::size_t inside = target.find("::");
      const std::string lower = LowerCopy(scheme);
      if (inside == std::string_view::npos ||
          (lower != "ms-its" && lower != "mk" && lower != "its")) {
        return std::nullopt;
      }
      target = target.substr(inside + 2);
    }
  }
  if (target.empty()) return std::nullopt;

  std::string decoded;
  // %XX escapes become single bytes and backslashes become '/', so "a%20b\c" becomes "a b/c".
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] == '%' && i + 2 < target.size() && PercentValue(target[i + 1]) >= 0 &&
        PercentValue(target[i + 2]) >= 0) {
      decoded.push_back(
          static_cast<char>(PercentValue(target[i + 1]) * 16 + PercentValue(target[i + 2])));
      i += 2;
    } else {
      decoded.push_back(target[i] == '\\' ? '/' : target[i]);
    }
  }

  std::string joined;
  // target is non-empty and every step emits at least one byte, so decoded has a front.
  if (decoded.front() == '/') {
    joined = decoded;
  } else {
    // A relative link is joined to the page's folder: for page "/dir/page.html" that is "/dir/"; a
    // page without any '/' joins to the root.
    const std::size_t slash = page.rfind('/');
    joined = std::string(slash == std::string_view::npos ? std::string_view("/")
                                                         : page.substr(0, slash + 1)) +
             decoded;
    if (joined.front() != '/') joined.insert(joined.begin(), '/');
  }

  std::vector<std::string> parts;
  std::size_t pos = 1;
  // Splits after the leading '/', dropping empty and "." parts and folding "..". Example:
  // "/dir/../img/a.png" gives parts "img" and "a.png", so "/img/a.png"; "/../x" returns none
  // because ".." finds nothing to pop.
  while (pos <= joined.size()) {
    const std::size_t next = std::min(joined.find('/', pos), joined.size());
    const std::string part = joined.substr(pos, next - pos);
    if (part == "..") {
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    pos = next + 1;
  }
  // A link that folds to the root itself, such as "/" or "dir/..", gives none.
  if (parts.empty()) return std::nullopt;
  std::string result;
  for (const std::string& part : parts) {
    result.push_back('/');
    result.append(part);
  }
  return result;
}

}  // namespace loris
