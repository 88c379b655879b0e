#include "host/common/sjis.h"

#include <cstdint>

#include "console/shift_jis.h"
#include "host/common/sjis_code.h"

namespace kw58::host {
namespace {

constexpr char32_t kFirstHalfWidthKana = 0xFF61;
constexpr char32_t kLastHalfWidthKana = 0xFF9F;
constexpr std::uint8_t kFirstKanaByte = 0xA1;
constexpr std::uint8_t kLastKanaByte = 0xDF;

// Emscripten's C library has no CP932: the browser build looks the characters up in the table
// made from the native iconv.
#if defined(__EMSCRIPTEN__)
namespace characters = sjis_table;
#else
namespace characters = sjis_iconv;
#endif

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point of the UTF-8 sequence at `text[i]` and its length, or a length of 0 when the
// sequence is malformed.
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

Decoded decodeUtf8(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t first = byte(i);
  std::size_t length = 0;
  char32_t code = 0;
  if (first < 0x80) return {first, 1};
  if ((first & 0xE0) == 0xC0) {
    length = 2;
    code = first & 0x1F;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3;
    code = first & 0x0F;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4;
    code = first & 0x07;
  } else {
    return {};
  }
  if (i + length > text.size()) return {};
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {};
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  return {code, length};
}

}  // namespace

std::optional<std::string> utf8ToShiftJis(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded decoded = decodeUtf8(utf8, i);
    if (decoded.length == 0) return std::nullopt;
    const char32_t c = decoded.code;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c >= kFirstHalfWidthKana && c <= kLastHalfWidthKana) {
      out += static_cast<char>(kFirstKanaByte + (c - kFirstHalfWidthKana));
    } else {
      // Only a double-width pair, or an ASCII byte for a sign such as the yen sign, is a
      // character the game can take; anything else CP932 has is outside the game's set.
      const std::optional<ShiftJisCode> code = characters::codeOf(c);
      if (!code) return std::nullopt;
      if (*code >= 0x100) out += static_cast<char>(*code >> 8);
      out += static_cast<char>(*code & 0xFF);
    }
    i += decoded.length;
  }
  return out;
}

std::optional<std::string> shiftJisToUtf8(std::string_view shiftJis) {
  std::string out;
  for (std::size_t i = 0; i < shiftJis.size();) {
    const auto byte = static_cast<std::uint8_t>(shiftJis[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
    } else if (byte >= kFirstKanaByte && byte <= kLastKanaByte) {
      appendUtf8(out, kFirstHalfWidthKana + (byte - kFirstKanaByte));
      ++i;
    } else if (console::isLeadByte(byte) && i + 1 < shiftJis.size()) {
      const char32_t character =
          characters::characterOf(byte, static_cast<std::uint8_t>(shiftJis[i + 1]));
      if (character == 0) return std::nullopt;
      appendUtf8(out, character);
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace kw58::host
