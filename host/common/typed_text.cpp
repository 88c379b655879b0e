#include "host/common/typed_text.h"

#include <optional>
#include <string>

#include "host/common/sjis.h"

namespace kw58::host {

namespace {

// The length in bytes of the UTF-8 sequence at the start of `text`: what its lead byte asks
// for, cut short where a continuation byte is missing, so a broken sequence never swallows the
// character after it (it then fails conversion on its own).
std::size_t sequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t wanted = 1;
  if (lead >= 0xF0 && lead <= 0xF7) {
    wanted = 4;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    wanted = 3;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    wanted = 2;
  }
  std::size_t length = 1;
  while (length < wanted && length < text.size() &&
         (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

}  // namespace

std::vector<console::KeyText> translateTextInput(std::string_view utf8) {
  std::vector<console::KeyText> result;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t length = sequenceLength(utf8.substr(at));
    const std::optional<std::string> converted = utf8ToShiftJis(utf8.substr(at, length));
    at += length;
    // Control characters never come as text; a stray one is dropped like a character with no
    // Shift-JIS code.
    if (!converted || converted->empty() || static_cast<unsigned char>((*converted)[0]) < 0x20 ||
        *converted == "\x7f") {
      continue;
    }
    result.push_back(*converted);
  }
  return result;
}

}  // namespace kw58::host
