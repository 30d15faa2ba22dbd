/*
 * Decodes the bytes of RTF text into UTF-16 in the code page that a font or the document names.
 * CodePageOfCharset turns a \fcharset number into a code page. ByteDecoder::Decode takes one byte
 * at a time and looks up its code page with Find, which on first use builds and caches a 128-entry
 * table for bytes 0x80..0xFF. For the double-byte pages Decode keeps a lead byte in lead_byte_
 * until the next call supplies its trail byte. The tables for 1251, 1252 and 1253 are built from
 * code here, and other pages come from QStringDecoder.
 */
#include "reports/rtf_code_page.h"

#include "common/cp1251.h"

namespace loris::rtf {

namespace {

// Stands for every byte that a code page leaves undefined, and for a lead byte that never got its
// trail byte.
constexpr char16_t kReplacement = u'\uFFFD';

// Bytes 0x80..0x9F of code page 1252; from 0xA0 on it is Latin-1.
constexpr std::array<char16_t, 32> k1252Controls = {
    u'\u20AC', kReplacement, u'\u201A',    u'\u0192', u'\u201E', u'\u2026', u'\u2020',
    u'\u2021', u'\u02C6',    u'\u2030',    u'\u0160', u'\u2039', u'\u0152', kReplacement,
    u'\u017D', kReplacement, kReplacement, u'\u2018', u'\u2019', u'\u201C', u'\u201D',
    u'\u2022', u'\u2013',    u'\u2014',    u'\u02DC', u'\u2122', u'\u0161', u'\u203A',
    u'\u0153', kReplacement, u'\u017E',    u'\u0178',
};

// Bytes 0x80..0xBF of code page 1253 (Greek). From 0xC0 on the page is the
// Greek block in order, 0xC0 = U+0390, with holes at 0xD2 and 0xFF.
constexpr std::array<char16_t, 64> k1253HighHalf = {
    // 0x80
    u'\u20AC',
    kReplacement,
    u'\u201A',
    u'\u0192',
    u'\u201E',
    u'\u2026',
    u'\u2020',
    u'\u2021',
    kReplacement,
    u'\u2030',
    kReplacement,
    u'\u2039',
    kReplacement,
    kReplacement,
    kReplacement,
    kReplacement,
    // 0x90
    kReplacement,
    u'\u2018',
    u'\u2019',
    u'\u201C',
    u'\u201D',
    u'\u2022',
    u'\u2013',
    u'\u2014',
    kReplacement,
    u'\u2122',
    kReplacement,
    u'\u203A',
    kReplacement,
    kReplacement,
    kReplacement,
    kReplacement,
    // 0xA0
    u'\u00A0',
    u'\u0385',
    u'\u0386',
    u'\u00A3',
    u'\u00A4',
    u'\u00A5',
    u'\u00A6',
    u'\u00A7',
    u'\u00A8',
    u'\u00A9',
    kReplacement,
    u'\u00AB',
    u'\u00AC',
    u'\u00AD',
    u'\u00AE',
    u'\u2015',
    // 0xB0
    u'\u00B0',
    u'\u00B1',
    u'\u00B2',
    u'\u00B3',
    u'\u0384',
    u'\u00B5',
    u'\u00B6',
    u'\u00B7',
    u'\u0388',
    u'\u0389',
    u'\u038A',
    u'\u00BB',
    u'\u038C',
    u'\u00BD',
    u'\u038E',
    u'\u038F',
};

// Only for bytes 0x80 and up: 0x85 reads k1252Controls[5], and 0xE9 becomes U+00E9 unchanged.
char16_t Decode1252(unsigned char byte) {
  return byte < 0xA0 ? k1252Controls[byte - 0x80] : char16_t(byte);
}

// For example 0xC1 gives 0x0390 + 1 = U+0391; a byte below 0x80 must not be passed, because the
// table index would be negative.
char16_t Decode1253(unsigned char byte) {
  if (byte < 0xC0) return k1253HighHalf[byte - 0x80];
  if (byte == 0xD2 || byte == 0xFF) return kReplacement;
  return char16_t(0x0390 + (byte - 0xC0));
}

// The pages whose lead bytes Decode holds back; every other page is read one byte per character.
bool IsDoubleByte(int code_page) {
  return code_page == 932 || code_page == 936 || code_page == 949 || code_page == 950;
}

// Page 932 has two lead ranges and the others have one; every lead byte is 0x81 or more, so 0 in
// lead_byte_ can mean that no byte is held.
bool IsLeadByte(int code_page, unsigned char byte) {
  if (code_page == 932) return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
  return byte >= 0x81 && byte <= 0xFE;
}

// Names handed to QStringDecoder; any other page becomes windows-N, so 1250 gives windows-1250,
// and a name Qt does not know gives an invalid decoder, which Find handles.
QByteArray DecoderName(int code_page) {
  switch (code_page) {
    case 437:
      return "IBM437";
    case 850:
      return "ibm-850";
    case 866:
      return "IBM866";
    case 10000:
      return "macintosh";
    default:
      return "windows-" + QByteArray::number(code_page);
  }
}

}  // namespace

int CodePageOfCharset(int charset) {
  switch (charset) {
    case 0:
      return 1252;  // ANSI
    case 2:
      return 1252;  // Symbol: the bytes are glyph numbers, shown as Latin
    case 77:
      return 10000;  // Mac Roman
    case 128:
      return 932;  // Shift-JIS
    case 129:
      return 949;  // Hangul
    case 134:
      return 936;  // GB2312
    case 136:
      return 950;  // Big5
    case 161:
      return 1253;  // Greek
    case 162:
      return 1254;  // Turkish
    case 163:
      return 1258;  // Vietnamese
    case 177:
      return 1255;  // Hebrew
    case 178:
      return 1256;  // Arabic
    case 186:
      return 1257;  // Baltic
    case 204:
      return 1251;  // Cyrillic
    case 222:
      return 874;  // Thai
    case 238:
      return 1250;  // Central European
    case 254:
      return 437;  // PC 437
    case 255:
      return 850;  // OEM
    default:
      return 0;  // DEFAULT_CHARSET and the rest: the document's code page
  }
}

ByteDecoder::ByteDecoder() = default;
ByteDecoder::~ByteDecoder() = default;

// pages_ holds each CodePage through a unique_ptr, so the reference returned stays valid while
// later pages are added.
ByteDecoder::CodePage& ByteDecoder::Find(int code_page) {
  auto found = pages_.find(code_page);
  if (found != pages_.end()) return *found->second;

  auto page = std::make_unique<CodePage>();
  auto fill = [&page](auto decode_byte) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      page->high_half[byte - 0x80] = decode_byte(static_cast<unsigned char>(byte));
    }
  };
  if (code_page == 1251) {
    fill([](unsigned char byte) { return char16_t(Cp1251ToCodePoint(byte)); });
  } else if (code_page == 1252) {
    fill(Decode1252);
  } else if (code_page == 1253) {
    fill(Decode1253);
  } else {
    // Stateless, so each one-byte probe below is decoded without state left over from the byte
    // before.
    QStringDecoder decoder(DecoderName(code_page).constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
      fill(Decode1252);  // an unknown code page reads as Western
    } else if (IsDoubleByte(code_page)) {
      page->double_byte = true;
      page->decoder = std::move(decoder);
      fill(Decode1252);  // single bytes of a double-byte page that are not lead bytes
    } else {
      // Each byte is decoded alone; a result that is not exactly one UTF-16 unit (nothing, or a
      // pair) becomes U+FFFD.
      fill([&decoder](unsigned char byte) {
        const char raw = static_cast<char>(byte);
        const QString text = decoder.decode(QByteArrayView(&raw, 1));
        return text.size() == 1 ? char16_t(text.at(0).unicode()) : kReplacement;
      });
    }
  }
  return *pages_.emplace(code_page, std::move(page)).first->second;
}

void ByteDecoder::Decode(int code_page, unsigned char byte, QString& out) {
  // A held lead byte is dealt with first, whatever `byte` is, so a trail byte below 0x80 still
  // pairs with it.
  if (lead_byte_ != 0) {
    const unsigned char lead = lead_byte_;
    lead_byte_ = 0;
    // In 932, for example, 0x82 is held and the next byte completes the pair; if the code page
    // changed in between, the lead byte becomes U+FFFD and `byte` is decoded on its own below.
    if (lead_code_page_ == code_page) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(byte)};
      const QString text = Find(code_page).decoder.decode(QByteArrayView(pair, 2));
      out += text.isEmpty() ? QString(QChar(kReplacement)) : text;
      return;
    }
    out += QChar(kReplacement);  // a lead byte without its trail byte
  }
  // Bytes below 0x80 are appended as they are, without a table lookup, even in the double-byte
  // pages.
  if (byte < 0x80) {
    out += QChar(byte);
    return;
  }
  const CodePage& page = Find(code_page);
  if (page.double_byte && IsLeadByte(code_page, byte)) {
    lead_byte_ = byte;
    lead_code_page_ = code_page;
    return;
  }
  out += QChar(page.high_half[byte - 0x80]);
}

}  // namespace loris::rtf
