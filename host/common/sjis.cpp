#include "host/common/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "console/shift_jis.h"

namespace kw58::host {
namespace {

constexpr char32_t kFirstHalfWidthKana = 0xFF61;
constexpr char32_t kLastHalfWidthKana = 0xFF9F;
constexpr std::uint8_t kFirstKanaByte = 0xA1;
constexpr std::uint8_t kLastKanaByte = 0xDF;

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // iconv_open reports failure as (iconv_t)-1, so the comparison needs that very cast.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { iconv_close(cd_); }

  // The whole of `in` converted, or nullopt if iconv rejects any of it.
  std::optional<std::string> convert(std::string_view in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) ||
        srcLeft != 0) {
      return std::nullopt;
    }
    out.resize(out.size() - dstLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

Converter& toShiftJis() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& fromShiftJis() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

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
      const auto converted = toShiftJis().convert(utf8.substr(i, decoded.length));
      if (!converted) return std::nullopt;
      const std::string& bytes = *converted;
      // Only a double-width pair, or an ASCII byte for a sign such as the yen sign, is a
      // character the game can take; anything else CP932 has is outside the game's set.
      const bool pair =
          bytes.size() == 2 && console::isLeadByte(static_cast<std::uint8_t>(bytes[0]));
      const bool ascii = bytes.size() == 1 && static_cast<std::uint8_t>(bytes[0]) < 0x80;
      if (!pair && !ascii) return std::nullopt;
      out += bytes;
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
      const auto converted = fromShiftJis().convert(shiftJis.substr(i, 2));
      if (!converted) return std::nullopt;
      out += *converted;
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace kw58::host
