/*
 * Checks a Paradox table file step by step before pxlib reads it: its size, the fixed header, the
 * field descriptions, the length the header implies, then the whole chain of data blocks. The
 * first failed check returns at once through Refuse with a Russian reason and a verdict saying
 * whether the file is no table at all or a damaged one. Only a file passing every check gets
 * kTable, with the record count summed from the blocks. Every read seeks to an absolute offset
 * first, so the caller's file position does not matter.
 */
#include "fan_selection/paradox_header_check.h"

#include <vector>

namespace loris {
namespace {

// The fixed part of every Paradox header; tables of format 4.0 and later
// follow it with a data header, and then come two bytes per field (type and
// length).
constexpr long kFixedHeaderBytes = 0x58;
// From version code 5 on, field descriptions start here rather than right after the fixed header.
constexpr long kDataHeaderEnd = 0x78;
constexpr int kFirstVersionWithDataHeader = 5;
// Each data block starts with the next block's number, the previous block's
// number and the offset of its last record.
constexpr long kBlockHeadBytes = 6;
// Such a field adds 17 bytes to the record length, not its length byte.
constexpr unsigned char kBcdField = 0x17;  // stored in 17 bytes whatever its length byte says
constexpr long kBcdBytes = 17;

// Header numbers are little-endian.
unsigned U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
// Reinterpreted as signed: bytes FF FF give −1.
int S16(const unsigned char* p) { return static_cast<short>(U16(p)); }
// Two little-endian halves, low first, taken as a signed 32-bit value.
long S32(const unsigned char* p) {
  return static_cast<int>(static_cast<unsigned>(U16(p)) |
                          (static_cast<unsigned>(U16(p + 2)) << 16));
}

// Fails on a seek error or a short read alike.
bool ReadAt(std::FILE* file, long offset, unsigned char* out, std::size_t size) {
  return std::fseek(file, offset, SEEK_SET) == 0 && std::fread(out, 1, size, file) == size;
}

ParadoxHeaderCheck Refuse(ParadoxHeaderCheck::Verdict verdict, std::string reason) {
  ParadoxHeaderCheck check;
  check.verdict = verdict;
  check.reason = std::move(reason);
  return check;
}

ParadoxHeaderCheck NotTable(std::string reason) {
  return Refuse(ParadoxHeaderCheck::Verdict::kNotTable, std::move(reason));
}

ParadoxHeaderCheck Damaged(std::string reason) {
  return Refuse(ParadoxHeaderCheck::Verdict::kDamaged, std::move(reason));
}

std::string N(long value) { return std::to_string(value); }

ParadoxHeaderCheck CutShort(long file_bytes, long needed) {
  return Damaged("файл обрезан: в нем " + N(file_bytes) +
                 " байт, а по заголовку должно быть не меньше " + N(needed));
}

}  // namespace

ParadoxHeaderCheck CheckParadoxHeader(std::FILE* file) {
  // The size is taken by seeking to the end; every length below is compared with it.
  if (std::fseek(file, 0, SEEK_END) != 0) return Damaged("не удается определить размер файла");
  const long file_bytes = std::ftell(file);
  if (file_bytes < 0) return Damaged("не удается определить размер файла");
  // An empty file is called no table rather than a damaged one.
  if (file_bytes == 0) return NotTable("файл пуст");
  if (file_bytes < kFixedHeaderBytes) {
    return NotTable("в нем всего " + N(file_bytes) +
                    " байт, а заголовок таблицы Paradox занимает " + N(kFixedHeaderBytes));
  }
  // The file is known to hold at least these bytes here.
  unsigned char head[kFixedHeaderBytes];
  if (!ReadAt(file, 0, head, sizeof head)) return Damaged("не удается прочитать заголовок");

  const long record_bytes = U16(head + 0x00);
  const long header_bytes = U16(head + 0x02);
  const int file_type = head[0x04];
  const int block_kb = head[0x05];
  const long header_records = S32(head + 0x06);
  const long file_blocks = U16(head + 0x0C);
  const long first_block = U16(head + 0x0E);
  const long field_count = S16(head + 0x21);
  const int version = head[0x39];

  // Types 0 and 2 are tables with and without a key; 1 and 3 to 8 are index files.
  if (file_type > 8) return NotTable("неизвестный тип файла (" + N(file_type) + ")");
  if (file_type == 1) return NotTable("это первичный индекс Paradox, а не таблица с данными");
  if (file_type != 0 && file_type != 2) {
    return NotTable("это вторичный индекс Paradox, а не таблица с данными");
  }
  // Only version codes 3 to 15 are accepted.
  if (version < 3 || version > 15) {
    return NotTable("неизвестная версия формата Paradox (код " + N(version) + ")");
  }
  if (block_kb < 1 || block_kb > 32) {
    return Damaged("неверный размер блока данных (" + N(block_kb) + " КБ)");
  }
  // 1 to 32 KB, so 1024 to 32768 bytes.
  const long block_bytes = block_kb * 1024L;
  if (field_count <= 0) return Damaged("неверное число полей (" + N(field_count) + ")");
  const long fields_at =
      version >= kFirstVersionWithDataHeader ? kDataHeaderEnd : kFixedHeaderBytes;
  // Two bytes a field: a version-5 table with 10 fields needs its header to reach 0x78 + 20 = 140
  // bytes.
  const long fields_end = fields_at + 2 * field_count;
  if (header_bytes < fields_end) {
    return Damaged("заголовок длиной " + N(header_bytes) + " байт короче описания " +
                   N(field_count) + " полей");
  }
  // A file cut short is named so here: the checks below would only name a symptom.
  if (file_bytes < header_bytes) return CutShort(file_bytes, header_bytes);
  // Every declared block must lie in the file: a 2048-byte header and 3 blocks of 2 KB need 2048 +
  // 6144 = 8192 bytes.
  const long needed = header_bytes + file_blocks * block_bytes;
  if (file_bytes < needed) return CutShort(file_bytes, needed);
  if (record_bytes == 0) return Damaged("длина строки равна нулю");
  // A record must fit in a block after its 6-byte head; with 2 KB blocks at most 2042 bytes.
  if (record_bytes > block_bytes - kBlockHeadBytes) {
    return Damaged("строка длиной " + N(record_bytes) + " байт не помещается в блок данных (" +
                   N(block_bytes) + " байт)");
  }

  std::vector<unsigned char> fields(static_cast<std::size_t>(2 * field_count));
  if (!ReadAt(file, fields_at, fields.data(), fields.size())) {
    return Damaged("не удается прочитать описание полей");
  }
  long field_bytes = 0;
  for (std::size_t i = 0; i < fields.size(); i += 2) {
    // The type byte comes first in each pair, the length byte second.
    field_bytes += fields[i] == kBcdField ? kBcdBytes : fields[i + 1];
  }
  if (record_bytes != field_bytes) {
    return Damaged("длина строки по заголовку " + N(record_bytes) + " байт, а сумма длин полей " +
                   N(field_bytes));
  }

  // The chain of blocks from the first: every link inside the file, no block
  // twice, so it ends within file_blocks steps.
  std::vector<bool> visited(static_cast<std::size_t>(file_blocks) + 1, false);
  // Blocks of 2048 bytes with 100-byte records hold (2048 − 6) / 100 = 20 records.
  const long records_per_block = (block_bytes - kBlockHeadBytes) / record_bytes;
  long records = 0;
  long previous = 0;
  // Block numbers start at 1; 0 ends the chain, so a first block of 0 means no records.
  for (long block = first_block; block != 0;) {
    // A link past file_blocks would also be past the visited array.
    if (block > file_blocks) {
      return Damaged((previous == 0
                          ? "первым указан блок данных " + N(block)
                          : "блок данных " + N(previous) + " ссылается на блок " + N(block)) +
                     ", а в файле их " + N(file_blocks));
    }
    // Marking blocks is what guarantees the walk ends.
    if (visited[static_cast<std::size_t>(block)]) {
      return Damaged("цепочка блоков данных замкнута: блок " + N(previous) +
                     " снова ссылается на блок " + N(block));
    }
    visited[static_cast<std::size_t>(block)] = true;
    unsigned char block_head[kBlockHeadBytes];
    // Block k starts at header_bytes + (k − 1)·block_bytes, inside the file by the length check
    // above.
    if (!ReadAt(file, header_bytes + (block - 1) * block_bytes, block_head, sizeof block_head)) {
      return Damaged("не удается прочитать блок данных " + N(block));
    }
    // The offset of the last record: -record_bytes in an empty block.
    const long last_record_at = S16(block_head + 4);
    // With 100-byte records an offset of 0 means one record, 1900 twenty and −100 none; an offset
    // off the record grid or past the block's capacity is refused.
    if (last_record_at < -record_bytes || last_record_at % record_bytes != 0 ||
        last_record_at / record_bytes + 1 > records_per_block) {
      return Damaged("в блоке данных " + N(block) + " неверная длина данных (" +
                     N(last_record_at + record_bytes) + " байт)");
    }
    records += last_record_at / record_bytes + 1;
    previous = block;
    // The next block's number sits in the head's first two bytes.
    block = U16(block_head);
  }
  // The header's count must equal what the blocks hold, so the count pxlib takes is the one
  // checked here.
  if (records != header_records) {
    return Damaged("в заголовке указано строк: " + N(header_records) + ", а в блоках данных их " +
                   N(records));
  }
  ParadoxHeaderCheck check;
  check.verdict = ParadoxHeaderCheck::Verdict::kTable;
  check.records = records;
  return check;
}

}  // namespace loris
