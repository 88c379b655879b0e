#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "console/shift_jis.h"
#include "host/common/sjis_code.h"

namespace kw58::host::sjis_iconv {
namespace {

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

  // The whole of `in` converted, or an empty text if iconv rejects any of it.
  std::string convert(std::string_view in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) ||
        srcLeft != 0) {
      return {};
    }
    out.resize(out.size() - dstLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

std::string utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The one code point of `utf8`, or 0 unless it holds exactly one.
char32_t onlyCharacter(std::string_view utf8) {
  if (utf8.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(utf8[i]); };
  std::size_t length = 1;
  char32_t code = byte(0);
  if ((byte(0) & 0xE0) == 0xC0) {
    length = 2;
    code = byte(0) & 0x1F;
  } else if ((byte(0) & 0xF0) == 0xE0) {
    length = 3;
    code = byte(0) & 0x0F;
  } else if ((byte(0) & 0xF8) == 0xF0) {
    length = 4;
    code = byte(0) & 0x07;
  }
  if (utf8.size() != length) return 0;
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
  return code;
}

}  // namespace

std::optional<ShiftJisCode> codeOf(char32_t character) {
  thread_local Converter converter("CP932", "UTF-8");
  const std::string bytes = converter.convert(utf8Of(character));
  if (bytes.size() == 2 && console::isLeadByte(static_cast<std::uint8_t>(bytes[0]))) {
    return static_cast<ShiftJisCode>(static_cast<std::uint8_t>(bytes[0]) << 8 |
                                     static_cast<std::uint8_t>(bytes[1]));
  }
  if (bytes.size() == 1 && static_cast<std::uint8_t>(bytes[0]) < 0x80) {
    return static_cast<ShiftJisCode>(bytes[0]);
  }
  return std::nullopt;
}

char32_t characterOf(std::uint8_t lead, std::uint8_t trail) {
  thread_local Converter converter("UTF-8", "CP932");
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  return onlyCharacter(converter.convert(std::string_view(pair, 2)));
}

}  // namespace kw58::host::sjis_iconv
