#include "host/common/sjis.h"

#include <cstdint>

#include "console/shift_jis.h"
#include "host/common/sjis_code.h"
#include "host/platform/utf8.h"

namespace kw58::host {
namespace {

constexpr char32_t kFirstHalfWidthKana = 0xFF61;
constexpr char32_t kLastHalfWidthKana = 0xFF9F;
constexpr std::uint8_t kFirstKanaByte = 0xA1;
constexpr std::uint8_t kLastKanaByte = 0xDF;

// Emscripten's C library and Windows have no CP932 iconv: the browser build and the Windows
// build look the characters up in the table made from the native iconv.
#if defined(__EMSCRIPTEN__) || defined(_WIN32)
namespace characters = sjis_table;
#else
namespace characters = sjis_iconv;
#endif

}  // namespace

std::optional<std::string> utf8ToShiftJis(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Step step = readUtf8(utf8.substr(i));
    if (!step.code) return std::nullopt;
    const char32_t c = *step.code;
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
    i += step.length;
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
