/*
 * Makes outside text printable one character at a time: readUtf8 measures the next one, which is
 * then escaped, doubled or copied.
 */
#include "host/platform/outside_text.h"

#include "host/platform/utf8.h"

namespace kw58::host {
namespace {

constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;
constexpr char kEllipsis[] = "\xE2\x80\xA6";  // …

bool isControl(char32_t code) {
  return code < kFirstPrintable || (code >= kDelete && code <= kLastC1Control);
}

void appendEscaped(std::string& out, std::string_view bytes) {
  static const char kHex[] = "0123456789abcdef";
  for (const char c : bytes) {
    // A plain char may be signed, and a negative one would index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xFu];
  }
}

}  // namespace

std::string quoteOutside(std::string_view text, std::size_t shown, bool backslashAsIs) {
  std::string out;
  std::size_t count = 0;
  while (!text.empty()) {
    // Tested only while text remains, so exactly 80 characters under the default limit stay whole
    // and an 81st becomes the ellipsis.
    if (count == shown) return out + kEllipsis;
    const Utf8Step step = readUtf8(text);
    // A malformed start is shown byte by byte, so that each byte counts as one character.
    const std::size_t length = step.code ? step.length : 1;
    const std::string_view character = text.substr(0, length);
    if (!step.code || isControl(*step.code)) {
      // U+0085 comes out as \xc2\x85 yet counts once.
      appendEscaped(out, character);
    } else if (character == "\\" && !backslashAsIs) {
      out += "\\\\";
    } else {
      out += character;
    }
    text.remove_prefix(length);
    ++count;
  }
  return out;
}

}  // namespace kw58::host
