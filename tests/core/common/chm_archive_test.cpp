/*
 * Checks the help-archive code from three sides: the contents parser turns nested sitemap lists
 * into a topic tree, the link resolver maps page-relative links to archive paths, and Open either
 * returns an archive or a reason that names the path. The shipped help file is opened once for the
 * whole suite into a shared static pointer. It is then checked for its start page and titles, for
 * contents and links that all land on existing entries, and for reads kept within a size bound.
 * Flatten turns any topic tree into one depth-first list, so tests can look topics up by path or
 * count them.
 */
#include "common/chm_archive.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace loris {
namespace {

namespace fs = std::filesystem;

// Lists every topic in pre-order, each parent before its children; the pointers stay valid only
// while the given vector is alive and unchanged.
std::vector<const ChmTopic*> Flatten(const std::vector<ChmTopic>& topics) {
  std::vector<const ChmTopic*> all;
  // The std::function lets the lambda call itself through the reference capture for each level of
  // children.
  std::function<void(const std::vector<ChmTopic>&)> walk = [&](const std::vector<ChmTopic>& list) {
    for (const ChmTopic& topic : list) {
      all.push_back(&topic);
      walk(topic.children);
    }
  };
  walk(topics);
  return all;
}

TEST(ChmSitemapTest, NestedListsBecomeATree) {
  const std::string hhc = R"(<HTML><HEAD><meta charset="utf-8"></HEAD><BODY>
<UL>
 <LI><OBJECT type="text/sitemap"><param name="Name" value="Начало"><param name="Local" value="index.html"></OBJECT>
 <LI><OBJECT type="text/sitemap"><param name="Name" value="Дымоудаление"><param name="Local" value="dir/smoke.html#top"></OBJECT>
 <UL>
  <LI><OBJECT type="text/sitemap"><param name="Name" value="Методика"><param name="Local" value="dir/method.html"></OBJECT>
  <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="Сеть"><param name="Local" value="dir/net.html"></OBJECT></UL>
 </UL>
 <LI><OBJECT type="text/sitemap"><param name="Name" value="Подбор"><param name="Local" value="fan.html"></OBJECT>
</UL></BODY></HTML>)";
  // Each nested UL becomes the children of the LI just before it; local paths gain a leading slash
  // and lose their fragment, so dir/smoke.html#top becomes /dir/smoke.html.
  const std::vector<ChmTopic> tree = ParseChmSitemap(hhc);
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_EQ(tree[0].title, "Начало");
  EXPECT_EQ(tree[0].local, "/index.html");
  EXPECT_EQ(tree[1].local, "/dir/smoke.html");
  ASSERT_EQ(tree[1].children.size(), 1u);
  EXPECT_EQ(tree[1].children[0].title, "Методика");
  ASSERT_EQ(tree[1].children[0].children.size(), 1u);
  EXPECT_EQ(tree[1].children[0].children[0].local, "/dir/net.html");
  EXPECT_EQ(tree[2].title, "Подбор");
  EXPECT_TRUE(tree[2].children.empty());
}

TEST(ChmSitemapTest, TitlesDecodeByDeclaredCharsetOrFallback) {
  // "Дым" in code page 1251 and in UTF-8.
  const std::string cp1251 = "\xC4\xFB\xEC";
  const std::string utf8 = "Дым";
  auto one = [](const std::string& head, const std::string& name) {
    return head + R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value=")" + name +
           R"("><param name="Local" value="a.html"></OBJECT></UL>)";
  };
  // The fallback applies only when no charset is declared: the first two cases pass a fallback
  // that disagrees with their bytes, and bytes that are valid UTF-8 read as UTF-8 even with a
  // cp1251 fallback. Decimal and hex entities decode, while an unknown entity and a bare ampersand
  // stay as written.
  struct Case {
    const char* what;
    std::string bytes;
    ChmTextEncoding fallback;
    std::string title;
  } cases[] = {
      {"declared cp1251", one(R"(<meta content="text/html; charset=windows-1251">)", cp1251),
       ChmTextEncoding::kUtf8, utf8},
      {"declared utf-8", one(R"(<meta charset="UTF-8">)", utf8), ChmTextEncoding::kCp1251, utf8},
      {"undeclared, valid utf-8", one("", utf8), ChmTextEncoding::kCp1251, utf8},
      {"undeclared cp1251", one("", cp1251), ChmTextEncoding::kCp1251, utf8},
      {"undeclared latin-1", one("", "caf\xE9"), ChmTextEncoding::kLatin1, "café"},
      {"entities", one("", "A &amp; B &#1044;&#x44B;&quot;"), ChmTextEncoding::kCp1251,
       "A & B Ды\""},
      {"unknown entity kept", one("", "a &bogus; b &"), ChmTextEncoding::kCp1251, "a &bogus; b &"},
  };
  for (const Case& c : cases) {
    const std::vector<ChmTopic> tree = ParseChmSitemap(c.bytes, c.fallback);
    ASSERT_EQ(tree.size(), 1u) << c.what;
    EXPECT_EQ(tree[0].title, c.title) << c.what;
  }
}

TEST(ChmSitemapTest, OddInputGivesWhatItCanWithoutFailing) {
  // Stray closing lists, an object of another type, an unterminated quote.
  EXPECT_TRUE(ParseChmSitemap("</UL></UL><UL>").empty());
  EXPECT_TRUE(ParseChmSitemap(R"(<UL><LI><OBJECT type="text/site properties">)"
                              R"(<param name="Name" value="x"></OBJECT></UL>)")
                  .empty());
  EXPECT_TRUE(ParseChmSitemap(R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="x)")
                  .empty());
  // Nesting far deeper than any contents stays bounded.
  std::string deep;
  // Each list opens before the previous one closes; every one of the 5000 topics must be kept, yet
  // the tree must stay less than 64 levels deep, so topics past the bound have to land higher up.
  for (int i = 0; i < 5000; ++i) {
    deep += R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="x"></OBJECT>)";
  }
  const std::vector<ChmTopic> tree = ParseChmSitemap(deep);
  EXPECT_EQ(Flatten(tree).size(), 5000u);
  int depth = 0;
  // Follows the last child at each level down to a leaf, counting the levels passed on the way.
  for (const ChmTopic* t = &tree.front(); !t->children.empty(); t = &t->children.back()) ++depth;
  EXPECT_LT(depth, 64);
}

TEST(ChmLinkTest, LinksResolveAgainstThePage) {
  // An absent result means the link leads to nothing inside the archive: web and mail schemes, a
  // bare anchor, an empty link, or a path climbing above the root. Queries and fragments are
  // dropped, percent escapes decoded, and ms-its and mk:@MSITStore forms keep only the part after
  // the double colon.
  struct Case {
    const char* page;
    const char* link;
    std::optional<std::string> expected;
  } cases[] = {
      {"/index.html", "smoke.html", "/smoke.html"},
      {"/dir/a.html", "b.html#part", "/dir/b.html"},
      {"/dir/a.html", "../pictures/p.png", "/pictures/p.png"},
      {"/dir/a.html", "./c.html?x=1", "/dir/c.html"},
      {"/dir/a.html", "/top.html", "/top.html"},
      {"/a.html", "my%20page.html", "/my page.html"},
      {"/a.html", "ms-its:LORIS_Smoke.chm::/supply.html", "/supply.html"},
      {"/a.html", "mk:@MSITStore:C:\\help\\x.chm::/fan.html", "/fan.html"},
      {"/a.html", "https://example.org/page.html", std::nullopt},
      {"/a.html", "mailto:help@example.org", std::nullopt},
      {"/a.html", "#anchor", std::nullopt},
      {"/a.html", "", std::nullopt},
      {"/a.html", "../../etc/passwd", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveChmLink(c.page, c.link), c.expected) << c.page << " + " << c.link;
  }
}

// Gives each test a fresh folder from mkdtemp, which replaces the X's of its template in place,
// hence the writable pattern.data().
class ChmOpenErrorTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "loris-chm-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // Gives the locked file its owner rights back before removal; the error code is ignored
    // because that file exists only when the locked case ran.
    fs::permissions(folder_ / "locked.chm", fs::perms::owner_all, ignored);
    fs::remove_all(folder_, ignored);
  }
  // Writes the bytes unchanged in binary mode and returns the path, so a call can stand directly
  // in the case table.
  fs::path Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return folder_ / name;
  }
  fs::path folder_;
};

TEST_F(ChmOpenErrorTest, BadFilesAreRefusedWithTheirReason) {
  std::string shipped;
  {
    std::ifstream in(LORIS_SHIPPED_HELP, std::ios::binary);
    shipped.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The truncated case keeps only 200 bytes, so a real help file larger than that must have been
  // read.
  ASSERT_GT(shipped.size(), 1000u);
  struct Case {
    fs::path path;
    std::string reason;
  } cases[] = {
      {folder_ / "missing.chm", "не найден"},
      {folder_, "это не обычный файл"},
      {Write("empty.chm", ""), "поврежден"},
      {Write("text.chm", "<html>not a help file</html>"), "поврежден"},
      {Write("truncated.chm", shipped.substr(0, 200)), "поврежден"},
  };
  // Each error must name both the path and the reason, so a user can tell which file failed and
  // why.
  for (const Case& c : cases) {
    const ChmOpenResult result = ChmArchive::Open(c.path);
    EXPECT_FALSE(result.ok()) << c.path;
    EXPECT_NE(result.error.find(c.path.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
  }
  if (::geteuid() != 0) {  // root reads whatever the permissions say
    const fs::path locked = Write("locked.chm", shipped);
    // The file is a whole copy of the shipped archive, so the only thing wrong with it is that it
    // cannot be read.
    fs::permissions(locked, fs::perms::none);
    const ChmOpenResult result = ChmArchive::Open(locked);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("Не удается открыть файл справки"), std::string::npos);
  }
}

// The help file the build compiled: whole and readable.
class ShippedHelpTest : public testing::Test {
 protected:
  // Opens the archive once for the suite; ownership leaves the unique_ptr through release and ends
  // with the delete in TearDownTestSuite. If opening fails, archive_ stays null and each test
  // stops at its own null check.
  static void SetUpTestSuite() {
    ChmOpenResult opened = ChmArchive::Open(LORIS_SHIPPED_HELP);
    ASSERT_TRUE(opened.ok()) << opened.error;
    archive_ = opened.archive.release();
  }
  static void TearDownTestSuite() {
    delete archive_;
    archive_ = nullptr;
  }
  static ChmArchive* archive_;
};
ChmArchive* ShippedHelpTest::archive_ = nullptr;

TEST_F(ShippedHelpTest, StartPageAndContentsAreTheAuthored) {
  ASSERT_NE(archive_, nullptr);
  // Archive paths carry a leading slash, and the first contents entry is the start page under the
  // archive's own title.
  EXPECT_EQ(archive_->DefaultTopic(), "/index.html");
  EXPECT_EQ(archive_->ContentsFile(), "/LORIS_Smoke.hhc");
  EXPECT_EQ(archive_->Title(), "ЛОРИС-Дым: справка");
  const std::vector<ChmTopic> contents = archive_->Contents();
  ASSERT_FALSE(contents.empty());
  EXPECT_EQ(contents.front().title, "ЛОРИС-Дым: справка");
  EXPECT_EQ(contents.front().local, "/index.html");
  std::map<std::string, std::string> titles;
  for (const ChmTopic* topic : Flatten(contents)) titles[topic->local] = topic->title;
  EXPECT_EQ(titles["/smoke_exhaust.html"], "Расчет системы дымоудаления");
  EXPECT_EQ(titles["/smoke_method.html"], "Методика расчета дымоудаления");
  EXPECT_EQ(titles["/fan_selection.html"], "Подбор вентиляторов дымоудаления");
  EXPECT_EQ(titles["/command_line.html"], "Командная строка loris-smoke-cli");
}

TEST_F(ShippedHelpTest, EveryContentsEntryAndEveryLinkLeadsIntoTheArchive) {
  ASSERT_NE(archive_, nullptr);
  std::set<std::string> pages;
  const std::vector<ChmTopic> contents = archive_->Contents();
  for (const ChmTopic* topic : Flatten(contents)) {
    EXPECT_FALSE(topic->title.empty());
    EXPECT_TRUE(archive_->Contains(topic->local)) << topic->local;
    pages.insert(topic->local);
  }
  // Captures the quoted value of each href or src attribute in any letter case, with spaces
  // allowed around the equals sign.
  const std::regex link(R"re((?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
  int links = 0;
  for (const std::string& entry : archive_->Entries()) {
    // Only .html entries are scanned for links, and each must appear in the contents; pictures and
    // other entries need not.
    if (entry.size() < 5 || entry.substr(entry.size() - 5) != ".html") continue;
    EXPECT_TRUE(pages.count(entry)) << entry << " is missing from the contents";
    const std::optional<std::string> page = archive_->Read(entry);
    ASSERT_TRUE(page) << entry;
    EXPECT_NE(page->find(R"(<meta charset="utf-8">)"), std::string::npos) << entry;
    for (std::sregex_iterator it(page->begin(), page->end(), link), end; it != end; ++it) {
      const std::string target = (*it)[1].str();
      // Web and mail links leave the archive and are skipped; every other link must resolve and
      // point at an existing entry.
      if (target.rfind("http", 0) == 0 || target.rfind("mailto:", 0) == 0) continue;
      const std::optional<std::string> resolved = ResolveChmLink(entry, target);
      ASSERT_TRUE(resolved) << entry << ": " << target;
      EXPECT_TRUE(archive_->Contains(*resolved)) << entry << " links to missing " << target;
      ++links;
    }
  }
  // Guards against a regex that matches nothing, which would let the loop pass without checking a
  // single link.
  EXPECT_GT(links, 0);
}

TEST_F(ShippedHelpTest, ReadsThroughAsTheChildCheckReadsIt) {
  ASSERT_NE(archive_, nullptr);
  EXPECT_TRUE(archive_->ReadsEveryEntry());
}

TEST_F(ShippedHelpTest, EntriesReadWholeAndWithinTheirBound) {
  ASSERT_NE(archive_, nullptr);
  // Read also accepts a path without the leading slash; the PNG signature puts those three letters
  // at offsets 1 to 3.
  const std::optional<std::string> picture = archive_->Read("pictures/smoke_layer.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->substr(1, 3), "PNG");
  // The second argument bounds the size read: one byte short of the picture refuses it, its exact
  // size reads it.
  EXPECT_FALSE(archive_->Read("/pictures/smoke_layer.png", picture->size() - 1));
  EXPECT_TRUE(archive_->Read("/pictures/smoke_layer.png", picture->size()));
  EXPECT_FALSE(archive_->Read("/no_such_page.html"));
  // A folder path is not an entry of its own.
  EXPECT_FALSE(archive_->Contains("/pictures/"));
  // Internal entries whose names start with # or $ must never be listed by Entries().
  for (const std::string& entry : archive_->Entries()) {
    EXPECT_NE(entry.rfind("/#", 0), 0u) << entry;
    EXPECT_NE(entry.rfind("/$", 0), 0u) << entry;
  }
}

}  // namespace
}  // namespace loris
