/*
 * Maps single characters between Unicode and CP932 through iconv, with UTF-8 as the form on the
 * Unicode side.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/shift_jis.h"
#include "host/common/iconv_converter.h"
#include "host/common/sjis_code.h"
#include "host/platform/utf8.h"

namespace kw58::host::sjis_iconv {

std::optional<ShiftJisCode> codeOf(char32_t character) {
  // One converter per thread, kept for later calls.
  thread_local IconvConverter converter("CP932", "UTF-8");
  std::string utf8;
  appendUtf8(utf8, character);
  // A failed conversion becomes an empty string, which matches neither length below and ends as
  // nullopt.
  const std::string bytes = converter.convert(utf8).value_or("");
  if (bytes.size() == 2 && console::isLeadByte(static_cast<std::uint8_t>(bytes[0]))) {
    // Bytes 0x81 0x60 give 0x8160.
    return static_cast<ShiftJisCode>(static_cast<std::uint8_t>(bytes[0]) << 8 |
                                     static_cast<std::uint8_t>(bytes[1]));
  }
  if (bytes.size() == 1 && static_cast<std::uint8_t>(bytes[0]) < 0x80) {
    return static_cast<ShiftJisCode>(bytes[0]);
  }
  return std::nullopt;
}

char32_t characterOf(std::uint8_t lead, std::uint8_t trail) {
  thread_local IconvConverter converter("UTF-8", "CP932");
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  const std::optional<std::string> utf8 = converter.convert(std::string_view(pair, 2));
  if (!utf8 || utf8->empty()) return 0;
  const Utf8Step step = readUtf8(*utf8);
  // The pair must give exactly one character; a longer result counts as none.
  return step.code && step.length == utf8->size() ? *step.code : 0;
}

}  // namespace kw58::host::sjis_iconv
