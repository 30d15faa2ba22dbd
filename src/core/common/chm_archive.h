#pragma once
// The program's help file: a compiled HTML Help archive (".chm") read with
// chmlib. It gives the pages, pictures and style sheets by their path inside
// the archive, the start page and the table of contents.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct chmFile;

namespace loris {

// The largest help file opened and the largest entry read from it: far above
// any real help file, small enough to hold in memory.
inline constexpr std::size_t kMaxChmFileBytes = std::size_t{256} * 1024 * 1024;
inline constexpr std::size_t kMaxChmEntryBytes = std::size_t{32} * 1024 * 1024;

// One line of the table of contents: its title (UTF-8) and the archive path of
// its page ("/smoke_exhaust.html"; empty for a heading without a page).
struct ChmTopic {
  std::string title;
  std::string local;
  std::vector<ChmTopic> children;
};

// How the bytes of a contents file are decoded when it declares no charset
// and is no valid UTF-8: by the ANSI code page of the archive's language.
enum class ChmTextEncoding { kUtf8, kCp1251, kLatin1 };

class ChmArchive;

struct ChmOpenResult {
  std::unique_ptr<ChmArchive> archive;  // set when `error` is empty
  std::string error;                    // a Russian message naming the file, or empty

  bool ok() const { return archive != nullptr; }
};

class ChmArchive {
 public:
  // Opens a help file. A missing, unreadable, oversized or damaged file gives
  // the reason in `error` and no archive.
  static ChmOpenResult Open(const std::filesystem::path& path);

  ~ChmArchive();
  ChmArchive(const ChmArchive&) = delete;
  ChmArchive& operator=(const ChmArchive&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // The bytes of the entry at an archive path ("/index.html"; the leading
  // slash may be left out); none when there is no such entry or it is larger
  // than `max_bytes`.
  std::optional<std::string> Read(std::string_view entry,
                                  std::size_t max_bytes = kMaxChmEntryBytes) const;
  bool Contains(std::string_view entry) const;

  // The entries the author put into the archive (pages, pictures, style
  // sheets, the contents and index files), without the archive's own
  // bookkeeping ("/#SYSTEM", "/$WWKeywordLinks/…", "::DataSpace/…").
  std::vector<std::string> Entries() const;

  // The archive path of the contents file (".hhc"), empty when there is none.
  const std::string& ContentsFile() const { return contents_file_; }
  // The page shown first: the default topic the archive names, else the first
  // page of the contents, else "/index.html" or the first page found.
  const std::string& DefaultTopic() const { return default_topic_; }
  // The title the archive was compiled with (UTF-8), may be empty.
  const std::string& Title() const { return title_; }
  // The table of contents, parsed from the contents file; empty without one.
  std::vector<ChmTopic> Contents() const;

  // Reads every entry and the contents through, as the help window may:
  // false when an entry cannot be read whole. chmlib may crash on a damaged
  // file instead; run this in a process of its own (see help_file_check).
  bool ReadsEveryEntry() const;

 private:
  ChmArchive(std::filesystem::path path, chmFile* file);
  void ReadSystemFile();
  ChmTextEncoding FallbackEncoding() const;
  std::string Decode(std::string_view bytes) const;

  std::filesystem::path path_;
  chmFile* file_ = nullptr;
  std::string contents_file_;
  std::string default_topic_;
  std::string title_;
  unsigned language_id_ = 0;  // the LCID the archive was compiled for
};

// The message for a file that is no readable help file, naming it.
std::string ChmDamagedMessage(const std::filesystem::path& path);

// Parses a contents sitemap (nested <UL>/<LI><OBJECT type="text/sitemap">
// with <param name="Name"> and <param name="Local">). Titles are decoded by
// the charset the file declares in a <meta> tag, else by `fallback` when the
// bytes are no valid UTF-8; HTML character references are resolved. Local
// paths become archive paths resolved against the archive root.
std::vector<ChmTopic> ParseChmSitemap(std::string_view bytes,
                                      ChmTextEncoding fallback = ChmTextEncoding::kCp1251);

// The archive path a link of the page `page` ("/dir/page.html") leads to:
// relative links are resolved against the page's folder, "." and ".." are
// folded, the fragment ("#…") and query are dropped, %XX escapes decoded, and
// "ms-its:file.chm::/x.html" links give "/x.html". None for a link that leaves
// the archive (another scheme such as http: or mailto:), an empty link or a
// path that climbs above the archive root.
std::optional<std::string> ResolveChmLink(std::string_view page, std::string_view link);

}  // namespace loris
