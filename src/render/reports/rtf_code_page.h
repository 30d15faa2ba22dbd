#pragma once
// Code pages of the RTF reader: which code page a font's \fcharset means, and
// the decoding of \'xx escapes and 8-bit text bytes in that code page.
#include <QString>
#include <QStringDecoder>
#include <array>
#include <map>
#include <memory>

namespace loris::rtf {

// Code page 1251 is what the program writes and what a document without
// \ansicpg is taken to be.
inline constexpr int kDefaultCodePage = 1251;

// The code page of a font charset (\fcharsetN), or 0 when the charset names
// none (DEFAULT_CHARSET and unknown values), so the document's \ansicpg holds.
int CodePageOfCharset(int charset);

// Turns the bytes of one code page into text. Single-byte code pages decode
// byte by byte; for the double-byte ones (932, 936, 949, 950) a lead byte is
// held until its trail byte arrives.
class ByteDecoder {
 public:
  ByteDecoder();
  ~ByteDecoder();
  ByteDecoder(const ByteDecoder&) = delete;
  ByteDecoder& operator=(const ByteDecoder&) = delete;

  // Appends the text of `byte` in `code_page` to `out` (nothing while a lead
  // byte waits for its trail byte).
  void Decode(int code_page, unsigned char byte, QString& out);

  // A lead byte waits for its trail byte, which may be a plain ASCII byte.
  bool WaitsForTrailByte() const { return lead_byte_ != 0; }

  // Forgets a held lead byte: something other than its trail byte came.
  void Reset() { lead_byte_ = 0; }

 private:
  struct CodePage {
    bool double_byte = false;
    std::array<char16_t, 128> high_half{};  // bytes 0x80..0xFF of a single-byte page
    QStringDecoder decoder;                 // only for double-byte pages
  };
  CodePage& Find(int code_page);

  std::map<int, std::unique_ptr<CodePage>> pages_;
  unsigned char lead_byte_ = 0;
  int lead_code_page_ = 0;
};

}  // namespace loris::rtf
