#include "host/common/typed_text.h"

#include <optional>
#include <string>

#include "host/common/sjis.h"
#include "host/platform/utf8.h"

namespace kw58::host {

std::vector<console::KeyText> translateTextInput(std::string_view utf8) {
  std::vector<console::KeyText> result;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t length = readUtf8(utf8.substr(at)).length;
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
