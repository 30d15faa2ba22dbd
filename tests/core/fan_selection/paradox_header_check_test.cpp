/*
 * Tests CheckParadoxHeader. It reads the header and data-block chain of a Paradox table from an
 * open FILE and returns one of three verdicts (a table, a damaged table, or no table) with a
 * Russian reason and the record count. Good tables come from WriteParadoxTable. Each damage case
 * copies one 50-row file, changes a few little-endian bytes with Put16, and expects the exact
 * reason. The reasons confirm these offsets: record length 0x00, header length 0x02, file type
 * 0x04, block size in KB 0x05, row count 0x06, block count 0x0C, first block 0x0E, field count
 * 0x21, version 0x39.
 */
#include "fan_selection/paradox_header_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "catalogue_fixture.h"
#include "paradox_writer.h"

namespace loris {
namespace {

using testing::kFlows;
using testing::Parabola;
using testing::SizeRow;
using testing::TempFolder;
using testing::WriteParadoxTable;
using Verdict = ParadoxHeaderCheck::Verdict;

// The bytes of a table written by pxlib.
std::string TableBytes(int rows) {
  // Each call writes into its own temporary folder and returns the whole file as a string.
  TempFolder folder;
  const std::string path = (folder.Path() / "table.db").string();
  std::vector<CatalogueRow> table;
  for (int i = 0; i < rows; ++i)
    table.push_back(SizeRow("А-ДУ", 300 + i, 4, false, kFlows, Parabola));
  EXPECT_TRUE(WriteParadoxTable(path, table));
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ParadoxHeaderCheck Check(std::string bytes) {
  // fmemopen reads straight from the buffer of the string, which lives until this function
  // returns.
  std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
  EXPECT_NE(file, nullptr);
  ParadoxHeaderCheck check = CheckParadoxHeader(file);
  std::fclose(file);
  return check;
}

void Put16(std::string& bytes, std::size_t at, int value) {
  // The low byte goes first, matching how Get16 reads.
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

int Get16(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// Where block `n` (from 1) starts.
std::size_t Block(const std::string& bytes, int n) {
  // Blocks start right after the header. With a 2048-byte header and 16 KB blocks, block 3 starts
  // at 2048 + 2·16384 = 34816.
  return Get16(bytes, 0x02) + static_cast<std::size_t>(n - 1) * bytes[0x05] * 1024;
}

TEST(ParadoxHeaderCheck, TablesWrittenByPxlibPass) {
  // 50 rows of 717 bytes take three blocks of 16 KB.
  const std::string bytes = TableBytes(50);
  // 22 rows of 717 bytes fit in 16384 bytes but 23 (16491) do not, so 50 rows need three blocks.
  ASSERT_EQ(Get16(bytes, 0x0C), 3);
  ParadoxHeaderCheck check = Check(bytes);
  EXPECT_EQ(check.verdict, Verdict::kTable) << check.reason;
  EXPECT_EQ(check.records, 50);
  // Longer files pass too: only what the header describes must be there.
  check = Check(bytes + std::string(100, '\0'));
  EXPECT_EQ(check.verdict, Verdict::kTable) << check.reason;

  // An empty table passes, with 0 records.
  check = Check(TableBytes(0));
  EXPECT_EQ(check.verdict, Verdict::kTable) << check.reason;
  EXPECT_EQ(check.records, 0);
}

struct DamageCase {
  const char* name;
  std::function<void(std::string&)> damage;
  Verdict verdict;
  const char* reason;
};

class ParadoxHeaderDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ParadoxHeaderDamage, IsRefusedWithItsReason) {
  // Built once and copied for each case, so every case starts from the same good file.
  static const std::string good = TableBytes(50);
  std::string bytes = good;
  GetParam().damage(bytes);
  const ParadoxHeaderCheck check = Check(bytes);
  // The reason must match exactly. The verdict separates damaged tables from files that are no
  // table at all: an empty file, one shorter than the 88-byte minimum header, an unknown type or
  // version byte, or a Paradox index.
  EXPECT_EQ(check.verdict, GetParam().verdict) << check.reason;
  EXPECT_EQ(check.reason, GetParam().reason);
}

// Cases are named by their name field. The first two bytes of a block hold the number of the next
// block, so a 1 there closes the chain. A sound file is 2048 + blocks·16384 bytes: 3 blocks make
// 51200 and 4 make 67584. A 0xFFFF header length is reported alone, as 65535, and so are the 2048
// header bytes of a file cut to 100. The data length at offset 4 of a block is shown plus one row:
// 23·717 reads as 17208 bytes, and 717 + 5 reads as 1439, not a whole number of rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParadoxHeaderDamage,
    ::testing::Values(
        // pxlib would follow these chains for ever or read past the file.
        DamageCase{"chain_loops_back", [](std::string& b) { Put16(b, Block(b, 3), 1); },
                   Verdict::kDamaged,
                   "цепочка блоков данных замкнута: блок 3 снова ссылается на блок 1"},
        DamageCase{"block_links_itself", [](std::string& b) { Put16(b, Block(b, 1), 1); },
                   Verdict::kDamaged,
                   "цепочка блоков данных замкнута: блок 1 снова ссылается на блок 1"},
        DamageCase{"next_block_beyond_file", [](std::string& b) { Put16(b, Block(b, 2), 9); },
                   Verdict::kDamaged, "блок данных 2 ссылается на блок 9, а в файле их 3"},
        DamageCase{"first_block_beyond_file", [](std::string& b) { Put16(b, 0x0E, 4); },
                   Verdict::kDamaged, "первым указан блок данных 4, а в файле их 3"},
        DamageCase{"chain_without_blocks", [](std::string& b) { Put16(b, 0x0C, 0); },
                   Verdict::kDamaged, "первым указан блок данных 1, а в файле их 0"},
        // Cut short, absurd sizes.
        DamageCase{"cut_to_100_bytes", [](std::string& b) { b.resize(100); }, Verdict::kDamaged,
                   "файл обрезан: в нем 100 байт, а по заголовку должно быть не меньше 2048"},
        DamageCase{"cut_in_half", [](std::string& b) { b.resize(b.size() / 2); }, Verdict::kDamaged,
                   "файл обрезан: в нем 25600 байт, а по заголовку должно быть не меньше 51200"},
        DamageCase{"more_blocks_than_file", [](std::string& b) { Put16(b, 0x0C, 4); },
                   Verdict::kDamaged,
                   "файл обрезан: в нем 51200 байт, а по заголовку должно быть не меньше 67584"},
        DamageCase{"header_larger_than_file", [](std::string& b) { Put16(b, 0x02, 0xFFFF); },
                   Verdict::kDamaged,
                   "файл обрезан: в нем 51200 байт, а по заголовку должно быть не меньше 65535"},
        DamageCase{"header_smaller_than_fields", [](std::string& b) { Put16(b, 0x02, 0x40); },
                   Verdict::kDamaged, "заголовок длиной 64 байт короче описания 93 полей"},
        DamageCase{"record_size_not_fields", [](std::string& b) { Put16(b, 0x00, 700); },
                   Verdict::kDamaged, "длина строки по заголовку 700 байт, а сумма длин полей 717"},
        DamageCase{"no_fields", [](std::string& b) { Put16(b, 0x21, 0); }, Verdict::kDamaged,
                   "неверное число полей (0)"},
        DamageCase{"block_size_zero", [](std::string& b) { b[0x05] = 0; }, Verdict::kDamaged,
                   "неверный размер блока данных (0 КБ)"},
        DamageCase{"record_larger_than_block",
                   [](std::string& b) {
                     // A 1 KB block holds 1024 bytes, fewer than one 2000-byte row.
                     b[0x05] = 1;
                     // 2000 also differs from the 717-byte sum of the fields, yet the reason given
                     // is the block fit, so that check comes first.
                     Put16(b, 0x00, 2000);
                   },
                   Verdict::kDamaged,
                   "строка длиной 2000 байт не помещается в блок данных (1024 байт)"},
        DamageCase{"record_size_zero", [](std::string& b) { Put16(b, 0x00, 0); }, Verdict::kDamaged,
                   "длина строки равна нулю"},
        DamageCase{"block_holds_too_much",
                   [](std::string& b) { Put16(b, Block(b, 1) + 4, 23 * 717); }, Verdict::kDamaged,
                   "в блоке данных 1 неверная длина данных (17208 байт)"},
        DamageCase{"block_length_between_records",
                   [](std::string& b) { Put16(b, Block(b, 1) + 4, 717 + 5); }, Verdict::kDamaged,
                   "в блоке данных 1 неверная длина данных (1439 байт)"},
        DamageCase{"record_count_disagrees", [](std::string& b) { Put16(b, 0x06, 51); },
                   Verdict::kDamaged, "в заголовке указано строк: 51, а в блоках данных их 50"},
        // No Paradox table at all.
        DamageCase{"empty_file", [](std::string& b) { b.clear(); }, Verdict::kNotTable,
                   "файл пуст"},
        DamageCase{"shorter_than_any_header", [](std::string& b) { b.resize(40); },
                   Verdict::kNotTable,
                   "в нем всего 40 байт, а заголовок таблицы Paradox занимает 88"},
        DamageCase{"unknown_file_type", [](std::string& b) { b[0x04] = static_cast<char>(208); },
                   Verdict::kNotTable, "неизвестный тип файла (208)"},
        DamageCase{"primary_index", [](std::string& b) { b[0x04] = 1; }, Verdict::kNotTable,
                   "это первичный индекс Paradox, а не таблица с данными"},
        DamageCase{"secondary_index", [](std::string& b) { b[0x04] = 3; }, Verdict::kNotTable,
                   "это вторичный индекс Paradox, а не таблица с данными"},
        DamageCase{"unknown_version", [](std::string& b) { b[0x39] = 0x20; }, Verdict::kNotTable,
                   "неизвестная версия формата Paradox (код 32)"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loris
