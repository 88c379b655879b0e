#include "host/common/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "console/shift_jis.h"
#include "host/common/utf8.h"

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
      const auto converted = toShiftJis().convert(utf8.substr(i, step.length));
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
